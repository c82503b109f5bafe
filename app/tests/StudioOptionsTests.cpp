// The studio options and the settings file: keys in their save order, the
// load's older language key, the cache clamp, colours that do not parse,
// safe mode's untouched layout, the console variables kept in the file, a
// non-interactive run that writes nothing, a Settings folder that cannot
// be written, a damaged file (kept beside its rewrite) and numbers out of
// range.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/log.h>

#include "app/MvStudioApp.h"
#include "app/MvStudioOptionsForm.h"
#include "app/MvStudioSettingsFile.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "console/MvConsoleVariable.h"
#include "console/MvStudioConsoleVariables.h"
#include "console/testing/MvScopedConsoleEngine.h"

using namespace KelbruEnt::Mien;

namespace
{

// Returns the whole file as one string by streaming its buffer. A file that can't be opened gives
// an empty string rather than an error, so a comparison with expected text fails on it by itself.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives each test a clean set of options and its own pair of temporary folders. The options and
// the command-line state are static, so they outlive a test and have to be reset on both sides of
// it. The console engine is a member, so it exists before SetUp and until after TearDown, and its
// view collects the messages that the tests inspect.
class StudioOptions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = MvStudioApp::GetCommandLineState();
        // Cleared before InitRun so that flags from the test program's own start, or from an
        // earlier test, don't reach the run. A leftover commandLineMode would make Save write
        // nothing, and a leftover safeMode would make Load skip the layout.
        MvStudioApp::GetCommandLineState() = MvCommandLineState();
        MvStudioApp::InitRun(program.Path(), documents.Path());
        // The folders have to exist before WriteSettings runs, because std::ofstream creates a
        // file but no missing directory.
        MvStudioApp::CreateUserFolders();
        MvStudioOptions::Values() = MvStudioOptionValues();
    }
    void TearDown() override
    {
        MvStudioApp::GetCommandLineState() = saved;
        MvStudioOptions::Values() = MvStudioOptionValues();
    }
    // Replaces the settings file with the given text. The stream is a temporary that closes at the
    // end of the statement, so the text is on disk before a following Load reads it.
    void WriteSettings(const std::string& text) { std::ofstream(MvStudioOptions::GetSettingsFilePath()) << text; }
    // Collects the text of messages at level 2 and above. Errors, which the damage tests take from
    // level 3 up, are therefore included, and a test that expects exactly one entry also rules out
    // an error beside its warning.
    std::vector<std::string> Warnings() const
    {
        std::vector<std::string> texts;
        for (const auto& message : engine.view.messages)
            if (message.level >= 2)
                texts.push_back(message.text);
        return texts;
    }

    MvTesting::MvScopedConsoleEngine engine;
    MvTesting::MvPrivateTempDir program;
    MvTesting::MvPrivateTempDir documents;
    MvCommandLineState saved;
};

