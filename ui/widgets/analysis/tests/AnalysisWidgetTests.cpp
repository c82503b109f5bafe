// The analysis widget: its start-up report, the library's log on the
// console, speech detection, and a new animation analysed from a real WAV
// and transcript with the analysis actor loaded once per file version.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "analysis/audio/MvAudioLibOutput.h"
#include "analysis/audio/testing/MvTestWav.h"
#include "analysis/pipeline/MvAnalysisEntryPoints.h"
#include "analysis/pipeline/testing/MvGestureAnalysisActor.h"
#include "commands/MvStudioCommandProvider.h"
#include "console/MvConsoleLog.h"
#include "console/MvConsoleVariable.h"
#include "console/MvStudioConsoleVariables.h"
#include "console/MvVM.h"
#include "console/testing/MvScopedConsoleEngine.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/testing/MvComparableAnimationBytes.h"
#include "runtime/actor/MvEventSystem.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/actor/MvLinkFn.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvChildEventGroup.h"
#include "runtime/animation/MvEventTemplate.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvLoadSave.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvUtf8.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "runtime/sdk/MvRuntimeClasses.h"
#include "runtime/animation/MvAnimGroup.h"
#include "session/MvSessionHost.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioAudioCache.h"
#include "session/MvStudioSession.h"
#include "ui/widgets/analysis/MvAnalysisProgressEstimate.h"
#include "ui/widgets/analysis/MvAnalysisWidget.h"
#include "ui/widgets/framework/MvWidgetMediator.h"

namespace {

using namespace KelbruEnt::Mien;

// Compares the group name of each event in turn. A take without events gives false, so a test that
// expects a group also fails when no events were made.
bool TakeHasGroup(const MvEventList& take, const char* group)
{
    for (uint32_t i = 0; i < take.GetNumEvents(); ++i)
        if (take.GetEvent(i).GetGroupName() == MvName(group))
            return true;
    return false;
}

// Each test starts with a running widget, an actor with the default phoneme mapping, a private
// folder and a console engine that records its messages. The tests call the widget's notification
// handlers directly with a null sender and read the outcome from the animation, the result and the
// recorded console lines.
class AnalysisWidgetTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite. The tests only read the speech (WriteSpeech
    // pads a copy), so sharing it makes no test depend on another's order.
    static void SetUpTestSuite()
    {
        s_speech = new MvTesting::MvSynthesizedSpeech(MvTesting::MvSynthesizeGestureSentence());
    }
    static void TearDownTestSuite()
    {
        delete s_speech;
        s_speech = nullptr;
    }
    // The order matters: the runtime classes, link functions, archive and event system are up
    // before the widget is made, and the actor has its mapping before the widget is told about it.
    // TearDown undoes the start-ups in reverse.
    void SetUp() override
    {
        MvRegisterRuntimeClasses();
        MvLinkFn::Startup();
        MvArchive::Startup();
        MvEventSystemStartup();
        // The empty u"" literal joins the literal from the build definition and gives it its
        // prefix, so the whole path becomes a char16_t string.
        paths.analysisDataPath = MvWString(u"" MV_ANALYSIS_DATA_FILE);
        // The widget expects each actor folder to end with '/', and the private folder's path
        // already does. Other tests append to it without a separator or cut its last character.
        paths.analysisActorDirectories.PushBack(MvString(folder.Path().c_str()));
        widget = new MvAnalysisWidget(&mediator, paths);
        actor.GetPhonemeMap().SetDefaultMapping();
        widget->OnActorChanged(nullptr, &actor);
        widget->OnPhonemeMappingChanged(nullptr, &actor.GetPhonemeMap());
    }
    // The widget is shut down and deleted while the archive, link functions and event system still
    // run. The fixture's own members go only after this, so the actor whose address the widget
    // holds outlives it.
    void TearDown() override
    {
        widget->OnAppShutdown(nullptr);
        delete widget;
        MvStudioAudioCache::Destroy();
        MvEventSystemShutdown();
        MvArchive::Shutdown();
        MvLinkFn::Shutdown();
    }

    // The widget made again over another session host, on the same actor.
    void ReopenWidgetOver(MvSessionHost* host)
    {
        // The old widget must be gone first: it owns the library's lifetime, and the new one's
        // constructor starts the library again. The actor and the mapping are given anew because a
        // fresh widget holds null for both.
        widget->OnAppShutdown(nullptr);
        delete widget;
        widget = new MvAnalysisWidget(&mediator, paths, host);
        widget->OnActorChanged(nullptr, &actor);
        widget->OnPhonemeMappingChanged(nullptr, &actor.GetPhonemeMap());
    }

    std::vector<std::string> Texts() const { return engine.view.Texts(); }
    // Compares whole lines, not parts, so an expected text must match the console line to the last
    // full stop.
    bool HasLine(const std::string& line) const
    {
        const auto texts = Texts();
        return std::find(texts.begin(), texts.end(), line) != texts.end();
    }
    // The speech, followed by the given number of silent samples.
    std::string WriteSpeech(const std::string& name = "line.wav", size_t silence = 0)
    {
        // The name may hold a subfolder, as in "Takes/take0.wav"; that folder has to exist before
        // the call.
        const std::string path = folder.File(name);
        std::vector<int16_t> samples = s_speech->samples;
        // Growing the copy with zeros appends silence at the end. At 16000 samples a second, 48000
        // more samples make the file three seconds longer; the default of 0 leaves the speech as
        // it is.
        samples.resize(samples.size() + silence, 0);
        EXPECT_TRUE(MvWriteTestWav(path, samples));
        return path;
    }
    // The file name is the actor's name plus ".movara", which is what the widget looks for in its
    // folders: "Gestures" is found as Gestures.movara. The path is returned for tests that touch
    // the file afterwards.
    std::string SaveAnalysisActor(const char* name)
    {
        MvActor analysisActor;
        MvTesting::MvBuildGestureAnalysisActor(analysisActor);
        const std::string path = folder.File(std::string(name) + ".movara");
        EXPECT_EQ(MvSaveActorToFile(analysisActor, path.c_str()), MV_ERROR_SUCCESS);
        return path;
    }
    // A new animation as the session hands it over: audio and text in its
    // editor data.
    MvAnim NewAnim(const std::string& wav, const char* analysisActor)
    {
        MvAnim anim;
        anim.SetName("line");
        // A new animation has no editor data, and the widget refuses one without it. The setters
        // below need the object to exist as well.
        anim.CreateEditorOnlyData();
        MvAnimEditorOnlyData* editor = anim.GetEditorOnlyData();
        editor->SetAudioPathFull(MvString(wav.c_str()));
        editor->SetAnalysisText(MvWString(MvTesting::kMvGestureTranscript));
        editor->SetLanguage(MvString("USEnglish"));
        // This is a name for the widget to look up, not a path. The tests also pass bracketed
        // choices such as "<None>" and "<Events Only>", for which no actor file is written.
        editor->SetAnalysisActor(MvString(analysisActor));
        return anim;
    }

    static MvTesting::MvSynthesizedSpeech* s_speech;
    // Members are destroyed in reverse order, so the console engine, declared first, is still
    // there while the other members go.
    MvTesting::MvScopedConsoleEngine engine;
    MvTesting::MvPrivateTempDir folder;
    MvWidgetMediator mediator;
    MvAnalysisWidgetPaths paths;
    // A raw pointer, because some tests replace the widget during their run. Whoever does so has
    // to shut down and delete the old one first; TearDown does the same for whichever widget is
    // here at the end.
    MvAnalysisWidget* widget = nullptr;
    MvActor actor;
};

MvTesting::MvSynthesizedSpeech* AnalysisWidgetTest::s_speech = nullptr;

// SetUp has already made the widget, so its start-up lines are on the console when the test
// begins. The first and last lines are compared whole; the language and encoding lines between
// them only in part, as the rest of them comes from the library.
TEST_F(AnalysisWidgetTest, StartUpReportsTheLibraryAndItsLanguages)
{
    const auto texts = Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "Starting up MvAnalysis...");
    EXPECT_EQ(texts.back(), "MvAnalysis started up successfully.");
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& line) {
        // Searching backwards from position 0 can match only at position 0, which makes this a
        // test for the beginning of the line.
        return line.rfind("USEnglish (Default) {Native} [Text Filter Pattern: ", 0) == 0;
    }));
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& line) {
        return line.find(" supported text encoding") != std::string::npos;
    }));
}

