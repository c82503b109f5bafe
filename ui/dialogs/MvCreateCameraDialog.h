#pragma once
// "Create Camera" / "Edit Camera": name, field of view, clip distances,
// fixed aspect and the bone the camera follows, chosen in a bone list
// under a "Bones" header band that cycles its sort order. Create/Apply
// writes to the camera manager (MvCameraDialogModel); its refusals are
// shown as "Camera Creation Error" boxes and keep the dialog open.

#include <functional>
#include <string>

#include <wx/dialog.h>

#include "ui/dialogs/MvCameraDialogModel.h"

class wxCheckBox;
class wxTextCtrl;

MV_NAMESPACE_BEGIN

class MvActor;
class MvBoneListControl;
class MvButton;
class MvTextSpinCtrl;

class MvCreateCameraDialog : public wxDialog
{
public:
    enum Ids
    {
        kNameId = 5108,
        kAttachId = 6372,
        kBonesId = 6373,
        kCommitId = 6374,
        kCancelId = 6375
    };
    // Shows one refusal; the window's is the toolkit's plain error box.
    using ErrorBox = std::function<void(const std::string& message)>;

    // edited null: create mode; neither is owned.
    MvCreateCameraDialog(MvCameraViewport* sender, wxWindow* parent, MvActor* actor, const MvCamera* edited);

    const MvCamera& GetCamera() const { return m_model.GetCamera(); }
    void SetErrorBox(ErrorBox box) { m_errorBox = std::move(box); }

    wxTextCtrl* GetNameField() const { return m_name; }
    wxCheckBox* GetAttach() const { return m_attach; }
    MvBoneListControl* GetBones() const { return m_bones; }
    MvTextSpinCtrl* GetFov() const { return m_fov; }
    MvTextSpinCtrl* GetFar() const { return m_far; }
    // The handlers, public for the tests.
    void OnAttachToggled();
    void OnHeaderClicked();
    void OnCommit();
    // Cancel, or Escape anywhere in the dialog.
    void OnCancel();

private:
    MvCameraFields ReadFields() const;
    void FillBones();
    void PlaceHeader();
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);

    MvCameraViewport* m_sender;
    MvActor* m_actor;
    MvCameraDialogModel m_model;
    ErrorBox m_errorBox;
    wxTextCtrl* m_name = nullptr;
    MvTextSpinCtrl* m_fov = nullptr;
    MvTextSpinCtrl* m_near = nullptr;
    MvTextSpinCtrl* m_far = nullptr;
    wxCheckBox* m_fixedAspect = nullptr;
    wxCheckBox* m_attach = nullptr;
    MvBoneListControl* m_bones = nullptr;
    wxRect m_header;
    bool m_hovered = false;
    bool m_pressed = false;
};

MV_NAMESPACE_END
