/*
 * Puts a render window, its tool bars and a drop target into one dockable viewport. The container
 * is the render window's host: it answers its questions about wireframe, transitions and
 * background from the owning widget and passes its requests for frames there. A choice of
 * workspace or camera goes through the matching tool bar, whose callback applies it to the render
 * window and then updates session and caption. LayoutToolbars computes the rectangles that
 * painting and dropping rely on, so it has to run after each change of size or tool bar
 * visibility.
 */
#include "OgreSupport/Inc/MvOgreRenderWindowContainer.h"

#include <wx/dataobj.h>
#include <wx/dcbuffer.h>
#include <wx/dnd.h>
#include <wx/frame.h>

#include "OgreSupport/Inc/MvOgreCameraClient.h"
#include "OgreSupport/Inc/MvOgreRenderWidget.h"
#include "OgreSupport/Inc/MvOgreToolbar.h"
#include "OgreSupport/Inc/MvRenderToolbarCommon.h"
#include "app/MvMessageBox.h"
#include "session/MvSessionProxy.h"
#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvUiPalette.h"
#include "workspace/MvWorkspaceToolbar.h"

MV_NAMESPACE_BEGIN

// The toolkit's side of the drop target: text and file names through one
// composite, handed to the model.
class MvOgreRenderWindowContainer::DropTarget : public wxDropTarget
{
public:
    // The target takes ownership of the composite and the composite of its two parts, so the three
    // raw pointers are only borrowed. Text is marked as the preferred format.
    explicit DropTarget(MvOgreDropTargetModel& model) : m_model(model)
    {
        m_text = new wxTextDataObject;
        m_files = new wxFileDataObject;
        auto* composite = new wxDataObjectComposite;
        composite->Add(m_text, true);
        composite->Add(m_files);
        m_composite = composite;
        SetDataObject(composite);
    }

    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult) override { return ToWx(m_model.OnDragOver(x, y)); }
    void OnLeave() override { m_model.OnLeave(); }
    // GetData must come first: it fills the data objects, and only then does the composite know
    // which format arrived. Other formats still reach the model, as Other with empty text and no
    // files, so the model gives the answer in each case.
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult) override
    {
        GetData();
        const wxDataFormat format = m_composite->GetReceivedFormat();
        MvOgreDropFormat kind = MvOgreDropFormat::Other;
        std::string text;
        std::vector<std::string> files;
        if (format == wxDF_TEXT || format == wxDF_UNICODETEXT) {
            kind = MvOgreDropFormat::Text;
            text = m_text->GetText().utf8_string();
        } else if (format == wxDF_FILENAME) {
            kind = MvOgreDropFormat::Files;
            for (const wxString& file : m_files->GetFilenames())
                files.push_back(file.utf8_string());
        }
        return ToWx(m_model.OnData(x, y, kind, text, files));
    }

private:
    static wxDragResult ToWx(MvOgreDragAnswer answer)
    {
        switch (answer) {
        case MvOgreDragAnswer::Copy: return wxDragCopy;
        case MvOgreDragAnswer::Move: return wxDragMove;
        case MvOgreDragAnswer::None: break;
        }
        return wxDragNone;
    }

    // A reference, so the model has to outlive the target; the container's destructor removes the
    // target for that reason.
    MvOgreDropTargetModel& m_model;
    wxTextDataObject* m_text = nullptr;
    wxFileDataObject* m_files = nullptr;
    wxDataObjectComposite* m_composite = nullptr;
};

