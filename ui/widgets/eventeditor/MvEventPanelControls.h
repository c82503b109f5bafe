#pragma once
// The controls of the event editor's properties panel, children of the
// editor itself, laid out by its sizer along its bottom edge: five range
// rows with link buttons, probability and weight, the mixing and blend
// choices, persist, the payload and the spawn conditions. They show a
// panel state and read back what was typed; the editor commits.

#include <array>

#include "ui/widgets/eventeditor/MvEventPanelModel.h"

class wxCheckBox;
class wxSizer;
class wxStaticText;
class wxWindow;

MV_NAMESPACE_BEGIN

class MvButton;
class MvIconChoice;
class MvTextSpinCtrl;

// Ids of the panel's controls.
enum MvEventPanelIds
{
    ID_PanelStartMin = 6439,
    ID_PanelStartMax = 6440,
    ID_PanelStartLink = 6441,
    ID_PanelBlendOutMax = 6452,
    ID_PanelBlendOutLink = 6453,
    ID_PanelProbability = 6454,
    ID_PanelWeight = 6455,
    ID_PanelPayload = 6456,
    ID_PanelDurationMixing = 6457,
    ID_PanelMagnitudeMixing = 6458,
    ID_PanelBlendMode = 6459,
    ID_PanelPersist = 6460,
    ID_PanelSpawnDurationMin = 6462,
    ID_PanelSpawnMagnitudeMax = 6465,
    ID_PanelLabel = 5108
};

// The value index a field id edits, or -1.
int MvEventPanelValueOfField(int id);

class MvEventPanelControls
{
public:
    // Creates the controls on the editor and returns the sizer that places
    // them (the editor installs it).
    wxSizer* Create(wxWindow* editor);

    void Show(const MvEventPanelState& state);
    // The typed numbers into the state's values and weight.
    void Read(MvEventPanelState& state) const;
    bool IsLinked(int row) const;
    int GetChoice(int id) const;
    bool IsPersistChecked() const;
    // Enables the fields for a template selection (S and T), with the
    // blend rows also needing a blend mode of their own and the weight
    // Pick One; sets each link from its row's values; blanks the fields
    // when nothing is selected.
    void UpdateStates(bool selection, bool templateView, bool pickOne);

private:
    std::array<MvTextSpinCtrl*, EPV_Count> m_fields{};
    std::array<MvButton*, 5> m_links{};
    MvTextSpinCtrl* m_weight = nullptr;
    MvButton* m_payloadButton = nullptr;
    wxStaticText* m_payloadText = nullptr;
    MvIconChoice* m_durationMixing = nullptr;
    MvIconChoice* m_magnitudeMixing = nullptr;
    MvIconChoice* m_blendMode = nullptr;
    wxCheckBox* m_persist = nullptr;
    wxStaticText* m_spawnTitle = nullptr;
};

MV_NAMESPACE_END