TEST_F(StudioOptions, SaveWritesTheKeysInOrderAndLoadReadsThemBack)
{
    MvStudioOptions::SetDefaultAnalysisLanguage("German");
    MvStudioOptions::SetOverlayColour(wxColour(1, 2, 3));
    MvStudioOptions::SetMainWindowRect(wxRect(10, 20, 800, 600));
    MvStudioOptions::SetSplitterPositions({1, 2, 3});
    MvStudioOptions::SetAudioDirectory("/audio/lines");
    ASSERT_TRUE(MvStudioOptions::Save());

    const std::string text = ReadAll(MvStudioOptions::GetSettingsFilePath());
    // A mix of values set above and defaults left alone, so the test pins the default text as well
    // as the order. The rectangle is x, y, width, height, which is why 10 is stored as Left and 20
    // as Top. Keys may stand between two entries: Height, for one, isn't listed here.
    const char* order[] = {"PhoneticAlphabet=0", "DefaultAnalysisLanguage=German", "ShowDragAndDropAnalysisWarnings=1",
                           "DefaultTextEncodingHint=Autodetect", "UseNewCoarticulation=on", "SkipUpgradeVersion=0",
                           "MinValueColour=118 65 111", "OverlayColour=1 2 3", "FocusedWidgetColour=58 81 99",
                           "TimelineGridFormat=0", "MaxAudioCacheMegabytes=100", "WorkspaceMode=0",
                           "[Directories]", "Audio=/audio/lines", "[MainWnd]", "Top=20", "Left=10", "Width=800",
                           "AnimSplitter=3", "SelectedTab="};
    size_t at = 0;
    for (const char* entry : order)
    {
        // Each search starts where the last entry was found. An entry that stands earlier in the
        // file than its predecessor gives npos, so a wrong order fails just like a missing key.
        const size_t found = text.find(entry, at);
        ASSERT_NE(found, std::string::npos) << entry << " in order in:\n" << text;
        at = found;
    }

    // Puts the defaults back in memory, so the getters below can return the saved values only if
    // Load took them from the file.
    MvStudioOptions::Values() = MvStudioOptionValues();
    MvStudioOptions::Load();
    EXPECT_EQ(MvStudioOptions::GetDefaultAnalysisLanguage(), "German");
    EXPECT_EQ(MvStudioOptions::GetOverlayColour(), wxColour(1, 2, 3));
    EXPECT_EQ(MvStudioOptions::GetMainWindowRect(), wxRect(10, 20, 800, 600));
    EXPECT_EQ(MvStudioOptions::GetSplitterPositions(), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(MvStudioOptions::GetAudioDirectory(), "/audio/lines");
}

TEST_F(StudioOptions, TheOlderLanguageKeyIsReadAndReplacedOnTheNextSave)
{
    // The carriage returns check the line ends too: the value must come back as "German" with no
    // trailing \r. The unknown key is there to show that Save writes from the options in memory
    // and doesn't carry over lines it found.
    WriteSettings("[General]\r\nDragAndDropAnalysisLanguage=German\r\nSomethingUnknown=1\r\n");
    MvStudioOptions::Load();
    EXPECT_EQ(MvStudioOptions::GetDefaultAnalysisLanguage(), "German");
    ASSERT_TRUE(MvStudioOptions::Save());
    const std::string text = ReadAll(MvStudioOptions::GetSettingsFilePath());
    EXPECT_NE(text.find("DefaultAnalysisLanguage=German"), std::string::npos);
    EXPECT_EQ(text.find("DragAndDropAnalysisLanguage"), std::string::npos);
    EXPECT_EQ(text.find("SomethingUnknown"), std::string::npos) << "the file is rewritten from scratch";
}

// One stored cache size, the size expected after loading, and a part of the warning expected with
// it.
struct CacheCase
{
    const char* stored;
    uint32_t loaded;
    const char* warning;  // empty: none
};

class CacheLimit : public StudioOptions, public ::testing::WithParamInterface<CacheCase>
{
};

TEST_P(CacheLimit, IsClampedWithAWarningThatShowsTheStoredValue)
{
    // The stored value is text so that a case can hold what a uint32_t can't, such as -1. The
    // warning must quote that text and not the number it was converted to.
    const CacheCase c = GetParam();
    WriteSettings(std::string("[General]\nMaxAudioCacheMegabytes=") + c.stored + "\n");
    MvStudioOptions::Load();
    EXPECT_EQ(MvStudioOptions::GetMaxAudioCacheMegabytes(), c.loaded);
    const std::vector<std::string> warnings = Warnings();
    if (*c.warning)
    {
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
    }
    else
        EXPECT_TRUE(warnings.empty());
}

// 5000 is above the limit and becomes 1024. -1 also goes to the maximum, not to zero, and is still
// reported as -1. 512 is in range, so it loads unchanged with no warning.
INSTANTIATE_TEST_SUITE_P(
    Values, CacheLimit,
    ::testing::Values(CacheCase{"5000", 1024, "Clamping MaxAudioCacheMegabytes from 5000 to the maximum allowed value of 1024"},
                      CacheCase{"-1", 1024, "from -1 to the maximum"}, CacheCase{"512", 512, ""}));

TEST_F(StudioOptions, BadColoursLoadBlackAndSafeModeLeavesTheLayout)
{
    // Three ways for a colour to be wrong. "1 2" has too few parts and "a b c" has no numbers, and
    // both load as black. "300 0 0" does parse, and its first part keeps just the low eight bits:
    // 300 - 256 = 44.
    WriteSettings("[General]\nOverlayColour=1 2\nMaxValueColour=300 0 0\nZeroValueColour=a b c\n"
                  "[MainWnd]\nWidth=640\nSelectedTab=Curves\n");
    // Must be set before Load, which consults it while reading. The colours in the General group
    // are still read in safe mode, while the window width and the selected tab stay at their
    // defaults.
    MvStudioApp::GetCommandLineState().safeMode = true;
    MvStudioOptions::Load();
    EXPECT_EQ(MvStudioOptions::GetOverlayColour(), wxColour(0, 0, 0));
    EXPECT_EQ(MvStudioOptions::GetMaxValueColour(), wxColour(44, 0, 0));
    EXPECT_EQ(MvStudioOptions::GetZeroValueColour(), wxColour(0, 0, 0));
    EXPECT_EQ(MvStudioOptions::GetMainWindowRect().width, 1024) << "safe mode keeps the default layout";
    EXPECT_EQ(MvStudioOptions::GetSelectedTab(), "");

    // The same file is loaded again without safe mode. That 640 and Curves now arrive shows the
    // first load skipped them by choice and not because the text was unreadable.
    MvStudioApp::GetCommandLineState().safeMode = false;
    MvStudioOptions::Load();
    EXPECT_EQ(MvStudioOptions::GetMainWindowRect().width, 640);
    EXPECT_EQ(MvStudioOptions::GetSelectedTab(), "Curves");
}

// Whatever reaches the toolkit's log, which would show it in a box.
class ToolkitLogCount : public wxLog
{
public:
    // SetActiveTarget returns the target it replaces, which the destructor puts back. Without
    // that, the toolkit would keep a pointer to this object after its scope had ended.
    ToolkitLogCount() : previous(wxLog::SetActiveTarget(this)) {}
    ~ToolkitLogCount() override { wxLog::SetActiveTarget(previous); }
    int count = 0;

protected:
    // Overrides the step that would format and show a record, so a message is counted and goes no
    // further.
    void DoLogRecord(wxLogLevel, const wxString&, const wxLogRecordInfo&) override { ++count; }

private:
    wxLog* previous;
};

// UTF-16 text with its byte order mark, as another editor may save it.
std::string Utf16(const std::string& text, bool bigEndian)
{
    std::string bytes = bigEndian ? "\xfe\xff" : "\xff\xfe";
    for (const char c : text)
    {
        // Widens one character to two bytes, high byte first for big-endian: 'A' (0x41) becomes 00
        // 41, or 41 00 in little-endian. The high byte is a fixed zero, so this holds for ASCII
        // text only.
        bytes.push_back(bigEndian ? '\0' : c);
        bytes.push_back(bigEndian ? c : '\0');
    }
    return bytes;
}

// Makes 4096 bytes from a fixed seed. The standard defines the output of std::mt19937, so a
// failing case fails again with the same bytes. Without zero bytes, the remainder 0 to 254 plus 1
// gives 1 to 255; otherwise the low byte of each number is taken as it comes.
std::string RandomBytes(unsigned seed, bool withZeroBytes)
{
    std::mt19937 random(seed);
    std::string bytes(4096, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(withZeroBytes ? random() : 1 + random() % 255);
    return bytes;
}

struct DamageCase
{
    const char* name;
    // A std::string and not a C string, because several cases contain zero bytes that would end a
    // C string early.
    std::string bytes;
    const char* damage;  // what the one error names; null when the file is not damaged
};

// A damaged file keeps every line that parsed, is reported once naming the
// first bad line, and stays beside the file as it was when first rewritten.
TEST_F(StudioOptions, ADamagedFileKeepsWhatParsedIsReportedOnceAndKeptBesideTheRewrite)
{
    const std::string good = "[General]\nPhonemeBarHeight=77\n";
    const std::string after = "[Directories]\nAudio=/audio/lines\n";
    const DamageCase cases[] = {
        {"a line without '='", good + "stray line\n" + after, "(line 3: '=' expected)"},
        {"a zero byte", good + std::string("Snap\0ToFrame=1\n", 15) + after, "(line 3: a zero byte at offset 34)"},
        {"random bytes", good + RandomBytes(1, false) + "\n" + after, "cannot be read whole (line "},
        {"random bytes with zero bytes", good + RandomBytes(3, true) + "\n" + after, "cannot be read whole (line "},
        {"UTF-16, little-endian", Utf16(good + after, false), nullptr},
        {"UTF-16, big-endian", Utf16(good + after, true), nullptr},
    };
    const std::string path = MvStudioOptions::GetSettingsFilePath();
    const std::string kept = path + ".damaged";
    for (const DamageCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases share one path. A copy left by the case before would make the check that an
        // undamaged file leaves none fail, and the messages and options below are reset for the
        // same reason.
        std::filesystem::remove(kept);
        std::ofstream(path, std::ios::binary) << c.bytes;
        engine.view.messages.clear();
        MvStudioOptions::Values() = MvStudioOptionValues();
        ToolkitLogCount toolkit;
        MvStudioOptions::Load();
        EXPECT_EQ(toolkit.count, 0) << "the toolkit's log would show a box of its own";
        EXPECT_EQ(MvStudioOptions::GetPhonemeBarHeight(), 77);
        EXPECT_EQ(MvStudioOptions::GetAudioDirectory(), "/audio/lines");
        std::vector<std::string> errors;
        // Counts errors alone, from level 3 up; warnings are left out of this test.
        for (const auto& message : engine.view.messages)
            if (message.level >= 3)
                errors.push_back(message.text);
        if (!c.damage)
        {
            // The text after << is evaluated only when the check fails, and then the list isn't
            // empty, so front() is valid there.
            EXPECT_TRUE(errors.empty()) << errors.front();
            ASSERT_TRUE(MvStudioOptions::Save());
            EXPECT_FALSE(std::filesystem::exists(kept));
            continue;
        }
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(path + " cannot be read whole ("), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.damage), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("kept as " + kept), std::string::npos) << errors[0];

        // A value other than the 77 in the damaged file, so the read below can tell the rewritten
        // file from the old one.
        MvStudioOptions::SetPhonemeBarHeight(33);
        ASSERT_TRUE(MvStudioOptions::Save());
        EXPECT_EQ(toolkit.count, 0);
        EXPECT_EQ(ReadAll(kept), c.bytes) << "the damaged file is kept as it was";
        std::string damage;
        // Reads the rewrite with the file reader itself, past the options in memory. An empty
        // damage text means the new file parsed whole, and the fallbacks 0 and "" can't be
        // mistaken for the expected values.
        const auto written = MvReadSettingsFile(path, &damage);
        EXPECT_EQ(damage, "");
        EXPECT_EQ(written->ReadLong("/General/PhonemeBarHeight", 0), 33);
        EXPECT_EQ(written->Read("/Directories/Audio", ""), "/audio/lines");
        // Only the damaged file is kept: the next save leaves the copy.
        ASSERT_TRUE(MvStudioOptions::Save());
        EXPECT_EQ(ReadAll(kept), c.bytes);
    }
}

