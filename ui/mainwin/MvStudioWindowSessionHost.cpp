/*
 * Turns the session's requests into calls of the window's callbacks and shows its message boxes.
 * Each callback is tested first, since calling an empty std::function throws; before SetWindow and
 * after ClearWindow those requests do nothing.
 */
#include "ui/mainwin/MvStudioWindowSessionHost.h"

#include "app/MvMessageBox.h"

MV_NAMESPACE_BEGIN

MvMessageBoxAnswer MvStudioWindowSessionHost::ShowMessageBox(const MvString& text, const MvString& caption,
                                                             MvMessageBoxButtons buttons, MvMessageBoxIcon icon)
{
    const int32_t style = static_cast<int32_t>(buttons) | static_cast<int32_t>(icon);
    return static_cast<MvMessageBoxAnswer>(MvMessageBox(text.GetData(), caption.GetData(), style));
}

void MvStudioWindowSessionHost::SendSaveActorMenuCommand()
{
    if (m_window.saveActor)
        m_window.saveActor();
}

void MvStudioWindowSessionHost::UpdateMainWindow()
{
    if (m_window.refresh)
        m_window.refresh();
}

void MvStudioWindowSessionHost::UpdateMainWindowTitle()
{
    if (m_window.updateTitle)
        m_window.updateTitle();
}

bool MvStudioWindowSessionHost::CloseMainWindow()
{
    // False both without a callback and when the callback itself returns false.
    return m_window.close && m_window.close();
}

MV_NAMESPACE_END
