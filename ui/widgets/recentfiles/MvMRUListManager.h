#pragma once
// The actor files most recently loaded or saved, newest first, at most
// nine: the rows of the File menu's recent-files submenu (ids 5051 to
// 5059) and the "/MRUList/File%d" keys of the settings file. A view of the
// session: loads, saves and the configuration pass arrive as
// notifications.

#include <wx/filehistory.h>

#include "ui/controls/MvMenu.h"
#include "ui/widgets/framework/MvWidget.h"

class wxConfigBase;

MV_NAMESPACE_BEGIN

class MvMRUListManager : public MvWidget
{
public:
    static constexpr int kMaxFiles = 9;
    static constexpr int kFirstId = 5051;

    explicit MvMRUListManager(MvWidgetMediator* mediator);
    ~MvMRUListManager() override;

    // Not owned; its rows are rebuilt now and after every change.
    void SetMenu(MvMenu* menu);
    int GetCount() const { return static_cast<int>(m_history.GetCount()); }
    wxString GetFile(int index) const;
    void RemoveFile(int index);

    // Only actor files (".movara", any case) are remembered on load. Paths
    // are kept absolute, a relative one taken from the working folder.
    void OnLoadActor(MvNotificationSender sender, const MvString& path) override;
    void OnSaveActor(MvNotificationSender sender, const MvString& path) override;
    void OnSerializeConfig(MvNotificationSender sender, MvConfig* config, bool loading) override;

    // The configuration pass on the settings themselves.
    void Serialize(wxConfigBase& config, bool loading);

private:
    void Add(const MvString& path);
    void RebuildRows();

    wxFileHistory m_history;
    MvMenu* m_menu = nullptr;
};

MV_NAMESPACE_END
