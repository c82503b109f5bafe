#include "ui/mainwin/MvStudioMainWin.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <set>
#include <vector>

#include <wx/accel.h>
#include <wx/app.h>
#include <wx/dcbuffer.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/versioninfo.h>

#include "analysis/audio/MvAudioLib.h"
#include "app/MvChoiceLists.h"
#include "app/MvMessageBox.h"
#include "app/MvOnlineDocumentation.h"
#include "app/MvStudioOptionsDialog.h"
#include "app/MvProductInfo.h"
#include "app/MvStudioApp.h"
#include "app/MvStudioOptions.h"
#include "app/MvStudioPython.h"
#include "app/MvStudioServices.h"
#include "console/MvConsole.h"
#include "console/MvConsoleLog.h"
#include "console/MvStudioAudioConsoleOutputRedirector.h"
#include "console/MvVM.h"
#include "python/MvPythonSignal.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "session/MvCameraManager.h"
#include "session/MvOpenWebAddress.h"
#include "session/MvSessionProxy.h"
#include "session/MvTimeManager.h"
#include "session/MvMountedAnimSet.h"
#include "session/MvPlaybackAudio.h"
#include "session/MvPlaybackTimeline.h"
#include "session/MvPulse.h"
#include "session/MvStudioAnimPlayer.h"
#include "session/MvStudioAudioCache.h"
#include "ui/controls/MvAcceleratorFlags.h"
#include "ui/controls/MvButton.h"
#include "ui/controls/MvButtonIcons.h"
#include "ui/controls/MvPaintDamage.h"
#include "ui/controls/MvCommandPanel.h"
#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvDropButton.h"
#include "ui/controls/MvMenu.h"
#include "ui/controls/MvMenubar.h"
#include "ui/controls/MvNotebook.h"
#include "ui/controls/MvStudioAuiDockArtProvider.h"
#include "ui/controls/MvSplitterWindow.h"
#include "ui/controls/MvTearoffSettings.h"
#include "ui/controls/MvTearoffWindow.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/controls/MvUnicodeFont.h"
#include "ui/controls/MvWindowCapture.h"
#include "ui/mainwin/MvEmptyViewPane.h"
#include "ui/mainwin/MvMainWindowAccelerators.h"
#include "ui/mainwin/MvMainWindowCommandIds.h"
#include "ui/mainwin/MvMainWindowMenuModel.h"
#include "ui/mainwin/MvMainWindowPlacement.h"
#include "ui/mainwin/MvMainWindowTitle.h"
#include "ui/mainwin/MvMainWindowToolBarModel.h"
#include "ui/mainwin/MvProgressDialogs.h"
#include "ui/mainwin/MvScriptQuickLaunchBar.h"
#include "ui/mainwin/MvToolkitTickTimer.h"
#include "ui/widgets/audioplayer/MvAudioPlayerWidget.h"
#include "ui/widgets/console/MvConsoleWidget.h"
#include "ui/widgets/timeline/MvNewTimelineWidget.h"
#include "ui/widgets/framework/MvConfig.h"
#include "ui/widgets/recentfiles/MvMRUListManager.h"
#include "python/MvPython.h"
#include "workspace/MvMainWorkspaceToolbar.h"

MV_NAMESPACE_BEGIN

namespace {

namespace Ids = MvMainWindowIds;

// The Phonemes tab is the page the audio view and the phoneme bar share.
constexpr const char* kPhonemesTabName = "Phonemes";
constexpr const char* kLogsTabName = "Logs";
constexpr const char* kTimelineName = "Timeline";
constexpr const char* kPhonemeBarName = "Phoneme Bar";
constexpr const char* kAudioViewName = "Audio View";
constexpr const char* kFaceGraphName = "Face Graph";
constexpr const char* kCurveSelectName = "Curve Select";
constexpr const char* kFaceGraphSelectName = "Face Graph Select";
constexpr const char* kCommandPanelName = "Command Panel";

const wxSize kLeftPaneSize(150, 300);
const wxSize kTimelinePlaceholderSize(-1, 48);
const wxSize kToolRowPlaceholderSize(200, 20);

double LocalSeconds()
{
    return static_cast<double>(std::time(nullptr));
}

// The library's own version info first gathers the platform's, which runs
// lsb_release and uname several times (a quarter of a second at start-up,
// more on a busy machine); the headers we are built with name the same
// release, in the same form.
std::string ToolkitText()
{
    const wxVersionInfo version("wxWidgets", wxMAJOR_VERSION, wxMINOR_VERSION, wxRELEASE_NUMBER);
    return version.GetVersionString().ToStdString();
}

// The ids the frame's update-UI rules own: every row of the menus (the
// recent files too) and every tool button; other windows in the range,
// such as the notebook, are left alone.
bool IsFrameCommandId(int id)
{
    static const std::set<int> ids = [] {
        std::set<int> all{Ids::kExportMenu, Ids::kRecentFilesMenu};
        for (const MvMainWindowMenuRow& row : MvMainWindowMenuItems())
            all.insert(row.id);
        for (const MvMainWindowToolRow& tool : MvMainWindowToolRows())
            if (tool.id >= 0)
                all.insert(tool.id);
        for (int recent = Ids::kFirstRecentFile; recent <= Ids::kLastRecentFile; ++recent)
            all.insert(recent);
        return all;
    }();
    return ids.count(id) != 0;
}

}  // namespace

