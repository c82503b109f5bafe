/*
 * Builds a form of three text boxes from a button's stored values and writes the edits back on OK.
 * The browse and Clear handlers change only the boxes; OnOK alone touches the button, passing the
 * typed text through MvConfirmQuickLaunchProperties before the setters and then asking the parent
 * bar to save. OnOK and OnCancel both leave through Finish. A null button is allowed: the boxes
 * start empty and OK just closes.
 */
#include "ui/mainwin/MvScriptQuickLaunchButtonPropertiesDialog.h"

#include <algorithm>
#include <string>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/MvMessageBox.h"
#include "app/MvStudioApp.h"
#include "app/MvWindowedStudio.h"
#include "ui/mainwin/MvScriptQuickLaunchBar.h"
#include "ui/mainwin/MvScriptQuickLaunchButton.h"
#include "ui/mainwin/MvScriptQuickLaunchPropertiesRules.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_CLASS(MvScriptQuickLaunchButtonPropertiesDialog, wxDialog);

namespace {

// Smallest sizes in pixels. All but the box width grow when the font or theme needs more room.
constexpr int kLabelWidth = 50;
constexpr int kBoxWidth = 400;
constexpr int kBrowseWidth = 60;
constexpr int kRowHeight = 20;

// GTK's "All Files" pattern: "*.*" would leave out names without a dot.
constexpr const char* kScriptFilter = "All Scripts (*.mvl;*.py)|*.mvl;*.py|Movara Scripts (*.mvl)|*.mvl|"
                                      "Python Scripts (*.py)|*.py|All Files (*.*)|*";
constexpr const char* kIconFilter = "Icon Files (*.ico)|*.ico";

wxWindow* MainFrame()
{
    MvStudioMainWindow* main = MvStudioApp::GetMainWindow();
    return main ? main->GetFrame() : nullptr;
}

// The user's Scripts folder: the second of the script folders.
std::string UserScriptFolder()
{
    const std::vector<std::string>& folders = MvStudioApp::GetScriptDirectories();
    // Index 1 exists only with two or more entries; otherwise the user scripts directory is asked
    // for directly.
    return folders.size() > 1 ? folders[1] : MvStudioApp::GetUserScriptsDirectory();
}

// The given size, grown to what the font and the theme need.
wxSize AtLeastBest(wxWindow* window, int width, int height)
{
    // Width and height are judged apart: 60 by 20 asked for, with a best size of 50 by 34, gives
    // 60 by 34.
    const wxSize best = window->GetBestSize();
    return wxSize(std::max(width, best.x), std::max(height, best.y));
}

}  // namespace

MvScriptQuickLaunchButtonPropertiesDialog::MvScriptQuickLaunchButtonPropertiesDialog(
    MvScriptQuickLaunchButton* button)
    : m_button(button)
{
    // The default-built base has no window yet, so the style is in place when Create makes it.
    // Blocking keeps the controls' command events from climbing to the main frame.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    Create(MainFrame(), wxID_ANY, "Edit Script Quick Launch Button Properties", wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_DIALOG_STYLE);

    // Labels share the width of the widest one.
    int labelWidth = kLabelWidth;
    {
        wxClientDC dc(this);
        dc.SetFont(GetFont());
        // With 4 pixels of slack, a text 60 wide gives 64, while one of 40 gives 44 and so stays
        // at 50.
        for (const char* label : {"Icon:", "Tool Tip:", "Command:"})
            labelWidth = std::max(labelWidth, dc.GetTextExtent(label).x + 4);
    }

    // The tool tip row keeps the Browse buttons' room, so the boxes line up.
    int browseWidth = kBrowseWidth;
    {
        // Made only to be measured: it is destroyed at the closing brace, and so is gone from the
        // dialog before the rows are laid out.
        wxButton measure(this, wxID_ANY, "Browse...");
        browseWidth = AtLeastBest(&measure, kBrowseWidth, kRowHeight).x;
    }

    auto* column = new wxBoxSizer(wxVERTICAL);
    const auto addRow = [&](const char* label, const std::string& value, int browseId) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        // Labels and boxes share this id, so a lookup by id could not tell them apart; the
        // handlers use the returned box pointers.
        auto* text = new wxStaticText(this, ID_Field, label);
        text->SetMinSize(wxSize(labelWidth, -1));
        row->Add(text, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
        auto* box = new wxTextCtrl(this, ID_Field, MvQuickLaunchWide(value));
        // The width stays fixed: a long path must not widen the dialog.
        box->SetMinSize(wxSize(kBoxWidth, AtLeastBest(box, kBoxWidth, kRowHeight).y));
        row->Add(box, 1, wxEXPAND | wxALL, 3);
        if (browseId != wxID_NONE)
        {
            auto* browse = new wxButton(this, browseId, "Browse...");
            browse->SetMinSize(AtLeastBest(browse, kBrowseWidth, kRowHeight));
            // Borders of 3 on each side make a 60 pixel button take 66, which is why the spacer
            // below adds 6.
            row->Add(browse, 0, wxEXPAND | wxALL, 3);
        }
        else
        {
            // Where the other rows have their Browse button.
            row->Add(browseWidth + 6, 0);
        }
        column->Add(row, 0, wxEXPAND);
        return box;
    };
    m_icon = addRow("Icon:", m_button ? m_button->GetIconPath() : std::string(), ID_BrowseIcon);
    m_toolTip = addRow("Tool Tip:", m_button ? m_button->GetToolTipText() : std::string(), wxID_NONE);
    m_command = addRow("Command:", m_button ? m_button->GetCommand() : std::string(), ID_BrowseCommand);
    column->Add(new wxStaticLine(this, wxID_ANY), 0, wxEXPAND | wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, ID_Clear, "Clear"), 0, wxALL, 5);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, ID_OK, "OK"), 0, wxALL, 5);
    buttons->Add(new wxButton(this, ID_Cancel, "Cancel"), 0, wxALL, 5);
    column->Add(buttons, 0, wxEXPAND | wxALL, 5);

    SetSizer(column);
    column->Fit(this);
    column->SetSizeHints(this);
    Layout();
    CentreOnScreen();

    // These ids are not wxID_OK or wxID_CANCEL, so the toolkit's own OK handling does not close
    // the dialog, and OnOK can keep it open.
    Bind(wxEVT_BUTTON, &MvScriptQuickLaunchButtonPropertiesDialog::OnBrowseIcon, this, ID_BrowseIcon);
    Bind(wxEVT_BUTTON, &MvScriptQuickLaunchButtonPropertiesDialog::OnBrowseCommand, this, ID_BrowseCommand);
    Bind(wxEVT_BUTTON, &MvScriptQuickLaunchButtonPropertiesDialog::OnClear, this, ID_Clear);
    Bind(wxEVT_BUTTON, &MvScriptQuickLaunchButtonPropertiesDialog::OnOK, this, ID_OK);
    Bind(wxEVT_BUTTON, &MvScriptQuickLaunchButtonPropertiesDialog::OnCancel, this, ID_Cancel);
    // The toolkit's Escape looks for a wxID_CANCEL button; Cancel has an id
    // of its own.
    SetEscapeId(ID_Cancel);
}

