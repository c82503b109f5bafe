/*
 * Runs workspace tests against the real session and command engine, with recorders at the points
 * where calls pass through. A command from the session goes to RecordingEngine, which notes the
 * line and hands it to MvVM; console output ends up in the capturing view, and the workspace
 * manager's notifications in a RecordingContainer that a test registers itself. WorkspaceFixture
 * builds this chain in SetUp and takes it down in TearDown, so a derived SetUp must call the base
 * first and MakeActor after it.
 */
#pragma once
// Test helper: the runtime, a console that keeps every line, the command
// engine with the studio's commands, and a session whose command lines are
// recorded on their way to the engine; the workspace block installed in the
// actor's editor-only data; the message translator on the session's
// mediator. A small actor: target A (range 0..1), combiner B fed by A,
// target C (range -1..1); animation "talk" with a keyed curve A.
// Everything process-wide is torn down after each test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/MvStudioCommandProvider.h"
#include "console/MvConsole.h"
#include "console/MvVM.h"
#include "console/testing/MvCapturingConsoleView.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/core/testing/MvCaptureListener.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "runtime/sdk/MvSDK.h"
#include "session/MvCommandExecutor.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"
#include "session/testing/MvSessionSingletons.h"
#include "ui/widgets/framework/MvWidgetMediator.h"
#include "ui/widgets/framework/MvWidgetMessageTranslator.h"
#include "workspace/MvWorkspaceSessionLink.h"
#include "workspace/MvWorkspaceContainer.h"
#include "workspace/MvWorkspaceManager.h"

namespace MvTesting {

using namespace KelbruEnt::Mien;

// Keeps every line and runs it through the engine.
class RecordingEngine : public MvCommandExecutor
{
public:
    bool ExecuteCommand(const MvString& line) override
    {
        // Recorded before it runs, so a line that fails is kept as well.
        lines.emplace_back(line.GetData());
        return MvVM::ExecuteCommand(line) == MvCommandResult::Success;
    }
    bool LastCommandSucceeded() const override { return MvVM::GetLastCommandResult() == MvCommandResult::Success; }
    bool CanUndo() const override { return MvVM::CanUndo(); }
    void FlushUndoRedo() override { MvVM::FlushUndoRedo(); }
    std::vector<std::string> lines;
};

// Keeps every call of the manager as a line.
class RecordingContainer : public MvWorkspaceContainer
{
public:
    void OnWorkspaceAdded(const MvName& name) override { Add("added", name); }
    void OnWorkspacePreRemove(const MvName& name) override { Add("preremove", name); }
    void OnWorkspacePostRemove(const MvName& name) override { Add("postremove", name); }
    void OnWorkspaceRenamed(const MvName& oldName, const MvName& newName) override
    {
        calls.push_back(std::string("renamed ") + oldName.GetAsCstr() + " " + newName.GetAsCstr());
    }
    void OnWorkspaceModified(const MvName& name, bool redraw) override
    {
        Add(redraw ? "modified+redraw" : "modified", name);
    }
    void OnWorkspaceValuesChanged() override { calls.push_back("values"); }
    void OnWorkspaceUpdate() override { calls.push_back("update"); }
    void OnWorkspaceModeChanged(int32_t mode) override { calls.push_back("mode " + std::to_string(mode)); }
    void OnWorkspaceOptionsChanged(bool autoKey, bool autoSelect) override
    {
        // The flags print as digits without a space: auto key on and auto select off gives
        // "options 10".
        calls.push_back("options " + std::to_string(autoKey) + std::to_string(autoSelect));
    }
    void OnWorkspacesCleared() override { calls.push_back("cleared"); }

