/*
 * Builds the event editor's property panel out of child controls, fills it from a state struct,
 * reads edited numbers back and decides which controls can be used. A table of five min/link/max
 * rows drives the range controls, and row r owns value slots 2r and 2r+1, a numbering that
 * creation, id lookup and enabling all rely on. Create must run first, because the other methods
 * dereference the pointers it stores. Show only copies values in, while UpdateStates works from
 * what the controls then hold, so it belongs after Show when the selection changes. Read returns
 * numbers only; choices, links and the check box have their own getters.
 */
#include "ui/widgets/eventeditor/MvEventPanelControls.h"

#include <algorithm>
#include <cfloat>

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "ui/controls/MvButton.h"
#include "ui/controls/MvButtonIcons.h"
#include "ui/controls/MvIconChoice.h"
#include "ui/controls/MvTextSpinCtrl.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/controls/MvUnicodeFont.h"

MV_NAMESPACE_BEGIN

namespace {

// Value types of the numeric field.
constexpr int kTimeValue = 0;
constexpr int kTwoDecimals = 2;
// These are type codes handed to MvTextSpinCtrl, not digit counts: three decimals is code 4, so a
// code can't be worked out from the number of digits wanted.
constexpr int kThreeDecimals = 4;

// Describes one range row: two numeric fields with a toggle button between them. One type serves
// both fields, so minimum and maximum are shown in the same format.
struct RangeRow
{
    const char* label;
    // The order here is the on-screen order, not the numeric one. In the first row the link is
    // 6441 and the maximum 6440, so swapping the last two would turn the maximum field's id into
    // the link's.
    int minId, linkId, maxId;
    int type;
    const char* minTip;
    const char* linkTip;
    const char* maxTip;
};

// Row position carries meaning. It fixes the value slots (row 1 fills slots 2 and 3), Create
// places rows by literal index, and UpdateStates treats rows 3 and 4 as the blend rows. Reordering
// or inserting a row means changing those places and the EPV_ indices together.
const RangeRow kRows[5] = {
    {"Start Time: ", 6439, 6441, 6440, kTimeValue, "Minimum possible value of the event's Start Time",
     "Link minimum and maximum Start Time values.", "Maximum possible value of the event's Start Time"},
    {"Duration Scale: ", 6442, 6444, 6443, kTwoDecimals, "Minimum possible value of the event's Duration Scale",
     "Link minimum and maximum Duration Scale values.", "Maximum possible value of the event's Duration Scale"},
    {"Magnitude Scale: ", 6445, 6447, 6446, kTwoDecimals, "Minimum possible value of the event's Magnitude Scale",
     "Link minimum and maximum Magnitude Scale values.", "Maximum possible value of the event's Magnitude Scale"},
    {"Blend In: ", 6448, 6450, 6449, kTimeValue, "Minimum possible value of the event's Blend In",
     "Link minimum and maximum Blend In values.", "Maximum possible value of the event's Blend In"},
    {"Blend Out: ", 6451, 6453, 6452, kTimeValue, "Minimum possible value of the event's Blend Out",
     "Link minimum and maximum Blend Out values.", "Maximum possible value of the event's Blend Out"},
};

// Makes a caption in the panel's font and colours. The parent window owns it, as wxWidgets does
// for child windows, so callers may drop the pointer once it is in a sizer.
wxStaticText* Label(wxWindow* parent, const char* text)
{
    // Every caption shares this one id, so an id lookup can't tell them apart. A caption that
    // changes later has to be kept as a pointer, as the spawn title is.
    auto* label = new wxStaticText(parent, ID_PanelLabel, text);
    // The panel's small type, so the whole panel fits a tab of the main window.
    label->SetFont(MvFontOrFallback("Lucida Sans Unicode", 8));
    label->SetBackgroundColour(MvPaletteColour(MvPaletteEntry::BaseColour2));
    label->SetForegroundColour(MvPaletteColour(MvPaletteEntry::BaseColour7));
    return label;
}

// Makes a numeric field that starts at 0 and disabled; UpdateStates enables it later. The default
// limits of -FLT_MAX to FLT_MAX amount to no limit, so a field with a real range must pass its
// own.
MvTextSpinCtrl* Field(wxWindow* parent, int id, int type, const char* tip, int width = 45, float min = -FLT_MAX,
                      float max = FLT_MAX)
{
    auto* field = new MvTextSpinCtrl(parent, id, 0.0f, min, max, type, wxDefaultPosition, wxSize(width, 16));
    field->SetToolTip(tip);
    field->SetDrawTextWhenDisabled(true);
    field->Enable(false);
    return field;
}

}  // namespace