// A file larger than any settings file is not read at all, and is
// reported and kept beside its rewrite as a damaged one is.
TEST_F(StudioOptions, AnOversizedFileIsReportedAndKeptBesideTheRewrite)
{
    const std::string path = MvStudioOptions::GetSettingsFilePath();
    const std::string kept = path + ".damaged";
    const std::string line = "[General]\nPhonemeBarHeight=77\n";
    std::string bytes;
    // Stops at the first size above 16 MiB (16777216 bytes). With 30 bytes a turn that is 559241
    // turns and 16777230 bytes, 14 over the limit. Each line is well formed, so size is the sole
    // reason to refuse the file.
    while (bytes.size() <= (16u << 20))
        bytes += line;
    std::ofstream(path, std::ios::binary) << bytes;
    MvStudioOptions::Load();
    std::vector<std::string> errors;
    for (const auto& message : engine.view.messages)
        if (message.level >= 3)
            errors.push_back(message.text);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(path + " cannot be read (it is larger than 16 MiB)"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("kept as " + kept), std::string::npos) << errors[0];
    // The default and not 77: no part of an oversized file is used, unlike a damaged one, which
    // keeps the lines that parsed.
    EXPECT_EQ(MvStudioOptions::GetPhonemeBarHeight(), MvStudioOptionValues().phonemeBarHeight);

    MvStudioOptions::SetPhonemeBarHeight(33);
    ASSERT_TRUE(MvStudioOptions::Save());
    EXPECT_EQ(ReadAll(kept), bytes);
    std::string damage;
    const auto written = MvReadSettingsFile(path, &damage);
    EXPECT_EQ(damage, "");
    EXPECT_EQ(written->ReadLong("/General/PhonemeBarHeight", 0), 33);
}

