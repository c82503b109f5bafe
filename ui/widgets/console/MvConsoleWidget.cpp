/*
 * Builds the log tabs and hands each message to the views that show it. The constructor makes one
 * view per entry of MvConsoleTabs, and Print finds its two targets through that order. Plug-in
 * views are kept in a list of their own as well as in the notebook, and creating and destroying
 * them must change both together. The plug-in log interface forwards to the same two methods as
 * direct callers use.
 */
#include "ui/widgets/console/MvConsoleWidget.h"

#include <algorithm>

#include <wx/aui/auibook.h>

#include "app/MvStudioApp.h"
#include "ui/controls/MvAuiManager.h"
#include "ui/controls/MvLogView.h"
#include "ui/controls/MvNotebook.h"
#include "ui/controls/MvPluginLogView.h"
#include "ui/controls/MvStudioAuiDockArtProvider.h"
#include "ui/widgets/console/MvConsoleText.h"
#include "ui/widgets/console/MvSDKLogPage.h"
#include "runtime/core/MvUtf8.h"

MV_NAMESPACE_BEGIN

namespace {

// Floating, active pane, transparent drag and hint, hint fade, no
// venetian-blinds fade.
constexpr unsigned int kDockFlags = 0xCF;
// Tabs at the bottom, split, move, scroll buttons, no border.
constexpr long kNotebookStyle = 0x200138;

}  // namespace

MvConsoleWidget::MvConsoleWidget(wxWindow* parent)
{
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, wxASCII_STR(wxPanelNameStr));
    m_dockManager = std::make_unique<MvAuiManager>(this, kDockFlags);
    m_dockManager->SetArtProvider(new MvStudioAuiDockArtProvider);
    m_notebook = new MvNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, kNotebookStyle);
    m_logPath = wxString::FromUTF8(MvStudioApp::GetLogsDirectory() + MvStudioApp::GetSessionFileName("studio-log.txt"));
    // The views are pushed in table order because GetView uses the tab's value as an index without
    // a check.
    for (const MvConsoleTabInfo& tab : MvConsoleTabs())
    {
        MvLogView* view = new MvLogView(m_notebook->GetNotebook(), m_logPath, tab.timestamps);
        m_notebook->AddPage(view, tab.caption);
        m_views.push_back(view);
    }
    m_dockManager->AddPane(m_notebook, wxAuiPaneInfo().CenterPane().Caption(""));
    // The dock manager lays out nothing until Update is called after AddPane.
    m_dockManager->Update();
}

MvConsoleWidget::~MvConsoleWidget()
{
    // Another object may have been installed since, and its registration must stay.
    if (MvStudioApp::GetPluginLogViews() == this)
        MvStudioApp::SetPluginLogViews(nullptr);
    // The manager is tied to this window's events, so it has to let go while the window still
    // exists, before the wxWindow base is destroyed.
    m_dockManager->UnInit();
    m_dockManager.reset();
}

void MvConsoleWidget::Print(int level, const MvString& text)
{
    Print(level, MvUtf8ToWide(text));
}

void MvConsoleWidget::Print(int level, const MvWString& text)
{
    const wxString line = MvConsoleTextFromWide(text);
    GetView(MvConsoleTab::General)->AppendText(line);
    GetView(MvConsoleTabForLevel(level))->AppendText(line);
}

void MvConsoleWidget::HoldLines()
{
    for (MvLogView* view : m_views)
        view->HoldLines();
}

void MvConsoleWidget::ReleaseLines()
{
    for (MvLogView* view : m_views)
        view->ReleaseLines();
}

MvSDKLogPage* MvConsoleWidget::AddSDKPage(const wxString& runtimeLogFile)
{
    if (!m_sdkPage)
    {
        m_sdkPage = new MvSDKLogPage(m_notebook->GetNotebook(), runtimeLogFile);
        m_notebook->AddPage(m_sdkPage, "SDK");
    }
    return m_sdkPage;
}

MvPluginLogView* MvConsoleWidget::CreatePluginLogView(const std::string& name, bool timestamps)
{
    // The name alone decides: a second request returns the first view and ignores its own
    // timestamps argument.
    for (MvPluginLogView* view : m_pluginViews)
        if (static_cast<const MvPluginLog*>(view)->GetName() == name)
            return view;
    // The file is where a log without a tab would write it, whatever the name.
    MvPluginLogView* view =
        new MvPluginLogView(m_notebook->GetNotebook(), name, MvStudioApp::GetPluginLogPath(name), timestamps);
    m_notebook->AddPage(view, wxString::FromUTF8(name));
    m_pluginViews.push_back(view);
    return view;
}

bool MvConsoleWidget::DestroyPluginLogView(MvPluginLogView* view)
{
    // Only pointer values are compared, so a view that was destroyed earlier is refused without
    // being touched.
    const auto found = std::find(m_pluginViews.begin(), m_pluginViews.end(), view);
    if (!view || found == m_pluginViews.end())
        return false;
    m_notebook->RemovePage(view);
    view->Destroy();
    // Once the entry is gone, asking for the same name makes a new view.
    m_pluginViews.erase(found);
    return true;
}

MvPluginLog* MvConsoleWidget::CreatePluginLog(const std::string& name, bool timestamps)
{
    return CreatePluginLogView(name, timestamps);
}

void MvConsoleWidget::DestroyPluginLog(MvPluginLog* log)
{
    // The cast gives null for a null log or one that is not a tab's view, and null is refused.
    DestroyPluginLogView(dynamic_cast<MvPluginLogView*>(log));
}

MV_NAMESPACE_END