    std::vector<std::string> calls;

private:
    void Add(const char* what, const MvName& name) { calls.push_back(std::string(what) + " " + name.GetAsCstr()); }
};

class WorkspaceFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MvSDKStartup(&log, 6);
        MvRegisterSessionClasses();
        MvRegisterStudioCommandClasses();
        // Closes the console and destroys the engine before opening them, so state left in these
        // process-wide objects cannot leak into the test.
        MvConsole::Close();
        MvVM::DestroyEngine();
        MvConsole::Open(MvString("/nonexistent-console-dir/"), MvString("log"), &view);
        MvVM::SetHooks(new MvStudioCommandHooks);
        MvVM::Startup();
        session = new MvStudioSession;
        session->SetPromptToSave(false);
        // The session gets its executor and forwarder before the proxy publishes it, so code that
        // reaches it through the proxy finds both in place.
        session->SetCommandExecutor(&engine);
        session->SetForwarder(&mediator);
        MvSessionProxy::SetSession(session);
        MvWidgetMessageTranslator::Create(&mediator);
        MvConnectWorkspacesToSession();
    }
    void TearDown() override
    {
        // The manager goes first, while the session and its actor still exist. The engine,
        // mediator, log and view are members and outlive this function, so the shutdown calls can
        // still use them.
        MvWorkspaceManager::Destroy();
        MvDisconnectWorkspacesFromSession();
        MvWidgetMessageTranslator::Destroy();
        MvVM::Shutdown();
        MvVM::DestroyEngine();
        MvConsole::Close();
        // Detaches the mediator first, so nothing is forwarded to it while the session is being
        // destroyed.
        session->SetForwarder(nullptr);
        delete session;
        MvSessionProxy::SetSession(nullptr);
        // These two switches belong to the proxy and not to the session, so deleting the session
        // does not reset them for the next test.
        MvSessionProxy::SetNoRefreshMessages(false);
        MvSessionProxy::SetNoActorDataChangedMessages(false);
        MvShutdownSessionSingletons();
        MvSDKShutdown();
    }

    // Goes straight to MvVM and past the recording engine, so a test's own commands, such as undo,
    // do not appear in engine.lines.
    MvCommandResult Run(const std::string& line) { return MvVM::ExecuteCommand(MvString(line.c_str())); }

    bool Printed(const std::string& text) const
    {
        for (const MvViewMessage& message : view.messages)
            if (message.text.find(text) != std::string::npos)
                return true;
        return false;
    }
    int CountPrinted(const std::string& text) const
    {
        int count = 0;
        for (const MvViewMessage& message : view.messages)
            count += message.text.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    // The small actor, selected animation "talk" at time 0.5, undo empty.
    void MakeActor()
    {
        ASSERT_EQ(Run("newactor -name \"Tester\""), MvCommandResult::Success);
        MvActor& actor = *session->GetActor();
        MvFaceGraph& graph = actor.GetFaceGraph();
        auto* a = new MvGenericTargetNode;
        a->SetName("A");
        auto* b = new MvCombinerNode;
        b->SetName("B");
        auto* c = new MvGenericTargetNode;
        c->SetName("C");
        c->SetMin(-1.0f);
        graph.AddNode(a);
        graph.AddNode(b);
        graph.AddNode(c);
        // B is the node that receives the input and A the one that supplies it. Both must already
        // be in the graph, since the link names them.
        graph.Link("B", "A", "linear", MvArray<float>());
        MvAnim anim;
        anim.SetName("talk");
        MvAnimCurve curve;
        curve.SetName("A");
        // The peak of 0.4 at time 0.5 has key index 1, and the workspace tests rely on this time,
        // value and index.
        curve.InsertKey(MvAnimKey(0.0f, 0.0f, 0.0f, 0.0f));
        curve.InsertKey(MvAnimKey(0.5f, 0.4f, 0.0f, 0.0f));
        curve.InsertKey(MvAnimKey(1.0f, 0.0f, 0.0f, 0.0f));
        anim.AddAnimCurve(curve);
        anim.CreateEditorOnlyData();
        actor.AddAnim("Default", anim);
        // Compiled after the nodes and the link are in place, because the session evaluates the
        // compiled graph and later additions would be absent from it.
        MvSessionProxy::CompileFaceGraph();
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnimGroup("Default"));
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnim("talk"));
        MvSessionProxy::SetCurrentTime(0.5f, true);
        // Building the actor leaves undo entries, a modified flag and recorded lines behind.
        // Clearing them last lets a test put whatever it finds there down to its own actions.
        MvVM::FlushUndoRedo();
        MvSessionProxy::SetActorModified(false);
        engine.lines.clear();
    }

    // Follows the session's selection and does not look up the name, so selecting another
    // animation changes what it returns.
    MvAnim* Talk() const { return session->GetSelectedAnim(); }

    MvPrivateTempDir temp;
    MvCaptureListener log;
    MvCapturingConsoleView view;
    MvWidgetMediator mediator;
    RecordingEngine engine;
    MvStudioSession* session = nullptr;
};

}  // namespace MvTesting
