#pragma once
// The session's host in the windowed studio: the program's host with a
// main window, which shows the boxes and whose title and close follow the
// session.

#include <functional>

#include "app/MvStudioSessionHost.h"

MV_NAMESPACE_BEGIN

class MvStudioWindowSessionHost : public MvStudioSessionHost
{
public:
    struct Window
    {
        std::function<void()> updateTitle;
        std::function<void()> refresh;
        std::function<bool()> close;
        std::function<void()> saveActor;
    };

    // Until the window is set, the host answers as without one.
    void SetWindow(Window window) { m_window = std::move(window); }
    void ClearWindow() { m_window = Window(); }

    bool HasMainWindow() const override { return static_cast<bool>(m_window.close); }
    MvMessageBoxAnswer ShowMessageBox(const MvString& text, const MvString& caption, MvMessageBoxButtons buttons,
                                      MvMessageBoxIcon icon) override;
    void SendSaveActorMenuCommand() override;
    void UpdateMainWindow() override;
    void UpdateMainWindowTitle() override;
    bool CloseMainWindow() override;

private:
    Window m_window;
};

MV_NAMESPACE_END
