#pragma once
// The 3D tool bar: a narrow strip down the viewport's right edge with the
// seven display toggles (skeleton, bone labels, bone weights, normals,
// wireframe, bounding box, default lighting), each an `ogre` console line,
// and the button that opens the renderer options.

#include <functional>

#include <wx/window.h>

#include "OgreSupport/Inc/MvOgreToolbarModel.h"
#include "ui/widgets/framework/MvSessionCommandExecutor.h"

MV_NAMESPACE_BEGIN

class MvButton;

class MvOgreToolbar : public wxWindow
{
public:
    // view reports what the 3D view shows; the lines go to the session's
    // command engine unless commands are given.
    MvOgreToolbar(wxWindow* parent, wxWindowID id, std::function<MvOgreToolbarViewState()> view,
                  MvCommandExecutor* commands = nullptr);

    // Shows or hides the strip with its buttons, enabling them alike.
    bool Show(bool show = true) override;
    // Greys everything without a render asset, else follows the view.
    void UpdateState();
    MvButton* GetButton(int32_t id) const;
    void PaintTo(wxDC& dc);

private:
    void OnButton(wxCommandEvent& event);

    std::function<MvOgreToolbarViewState()> m_view;
    MvSessionCommandExecutor m_sessionCommands;
    MvOgreToolbarModel m_model;
    MvButton* m_buttons[kMvOgreToolbarButtonCount] = {};
};

MV_NAMESPACE_END