// The level is a single bit that picks both the word in brackets and the console level: 1 and 8
// show as errors, 2 and 16 as warnings, 4 as info. The text contains "%s" because using it as a
// format string would read an argument that is not there.
TEST_F(AnalysisWidgetTest, LibraryMessagesCarryTheirLevelWordAndTheirTextLiterally)
{
    engine.view.messages.clear();
    struct Case
    {
        int32_t level;
        const char* line;
        int consoleLevel;
    } cases[] = {
        {1, "MvAnalysis [ERROR]: 100% %s done", MvConsoleLevel::Error},
        {2, "MvAnalysis [WARNING]: 100% %s done", MvConsoleLevel::Warning},
        {4, "MvAnalysis [info]: 100% %s done", MvConsoleLevel::Info},
        {8, "MvAnalysis [DEVERROR]: 100% %s done", MvConsoleLevel::Error},
        {16, "MvAnalysis [DEVWARNING]: 100% %s done", MvConsoleLevel::Warning},
    };
    for (const Case& c : cases)
    {
        engine.view.messages.clear();
        MvAnalysisWidget::LogCallback(u"100% %s done", c.level);
        ASSERT_EQ(engine.view.messages.size(), 1u) << c.level;
        EXPECT_EQ(engine.view.messages[0].text, c.line);
        EXPECT_EQ(engine.view.messages[0].level, c.consoleLevel);
    }
    EXPECT_EQ(engine.status.value, "100% %s done");  // the warning's bare text

    // What the library delivers has every '%' doubled: shown as it stands.
    engine.view.messages.clear();
    // A doubled '%' becomes one while a lone '%', as in the cases above, stays: "100%% %%s %%d" is
    // shown as "100% %s %d".
    MvAnalysisWidget::LogCallback(u"Used text: 100%% %%s %%d", 4);
    EXPECT_EQ(Texts(), std::vector<std::string>{"MvAnalysis [info]: Used text: 100% %s %d"});

    engine.view.messages.clear();
    // Level 32 is silent while a_devtrace is not registered, and 64 has no word at all. Once the
    // variable is 1 the same trace message appears, and the comparison with a single line shows
    // that neither of the first two calls printed.
    MvAnalysisWidget::LogCallback(u"trace", 32);
    MvAnalysisWidget::LogCallback(u"odd", 64);
    ASSERT_TRUE(MvVM::RegisterConsoleVariable(MvString("a_devtrace"), MvString("1"), 0));
    MvAnalysisWidget::LogCallback(u"trace", 32);
    EXPECT_EQ(Texts(), std::vector<std::string>{"MvAnalysis [devtrace]: trace"});
}

// The studio's own console-variable rows with the callbacks the program
// attaches: a_audiomin and a_audiomax set through the engine change the
// library's limits, and a value the library refuses comes back.
TEST_F(AnalysisWidgetTest, TheStudiosAudioLimitRowsReachTheLibraryOnceTheCallbacksAreAttached)
{
    MvRegisterSessionClasses();
    MvRegisterStudioConsoleVariables();
    MvStudioSession session;
    session.SetForwarder(widget);
    session.SetCommandExecutor(nullptr);
    // The variable callbacks are static and have no session of their own, so they reach this one
    // through the proxy. It has to be set before a callback runs.
    MvSessionProxy::SetSession(&session);
    MvConsoleVariable* minimum = MvVM::FindConsoleVariable(MvString("a_audiomin"));
    MvConsoleVariable* maximum = MvVM::FindConsoleVariable(MvString("a_audiomax"));
    ASSERT_NE(minimum, nullptr);
    ASSERT_NE(maximum, nullptr);
    // Asks the library itself, so that a variable which merely changed its own value is not
    // mistaken for a limit that took effect.
    auto library = [](const char* name) {
        float value = 0.0f;
        MvAnalysisGetParameter(MvString(name), &value);
        return value;
    };
    // Without a callback the new value stays in the variable, and the library keeps its minimum of
    // 0.5.
    minimum->SetString(MvString("2.0"));
    EXPECT_FLOAT_EQ(library("audioMin"), 0.5f) << "no callback yet";

    MvAnalysisWidget::AttachConsoleVariableCallbacks();
    // The steps build on one another, and each row gives both limits after it. The variable
    // already holds 2.0 at the first step, yet the library must now receive it. With the maximum
    // at 300, a minimum of 400 ends as 0, not as the 2.0 before it. The last two steps put 0.5 and
    // 90 back.
    const struct
    {
        const char* variable;
        const char* value;
        float audioMin;
        float audioMax;
    } steps[] = {
        {"a_audiomin", "2.0", 2.0f, 90.0f},
        {"a_audiomax", "300", 2.0f, 300.0f},
        {"a_audiomin", "400", 0.0f, 300.0f},  // refused: not below the maximum
        {"a_audiomin", "0.5", 0.5f, 300.0f},
        {"a_audiomax", "90.0", 0.5f, 90.0f},
    };
    for (const auto& step : steps)
    {
        MvVM::FindConsoleVariable(MvString(step.variable))->SetString(MvString(step.value));
        EXPECT_FLOAT_EQ(library("audioMin"), step.audioMin) << step.variable << " " << step.value;
        EXPECT_FLOAT_EQ(library("audioMax"), step.audioMax) << step.variable << " " << step.value;
        // The library's answer is written back to the variables, so after each step both must
        // agree with it, also when the value asked for was refused.
        EXPECT_FLOAT_EQ(minimum->GetFloat(), step.audioMin) << step.variable << " " << step.value;
        EXPECT_FLOAT_EQ(maximum->GetFloat(), step.audioMax) << step.variable << " " << step.value;
    }
    MvAnalysisWidget::DetachConsoleVariableCallbacks();
    EXPECT_TRUE(minimum->GetOnChange().IsEmpty());
    // The session is local to this test, so the proxy must let go of it before it is destroyed.
    MvSessionProxy::SetSession(nullptr);
}

// Without a_detectspeech the call leaves the library's setting alone; with it, the word is turned
// into a number whatever its case. The test applies the setting again after each change of the
// variable.
TEST_F(AnalysisWidgetTest, SpeechDetectionFollowsTheVariableInAnyCase)
{
    MvAnalysisSetParameter(MvString("speechDetection"), 0.0f);
    // The setting was just made 0, so -5 could only remain here if the read below wrote nothing.
    float value = -5.0f;
    MvAnalysisWidget::ApplySpeechDetectionSetting();  // no variable: unchanged
    MvAnalysisGetParameter(MvString("speechDetection"), &value);
    EXPECT_EQ(value, 0.0f);

    ASSERT_TRUE(MvVM::RegisterConsoleVariable(MvString("a_detectspeech"), MvString("on"), 0));
    MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString("a_detectspeech"));
    const std::pair<const char*, float> cases[] = {{"Yes", 1.0f},  {"TRUE", 1.0f},     {"1", 1.0f},
                                                   {"OFF", 0.0f},  {"No", 0.0f},       {"0", 0.0f},
                                                   {"garbage", 1.0f},  {"", 1.0f}};
    // Any other word sets -1, which the library keeps as on.
    for (const auto& [text, expected] : cases)
    {
        variable->SetString(MvString(text));
        MvAnalysisWidget::ApplySpeechDetectionSetting();
        MvAnalysisGetParameter(MvString("speechDetection"), &value);
        EXPECT_EQ(value, expected) << text;
    }
}

// The widget checks its pointers before the editor data. Without an actor the first message
// appears; with the actor back, the same bare animation gets as far as the second check, and its
// reason replaces the earlier one in the reused result.
TEST_F(AnalysisWidgetTest, CreateWithoutActorFailsButTakesTheAnimation)
{
    widget->OnActorChanged(nullptr, nullptr);
    MvAnim anim;
    MvCreateAnimResult result;
    widget->OnCreateAnim(nullptr, MvName("Default"), &anim, result);
    EXPECT_FALSE(result.succeeded);
    EXPECT_STREQ(result.message.GetData(), "Invalid animation or actor pointer during animation creation");
    EXPECT_TRUE(HasLine("MvAnalysisWidget::OnCreateAnim - animation or actor pointer is NULL!"));

    widget->OnActorChanged(nullptr, &actor);
    widget->OnCreateAnim(nullptr, MvName("Default"), &anim, result);
    EXPECT_STREQ(result.message.GetData(), "The animation did not contain a valid editor only data object");
}

