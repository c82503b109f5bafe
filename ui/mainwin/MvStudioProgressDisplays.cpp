/*
 * Forwards the application's progress calls to free functions that keep one global and one task
 * display for the whole program. The object itself holds just the parent window, so two such
 * objects would drive the same displays.
 */
#include "ui/mainwin/MvStudioProgressDisplays.h"

#include "ui/controls/MvRepaintDueWindows.h"
#include "ui/mainwin/MvProgressDialogs.h"

MV_NAMESPACE_BEGIN

MvStudioProgressDisplays::~MvStudioProgressDisplays()
{
    // Both displays go with this object, even if their Close or DestroyTask was not called.
    MvDestroyTaskProgressDialog();
    MvDestroyProgressDialog();
}

void MvStudioProgressDisplays::Open(const std::string& title) { MvCreateProgressDialog(title, m_parent); }
void MvStudioProgressDisplays::OpenWithCancel(const std::string& title) { MvCreateProgressDialog(title, m_parent, true); }
bool MvStudioProgressDisplays::Cancelled() const
{
    // Null while no display is open, which counts as not cancelled.
    const MvProgressDialog* dialog = MvGetProgressDialog();
    return dialog && dialog->WasCancelled();
}
void MvStudioProgressDisplays::Update(float fraction) { MvUpdateProgressDialog(fraction); }
void MvStudioProgressDisplays::RepaintWindows() { MvRepaintDueWindows(); }
void MvStudioProgressDisplays::Close() { MvDestroyProgressDialog(); }
void MvStudioProgressDisplays::CloseUnfinished() { MvDestroyUnfinishedProgressDialog(); }
void MvStudioProgressDisplays::CreateTask(const std::string& title, int levels)
{
    MvCreateTaskProgressDialog(title, m_parent, levels);
}
void MvStudioProgressDisplays::DestroyTask() { MvDestroyTaskProgressDialog(); }
void MvStudioProgressDisplays::ClearConsoleLine() { MvClearConsoleProgressLine(); }

MV_NAMESPACE_END