MvStudioMainWin::MvStudioMainWin(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                 MvMainWindowDialogs* dialogs)
    : m_session(&m_host), m_dialogs(dialogs ? dialogs : &m_noDialogs)
{
    // 1-3: the frame in the face colour.
    Create(parent, id, wxString::FromUTF8(MvGetProductName().c_str()), position, size, wxDEFAULT_FRAME_STYLE);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));
    // Every paint of a pane passes through the frame, and its paint DC takes
    // the frame's font and text colour: left at the defaults, each is asked
    // of the GTK theme again at every paint, most of a small paint's cost.
    // Held as the frame's own, they are looked up once; children keep theirs.
    SetOwnFont(GetFont());
    SetOwnForegroundColour(GetForegroundColour());

    // 4: the menu row (menu bar and quick-launch bar) over the tool row.
    m_toolRowSizer = new wxBoxSizer(wxHORIZONTAL);
    m_menubar = new MvMenubar(this);
    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(frameSizer);
    auto* menuRow = new wxBoxSizer(wxHORIZONTAL);
    m_menubar->SetMinSize(wxSize(-1, kMenuRowHeight));
    menuRow->Add(m_menubar, 1, wxEXPAND);
    m_quickLaunchBar = new MvScriptQuickLaunchBar(this);
    m_quickLaunchBar->SetMinSize(wxSize(kQuickLaunchWidth, kMenuRowHeight));
    menuRow->Add(m_quickLaunchBar, 0);
    frameSizer->Add(menuRow, 0, wxEXPAND);
    frameSizer->Add(m_toolRowSizer, 0, wxEXPAND);

    // 5-6: the client window under the dock manager.
    m_clientWindow = new wxWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, wxPanelNameStr);
    m_dockManager.SetFlags(wxAUI_MGR_ALLOW_FLOATING | wxAUI_MGR_ALLOW_ACTIVE_PANE | wxAUI_MGR_TRANSPARENT_DRAG |
                           wxAUI_MGR_TRANSPARENT_HINT | wxAUI_MGR_HINT_FADE | wxAUI_MGR_NO_VENETIAN_BLINDS_FADE);
    m_dockManager.SetManagedWindow(m_clientWindow);
    m_dockManager.SetArtProvider(new MvStudioAuiDockArtProvider());
    SetMinSize(wxSize(1024, 768));

    // 7-9: the persistent classes, the session, the command engine, the
    // owner-drawn menus and the pulse.
    MvStartStudioEngine(m_session);
    m_servicesStarted = true;
    MvMenu::InitMenuSystem();
    MvMenu::SetMenuFont(MvUnicodeFont(MvMenu::kFontPointSize, wxFONTWEIGHT_NORMAL));
    MvMenu::SetMainWindow(this, m_menubar);
    MvPulse::Create(new MvToolkitTickTimer([] {
        if (MvPulse* pulse = MvPulse::Get())
            pulse->OnTimer();
    }));

    // 10-11: the clocks and Python.
    MvStartStudioClocks(&m_audioPreload, new MvToolkitTickTimer([] {
                            if (MvStudioAnimPlayer* player = MvStudioAnimPlayer::Find())
                                player->OnTimer();
                        }));
    MvStartStudioPython();
    if (MvConsoleVariable* spacing = MvVM::FindConsoleVariable(MvString("py_idle_signal_max_frequency")))
    {
        m_idleThrottle.SetSpacingText(spacing->GetString().GetData());
        spacing->SetOnChange(MvConsoleVariableOnChange(this, &MvStudioMainWin::OnIdleSpacingChanged));
    }

    // The table's rows, in creation order.
    const std::vector<MvMainWindowPane>& rows = MvMainWindowPanes();
    m_views.resize(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        m_views[i].row = &rows[i];

    // The message translator before any window that listens to it (the
    // workspace tool bar of the tool row, the Logs tab's pages).
    m_windowless.CreateTranslator(m_session, m_mediator);

    // 12-13: recent files, menus, accelerators and the tool row.
    m_recentFiles = new MvMRUListManager(&m_mediator);
    wxUpdateUIEvent::SetUpdateInterval(kUpdateUIIntervalMilliseconds);
    CreateMenuBar();
    CreateAccelerators();
    CreateMainToolBar();
    SetAutoLayout(true);

    // 14: the centre panel and the notebook on it.
    m_centrePanel = new wxPanel(m_clientWindow, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                wxTAB_TRAVERSAL | wxBORDER_NONE);
    // The notebook sits over the timeline in a splitter, so the timeline
    // tears off.
    MvSplitterWindow* centreSplitter = MvCreatePaneSplitter(m_centrePanel, kMainSplitterName);
    m_notebook = new MvNotebook(centreSplitter, Ids::kNotebook, wxDefaultPosition, wxDefaultSize,
                                wxAUI_NB_TOP | wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE | wxAUI_NB_TAB_EXTERNAL_MOVE |
                                    wxAUI_NB_TAB_FIXED_WIDTH | wxAUI_NB_SCROLL_BUTTONS | wxBORDER_NONE);

    // 15-16: the console widget first, so the log reaches it from the start.
    wxAuiManager* logsDockManager = nullptr;
    MvConsoleView* consoleView = nullptr;
    for (View& view : m_views)
        if (view.row->place == MvMainWindowPlace::Tab && std::string(view.row->name) == kLogsTabName)
        {
            view.window = CreateView(*view.row, m_notebook->GetNotebook(), wxDefaultSize, &logsDockManager);
            view.placeholder = !view.row->create;
            consoleView = dynamic_cast<MvConsoleView*>(view.window);
        }
    // Its tabs take the lines printed while the window is built in one
    // append each, at the end.
    MvConsoleWidget* heldConsole = dynamic_cast<MvConsoleWidget*>(consoleView);
    if (heldConsole)
        heldConsole->HoldLines();
    MvOpenStudioConsole(consoleView);

    // 17: the banner.
    MvStudioBannerOptions banner;
    banner.commandLineMode = false;
    banner.toolkitText = ToolkitText();
    MvPrintStudioBanner(banner);

    // 18: the windowless widgets (translator, analysis, progress dialogs)
    // and the audio player.
    m_windowless.Create(m_session, m_host, m_mediator, false, this);
    m_host.SetProgressDisplays(m_windowless.GetProgress());
    m_audioPlayer = std::make_unique<MvAudioPlayerWidget>(&m_mediator);

    // 19-25, 28: the views of the table, in its order.
    wxPanel* phonemesPanel = nullptr;
    MvSplitterWindow* phonemesSplitter = nullptr;
    std::vector<wxWindow*> phonemesPanes;
    std::vector<std::pair<size_t, wxAuiManager*>> tabs;
    for (size_t i = 0; i < m_views.size(); ++i)
    {
        View& view = m_views[i];
        const MvMainWindowPane& row = *view.row;
        wxAuiManager* pageDockManager = nullptr;
        switch (row.place)
        {
        case MvMainWindowPlace::Tab:
            if (std::string(row.name) == kLogsTabName)
                pageDockManager = logsDockManager;
            else if (std::string(row.name) == kPhonemesTabName && !row.create)
            {
                phonemesPanel = new wxPanel(m_notebook->GetNotebook(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                            wxTAB_TRAVERSAL | wxBORDER_NONE, row.name);
                auto* phonemesSizer = new wxBoxSizer(wxVERTICAL);
                phonemesPanel->SetSizer(phonemesSizer);
                // The audio view over the phoneme bar, each able to float.
                phonemesSplitter = MvCreatePaneSplitter(phonemesPanel, kAnimSplitterName);
                phonemesSizer->Add(phonemesSplitter, 1, wxEXPAND);
                view.window = phonemesPanel;
                view.placeholder = false;
            }
            else
            {
                view.window = CreateView(row, m_notebook->GetNotebook(), wxDefaultSize, &pageDockManager);
                view.placeholder = !row.create;
            }
            tabs.emplace_back(i, pageDockManager);
            break;
        case MvMainWindowPlace::PhonemesPage:
            if (!phonemesSplitter)
                break;
            view.window = CreateView(row, phonemesSplitter, wxDefaultSize, nullptr);
            view.placeholder = !row.create;
            phonemesPanes.push_back(view.window);
            break;
        case MvMainWindowPlace::UnderTabs:
            view.window = CreateView(row, centreSplitter, kTimelinePlaceholderSize, nullptr);
            view.placeholder = !row.create;
            break;
        case MvMainWindowPlace::LeftPane:
            view.window = CreateView(row, m_clientWindow, kLeftPaneSize, nullptr);
            view.placeholder = !row.create;
            break;
        case MvMainWindowPlace::ToolRow: break;  // made with the tool row
        }
    }

    // 26-27: the audio layer, then the player's partners.
    MvAudioLibStartup(new MvStudioAudioProgressDisplayFactory(), new MvStudioAudioConsoleOutputRedirector());
    MvConsoleMsg("Initializing widgets...");
    if (MvStudioAnimPlayer* player = MvStudioAnimPlayer::Find())
    {
        player->SetSession(&m_session);
        player->SetAudioPlayerWidget(dynamic_cast<MvPlaybackAudio*>(m_audioPlayer.get()));
        if (wxWindow* timeline = FindView(kTimelineName))
            player->SetTimelineWidget(dynamic_cast<MvPlaybackTimeline*>(timeline));
    }
    for (const auto& [index, manager] : tabs)
        AddTab(m_views[index], manager);
    if (m_notebook->GetPageCount() > 0)
        m_notebook->SetSelection(0);
    MvConsoleMsg("Movara Studio initialized properly.");

    // 30: the dock layout.
    if (phonemesPanes.size() == 2)
        MvSplitPanes(phonemesSplitter, phonemesPanes[0], phonemesPanes[1], wxString::FromUTF8(kAudioViewName),
                     wxString::FromUTF8(kPhonemeBarName));
    else if (phonemesPanes.size() == 1)
        phonemesSplitter->Initialize(phonemesPanes[0]);
    auto* centreSizer = new wxBoxSizer(wxVERTICAL);
    centreSizer->Add(centreSplitter, 1, wxEXPAND);
    wxWindow* underTabs = nullptr;
    for (const View& view : m_views)
        if (view.row->place == MvMainWindowPlace::UnderTabs && view.window)
            underTabs = view.window;
    if (underTabs)
        MvSplitPanes(centreSplitter, m_notebook, underTabs, kNotebookTearoffName, wxString::FromUTF8(kTimelineName));
    else
        centreSplitter->Initialize(m_notebook);
    m_centrePanel->SetSizer(centreSizer);
    m_dockManager.AddPane(m_centrePanel, wxAuiPaneInfo().Name("Centre").CenterPane().Caption(""));
    for (const View& view : m_views)
        if (view.row->place == MvMainWindowPlace::LeftPane && view.window)
            m_dockManager.AddPane(view.window, wxAuiPaneInfo()
                                                   .Name(view.row->name)
                                                   .Caption(wxString::FromUTF8(view.row->caption))
                                                   .Left()
                                                   .MaximizeButton()
                                                   .MinimizeButton()
                                                   .PinButton()
                                                   .BestSize(kLeftPaneSize)
                                                   .MinSize(kLeftPaneSize)
                                                   .FloatingSize(kLeftPaneSize));
    m_commandPanel = new MvCommandPanel(m_clientWindow, wxID_ANY);
    m_dockManager.AddPane(m_commandPanel, wxAuiPaneInfo()
                                              .Name(kCommandPanelName)
                                              .Bottom()
                                              .CaptionVisible(false)
                                              .CloseButton(false)
                                              .Floatable(false)
                                              .MinSize(wxSize(-1, 16))
                                              .MaxSize(wxSize(-1, 16))
                                              .BestSize(wxSize(-1, 16))
                                              .DockFixed());

    // 31: lay everything out.
    // A close asked for by a command ("quit") waits until the command has
    // returned: the close stops the command engine. It is as unattended as
    // the command was: the script's exec puts g_unattended back when it
    // returns, before the close runs.
    m_host.SetWindow({[this] { UpdateTitle(); },
                      // After a command the menus and tools take their states
                      // at the next update-UI pass; the views repaint what the
                      // command changed themselves.
                      [this] { UpdateTitle(); },
                      [this] {
                          const bool unattended = m_host.IsUnattended();
                          CallAfter([this, unattended] { CloseOutsideModalLoops(unattended); });
                          return true;
                      },
                      // The save prompt's Yes reads the save's result at
                      // once, and what it was asked for (a close, a load)
                      // goes on right after: the save runs now, not later.
                      [this] {
                          wxCommandEvent save(wxEVT_MENU, Ids::kSaveActor);
                          save.SetEventObject(this);
                          GetEventHandler()->ProcessEvent(save);
                      }});
    if (heldConsole)
        heldConsole->ReleaseLines();
    Layout();
    LayoutClientArea();
    m_dockManager.Update();
    UpdateTitle();
    // Placed before it is shown: a window manager left to choose put the
    // frame where its lower rows were below the screen's edge.
    SetPosition(MvFrameCentredOnScreen(GetSize(), MvCurrentMonitors()).GetPosition());

    Bind(wxEVT_SIZE, &MvStudioMainWin::OnSize, this);
    Bind(wxEVT_MOVE, &MvStudioMainWin::OnMove, this);
    Bind(wxEVT_PAINT, &MvStudioMainWin::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, &MvStudioMainWin::OnEraseBackground, this);
    Bind(wxEVT_IDLE, &MvStudioMainWin::OnIdle, this);
    m_closeRetry.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { CloseOutsideModalLoops(m_closeUnattended); });
    Bind(wxEVT_CLOSE_WINDOW, &MvStudioMainWin::OnClose, this);
    Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &MvStudioMainWin::OnNotebookPageChanged, this);
    Bind(wxEVT_UPDATE_UI, &MvStudioMainWin::OnUpdateUI, this);
    Bind(wxEVT_MENU_OPEN, &MvStudioMainWin::OnMenuOpen, this);
    Bind(MV_EVT_DROP_BUTTON_DROPDOWN, &MvStudioMainWin::OnOpenActorDropDown, this, Ids::kOpenActor);
    Bind(wxEVT_MENU, &MvStudioMainWin::OnViewCommand, this, Ids::kFirstViewCommand, Ids::kLastViewCommand);
    Bind(wxEVT_HELP, &MvStudioMainWin::OnHelp, this);
    Bind(wxEVT_CHAR_HOOK, &MvStudioMainWin::OnCharHook, this);
    BindCommands();
    m_keyboard = std::make_unique<MvToplevelKeyboard>(this, [this]() -> wxWindow* {
        const int page = m_notebook && !m_closing ? m_notebook->GetSelection() : -1;
        return page >= 0 ? m_notebook->GetPage(page) : nullptr;
    });
}