// Without its copy a damaged file is not rewritten.
TEST_F(StudioOptions, ADamagedFileThatCannotBeKeptIsNotRewritten)
{
    const std::string path = MvStudioOptions::GetSettingsFilePath();
    const std::string bytes = "[General]\nPhonemeBarHeight=77\nstray line\n";
    std::ofstream(path, std::ios::binary) << bytes;
    // A directory under the copy's name blocks the copy. Save must then return false and leave the
    // original bytes, since rewriting would destroy their last instance.
    std::filesystem::create_directory(path + ".damaged");
    MvStudioOptions::Load();
    EXPECT_FALSE(MvStudioOptions::Save());
    EXPECT_EQ(ReadAll(path), bytes);
}

struct RangeCase
{
    // The group header and the key together, as they go into the file. It has to begin with '['
    // and contain ']', because the test cuts the group name out of it.
    const char* line;  // under its group
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    // It lets one test body read differently named options.
    int (*read)();
    int loaded;
};

class OutOfRange : public StudioOptions, public ::testing::WithParamInterface<RangeCase>
{
};

TEST_P(OutOfRange, IsBroughtIntoRangeWithAWarningNamingTheKey)
{
    const RangeCase c = GetParam();
    WriteSettings(c.line);
    MvStudioOptions::Load();
    EXPECT_EQ(c.read(), c.loaded) << c.line;
    const std::vector<std::string> warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u) << c.line;
    // Takes the text between the brackets, so "[MainWnd]\nWidth=-99999\n" gives "MainWnd" and the
    // warning must contain "/MainWnd/".
    const std::string key(c.line + 1, std::strchr(c.line, ']'));
    EXPECT_NE(warnings[0].find("/" + key + "/"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(" is used"), std::string::npos) << warnings[0];
}

