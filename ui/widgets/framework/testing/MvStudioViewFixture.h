#pragma once
// Test fixture for views over a real studio: the runtime, the command
// engine with the studio's commands, a headless session bound to the proxy
// whose notifications reach the views through a mediator, the message
// translator first among them, the time manager, and the toolkit with a
// shown frame to hold the views. Without a display the test is skipped.
// The session's command lines are recorded on their way to the engine.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include "commands/MvStudioCommandProvider.h"
#include "console/MvConsole.h"
#include "console/MvVM.h"
#include "console/testing/MvCapturingConsoleView.h"
#include "runtime/core/testing/MvCaptureListener.h"
#include "runtime/sdk/MvSDK.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"
#include "session/MvTimeManager.h"
#include "session/testing/MvSessionSingletons.h"
#include "ui/controls/MvMenu.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/widgets/framework/MvWidgetMediator.h"
#include "ui/widgets/framework/MvWidgetMessageTranslator.h"

MV_NAMESPACE_BEGIN

// Runs each line on the engine the session had and keeps it.
class MvRecordingEngineForwarder : public MvCommandExecutor
{
public:
    explicit MvRecordingEngineForwarder(MvCommandExecutor* engine) : m_engine(engine) {}
    bool ExecuteCommand(const MvString& line) override
    {
        lines.emplace_back(line.GetData());
        return m_engine && m_engine->ExecuteCommand(line);
    }
    bool LastCommandSucceeded() const override { return m_engine && m_engine->LastCommandSucceeded(); }
    bool CanUndo() const override { return m_engine && m_engine->CanUndo(); }
    void FlushUndoRedo() override
    {
        if (m_engine)
            m_engine->FlushUndoRedo();
    }
    std::vector<std::string> lines;

private:
    MvCommandExecutor* m_engine;
};

class MvStudioViewFixture : public ::testing::Test
{
protected:
    explicit MvStudioViewFixture(const wxSize& frameSize = wxSize(800, 600)) : m_frameSize(frameSize) {}

    void SetUp() override
    {
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
        MvSDKStartup(&log, 6);
        MvRegisterSessionClasses();
        MvRegisterStudioCommandClasses();
        MvConsole::Close();
        MvVM::DestroyEngine();
        MvConsole::Open(MvString("/nonexistent-console-dir/"), MvString("log"), &console);
        MvVM::SetHooks(new MvStudioCommandHooks);
        MvVM::Startup();
        MvTimeManager::Startup();
        MvMenu::InitMenuSystem();
        session = new MvStudioSession;
        session->SetPromptToSave(false);
        MvSessionProxy::SetSession(session);
        MvWidgetMessageTranslator::Create(&mediator);
        session->SetForwarder(&mediator);
        commands = new MvRecordingEngineForwarder(session->GetCommandExecutor());
        session->SetCommandExecutor(commands);
        frame = new wxFrame(nullptr, wxID_ANY, "views", wxPoint(20, 20), m_frameSize);
        frame->SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));
        frame->Show();
    }

    void TearDown() override
    {
        if (!session)
            return;
        // At once: the views must go while the mediator and session live.
        delete frame;
        frame = nullptr;
        wxTheApp->ProcessPendingEvents();
        session->SetForwarder(nullptr);
        MvWidgetMessageTranslator::Destroy();
        MvVM::Shutdown();
        MvVM::DestroyEngine();
        MvConsole::Close();
        MvUnmountAllAnimSets();
        delete session;
        session = nullptr;
        delete commands;
        MvSessionProxy::SetSession(nullptr);
        MvSessionProxy::SetNoRefreshMessages(false);
        MvSessionProxy::SetNoActorDataChangedMessages(false);
        MvMenu::ShutdownMenuSystem();
        MvTimeManager::Shutdown();
        MvShutdownSessionSingletons();
        MvSDKShutdown();
    }

    // One console line straight to the engine, as a script would run it.
    bool Run(const std::string& line)
    {
        return MvVM::ExecuteCommand(MvString(line.c_str())) == MvCommandResult::Success;
    }
    void RunAll(const std::vector<std::string>& lines)
    {
        for (const std::string& line : lines)
            ASSERT_TRUE(Run(line)) << line;
    }
    // The lines the views sent since the last call.
    std::vector<std::string> TakeLines()
    {
        std::vector<std::string> taken;
        taken.swap(commands->lines);
        return taken;
    }

    MvTesting::MvCaptureListener log;
    MvTesting::MvCapturingConsoleView console;
    MvWidgetMediator mediator;
    MvStudioSession* session = nullptr;
    MvRecordingEngineForwarder* commands = nullptr;
    wxFrame* frame = nullptr;

private:
    wxSize m_frameSize;
};

MV_NAMESPACE_END
