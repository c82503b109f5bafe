/*
 * Builds a row of small buttons, fills them from the settings file and runs a button's command
 * line when it is clicked. The buttons themselves hold the icon path, tool tip and command: Load
 * copies records into them and Save collects the records from them again, with the position in the
 * row as the only link. A click finds its button through its window id, counted from
 * ID_FirstButton. Painting covers just the bar's own face.
 */
#include "ui/mainwin/MvScriptQuickLaunchBar.h"

#include <wx/dcbuffer.h>
#include <wx/sizer.h>

#include "app/MvFileUtilities.h"
#include "app/MvMessageBox.h"
#include "app/MvStringConversion.h"
#include "runtime/core/MvLog.h"
#include "session/MvPublishDestination.h"
#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/mainwin/MvScriptQuickLaunchBarSerializableData.h"
#include "ui/mainwin/MvScriptQuickLaunchButton.h"
#include "ui/mainwin/MvScriptQuickLaunchPropertiesRules.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_CLASS(MvScriptQuickLaunchBar, wxWindow);

namespace {

std::string ToStd(const MvString& text) { return MvToStdString(text); }

// The access test answers yes to the superuser whatever the mode says;
// the save refuses a file without write bits as well.
bool IsReadOnly(const std::string& path)
{
    return MvIsFileReadOnly(path) || MvIsFileReadOnly(MvToMvString(path));
}

}  // namespace

// With no engine given, m_commands points at the bar's own member, so it is never null. An engine
// passed in has to outlive the bar.
MvScriptQuickLaunchBar::MvScriptQuickLaunchBar(wxWindow* parent, MvCommandExecutor* commands)
    : m_commands(commands ? commands : &m_consoleEngine)
{
    // The style is set before Create, while the native window does not exist yet; the buffered
    // paint DC in OnPaint relies on it.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, wxASCII_STR(wxPanelNameStr));
    SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));
    SetForegroundColour(*wxRED);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(row);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    for (int i = 0; i < kButtonCount; ++i)
    {
        // Ids run from 6069 to 6078 in row order, and OnButton turns them back into indexes.
        auto* button = new MvScriptQuickLaunchButton(this, ID_FirstButton + i, wxEmptyString, wxDefaultPosition,
                                                     wxSize(kButtonWidth, kButtonHeight), 0);
        button->SetFlags(false);
        button->SetToolTip(kMvQuickLaunchHint);
        buttons->Add(button, 0, wxTOP | wxBOTTOM, 3);
        buttons->AddSpacer(2);
        m_buttons[i] = button;
    }
    // The stretch puts the buttons at the right end.
    row->AddStretchSpacer();
    row->Add(buttons, 0);

    Bind(wxEVT_SIZE, &MvScriptQuickLaunchBar::OnSize, this);
    Bind(wxEVT_PAINT, &MvScriptQuickLaunchBar::OnPaint, this);
    // Handles the erase event by doing nothing, as PaintTo covers the whole client area; a
    // separate erase would flicker.
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    // The last id of the range is included, hence the - 1.
    Bind(wxEVT_BUTTON, &MvScriptQuickLaunchBar::OnButton, this, ID_FirstButton, ID_FirstButton + kButtonCount - 1);

    // Comes after the loop above because Load writes straight into m_buttons. Its result is
    // ignored: with no file the buttons simply keep their initial state.
    Load();
    Layout();
}

MvScriptQuickLaunchButton* MvScriptQuickLaunchBar::GetButton(int index) const
{
    // Null for an index outside 0 to 9, so callers have to check the result.
    return index >= 0 && index < kButtonCount ? m_buttons[index] : nullptr;
}

bool MvScriptQuickLaunchBar::Load()
{
    const std::string path = MvGetQuickLaunchFilePath();
    // A missing file is an ordinary case and brings up no message.
    if (!MvFileExists(path))
        return false;
    MvScriptQuickLaunchBarSerializableData data;
    // The file is read into a local object first, so a failed read returns before a single button
    // is touched.
    if (MvLoadQuickLaunchDataFromFile(data, path.c_str()) != MV_ERROR_SUCCESS)
        return false;
    const uint32_t count = data.buttons.Length();
    // Stops at the smaller of the two counts: three records change buttons 0 to 2 only, and of
    // twelve the last two are not used.
    for (uint32_t i = 0; i < count && i < static_cast<uint32_t>(kButtonCount); ++i)
    {
        const ButtonData& record = data.buttons[i];
        MvScriptQuickLaunchButton* button = m_buttons[i];
        button->SetIconPath(ToStd(record.iconPath));
        // The rule gets both the stored tip and the command, and may return nothing; the button
        // then keeps the tip it has.
        if (const auto toolTip = MvLoadedQuickLaunchToolTip(ToStd(record.toolTip), ToStd(record.command)))
            button->SetToolTipText(*toolTip);
        button->SetCommand(ToStd(record.command));
    }
    return true;
}

bool MvScriptQuickLaunchBar::Save()
{
    const std::string path = MvGetQuickLaunchFilePath();
    // Checked before the records are gathered, so a refused save leaves the file alone and the
    // user knows why.
    if (IsReadOnly(path))
    {
        MvMessageBox("The quicklaunch.cfg file in the Movara Studio directory is read-only! Please make it writable.",
                     "Error", MBS_OK | MBS_IconError);
        return false;
    }
    MvScriptQuickLaunchBarSerializableData data;
    // Always writes ten records, blank buttons included, which keeps the positions right on the
    // next load. Extra records that an older file held are gone after this.
    for (MvScriptQuickLaunchButton* button : m_buttons)
    {
        ButtonData record;
        record.iconPath = MvToMvString(button->GetIconPath());
        record.toolTip = MvToMvString(button->GetToolTipText());
        record.command = MvToMvString(button->GetCommand());
        data.buttons.PushBack(record);
    }
    return MvSaveQuickLaunchDataToFile(data, path.c_str()) == MV_ERROR_SUCCESS;
}

void MvScriptQuickLaunchBar::RunButtonCommand(int index)
{
    // An index without a button is ignored. The command text is passed on as it stands.
    if (MvScriptQuickLaunchButton* button = GetButton(index))
        m_commands->ExecuteCommand(MvToMvString(button->GetCommand()));
}

void MvScriptQuickLaunchBar::PaintTo(wxDC& dc)
{
    dc.Clear();
    MvFillToolbarFace(dc, wxRect(GetClientSize()));
}

void MvScriptQuickLaunchBar::OnSize(wxSizeEvent& event)
{
    // A handler bound to the size event takes the place of the automatic layout, so the sizer is
    // run by hand; Skip lets further handlers see the event.
    Layout();
    event.Skip();
}

void MvScriptQuickLaunchBar::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintTo(dc);
}

void MvScriptQuickLaunchBar::OnButton(wxCommandEvent& event)
{
    // Id 6071, for example, gives index 2, the third button.
    RunButtonCommand(event.GetId() - ID_FirstButton);
}

MV_NAMESPACE_END