// Translates a control id into an index into the panel's values, or -1 when the control holds none
// of them. For example, id 6443 is the maximum of row 1 and gives 1 * 2 + 1 = 3. Test for -1
// before using the result as an array index.
int MvEventPanelValueOfField(int id)
{
    for (int row = 0; row < 5; ++row)
    {
        if (id == kRows[row].minId)
            return row * 2;
        if (id == kRows[row].maxId)
            return row * 2 + 1;
    }
    if (id == ID_PanelProbability)
        return EPV_Probability;
    // Relies on the four spawn ids being consecutive and in the same order as their EPV_ values:
    // the id two above the first maps to the value two above EPV_SpawnDurationMin.
    if (id >= ID_PanelSpawnDurationMin && id <= ID_PanelSpawnMagnitudeMax)
        return EPV_SpawnDurationMin + (id - ID_PanelSpawnDurationMin);
    return -1;
}

// Creates the controls as children of the editor and returns the layout without installing it, so
// the caller has to attach the sizer. The stored pointers don't own anything: the editor window
// destroys its children.
wxSizer* MvEventPanelControls::Create(wxWindow* editor)
{
    // The first argument is the number of columns. Cells fill from left to right in the order of
    // the Add calls below, so leaving one out shifts every later cell.
    auto* gridA = new wxFlexGridSizer(3, 3, 0);
    auto* gridB = new wxFlexGridSizer(2, 2, 0);
    // Builds one table row, stores its controls in the member arrays and returns their sizer. Each
    // row must be built exactly once, since a second call would create duplicate windows and
    // overwrite the stored pointers.
    auto rangeRow = [&](int row) {
        const RangeRow& r = kRows[row];
        auto* group = new wxBoxSizer(wxHORIZONTAL);
        // Both fields are created before the link, although the link sits between them. wxWidgets
        // takes its default tab order from creation order, so the maximum follows the minimum
        // directly.
        m_fields[static_cast<size_t>(row * 2)] = Field(editor, r.minId, r.type, r.minTip);
        m_fields[static_cast<size_t>(row * 2 + 1)] = Field(editor, r.maxId, r.type, r.maxTip);
        auto* link = new MvButton(editor, r.linkId, "->", wxDefaultPosition, wxSize(16, 16));
        link->MakeToggle();
        link->SetFlags(false);
        link->SetToolTip(r.linkTip);
        MvLoadButtonIcons(link, "link", 16);
        link->Enable(false);
        m_links[static_cast<size_t>(row)] = link;
        group->Add(m_fields[static_cast<size_t>(row * 2)], 0, wxTOP | wxBOTTOM, 2);
        group->Add(link, 0, wxALL, 2);
        group->Add(m_fields[static_cast<size_t>(row * 2 + 1)], 0, wxTOP | wxBOTTOM, 2);
        return group;
    };
    auto choice = [&](int id, const wxSize& size, const char* mixedTip) {
        auto* c = new MvIconChoice(editor, id, wxDefaultPosition, size);
        c->SetDefaultToolTip(mixedTip);
        c->Enable(false);
        return c;
    };
    m_durationMixing = choice(ID_PanelDurationMixing, wxSize(24, 16),
                              "Multiple events with different duration mixing settings are selected.");
    m_durationMixing->AddItem("Mix with parent", "arrow-merge", "Event's duration scale mixes with parent's.",
                              "-inheritdur \"true\"");
    m_durationMixing->AddItem("Do not mix with parent", "minusshield",
                              "Event's duration scale does not mix with parent's.", "-inheritdur \"false\"");
    m_magnitudeMixing = choice(ID_PanelMagnitudeMixing, wxSize(24, 16),
                               "Multiple events with different magnitude mixing settings are selected.");
    m_magnitudeMixing->AddItem("Mix with parent", "arrow-merge", "Event's magnitude scale mixes with parent's.",
                               "-inheritmag \"true\"");
    m_magnitudeMixing->AddItem("Do not mix with parent", "minusshield",
                               "Event's magnitude scale does not mix with parent's.", "-inheritmag \"false\"");
    // Item order is part of the contract. Positions 0 and 1 use the event's own blend times and 2
    // and 3 the parent's, which UpdateStates tests by number; each position is also the index
    // passed to MvEventChoiceArguments.
    m_blendMode = choice(ID_PanelBlendMode, wxSize(24, 38),
                         "Multiple events with different blend mode settings are selected.");
    m_blendMode->AddItem("Scaled blend times", "blend-state-scaled",
                         "Event's blend in and blend out times are mixed with event's duration scale.",
                         MvEventChoiceArguments(ID_PanelBlendMode, 0));
    m_blendMode->AddItem("Absolute blend times", "blend-state-unscaled",
                         "Event's blend in and blend out times are not mixed with event's duration scale.",
                         MvEventChoiceArguments(ID_PanelBlendMode, 1));
    m_blendMode->AddItem("Scaled PARENT blend times", "blend-state-scaled-parent",
                         "Event's blend in and blend out times come directly from the parent and are mixed with "
                         "event's duration scale.",
                         MvEventChoiceArguments(ID_PanelBlendMode, 2));
    m_blendMode->AddItem("Absolute PARENT blend times", "blend-state-unscaled-parent",
                         "Event's blend in and blend out times come directly from the parent are not mixed with "
                         "event's duration scale.",
                         MvEventChoiceArguments(ID_PanelBlendMode, 3));

    const int labelFlags = wxLEFT | wxTOP | wxBOTTOM | wxALIGN_BOTTOM;
    gridA->Add(Label(editor, kRows[0].label), 0, labelFlags, 2);
    gridA->Add(rangeRow(0), 0, wxALIGN_BOTTOM);
    // An empty caption fills the third cell of the Start Time row. Without it the next caption
    // would move up into that cell and the mixing choices would leave the third column.
    gridA->Add(Label(editor, ""), 0, wxALIGN_BOTTOM);
    gridA->Add(Label(editor, kRows[1].label), 0, labelFlags, 2);
    gridA->Add(rangeRow(1), 0, wxALIGN_BOTTOM);
    gridA->Add(m_durationMixing, 0, wxLEFT | wxBOTTOM | wxALIGN_BOTTOM, 2);
    gridA->Add(Label(editor, kRows[2].label), 0, labelFlags, 2);
    gridA->Add(rangeRow(2), 0, wxALIGN_BOTTOM);
    gridA->Add(m_magnitudeMixing, 0, wxLEFT | wxBOTTOM | wxALIGN_BOTTOM, 2);

    gridB->Add(Label(editor, kRows[3].label), 0, labelFlags, 2);
    gridB->Add(rangeRow(3), 0, wxALIGN_BOTTOM);
    gridB->Add(Label(editor, kRows[4].label), 0, labelFlags, 2);
    gridB->Add(rangeRow(4), 0, wxALIGN_BOTTOM);
    gridB->Add(Label(editor, "Probability:"), 0, labelFlags, 2);
    auto* probabilityRow = new wxBoxSizer(wxHORIZONTAL);
    // The only field here with real limits, 0 to 1. The weight next to it is unbounded and lives
    // in its own member, outside the indexed values.
    m_fields[EPV_Probability] = Field(editor, ID_PanelProbability, kTwoDecimals, "The probability of this event firing.",
                                      35, 0.0f, 1.0f);
    m_weight = Field(editor, ID_PanelWeight, kTwoDecimals, "The weight of this event when selecting using PICK ONE.", 35);
    probabilityRow->Add(m_fields[EPV_Probability], 0, wxTOP | wxBOTTOM, 2);
    probabilityRow->Add(Label(editor, "Weight:"), 0, wxLEFT | wxRIGHT | wxALIGN_CENTER_VERTICAL, 4);
    probabilityRow->Add(m_weight, 0, wxTOP | wxBOTTOM, 2);
    gridB->Add(probabilityRow, 0, wxALIGN_BOTTOM);

    auto* columnC = new wxBoxSizer(wxVERTICAL);
    // The three-state style is needed for Show to display an undetermined value. The second flag
    // also lets the user reach that state by clicking, so code reading the box must expect it.
    m_persist = new wxCheckBox(editor, ID_PanelPersist, "Persist Values", wxDefaultPosition, wxDefaultSize,
                               wxCHK_3STATE | wxCHK_ALLOW_3RD_STATE_FOR_USER);
    m_persist->SetFont(MvFontOrFallback("Lucida Sans Unicode", 8));
    m_persist->SetToolTip("When checked, the last frame of the event remains active on the character.");
    m_persist->SetBackgroundColour(MvPaletteColour(MvPaletteEntry::BaseColour2));
    m_persist->SetForegroundColour(MvPaletteColour(MvPaletteEntry::BaseColour7));
    columnC->Add(m_blendMode, 0, wxLEFT | wxBOTTOM, 2);
    columnC->AddSpacer(5);
    columnC->Add(m_persist, 0, wxLEFT | wxTOP | wxBOTTOM, 2);

    auto* columnD = new wxBoxSizer(wxVERTICAL);
    m_spawnTitle = Label(editor, "Spawn Conditions: Must be true of parent for event to spawn.");
    columnD->Add(m_spawnTitle, 0, wxTOP | wxBOTTOM | wxRIGHT, 2);
    auto* gridE = new wxFlexGridSizer(3, 2, 0);
    // Listed in the order of the spawn ids and EPV_ values, because the loop below uses one
    // counter for all three.
    static const char* const spawnTips[] = {
        "The minimum duration scale of the parent required to spawn this event. Set to empty for no minimum duration "
        "scale.",
        "The maximum duration scale of the parent required to spawn this event. Set to empty for no maximum duration "
        "scale.",
        "The minimum magnitude scale of the parent required to spawn this event. Set to empty for no minimum "
        "magnitude scale.",
        "The maximum magnitude scale of the parent required to spawn this event. Set to empty for no maximum "
        "magnitude scale."};
    for (int i = 0; i < 4; ++i)
        m_fields[static_cast<size_t>(EPV_SpawnDurationMin + i)] =
            Field(editor, ID_PanelSpawnDurationMin + i, kThreeDecimals, spawnTips[i]);
    gridE->Add(Label(editor, "Parent duration scale (min, max): "), 0, wxALIGN_CENTER_VERTICAL);
    gridE->Add(m_fields[EPV_SpawnDurationMin], 0, wxALL, 1);
    gridE->Add(m_fields[EPV_SpawnDurationMax], 0, wxALL, 1);
    gridE->Add(Label(editor, "Parent magnitude scale (min, max): "), 0, wxALIGN_CENTER_VERTICAL);
    gridE->Add(m_fields[EPV_SpawnMagnitudeMin], 0, wxALL, 1);
    gridE->Add(m_fields[EPV_SpawnMagnitudeMax], 0, wxALL, 1);
    columnD->Add(gridE, 0, wxALIGN_RIGHT);
    // The title is wider than the fields under it: it wraps to their width.
    m_spawnTitle->Wrap(std::max(120, gridE->CalcMin().x));

    auto* mainRow = new wxBoxSizer(wxHORIZONTAL);
    mainRow->AddSpacer(5);
    mainRow->Add(gridA, 0, wxBOTTOM | wxALIGN_BOTTOM, 3);
    mainRow->AddSpacer(10);
    mainRow->Add(gridB, 0, wxTOP | wxBOTTOM | wxALIGN_BOTTOM, 3);
    mainRow->Add(columnC, 0, wxLEFT | wxTOP | wxBOTTOM | wxALIGN_BOTTOM, 3);
    mainRow->AddStretchSpacer(1);
    mainRow->Add(columnD, 0, wxBOTTOM | wxALIGN_BOTTOM, 3);
    mainRow->AddSpacer(5);

    auto* payloadRow = new wxBoxSizer(wxHORIZONTAL);
    // Fits the button to its caption, with 100 as the floor: a caption 80 wide gives 92 and so
    // 100, one 95 wide gives 107.
    const int payloadWidth = std::max(100, editor->GetTextExtent("Custom Payload..:").x + 12);
    m_payloadButton =
        new MvButton(editor, ID_PanelPayload, "Custom Payload..:", wxDefaultPosition, wxSize(payloadWidth, 16));
    m_payloadText = new wxStaticText(editor, ID_PanelLabel, "");
    m_payloadText->SetBackgroundColour(MvPaletteColour(MvPaletteEntry::BaseColour2));
    m_payloadText->SetForegroundColour(MvPaletteColour(MvPaletteEntry::BaseColour4));
    payloadRow->AddSpacer(5);
    payloadRow->Add(m_payloadButton, 0, wxLEFT | wxBOTTOM, 2);
    payloadRow->AddSpacer(3);
    payloadRow->Add(m_payloadText, 1, wxLEFT | wxBOTTOM, 4);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // Takes up spare height above the rows, which keeps the controls at the bottom of the editor.
    sizer->AddStretchSpacer(1);
    sizer->Add(mainRow, 0, wxEXPAND);
    sizer->Add(payloadRow, 0, wxEXPAND | wxTOP, 2);
    return sizer;
}