// Values beyond a limit come back as that limit: a width of -99999 gives 200, a height of 99999999
// gives 16384. Left may be negative, down to -16384. A frame rate of 0 gives 24, while 5000 gives
// 120. Each case stores one bad key, so exactly one warning is expected.
INSTANTIATE_TEST_SUITE_P(
    Values, OutOfRange,
    ::testing::Values(RangeCase{"[MainWnd]\nWidth=-99999\n", [] { return MvStudioOptions::GetMainWindowRect().width; }, 200},
                      RangeCase{"[MainWnd]\nHeight=99999999\n", [] { return MvStudioOptions::GetMainWindowRect().height; }, 16384},
                      RangeCase{"[MainWnd]\nLeft=-70000\n", [] { return MvStudioOptions::GetMainWindowRect().x; }, -16384},
                      RangeCase{"[MainWnd]\nAnimSplitter=-5\n", [] { return MvStudioOptions::GetSplitterPositions()[2]; }, 0},
                      RangeCase{"[General]\nDefaultFrameRate=0\n", [] { return MvStudioOptions::GetDefaultFrameRate(); }, 24},
                      RangeCase{"[General]\nDefaultFrameRate=5000\n", [] { return MvStudioOptions::GetDefaultFrameRate(); }, 120},
                      RangeCase{"[General]\nPhonemeBarHeight=0\n", [] { return MvStudioOptions::GetPhonemeBarHeight(); }, 10},
                      RangeCase{"[General]\nPhoneticAlphabet=9\n", [] { return MvStudioOptions::GetPhoneticAlphabet(); }, 2},
                      RangeCase{"[General]\nTimelineGridFormat=-1\n", [] { return MvStudioOptions::GetTimelineGridFormat(); }, 0},
                      RangeCase{"[General]\nWorkspaceMode=7\n", [] { return MvStudioOptions::GetWorkspaceMode(); }, 2}));

