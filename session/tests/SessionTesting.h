/*
 * Lets a test drive a real session and then read what came out of it: the session prints to,
 * notifies and sends commands to recording objects that append to plain vectors. The fixture owns
 * those objects and hands the session pointers to them, so the session is deleted in TearDown
 * while they still exist. The proxy's session pointer, settings and hold are shared by the whole
 * process, which is why TearDown resets them for the next test. Tests needing content call
 * MakeActor after SetUp and often empty the records before they measure.
 */
#pragma once
// Test helper: the runtime started, a session bound with a recording host
// and a forwarder that records every notification it is passed, and the
// process-wide managers freed after each test. A small actor: target A,
// combiner B fed by A, target C; animation "talk" with curve A.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/core/testing/MvCaptureListener.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "console/MvVM.h"
#include "runtime/sdk/MvSDK.h"
#include "session/MvCameraManager.h"
#include "session/MvColourMap.h"
#include "session/MvCommandExecutor.h"
#include "session/MvFaceGraphNodeGroupManager.h"
#include "session/MvMountedAnimSet.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioAnalysisConfig.h"
#include "session/MvStudioSession.h"
#include "session/testing/MvSessionSingletons.h"

namespace MvTesting {

using namespace KelbruEnt::Mien;

// Keeps the order and any duplicates of the list, so tests can check how the proxy treats both.
inline MvArray<MvName> Names(std::initializer_list<const char*> texts)
{
    MvArray<MvName> names;
    for (const char* text : texts)
        names.PushBack(text);
    return names;
}

// Keeps every console line and message box; answers questions as told.
class RecordingHost : public MvSessionHost
{
public:
    void Print(MvSessionLevel level, const MvString& text) override
    {
        lines.push_back({std::string(text.GetData()), level});
    }
    // A status error is kept twice, in its own list and as an ordinary CL_Error line, so HasLine
    // finds it too.
    void PrintStatusError(const MvString& text) override
    {
        statusErrors.push_back(text.GetData());
        Print(CL_Error, text);
    }
    // Returns the preset answer at once, whatever buttons are offered. The box is kept as
    // "caption: text".
    MvMessageBoxAnswer ShowMessageBox(const MvString& text, const MvString& caption, MvMessageBoxButtons,
                                      MvMessageBoxIcon) override
    {
        boxes.push_back(std::string(caption.GetData()) + ": " + text.GetData());
        return answer;
    }
    bool HasMainWindow() const override { return mainWindow; }
    bool IsUnattended() const override { return unattended; }
    MvString GetDefaultAnalysisActor() const override { return MvString(defaultAnalysisActor.c_str()); }
    int32_t GetTimelineGridFormat() const override { return gridFormat; }
    bool GetSnapToFrame() const override { return snapToFrame; }
    int32_t GetPhoneticAlphabet() const override { return phoneticAlphabet; }
    int32_t GetDefaultFrameRate() const override { return defaultFrameRate; }
    MvString GetDefaultAnalysisLanguage() const override { return MvString(analysisLanguage.c_str()); }
    MvStudioAnalysisConfigNames GetAnalysisConfigNames() const override { return analysisNames; }
    bool IsShiftKeyDown() const override { return shiftDown; }
    int32_t GetWorkspaceMode() const override { return workspaceMode; }
    void SetWorkspaceMode(int32_t mode) override { workspaceMode = mode; }
    void ClearWorkspaces() override { ++workspaceClears; }
    // Without a hook folder there are no scripts. Otherwise one path is put together by plain
    // joining, so the folder must end with a separator: "dir/" and trigger 2 give "dir/hook2.py".
    MvArray<MvString> FindHookScripts(MvScriptTrigger trigger, const MvString& path) override
    {
        MvArray<MvString> scripts;
        if (!hookFolder.empty())
        {
            scripts.PushBack(MvString((hookFolder + "hook" + std::to_string(trigger) + ".py").c_str()));
            (void)path;
        }
        return scripts;
    }
    // The script is not run. The event ends in 1 if the console line naming the script was already
    // there at this moment, otherwise in 0.
    void RunHookScript(const MvString& script) override
    {
        // A hook must be logged before it runs.
        events.push_back("logged-before-run:" + std::to_string(HasLine(std::string("hook script: ") + script.GetData())));
    }
    // The name and arguments are joined with single spaces, as in "animationselectionchanged
    // Default talk". An argument containing a space therefore looks like two.
    void RaisePythonSignal(const char* name, const MvArray<MvString>& args) override
    {
        std::string line = name;
        for (const MvString& arg : args)
            line += std::string(" ") + arg.GetData();
        python.push_back(line);
    }

    // Matches any part of a line, and a negative level accepts lines of every level.
    bool HasLine(const std::string& part, int level = -1) const
    {
        for (const auto& line : lines)
            if (line.text.find(part) != std::string::npos && (level < 0 || line.level == level))
                return true;
        return false;
    }
    // Counts lines, not occurrences: a line containing the text twice adds 1.
    int CountLines(const std::string& part) const
    {
        int count = 0;
        for (const auto& line : lines)
            count += line.text.find(part) != std::string::npos ? 1 : 0;
        return count;
    }