// Copies the state into the controls without touching the link toggles or enabling anything.
// UpdateStates derives both from the values set here.
void MvEventPanelControls::Show(const MvEventPanelState& state)
{
    for (int i = 0; i < EPV_Count; ++i)
    {
        MvTextSpinCtrl* field = m_fields[static_cast<size_t>(i)];
        const float value = state.values[static_cast<size_t>(i)];
        // Start times are shown as stored, not snapped to frames.
        if (i == EPV_StartMin || i == EPV_StartMax)
            field->SetTimeNoSnap(value);
        else
            field->SetValue(value);
    }
    m_weight->SetValue(state.weight);
    // FromUTF8 returns an empty string for malformed UTF-8, so such a payload shows as blank.
    m_payloadText->SetLabel(wxString::FromUTF8(state.payload.c_str()));
    // Anything other than Checked or Unchecked ends up undetermined.
    m_persist->Set3StateValue(state.persist == MvEventCheck::Checked     ? wxCHK_CHECKED
                              : state.persist == MvEventCheck::Unchecked ? wxCHK_UNCHECKED
                                                                         : wxCHK_UNDETERMINED);
    m_durationMixing->SetSelection(state.durationMixing);
    m_magnitudeMixing->SetSelection(state.magnitudeMixing);
    m_blendMode->SetSelection(state.blendMode);
}