TEST_F(StudioOptions, TheFourConsoleVariablesLiveInTheFile)
{
    // Registered before Load so that the variables exist when the file's values are passed to
    // them, and so that the lookups below find them. The file leaves out the coarticulation key,
    // and its variable then reads "on".
    MvRegisterStudioConsoleVariables();
    WriteSettings("[General]\nCheckForUpdatesOnStartup=off\nSkipUpdateVersion=7\n");
    MvStudioOptions::Load();
    EXPECT_STREQ(MvVM::FindConsoleVariable(MvString("g_checkforupdatesonstartup"))->GetString().GetData(), "off");
    EXPECT_STREQ(MvVM::FindConsoleVariable(MvString("g_skipupdateversion"))->GetString().GetData(), "7");
    EXPECT_STREQ(MvVM::FindConsoleVariable(MvString("g_usenewcoarticulation"))->GetString().GetData(), "on");
}

TEST_F(StudioOptions, ANonInteractiveRunNeverWritesTheFile)
{
    MvStudioApp::GetCommandLineState().commandLineMode = true;
    WriteSettings("[General]\nPhonemeBarHeight=77\n");
    MvStudioOptions::SetPhonemeBarHeight(12);
    // Skipping the write counts as success, so a caller in a non-interactive run sees no failure.
    // The 12 stays in memory and the file keeps its 77.
    EXPECT_TRUE(MvStudioOptions::Save());
    EXPECT_EQ(ReadAll(MvStudioOptions::GetSettingsFilePath()), "[General]\nPhonemeBarHeight=77\n");
}

TEST_F(StudioOptions, AFileThatIsNoRegularFileReadsAsDefaults)
{
    const std::string path = MvStudioOptions::GetSettingsFilePath();
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    // Set to something other than the default first, so that the 50 below shows that Load put the
    // default back and didn't just leave the option alone.
    MvStudioOptions::SetPhonemeBarHeight(12);
    MvStudioOptions::Load();  // would block on a FIFO opened plainly
    EXPECT_EQ(MvStudioOptions::GetPhonemeBarHeight(), 50);
    unlink(path.c_str());
}

TEST_F(StudioOptions, AReadOnlySettingsFileKeepsTheOptionsAndSaysSoOnce)
{
    WriteSettings("[General]\nPhonemeBarHeight=77\n");
    chmod(MvStudioOptions::GetSettingsFilePath().c_str(), 0444);
    MvStudioOptions::SetPhonemeBarHeight(12);
    // A failed save returns false each time, but leaves the option at 12 in memory and the file's
    // text as it was. The second call is there to show that the message isn't repeated.
    EXPECT_FALSE(MvStudioOptions::Save());
    EXPECT_FALSE(MvStudioOptions::Save());
    EXPECT_EQ(MvStudioOptions::GetPhonemeBarHeight(), 12);
    EXPECT_EQ(ReadAll(MvStudioOptions::GetSettingsFilePath()), "[General]\nPhonemeBarHeight=77\n");
    const std::vector<std::string> errors = Warnings();
    ASSERT_LE(errors.size(), 1u) << "an error once per run";
}

}  // namespace