MvStudioMainWin::~MvStudioMainWin()
{
    // Its holder is a page that goes with the children.
    m_keyboard.reset();
    RunShutdown();
    m_dockManager.UnInit();
    // The views leave the mediator and the session while both still exist.
    DestroyChildren();
    delete m_recentFiles;
    m_recentFiles = nullptr;
    // Inside the toolkit's loop the windowed start finishes once the loop
    // has ended; a frame destroyed outside it finishes here.
    if (!wxTheApp || !wxTheApp->IsMainLoopRunning())
        FinishShutdown();
    // The engine may stop after the frame: it must not reach this session.
    if (MvSessionProxy::GetSession() == &m_session)
        MvSessionProxy::SetSession(nullptr);
}

wxWindow* MvStudioMainWin::CreateView(const MvMainWindowPane& row, wxWindow* parent, wxSize placeholderSize,
                                      wxAuiManager** pageDockManager)
{
    if (row.create)
    {
        MvMainWindowViewContext context;
        context.parent = parent;
        context.session = &m_session;
        context.mediator = &m_mediator;
        context.animController = &m_session.GetAnimController();
        context.pageDockManager = pageDockManager;
        context.dialogs = m_dialogs;
        if (wxWindow* window = row.create(context))
            return window;
    }
    return new MvEmptyViewPane(parent, wxString::FromUTF8(row.caption), placeholderSize);
}

