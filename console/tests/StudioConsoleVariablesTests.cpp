/*
 * Compares the studio's console variables with a table written out here: order, names, defaults,
 * flags and the rows that run a callback. StudioHooks supplies fixed folders, versions, a launch
 * time and callbacks, which makes the computed defaults predictable. Registration reads these
 * hooks, so they have to be installed before the variables are registered. The fixture does that
 * and empties the shared list of notified names; each test then registers the table directly or
 * through MvVM::Startup().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/MvStudioConsoleVariables.h"
#include "console/MvVM.h"
#include "console/testing/MvScopedConsoleEngine.h"

using namespace KelbruEnt::Mien;

namespace {

struct Expected
{
    const char* name;
    // Null means that the default is not compared as text. Only g_pizzaurl uses it, and a separate
    // check looks at how its value begins.
    const char* value;
    // Compared with GetFlags(). Rows with 1 are the read-only ones, and the five rows with 4 are
    // missing from the visible count.
    int32_t flags;
};

// The table, with the computed defaults that the test hooks below supply.
const Expected kTable[] = {
    {"g_productname", "Movara Studio Test", 1},
    {"g_productversion", "2015.3", 1},
    {"g_applaunchtime", "20261226093012345", 1},
    {"g_clientspecroot", "/spec/", 1},
    {"g_appdirectory", "/app/", 1},
    {"g_userdirectory", "/user/", 1},
    {"g_settingsdirectory", "/user/Settings/", 1},
    {"g_logsdirectory", "/user/Logs/", 1},
    {"g_templatesdirectory", "/user/Templates/", 1},
    {"g_appversion", "2015", 1},
    {"g_sdkversion", "2150", 1},
    {"g_licenseename", "Movara", 1},
    {"g_licenseeprojectname", "Movara Studio", 1},
    {"g_licenseeversion", "1000", 1},
    {"g_pizzaurl", nullptr, 4},
    {"g_checkforupdatesonstartup", "on", 0},
    {"g_skipupdateversion", "0", 0},
    {"g_skipupgradeversion", "0", 0},
    {"g_maxaudioduration", "600.0", 0},
    {"g_playbackspeed", "1.0", 0},
    {"g_audiosystem", "openal", 0},
    {"g_defaultanalysisactor", "Default", 0},
    {"g_usenewcoarticulation", "on", 0},
    {"g_unattended", "0", 0},
    {"g_autoaddmorphtargetnodes", "1", 0},
    {"fg_enableunrealnodes", "0", 0},
    {"cw_historylength", "250", 0},
    {"pl_realtimeupdate", "0", 0},
    {"a_audiomin", "0.5", 0},
    {"a_audiomax", "90.0", 0},
    {"a_detectspeech", "auto", 0},
    {"a_devtrace", "0", 4},
    {"a_analysisthreads", "0", 0},
    {"py_scriptpath", "PYTHON_SHELL", 0},
    {"py_enableoutputwindow", "1", 0},
    {"py_idle_signal_max_frequency", "6", 4},
    {"po_bake_events_to_curves", "1", 0},
    {"po_collapse_face_graph", "0", 0},
    {"po_enable_compression", "1", 0},
    {"po_compression_framerate", "60", 0},
    {"po_compression_aggressiveness", "50", 0},
    {"po_should_compress_animation", "1", 4},
    {"po_path_to_audio_format", "relative", 0},
    {"po_remove_anim_editor_only_data", "1", 0},
    {"po_remove_mapping", "1", 0},
    {"po_remove_phon_word_lists", "1", 0},
    {"po_remove_event_templates", "1", 0},
    {"po_excluded_anim_groups", "", 0},
    {"po_target_platform", "pc", 0},
    {"po_destination_dir", "", 0},
    {"pp_overall_progress", "0", 0},
    {"pp_task_name", "unnamed", 0},
    {"pp_task_progress", "0", 0},
    {"pp_subtask_name", "unnamed", 0},
    {"pp_subtask_progress", "0", 0},
    {"fbx_export_format", "0", 0},
    {"fbx_export_key_precision", "0.001", 0},
    {"fbx_export_input_file", "", 0},
    {"ogre_rendersystem", "opengl", 0},
    {"ogre_default_near_clip_distance", "0.5", 0},
    {"ogre_default_far_clip_distance", "10000.0", 0},
    {"ogre_default_fov", "45", 0},
    {"ogre_camera_transition_duration", "0.15", 4},
};
// The tests index kTable with the engine's count. Equal sizes keep that index in bounds, and a
// variable added on one side only stops the build.
static_assert(sizeof(kTable) / sizeof(kTable[0]) == kMvNumStudioConsoleVariables);

// Records which callback ran, by variable name.
std::vector<std::string>& Notified()
{
    // A callback receives nothing but the variable, so the list lives outside the fixture, which
    // empties it before each test.
    static std::vector<std::string> names;
    return names;
}

void Note(MvConsoleVariable& variable) { Notified().push_back(variable.GetNameAsString().GetData()); }

std::string& SessionFbxInput()
{
    static std::string text;
    return text;
}

void GetFbxInput(MvConsoleVariableGetterProxy& proxy)
{
    // A getter may set its value more than once, and the last one counts: the empty string set
    // first must not show when the variable is read.
    proxy.SetValue(MvString());
    proxy.SetValue(MvString(SessionFbxInput().c_str()));
}

class StudioHooks : public MvVMHooks
{
public:
    MvString GetClientSpecRoot() override { return MvString("/spec/"); }
    MvString GetAppDirectory() override { return MvString("/app/"); }
    MvString GetUserDirectory() override { return MvString("/user/"); }
    MvString GetSettingsDirectory() override { return MvString("/user/Settings/"); }
    MvString GetLogsDirectory() override { return MvString("/user/Logs/"); }
    MvString GetTemplatesDirectory() override { return MvString("/user/Templates/"); }
    MvString GetLaunchTime() override { return MvString("20261226093012345"); }
    MvString GetProductName() override { return MvString("Movara Studio Test"); }
    // The last digit becomes the part after the point: 2153 gives "2015.3" for g_productversion
    // and "2015" for g_appversion. g_sdkversion does not follow this number and stays "2150".
    uint32_t GetProductVersion() override { return 2153; }
    MvStudioConsoleVariableCallbacks GetConsoleVariableCallbacks() override
    {
        MvStudioConsoleVariableCallbacks callbacks;
        // The same function serves all eleven change callbacks, because it records the name of the
        // variable and so tells the rows apart.
        callbacks.onAudioSystemChanged = Note;
        callbacks.onEnableUnrealNodesChanged = Note;
        callbacks.onAudioMinChanged = Note;
        callbacks.onAudioMaxChanged = Note;
        callbacks.onIdleSignalMaxFrequencyChanged = Note;
        callbacks.onOverallProgressChanged = Note;
        callbacks.onTaskNameChanged = Note;
        callbacks.onTaskProgressChanged = Note;
        callbacks.onSubtaskNameChanged = Note;
        callbacks.onSubtaskProgressChanged = Note;
        callbacks.onFbxExportInputFileChanged = Note;
        callbacks.getFbxExportInputFile = GetFbxInput;
        return callbacks;
    }
};

class StudioConsoleVariablesTest : public ::testing::Test
{
protected:
    StudioConsoleVariablesTest()
    {
        Notified().clear();
        MvVM::SetHooks(new StudioHooks());
    }

    MvTesting::MvScopedConsoleEngine engine;
};

TEST_F(StudioConsoleVariablesTest, AllSixtyTwoInTableOrderWithDefaultsAndFlags)
{
    MvRegisterStudioConsoleVariables();
    ASSERT_EQ(MvVM::GetNumConsoleVariables(), kMvNumStudioConsoleVariables);
    // The five rows with flag 4 are registered and can be found by name, but they are not counted
    // as visible.
    EXPECT_EQ(MvVM::GetNumVisibleConsoleVariables(), kMvNumStudioConsoleVariables - 5);
    for (uint32_t i = 0; i < kMvNumStudioConsoleVariables; ++i)
    {
        MvConsoleVariable* variable = MvVM::GetConsoleVariableAt(i);
        EXPECT_EQ(variable->GetNameAsString(), kTable[i].name) << "row " << i + 1;
        EXPECT_STREQ(MvGetStudioConsoleVariableName(i), kTable[i].name);
        EXPECT_EQ(variable->GetFlags(), kTable[i].flags) << kTable[i].name;
        if (kTable[i].value)
        {
            EXPECT_EQ(variable->GetDefault(), kTable[i].value) << kTable[i].name;
        }
        // Without a change the value has to equal the default, also for the row whose default is
        // not compared above.
        EXPECT_EQ(variable->GetString(), variable->GetDefault()) << kTable[i].name;
    }
    // A find position of 0 means that the value starts with "http".
    EXPECT_EQ(MvVM::FindConsoleVariable(MvString("g_pizzaurl"))->GetString().Find(MvString("http")), 0u);
    EXPECT_EQ(MvVM::FindConsoleVariable(MvString("py_idle_signal_max_frequency"))->GetInt(), 6);
}

TEST_F(StudioConsoleVariablesTest, AWholeProductVersionGetsPointZero)
{
    class WholeVersion : public StudioHooks
    {
        // The override is private in this class but still takes effect, because the call comes
        // through the MvVMHooks interface.
        uint32_t GetProductVersion() override { return 2150; }
    };
    // Replaces the fixture's hooks before anything is registered, since the version defaults are
    // computed during registration.
    MvVM::SetHooks(new WholeVersion());
    MvRegisterStudioConsoleVariables();
    EXPECT_EQ(MvVM::FindConsoleVariable(MvString("g_productversion"))->GetString(), "2015.0");
    EXPECT_EQ(MvVM::FindConsoleVariable(MvString("g_appversion"))->GetString(), "2015");
}

TEST_F(StudioConsoleVariablesTest, CallbacksAreAttachedToTheirRowsOnly)
{
    MvRegisterStudioConsoleVariables();
    // None of the eleven defaults with a callback is "1", so every one of those rows really
    // changes. The read-only rows refuse the value. The list is not cleared after registration, so
    // an exact match also shows that registering notifies nobody.
    for (uint32_t i = 0; i < kMvNumStudioConsoleVariables; ++i)
        MvVM::GetConsoleVariableAt(i)->SetString(MvString("1"));
    EXPECT_EQ(Notified(), (std::vector<std::string>{"g_audiosystem", "fg_enableunrealnodes", "a_audiomin", "a_audiomax",
                                                    "py_idle_signal_max_frequency", "pp_overall_progress",
                                                    "pp_task_name", "pp_task_progress", "pp_subtask_name",
                                                    "pp_subtask_progress", "fbx_export_input_file"}));

    // Changed after the variable was set to "1", and yet the next read returns the new path: the
    // getter is asked when the value is read, and its answer goes before the stored text.
    SessionFbxInput() = "/actors/face.fbx";
    EXPECT_EQ(MvVM::FindConsoleVariable(MvString("fbx_export_input_file"))->GetString(), "/actors/face.fbx");
}

TEST_F(StudioConsoleVariablesTest, ReadOnlyRowsRefuseChanges)
{
    MvRegisterStudioConsoleVariables();
    MvConsoleVariable* name = MvVM::FindConsoleVariable(MvString("g_productname"));
    EXPECT_FALSE(name->SetString(MvString("Other")));
    EXPECT_EQ(name->GetString(), "Movara Studio Test");
    MvConsoleVariable* checks = MvVM::FindConsoleVariable(MvString("g_checkforupdatesonstartup"));
    checks->SetString(MvString("ON"));
    EXPECT_TRUE(checks->GetSwitch());
    // The two readings differ on purpose in what they accept: "2" is not an "on" for GetSwitch(),
    // but GetBool() takes it as true. The "ON" above shows that the switch ignores case.
    checks->SetString(MvString("2"));
    EXPECT_FALSE(checks->GetSwitch());
    EXPECT_TRUE(checks->GetBool());
}

TEST_F(StudioConsoleVariablesTest, RegistrationSkipsTakenNamesAndUnregistrationLeavesOthers)
{
    ASSERT_TRUE(MvVM::RegisterConsoleVariable(MvString("g_audiosystem"), MvString("mine"), 0));
    ASSERT_TRUE(MvVM::RegisterConsoleVariable(MvString("user_var"), MvString("kept"), 0));
    MvRegisterStudioConsoleVariables();
    // g_audiosystem takes the place of the studio's own row, so only user_var adds to the count.
    EXPECT_EQ(MvVM::GetNumConsoleVariables(), kMvNumStudioConsoleVariables + 1);
    EXPECT_EQ(MvVM::FindConsoleVariable(MvString("g_audiosystem"))->GetString(), "mine");
    MvUnregisterStudioConsoleVariables();
    // A second call finds nothing left to remove and must do no harm.
    MvUnregisterStudioConsoleVariables();
    // g_audiosystem is removed with the rest although the test registered it itself, because its
    // name is in the studio table. Only user_var remains.
    ASSERT_EQ(MvVM::GetNumConsoleVariables(), 1u);
    EXPECT_EQ(MvVM::GetConsoleVariableAt(0)->GetNameAsString(), "user_var");
}

TEST_F(StudioConsoleVariablesTest, TheEngineStartsWithThemAndShutsDownWithout)
{
    MvVM::Startup();
    EXPECT_EQ(MvVM::GetNumConsoleVariables(), kMvNumStudioConsoleVariables);
    // Shutdown removes this one too, unlike MvUnregisterStudioConsoleVariables(), which leaves
    // variables outside the table alone.
    MvVM::RegisterConsoleVariable(MvString("made_at_run_time"), MvString("x"), 0);
    MvVM::Shutdown();
    EXPECT_EQ(MvVM::GetNumConsoleVariables(), 0u);
}

}  // namespace