MvOgreRenderWindowContainer::MvOgreRenderWindowContainer(Ogre::SceneManager* scene,
                                                         MvOgreWorkspaceOverlayAccess* overlays,
                                                         MvOgreCameraManager* cameraManager, MvOgreRenderWidget* widget)
    : wxWindow(widget, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN | wxFULL_REPAINT_ON_RESIZE),
      m_widget(widget)
{
    SetBackgroundColour(MvPaletteColour(MvPaletteEntry::BaseColour1));
    // wxAutoBufferedPaintDC requires this style, so it is set before the first paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_workspaceToolbar = new MvWorkspaceToolbar(this, wxID_ANY);
    m_toolbar = new MvOgreToolbar(this, wxID_ANY, [this] {
        return m_widget ? m_widget->GetToolbarViewState() : MvOgreToolbarViewState();
    });
    // The window may ask its host for the background colour while it is still being constructed.
    // That works because the answer needs only m_widget, which is already set.
    m_renderWindow = new MvOgreRenderWindow(scene, overlays, cameraManager, this, this);
    m_cameraToolbar = new MvRenderToolbarCommon(MvCameraViewportKey(this), this, wxID_ANY,
                                                m_widget ? m_widget->GetCameraDialog() : nullptr);
    m_cameraToolbar->SetCameraSelectionCallback(
        [this](const MvName& requested, MvName& shown) { return OnCameraChosen(requested, shown); });
    m_cameraToolbar->SetRendererControlsCallback([this](bool show) { OnRendererControlsToggled(show); });
    m_workspaceToolbar->SetSelectionCallback([this](const std::string& requested, std::string& shown) {
        MvName applied;
        const bool selected =
            OnWorkspaceChosen(MvName(requested.empty() ? "<No Workspace>" : requested.c_str()), applied);
        shown = applied.GetAsCstr();
        return selected;
    });
    // Its width follows the workspace mode's buttons.
    m_workspaceToolbar->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        LayoutToolbars();
        event.Skip();
    });

    // The model calls these hooks and knows neither the render window nor the toolkit. They
    // convert its standard strings into the application's own types.
    MvOgreDropTargetHooks hooks;
    hooks.beginPreview = [this](float u, float v, const std::string& text) {
        m_renderWindow->BeginDropPreview(u, v, MvString(text.c_str()));
    };
    hooks.movePreview = [this](float u, float v) { m_renderWindow->MoveDropPreview(u, v); };
    hooks.commit = [this](float u, float v, const std::string& text) {
        m_renderWindow->CommitDrop(u, v, MvString(text.c_str()));
    };
    hooks.cancelPreview = [this] { m_renderWindow->CancelDropPreview(); };
    hooks.filesDropped = [this](const std::vector<std::string>& files) {
        MvArray<MvString> list;
        for (const std::string& file : files)
            list.PushBack(MvString(file.c_str()));
        if (m_widget)
            m_widget->OnViewportFilesDropped(list);
    };
    hooks.refresh = [this] { Refresh(false); };
    m_drop = std::make_unique<MvOgreDropTargetModel>(hooks);
    // wxWidgets owns the target from here on, while the model stays with the container.
    SetDropTarget(new DropTarget(*m_drop));

    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        LayoutToolbars();
        for (wxWindow* child : GetChildren())
            child->Refresh();
        event.Skip();
    });
    // Only paint: the render window gets its own paint from the toolkit.
    Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
        wxAutoBufferedPaintDC dc(this);
        PaintTo(dc);
        event.Skip();
    });
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    // Must follow the creation of the tool bars, the render window and the drop model, since the
    // layout uses all of them.
    LayoutToolbars();
    m_toolbar->Show(m_toolbarShown);
}

// Leaves the widget's list first, so that no one reaches a half destroyed viewport. The drop
// target goes while its model still exists. The render window is deleted by hand because the base
// class would delete it only after the container's own members, while it still holds the container
// as its host.
MvOgreRenderWindowContainer::~MvOgreRenderWindowContainer()
{
    if (m_widget && m_widget->GetViewports())
        m_widget->GetViewports()->RemoveViewport(this);
    SetDropTarget(nullptr);
    delete m_renderWindow;
    m_renderWindow = nullptr;
}

// Computes all rectangles in one step and keeps them in m_layout, from which PaintTo later draws
// the strips behind the tool bars.
void MvOgreRenderWindowContainer::LayoutToolbars()
{
    const wxSize size = GetClientSize();
    // The workspace tool bar sizes itself to its mode's buttons.
    m_layout = MvOgreViewportLayout::For({0, 0, size.x, size.y}, m_toolbarShown, m_workspaceToolbar->GetSize().x,
                                         m_cameraToolbar->GetBestSize().x);
    const MvRect& render = m_layout.renderWindow;
    // A client area smaller than the bars can leave a negative rest. Negative sizes are raised to
    // 0, because wxWidgets reads -1 as a request for the default size.
    m_renderWindow->SetSize(render.x, render.y, std::max(render.width, 0), std::max(render.height, 0));
    const MvRect& side = m_layout.sideStrip;
    m_toolbar->SetSize(side.x, side.y, side.width, std::max(side.height, 0));
    const MvRect& workspaceBar = m_layout.workspaceBar;
    m_workspaceToolbar->Move(workspaceBar.x, workspaceBar.y);
    const MvRect& cameraBar = m_layout.cameraBar;
    m_cameraToolbar->SetSize(cameraBar.x, cameraBar.y, cameraBar.width, cameraBar.height);
    // Only the render area accepts drops, so the drop rectangle has to follow it at each layout.
    m_drop->SetRect(render);
    Refresh(false);
}

void MvOgreRenderWindowContainer::PaintTo(wxDC& dc)
{
    dc.SetBackground(wxBrush(MvPaletteColour(MvPaletteEntry::BaseColour1)));
    dc.Clear();
    const MvRect& top = m_layout.toolbar;
    MvDrawToolbarBackground(dc, wxRect(top.x, top.y, top.width, top.height));
    if (m_toolbarShown) {
        const MvRect& side = m_layout.sideStrip;
        MvDrawSideToolbarBackground(dc, wxRect(side.x, side.y, side.width, side.height));
    }
}

void MvOgreRenderWindowContainer::FrameCamera(const Ogre::Vector3& centre, float radius)
{
    m_renderWindow->FrameCamera(centre, radius);
}

void MvOgreRenderWindowContainer::ResetCamera()
{
    m_renderWindow->ResetCamera();
}

void MvOgreRenderWindowContainer::SetupCameraNodes()
{
    m_renderWindow->SetupCameraNodes();
}

void MvOgreRenderWindowContainer::Update()
{
    m_renderWindow->Update();
}