void MvStudioMainWin::AddTab(const View& view, wxAuiManager* pageDockManager)
{
    if (!view.window)
        return;
    m_notebook->AddPage(view.window, wxString::FromUTF8(view.row->caption),
                        dynamic_cast<MvAuiManager*>(pageDockManager), false);
}

void MvStudioMainWin::CreateMenuBar()
{
    MvMainWindowBuiltMenus built = MvBuildMainWindowMenus();
    m_importMenu = built.importMenu;
    m_exportMenu = built.exportMenu;
    m_recentFilesMenu = built.recentFilesMenu;
    if (m_recentFiles)
        m_recentFiles->SetMenu(m_recentFilesMenu);
    for (auto& [title, menu] : built.menus)
        if (!m_menubar->AppendMenu(menu, wxString::FromUTF8(title.c_str())))
            delete menu;
}

void MvStudioMainWin::CreateAccelerators()
{
    std::vector<wxAcceleratorEntry> entries;
    for (const MvMainWindowAccelerator& entry : MvMainWindowAccelerators())
        entries.emplace_back(entry.flags, entry.keyCode, entry.id);
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
}

void MvStudioMainWin::CreateMainToolBar()
{
    bool first = true;
    for (const MvMainWindowToolRow& tool : MvMainWindowToolRows())
    {
        wxWindow* window = nullptr;
        switch (tool.kind)
        {
        case MvMainWindowToolRow::Kind::Button:
        {
            auto* button = new MvButton(this, tool.id, wxString::FromUTF8(tool.text), wxDefaultPosition,
                                        wxSize(tool.width, tool.height));
            button->SetFlags(kMvToolButtonMenuCommandFlag != 0);
            button->SetToolTip(wxString::FromUTF8(tool.toolTip));
            MvLoadButtonIcons(button, tool.icon, 16);
            m_toolButtons.push_back(button);
            window = button;
            break;
        }
        case MvMainWindowToolRow::Kind::DropButton:
        {
            auto* button = new MvDropButton(this, tool.id, wxString::FromUTF8(tool.text), wxDefaultPosition,
                                            wxSize(tool.width, tool.height));
            button->SetFlags(kMvToolButtonMenuCommandFlag != 0);
            button->SetToolTip(wxString::FromUTF8(tool.toolTip));
            MvLoadDropButtonIcons(button, tool.icon);
            m_toolButtons.push_back(button);
            window = button;
            break;
        }
        case MvMainWindowToolRow::Kind::AnimationSelector:
            for (View& view : m_views)
                if (view.row->place == MvMainWindowPlace::ToolRow)
                {
                    view.window = CreateView(*view.row, this, kToolRowPlaceholderSize, nullptr);
                    view.placeholder = !view.row->create;
                    window = view.window;
                }
            break;
        case MvMainWindowToolRow::Kind::WorkspaceToolbar:
            m_workspaceToolbar = new MvMainWorkspaceToolbar(this);
            m_workspaceToolbar->SetCommands(m_session.GetCommandExecutor());
            // A new combiner is named and linked in the create-node dialog.
            m_workspaceToolbar->SetCreateNodeDialog([this](MvActor* actor, MvFaceGraphNode* node) {
                m_dialogs->CreateNode({this, actor, &m_mediator, m_session.GetCommandExecutor()}, node);
            });
            window = m_workspaceToolbar;
            break;
        }
        if (!window)
            continue;
        m_toolRowSizer->Add(window, 0, (first ? wxLEFT : 0) | wxTOP | wxBOTTOM, kMvToolRowBorder);
        if (tool.spacerAfter > 0)
            m_toolRowSizer->AddSpacer(tool.spacerAfter);
        first = false;
    }
}

MvThemedButtonWindow* MvStudioMainWin::FindToolButton(int id) const
{
    for (MvThemedButtonWindow* button : m_toolButtons)
        if (button->GetId() == id)
            return button;
    return nullptr;
}

wxWindow* MvStudioMainWin::FindView(const std::string& name) const
{
    for (const View& view : m_views)
        if (name == view.row->name)
            return view.placeholder ? nullptr : view.window;
    return nullptr;
}

wxWindow* MvStudioMainWin::FindPlace(const std::string& name) const
{
    for (const View& view : m_views)
        if (name == view.row->name)
            return view.window;
    return nullptr;
}

void MvStudioMainWin::LayoutClientArea()
{
    const wxRect client = GetClientRect();
    m_toolStripRect = wxRect(client.x, client.y + kMenuRowHeight, client.width, kToolStripHeight);
    if (m_clientWindow)
        m_clientWindow->SetSize(client.x, client.y + kClientTop, client.width, std::max(0, client.height - kClientTop));
    Refresh(false);
}

void MvStudioMainWin::PaintTo(wxDC& dc)
{
    dc.SetBackground(wxBrush(MvPaletteColour(MvPaletteEntry::UIFaceColour)));
    dc.Clear();
    MvDrawToolbarStrip(dc, m_toolStripRect);
}

bool MvStudioMainWin::IsClientDamageOnly(const wxRegion& damage) const
{
    return m_clientWindow && m_clientWindow->IsShown() && m_clientWindow->GetRect().Contains(damage.GetBox());
}

void MvStudioMainWin::OnPaint(wxPaintEvent& event)
{
    event.Skip();
    // The toolkit hands the frame its children's damage too (a time
    // change's columns in an editor): the frame's own strip and background
    // are drawn only when the damage reaches past the client window.
    if (IsClientDamageOnly(MvPaintDamage(*this)))
        return;
    // GTK 3 buffers the draw itself: a buffer of the whole frame would be
    // cleared and copied for each small damage (a status line's new text).
    wxAutoBufferedPaintDC dc(this);
    // Only paint: an Update of a child here is a draw inside this draw,
    // which GTK 3 refuses and then faults in.
    PaintTo(dc);
}

void MvStudioMainWin::OnSize(wxSizeEvent& event)
{
    // Under a window manager the frame is first shown at a passing size of
    // a pixel or two, before the manager gives it its own: laid out there,
    // every view got a negative size, and the tool row's no height, which
    // the dock manager's draw at the next size then drew. Not skipped: the
    // frame's own handler would lay the rows out there.
    const wxSize client = GetClientSize();
    if (client.x < kClientTop || client.y < kClientTop)
        return;
    m_placeOnceFramed.OnSizeOrMove();
    // The rows first: the dock manager draws the whole frame at once when
    // the client window is sized.
    if (GetAutoLayout())
        Layout();
    LayoutClientArea();
    if (GetAutoLayout() && m_clientWindow)
        m_clientWindow->Layout();
    for (wxWindow* child : GetChildren())
        child->Refresh(true);
    event.Skip();
}