// Overwrites only the numeric values and the weight. The payload, check box and choice members of
// the state keep what the caller had in them.
void MvEventPanelControls::Read(MvEventPanelState& state) const
{
    for (int i = 0; i < EPV_Count; ++i)
        state.values[static_cast<size_t>(i)] = m_fields[static_cast<size_t>(i)]->GetValue();
    state.weight = m_weight->GetValue();
}

// The range test comes first and short-circuits, so a row such as -1 or 5 returns false without
// indexing the array.
bool MvEventPanelControls::IsLinked(int row) const
{
    return row >= 0 && row < 5 && m_links[static_cast<size_t>(row)]->GetToggleValue();
}

// Any id other than the two mixing ids falls through to the blend mode, so pass only ids of these
// three choices.
int MvEventPanelControls::GetChoice(int id) const
{
    if (id == ID_PanelDurationMixing)
        return m_durationMixing->GetSelection();
    if (id == ID_PanelMagnitudeMixing)
        return m_magnitudeMixing->GetSelection();
    return m_blendMode->GetSelection();
}

// Undetermined counts as not checked, so false doesn't prove that the box is clear.
bool MvEventPanelControls::IsPersistChecked() const
{
    return m_persist->Get3StateValue() == wxCHK_CHECKED;
}

// Recomputes link toggles and enabling from the current control contents. Editing needs both a
// selection and the template view; the weight needs pickOne as well.
void MvEventPanelControls::UpdateStates(bool selection, bool templateView, bool pickOne)
{
    const bool edit = selection && templateView;
    // The blend rows follow the event's own blend times only.
    const int blend = m_blendMode->GetSelection();
    // A mixed selection counts as having its own blend times, so its blend rows stay editable.
    // Modes 2 and 3 take the times from the parent and switch rows 3 and 4 off.
    const bool ownBlend = blend == 0 || blend == 1 || blend == kMvEventMixed;
    for (int row = 0; row < 5; ++row)
    {
        const bool rowOn = edit && (row < 3 || ownBlend);
        MvTextSpinCtrl* min = m_fields[static_cast<size_t>(row * 2)];
        MvTextSpinCtrl* max = m_fields[static_cast<size_t>(row * 2 + 1)];
        // The link state is derived from an exact comparison, replacing whatever the toggle held.
        // With 2.0 and 2.0 the link is pressed and the maximum disabled, leaving the minimum to
        // edit; with 2.0 and 2.5 it is released and both fields are usable.
        const bool same = min->GetValue() == max->GetValue();
        m_links[static_cast<size_t>(row)]->SetToggleValue(same);
        min->Enable(rowOn);
        m_links[static_cast<size_t>(row)]->Enable(rowOn);
        max->Enable(rowOn && !same);
    }
    m_durationMixing->Enable(edit);
    m_magnitudeMixing->Enable(edit);
    m_blendMode->Enable(edit);
    m_fields[EPV_Probability]->Enable(edit);
    m_persist->Enable(edit);
    m_payloadButton->Enable(edit);
    for (int i = EPV_SpawnDurationMin; i <= EPV_SpawnMagnitudeMax; ++i)
        m_fields[static_cast<size_t>(i)]->Enable(edit);
    m_weight->Enable(edit && pickOne);
    m_spawnTitle->SetForegroundColour(MvPaletteColour(MvPaletteEntry::BaseColour9));
    // With nothing selected, the earlier event's numbers, check mark and payload text are cleared
    // so they don't linger. This follows the colour set above because the dimmer title colour must
    // win.
    if (!selection)
    {
        for (MvTextSpinCtrl* field : m_fields)
            field->SetValue(kMvEventNoValue);
        m_weight->SetValue(kMvEventNoValue);
        m_persist->Set3StateValue(wxCHK_UNCHECKED);
        m_payloadText->SetLabel("");
        m_spawnTitle->SetForegroundColour(MvPaletteColour(MvPaletteEntry::BaseColour4));
    }
}

MV_NAMESPACE_END
