#pragma once
// "Publishing Options": check boxes, the target-platform and excluded-group
// lists and the output folder, each bound to its po_ console variable, so
// OK writes the variables and scripts see the same options.

#include <wx/dialog.h>

#include "runtime/core/MvNamespace.h"

class wxCheckBox;
class wxListBox;
class wxDirPickerCtrl;

MV_NAMESPACE_BEGIN

class MvPublishingDialog : public wxDialog
{
public:
    explicit MvPublishingDialog(wxWindow* parent);

    wxListBox* GetPlatforms() const { return m_platforms; }
    wxListBox* GetGroups() const { return m_groups; }
    wxDirPickerCtrl* GetFolder() const { return m_folder; }
    // The variables into the controls, the lists scrolled to their tops.
    bool TransferDataToWindow() override;

private:
    void CreateControls();

    wxListBox* m_platforms = nullptr;
    wxListBox* m_groups = nullptr;
    wxDirPickerCtrl* m_folder = nullptr;
};

// The menu entry: with an actor loaded, the dialog; on OK the publish run
// with its task progress display; a refusal or a failed run is shown in a
// box; the folder a successful run used becomes the user's publish folder.
// False when nothing was published.
bool MvRunPublishingDialog(wxWindow* parent);

MV_NAMESPACE_END