MvMainWindowUiState MvStudioMainWin::GetUiState() const
{
    MvMainWindowUiState state;
    state.closing = m_closing;
    MvActor* actor = m_session.GetActor();
    state.actorLoaded = actor != nullptr;
    state.animSelected = m_session.GetSelectedAnim() != nullptr;
    state.canUndo = MvVM::CanUndo();
    state.canRedo = MvVM::CanRedo();
    if (actor)
    {
        const MvName& group = m_session.GetSelectedAnimGroupName();
        state.selectedGroupIsMountedSet = actor->FindAnimGroup(group) != -1 && MvFindMountedAnimSet(group) != -1;
    }
    auto shown = [this](const char* name) {
        const wxAuiPaneInfo& pane = const_cast<MvAuiManager&>(m_dockManager).GetPane(name);
        return pane.IsOk() && pane.IsShown();
    };
    state.curveSelectShown = shown(kCurveSelectName);
    state.faceGraphSelectShown = shown(kFaceGraphSelectName);
    return state;
}

bool MvStudioMainWin::HasCommandHandler(int id) const
{
    switch (id)
    {
    case Ids::kTimelineResetRange: return FindView(kTimelineName) != nullptr;
    case Ids::kPhonemeBarOptions: return FindView(kPhonemeBarName) != nullptr;
    case Ids::kAudioViewOptions: return FindView(kAudioViewName) != nullptr;
    case Ids::kFaceGraphOptions: return FindView(kFaceGraphName) != nullptr;
    // The submenu rows open their submenus.
    case Ids::kImportMenu:
    case Ids::kExportMenu: return true;
    default: return MvIsMainWindowCommandHandled(id);
    }
}

void MvStudioMainWin::ApplyUpdateUI(wxUpdateUIEvent& event)
{
    const int id = event.GetId();
    if (m_closing || !IsFrameCommandId(id))
    {
        event.Skip();
        return;
    }
    if (id == Ids::kRecentFilesMenu)
    {
        event.Enable(m_recentFiles && m_recentFiles->GetCount() > 0);
        m_menubar->ApplyUpdateUI(event);
        return;
    }
    const MvUpdateUIDecision decision = MvDecideUpdateUI(id, GetUiState(), HasCommandHandler(id));
    if (!decision.touch)
        return;
    if (decision.enable)
    {
        event.Enable(*decision.enable);
        m_menubar->ApplyUpdateUI(event);
    }
    if (decision.check)
    {
        event.Check(*decision.check);
        if (MvMenu* view = m_menubar->FindMenu("View"))
            view->CheckItem(id, *decision.check);
    }
}

void MvStudioMainWin::OnMenuOpen(wxMenuEvent& event)
{
    if (m_recentFiles)
        if (MvMenuItem* item = m_menubar->FindItem(Ids::kRecentFilesMenu))
            item->SetEnabled(m_recentFiles->GetCount() > 0);
    event.Skip();
}

void MvStudioMainWin::OnOpenActorDropDown(wxCommandEvent&)
{
    MvThemedButtonWindow* load = FindToolButton(Ids::kOpenActor);
    if (load && m_recentFiles && m_recentFiles->GetCount() > 0 && m_recentFilesMenu)
    {
        const wxPoint screen = load->GetScreenPosition();
        MvMenu::Popup(m_recentFilesMenu, this, wxPoint(screen.x, screen.y + load->GetClientSize().y));
        return;
    }
    wxCommandEvent open(wxEVT_MENU, Ids::kOpenActor);
    open.SetEventObject(this);
    GetEventHandler()->ProcessEvent(open);
}

void MvStudioMainWin::OnViewCommand(wxCommandEvent& event)
{
    const int id = event.GetId();
    auto post = [](wxWindow* target, wxEventType type, int targetId) {
        if (!target)
            return;
        wxCommandEvent command(type, targetId);
        command.SetEventObject(target);
        target->GetEventHandler()->AddPendingEvent(command);
    };
    switch (id)
    {
    case Ids::kTimelineResetRange:
        post(FindView(kTimelineName), wxEVT_MENU, Ids::kViewTimelineResetRange);
        return;
    case Ids::kPhonemeBarOptions: post(FindView(kPhonemeBarName), wxEVT_MENU, Ids::kViewPhonemeBarOptions); return;
    case Ids::kAudioViewOptions: post(FindView(kAudioViewName), wxEVT_MENU, Ids::kViewAudioOptions); return;
    case Ids::kFaceGraphOptions: post(FindView(kFaceGraphName), wxEVT_MENU, Ids::kViewFaceGraphOptions); return;
    default: break;
    }
    const int button = MvQuickLaunchButtonForCommand(id);
    if (button >= 0 && m_quickLaunchBar)
        post(m_quickLaunchBar, wxEVT_BUTTON, button);
}

MvMainWindowCommandState MvStudioMainWin::GetCommandState() const
{
    MvMainWindowCommandState state;
    MvActor* actor = m_session.GetActor();
    state.actorLoaded = actor != nullptr;
    if (actor)
        state.actorName = actor->GetNameAsCstr();
    state.actorPath = m_session.GetActorPath().GetData();
    state.selectedGroup = m_session.GetSelectedAnimGroupName().GetAsCstr();
    if (MvAnim* anim = m_session.GetSelectedAnim())
    {
        state.selectedAnim = m_session.GetSelectedAnimName().GetAsCstr();
        state.animHasAudioData = anim->GetEditorOnlyData() != nullptr;
    }
    state.animCurrent = MvSessionProxy::GetCurrentAnim() != nullptr;
    state.frameRate = MvSessionProxy::GetFrameRate();
    state.currentTime = m_session.GetCurrentTime();
    float start = 0.0f;
    float end = 0.0f;
    MvTimeManager::GetTimeRange(start, end, 0);
    state.rangeStart = start;
    state.rangeEnd = end;
    state.actorFolder = MvStudioOptions::GetActorDirectory();
    state.importFolder = MvStudioOptions::GetImportDirectory();
    state.animsetFolder = MvStudioOptions::GetAnimsetDirectory();
    state.templatesFolder = MvStudioApp::GetTemplatesDirectory();
    state.renderAssetName = m_session.GetRenderAssetName().GetData();
    if (MvConsoleVariable* source = MvVM::FindConsoleVariable(MvString("fbx_export_input_file")))
        state.fbxSource = source->GetString().GetData();
    if (MvConsoleVariable* format = MvVM::FindConsoleVariable(MvString("fbx_export_format")))
        state.fbxFormat = format->GetInt();
    if (MvConsoleVariable* precision = MvVM::FindConsoleVariable(MvString("fbx_export_key_precision")))
        state.fbxKeyPrecision = precision->GetFloat();
    return state;
}

