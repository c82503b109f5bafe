#pragma once
// "Select Bone Weights": a resizable grid of the master bone list's names
// (read-only) and default weights (two decimals), with Set All asking for
// one whole number for every row. The caller sends the lines.

#include <vector>

#include <wx/dialog.h>

#include "ui/dialogs/MvBoneWeightModel.h"

class wxGrid;
class wxGridEvent;
class wxNavigationKeyEvent;

MV_NAMESPACE_BEGIN

class MvBoneWeightDialog : public wxDialog
{
public:
    MvBoneWeightDialog(wxWindow* parent, const wxString& caption);

    void SetBoneWeights(const std::vector<MvBoneWeightPair>& pairs);
    std::vector<MvBoneWeightPair> GetBoneWeights() const;

    wxGrid* GetGrid() const { return m_grid; }
    // The handlers, public for the tests.
    void OnSetAll();
    void OnNavigationKey(wxNavigationKeyEvent& event);

private:
    wxGrid* m_grid = nullptr;
};

// Fills the dialog from the actor, shows it and on OK sends the boneweight
// batch, marks the actor modified and sets the current time again.
void MvEditDefaultBoneWeights(wxWindow* parent);

MV_NAMESPACE_END