TEST_F(AnalysisWidgetTest, WavAndTranscriptBecomePhonemesWordsCurvesAndGestures)
{
    const std::string wav = WriteSpeech();
    const std::string actorPath = SaveAnalysisActor("Gestures");
    MvAnim anim = NewAnim(wav, "Gestures");
    MvCreateAnimResult result;
    widget->OnCreateAnim(nullptr, MvName("Default"), &anim, result);
    ASSERT_TRUE(result.succeeded) << result.message.GetData();
    EXPECT_EQ(engine.status.value, "Animation created successfully.");

    const MvPhonWordList& list = anim.GetPhonWordList();
    // The bounds are loose: the transcript has twelve words and eight are enough, so a small shift
    // in the recognition does not fail the test.
    EXPECT_GT(list.GetNumPhonemes(), 15u);
    EXPECT_GE(list.GetNumWords(), 8u);
    // Curves on the mapped targets, owned by analysis, and the gestures.
    const int32_t open = anim.FindAnimCurve(MvName("open"));
    // A curve that is not found has a negative index. The test must stop here, because the cast to
    // unsigned below would turn it into a huge one.
    ASSERT_GE(open, 0);
    EXPECT_GT(anim.GetAnimCurve(static_cast<uint32_t>(open)).GetNumKeys(), 2u);
    const MvAnimEditorOnlyData* editor = anim.GetEditorOnlyData();
    EXPECT_TRUE(editor->IsCurveOwnedByAnalysis(MvName("open")));
    // "Brow" comes from the analysis actor and not from the phoneme mapping, so finding it shows
    // that the actor was loaded and its curves were taken over.
    EXPECT_GE(anim.FindAnimCurve(MvName("Brow")), 0);
    EXPECT_TRUE(TakeHasGroup(editor->GetAnalysisEventTake(), "_StressEventGroup"));
    EXPECT_GT(anim.GetEventTemplate().GetNumGroups(), 0u);
    EXPECT_GT(anim.GetEndTime(), 3.0f);
    EXPECT_EQ(widget->GetAnalysisActorLoadCount(), 1u);

    // The same actor file again: no second load. A touched file: one more.
    MvAnim second = NewAnim(wav, "gestures");
    // The name is now in lower case, yet the load count stays at 1: the cached actor is found
    // without regard to case.
    widget->OnCreateAnim(nullptr, MvName("Default"), &second, result);
    EXPECT_TRUE(result.succeeded);
    EXPECT_EQ(widget->GetAnalysisActorLoadCount(), 1u);
    // The two entries are the access and the modification time. A fixed time far from the file's
    // own makes the change certain whatever the clock's resolution, and a changed file time is
    // what makes the cached actor out of date.
    const timespec later[2] = {{2000000000, 0}, {2000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, actorPath.c_str(), later, 0), 0);
    MvAnim third = NewAnim(wav, "Gestures");
    widget->OnCreateAnim(nullptr, MvName("Default"), &third, result);
    EXPECT_EQ(widget->GetAnalysisActorLoadCount(), 2u);

    // Events only never reads a file.
    MvAnim eventsOnly = NewAnim(wav, "<Events Only>");
    widget->OnCreateAnim(nullptr, MvName("Default"), &eventsOnly, result);
    EXPECT_TRUE(result.succeeded) << result.message.GetData();
    EXPECT_EQ(widget->GetAnalysisActorLoadCount(), 2u);
}

// Both the audio and the analysis actor are missing here. The actor only costs a console line,
// since an actor that is not installed does not stop an analysis in the folder tests; the missing
// audio is what makes the creation fail.
TEST_F(AnalysisWidgetTest, MissingAudioOrAnalysisActorIsReported)
{
    MvAnim anim = NewAnim(folder.File("none.wav"), "Missing");
    MvCreateAnimResult result;
    result.message = "as the sender set it";
    widget->OnCreateAnim(nullptr, MvName("Default"), &anim, result);
    EXPECT_FALSE(result.succeeded);
    EXPECT_TRUE(HasLine("MvAnalysisWidget::_GetAnalysisActorPath - analysis actor path does not not exist: " +
                        folder.File("Missing.movara") + "."));
    EXPECT_TRUE(HasLine("MvAnalysisWidget: failed to create animation!"));
    EXPECT_EQ(engine.status.value, "Animation creation failed!");
    // A failed creation leaves the animation without phonemes instead of with a partial result.
    EXPECT_EQ(anim.GetPhonWordList().GetNumPhonemes(), 0u);
}

// A failure without a box of its own still gives the session its reason.
TEST_F(AnalysisWidgetTest, AFailedAnalysisAlwaysGivesItsReason)
{
    // The WAV exists and no analysis actor is asked for, so the language is the one thing left
    // that can fail.
    MvAnim french = NewAnim(WriteSpeech(), "<None>");
    french.GetEditorOnlyData()->SetLanguage(MvString("French"));
    MvCreateAnimResult result;
    widget->OnCreateAnim(nullptr, MvName("Default"), &french, result);
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.message, MvString("the analysis language French cannot run: no acoustic model is installed for French"));
    EXPECT_TRUE(HasLine("MvAnalysis [ERROR]: The analysis language French cannot run: no acoustic model is installed "
                        "for French."));

    // The same answer as a value, without the notification.
    MvAnim silent = NewAnim(folder.File("none.wav"), "<None>");
    // CreateAnim returns the same structure that the notification fills in, so its reason can be
    // read without a sender. Here the language is fine and the audio file is missing.
    const MvCreateAnimResult answer = widget->CreateAnim(&silent);
    EXPECT_FALSE(answer.succeeded);
    EXPECT_EQ(answer.message, MvString("no audio was loaded for the animation"));
    // A null animation is answered with a message and is not dereferenced.
    EXPECT_EQ(widget->CreateAnim(nullptr).message,
              MvString("Invalid animation or actor pointer during animation creation"));
}

