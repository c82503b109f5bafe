#pragma once
// The views of the main window as a table: one row per view, in the order
// the frame creates them, saying where it goes (a notebook tab, a pane of
// the dock manager, the strip under the tabs, the Phonemes page or the
// tool row) and how it is made. A row without a factory still gets its
// place: an empty page or pane with its caption, saved and restored like
// the others, until its view is built.

#include <functional>
#include <vector>

#include "runtime/core/MvNamespace.h"

class wxAuiManager;
class wxString;
class wxWindow;

MV_NAMESPACE_BEGIN

class MvAnimController;
class MvMainWindowDialogs;
class MvSplitterWindow;
class MvStudioSession;
class MvWidgetMediator;

// Where a view sits in the main window.
enum class MvMainWindowPlace
{
    Tab,            // a page of the editor notebook, in row order
    LeftPane,       // a dockable pane at the left of the client window
    UnderTabs,      // the centre panel, below the notebook (the timeline)
    PhonemesPage,   // stacked on the Phonemes tab, in row order
    ToolRow,        // on the tool row, between the Curve Manager and New Animation buttons
};

// What a factory is given. The parent is the window the view must be a
// child of (the notebook, the client window, the centre panel, the
// Phonemes page or the frame).
struct MvMainWindowViewContext
{
    wxWindow* parent = nullptr;
    MvStudioSession* session = nullptr;
    MvWidgetMediator* mediator = nullptr;
    MvAnimController* animController = nullptr;
    // The dock manager a tab's own panes dock into, for the views that
    // bring one (the Preview and Logs tabs); the factory sets it.
    wxAuiManager** pageDockManager = nullptr;
    // The dialogs the views open (never null in the main window).
    MvMainWindowDialogs* dialogs = nullptr;
};

using MvMainWindowViewFactory = std::function<wxWindow*(const MvMainWindowViewContext&)>;

struct MvMainWindowPane
{
    const char* name;       // the dock manager's pane name, also the layout key
    const char* caption;    // tab label or pane caption
    MvMainWindowPlace place;
    // Stretch within the Phonemes page (the audio view takes the room, the
    // phoneme bar its own height); unused elsewhere.
    int proportion;
    MvMainWindowViewFactory create;  // empty: the place shows its caption
};

// The rows, in creation order.
const std::vector<MvMainWindowPane>& MvMainWindowPanes();

// The splitters whose panes tear off: the notebook over the timeline, and
// the audio view over the phoneme bar on the Phonemes tab. Their names are
// the settings file's.
constexpr const char* kMainSplitterName = "MainSplitter";
constexpr const char* kAnimSplitterName = "AnimSplitter";
// The notebook's own tear-off (it floats only when the settings say so).
constexpr const char* kNotebookTearoffName = "Notebook";

// A splitter that keeps its lower pane's height when the window grows and
// tears that pane off on a double click of the sash.
MvSplitterWindow* MvCreatePaneSplitter(wxWindow* parent, const char* name);
// Splits top over bottom, the bottom pane at the height it asks for, and
// makes the two panes' tear-offs.
void MvSplitPanes(MvSplitterWindow* splitter, wxWindow* top, wxWindow* bottom, const wxString& topName,
                  const wxString& bottomName);
// After a docked pane's minimum height changed: the lower pane of its
// splitter takes it; a floating pane's frame lays out again.
void MvFitPaneHeight(wxWindow* pane);

MV_NAMESPACE_END
