#pragma once
// The Logs tab: every console message in "General" and once more in the
// tab of its level, the "SDK" page of the runtime's log, and one tab per
// plug-in log. The tabs sit in a notebook inside the widget's own dock
// manager, so panes can dock on the page.

#include <memory>
#include <string>
#include <vector>

#include <wx/window.h>

#include "app/MvPluginLog.h"
#include "console/MvConsoleView.h"
#include "ui/widgets/console/MvConsoleRouting.h"

MV_NAMESPACE_BEGIN

class MvAuiManager;
class MvLogView;
class MvNotebook;
class MvPluginLogView;
class MvSDKLogPage;

class MvConsoleWidget : public MvConsoleView, public MvPluginLogViews, public wxWindow
{
public:
    explicit MvConsoleWidget(wxWindow* parent);
    ~MvConsoleWidget() override;

    // Narrow text is UTF-8.
    void Print(int level, const MvString& text) override;
    void Print(int level, const MvWString& text) override;

    // While held, the fixed tabs keep their lines and each takes them in
    // one append when released, in order and each with the time it came
    // at: the studio prints many lines while its main window is built.
    void HoldLines();
    void ReleaseLines();

    MvNotebook* GetNotebook() const { return m_notebook; }
    MvAuiManager* GetDockManager() const { return m_dockManager.get(); }
    MvLogView* GetView(MvConsoleTab tab) const { return m_views[static_cast<size_t>(tab)]; }
    // The studio log every fixed tab names.
    const wxString& GetLogPath() const { return m_logPath; }

    // The "SDK" page over the runtime log file; made once, later calls
    // return the same page.
    MvSDKLogPage* AddSDKPage(const wxString& runtimeLogFile);
    MvSDKLogPage* GetSDKPage() const { return m_sdkPage; }

    // One tab per plug-in name, writing the file the application names for
    // it (MvStudioApp::GetPluginLogPath, in the Logs folder whatever the
    // name); asking again returns the same view.
    MvPluginLogView* CreatePluginLogView(const std::string& name, bool timestamps);
    // False, changing nothing, for a view this widget does not hold.
    bool DestroyPluginLogView(MvPluginLogView* view);
    const std::vector<MvPluginLogView*>& GetPluginViews() const { return m_pluginViews; }
    // The same for the application's plug-in logs, once installed there
    // (it uninstalls itself when it goes).
    MvPluginLog* CreatePluginLog(const std::string& name, bool timestamps) override;
    void DestroyPluginLog(MvPluginLog* log) override;

private:
    std::vector<MvLogView*> m_views;
    std::vector<MvPluginLogView*> m_pluginViews;  // pages of the notebook
    MvSDKLogPage* m_sdkPage = nullptr;
    MvNotebook* m_notebook = nullptr;
    std::unique_ptr<MvAuiManager> m_dockManager;
    wxString m_logPath;
};

MV_NAMESPACE_END