TEST_F(AnalysisWidgetTest, ReanalysedRangeReplacesItsPhonemesAndRefusalsKeepTheStoredAnalysis)
{
    const std::string wav = WriteSpeech();
    SaveAnalysisActor("Gestures");
    MvAnim anim = NewAnim(wav, "Gestures");
    MvCreateAnimResult result;
    widget->OnCreateAnim(nullptr, MvName("Default"), &anim, result);
    ASSERT_TRUE(result.succeeded);
    MvAnimEditorOnlyData* editor = anim.GetEditorOnlyData();
    // The stored event template is the marker for this test: every refusal below must leave it in
    // place, and the successful re-analysis must empty it. It therefore has to hold something to
    // begin with.
    ASSERT_GT(editor->GetAnalysisEventTemplate().GetNumGroups(), 0u);
    // The speech has 16000 samples a second, so the sample count divided by that is the end of the
    // audio in seconds.
    const float audioEnd = static_cast<float>(s_speech->samples.size()) / 16000.0f;

    // Refusals: past the audio, empty, a start in no phoneme, another animation.
    const struct
    {
        float start;
        float end;
        const char* message;
    } refused[] = {
        {0.5f, audioEnd + 0.5f, "MvAnalysisWidget: failed to reanalyze range. Selected range is outside the bounds "
                                "of the audio."},
        {1.0f, 1.0f, "MvAnalysisWidget: failed to reanalyze range. Selected range is outside the bounds of the audio."},
    };
    for (const auto& r : refused)
    {
        // Both rows expect the same line, so without clearing the console the second could pass on
        // the first one's message.
        engine.view.messages.clear();
        widget->OnReanalyzeRange(nullptr, &anim, r.start, r.end, MvWString(u"we walked home"));
        EXPECT_TRUE(HasLine(r.message)) << r.start << " " << r.end;
    }
    // This animation uses the same audio and actor but was never created through the widget. It is
    // told apart by its address alone.
    MvAnim other = NewAnim(wav, "Gestures");
    widget->OnReanalyzeRange(nullptr, &other, 0.5f, 1.0f, MvWString(u"we"));
    EXPECT_TRUE(HasLine("MvAnalysisWidget::OnReanalyzeRange - animation or actor pointer is NULL or animation "
                        "pointer mismatch!"));
    EXPECT_GT(editor->GetAnalysisEventTemplate().GetNumGroups(), 0u);

    MvPhonWordList saved = anim.GetPhonWordList();
    MvPhonWordList gap;
    // The list is reduced to one phoneme from 2.0 s to the end. The range 0.5 to 1.5 lies within
    // the audio and passes the bounds check, but its start is in no phoneme, so the refusal comes
    // later and with a different message.
    gap.AppendPhoneme(anim.GetPhonWordList().GetPhoneme(0), 2.0f, audioEnd);
    anim.GetPhonWordList() = gap;
    engine.view.messages.clear();
    widget->OnReanalyzeRange(nullptr, &anim, 0.5f, 1.5f, MvWString(u"we walked home"));
    EXPECT_TRUE(HasLine("MvAnalysisWidget: failed to reanalyze range!"));
    EXPECT_EQ(anim.GetPhonWordList().GetNumPhonemes(), 1u);
    EXPECT_GT(editor->GetAnalysisEventTemplate().GetNumGroups(), 0u);
    // The full list has to be back before the next call, whose range starts at 0.0 and needs a
    // phoneme there.
    anim.GetPhonWordList() = saved;

    // The first sentence again, with other words.
    const float split = static_cast<float>(s_speech->wordStarts[3]) - 0.05f;  // before "then"
    // The range ends 0.05 s before the fourth word, so it covers just the first three. The
    // lower-case "we" lets the new words be told from the original "We".
    widget->OnReanalyzeRange(nullptr, &anim, 0.0f, split, MvWString(u"we walked home"));
    const MvPhonWordList& list = anim.GetPhonWordList();
    ASSERT_GT(list.GetNumWords(), 3u);
    const std::string text = MvWideToUtf8(editor->GetAnalysisText()).GetData();
    // The new words take the place of the old ones at the front, one space joins them to the rest,
    // and no space is left at the end.
    EXPECT_EQ(text.rfind("we walked home ", 0), 0u) << text;
    EXPECT_NE(text.back(), ' ');
    // The stored events belonged to the old phonemes, so a successful re-analysis drops them. A
    // later actor take then finds nothing to take a part from and does a full one.
    EXPECT_EQ(editor->GetAnalysisEventTemplate().GetNumGroups(), 0u);
    // The list must stay without gaps or overlaps across the seam: each phoneme starts where the
    // one before it ends. The loop begins at 1 because it looks back by one.
    for (uint32_t i = 1; i < list.GetNumPhonemes(); ++i)
        EXPECT_NEAR(list.GetPhonemeStartTime(static_cast<int32_t>(i)), list.GetPhonemeEndTime(static_cast<int32_t>(i) - 1),
                    1e-4f);
}

TEST_F(AnalysisWidgetTest, PhonemeEditsRegenerateOnlyAnalysisCurvesOfTheCurrentAnimation)
{
    MvAnim anim = NewAnim(WriteSpeech(), "<None>");
    MvCreateAnimResult result;
    widget->OnCreateAnim(nullptr, MvName("Default"), &anim, result);
    ASSERT_TRUE(result.succeeded);
    // This curve is added after the analysis, so the analysis does not own it and regeneration has
    // to leave it alone.
    MvAnimCurve user;
    user.SetName(MvName("UserCurve"));
    user.InsertKey(MvAnimKey(0.5f, 0.25f, 0.0f, 0.0f), false);
    anim.AddAnimCurve(user);
    const int32_t open = anim.FindAnimCurve(MvName("open"));
    ASSERT_GE(open, 0);

    // Every phoneme a silence: the mouth stays shut.
    MvPhonWordList& list = anim.GetPhonWordList();
    // The recording begins with silence, so its first phoneme serves as the silent one. It is
    // copied, because the loop below writes to every entry, the first included.
    const MvPhoneme silence = list.GetPhoneme(0);
    for (uint32_t i = 0; i < list.GetNumPhonemes(); ++i)
        list.SetPhoneme(static_cast<int32_t>(i), silence);
    MvAnim other;
    widget->OnAnimPhonemeListChanged(nullptr, &other, nullptr);  // not the current one: ignored
    const uint32_t before = anim.GetAnimCurve(static_cast<uint32_t>(open)).GetNumKeys();
    // The list argument may be null: the widget reads the animation's own list, which was edited
    // in place above.
    widget->OnAnimPhonemeListChanged(nullptr, &anim, nullptr);
    const MvAnimCurve& mouth = anim.GetAnimCurve(static_cast<uint32_t>(open));
    // With nothing but silence the mouth has no shapes to move between, so fewer keys are left and
    // each of them is zero.
    EXPECT_LT(mouth.GetNumKeys(), before);
    for (uint32_t k = 0; k < mouth.GetNumKeys(); ++k)
        EXPECT_NEAR(mouth.GetKey(k).GetValue(), 0.0f, 1e-4f);
    const MvAnimCurve& kept = anim.GetAnimCurve(static_cast<uint32_t>(anim.FindAnimCurve(MvName("UserCurve"))));
    ASSERT_EQ(kept.GetNumKeys(), 1u);
    EXPECT_FLOAT_EQ(kept.GetKey(0).GetValue(), 0.25f);
}

// The host's text preprocessor (the Python signal in the program).
class PreprocessingHost : public MvSessionHost
{
public:
    // Records the language of each call and answers as the test has set it. With any answer other
    // than the two handled here the text stays as it came.
    PreloadTextAnswer PreprocessAnalysisText(MvWString& text, const MvString& language) override
    {
        languages.push_back(language.GetData());
        if (answer == PTA_Answered)
            text = MvWString(u"we walked home then the big dog barked loudly at the gate");
        else if (answer == PTA_Failed)
            text = MvWString(u"half written");  // a failed listener's leftovers are not used
        return answer;
    }
    PreloadTextAnswer answer = PTA_Answered;
    std::vector<std::string> languages;
};

TEST_F(AnalysisWidgetTest, PreprocessorReplacesTheAnalysisTextAndAFailedOneLeavesIt)
{
    PreprocessingHost host;
    // The host is handed over only in the widget's constructor, so using another one takes a new
    // widget.
    ReopenWidgetOver(&host);
    const std::string wav = WriteSpeech();

    MvAnim processed = NewAnim(wav, "<None>");
    MvCreateAnimResult result;
    engine.view.messages.clear();
    widget->OnCreateAnim(nullptr, MvName("Default"), &processed, result);
    ASSERT_TRUE(result.succeeded);
    EXPECT_TRUE(HasLine("The Python analysis text preprocessor has successfully processed the analysis text:"));
    EXPECT_TRUE(HasLine("Original analysis text: \"We walked home. Then the big dog barked loudly at the gate.\""));
    EXPECT_TRUE(HasLine("Processed analysis text: \"we walked home then the big dog barked loudly at the gate\""));
    ASSERT_GT(processed.GetPhonWordList().GetNumWords(), 0u);
    // The processed text begins with "we" and the transcript with "We", so the first word shows
    // which of the two was analysed.
    EXPECT_STREQ(MvWideToUtf8(processed.GetPhonWordList().GetWordText(0)).GetData(), "we");
    // One entry means that the preprocessor was asked once for one creation.
    EXPECT_EQ(host.languages, std::vector<std::string>{"USEnglish"});

    // The widget holds a pointer to the host, so the new answer counts from the next creation on
    // without another widget.
    host.answer = MvSessionHost::PTA_Failed;
    MvAnim unchanged = NewAnim(wav, "<None>");
    engine.view.messages.clear();
    widget->OnCreateAnim(nullptr, MvName("Default"), &unchanged, result);
    ASSERT_TRUE(result.succeeded);
    EXPECT_TRUE(HasLine("You have a connection to the Python analysis text preprocessor signal but it failed to "
                        "properly execute. Please check your code for errors and make sure that the function returns "
                        "a Unicode string."));
    ASSERT_GT(unchanged.GetPhonWordList().GetNumWords(), 0u);
    EXPECT_STREQ(MvWideToUtf8(unchanged.GetPhonWordList().GetWordText(0)).GetData(), "We");
}

