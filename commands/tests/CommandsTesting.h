#pragma once
// Test helper: the runtime, a console whose view keeps every line, the
// command engine with this folder's commands provided through its hooks,
// and a headless session bound to the proxy; all torn down after each test.
// Scripts are written into a private folder and run with exec.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "commands/MvStudioCommandProvider.h"
#include "console/MvConsole.h"
#include "console/MvVM.h"
#include "console/testing/MvCapturingConsoleView.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/core/testing/MvCaptureListener.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "runtime/sdk/MvSDK.h"
#include "session/MvCameraManager.h"
#include "session/MvColourMap.h"
#include "session/MvFaceGraphNodeGroupManager.h"
#include "session/MvMountedAnimSet.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"
#include "session/testing/MvSessionSingletons.h"

namespace MvTesting {

using namespace KelbruEnt::Mien;


class CommandsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MvSDKStartup(&log, 6);
        MvRegisterSessionClasses();
        MvRegisterStudioCommandClasses();
        MvConsole::Close();
        MvVM::DestroyEngine();
        MvConsole::Open(MvString("/nonexistent-console-dir/"), MvString("log"), &view);
        MvVM::SetHooks(new MvStudioCommandHooks);
        MvVM::Startup();
        session = new MvStudioSession;
        // Unsaved changes are discarded without a question unless a test
        // turns the prompt on.
        session->SetPromptToSave(false);
        MvSessionProxy::SetSession(session);
    }
    void TearDown() override
    {
        MvVM::Shutdown();
        MvVM::DestroyEngine();
        MvConsole::Close();
        MvUnmountAllAnimSets();
        delete session;
        MvSessionProxy::SetSession(nullptr);
        MvSessionProxy::SetNoRefreshMessages(false);
        MvSessionProxy::SetNoActorDataChangedMessages(false);
        MvShutdownSessionSingletons();
        MvSDKShutdown();
    }

    MvCommandResult Run(const std::string& line)
    {
        view.messages.clear();
        return MvVM::ExecuteCommand(MvString(line.c_str()));
    }

    // Writes the lines as a .mvl script and runs it; true when it succeeded.
    bool RunScript(const std::vector<std::string>& lines)
    {
        const std::string path = temp.File("script" + std::to_string(++m_scripts) + ".mvl");
        {
            std::ofstream out(path);
            for (const std::string& line : lines)
                out << line << "\n";
        }
        return Run("exec -file \"" + path + "\"") == MvCommandResult::Success;
    }

    bool Printed(const std::string& text) const
    {
        for (const MvViewMessage& message : view.messages)
            if (message.text.find(text) != std::string::npos)
                return true;
        return false;
    }

    std::string ActorName() const
    {
        MvString name;
        return MvSessionProxy::GetActorName(name) ? name.GetData() : std::string("<none>");
    }

    // A new actor with animations "talk" (curve A) and "blink" in "Default",
    // saved state clean, undo history empty.
    void MakeActor()
    {
        ASSERT_EQ(Run("newactor -name \"Tester\""), MvCommandResult::Success);
        MvActor& actor = *session->GetActor();
        for (const char* name : {"talk", "blink"})
        {
            MvAnim anim;
            anim.SetName(name);
            MvAnimCurve curve;
            curve.SetName("A");
            curve.InsertKey(MvAnimKey(0.0f, 0.0f, 1.0f, 1.0f));
            curve.InsertKey(MvAnimKey(1.0f, 1.0f, 1.0f, 1.0f));
            anim.AddAnimCurve(curve);
            anim.CreateEditorOnlyData();
            actor.AddAnim("Default", anim);
        }
        MvSessionProxy::SetActorModified(false);
    }

    MvPrivateTempDir temp;
    MvCaptureListener log;
    MvCapturingConsoleView view;
    MvStudioSession* session = nullptr;

private:
    int m_scripts = 0;
};

}  // namespace MvTesting