MvMainWindowCommandHost MvStudioMainWin::GetCommandHost()
{
    MvMainWindowCommandHost host;
    host.commands = m_session.GetCommandExecutor();
    host.promptToSaveChanges = [this] { return m_session.PromptToSaveChanges(); };
    host.isActorLoaded = [this] { return m_session.GetActor() != nullptr; };
    host.actorName = [this] {
        MvActor* actor = m_session.GetActor();
        return actor ? std::string(actor->GetNameAsCstr()) : std::string();
    };
    host.fileExists = [](const std::string& path) {
        struct stat info;
        return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    };
    host.setFbxSource = [](const std::string& path) {
        if (MvConsoleVariable* source = MvVM::FindConsoleVariable(MvString("fbx_export_input_file")))
            source->SetString(MvString(path.c_str()));
    };
    host.setAnimsetFolder = [](const std::string& folder) { MvStudioOptions::SetAnimsetDirectory(folder); };
    host.setRenderAssetName = [this](const std::string& name) { m_session.SetRenderAssetName(MvString(name.c_str())); };
    host.setDefaultAnalysisActor = [](const std::string& name) {
        MvSessionProxy::SetDefaultAnalysisActor(MvString(name.c_str()));
    };
    return host;
}

void MvStudioMainWin::BindCommands()
{
    Bind(wxEVT_MENU, &MvStudioMainWin::OnRecentFile, this, Ids::kFirstRecentFile, Ids::kLastRecentFile);
    for (int id : MvMainWindowHandledCommands())
        if (id < Ids::kFirstViewCommand || id > Ids::kLastViewCommand)
            Bind(wxEVT_MENU, &MvStudioMainWin::OnCommand, this, id);
}

void MvStudioMainWin::OnRecentFile(wxCommandEvent& event)
{
    if (!m_recentFiles)
        return;
    const int index = event.GetId() - Ids::kFirstRecentFile;
    if (index < 0 || index >= m_recentFiles->GetCount())
        return;
    const std::string path = m_recentFiles->GetFile(index).ToStdString(wxConvUTF8);
    if (MvRunRecentFile(path, GetCommandHost()).removeEntry && index < m_recentFiles->GetCount() &&
        m_recentFiles->GetFile(index).ToStdString(wxConvUTF8) == path)
        m_recentFiles->RemoveFile(index);
}

void MvStudioMainWin::OnCommand(wxCommandEvent& event)
{
    if (m_closing)
        return;
    const MvMainWindowCommandState state = GetCommandState();
    const MvMainWindowCommandHost host = GetCommandHost();
    switch (event.GetId())
    {
    case Ids::kNewActor: MvRunNewActor(state, host); return;
    case Ids::kOpenActor: MvRunOpenActor(state, host); return;
    case Ids::kCloseActor: MvRunCloseActor(host); return;
    case Ids::kToolSave:
    case Ids::kSaveActor: MvRunSaveActor(state, host); return;
    case Ids::kSaveActorAs: MvRunSaveActorAs(state, host); return;
    case Ids::kImportXmlActor: MvRunImportXmlActor(state, host); return;
    case Ids::kExportXmlActor: MvRunExportXmlActor(state, host); return;
    case Ids::kExportFbxBones: MvRunExportFbx(state, host, false); return;
    case Ids::kExportFbxFullSkeleton: MvRunExportFbx(state, host, true); return;
    case Ids::kPublish: m_dialogs->Publish(this); return;
    case Ids::kGlobalSearchAndReplace: MvRunGlobalSearchAndReplace(host); return;
    case Ids::kToolUndo:
    case Ids::kUndo: MvRunUndo(host); return;
    case Ids::kToolRedo:
    case Ids::kRedo: MvRunRedo(host); return;
    case Ids::kSelectPreviousTab: OnSelectPreviousTab(); return;
    case Ids::kToggleFullScreen: OnToggleFullScreen(); return;
    case Ids::kResetView:
    {
        wxCommandEvent reset(wxEVT_MENU, Ids::kTimelineResetRange);
        OnViewCommand(reset);
        return;
    }
    case Ids::kToggleCurveSelectPane: OnTogglePane(kCurveSelectName, Ids::kToggleCurveSelectPane); return;
    case Ids::kToggleFaceGraphSelectPane: OnTogglePane(kFaceGraphSelectName, Ids::kToggleFaceGraphSelectPane); return;
    case Ids::kAddViewport: MvRunAddViewport(host); return;
    case Ids::kRenameActor: MvRunRenameActor(state, host); return;
    case Ids::kNodeGroupManager:
    {
        MvStayOnTopSuspended suspended(MvGetStayOnTopSuspension());
        m_dialogs->NodeGroupManager({this, m_session.GetActor(), &m_mediator, host.commands});
        return;
    }
    case Ids::kAnimationManager:
    {
        MvStayOnTopSuspended suspended(MvGetStayOnTopSuspension());
        m_dialogs->AnimationManager({this, m_session.GetActor(), &m_mediator, host.commands});
        return;
    }
    case Ids::kCurveManager:
    {
        const bool both = !state.selectedGroup.empty() && !state.selectedAnim.empty();
        MvStayOnTopSuspended suspended(MvGetStayOnTopSuspension());
        m_dialogs->CurveManager({this, m_session.GetActor(), &m_mediator, host.commands},
                                both ? state.selectedGroup : std::string(), both ? state.selectedAnim : std::string());
        return;
    }
    case Ids::kAnalysisTake: MvRunAnalysisTake(state, host); return;
    case Ids::kExportTemplate: MvRunExportTemplate(state, host); return;
    case Ids::kSyncToTemplate: MvRunSyncToTemplate(state, host); return;
    case Ids::kMountAnimSet: MvRunMountAnimSet(state, host); return;
    case Ids::kUnmountAnimSet: MvRunUnmountAnimSet(state, host); return;
    case Ids::kImportAnimSet: MvRunImportAnimSet(state, host); return;
    case Ids::kExportAnimSet: MvRunExportAnimSet(state, host); return;
    case Ids::kEditDefaultBoneWeights:
        if (state.actorLoaded)
            m_dialogs->DefaultBoneWeights(this);
        return;
    case Ids::kChangeRenderAsset: MvRunChangeRenderAsset(state, host); return;
    case Ids::kChangeDefaultAnalysisActor:
    case Ids::kChangeAnalysisActor:
    {
        MvMainWindowCommandState withNames = state;
        std::string selected;
        MvGetAnalysisActorNames(withNames.analysisActorNames, selected);
        if (event.GetId() == Ids::kChangeAnalysisActor)
            MvRunChangeAnalysisActor(withNames, host);
        else
            MvRunChangeDefaultAnalysisActor(withNames, host);
        return;
    }
    case Ids::kPreviousFrame: MvRunFrameStep(state, host, false); return;
    case Ids::kNextFrame: MvRunFrameStep(state, host, true); return;
    case Ids::kTogglePlayback: OnTogglePlayback(); return;
    case Ids::kChangeAudio: MvRunChangeAudio(state, host); return;
    case Ids::kRemoveAudio: MvRunRemoveAudio(state, host); return;
    case Ids::kCreateAnimation: m_dialogs->CreateAnimation(this); return;
    case Ids::kReanalyze: OnReanalyze(state, host); return;
    case Ids::kOptions: OnOptions(); return;
    case Ids::kAbout: m_dialogs->About(this); return;
    case Ids::kHelpContents: MvShowOnlineDocumentation("Main"); return;
    case Ids::kCheckForUpdates: MvStudioApp::CheckForUpdates(false); return;
    case Ids::kForums:
    {
        const std::string address = MvStudioApp::GetForumUrl();
        if (address.empty())
            MvConsoleMsg("This build names no forum address.");
        else if (MvOpenWebAddress(MvString(address.c_str())) == MvOpenWebAddressResult::Refused)
            MvConsoleError("The forum address is not an http or https address: %s", address.c_str());
        return;
    }
    case Ids::kExit:
        if (MvRunExit(host))
            event.Skip();
        return;
    default: event.Skip(); return;
    }
}

