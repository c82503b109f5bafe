#pragma once
// The studio's one top-level frame. Its constructor brings the windowed
// studio to life in a fixed order: the session, the command engine, the
// menu system and pulse, the clocks, Python, the menus, accelerators and
// tool row, the notebook, the console log with the start-up banner, the
// windowless widgets, every view of the pane table, the audio layer and
// the dock layout. At run time it lays out its client area by hand (menu
// row, tool strip, client window), throttles the Python "idle" signal,
// keeps its title in step with the actor, stores and restores its
// placement, and on close shuts the services down in a fixed order.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include "app/MvStudioAudioPreload.h"
#include "app/MvWindowedStudio.h"
#include "session/MvStudioSession.h"
#include "ui/controls/MvAuiManager.h"
#include "ui/controls/MvPlaceOnceFramed.h"
#include "ui/controls/MvToplevelKeyboard.h"
#include "ui/mainwin/MvMainWindowDialogs.h"
#include "ui/mainwin/MvIdleSignalThrottle.h"
#include "ui/mainwin/MvMainWindowCommands.h"
#include "ui/mainwin/MvMainWindowPanes.h"
#include "ui/mainwin/MvMainWindowUpdateUI.h"
#include "ui/mainwin/MvStudioWindowSessionHost.h"
#include "ui/mainwin/MvStudioWindowlessWidgets.h"
#include "ui/widgets/framework/MvWidgetMediator.h"

class wxBoxSizer;
class wxPanel;

MV_NAMESPACE_BEGIN

class MvMainWorkspaceToolbar;

class MvAudioPlayerWidget;
class MvCommandPanel;
class MvConsoleVariable;
class MvMRUListManager;
class MvMenu;
class MvMenubar;
class MvNotebook;
class MvThemedButtonWindow;

// The README's pictures: with this setting naming a folder, the frame
// shows each tab in turn once the start-up actions have run, writes
// "<folder>/<tab>.png" of the whole window for each and quits.
constexpr const char* kMvStudioPicturesVariable = "MOVARA_STUDIO_PICTURES";

class MvStudioMainWin : public wxFrame, public MvStudioMainWindow
{
public:
    static constexpr int kMenuRowHeight = 22;
    static constexpr int kToolStripHeight = 27;
    static constexpr int kClientTop = kMenuRowHeight + kToolStripHeight;
    static constexpr int kQuickLaunchWidth = 220;
    static constexpr int kUpdateUIIntervalMilliseconds = 50;

    // The dialogs (not owned) outlive the window; null: none open.
    MvStudioMainWin(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                    MvMainWindowDialogs* dialogs = nullptr);
    ~MvStudioMainWin() override;

    // MvStudioMainWindow
    wxFrame* GetFrame() override { return this; }
    void OnShown() override;
    void UpdateTitle() override;

    MvStudioSession& GetSession() { return m_session; }
    MvWidgetMediator& GetMediator() { return m_mediator; }
    void TransferWindowPlacement(bool restore);
    void LayoutClientArea();

    // The session as the update-UI rules see it.
    MvMainWindowUiState GetUiState() const;
    // The view a row made; null for a row without a factory (its place
    // shows the caption) or an unknown name.
    wxWindow* FindView(const std::string& name) const;
    // The window in a row's place: the view or its captioned stand-in.
    wxWindow* FindPlace(const std::string& name) const;
    MvNotebook* GetNotebook() const { return m_notebook; }
    MvMenubar* GetMenubar() const { return m_menubar; }
    MvMenu* GetRecentFilesMenu() const { return m_recentFilesMenu; }
    MvMRUListManager* GetRecentFiles() const { return m_recentFiles; }
    wxAuiManager& GetDockManager() { return m_dockManager; }
    const wxRect& GetToolStripRect() const { return m_toolStripRect; }
    wxWindow* GetClientWindow() const { return m_clientWindow; }
    // Whether all of the damage lies inside the client window: nothing of
    // the frame's own (its tool strip, its background) to draw.
    bool IsClientDamageOnly(const wxRegion& damage) const;
    wxWindow* GetQuickLaunchBar() const { return m_quickLaunchBar; }
    MvThemedButtonWindow* FindToolButton(int id) const;
    bool IsClosing() const { return m_closing; }
    const MvIdleSignalThrottle& GetIdleThrottle() const { return m_idleThrottle; }
    wxWindow* GetPreviousPage() const { return m_previousPage; }
    // Paints the tool strip as the paint handler does.
    void PaintTo(wxDC& dc);
    // Decides one update-UI event as the toolkit's handler does.
    void ApplyUpdateUI(wxUpdateUIEvent& event);
    // Whether the frame carries out the command now (its handler exists and
    // a forwarding id's view is there).
    bool HasCommandHandler(int id) const;
    // The session and options as the commands read them, and the frame's
    // side of the commands.
    MvMainWindowCommandState GetCommandState() const;
    MvMainWindowCommandHost GetCommandHost();
    // The pictures of every tab into the folder; false when one could not
    // be written.
    bool WriteTabPictures(const std::string& folder);
    // The second half of the close, once the windows that may hold Python
    // handlers are gone (after the toolkit's loop): the toolkit's pending
    // events and windows while Python still lives, then Python, the pulse,
    // the menus, the command engine and the console log. Does nothing
    // unless a close has run; the frame's destructor runs it itself when no
    // event loop is left to return to.
    static void FinishShutdown();

private:
    struct View
    {
        const MvMainWindowPane* row = nullptr;
        wxWindow* window = nullptr;  // the view or its stand-in
        bool placeholder = true;
    };