// What the audio layer's progress displays were asked to show.
struct DisplayRecord
{
    std::vector<std::string> titles;
    std::vector<float> fractions;
    bool updatedOffTheCallersThread = false;
    int ended = 0;
};

// Writes what it is told into a record outside itself, so the test can still read it after the
// display is gone.
class RecordingDisplay : public MvAudioProgressDisplay
{
public:
    explicit RecordingDisplay(DisplayRecord& record) : m_record(record) {}
    void Begin(const MvWString& title) override { m_record.titles.push_back(MvWideToUtf8(title).GetData()); }
    void End() override { ++m_record.ended; }
    void Update(float fraction) override
    {
        m_record.fractions.push_back(fraction);
        // The flag is only ever added to, so one update from a wrong thread stays visible whatever
        // follows.
        m_record.updatedOffTheCallersThread |= std::this_thread::get_id() != m_caller;
    }

private:
    DisplayRecord& m_record;
    // Set when the display is made, so "the caller" is the thread on which the audio layer created
    // it.
    std::thread::id m_caller = std::this_thread::get_id();
};

class RecordingDisplays : public MvAudioProgressDisplayFactory
{
public:
    explicit RecordingDisplays(DisplayRecord& record) : m_record(record) {}
    MvAudioProgressDisplay* Create() override { return new RecordingDisplay(m_record); }

private:
    DisplayRecord& m_record;
};

// The audio layer makes its displays from RecordingDisplays while it lives.
struct RecordingDisplaysInstalled
{
    explicit RecordingDisplaysInstalled(DisplayRecord& record)
    {
        // Installing in the constructor and removing in the destructor means that an assertion
        // which leaves the test early still takes the factory away.
        MvAudioLibState::Install(new RecordingDisplays(record), nullptr);
    }
    ~RecordingDisplaysInstalled() { MvAudioLibState::Remove(); }
};

// Reports a main window, which makes the widget run the library on a thread of its own. The host
// is made on the test's thread and notes whether a repaint ever came from another one.
class WindowHost : public MvSessionHost
{
public:
    bool HasMainWindow() const override { return true; }
    bool IsBatchAnalysisRunning() const override { return batch; }
    void RepaintWindows() override { repaintedOffTheCallersThread |= std::this_thread::get_id() != caller; }
    bool batch = false;
    std::thread::id caller = std::this_thread::get_id();
    bool repaintedOffTheCallersThread = false;
};

// A long analysis over the main window shows its progress (the window then
// repaints at each tick) and gives what the same analysis gives without a
// window, console lines included; a batch has its own display, and the
// command-line studio none.
TEST_F(AnalysisWidgetTest, AnAnalysisOverTheMainWindowShowsItsProgressAndGivesTheSameAnimation)
{
    const std::string wav = WriteSpeech();
    // The reference is made with the fixture's first widget, which has no window, before the
    // widget is replaced below.
    MvAnim plain = NewAnim(wav, "<None>");
    MvCreateAnimResult result;
    engine.view.messages.clear();
    widget->OnCreateAnim(nullptr, MvName("Default"), &plain, result);
    ASSERT_TRUE(result.succeeded);
    const std::vector<std::string> plainLines = Texts();

    WindowHost host;
    ReopenWidgetOver(&host);
    DisplayRecord record;
    // Declared after the record, so the factory is removed before the record it writes to is
    // destroyed.
    const RecordingDisplaysInstalled installed(record);

    for (const bool batch : {false, true})
    {
        SCOPED_TRACE(batch ? "in a batch" : "alone");
        host.batch = batch;
        // Empties the record in place; the installed factory refers to this very object and goes
        // on writing to it.
        record = DisplayRecord();
        MvAnim shown = NewAnim(wav, "<None>");
        engine.view.messages.clear();
        widget->OnCreateAnim(nullptr, MvName("Default"), &shown, result);
        ASSERT_TRUE(result.succeeded);
        EXPECT_EQ(record.titles, batch ? std::vector<std::string>() : std::vector<std::string>{"Analyzing audio..."});
        EXPECT_EQ(record.ended, batch ? 0 : 1);
        EXPECT_FALSE(record.updatedOffTheCallersThread) << "the toolkit's windows belong to this thread";
        EXPECT_FALSE(host.repaintedOffTheCallersThread) << "the toolkit's windows belong to this thread";
        // Progress may not go back. An analysis that ends before the first tick leaves the list
        // empty, which passes as well.
        EXPECT_TRUE(std::is_sorted(record.fractions.begin(), record.fractions.end()));
        for (const float fraction : record.fractions)
            EXPECT_TRUE(fraction >= 0.0f && fraction < 1.0f) << fraction;
        // The same lines in the same order: messages from the library's thread must reach the
        // console just as they do without a window.
        EXPECT_EQ(Texts(), plainLines);
        const MvPhonWordList& a = plain.GetPhonWordList();
        const MvPhonWordList& b = shown.GetPhonWordList();
        ASSERT_EQ(a.GetNumPhonemes(), b.GetNumPhonemes());
        for (uint32_t i = 0; i < a.GetNumPhonemes(); ++i)
        {
            // The times are compared exactly, with no tolerance, since the thread an analysis runs
            // on must not change its outcome.
            EXPECT_EQ(a.GetPhonemeStartTime(static_cast<int32_t>(i)), b.GetPhonemeStartTime(static_cast<int32_t>(i)));
            EXPECT_EQ(a.GetPhonemeEndTime(static_cast<int32_t>(i)), b.GetPhonemeEndTime(static_cast<int32_t>(i)));
        }
        EXPECT_EQ(plain.GetNumAnimCurves(), shown.GetNumAnimCurves());
    }
}

// A stretch analysed again over the main window shows its progress too, and
// gives the lines and phonemes of the same re-analysis without a window.
TEST_F(AnalysisWidgetTest, AStretchAnalysedAgainOverTheMainWindowShowsItsProgressAndGivesTheSameList)
{
    const std::string wav = WriteSpeech();
    const float split = static_cast<float>(s_speech->wordStarts[3]) - 0.05f;  // before "then"
    // The animation is created first, because the widget re-analyses only the current one. The
    // console is cleared in between, so the lines returned are those of the stretch alone. The
    // lambda reads the fixture's widget at each call and so uses the new one after it is reopened.
    const auto reanalyse = [&](MvAnim& anim) {
        MvCreateAnimResult result;
        widget->OnCreateAnim(nullptr, MvName("Default"), &anim, result);
        EXPECT_TRUE(result.succeeded);
        engine.view.messages.clear();
        widget->OnReanalyzeRange(nullptr, &anim, 0.0f, split, MvWString(u"we walked home"));
        return Texts();
    };
    MvAnim plain = NewAnim(wav, "<None>");
    const std::vector<std::string> plainLines = reanalyse(plain);

    WindowHost host;
    ReopenWidgetOver(&host);
    DisplayRecord record;
    const RecordingDisplaysInstalled installed(record);
    MvAnim shown = NewAnim(wav, "<None>");
    EXPECT_EQ(reanalyse(shown), plainLines);
    // The animation's analysis, then the stretch's.
    EXPECT_EQ(record.titles, (std::vector<std::string>{"Analyzing audio...", "Analyzing audio..."}));
    // Each of the two analyses ends its own display, so none stays open.
    EXPECT_EQ(record.ended, 2);
    EXPECT_FALSE(record.updatedOffTheCallersThread) << "the toolkit's windows belong to this thread";
    const MvPhonWordList& a = plain.GetPhonWordList();
    const MvPhonWordList& b = shown.GetPhonWordList();
    ASSERT_GT(a.GetNumPhonemes(), 0u);
    ASSERT_EQ(a.GetNumPhonemes(), b.GetNumPhonemes());
    for (uint32_t i = 0; i < a.GetNumPhonemes(); ++i)
    {
        EXPECT_EQ(a.GetPhoneme(static_cast<int32_t>(i)), b.GetPhoneme(static_cast<int32_t>(i)));
        EXPECT_EQ(a.GetPhonemeStartTime(static_cast<int32_t>(i)), b.GetPhonemeStartTime(static_cast<int32_t>(i)));
        EXPECT_EQ(a.GetPhonemeEndTime(static_cast<int32_t>(i)), b.GetPhonemeEndTime(static_cast<int32_t>(i)));
    }
}

