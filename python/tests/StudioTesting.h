/*
 * Builds a working studio around each test and takes it down again, so that script text can be
 * checked against real command and session code. Console lines go through the engine and Python
 * text through the interpreter, and both act on the one session the fixture owns. What comes out
 * is collected in members for the test to compare: console messages in the view, and boxes, file
 * prompts and progress titles in the host. The order of set-up and tear-down matters, and a
 * derived fixture runs the base set-up first and the base tear-down last.
 */
#pragma once
// Test fixture for the MvStudio queries: the runtime, the command engine
// with the studio's commands and the Python hooks, a headless session
// bound to the proxy, and the interpreter over a host whose boxes and
// prompts answer as a test scripts them. Tests build their actor with
// console commands.

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "commands/MvStudioCommandProvider.h"
#include "console/MvConsole.h"
#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "console/testing/MvCapturingConsoleView.h"
#include "python/MvPython.h"
#include "python/MvPythonConsoleHooks.h"
#include "python/MvPythonHost.h"
#include "python/MvPythonVMHooks.h"
#include "python/testing/MvPythonEvalRepr.h"
#include "runtime/core/testing/MvCaptureListener.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "runtime/sdk/MvSDK.h"
#include "session/MvCameraManager.h"
#include "session/MvColourMap.h"
#include "session/MvFaceGraphNodeGroupManager.h"
#include "session/MvMountedAnimSet.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioAudioCache.h"
#include "session/MvStudioSession.h"
#include "session/MvTimeManager.h"
#include "session/testing/MvSessionSingletons.h"

namespace MvTesting {

namespace Mien = KelbruEnt::Mien;

// Answers boxes and prompts from queues (empty: cancel) and records them.
class ScriptedPythonHost : public Mien::MvPythonHost
{
public:
    Mien::MvString GetAppDirectory() override { return Mien::MvString(MV_TEST_APP_DIR); }
    bool IsCommandLineMode() override { return commandLineMode; }
    bool IsNonInteractive() override { return commandLineMode || batch; }
    bool IsRemoteSession() override { return remote; }
    // Each box is recorded as caption|message|style before anything is decided, so one that nobody
    // answers still shows up in boxes. With nobody there the base class answers, except for a box
    // that has both the Yes and the No style: that one still takes the next scripted answer, even
    // in command-line mode.
    int32_t ShowMessageBox(const Mien::MvString& message, const Mien::MvString& caption, int32_t style) override
    {
        boxes.push_back(std::string(caption.GetData()) + "|" + message.GetData() + "|" + std::to_string(style));
        Mien::MvConsoleVariable* unattended = Mien::MvVM::FindConsoleVariable(Mien::MvString("g_unattended"));
        // The variable is looked up again for each box, so a script can switch it in the middle of
        // a test.
        const bool nobody = IsNonInteractive() || (unattended && unattended->GetSwitch());
        if (nobody && !((style & Mien::MBS_Yes) && (style & Mien::MBS_No)))
            return Mien::MvPythonHost::ShowMessageBox(message, caption, style);
        if (answers.empty())
            return Mien::MBR_NotShown;
        const int32_t answer = answers.front();
        answers.pop_front();
        return answer;
    }
    Mien::MvArray<Mien::MvString> GetMultipleChoices(const Mien::MvString&, const Mien::MvString&,
                                                      const Mien::MvArray<Mien::MvString>& choices) override
    {
        Mien::MvArray<Mien::MvString> chosen;
        // Picks are indexes into choices, taken in their own order: 2 and 0 return the third
        // choice, then the first. Each must be below the number of choices. Unlike answers they
        // are not used up, so the next prompt gets them again.
        for (uint32_t index : picks)
            chosen.PushBack(choices[index]);
        return chosen;
    }
    Mien::MvString SelectFile(const Mien::MvString&, const Mien::MvString&, const Mien::MvString&,
                              const Mien::MvString&, const Mien::MvString& wildcard, int32_t flags) override
    {
        files.push_back(std::string(wildcard.GetData()) + "|" + std::to_string(flags));
        return Mien::MvString();
    }
    void BeginProgressDisplay(const Mien::MvString& title, int32_t mode) override
    {
        progress.push_back(std::string(title.GetData()) + "|" + std::to_string(mode));
    }

