/*
 * Holds the table of the main window's views and the helpers for its splitters. Each row pairs a
 * place with a factory, and the factories run only when a caller invokes them with a context,
 * which supplies the parent window and the shared objects a view is wired to. Some factories also
 * hand back their view's own dock manager through the context. The splitter helpers are used in
 * order: a splitter is created, then split over two panes that already exist, and later refitted
 * when a docked pane's minimum height changes.
 */
#include "ui/mainwin/MvMainWindowPanes.h"

#include "ui/mainwin/MvMainWindowDialogs.h"
#include "OgreSupport/Inc/MvOgreLogView.h"

#include "OgreSupport/Inc/MvOgreRenderWidget.h"
#include "app/MvStudioApp.h"
#include "runtime/actor/MvActor.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"
#include "ui/controls/MvAuiManager.h"
#include "ui/controls/MvSplitterWindow.h"
#include "ui/widgets/audioview/MvAudioWidget.h"
#include "ui/widgets/console/MvConsoleWidget.h"
#include "ui/widgets/curveeditor/MvCurveWidget.h"
#include "ui/widgets/eventeditor/MvEventWidget.h"
#include "ui/widgets/facegraph/MvFaceGraphWidget.h"
#include "ui/widgets/facegraphpanels/MvFaceGraphSelectWidget.h"
#include "ui/widgets/facegraphpanels/MvFaceGraphWidgetContainer.h"
#include "ui/widgets/facegraphpanels/MvNodeLinkPropertiesWidget.h"
#include "ui/widgets/mapping/MvMappingWidgetContainer.h"
#include "ui/widgets/phonemebar/MvPhonemeWidget.h"
#include "ui/widgets/selectors/MvAnimSelectWidget.h"
#include "ui/widgets/selectors/MvCurveSelectWidget.h"
#include "ui/widgets/timeline/MvNewTimelineWidget.h"

MV_NAMESPACE_BEGIN

// Each view fills its own row as it is built; the order is the frame's
// creation order, and the tabs appear in it.
const std::vector<MvMainWindowPane>& MvMainWindowPanes()
{
    // Built on the first call and kept for the life of the program, so references to the table and
    // its rows stay valid. Building it creates no window; it only stores the lambdas.
    static const std::vector<MvMainWindowPane> panes = {
        {"Preview", "Preview", MvMainWindowPlace::Tab, 0,
         [](const MvMainWindowViewContext& context) -> wxWindow* {
             // The 3D view and the 3D client in one; its viewports dock in its own manager.
             auto* view = new MvOgreRenderWidget(context.parent, context.mediator);
             // The widget exists by now but has no controller yet; the constructor is given only
             // the parent and the mediator.
             view->SetAnimController(context.animController);
             // A context without dialogs passes a null camera dialog, so the view can still be
             // built.
             view->SetCameraDialog(context.dialogs ? context.dialogs->CameraDialog() : nullptr);
             // The output pointer is optional. What it receives is the address of a manager
             // belonging to the view, so it must not be used after the view is destroyed.
             if (context.pageDockManager)
                 *context.pageDockManager = &view->GetDockManager();
             return view;
         }},
        {"Face Graph", "Face Graph", MvMainWindowPlace::Tab, 0,
         [](const MvMainWindowViewContext& context) -> wxWindow* {
             // The canvas with its toolbar strip and the node and link sheets.
             auto* panel = new MvFaceGraphWidgetContainer(context.parent, context.mediator, context.session);
             panel->GetCanvas()->SetAnimController(context.animController);
             // Ctrl+E on the canvas and a double click on a sheet's link open the link dialog.
             MvCommandExecutor* commands = context.session ? context.session->GetCommandExecutor() : nullptr;
             // Copied out of the context because the lambda below is kept by the canvas and the
             // sheets, and runs long after the context reference has ended.
             MvMainWindowDialogs* dialogs = context.dialogs;
             // One callback serves all three places a link can be edited from. It captures plain
             // pointers and owns nothing, so the panel, the executor and the dialogs must outlive
             // its last call.
             auto editLink = [panel, commands, dialogs](const std::string& destination, const std::string& source) {
                 // The actor is fetched at each call, not captured, so an edit applies to the
                 // actor loaded at that moment. Without dialogs or an actor the request is dropped
                 // silently.
                 MvActor* actor = nullptr;
                 if (!dialogs || !MvSessionProxy::GetActor(actor) || !actor)
                     return;
                 // The panel is passed along with the face graph of the current actor. The
                 // executor is null here if the context had no session when the view was made.
                 dialogs->EditLink(panel, &actor->GetFaceGraph(), destination, source, commands);
             };
             panel->GetCanvas()->SetLinkEditor(editLink);
             panel->GetInputSheet()->SetLinkEditor(editLink);
             panel->GetOutputSheet()->SetLinkEditor(editLink);
             return panel;
         }},
        {"Curves", "Curves", MvMainWindowPlace::Tab, 0,
         [](const MvMainWindowViewContext& context) -> wxWindow* {
             auto* curves = new MvCurveWidget(context.parent, context.mediator);
             curves->SetAnimController(context.animController);
             return curves;
         }},
        {"Phonemes", "Phonemes", MvMainWindowPlace::Tab, 0, {}},
        {"Audio View", "Audio View", MvMainWindowPlace::PhonemesPage, 1,
         [](const MvMainWindowViewContext& context) -> wxWindow* {
             // This row comes before the phoneme bar, so the audio view is stacked above it. With
             // proportion 1 against 0 it takes the height the bar leaves over.
             return new MvAudioWidget(context.parent, context.mediator);
         }},
        {"Phoneme Bar", "Phoneme Bar", MvMainWindowPlace::PhonemesPage, 0,
         [](const MvMainWindowViewContext& context) -> wxWindow* {
             // As with the face graph, a missing session gives a null executor and does not stop
             // the view from being made.
             return new MvPhonemeWidget(context.parent, context.mediator,
                                        context.session ? context.session->GetCommandExecutor() : nullptr);
         }},
        {"Events", "Events", MvMainWindowPlace::Tab, 0,
         [](const MvMainWindowViewContext& context) -> wxWindow* {
             return new MvEventWidget(context.parent, context.mediator);
         }},
        {"Mapping", "Mapping", MvMainWindowPlace::Tab, 0,
         [](const MvMainWindowViewContext& context) -> wxWindow* {
             return new MvMappingWidgetContainer(context.parent, context.mediator);
         }},
        {"Logs", "Logs", MvMainWindowPlace::Tab, 0,
         [](const MvMainWindowViewContext& context) -> wxWindow* {
             MvConsoleWidget* console = new MvConsoleWidget(context.parent);
             // Directory and file name are joined as they are, with no separator added between
             // them, and the result is converted from UTF-8 for the toolkit.
             console->AddSDKPage(wxString::FromUTF8(MvStudioApp::GetLogsDirectory() +
                                                    MvStudioApp::GetSessionFileName("sdk-log.txt")));
             // Added after the SDK page, to the console's own notebook, so the console has to
             // exist first.
             MvOgreLogView::AddPage(console->GetNotebook());
             MvStudioApp::SetPluginLogViews(console);
             if (context.pageDockManager)
                 *context.pageDockManager = console->GetDockManager();
             return console;
         }},
        {"Timeline", "Timeline", MvMainWindowPlace::UnderTabs, 0,
         [](const MvMainWindowViewContext& context) -> wxWindow* {
             // Takes the animation controller in its constructor and no mediator, unlike the views
             // that get the controller through a setter.
             return new MvNewTimelineWidget(context.parent, context.animController);
         }},
        {"Curve Select", "Curve Select", MvMainWindowPlace::LeftPane, 0,
         [](const MvMainWindowViewContext& context) -> wxWindow* { return new MvCurveSelectWidget(context.parent); }},
        {"Face Graph Select", "Face Graph Select", MvMainWindowPlace::LeftPane, 0,
         [](const MvMainWindowViewContext& context) -> wxWindow* { return new MvFaceGraphSelectWidget(context.parent); }},
        {"Animation Select", "Animation Select", MvMainWindowPlace::ToolRow, 0,
         [](const MvMainWindowViewContext& context) -> wxWindow* {
             return new MvAnimSelectWidget(context.parent, context.mediator);
         }},
    };
    return panes;
}

