#pragma once
// What the session needs of the program around it: the console, message
// boxes, the main window, console variables, hook scripts and Python
// signals. The application supplies it; the default one is headless (the
// command-line mode's behaviour): messages go to the console log and
// questions take their non-destructive answer.

#include <cstdint>

#include "console/MvConsoleLog.h"
#include "console/MvMessageBoxStyle.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvString.h"
#include "session/MvStudioAnalysisConfig.h"

MV_NAMESPACE_BEGIN

// The console log's levels the session prints at.
using MvSessionLevel = MvConsoleLevel::Value;
inline constexpr MvSessionLevel CL_Info = MvConsoleLevel::Info;
inline constexpr MvSessionLevel CL_Warning = MvConsoleLevel::Warning;
inline constexpr MvSessionLevel CL_Error = MvConsoleLevel::Error;

// The session names a box's buttons, icon and answer; the values are the
// message-box contract's style bits and answer codes, so a box passes to
// the program's toolkit unchanged.
enum MvMessageBoxButtons : int32_t
{
    MBB_OK = MBS_OK,
    MBB_YesNo = MBS_YesNo,
    MBB_YesNoCancel = MBS_YesNo | MBS_Cancel
};

enum MvMessageBoxIcon : int32_t
{
    MBI_None = 0,
    MBI_Information = MBS_IconInformation,
    MBI_Exclamation = MBS_IconExclamation,
    MBI_Error = MBS_IconError,
    MBI_Question = MBS_IconQuestion
};

enum MvMessageBoxAnswer : int32_t
{
    MBA_OK = MBR_OK,
    MBA_Yes = MBR_Yes,
    MBA_No = MBR_No,
    MBA_Cancel = MBR_Cancel,
    MBA_NotShown = MBR_NotShown
};

// The hook scripts that run beside an actor file.
enum MvScriptTrigger : int32_t
{
    ST_PreLoad = 1,
    ST_PostLoad = 2,
    ST_PreSave = 3,
    ST_PostSave = 4
};

// The slider workspaces' mode.
enum MvWorkspaceMode : int32_t
{
    WSM_Animate = 0,
    WSM_CreateCombiner = 1,
    WSM_VisualMapping = 2
};

class MvSessionHost
{
public:
    virtual ~MvSessionHost() = default;

    // Console lines at a level; outside text arrives as the whole line.
    virtual void Print(MvSessionLevel level, const MvString& text);
    // An error that also stays in the status line.
    virtual void PrintStatusError(const MvString& text);

    // A modal box; called only while a main window can show one.
    virtual MvMessageBoxAnswer ShowMessageBox(const MvString& text, const MvString& caption,
                                              MvMessageBoxButtons buttons, MvMessageBoxIcon icon);

    virtual bool HasMainWindow() const { return false; }
    // The menu command "Save Actor" (the main window picks a path when the
    // actor has none).
    virtual void SendSaveActorMenuCommand() {}
    virtual void UpdateMainWindow() {}
    virtual void UpdateMainWindowTitle() {}
    virtual bool CloseMainWindow() { return false; }