// Creation stores the event take it made, and a partial take is built from that. The test first
// uses the stored take, then removes it and expects the console to say that a full take was done
// instead.
TEST_F(AnalysisWidgetTest, AnalysisActorTakeIsPartialFromTheStoredTakeElseFull)
{
    SaveAnalysisActor("Gestures");
    MvAnim anim = NewAnim(WriteSpeech(), "Gestures");
    MvCreateAnimResult result;
    widget->OnCreateAnim(nullptr, MvName("Default"), &anim, result);
    ASSERT_TRUE(result.succeeded);
    const char* fullTake =
        "A partial take could not be generated because the phoneme word list has changed.  Doing full take instead.";

    // Nothing happens without an animation.
    widget->OnAnalysisActorTake(nullptr, nullptr, 0.0f, 1.0f);
    engine.view.messages.clear();
    widget->OnAnalysisActorTake(nullptr, &anim, 0.0f, anim.GetEndTime());
    EXPECT_FALSE(HasLine(fullTake));
    EXPECT_TRUE(TakeHasGroup(anim.GetEventTake(), "_StressEventGroup"));

    // After a re-analysis no stored take is left: a full take.
    anim.GetEditorOnlyData()->SetAnalysisEventTemplate(MvEventTemplate());
    // Clearing the stored template and take brings about the state a re-analysis leaves without
    // running one. The animation's visible take is cleared too.
    anim.GetEditorOnlyData()->SetAnalysisEventTake(MvEventList());
    anim.SetEventTake(MvEventList());
    engine.view.messages.clear();
    widget->OnAnalysisActorTake(nullptr, &anim, 0.0f, anim.GetEndTime());
    EXPECT_TRUE(HasLine(fullTake));
    EXPECT_FALSE(HasLine("MvAnalysisWidget: failed to analyze new phoneme list"));
    // The full take fills the stored take and template again, so a later partial take has
    // something to work from.
    EXPECT_TRUE(TakeHasGroup(anim.GetEditorOnlyData()->GetAnalysisEventTake(), "_StressEventGroup"));
    EXPECT_GT(anim.GetEditorOnlyData()->GetAnalysisEventTemplate().GetNumGroups(), 0u);
}

// The display of an analysis moves while it runs, slower for longer audio,
// and stays short of the end until the analysis is done.
TEST(AnalysisProgressEstimate, GrowsWithTheTimeSpentAndNeverReachesTheEnd)
{
    struct Case
    {
        double audioSeconds;
        double elapsed;
        float least;
        float most;
    };
    // Each row gives the audio's length, the time spent and the range allowed. Negative time
    // counts as none, a million seconds stops at 0.99, and audio of no length still gives a small
    // number after a millisecond. After one second, ten minutes of audio is at 0.1 at most and ten
    // seconds of audio at 0.5 at least.
    const Case cases[] = {
        {600.0, 0.0, 0.0f, 0.0f},   {600.0, -1.0, 0.0f, 0.0f}, {600.0, 1.0, 0.01f, 0.1f},
        {600.0, 30.0, 0.5f, 0.9f},  {600.0, 1e6, 0.99f, 0.99f}, {10.0, 1.0, 0.5f, 0.99f},
        {0.0, 1e-3, 0.0f, 0.01f},
    };
    for (const Case& c : cases)
    {
        const float fraction = MvAnalysisProgressEstimate(c.audioSeconds).At(c.elapsed);
        EXPECT_GE(fraction, c.least) << c.audioSeconds << " s of audio after " << c.elapsed << " s";
        EXPECT_LE(fraction, c.most) << c.audioSeconds << " s of audio after " << c.elapsed << " s";
    }
    const MvAnalysisProgressEstimate tenMinutes(600.0);
    float previous = 0.0f;
    // The time grows by half at each step, from 0.1 s through sixteen values below 60 s. The
    // fraction must rise at every one, the first included, so the estimate may not reach its upper
    // limit within that minute.
    for (double elapsed = 0.1; elapsed < 60.0; elapsed *= 1.5)
    {
        const float fraction = tenMinutes.At(elapsed);
        EXPECT_GT(fraction, previous) << elapsed;
        previous = fraction;
        // At the same moment longer audio must not show more progress than shorter; the small
        // margin allows for rounding.
        EXPECT_LT(fraction, MvAnalysisProgressEstimate(10.0).At(elapsed) + 1e-6f) << elapsed;
    }
}

// With a length of 1.0, phonemes 1 and 2 end before 0 and phonemes 5 and 6 start after 1.0, so all
// four go. Phoneme 3 has its start moved from -0.1 to 0, and phoneme 4 has its end stretched from
// 0.9 to 1.0.
TEST(AnalysisWidgetClamp, PhonemesOutsideTheRangeGoAndTheRestSpanIt)
{
    MvPhonWordList list;
    list.AppendPhoneme(MvPhoneme(1), -0.3f, -0.2f);
    list.AppendPhoneme(MvPhoneme(2), -0.2f, -0.1f);
    list.AppendPhoneme(MvPhoneme(3), -0.1f, 0.4f);
    list.AppendPhoneme(MvPhoneme(4), 0.4f, 0.9f);
    list.AppendPhoneme(MvPhoneme(5), 1.1f, 1.2f);
    list.AppendPhoneme(MvPhoneme(6), 1.2f, 1.3f);
    MvAnalysisWidget::ClampPhonemesToRange(list, 1.0f);
    ASSERT_EQ(list.GetNumPhonemes(), 2u);
    EXPECT_EQ(list.GetPhoneme(0), MvPhoneme(3));
    EXPECT_FLOAT_EQ(list.GetPhonemeStartTime(0), 0.0f);
    EXPECT_FLOAT_EQ(list.GetPhonemeEndTime(1), 1.0f);
}

// A session host whose Cancel is pressed once the given number of files is done.
class CancellingHost : public MvSessionHost
{
public:
    // True stands for Cancel. The count is held against twice cancelAfter: with 1, the second call
    // and all after it cancel. It runs on until a test resets it, and the default limit is too
    // high to be reached here.
    bool ProcessEvents() override { return ++calls >= 2 * cancelAfter; }
    int calls = 0;
    int cancelAfter = 1 << 20;
};

// A folder batch into a new actor with the given number of analysis
// threads: the animations to compare and how many files were analysed early.
auto RunBatch(MvStudioSession& session, MvAnalysisWidget* widget, const char* count, const std::string& dir,
              const MvAnalyzeDirectoryOptions& options)
{
    const MvString name("a_analysisthreads");
    // A test runs several batches on one console engine, so the variable is registered only the
    // first time.
    if (!MvVM::FindConsoleVariable(name))
    {
        EXPECT_TRUE(MvVM::RegisterConsoleVariable(name, MvString("0"), 0));
    }
    MvVM::FindConsoleVariable(name)->SetString(MvString(count));
    // Each batch gets a new actor, so no animation of an earlier run can be taken for a result of
    // this one. The widget then has to be told about the new actor and its mapping, as it holds
    // pointers to both.
    EXPECT_TRUE(session.NewActor());
    session.GetActor()->GetPhonemeMap().SetDefaultMapping();
    widget->OnActorChanged(nullptr, session.GetActor());
    widget->OnPhonemeMappingChanged(nullptr, &session.GetActor()->GetPhonemeMap());
    // The widget counts over its whole life, so a batch's share is the difference between after
    // and before.
    const uint32_t before = widget->GetPrefetchedAnalysisCount();
    EXPECT_TRUE(session.AnalyzeDirectory(MvString(dir.c_str()), options));
    return std::make_pair(MvTesting::MvComparableAnimationBytes(*session.GetActor()),
                          widget->GetPrefetchedAnalysisCount() - before);
}