void MvStudioMainWin::OnSelectPreviousTab()
{
    if (!m_notebook || m_notebook->GetSelection() < 0 || !m_previousPage)
        return;
    for (int i = 0; i < m_notebook->GetPageCount(); ++i)
        if (m_notebook->GetPage(i) == m_previousPage)
        {
            m_notebook->SetSelection(i);
            return;
        }
}

void MvStudioMainWin::OnToggleFullScreen()
{
    m_fullScreen = !m_fullScreen;
    ShowFullScreen(m_fullScreen, wxFULLSCREEN_NOCAPTION | wxFULLSCREEN_NOBORDER | wxFULLSCREEN_NOSTATUSBAR);
    if (MvMenu* view = m_menubar->FindMenu("View"))
        view->CheckItem(Ids::kToggleFullScreen, m_fullScreen);
}

void MvStudioMainWin::OnTogglePane(const char* name, int id)
{
    wxAuiPaneInfo& pane = m_dockManager.GetPane(name);
    if (!pane.IsOk() || !FindView(name))
        return;
    pane.Show(!pane.IsShown());
    if (MvMenu* view = m_menubar->FindMenu("View"))
        view->CheckItem(id, pane.IsShown());
    m_dockManager.Update();
}

void MvStudioMainWin::OnTogglePlayback()
{
    MvStudioAnimPlayer* player = MvStudioAnimPlayer::Find();
    if (!player)
        return;
    if (player->IsPlaying())
    {
        player->Stop(false);
        return;
    }
    auto* timeline = dynamic_cast<MvNewTimelineWidget*>(FindView(kTimelineName));
    player->Play(timeline && timeline->GetLoopFromCursor(), false);
}

void MvStudioMainWin::OnReanalyze(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host)
{
    MvAnim* anim = m_session.GetSelectedAnim();
    const MvAnimEditorOnlyData* data = anim ? anim->GetEditorOnlyData() : nullptr;
    if (!data)
        return;
    MvReanalyzeInput input;
    input.audioPath = data->GetAudioPathFull().GetData();
    input.language = data->GetLanguage().GetData();
    input.analysisActor = data->GetAnalysisActor().GetData();
    input.textEncodingHint = data->GetTextFileOriginalEncoding().GetData();
    MvCreateAnimOptions options;
    if (!MvPrepareReanalyze(state, input, host, options))
        return;
    const MvPreviewAnimationSettings preview = data->GetPreviewAnimationSettings();
    MvArray<MvName> curves;
    MvSessionProxy::GetSelectedAnimCurves(curves);
    MvSessionProxy::AnalyzeFile(MvString(input.audioPath.c_str()), MvWString(kMvUseTxtFile), options);
    MvAnim* after = m_session.GetSelectedAnim();
    if (after && after->GetEditorOnlyData())
    {
        bool accepted = false;
        m_mediator.OnSetPreviewAnimationSettings(nullptr, preview, accepted);
        m_mediator.OnRefresh(nullptr);
    }
    MvSessionProxy::SetSelectedAnimCurves(curves);
    MvSessionProxy::ActorInternalDataChanged(ADCF_Curves);
    MvVM::FlushUndoRedo();
}

void MvStudioMainWin::OnOptions()
{
    MvStudioOptionsDialog dialog(this, 5108, "Movara Studio Options");
    MvStayOnTopSuspended suspended(MvGetStayOnTopSuspension());
    if (dialog.ShowModal() == wxID_OK)
        m_mediator.OnRefresh(nullptr);
}

void MvStudioMainWin::OnHelp(wxHelpEvent&)
{
    MvShowOnlineDocumentation("Main");
}

void MvStudioMainWin::OnCharHook(wxKeyEvent& event)
{
    // The toolkit here sends no help event for F1.
    if (event.GetKeyCode() == WXK_F1 && event.GetModifiers() == wxMOD_NONE)
    {
        MvShowOnlineDocumentation("Main");
        return;
    }
    // The accelerators come first, whatever window inside has the focus:
    // the toolkit tries its table only when the focused window leaves the
    // key alone, and several views take every key they get.
    const int flags = MvAcceleratorFlags(event);
    const int id = m_closing ? -1 : MvFindAcceleratorCommand(flags, event.GetKeyCode());
    if (id == -1)
    {
        event.Skip();
        return;
    }
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(this);
    GetEventHandler()->ProcessEvent(command);
}

void MvStudioMainWin::OnNotebookPageChanged(wxAuiNotebookEvent& event)
{
    const int previous = event.GetOldSelection();
    if (previous >= 0 && m_notebook && event.GetEventObject() == m_notebook->GetNotebook())
        m_previousPage = m_notebook->GetPage(previous);
    event.Skip();
}

bool MvStudioMainWin::IsTitleModified() const
{
    // Modified as the save prompt sees it: done commands since the save, or
    // a change outside the undo history.
    return m_servicesStarted && !m_closing ? m_session.IsModified() : m_session.GetModifiedFlag();
}

bool MvStudioMainWin::IsTitleCurrent() const
{
    const MvActor* actor = m_session.GetActor();
    return m_titleShown.known && m_titleShown.actorLoaded == (actor != nullptr) &&
           m_titleShown.unsavedChanges == IsTitleModified() &&
           m_titleShown.actorPath == m_session.GetActorPath().GetData() &&
           m_titleShown.actorName == (actor ? actor->GetNameAsCstr() : "");
}

void MvStudioMainWin::UpdateTitle()
{
    MvMainWindowTitleInput input;
    input.actorPath = m_session.GetActorPath().GetData();
    input.actorLoaded = m_session.GetActor() != nullptr;
    if (MvActor* actor = m_session.GetActor())
        input.actorName = actor->GetNameAsCstr();
    input.undoStackEmpty = true;
    input.unsavedChanges = IsTitleModified();
    input.productName = MvGetProductName();
    const wxString title = wxString::FromUTF8(MvMainWindowTitle(input).c_str());
    if (title != GetTitle())
        SetTitle(title);
    m_titleShown = {true, input.actorLoaded, input.unsavedChanges, std::move(input.actorPath),
                    std::move(input.actorName)};
}

void MvStudioMainWin::TransferWindowPlacement(bool restore)
{
    if (!restore)
    {
        MvStudioOptions::SetMainWindowRect(GetRect());
        MvStudioOptions::SetMainWindowMaximized(IsMaximized());
        return;
    }
    const MvMainWindowPlacement placement =
        MvRestoredPlacement(MvStudioOptions::GetMainWindowRect(), MvStudioOptions::GetMainWindowMaximized(),
                            MvCurrentMonitors(), MvStudioApp::IsSafeMode());
    if (placement.rect)
        SetSize(*placement.rect);
    if (placement.maximize)
        Maximize(true);
    else if (!m_shown)
        m_placeOnceFramed.Keep();
}

