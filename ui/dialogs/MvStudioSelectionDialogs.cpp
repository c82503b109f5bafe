/*
 * Opens three modal dialogs over the application's top window, or with no parent when there is no
 * application object. Each method builds its dialog, suspends stay-on-top for as long as the
 * dialog runs, and copies results out before the dialog is destroyed. The two choosers write to
 * the caller's arguments only after OK.
 */
#include "ui/dialogs/MvStudioSelectionDialogs.h"

#include <wx/app.h>

#include "app/MvStayOnTopSuspension.h"
#include "session/MvSessionProxy.h"
#include "ui/dialogs/MvAnimCurveNameFilterSelectDlg.h"
#include "ui/dialogs/MvAnimManagerDialog.h"
#include "ui/dialogs/MvAnimSelectDialog.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

bool MvStudioSelectionDialogs::SelectAnimation(std::string& group, std::string& anim)
{
    MvAnimSelectDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
    MvStayOnTopSuspended suspended(MvGetStayOnTopSuspension());
    if (dialog.ShowModal() != wxID_OK)
        return false;
    group = dialog.GetAnimGroupName().GetAsCstr();
    anim = dialog.GetAnimName().GetAsCstr();
    return true;
}

bool MvStudioSelectionDialogs::SelectNodes(std::vector<std::string>& names)
{
    MvActor* actor = nullptr;
    MvSessionProxy::GetActor(actor);
    MvAnimCurveNameFilterSelectDlg dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, actor);
    MvStayOnTopSuspended suspended(MvGetStayOnTopSuspension());
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // Cleared only after OK, so cancelling keeps the caller's names; an OK with no results gives
    // an empty list.
    names.clear();
    for (size_t i = 0; i < dialog.GetNumResults(); ++i)
        names.push_back(dialog.GetResult(i));
    return true;
}

bool MvStudioSelectionDialogs::ShowAnimationManager()
{
    MvActor* actor = nullptr;
    MvSessionProxy::GetActor(actor);
    MvStudioSession* session = MvSessionProxy::GetSession();
    MvAnimManagerDialog dialog;
    // Without a session the manager gets a null command executor.
    dialog.Initialize(actor, nullptr, session ? session->GetCommandExecutor() : nullptr);
    if (!dialog.Create(wxTheApp ? wxTheApp->GetTopWindow() : nullptr))
        return false;
    MvStayOnTopSuspended suspended(MvGetStayOnTopSuspension());
    // The answer is ignored: true means that the manager was shown, not that anything was changed
    // in it.
    dialog.ShowModal();
    return true;
}

MV_NAMESPACE_END
