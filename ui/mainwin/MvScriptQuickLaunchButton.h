#pragma once
// One button of the quick-launch bar: a themed button that keeps an icon
// path, a tool tip and a command line. A right click opens its context
// menu, whose one row opens the properties dialog.

#include <memory>
#include <string>

#include "ui/controls/MvButton.h"

MV_NAMESPACE_BEGIN

class MvMenu;

class MvScriptQuickLaunchButton : public MvButton
{
public:
    static constexpr int ID_Properties = 6079;
    static constexpr int kIconSize = 12;

    MvScriptQuickLaunchButton();
    MvScriptQuickLaunchButton(wxWindow* parent, wxWindowID id, const wxString& label,
                              const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                              long style = 0);
    ~MvScriptQuickLaunchButton() override;
    bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0) override;

    // The icon is shown when the file can be loaded; the path is kept either
    // way.
    void SetIconPath(const std::string& path);
    const std::string& GetIconPath() const { return m_iconPath; }
    // Also the window's tool tip.
    void SetToolTipText(const std::string& text);
    const std::string& GetToolTipText() const { return m_toolTip; }
    void SetCommand(const std::string& command) { m_command = command; }
    const std::string& GetCommand() const { return m_command; }

    // The context menu at a point of the button (the right click's).
    void ShowContextMenu(const wxPoint& clientPoint);
    MvMenu* GetContextMenu() const { return m_contextMenu.get(); }

private:
    void BindEvents();
    void OnRightUp(wxMouseEvent& event);
    void OnProperties(wxCommandEvent& event);

    std::unique_ptr<MvMenu> m_contextMenu;
    std::string m_iconPath;
    std::string m_toolTip;
    std::string m_command;

    wxDECLARE_DYNAMIC_CLASS(MvScriptQuickLaunchButton);
};

// Narrow text in the C library's encoding, UTF-8 where that cannot hold it.
wxString MvQuickLaunchWide(const std::string& text);
std::string MvQuickLaunchNarrow(const wxString& text);

MV_NAMESPACE_END