// A folder batch on worker threads: the files' analyses run early and are
// used, the animations are those of one file at a time, a text the
// preprocessor changes is analysed in its turn instead, and Cancel leaves
// no early analysis behind.
TEST_F(AnalysisWidgetTest, AFolderBatchOnWorkerThreadsGivesTheAnimationsOfOneFileAtATime)
{
    MvRegisterSessionClasses();
    SaveAnalysisActor("Gestures");
    const std::string lines = folder.Path() + "Lines/";
    std::filesystem::create_directories(lines);
    const std::string wav = WriteSpeech();
    // All four files share one recording and differ in their transcripts. The empty entry gets no
    // text file at all, so audio without a transcript is covered as well.
    const char* texts[] = {"We walked home. Then the big dog barked loudly at the gate.",
                           "We walked home then the big dog barked at the gate.", "",
                           "The big dog barked loudly at the gate."};
    for (int i = 0; i < 4; ++i)
    {
        const std::string base = lines + "take" + std::to_string(i);
        std::filesystem::copy_file(wav, base + ".wav");
        if (texts[i][0])
            std::ofstream(base + ".txt") << texts[i];
    }
    const std::string dir = lines.substr(0, lines.size() - 1);

    PreprocessingHost preprocessor;
    // A preprocessor that is not connected changes no text, so the early analyses are given the
    // same text as the files' own turns.
    preprocessor.answer = MvSessionHost::PTA_NotConnected;
    widget->OnAppShutdown(nullptr);
    delete widget;
    widget = new MvAnalysisWidget(&mediator, paths, &preprocessor);
    CancellingHost host;
    MvStudioSession session(&host);
    session.SetForwarder(widget);
    session.SetCommandExecutor(nullptr);
    // Each batch replaces an actor that holds unsaved animations; without this the session could
    // ask whether to save them.
    session.SetPromptToSave(false);
    MvAnalyzeDirectoryOptions options;
    options.language = "USEnglish";
    options.analysisActor = "Gestures";
    auto batch = [&](const char* count) { return RunBatch(session, widget, count, dir, options); };

    // One thread analyses nothing early, so this run is the reference for all the others.
    const auto [alone, aloneEarly] = batch("1");
    ASSERT_EQ(alone.size(), 4u);
    EXPECT_EQ(aloneEarly, 0u);
    const auto [threaded, threadedEarly] = batch("4");
    EXPECT_EQ(threadedEarly, 4u);
    ASSERT_EQ(threaded.size(), alone.size());
    // Compared one by one, so that a failure is reported with the first line of the animation
    // concerned.
    for (size_t i = 0; i < alone.size(); ++i)
        EXPECT_TRUE(threaded[i] == alone[i]) << alone[i].substr(0, alone[i].find('\n'));
    // Two workers share two copies of the analysis actor, one analysis
    // after another, and give the same animations.
    const uint32_t copiesBefore = widget->GetAnalysisActorCopyCount();
    const auto [shared, sharedEarly] = batch("2");
    EXPECT_EQ(sharedEarly, 4u);
    // Four files but two copies: a copy of the actor is made for each worker and not for each
    // file.
    EXPECT_EQ(widget->GetAnalysisActorCopyCount() - copiesBefore, 2u);
    EXPECT_TRUE(shared == alone);

    // What the preprocessor gives is known only in the file's turn.
    preprocessor.answer = MvSessionHost::PTA_Answered;
    const auto [processedAlone, unused] = batch("1");
    const auto [processed, processedEarly] = batch("3");
    // The early analyses could only be given the original text. The processed text differs, so no
    // early result matches and each file is analysed in its turn.
    EXPECT_EQ(processedEarly, 0u);
    ASSERT_EQ(processed.size(), processedAlone.size());
    for (size_t i = 0; i < processed.size(); ++i)
        EXPECT_TRUE(processed[i] == processedAlone[i]);
    // Shows that the preprocessor did change the animations; without that the equality above would
    // prove nothing.
    EXPECT_FALSE(processed[0] == threaded[0]);
    preprocessor.answer = MvSessionHost::PTA_NotConnected;

    host.cancelAfter = 1;
    const auto [cancelled, cancelledEarly] = batch("4");
    EXPECT_EQ(cancelled.size(), 1u);
    // One file was finished and used its early analysis. Those of the other three were dropped and
    // do not count as used.
    EXPECT_EQ(cancelledEarly, 1u);
    host.cancelAfter = 1 << 20;
    host.calls = 0;
    // The batch after a cancelled one finds nothing left over: all four files are analysed early
    // again and the animations equal those of the first threaded run.
    const auto [again, againEarly] = batch("4");
    EXPECT_EQ(againEarly, 4u);
    EXPECT_TRUE(again == threaded);
    // The session and its actor are destroyed at the end of this test, before TearDown runs, so
    // the widget must let go of the actor now.
    widget->OnActorChanged(nullptr, nullptr);
}

// Files of different lengths on two workers: longer ones are begun before
// shorter ones and a file's turn may come before any worker has begun it;
// every file is still analysed early, and the animations are those of one
// file at a time.
TEST_F(AnalysisWidgetTest, FilesOfDifferentLengthsOnTwoWorkersGiveTheAnimationsOfOneFileAtATime)
{
    MvRegisterSessionClasses();
    std::filesystem::create_directories(folder.Path() + "Takes");
    // Silence in samples added to each file: 48000 is three seconds, 8000 half a second and 64000
    // four seconds. The three zeros are files of equal length, so a tie in the order by length
    // occurs too.
    const size_t silences[] = {0, 48000, 8000, 0, 64000, 16000, 0};
    for (size_t i = 0; i < std::size(silences); ++i)
    {
        const std::string base = "Takes/take" + std::to_string(i);
        WriteSpeech(base + ".wav", silences[i]);
        std::ofstream(folder.File(base + ".txt")) << MvWideToUtf8(MvWString(MvTesting::kMvGestureTranscript)).GetData();
    }
    MvStudioSession session;
    session.SetForwarder(widget);
    session.SetCommandExecutor(nullptr);
    session.SetPromptToSave(false);
    MvAnalyzeDirectoryOptions options;
    options.language = "USEnglish";
    options.analysisActor = "<None>";
    const std::string dir = folder.Path() + "Takes";
    auto batch = [&](const char* count) { return RunBatch(session, widget, count, dir, options); };
    const auto [alone, aloneEarly] = batch("1");
    ASSERT_EQ(alone.size(), std::size(silences));
    EXPECT_EQ(aloneEarly, 0u);
    const auto [threaded, threadedEarly] = batch("2");
    // All seven results are used, including those whose turn came before their worker had begun.
    EXPECT_EQ(threadedEarly, std::size(silences));
    EXPECT_TRUE(threaded == alone);
    widget->OnActorChanged(nullptr, nullptr);
}

// A session host whose default analysis actor is the given one.
class DefaultActorHost : public MvSessionHost
{
public:
    // Read from the member at each call, so the test can change the studio's default between runs
    // without a new session.
    MvString GetDefaultAnalysisActor() const override { return name; }
    MvString name;
};

