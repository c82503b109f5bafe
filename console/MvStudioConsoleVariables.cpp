/*
 * Fills the console with the studio's variables from one constant table and takes them out again
 * by name. A row names where its default comes from and which callback it uses; registration walks
 * the table in order, turns the source into text, picks the callback from the set the hooks
 * return, and hands the result to MvVM. The hooks are asked only during registration, so the
 * layers above must have installed theirs before it runs. Unregistering and looking up a name need
 * nothing but the table.
 */
#include "console/MvStudioConsoleVariables.h"

#include "console/MvVM.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvVersion.h"

MV_NAMESPACE_BEGIN

namespace {

// Where a row's default comes from: a fixed text, or one of the computed
// facts of the product, the application and the runtime.
enum class DefaultSource
{
    // Stands first, so a zero-initialised row has this source; it is the one source that reads the
    // row's fixedDefault.
    Fixed,
    ProductName,
    // A formatted version text such as "2015.0", made from the number the hooks return. SdkVersion
    // below is the runtime's number written out in plain digits.
    ProductVersion,
    LaunchTime,
    ClientSpecRoot,
    AppDirectory,
    UserDirectory,
    SettingsDirectory,
    LogsDirectory,
    TemplatesDirectory,
    // This and the four sources after it come from the runtime itself; the hooks have no say in
    // them.
    AppVersion,
    SdkVersion,
    LicenseeName,
    LicenseeProjectName,
    LicenseeVersion
};

// Which of the hooks' callbacks a row is registered with.
enum class Callback
{
    // Gives the row an empty on-change callback and an empty getter.
    None,
    AudioSystem,
    EnableUnrealNodes,
    AudioMin,
    AudioMax,
    IdleSignalMaxFrequency,
    OverallProgress,
    TaskName,
    TaskProgress,
    SubtaskName,
    SubtaskProgress,
    FbxExportInputFile  // on-change and getter
};

// Short names that keep a table row on one line. A row with flags 0 has neither property: it is
// listed and can be written.
constexpr int32_t kReadOnly = MvConsoleVariableReadOnly;
constexpr int32_t kHidden = MvConsoleVariableHidden;

// One variable of the table. The row holds only constants, so the table can be constexpr;
// everything computed is looked up at registration through source and callback.
struct Row
{
    const char* name;
    DefaultSource source;
    // Must be non-null when source is Fixed, with "" for an empty default; the computed sources
    // leave it nullptr and never read it.
    const char* fixedDefault;
    int32_t flags;
    // Names a member of the callback set instead of holding it, because the set does not exist
    // until the hooks are asked.
    Callback callback;
};

// The order here is both the registration order and the index of MvGetStudioConsoleVariableName,
// so a row put in the middle shifts the index of the rows after it. Change
// kMvNumStudioConsoleVariables together with the rows: too many rows do not compile, but too few
// leave zeroed rows at the end whose name is a null pointer. Defaults are text whatever the
// variable means, which is why both "on" and "1" appear.
constexpr Row kRows[kMvNumStudioConsoleVariables] = {
    {"g_productname", DefaultSource::ProductName, nullptr, kReadOnly, Callback::None},
    {"g_productversion", DefaultSource::ProductVersion, nullptr, kReadOnly, Callback::None},
    {"g_applaunchtime", DefaultSource::LaunchTime, nullptr, kReadOnly, Callback::None},
    {"g_clientspecroot", DefaultSource::ClientSpecRoot, nullptr, kReadOnly, Callback::None},
    {"g_appdirectory", DefaultSource::AppDirectory, nullptr, kReadOnly, Callback::None},
    {"g_userdirectory", DefaultSource::UserDirectory, nullptr, kReadOnly, Callback::None},
    {"g_settingsdirectory", DefaultSource::SettingsDirectory, nullptr, kReadOnly, Callback::None},
    {"g_logsdirectory", DefaultSource::LogsDirectory, nullptr, kReadOnly, Callback::None},
    {"g_templatesdirectory", DefaultSource::TemplatesDirectory, nullptr, kReadOnly, Callback::None},
    {"g_appversion", DefaultSource::AppVersion, nullptr, kReadOnly, Callback::None},
    {"g_sdkversion", DefaultSource::SdkVersion, nullptr, kReadOnly, Callback::None},
    {"g_licenseename", DefaultSource::LicenseeName, nullptr, kReadOnly, Callback::None},
    {"g_licenseeprojectname", DefaultSource::LicenseeProjectName, nullptr, kReadOnly, Callback::None},
    {"g_licenseeversion", DefaultSource::LicenseeVersion, nullptr, kReadOnly, Callback::None},
    {"g_pizzaurl", DefaultSource::Fixed, "https://www.openstreetmap.org/search?query=pizza", kHidden, Callback::None},
    {"g_checkforupdatesonstartup", DefaultSource::Fixed, "on", 0, Callback::None},
    {"g_skipupdateversion", DefaultSource::Fixed, "0", 0, Callback::None},
    {"g_skipupgradeversion", DefaultSource::Fixed, "0", 0, Callback::None},
    {"g_maxaudioduration", DefaultSource::Fixed, "600.0", 0, Callback::None},
    {"g_playbackspeed", DefaultSource::Fixed, "1.0", 0, Callback::None},
    {"g_audiosystem", DefaultSource::Fixed, "openal", 0, Callback::AudioSystem},
    {"g_defaultanalysisactor", DefaultSource::Fixed, "Default", 0, Callback::None},
    {"g_usenewcoarticulation", DefaultSource::Fixed, "on", 0, Callback::None},
    {"g_unattended", DefaultSource::Fixed, "0", 0, Callback::None},
    {"g_autoaddmorphtargetnodes", DefaultSource::Fixed, "1", 0, Callback::None},
    {"fg_enableunrealnodes", DefaultSource::Fixed, "0", 0, Callback::EnableUnrealNodes},
    {"cw_historylength", DefaultSource::Fixed, "250", 0, Callback::None},
    {"pl_realtimeupdate", DefaultSource::Fixed, "0", 0, Callback::None},
    {"a_audiomin", DefaultSource::Fixed, "0.5", 0, Callback::AudioMin},
    {"a_audiomax", DefaultSource::Fixed, "90.0", 0, Callback::AudioMax},
    {"a_detectspeech", DefaultSource::Fixed, "auto", 0, Callback::None},
    {"a_devtrace", DefaultSource::Fixed, "0", kHidden, Callback::None},
    // How many files a batch analyses at once; 0: the machine's cores (at most 8).
    {"a_analysisthreads", DefaultSource::Fixed, "0", 0, Callback::None},
    {"py_scriptpath", DefaultSource::Fixed, "PYTHON_SHELL", 0, Callback::None},
    {"py_enableoutputwindow", DefaultSource::Fixed, "1", 0, Callback::None},
    {"py_idle_signal_max_frequency", DefaultSource::Fixed, "6", kHidden, Callback::IdleSignalMaxFrequency},
    {"po_bake_events_to_curves", DefaultSource::Fixed, "1", 0, Callback::None},
    {"po_collapse_face_graph", DefaultSource::Fixed, "0", 0, Callback::None},
    {"po_enable_compression", DefaultSource::Fixed, "1", 0, Callback::None},
    {"po_compression_framerate", DefaultSource::Fixed, "60", 0, Callback::None},
    {"po_compression_aggressiveness", DefaultSource::Fixed, "50", 0, Callback::None},
    {"po_should_compress_animation", DefaultSource::Fixed, "1", kHidden, Callback::None},
    {"po_path_to_audio_format", DefaultSource::Fixed, "relative", 0, Callback::None},
    {"po_remove_anim_editor_only_data", DefaultSource::Fixed, "1", 0, Callback::None},
    {"po_remove_mapping", DefaultSource::Fixed, "1", 0, Callback::None},
    {"po_remove_phon_word_lists", DefaultSource::Fixed, "1", 0, Callback::None},
    {"po_remove_event_templates", DefaultSource::Fixed, "1", 0, Callback::None},
    {"po_excluded_anim_groups", DefaultSource::Fixed, "", 0, Callback::None},
    {"po_target_platform", DefaultSource::Fixed, "pc", 0, Callback::None},
    {"po_destination_dir", DefaultSource::Fixed, "", 0, Callback::None},
    {"pp_overall_progress", DefaultSource::Fixed, "0", 0, Callback::OverallProgress},
    {"pp_task_name", DefaultSource::Fixed, "unnamed", 0, Callback::TaskName},
    {"pp_task_progress", DefaultSource::Fixed, "0", 0, Callback::TaskProgress},
    {"pp_subtask_name", DefaultSource::Fixed, "unnamed", 0, Callback::SubtaskName},
    {"pp_subtask_progress", DefaultSource::Fixed, "0", 0, Callback::SubtaskProgress},
    {"fbx_export_format", DefaultSource::Fixed, "0", 0, Callback::None},
    {"fbx_export_key_precision", DefaultSource::Fixed, "0.001", 0, Callback::None},
    {"fbx_export_input_file", DefaultSource::Fixed, "", 0, Callback::FbxExportInputFile},
    {"ogre_rendersystem", DefaultSource::Fixed, "opengl", 0, Callback::None},
    // The 3D client attaches its checks to the three camera defaults once
    // it exists.
    {"ogre_default_near_clip_distance", DefaultSource::Fixed, "0.5", 0, Callback::None},
    {"ogre_default_far_clip_distance", DefaultSource::Fixed, "10000.0", 0, Callback::None},
    {"ogre_default_fov", DefaultSource::Fixed, "45", 0, Callback::None},
    {"ogre_camera_transition_duration", DefaultSource::Fixed, "0.15", kHidden, Callback::None},
};

// Writes a number as plain digits, so 2150 becomes "2150". AppendInt takes a signed value, hence
// the cast; the digits match the input up to 2147483647.
MvString Decimal(uint32_t value)
{
    MvString text;
    text.AppendInt(static_cast<int32_t>(value));
    return text;
}

// The version text, with ".0" when it has no fractional part: 2150 gives
// "2015.0".
MvString ProductVersionText(uint32_t version)
{
    MvString text = MvFormatVersionString(version);
    // Text that already has a dot is returned as it is, so a version never gains a second
    // fractional part.
    if (text.FindFirst('.') == MvString::kNpos)
        text += ".0";
    return text;
}

// Turns a row's source into the default text at the moment of the call. Most of the cases ask the
// hooks, so the answer depends on which hooks are installed by then.
MvString DefaultOf(const Row& row, MvVMHooks& hooks)
{
    // There is no default label, which lets a compiler warn when a new source has no case here.
    switch (row.source)
    {
    case DefaultSource::Fixed: return MvString(row.fixedDefault);
    case DefaultSource::ProductName: return hooks.GetProductName();
    // The hooks give a number here, unlike their other answers, so it needs formatting first.
    case DefaultSource::ProductVersion: return ProductVersionText(hooks.GetProductVersion());
    case DefaultSource::LaunchTime: return hooks.GetLaunchTime();
    case DefaultSource::ClientSpecRoot: return hooks.GetClientSpecRoot();
    case DefaultSource::AppDirectory: return hooks.GetAppDirectory();
    case DefaultSource::UserDirectory: return hooks.GetUserDirectory();
    case DefaultSource::SettingsDirectory: return hooks.GetSettingsDirectory();
    case DefaultSource::LogsDirectory: return hooks.GetLogsDirectory();
    case DefaultSource::TemplatesDirectory: return hooks.GetTemplatesDirectory();
    case DefaultSource::AppVersion: return MvSDKGetVersionString();
    case DefaultSource::SdkVersion: return Decimal(MvSDKGetVersion());
    case DefaultSource::LicenseeName: return MvString(kMvArchiveLicenseeName);
    case DefaultSource::LicenseeProjectName: return MvString(kMvArchiveLicenseeProjectName);
    case DefaultSource::LicenseeVersion: return Decimal(MvSDKGetLicenseeVersion());
    }
    // Reached only for a value outside the enum's cases; the variable would then start with an
    // empty default.
    return MvString();
}

// Maps a row's callback tag to the matching member of the set. The member may itself be empty when
// its layer filled nothing in, and it is passed on in that state.
MvConsoleVariableOnChange OnChangeOf(Callback callback, const MvStudioConsoleVariableCallbacks& callbacks)
{
    switch (callback)
    {
    // Leaves the switch for the empty callback at the end, the same result as for an unlisted
    // value.
    case Callback::None: break;
    case Callback::AudioSystem: return callbacks.onAudioSystemChanged;
    case Callback::EnableUnrealNodes: return callbacks.onEnableUnrealNodesChanged;
    case Callback::AudioMin: return callbacks.onAudioMinChanged;
    case Callback::AudioMax: return callbacks.onAudioMaxChanged;
    case Callback::IdleSignalMaxFrequency: return callbacks.onIdleSignalMaxFrequencyChanged;
    case Callback::OverallProgress: return callbacks.onOverallProgressChanged;
    case Callback::TaskName: return callbacks.onTaskNameChanged;
    case Callback::TaskProgress: return callbacks.onTaskProgressChanged;
    case Callback::SubtaskName: return callbacks.onSubtaskNameChanged;
    case Callback::SubtaskProgress: return callbacks.onSubtaskProgressChanged;
    // Covers the on-change half only; the getter of this tag is chosen in
    // MvRegisterStudioConsoleVariables.
    case Callback::FbxExportInputFile: return callbacks.onFbxExportInputFileChanged;
    }
    return MvConsoleVariableOnChange();
}

}  // namespace

