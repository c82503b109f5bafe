/*
 * Lets a test drive the command engine with text lines: SetUp puts a new engine and console on top
 * of the session, Run executes one line and Printed searches what that line wrote to the view.
 * Engine and console are reached through static calls, so SetUp first clears what an earlier test
 * may have left, and TearDown takes them down before the session.
 */
#pragma once
// Test helper: the session fixture with a fresh command engine whose
// console view captures every line, and this layer's commands registered.

#include <string>
#include <vector>

#include "commands/MvStudioCommandProvider.h"
#include "console/MvConsole.h"
#include "console/MvVM.h"
#include "console/testing/MvCapturingConsoleView.h"
#include "session/tests/SessionTesting.h"

namespace MvTesting {

class CommandFixture : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        MvConsole::Close();
        MvVM::DestroyEngine();
        MvConsole::Instance();
        MvConsole::Open(MvString("/nonexistent-console-dir/"), MvString("log"), &view);
        MvVM::SetStatusTextCtrl(&status);
        for (const char* name : {"graph", "smooth", "nodegroup", "template"})
        {
            MvCommandSyntax syntax;
            MvCommandFactory factory = nullptr;
            // A name the provider declines is passed over without failing the test.
            if (MvProvideStudioCommand(MvString(name), syntax, factory))
                MvVM::RegisterCommand(MvString(name), syntax, factory);
        }
    }
    void TearDown() override
    {
        MvVM::Shutdown();
        MvVM::DestroyEngine();
        MvConsole::Close();
        SessionFixture::TearDown();
    }

    bool Run(const std::string& line)
    {
        // Drops earlier output, so Printed answers for the latest line alone.
        view.messages.clear();
        return MvVM::ExecuteCommand(MvString(line.c_str())) == MvCommandResult::Success;
    }
    bool Printed(const std::string& text) const
    {
        for (const MvViewMessage& message : view.messages)
            if (message.text.find(text) != std::string::npos)
                return true;
        return false;
    }

    MvCapturingConsoleView view;
    MvCapturingStatusLine status;
};

}  // namespace MvTesting