    void CreateMenuBar();
    void CreateMainToolBar();
    void CreateAccelerators();
    wxWindow* CreateView(const MvMainWindowPane& row, wxWindow* parent, wxSize placeholderSize,
                         wxAuiManager** pageDockManager);
    void AddTab(const View& view, wxAuiManager* pageDockManager);
    void RunShutdown();
    // The close a command asked for, once no modal box or script runs
    // under it: open modal dialogs end cancelled first.
    void CloseOutsideModalLoops(bool unattended);
    void EmitIdleSignal();
    void OnIdleSpacingChanged(MvConsoleVariable& variable);

    void OnSize(wxSizeEvent& event);
    void OnMove(wxMoveEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent&) {}
    void OnIdle(wxIdleEvent& event);
    bool IsTitleModified() const;
    // True while the title shows the session as it is.
    bool IsTitleCurrent() const;
    void OnClose(wxCloseEvent& event);
    void OnNotebookPageChanged(wxAuiNotebookEvent& event);
    void OnUpdateUI(wxUpdateUIEvent& event) { ApplyUpdateUI(event); }
    void OnMenuOpen(wxMenuEvent& event);
    void OnOpenActorDropDown(wxCommandEvent& event);
    void OnViewCommand(wxCommandEvent& event);
    void OnHelp(wxHelpEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void BindCommands();
    void OnCommand(wxCommandEvent& event);
    void OnRecentFile(wxCommandEvent& event);
    void OnSelectPreviousTab();
    void OnToggleFullScreen();
    void OnTogglePane(const char* name, int id);
    void OnTogglePlayback();
    void OnOptions();
    void OnReanalyze(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host);

    MvStudioWindowSessionHost m_host;
    MvStudioSession m_session;
    MvWidgetMediator m_mediator;
    MvStudioAudioPreload m_audioPreload;
    MvStudioWindowlessWidgets m_windowless;
    MvAuiManager m_dockManager;
    MvNotebook* m_notebook = nullptr;
    std::vector<View> m_views;
    std::unique_ptr<MvAudioPlayerWidget> m_audioPlayer;
    MvCommandPanel* m_commandPanel = nullptr;
    wxPanel* m_centrePanel = nullptr;
    wxWindow* m_previousPage = nullptr;
    bool m_fullScreen = false;
    wxTimer m_closeRetry;
    bool m_closeUnattended = false;
    bool m_closing = false;
    static inline bool s_finishPending = false;
    bool m_servicesStarted = false;
    MvMRUListManager* m_recentFiles = nullptr;
    MvMenubar* m_menubar = nullptr;
    MvMenu* m_importMenu = nullptr;
    MvMenu* m_exportMenu = nullptr;
    MvMenu* m_recentFilesMenu = nullptr;
    wxWindow* m_quickLaunchBar = nullptr;
    MvMainWorkspaceToolbar* m_workspaceToolbar = nullptr;
    MvMainWindowDialogs m_noDialogs;
    MvMainWindowDialogs* m_dialogs;
    wxRect m_toolStripRect;
    wxBoxSizer* m_toolRowSizer = nullptr;
    wxWindow* m_clientWindow = nullptr;
    std::vector<MvThemedButtonWindow*> m_toolButtons;
    MvIdleSignalThrottle m_idleThrottle;
    bool m_shown = false;
    // Where the frame goes once a window manager has placed it after the
    // first show (one may ignore the place asked for before it).
    MvPlaceOnceFramed m_placeOnceFramed{*this};
    bool m_picturesDone = false;
    // The shown page's view takes the keyboard whenever a key finds it
    // with no window.
    std::unique_ptr<MvToplevelKeyboard> m_keyboard;
    // What the title was last made from.
    struct TitleShown
    {
        bool known = false;
        bool actorLoaded = false;
        bool unsavedChanges = false;
        std::string actorPath;
        std::string actorName;
    };
    TitleShown m_titleShown;
};

MV_NAMESPACE_END
