/*
 * Keeps a quick-launch button's icon path, tool tip and command, and leads a right click through a
 * small menu to the dialog that edits them. Create wires the handlers, OnRightUp opens the menu,
 * and the chosen row comes back as a menu event that OnProperties answers with a modal dialog,
 * which writes back through the setters. The two free functions convert between the stored narrow
 * strings and the toolkit's wide ones.
 */
#include "ui/mainwin/MvScriptQuickLaunchButton.h"

#include "app/MvFileUtilities.h"
#include "ui/controls/MvButtonIcons.h"
#include "ui/controls/MvMenu.h"
#include "ui/mainwin/MvScriptQuickLaunchButtonPropertiesDialog.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_DYNAMIC_CLASS(MvScriptQuickLaunchButton, MvButton);

wxString MvQuickLaunchWide(const std::string& text)
{
    // A failed conversion shows only as an empty result, so empty output from non-empty input
    // means the bytes are retried as UTF-8.
    wxString wide(text.c_str(), wxConvLibc);
    if (wide.empty() && !text.empty())
        wide = wxString::FromUTF8(text.c_str());
    return wide;
}

std::string MvQuickLaunchNarrow(const wxString& text)
{
    const wxCharBuffer narrow = text.mb_str(wxConvLibc);
    // Where the locale cannot hold é, for instance, it goes out as the two UTF-8 bytes C3 A9.
    if (narrow.length() == 0 && !text.empty())
        return std::string(text.utf8_str());
    return std::string(narrow.data(), narrow.length());
}

MvScriptQuickLaunchButton::MvScriptQuickLaunchButton() = default;

MvScriptQuickLaunchButton::MvScriptQuickLaunchButton(wxWindow* parent, wxWindowID id, const wxString& label,
                                                     const wxPoint& position, const wxSize& size, long style)
    : MvScriptQuickLaunchButton()
{
    Create(parent, id, label, position, size, style);
}

bool MvScriptQuickLaunchButton::Create(wxWindow* parent, wxWindowID id, const wxString& label,
                                       const wxPoint& position, const wxSize& size, long style)
{
    if (!MvButton::Create(parent, id, label, position, size, style))
        return false;
    BindEvents();
    return true;
}

MvScriptQuickLaunchButton::~MvScriptQuickLaunchButton()
{
    // The unique_ptr frees the menu after this body, so a menu still on screen must close first.
    if (m_contextMenu && MvMenu::IsMenuOpen(m_contextMenu.get()))
        MvMenu::CloseAllMenus();
}

void MvScriptQuickLaunchButton::BindEvents()
{
    Bind(wxEVT_RIGHT_UP, &MvScriptQuickLaunchButton::OnRightUp, this);
    Bind(wxEVT_MENU, &MvScriptQuickLaunchButton::OnProperties, this, ID_Properties);
}

void MvScriptQuickLaunchButton::SetIconPath(const std::string& path)
{
    m_iconPath = path;
    wxIcon icon;
    // Each failure ends in an empty icon, so the picture of an earlier path does not linger.
    if (path.empty() || !MvFileExists(path) || !MvLoadIconFile(path, kIconSize, icon))
        icon = wxIcon();
    SetIcon(icon);
    Refresh();
    Update();
}

void MvScriptQuickLaunchButton::SetToolTipText(const std::string& text)
{
    m_toolTip = text;
    SetToolTip(MvQuickLaunchWide(text));
}

void MvScriptQuickLaunchButton::ShowContextMenu(const wxPoint& clientPoint)
{
    if (!m_contextMenu)
    {
        m_contextMenu = std::make_unique<MvMenu>();
        m_contextMenu->AppendItem(ID_Properties, "Properties...");
    }
    MvMenu::CloseAllMenus();
    MvMenu::Popup(m_contextMenu.get(), this, ClientToScreen(clientPoint));
}

void MvScriptQuickLaunchButton::OnRightUp(wxMouseEvent& event)
{
    // The themed button sees every mouse event as well.
    event.Skip();
    ShowContextMenu(event.GetPosition());
}

void MvScriptQuickLaunchButton::OnProperties(wxCommandEvent&)
{
    MvScriptQuickLaunchButtonPropertiesDialog dialog(this);
    dialog.ShowModal();
}

MV_NAMESPACE_END