void MvScriptQuickLaunchButtonPropertiesDialog::OnBrowseIcon(wxCommandEvent&)
{
    // The studio's pickers suspend the torn-off panes' stay-on-top state.
    const std::string path =
        MvFileSelector("Select Icon", MvStudioApp::GetIconsDirectory(), "", "", kIconFilter, FSF_Open);
    if (!path.empty())
        m_icon->SetValue(MvQuickLaunchWide(path));
}

void MvScriptQuickLaunchButtonPropertiesDialog::OnBrowseCommand(wxCommandEvent&)
{
    const std::string path = MvFileSelector("Select Script", UserScriptFolder(), "", "", kScriptFilter, FSF_Open);
    // Judged by the button's stored command and tool tip, not by what the boxes hold now.
    const MvQuickLaunchBrowsedCommand browsed = MvBrowseQuickLaunchCommand(
        path, m_button ? m_button->GetCommand() : std::string(), m_button ? m_button->GetToolTipText() : std::string());
    if (!browsed.refusal.empty())
    {
        MvMessageBox(browsed.refusal, "Error", MBS_OK | MBS_IconError);
        return;
    }
    if (!browsed.accepted)
        return;
    m_command->SetValue(MvQuickLaunchWide(browsed.command));
    if (browsed.toolTipFollows)
        m_toolTip->SetValue(MvQuickLaunchWide(browsed.command));
}

void MvScriptQuickLaunchButtonPropertiesDialog::OnClear(wxCommandEvent&)
{
    m_icon->Clear();
    m_toolTip->Clear();
    m_command->Clear();
}

void MvScriptQuickLaunchButtonPropertiesDialog::OnOK(wxCommandEvent&)
{
    if (!m_button)
        return Finish(wxID_OK);
    MvQuickLaunchButtonValues typed;
    typed.iconPath = MvQuickLaunchNarrow(m_icon->GetValue());
    typed.toolTip = MvQuickLaunchNarrow(m_toolTip->GetValue());
    typed.command = MvQuickLaunchNarrow(m_command->GetValue());
    // Must run before SetCommand below, since it compares the typed tool tip with the command the
    // button had until now.
    const MvQuickLaunchConfirmed confirmed = MvConfirmQuickLaunchProperties(m_button->GetCommand(), typed);
    m_button->SetIconPath(confirmed.stored.iconPath);
    m_button->SetToolTipText(confirmed.stored.toolTip);
    m_button->SetCommand(confirmed.stored.command);
    // SetToolTipText has just shown the stored text on the window. When all three boxes are empty
    // the hint replaces it there, while the stored tool tip stays empty.
    if (confirmed.windowToolTip != confirmed.stored.toolTip)
        m_button->SetToolTip(MvQuickLaunchWide(confirmed.windowToolTip));
    // A button whose parent is not a quick-launch bar gives null here; nothing is saved and the
    // dialog closes.
    auto* bar = dynamic_cast<MvScriptQuickLaunchBar*>(m_button->GetParent());
    if (bar && !bar->Save())
        return;
    Finish(wxID_OK);
}

void MvScriptQuickLaunchButtonPropertiesDialog::OnCancel(wxCommandEvent&)
{
    Finish(wxID_CANCEL);
}

void MvScriptQuickLaunchButtonPropertiesDialog::Finish(int code)
{
    // EndModal is valid only during ShowModal, and makes that call return the code.
    if (IsModal())
        return EndModal(code);
    SetReturnCode(code);
    Hide();
}

MV_NAMESPACE_END
