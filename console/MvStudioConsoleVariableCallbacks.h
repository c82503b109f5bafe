#pragma once
// The on-change and getter callbacks that the studio's console variables
// are registered with. They belong to the layers above the engine (audio
// player, face-graph editor, analysis widget, Python, progress dialog,
// session); each layer fills its own, and an empty one means no callback.

#include "console/MvConsoleVariable.h"

MV_NAMESPACE_BEGIN

struct MvStudioConsoleVariableCallbacks
{
    MvConsoleVariableOnChange onAudioSystemChanged;              // g_audiosystem
    MvConsoleVariableOnChange onEnableUnrealNodesChanged;        // fg_enableunrealnodes
    MvConsoleVariableOnChange onAudioMinChanged;                 // a_audiomin
    MvConsoleVariableOnChange onAudioMaxChanged;                 // a_audiomax
    MvConsoleVariableOnChange onIdleSignalMaxFrequencyChanged;   // py_idle_signal_max_frequency
    MvConsoleVariableOnChange onOverallProgressChanged;          // pp_overall_progress
    MvConsoleVariableOnChange onTaskNameChanged;                 // pp_task_name
    MvConsoleVariableOnChange onTaskProgressChanged;             // pp_task_progress
    MvConsoleVariableOnChange onSubtaskNameChanged;              // pp_subtask_name
    MvConsoleVariableOnChange onSubtaskProgressChanged;          // pp_subtask_progress
    MvConsoleVariableOnChange onFbxExportInputFileChanged;       // fbx_export_input_file
    MvConsoleVariableGetter getFbxExportInputFile;               // fbx_export_input_file
};

MV_NAMESPACE_END