// The README's folder command on worker threads, in each form a user may
// give it: the early analyses run and are used, and the animations are
// those of one file at a time. Without -analysisactor the actor's own
// default is used, else the studio's (a name not installed stands for an
// empty actor, as one file at a time does); an actor file that cannot be
// read is said on the console, once.
TEST_F(AnalysisWidgetTest, TheReadmesFolderCommandRunsOnWorkerThreadsInEveryForm)
{
    MvRegisterSessionClasses();
    SaveAnalysisActor("Gestures");
    SaveAnalysisActor("Default");
    // The file exists, so the lookup finds it, but it cannot be read as an actor. This is a
    // different case from a name that is not installed.
    folder.Write("Broken.movara", "not an actor");
    const std::string lines = folder.Path() + "Lines/";
    std::filesystem::create_directories(lines);
    const std::string wav = WriteSpeech();
    for (int i = 0; i < 3; ++i)
    {
        std::filesystem::copy_file(wav, lines + "take" + std::to_string(i) + ".wav");
        std::ofstream(lines + "take" + std::to_string(i) + ".txt")
            << MvWideToUtf8(MvWString(MvTesting::kMvGestureTranscript)).GetData();
    }
    MvCommandSyntax syntax;
    MvCommandFactory factory = nullptr;
    // Takes the command from the studio's own provider, so its real syntax and factory are what
    // the lines below run through.
    ASSERT_TRUE(MvProvideStudioCommand(MvString("analyze"), syntax, factory));
    ASSERT_TRUE(MvVM::RegisterCommand(MvString("analyze"), syntax, factory));
    const MvString threads("a_analysisthreads");
    if (!MvVM::FindConsoleVariable(threads))
    {
        ASSERT_TRUE(MvVM::RegisterConsoleVariable(threads, MvString("0"), 0));
    }

    DefaultActorHost host;
    MvStudioSession session(&host);
    session.SetForwarder(widget);
    session.SetCommandExecutor(nullptr);
    session.SetPromptToSave(false);
    // The command finds its session through the proxy, so this has to come before the first
    // command is run.
    MvSessionProxy::SetSession(&session);
    const std::string readme =
        "analyze -directory \"" + lines.substr(0, lines.size() - 1) + "\" -language \"USEnglish\"";
    const char* workerProblem = "The batch's files cannot be analysed on worker threads";
    // Runs the command line once with the given thread count on a new actor. Returns the
    // comparable animations, the number of early analyses used and how often the worker problem
    // was reported; the console is cleared just before the command, so the lines counted are its
    // own.
    auto run = [&](const char* count, const char* actorDefault, const std::string& line) {
        MvVM::FindConsoleVariable(threads)->SetString(MvString(count));
        EXPECT_TRUE(session.NewActor());
        session.GetActor()->GetPhonemeMap().SetDefaultMapping();
        // The default belongs to the actor, so it is set after NewActor has made one.
        session.SetAnalysisActor(MvString(actorDefault));
        widget->OnActorChanged(nullptr, session.GetActor());
        widget->OnPhonemeMappingChanged(nullptr, &session.GetActor()->GetPhonemeMap());
        const uint32_t before = widget->GetPrefetchedAnalysisCount();
        engine.view.messages.clear();
        EXPECT_EQ(MvVM::ExecuteCommand(MvString(line.c_str())), MvCommandResult::Success) << line;
        const auto texts = Texts();
        const auto reported = std::count_if(texts.begin(), texts.end(), [&](const std::string& text) {
            return text.find(workerProblem) != std::string::npos;
        });
        return std::make_tuple(MvTesting::MvComparableAnimationBytes(*session.GetActor()),
                               widget->GetPrefetchedAnalysisCount() - before, reported);
    };
    // The option on the command line wins over the actor's default, and that over the studio's:
    // with "Default" for the studio and "Gestures" for the actor, "Gestures" is used.
    // "NotInstalled" is kept as the name although no such file exists, and the analysis goes on
    // without gestures.
    const struct
    {
        const char* form;
        const char* studioDefault;
        const char* actorDefault;
        const char* used;  // the analysis actor the animations name
        bool gestures;     // the gesture actor's brow is baked in
    } forms[] = {
        {"", "Default", "", "Default", true},
        {"", "Default", "Gestures", "Gestures", true},
        {"", "", "", "", false},
        {"", "NotInstalled", "", "NotInstalled", false},
        {" -analysisactor \"Gestures\"", "Default", "", "Gestures", true},
        {" -analysisactor \"<None>\"", "Default", "", "<None>", false},
        {" -analysisactor \"<Events Only>\"", "Default", "", "<Events Only>", false},
    };
    for (const auto& form : forms)
    {
        SCOPED_TRACE(std::string(form.form) + " with defaults \"" + form.studioDefault + "\", \"" +
                     form.actorDefault + "\"");
        host.name = form.studioDefault;
        // One thread gives the reference and three threads must match it. Both runs use the same
        // line and defaults, so only the thread count differs.
        const auto [alone, aloneEarly, aloneReported] = run("1", form.actorDefault, readme + form.form);
        const auto [threaded, threadedEarly, threadedReported] = run("3", form.actorDefault, readme + form.form);
        ASSERT_EQ(alone.size(), 3u);
        EXPECT_EQ(aloneEarly, 0u);
        EXPECT_EQ(threadedEarly, 3u);
        EXPECT_EQ(threadedReported, 0);
        EXPECT_TRUE(threaded == alone);
        // The animations are in a group named after the analysed folder, and each is named after
        // its file without the extension.
        const MvAnimGroup* group = session.GetActor()->FindAnimGroupByName(MvName("Lines"));
        ASSERT_NE(group, nullptr);
        const MvAnim* take = group->FindAnim(MvName("take0"));
        ASSERT_NE(take, nullptr);
        EXPECT_EQ(take->GetEditorOnlyData()->GetAnalysisActor(), MvString(form.used));
        // The brow curve is there only when the gesture actor took part, so this tells an actor
        // that was really used from one that is merely named.
        EXPECT_EQ(take->FindAnimCurve(MvName("Brow")) >= 0, form.gestures);
    }

    // An actor that cannot be read: one file at a time, and said once.
    host.name = "Broken";
    const auto [alone, aloneEarly, aloneReported] = run("1", "", readme);
    const auto [threaded, threadedEarly, threadedReported] = run("3", "", readme);
    EXPECT_EQ(threadedEarly, 0u);
    EXPECT_EQ(aloneReported, 0);
    // Three files meet the same unreadable actor, but the problem is reported once for the batch.
    // With one thread nothing is prepared early, so there is nothing to report.
    EXPECT_EQ(threadedReported, 1);
    EXPECT_TRUE(threaded == alone);
    MvSessionProxy::SetSession(nullptr);
    widget->OnActorChanged(nullptr, nullptr);
}

}  // namespace

// The session's folder analysis over the real analysis: the widget answers
// CreateAnim for the session's actor.
TEST_F(AnalysisWidgetTest, SessionFolderAnalysisCreatesAnalysedAnimationsAndIsThenUpToDate)
{
    MvRegisterSessionClasses();
    const std::string wav = WriteSpeech();
    SaveAnalysisActor("Gestures");
    {
        // The text has the same base name as the WAV, "line", which is how the folder analysis
        // pairs a transcript with its audio.
        std::FILE* text = std::fopen(folder.File("line.txt").c_str(), "wb");
        ASSERT_NE(text, nullptr);
        std::fputs("We walked home. Then the big dog barked loudly at the gate.", text);
        std::fclose(text);
    }
    MvStudioSession session;
    session.SetForwarder(widget);
    session.SetCommandExecutor(nullptr);
    session.SetPromptToSave(false);
    ASSERT_TRUE(session.NewActor());
    session.GetActor()->GetPhonemeMap().SetDefaultMapping();
    widget->OnActorChanged(nullptr, session.GetActor());
    widget->OnPhonemeMappingChanged(nullptr, &session.GetActor()->GetPhonemeMap());

    MvAnalyzeDirectoryOptions options;
    options.language = "USEnglish";
    options.analysisActor = "Gestures";
    // Lets the second run skip files that have not changed since their animation was made; the
    // first run finds no animation and analyses the file.
    options.modifiedSourceFilesOnly = true;
    const std::string dir = folder.Path().substr(0, folder.Path().size() - 1);
    ASSERT_TRUE(session.AnalyzeDirectory(MvString(dir.c_str()), options));
    // The group is named after the last part of the folder's path, so the name is cut from the
    // path after the final '/'.
    const std::string group = dir.substr(dir.rfind('/') + 1);
    MvAnimGroup* g = session.GetActor()->FindAnimGroupByName(MvName(group.c_str()));
    ASSERT_NE(g, nullptr);
    MvAnim* anim = g->FindAnim(MvName("line"));
    ASSERT_NE(anim, nullptr);
    EXPECT_GT(anim->GetPhonWordList().GetNumPhonemes(), 15u);
    EXPECT_TRUE(anim->GetEditorOnlyData()->IsCurveOwnedByAnalysis(MvName("open")));
    EXPECT_EQ(anim->GetEditorOnlyData()->GetOriginalBytesHash().Length(), 32u);
    EXPECT_EQ(session.GetLastAnalyzeResult(), MvString("success"));

    // Nothing was touched in between. The call still returns true, and only the result text tells
    // a run with nothing to do from one that analysed files.
    ASSERT_TRUE(session.AnalyzeDirectory(MvString(dir.c_str()), options));
    EXPECT_EQ(session.GetLastAnalyzeResult(), MvString("up-to-date"));
    widget->OnActorChanged(nullptr, nullptr);
}