    struct Line
    {
        std::string text;
        int level;
    };
    std::vector<Line> lines;
    std::vector<std::string> statusErrors;
    std::vector<std::string> boxes;
    std::vector<std::string> events;
    std::vector<std::string> python;
    MvMessageBoxAnswer answer = MBA_Yes;
    bool mainWindow = false;
    bool unattended = false;
    std::string defaultAnalysisActor = "Default";
    int32_t gridFormat = 0;
    bool snapToFrame = false;
    int32_t phoneticAlphabet = 0;
    int32_t defaultFrameRate = 24;
    std::string analysisLanguage = "USEnglish";
    MvStudioAnalysisConfigNames analysisNames;
    bool shiftDown = false;
    int32_t workspaceMode = WSM_Animate;
    int workspaceClears = 0;
    std::string hookFolder;
};

// Records the names of the notifications passed on, with a few arguments.
class RecordingForwarder : public MvSessionNotifications
{
public:
// Params and Args are lists with their parentheses. The arguments are handed to a throwaway object
// so that they count as used, and the bare name is recorded: OnRefresh is kept as "Refresh".
#define MV_RECORD(Name, Params, Args) \
    void On##Name Params override \
    { \
        MvIgnoreNotificationArgs Args; \
        received.push_back(#Name); \
    }
    // The list macro applies the recorder to each of its entries, so a notification added to the
    // list is recorded without a change here.
    MV_SESSION_NOTIFICATIONS(MV_RECORD)
#undef MV_RECORD
    int Count(const std::string& name) const
    {
        int count = 0;
        for (const auto& r : received)
            count += r == name ? 1 : 0;
        return count;
    }
    std::vector<std::string> received;
};

// Runs nothing and reports success every time. A test has to look at the lines to learn what would
// have been executed.
class RecordingCommands : public MvCommandExecutor
{
public:
    bool ExecuteCommand(const MvString& line) override
    {
        lines.push_back(line.GetData());
        return true;
    }
    bool LastCommandSucceeded() const override { return true; }
    bool CanUndo() const override { return canUndo; }
    // Resets the undo state and the mark, but leaves hasMark as the test set it.
    void FlushUndoRedo() override
    {
        canUndo = false;
        mark = 0;
    }
    // The mark is written even when the result is false, so a caller must go by the return value.
    bool GetUndoHistoryMark(uint64_t& out) const override
    {
        out = mark;
        return hasMark;
    }
    std::vector<std::string> lines;
    bool canUndo = false;
    bool hasMark = false;
    uint64_t mark = 0;
};

class SessionFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The runtime starts and the session classes are registered before the session is made.
        // The proxy gets the session last, when its forwarder and command executor are already in
        // place.
        MvSDKStartup(&log, 6);
        MvRegisterSessionClasses();
        session = new MvStudioSession(&host);
        session->SetForwarder(&forwarder);
        session->SetCommandExecutor(&commands);
        // Keeps a test from being stopped by the question whether to save a modified actor.
        session->SetPromptToSave(false);
        MvSessionProxy::SetSession(session);
    }
    void TearDown() override
    {
        MvUnmountAllAnimSets();
        delete session;
        MvSessionProxy::SetSession(nullptr);
        MvSessionProxy::SetNoRefreshMessages(false);
        MvSessionProxy::SetNoActorDataChangedMessages(false);
        // Cancelled, because a release would announce at a time when no session is left.
        MvSessionProxy::CancelPhonemeMappingChangedHold();
        MvShutdownSessionSingletons();
        // Some session calls read console variables, which makes the engine;
        // its names must go before the name table does.
        MvVM::DestroyEngine();
        MvSDKShutdown();
    }

    // A new actor with the small face graph and two animations.
    void MakeActor()
    {
        // A fatal assertion in a helper leaves only the helper. The calling SetUp carries on, so
        // code that needs the actor should check for it.
        ASSERT_TRUE(session->NewActor());
        MvActor& actor = *session->GetActor();
        actor.SetName("Tester");
        MvFaceGraph& graph = actor.GetFaceGraph();
        auto* a = new MvGenericTargetNode;
        a->SetName("A");
        auto* b = new MvCombinerNode;
        b->SetName("B");
        auto* c = new MvGenericTargetNode;
        c->SetName("C");
        // Link finds its nodes by name, so they must be in the graph first. Compiling comes after
        // the link so that it is included.
        graph.AddNode(a);
        graph.AddNode(b);
        graph.AddNode(c);
        graph.Link("B", "A", "linear", MvArray<float>());
        actor.CompileFaceGraph();
        actor.AddAnim("Default", MakeAnim("talk", "A"));
        actor.AddAnim("Default", MakeAnim("blink", "C"));
    }

    // The curve gets two keys, so key indices 0 and 1 are valid and 2 is not. The key selection
    // tests rely on this.
    static MvAnim MakeAnim(const char* name, const char* curveName)
    {
        MvAnim anim;
        anim.SetName(name);
        MvAnimCurve curve;
        curve.SetName(curveName);
        curve.InsertKey(MvAnimKey(0.0f, 0.0f, 1.0f, 1.0f));
        curve.InsertKey(MvAnimKey(1.0f, 1.0f, 1.0f, 1.0f));
        anim.AddAnimCurve(curve);
        return anim;
    }

    std::string TempPath(const std::string& name) const { return temp.File(name); }

    MvPrivateTempDir temp;

    MvCaptureListener log;
    RecordingHost host;
    RecordingForwarder forwarder;
    RecordingCommands commands;
    // Owned by the fixture: made in SetUp and deleted in TearDown, so a test must not delete it.
    MvStudioSession* session = nullptr;
};

}  // namespace MvTesting