    // Being true by default, this makes IsNonInteractive true as well; a test that wants an
    // OK-only box answered from the queue has to clear it.
    bool commandLineMode = true;
    bool batch = false;
    bool remote = false;
    std::deque<int32_t> answers;
    std::vector<uint32_t> picks;
    std::vector<std::string> boxes;
    std::vector<std::string> files;
    std::vector<std::string> progress;
};

class StudioPythonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Mien::MvSDKStartup(&log, 6);
        Mien::MvRegisterSessionClasses();
        Mien::MvRegisterStudioCommandClasses();
        Mien::MvConsole::Close();
        Mien::MvVM::DestroyEngine();
        Mien::MvConsole::Open(Mien::MvString("/nonexistent-console-dir/"), Mien::MvString("log"), &view);
        Mien::MvVM::SetHooks(new Mien::MvPythonVMHooks<Mien::MvStudioCommandHooks>());
        Mien::MvConsole::Instance()->SetHooks(new Mien::MvPythonConsoleHooks());
        Mien::MvVM::Startup();
        Mien::MvTimeManager::Startup();
        session = new Mien::MvStudioSession;
        session->SetPromptToSave(false);
        Mien::MvSessionProxy::SetSession(session);
        // The interpreter keeps working with this host until Shutdown in TearDown; the host is a
        // member, so it is still alive then.
        Mien::MvPython::Startup(&host);
        // With attempt an error becomes a plain string such as 'RuntimeError: text', so a row can
        // compare a failure just as it compares a value.
        Exec("import MvStudio\n"
             "def attempt(call):\n"
             "    try:\n"
             "        return call()\n"
             "    except Exception as e:\n"
             "        return type(e).__name__ + ': ' + str(e)\n");
        // Drops what start-up printed, so Printed and CountPrinted see the test's own messages
        // alone.
        view.messages.clear();
    }
    void TearDown() override
    {
        // Python stops first, while the engine and the session still exist, because a script's
        // thread may still issue a command during this call.
        Mien::MvPython::Shutdown();
        Mien::MvVM::Shutdown();
        Mien::MvVM::DestroyEngine();
        Mien::MvConsole::Close();
        Mien::MvUnmountAllAnimSets();
        delete session;
        Mien::MvSessionProxy::SetSession(nullptr);
        // These two flags belong to the proxy, not to the fixture, so a test that set them would
        // otherwise pass them on to the next one.
        Mien::MvSessionProxy::SetNoRefreshMessages(false);
        Mien::MvSessionProxy::SetNoActorDataChangedMessages(false);
        Mien::MvStudioAudioCache::Destroy();
        Mien::MvTimeManager::Shutdown();
        Mien::MvShutdownSessionSingletons();
        Mien::MvSDKShutdown();
    }

    // Every line must succeed.
    void Commands(const std::vector<std::string>& lines)
    {
        // A failed ASSERT leaves this function only: the remaining lines are skipped, but the
        // calling test goes on.
        for (const std::string& line : lines)
            ASSERT_EQ(Mien::MvVM::ExecuteCommand(Mien::MvString(line.c_str())), Mien::MvCommandResult::Success) << line;
    }

    bool Exec(const std::string& text) { return Mien::MvPython::ExecuteScript(Mien::MvString(text.c_str())); }

    // repr() of an expression evaluated in __main__.
    std::string Eval(const std::string& expression)
    {
        return EvalPythonRepr(expression);
    }

    // Each expression's repr against its expected text.
    void ExpectRows(const std::vector<std::pair<std::string, std::string>>& rows)
    {
        // Rows run in order and a mismatch does not stop them, so a later row may rely on the
        // effect of an earlier one.
        for (const auto& [expression, expected] : rows)
            EXPECT_EQ(Eval(expression), expected) << expression;
    }

    bool Printed(const std::string& text) const
    {
        // The whole message has to match; a part of it does not count.
        for (const MvViewMessage& message : view.messages)
            if (message.text == text)
                return true;
        return false;
    }
    int CountPrinted(const std::string& text) const
    {
        int count = 0;
        for (const MvViewMessage& message : view.messages)
            count += message.text == text ? 1 : 0;
        return count;
    }

    MvCaptureListener log;
    MvCapturingConsoleView view;
    MvPrivateTempDir folder;
    ScriptedPythonHost host;
    Mien::MvStudioSession* session = nullptr;
};

}  // namespace MvTesting
