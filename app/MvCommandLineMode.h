#pragma once
// The studio without a window: the session, the command engine and the
// console log, with the console connected to the launcher so everything
// appears in the terminal that started the program; one script runs
// through the "exec" command. The session, the engine and the log are
// started by Init and stopped by Shutdown in reverse order; the runtime
// itself is started before and stopped after by the application.

#include <string>

#include "app/MvStudioAudioPreload.h"
#include "app/MvStudioSessionHost.h"
#include "console/MvCommandResult.h"
#include "console/MvConsoleWin32CommandPrompt.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

class MvCommandLineWidgets;

class MvCommandLineMode
{
public:
    // The widgets' maker is not owned; null runs without widgets.
    explicit MvCommandLineMode(MvCommandLineWidgets* widgets = nullptr);
    virtual ~MvCommandLineMode();
    MvCommandLineMode(const MvCommandLineMode&) = delete;
    MvCommandLineMode& operator=(const MvCommandLineMode&) = delete;

    // Starts everything, prints the banner and runs the start-up actions;
    // always true.
    bool Init();
    // "exec -file" and the quoted path; Failure when the path cannot be
    // carried on the command line.
    MvCommandResult ExecuteScript(const std::string& path);
    // Stops everything; the launcher is not released, so it stays to
    // report the exit code.
    void Shutdown();

private:
    MvConsoleWin32CommandPrompt m_launcherPipe;
    MvStudioSessionHost m_host;
    MvStudioSession m_session;
    MvStudioAudioPreload m_audioPreload;
    MvCommandLineWidgets* m_widgets;
    bool m_widgetsCreated = false;
};

MV_NAMESPACE_END