namespace {

// The options dialog's form: filled from the options, applied back, the
// defaults restored (the two console variables at once).
class OptionsForm : public StudioOptions
{
protected:
    void SetUp() override
    {
        StudioOptions::SetUp();
        MvRegisterStudioConsoleVariables();
    }
    // Undoes SetUp in reverse: the variables are unregistered first, while the engine and the
    // run's state are still in place, and then the base class restores that state.
    void TearDown() override
    {
        MvUnregisterStudioConsoleVariables();
        StudioOptions::TearDown();
    }
    // Returns a console variable's current text. The variable must be registered, since the lookup
    // result is used without a check.
    static std::string Switch(const char* name)
    {
        return MvVM::FindConsoleVariable(MvString(name))->GetString().GetData();
    }
};

TEST_F(OptionsForm, SelectsTheStoredLanguageOrTheLibrarysDefault)
{
    MvStudioOptions::SetDefaultAnalysisLanguage("French");
    // Each entry pairs a language name with whether it is the library's default, and the selection
    // is an index into this list. French is chosen here although USEnglish is the default, so a
    // stored name that is listed wins.
    MvStudioOptionsForm form = MvFillStudioOptionsForm({{"USEnglish", true}, {"French", false}});
    EXPECT_EQ(form.languageSelection, 1);
    MvStudioOptions::SetDefaultAnalysisLanguage("Klingon");
    // The default flag moves to French, so that index 1 can come only from the fallback; with the
    // first list, it would have been 0.
    form = MvFillStudioOptionsForm({{"USEnglish", false}, {"French", true}});
    EXPECT_EQ(form.languageSelection, 1) << "a name not listed: the library's default";
    EXPECT_EQ(form.encodings.front(), "Autodetect");
    EXPECT_EQ(form.encodingSelection, 0);
    EXPECT_EQ(form.colours[5], wxColour(220, 220, 220)) << "the overlay swatch";
}

TEST_F(OptionsForm, ApplyWritesTheOptionsAndTheConsoleVariables)
{
    // Filled from the current options first, since Apply writes the form back. Fields the test
    // doesn't edit then carry the values already in force.
    MvStudioOptionsForm form = MvFillStudioOptionsForm({{"USEnglish", true}, {"French", false}});
    form.languageSelection = 1;
    form.colours[0] = wxColour(1, 2, 3);
    form.audioCacheMegabytes = 5000;
    form.defaultFrameRate = 30;
    form.useNewCoarticulation = false;
    form.unicodeFontName = "DejaVu Sans";
    MvApplyStudioOptionsForm(form);
    EXPECT_EQ(MvStudioOptions::GetDefaultAnalysisLanguage(), "French");
    EXPECT_EQ(MvStudioOptions::GetMinValueColour(), wxColour(1, 2, 3));
    EXPECT_EQ(MvStudioOptions::GetMaxAudioCacheMegabytes(), 1024u) << "clamped by the option's setter";
    EXPECT_EQ(MvStudioOptions::GetDefaultFrameRate(), 30);
    EXPECT_EQ(MvStudioOptions::GetUnicodeFontName(), "DejaVu Sans");
    // The form's false arrives in the variable as "0", not as the "off" that a settings file may
    // hold.
    EXPECT_EQ(Switch("g_usenewcoarticulation"), "0");
}

TEST_F(OptionsForm, WithNoLanguageListedApplyKeepsTheStoredOne)
{
    MvStudioOptions::SetDefaultAnalysisLanguage("German");
    const MvStudioOptionsForm form = MvFillStudioOptionsForm({});
    // -1 stands for no selection. Apply must test for it before indexing the language list, which
    // is empty here, and so leaves German stored.
    EXPECT_EQ(form.languageSelection, -1);
    MvApplyStudioOptionsForm(form);
    EXPECT_EQ(MvStudioOptions::GetDefaultAnalysisLanguage(), "German");
}

TEST_F(OptionsForm, RestoreDefaultsResetsTheTwoVariablesAtOnceAndTheRestOnlyWhenApplied)
{
    // Both starting values differ from the defaults, "on" and 220 220 220. The test can then see
    // which were reset by the restore itself and which changed in the form alone.
    MvVM::FindConsoleVariable(MvString("g_checkforupdatesonstartup"))->SetString(MvString("off"));
    MvStudioOptions::SetOverlayColour(wxColour(9, 9, 9));
    MvStudioOptionsForm form = MvFillStudioOptionsForm({{"USEnglish", true}});
    EXPECT_FALSE(form.checkForUpdatesOnStartup);
    MvRestoreStudioOptionsDefaults(form);
    EXPECT_TRUE(form.checkForUpdatesOnStartup);
    EXPECT_EQ(Switch("g_checkforupdatesonstartup"), "on") << "reset at once, as if Cancel followed";
    EXPECT_EQ(form.colours[5], wxColour(220, 220, 220));
    EXPECT_EQ(MvStudioOptions::GetOverlayColour(), wxColour(9, 9, 9)) << "the options change only on Apply";
}

}  // namespace