namespace
{

// The lower pane at the height a sizer would give it, the sash above it,
// as a position from the bottom.
int BottomSashPosition(const MvSplitterWindow& splitter, wxWindow* bottom)
{
    // A negative sash position counts from the bottom edge in wxWidgets. A pane with a minimum
    // height of 60 under a sash of 5 gives -65, which leaves the pane exactly its 60.
    return -(bottom->GetEffectiveMinSize().y + splitter.GetSashSize());
}

}  // namespace

MvSplitterWindow* MvCreatePaneSplitter(wxWindow* parent, const char* name)
{
    auto* splitter = new MvSplitterWindow(parent, wxID_ANY, true, wxDefaultPosition, wxDefaultSize,
                                          wxSP_3DSASH | wxSP_LIVE_UPDATE | wxSP_NOBORDER, name);
    // Gravity 1.0 gives the whole height change to the upper pane when the splitter is resized,
    // which is what keeps the lower pane's height.
    splitter->SetSashGravity(1.0);
    // Dragging the sash to an edge resizes; only the double click tears off.
    splitter->SetMinimumPaneSize(16);
    return splitter;
}

void MvSplitPanes(MvSplitterWindow* splitter, wxWindow* top, wxWindow* bottom, const wxString& topName,
                  const wxString& bottomName)
{
    // The bottom pane needs its content and minimum size before this call, since the sash position
    // is computed from them here. A later change needs MvFitPaneHeight.
    splitter->SplitHorizontally(top, bottom, BottomSashPosition(*splitter, bottom));
    // Done after the split, when both panes are in place; the names identify top and bottom in
    // that order.
    splitter->CreateTearoffs(topName, bottomName);
}

// Works out from the current parent whether the pane is docked, so the caller need not know. A
// pane without a parent is left alone.
void MvFitPaneHeight(wxWindow* pane)
{
    wxWindow* parent = pane->GetParent();
    auto* splitter = dynamic_cast<MvSplitterWindow*>(parent);
    // Only the second window of a split splitter gets the sash moved. The upper pane, or a pane
    // whose parent is no splitter, falls through to a plain layout of the parent.
    if (splitter && splitter->IsSplit() && splitter->GetWindow2() == pane)
        splitter->SetSashPosition(BottomSashPosition(*splitter, pane));
    else if (parent)
        parent->Layout();
}

MV_NAMESPACE_END