void MvStudioMainWin::OnMove(wxMoveEvent& event)
{
    event.Skip();
    m_placeOnceFramed.OnSizeOrMove();
}

void MvStudioMainWin::OnShown()
{
    MvTearoffSettingsSections sections([this](wxConfigBase& config, bool loading) {
        MvConfig pass(config);
        m_mediator.OnSerializeConfig(nullptr, &pass, loading);
    });
    MvStudioOptions::Load(&sections);
    TransferWindowPlacement(true);
    if (wxWindow* phonemeBar = FindPlace(kPhonemeBarName))
    {
        phonemeBar->SetMinSize(wxSize(-1, MvStudioOptions::GetPhonemeBarHeight()));
        MvFitPaneHeight(phonemeBar);
    }
    m_shown = true;
}

void MvStudioMainWin::OnIdleSpacingChanged(MvConsoleVariable& variable)
{
    m_idleThrottle.SetSpacingText(variable.GetString().GetData());
    MvPythonSignalManager::SetIdleSpacing(m_idleThrottle.GetSpacing());
}

void MvStudioMainWin::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (m_closing)
        return;
    if (m_idleThrottle.ShouldEmit(LocalSeconds(), wxTheApp && wxTheApp->IsActive()))
        EmitIdleSignal();
    // Loads, saves, renames, undo and close all end in an idle: the title
    // follows them without each telling it, made anew only when what it
    // shows changed.
    if (!IsTitleCurrent())
        UpdateTitle();
    // Only from the application's own loop: the start-up actions may let
    // events through before it runs, the pictures need them done, and a
    // modal box's loop is idle too.
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (m_shown && !m_picturesDone && loop && loop->IsMain() && !loop->IsYielding())
    {
        const char* folder = std::getenv(kMvStudioPicturesVariable);
        if (!folder || !*folder)
        {
            m_picturesDone = true;
            return;
        }
        m_picturesDone = true;
        CallAfter([this, target = std::string(folder)] {
            if (!WriteTabPictures(target))
                MvConsoleError("Could not write the window's pictures into %s.", target.c_str());
            // Nobody watches this run: a save prompt must not hold the close.
            MvVM::ExecuteCommand(MvString("set -n \"g_unattended\" -v \"1\""));
            MvVM::ExecuteCommand(MvString("quit"));
        });
    }
}

void MvStudioMainWin::EmitIdleSignal()
{
    MvPythonRaiseSignal("idle", MvArray<MvString>());
}

bool MvStudioMainWin::WriteTabPictures(const std::string& folder)
{
    if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST)
        return false;
    bool written = true;
    const int selected = m_notebook->GetSelection();
    for (int i = 0; i < m_notebook->GetPageCount(); ++i)
    {
        m_notebook->SetSelection(i);
        Layout();
        m_clientWindow->Layout();
        const wxImage picture = MvCaptureWindow(*this);
        const std::string path = folder + "/" + m_notebook->GetPageText(i).ToStdString(wxConvUTF8) + ".png";
        written = picture.IsOk() && picture.SaveFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_PNG) && written;
    }
    if (selected >= 0)
        m_notebook->SetSelection(selected);
    return written;
}

void MvStudioMainWin::OnClose(wxCloseEvent& event)
{
    // Once the services are gone nothing may prompt or run a command.
    if (m_closing)
    {
        event.Skip();
        return;
    }
    if (!m_session.PromptToSaveChanges() && event.CanVeto())
    {
        event.Veto();
        return;
    }
    // A script may ask for the close (the window's Close from Python):
    // the interpreter it runs in must not stop under it, so the shut-down
    // waits until the call has returned to the event loop.
    if (event.CanVeto() && MvPython::IsRunningScript())
    {
        event.Veto();
        CallAfter([this] { Close(true); });
        return;
    }
    RunShutdown();
    event.Skip();
}

void MvStudioMainWin::CloseOutsideModalLoops(bool unattended)
{
    // A quit from a timer or a script can come while a modal dialog runs
    // its loop: the shut-down would take the services from under it.
    bool modal = false;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
        {
            dialog->EndModal(wxID_CANCEL);
            modal = true;
        }
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (modal || (loop && !loop->IsMain()) || MvPython::IsRunningScript())
    {
        // Again once that loop has ended and the script has returned.
        m_closeUnattended = unattended;
        m_closeRetry.StartOnce(50);
        return;
    }
    MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString("g_unattended"));
    if (unattended && variable)
        variable->SetInt(1);
    Close();
}

void MvStudioMainWin::RunShutdown()
{
    if (m_closing || !m_servicesStarted)
        return;
    // Scripts' commands stop first (a thread's in flight ends): what
    // follows takes the services away under them.
    MvPython::StopTakingCommands();
    MvVM::ExecuteCommand(MvString("set -n \"py_enableoutputwindow\" -v \"0\""));
    m_closing = true;
    TransferWindowPlacement(false);
    MvTearoffSettingsSections sections([this](wxConfigBase& config, bool loading) {
        MvConfig pass(config);
        m_mediator.OnSerializeConfig(nullptr, &pass, loading);
    });
    MvStudioOptions::Save(&sections);
    MvTearoffWindow::CloseAll();
    m_session.OnAppShutdown(nullptr);
    if (MvConsoleVariable* spacing = MvVM::FindConsoleVariable(MvString("py_idle_signal_max_frequency")))
        spacing->SetOnChange(MvConsoleVariableOnChange());
    m_host.ClearWindow();
    m_host.SetProgressDisplays(nullptr);
    m_audioPlayer.reset();
    // It is a container of the workspace manager, which goes with the
    // windowless widgets.
    if (m_workspaceToolbar)
    {
        m_workspaceToolbar->Destroy();
        m_workspaceToolbar = nullptr;
    }
    m_windowless.Destroy(m_session);
    MvStudioAudioCache::Destroy();
    MvCameraManager::Destroy();
    MvStopStudioClocks();
    MvAudioLibShutdown();
    MvMenu::SetMainWindow(nullptr, nullptr);
    // The Logs tab goes with the frame; the log file stays open to the end.
    MvConsole::Instance()->SetMuted(true);
    m_servicesStarted = false;
    // Python outlives the windows: the script's menus, panels and their
    // handlers are destroyed with the frame, after this returns.
    s_finishPending = true;
}

void MvStudioMainWin::FinishShutdown()
{
    if (!s_finishPending)
        return;
    s_finishPending = false;
    // What the toolkit still holds may call Python (wx.CallAfter's events,
    // a script's own frames): it goes while Python still lives.
    if (wxTheApp)
    {
        wxTheApp->ProcessPendingEvents();
        const std::vector<wxWindow*> windows(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
        for (wxWindow* window : windows)
            window->Destroy();
        wxTheApp->ProcessPendingEvents();
    }
    MvStopStudioPython();
    MvPulse::Destroy();
    MvMenu::ShutdownMenuSystem();
    MvStopStudioEngine();
    MvConsole::Close();
}

MV_NAMESPACE_END
