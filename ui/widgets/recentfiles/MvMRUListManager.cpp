#include "ui/widgets/recentfiles/MvMRUListManager.h"

#include <wx/confbase.h>
#include <wx/filename.h>

#include "runtime/core/MvAbsolutePath.h"
#include "ui/widgets/framework/MvConfig.h"

MV_NAMESPACE_BEGIN

namespace
{

wxString Key(int index)
{
    return wxString::Format("/MRUList/File%d", index);
}

// Narrow paths meet wide text through the C library's conversion; bytes
// it cannot convert are kept as UTF-8.
wxString Wide(const MvString& path)
{
    const wxString wide(path.GetData(), wxConvLibc, path.Length());
    return wide.empty() && path.Length() != 0 ? wxString::FromUTF8(path.GetData(), path.Length()) : wide;
}

}  // namespace

MvMRUListManager::MvMRUListManager(MvWidgetMediator* mediator)
    : MvWidget(mediator), m_history(kMaxFiles, kFirstId)
{
}

MvMRUListManager::~MvMRUListManager() = default;

void MvMRUListManager::SetMenu(MvMenu* menu)
{
    m_menu = menu;
    RebuildRows();
}

wxString MvMRUListManager::GetFile(int index) const
{
    if (index < 0 || index >= GetCount())
        return wxString();
    return m_history.GetHistoryFile(static_cast<size_t>(index));
}

void MvMRUListManager::RemoveFile(int index)
{
    if (index < 0 || index >= GetCount())
        return;
    m_history.RemoveFileFromHistory(static_cast<size_t>(index));
    RebuildRows();
}

void MvMRUListManager::Add(const MvString& path)
{
    // The list outlives the working folder: a relative name would replace
    // the entry of the same file and later name another file, or none.
    m_history.AddFileToHistory(Wide(MvAbsolutePath(path)));
    RebuildRows();
}

void MvMRUListManager::OnLoadActor(MvNotificationSender, const MvString& path)
{
    if (wxFileName(Wide(path)).GetExt().Lower() == "movara")
        Add(path);
}

void MvMRUListManager::OnSaveActor(MvNotificationSender, const MvString& path)
{
    Add(path);
}

void MvMRUListManager::OnSerializeConfig(MvNotificationSender, MvConfig* config, bool loading)
{
    if (config)
        Serialize(config->GetSettings(), loading);
}

void MvMRUListManager::Serialize(wxConfigBase& config, bool loading)
{
    if (!loading)
    {
        // Keys past the count are left as they are.
        for (int i = 0; i < GetCount(); ++i)
            config.Write(Key(i), GetFile(i));
        return;
    }
    for (int i = kMaxFiles - 1; i >= 0; --i)
    {
        const wxString path = config.Read(Key(i), wxString());
        if (!path.empty())
            m_history.AddFileToHistory(path);
    }
    RebuildRows();
}

void MvMRUListManager::RebuildRows()
{
    if (!m_menu)
        return;
    m_menu->Clear();
    for (int i = 0; i < GetCount(); ++i)
        m_menu->AppendItem(kFirstId + i, GetFile(i));
}

MV_NAMESPACE_END