    // Console variables the session reads.
    virtual bool IsUnattended() const { return false; }
    virtual bool IsBatchAnalysisRunning() const { return false; }
    virtual MvString GetDefaultAnalysisActor() const { return MvString(); }
    virtual void SetLastActorFolder(const MvString&) {}
    // The user's last animation-set folder (/Directories/Animset).
    virtual void SetLastAnimSetFolder(const MvString&) {}
    // The folder the last XML actor import read from.
    virtual void SetLastImportFolder(const MvString&) {}
    // Directory analysis: batch mode (message boxes answer by themselves),
    // the user's last audio folder, the names a configuration may pick.
    // (the application also mutes the console view in command-line mode).
    virtual void SetBatchMode(bool) {}
    // The batch's progress dialog over the main window, with its Cancel
    // button; ProcessEvents lets the GUI run and tells whether Cancel was
    // pressed.
    virtual void OpenProgress(const MvString&) {}
    virtual void SetProgressMessage(const MvString&) {}
    virtual void SetProgress(float) {}
    virtual bool ProcessEvents() { return false; }
    // Paints what is due on screen, handling no event: a long step of the
    // batch (one file's analysis) keeps the windows painted.
    virtual void RepaintWindows() {}
    virtual void CloseProgress() {}
    // Closes the display of a batch that stopped before its end: it is not
    // shown as complete.
    virtual void CloseUnfinishedProgress() { CloseProgress(); }
    // The "preloadtext" Python signal (transcript path, language): a
    // listener may answer a replacement path.
    enum PreloadTextAnswer : int32_t
    {
        PTA_NotConnected,
        PTA_Answered,
        PTA_Failed
    };
    virtual PreloadTextAnswer PreloadText(const MvString&, const MvString&, MvString&) { return PTA_NotConnected; }
    // The "analysistextpreprocessor" Python signal (analysis text,
    // language), answered the same way: a listener may replace the text.
    virtual PreloadTextAnswer PreprocessAnalysisText(MvWString&, const MvString&) { return PTA_NotConnected; }
    virtual void SetLastAudioFolder(const MvString&) {}
    virtual MvStudioAnalysisConfigNames GetAnalysisConfigNames() const { return MvStudioAnalysisConfigNames(); }

    // User options the session's clocks and edits read (their defaults).
    virtual int32_t GetTimelineGridFormat() const { return 0; }  // an MvTimeFormat
    virtual bool GetSnapToFrame() const { return false; }
    virtual int32_t GetPhoneticAlphabet() const { return 0; }  // 0 Movara, 1 SAMPA, 2 IPA
    virtual int32_t GetDefaultFrameRate() const { return 24; }
    // Drag-and-drop analysis: the default language and text encoding hint,
    // and whether a missing transcript is warned about.
    virtual MvString GetDefaultAnalysisLanguage() const { return MvString(); }
    virtual MvString GetDefaultTextEncodingHint() const { return MvString("Autodetect"); }
    virtual bool GetShowDragDropAnalysisWarnings() const { return true; }
    // Held while files are dropped: an animation set is imported, not mounted.
    virtual bool IsShiftKeyDown() const { return false; }

    // The slider workspaces live above the session: their mode, emptying
    // them with the actor, a renamed node in their sliders. By default these
    // reach the installed MvSessionWorkspaces (session/MvSessionWorkspaces.h)
    // and do nothing without one.
    virtual int32_t GetWorkspaceMode() const;
    virtual void SetWorkspaceMode(int32_t mode);
    virtual void ClearWorkspaces();
    virtual void ChangeWorkspaceNodeName(const MvString& oldName, const MvString& newName);

    // The hook scripts of a trigger for an actor path, in the order they run.
    virtual MvArray<MvString> FindHookScripts(MvScriptTrigger, const MvString&) { return MvArray<MvString>(); }
    virtual void RunHookScript(const MvString&) {}

    // Python signals raised by the session; arguments as texts.
    virtual void RaisePythonSignal(const char*, const MvArray<MvString>&) {}

    // The task progress display of a publish run (levels: 0 title only,
    // 1 with the task row, 2 with the subtask row), moved by the pp_ console
    // variables while it is open; nothing without a main window.
    virtual void CreateTaskProgress(const MvString& /*title*/, int32_t /*levels*/) {}
    virtual void DestroyTaskProgress() {}
};

MV_NAMESPACE_END

MV_NAMESPACE_BEGIN

// A message box as the session asks it. Without a main window, in an
// unattended run and during a batch analysis nothing is shown: the text is
// printed (as a warning with the exclamation icon, an error with the error
// icon, otherwise as information) and OK is answered; a question is logged
// with the answer taken, the non-destructive one (No, or Cancel when
// offered), so a headless script never blocks.
MvMessageBoxAnswer MvMessageBox(MvSessionHost& host, const MvString& text, const MvString& caption,
                                MvMessageBoxButtons buttons, MvMessageBoxIcon icon);

MV_NAMESPACE_END
