/*
 * Keeps two process-wide progress displays, one global and one for tasks, in holders that own at
 * most one dialog apiece. Creating a display first ends the one in the same holder, and the
 * setters do nothing while their holder is empty. Changes to the pp_* console variables reach the
 * task display through on-change callbacks, which have to be attached first. The audio display
 * stands apart: it owns its own dialog and makes one only on the main thread of a windowed studio.
 */
#include "ui/mainwin/MvProgressDialogs.h"

#include <memory>

#include <wx/thread.h>

#include "app/MvStudioApp.h"
#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "runtime/core/MvUtf8.h"
#include "ui/mainwin/MvConsoleProgressLine.h"

MV_NAMESPACE_BEGIN

namespace
{

// Returns the holder itself by reference, so callers can test, fill or reset it. The static inside
// is made at the first call, not at program start.
std::unique_ptr<MvProgressDialog>& GlobalDialog()
{
    static std::unique_ptr<MvProgressDialog> dialog;
    return dialog;
}

std::unique_ptr<MvProgressDialog>& TaskDialog()
{
    static std::unique_ptr<MvProgressDialog> dialog;
    return dialog;
}

// Ends a display: driven to 100 % first, so a console run always ends
// with the completion line.
void End(std::unique_ptr<MvProgressDialog>& dialog)
{
    // An empty holder is normal here: the create functions call this whether or not a display is
    // up, and a second destroy is harmless.
    if (!dialog)
        return;
    dialog->Update(1.0f);
    dialog.reset();
}

// The text is copied into the result before the expression ends, so nothing points into the
// variable's string afterwards.
std::string Text(MvConsoleVariable& variable) { return variable.GetString().GetData(); }
// Text that does not start with a number counts as 0: "0.25" gives 0.25, "abc" gives 0. The range
// is not checked here, since the dialog clamps what it gets.
float Fraction(MvConsoleVariable& variable) { return static_cast<float>(std::atof(variable.GetString().GetData())); }

}  // namespace

void MvCreateProgressDialog(const std::string& title, wxWindow* parent, bool withCancel)
{
    // Ending comes before the assignment because make_unique would otherwise build the new dialog
    // while the old one still existed.
    End(GlobalDialog());
    GlobalDialog() = std::make_unique<MvProgressDialog>(title, parent, withCancel, 0);
}

void MvUpdateProgressDialog(float fraction)
{
    if (GlobalDialog())
        GlobalDialog()->Update(fraction);
}

void MvDestroyProgressDialog() { End(GlobalDialog()); }
void MvDestroyUnfinishedProgressDialog()
{
    // Only a console display has a progress line to abandon. A window needs no such step, as
    // destroying it enables the other windows again.
    if (GlobalDialog() && GlobalDialog()->IsConsole())
        MvConsoleProgressLine::Abandon();
    GlobalDialog().reset();
}
// The pointer is borrowed and null when no display is up. It dangles after the next create or
// destroy, so it should not be kept.
MvProgressDialog* MvGetProgressDialog() { return GlobalDialog().get(); }

void MvCreateTaskProgressDialog(const std::string& title, wxWindow* parent, int levels)
{
    End(TaskDialog());
    // The task display never has a Cancel button; levels decides whether the task and subtask rows
    // exist.
    TaskDialog() = std::make_unique<MvProgressDialog>(title, parent, false, levels);
}

void MvDestroyTaskProgressDialog() { End(TaskDialog()); }
MvProgressDialog* MvGetTaskProgressDialog() { return TaskDialog().get(); }

void MvSetTaskDialogOverallProgress(float fraction)
{
    if (TaskDialog())
        TaskDialog()->Update(fraction);
}

void MvSetTaskDialogTaskName(const std::string& name)
{
    if (TaskDialog())
        TaskDialog()->SetTaskName(name);
}

void MvSetTaskDialogTaskProgress(float fraction)
{
    if (TaskDialog())
        TaskDialog()->SetTaskProgress(fraction);
}

void MvSetTaskDialogSubtaskName(const std::string& name)
{
    if (TaskDialog())
        TaskDialog()->SetSubtaskName(name);
}

void MvSetTaskDialogSubtaskProgress(float fraction)
{
    if (TaskDialog())
        TaskDialog()->SetSubtaskProgress(fraction);
}

// These five adapters only convert the variable's text and pass it on: setting pp_overall_progress
// to "0.4" ends in Update(0.4) on the task display.
void MvOnOverallProgressChanged(MvConsoleVariable& variable) { MvSetTaskDialogOverallProgress(Fraction(variable)); }
void MvOnTaskNameChanged(MvConsoleVariable& variable) { MvSetTaskDialogTaskName(Text(variable)); }
void MvOnTaskProgressChanged(MvConsoleVariable& variable) { MvSetTaskDialogTaskProgress(Fraction(variable)); }
void MvOnSubtaskNameChanged(MvConsoleVariable& variable) { MvSetTaskDialogSubtaskName(Text(variable)); }
void MvOnSubtaskProgressChanged(MvConsoleVariable& variable) { MvSetTaskDialogSubtaskProgress(Fraction(variable)); }

namespace
{

struct Attachment
{
    const char* name;
    void (*callback)(MvConsoleVariable&);
};

// Attach and detach both walk this table, so a variable added here is covered by both.
constexpr Attachment kProgressVariables[] = {
    {"pp_overall_progress", &MvOnOverallProgressChanged}, {"pp_task_name", &MvOnTaskNameChanged},
    {"pp_task_progress", &MvOnTaskProgressChanged},       {"pp_subtask_name", &MvOnSubtaskNameChanged},
    {"pp_subtask_progress", &MvOnSubtaskProgressChanged},
};

}  // namespace

void MvAttachProgressVariableCallbacks()
{
    for (const Attachment& attachment : kProgressVariables)
        if (MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString(attachment.name)))
            variable->SetOnChange(MvConsoleVariableOnChange(attachment.callback));
}

void MvDetachProgressVariableCallbacks()
{
    for (const Attachment& attachment : kProgressVariables)
        if (MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString(attachment.name)))
            variable->SetOnChange(MvConsoleVariableOnChange());
}

MvStudioAudioProgressDisplay::~MvStudioAudioProgressDisplay() { End(); }

void MvStudioAudioProgressDisplay::Begin(const MvWString& title)
{
    // When this returns early m_dialog is left alone; if it is null, the later Update and End
    // calls do nothing.
    if (MvStudioApp::IsCommandLineMode() || !wxThread::IsMain())
        return;
    // m_dialog is a raw owning pointer, so a second Begin must end the first dialog before the
    // pointer is overwritten.
    End();
    m_dialog = new MvProgressDialog(MvWideToUtf8(title).GetData(), nullptr, false, 0);
}

// Audio work and analyses run on this thread and report often: the display
// and the windows repaint, but no input is taken in the middle of them.
void MvStudioAudioProgressDisplay::Update(float fraction)
{
    if (m_dialog)
        m_dialog->UpdateRepaintingOnly(fraction);
}

void MvStudioAudioProgressDisplay::End()
{
    if (!m_dialog)
        return;
    // Full range goes through Update, not UpdateRepaintingOnly, so the dialog hides and the studio
    // is enabled before the delete. Clearing the pointer then makes a repeated End, or the
    // destructor's, do nothing.
    m_dialog->Update(1.0f);
    delete m_dialog;
    m_dialog = nullptr;
}

MV_NAMESPACE_END