// Runs from MvVM::Startup. Defaults are worked out row by row, so a hook whose answer changes
// later does not alter a default already registered.
void MvRegisterStudioConsoleVariables()
{
    MvConsoleVariable::StaticClass();
    MvVMHooks& hooks = MvVM::GetHooks();
    // Fetched once, ahead of the loop, so the rows all draw on the same set of callbacks.
    const MvStudioConsoleVariableCallbacks callbacks = hooks.GetConsoleVariableCallbacks();
    for (const Row& row : kRows)
    {
        // fbx_export_input_file is the single row with a getter; the other rows pass an empty one.
        const MvConsoleVariableGetter getter =
            row.callback == Callback::FbxExportInputFile ? callbacks.getFbxExportInputFile : MvConsoleVariableGetter();
        MvVM::RegisterConsoleVariable(MvString(row.name), DefaultOf(row, hooks), row.flags,
                                      OnChangeOf(row.callback, callbacks), getter);
    }
}

// Goes by name alone and does not check who registered the variable, so it needs neither the hooks
// nor the callbacks and can run after they have changed.
void MvUnregisterStudioConsoleVariables()
{
    for (const Row& row : kRows)
        MvVM::UnregisterConsoleVariable(MvString(row.name));
}

// Returns a pointer to a string literal, which the caller must not free and which stays valid for
// the whole run. Index 62 gives "ogre_camera_transition_duration"; 63 and above give nullptr.
const char* MvGetStudioConsoleVariableName(uint32_t index)
{
    return index < kMvNumStudioConsoleVariables ? kRows[index].name : nullptr;
}

MV_NAMESPACE_END