// Called from the render window's paint handler, so it only asks for a frame and requests no
// further paint. Redraw is the variant for use outside painting.
void MvOgreRenderWindowContainer::RenderFrame()
{
    if (m_widget)
        m_widget->RenderIfIdle();
}

void MvOgreRenderWindowContainer::Redraw()
{
    Update();
    if (m_widget)
        m_widget->RenderIfIdle();
}

bool MvOgreRenderWindowContainer::SelectWorkspaceChoice(const MvName& name)
{
    // Through the workspace tool bar, so that its choice shows the workspace.
    m_workspaceToolbar->SelectWorkspace(name.GetAsCstr());
    // A refused workspace has already been replaced by the previous one in OnWorkspaceChosen, so
    // the name now in the window tells whether the choice held.
    return m_renderWindow->GetWorkspaceName() == name;
}

void MvOgreRenderWindowContainer::RefreshToolbarWorkspace()
{
    m_workspaceToolbar->SetWorkspace(m_renderWindow->GetOverlayWorkspace());
}

bool MvOgreRenderWindowContainer::SelectCameraChoice(const MvName& name, MvName& applied)
{
    // Through the camera tool bar, so that its choice shows the camera.
    const bool found = m_cameraToolbar->SelectCamera(name);
    // Reads the name back from the window, so that after a failed choice the caller learns which
    // camera is really shown.
    applied = m_renderWindow->GetCameraName();
    return found;
}

void MvOgreRenderWindowContainer::SelectCameraChoice(const MvName& camera)
{
    m_cameraToolbar->SelectCamera(camera);
}

// Applies a workspace or returns to the one before. If "A" is shown and "B" is refused, the window
// gets "A" again, applied is "A", the session stays unchanged and the result is false.
bool MvOgreRenderWindowContainer::OnWorkspaceChosen(const MvName& requested, MvName& applied)
{
    const MvName previous = m_renderWindow->GetWorkspaceName();
    const bool selected = m_renderWindow->SelectWorkspace(requested);
    if (!selected) {
        applied = previous;
        // Restored before the message box opens, because the viewport can be painted while the box
        // waits.
        m_renderWindow->SelectWorkspace(previous);
        MvMessageBox(kOverlayRefusedText, "Error", MBS_OK | MBS_Centre);
    } else {
        applied = requested;
        // The session remembers the workspace of the primary viewport only; the others change
        // without leaving a trace there.
        if (IsPrimary())
            MvSessionProxy::SetPrimaryViewportWorkspace(requested.GetAsString());
    }
    RefreshToolbarWorkspace();
    UpdateCaption();
    return selected;
}

// The applied camera can differ from the requested one, so the session stores the applied name,
// and only if the selection succeeded in the primary viewport.
bool MvOgreRenderWindowContainer::OnCameraChosen(const MvName& requested, MvName& applied)
{
    const bool selected = m_renderWindow->SelectCamera(requested, applied, true);
    if (selected && IsPrimary())
        MvSessionProxy::SetPrimaryViewportCamera(applied.GetAsString());
    UpdateCaption();
    return selected;
}

// The flag has to change before LayoutToolbars runs, which reads it to give the side strip its
// room or hand that room to the render window.
void MvOgreRenderWindowContainer::OnRendererControlsToggled(bool show)
{
    m_toolbarShown = show;
    m_toolbar->Show(show);
    Layout();
    LayoutToolbars();
    for (wxWindow* child : GetChildren())
        child->Refresh();
}

std::string MvOgreRenderWindowContainer::GetCaption() const
{
    return MvOgreViewportCaption(m_renderWindow->GetWorkspaceName().GetAsCstr(),
                                 m_renderWindow->GetCameraName().GetAsCstr());
}

void MvOgreRenderWindowContainer::UpdateCaption()
{
    if (!m_widget)
        return;
    wxAuiManager& dock = m_widget->GetDockManager();
    wxAuiPaneInfo& pane = dock.GetPane(this);
    // For a window that it does not manage, the dock manager returns a shared null pane. It must
    // not be written to, so the caption waits until the container has been docked.
    if (!pane.IsOk())
        return;
    const wxString caption = wxString::FromUTF8(GetCaption());
    pane.Caption(caption);
    // A floating pane has a frame of its own, whose title is set directly; a docked one shows the
    // new caption once the manager updates.
    if (pane.frame)
        pane.frame->SetTitle(caption);
    dock.Update();
}

bool MvOgreRenderWindowContainer::IsWireframeOn()
{
    return m_widget && m_widget->IsWireframeOn();
}

bool MvOgreRenderWindowContainer::IsSolidWireframeOn()
{
    return m_widget && m_widget->IsSolidWireframeOn();
}

bool MvOgreRenderWindowContainer::AreCameraTransitionsOn()
{
    return m_widget && m_widget->AreCameraTransitionsOn();
}

// Returns false without a widget and leaves the colour untouched; the render window then uses the
// palette's base colour.
bool MvOgreRenderWindowContainer::GetSceneBackgroundColour(Ogre::ColourValue& colour)
{
    return m_widget && m_widget->GetSceneBackground(colour);
}

MV_NAMESPACE_END
