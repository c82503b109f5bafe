#pragma once
// The process-wide progress displays: the global one (actor loads,
// published saves, baking), the task one that the pp_* console variables
// drive (publishing, XML imports, scripts' beginProgressDisplay), and the
// audio layer's displays. A second create ends the display before it, so
// the studio is never left disabled by a display nobody holds.

#include <string>

#include "analysis/audio/MvAudioProgressDisplay.h"
#include "ui/mainwin/MvProgressDialog.h"

MV_NAMESPACE_BEGIN

class MvConsoleVariable;

void MvCreateProgressDialog(const std::string& title, wxWindow* parent, bool withCancel = false);
void MvUpdateProgressDialog(float fraction);
void MvDestroyProgressDialog();
// Without driving it to 100 %: a console run shows no completion line.
void MvDestroyUnfinishedProgressDialog();
MvProgressDialog* MvGetProgressDialog();

void MvCreateTaskProgressDialog(const std::string& title, wxWindow* parent, int levels);
void MvDestroyTaskProgressDialog();
MvProgressDialog* MvGetTaskProgressDialog();

// The task display's values, directly; nothing without a task display.
void MvSetTaskDialogOverallProgress(float fraction);
void MvSetTaskDialogTaskName(const std::string& name);
void MvSetTaskDialogTaskProgress(float fraction);
void MvSetTaskDialogSubtaskName(const std::string& name);
void MvSetTaskDialogSubtaskProgress(float fraction);

// The same from the pp_* variables' on-change callbacks.
void MvOnOverallProgressChanged(MvConsoleVariable& variable);
void MvOnTaskNameChanged(MvConsoleVariable& variable);
void MvOnTaskProgressChanged(MvConsoleVariable& variable);
void MvOnSubtaskNameChanged(MvConsoleVariable& variable);
void MvOnSubtaskProgressChanged(MvConsoleVariable& variable);
// Puts the five callbacks on the registered variables, and takes them off.
void MvAttachProgressVariableCallbacks();
void MvDetachProgressVariableCallbacks();

// The studio's audio progress: a display over the main window, none in
// command-line mode (audio work prints no progress lines there) and none
// for audio work on another thread (a batch analysis's workers resample the
// files ahead): the toolkit's windows belong to the main thread.
class MvStudioAudioProgressDisplay : public MvAudioProgressDisplay
{
public:
    ~MvStudioAudioProgressDisplay() override;
    void Begin(const MvWString& title) override;
    void End() override;
    void Update(float fraction) override;
    bool IsShown() const { return m_dialog != nullptr; }

private:
    MvProgressDialog* m_dialog = nullptr;
};

class MvStudioAudioProgressDisplayFactory : public MvAudioProgressDisplayFactory
{
public:
    MvAudioProgressDisplay* Create() override { return new MvStudioAudioProgressDisplay(); }
};

MV_NAMESPACE_END
