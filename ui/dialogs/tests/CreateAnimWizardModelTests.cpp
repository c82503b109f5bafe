// The create-animation wizard's rules: the page chain of each mode, the
// names and transcript proposed from the audio file, the checks on leaving
// a page, the text page's loads, narrowing and preview, and Finish against
// a recording session and command engine (the empty-animation mend: a
// failed add undoes the removal).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "DialogsTesting.h"
#include "app/MvChoiceLists.h"
#include "runtime/core/MvUtf8.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "ui/dialogs/MvCreateAnimWizardModel.h"

namespace MvTesting {
namespace {

using Mien::MvAnimWizardMode;
using Mien::MvAnimWizardPage;
using P = MvAnimWizardPage;
using M = MvAnimWizardMode;

// Tests the wizard from its small rules up to Finish: page order, derived names, checks and
// encoding lists first, then the text page with a scripted loader, and last the creation of
// animations. Finish takes a set of choices and works through two interfaces, a session that
// analyses audio and a command engine that runs text lines. Most tests replace both with recorders
// and compare the exact calls; the last ones use a real session and actor. Text crosses between
// UTF-8 literals and the wizard's wide strings through W and U.
Mien::MvWString W(const char* utf8) { return Mien::MvUtf8ToWide(Mien::MvString(utf8)); }
// Builds the result from pointer and length, so a zero character inside the text would not cut the
// comparison short.
std::string U(const Mien::MvWString& text)
{
    const Mien::MvString utf8 = Mien::MvWideToUtf8(text);
    return std::string(utf8.GetData(), utf8.Length());
}

// Follows the next-page links from the first page until None. The type page is always in the
// result, so it is never empty, and the loop relies on every chain ending.
std::vector<P> Walk(M mode)
{
    std::vector<P> pages;
    for (P page = P::Type; page != P::None; page = Mien::MvAnimWizardNextPage(page, mode))
        pages.push_back(page);
    return pages;
}

TEST(CreateAnimWizardChain, EachModeShowsItsPagesAndBackRetracesThem)
{
    struct Case
    {
        M mode;
        std::vector<P> pages;
    };
    for (const Case& c : {Case{M::AudioFile, {P::Type, P::Audio, P::Text, P::Options, P::Name}},
                          Case{M::EmptyAnim, {P::Type, P::Name}},
                          Case{M::BatchFolder, {P::Type, P::Directory, P::Options}}})
    {
        const std::vector<P> pages = Walk(c.mode);
        EXPECT_EQ(pages, c.pages) << static_cast<int>(c.mode);
        // Walks the found pages backwards and stops at index 1, since the first page has no page
        // before it in the list; the line after the loop checks that it answers None. Starting
        // from size() - 1 can't wrap because Walk returns at least one page.
        for (size_t i = pages.size() - 1; i > 0; --i)
            EXPECT_EQ(Mien::MvAnimWizardPrevPage(pages[i], c.mode), pages[i - 1]) << static_cast<int>(c.mode) << " " << i;
        EXPECT_EQ(Mien::MvAnimWizardPrevPage(P::Type, c.mode), P::None);
    }
    // The pages off a mode's chain answer as the table says.
    EXPECT_EQ(Mien::MvAnimWizardNextPage(P::Audio, M::EmptyAnim), P::Name);
    EXPECT_EQ(Mien::MvAnimWizardNextPage(P::Audio, M::BatchFolder), P::None);
    EXPECT_EQ(Mien::MvAnimWizardPrevPage(P::Name, M::BatchFolder), P::None);
    EXPECT_EQ(Mien::MvAnimWizardNextPage(P::Name, M::AudioFile), P::None);
}

TEST(CreateAnimWizardPaths, TranscriptAndNameComeFromTheFileNameOnly)
{
    struct Case
    {
        const char* audio;
        const char* text;
        const char* name;
    };
    // Only the last extension counts, so "take.01.wav" gives the name "take.01". A file without an
    // extension still gets a ".txt" transcript but no name. The literals are split after \x84
    // because a hex escape takes in every hex digit that follows, and the "c" of "chz" is one.
    for (const Case& c : {Case{"/speech/take.01.wav", "/speech/take.01.txt", "take.01"},
                          Case{"/speech/take", "/speech/take.txt", ""},
                          Case{"take.wav", "take.txt", "take"},
                          // A dot in a folder name is no extension.
                          Case{"/v1.2/take", "/v1.2/take.txt", ""},
                          Case{"/v1.2/hello.wav", "/v1.2/hello.txt", "hello"},
                          Case{"/sp/\xC3\x84" "chz.wav", "/sp/\xC3\x84" "chz.txt", "\xC3\x84" "chz"},
                          Case{"", ".txt", ""}})
    {
        EXPECT_EQ(Mien::MvAnimWizardTextFileFor(c.audio), c.text) << c.audio;
        EXPECT_EQ(Mien::MvAnimWizardNameFor(c.audio), c.name) << c.audio;
    }
}

TEST(CreateAnimWizardPaths, BrowsedPathsOutsideAsciiAreRefused)
{
    struct Case
    {
        const char* chosen;
        const char* kept;
        bool nonAscii;
    };
    // A path with any byte outside ASCII is dropped whole, giving an empty result and the flag,
    // rather than being converted. An empty path is kept as it is and raises no flag.
    for (const Case& c : {Case{"/audio/take.wav", "/audio/take.wav", false}, Case{"", "", false},
                          Case{"/audio/gr\xC3\xBC\xC3\x9F" "e.wav", "", true}, Case{"/\xE6\x97\xA5/", "", true}})
    {
        // Starts the flag at the opposite of the expected value, so the test fails unless the
        // function writes it in both cases.
        bool nonAscii = !c.nonAscii;
        EXPECT_EQ(Mien::MvAnimWizardBrowsedPath(c.chosen, nonAscii), c.kept) << c.chosen;
        EXPECT_EQ(nonAscii, c.nonAscii) << c.chosen;
    }
}

TEST(CreateAnimWizardChecks, LeavingAPageSaysWhatIsMissingOrRefused)
{
    EXPECT_EQ(Mien::MvCheckWizardFolder("").message, Mien::kMvWizardNoFolder);
    EXPECT_EQ(Mien::MvCheckWizardFolder("").caption, "Error");
    EXPECT_TRUE(Mien::MvCheckWizardFolder("/no/such/folder").Passes());  // existence is the session's concern
    EXPECT_NE(Mien::MvCheckWizardFolder("/a\"b").message.find("double quote"), std::string::npos);

    // The check takes a path and a flag, and either an empty path or a false flag gives the same
    // message.
    EXPECT_EQ(Mien::MvCheckWizardAudio("", true).message, Mien::kMvWizardNoAudio);
    EXPECT_EQ(Mien::MvCheckWizardAudio("/a.wav", false).message, Mien::kMvWizardNoAudio);
    EXPECT_TRUE(Mien::MvCheckWizardAudio("/a.wav", true).Passes());
    // A semicolon is refused even when the flag is true, since the path must pass the same
    // character rule as names.
    EXPECT_FALSE(Mien::MvCheckWizardAudio("/a;b.wav", true).Passes());

    struct Case
    {
        const char* name;
        const char* group;
        bool used;
        const char* message;  // null: passes
        const char* caption;
        bool ask;
    };
    // Kept in a named string because the table below stores only a pointer to its characters,
    // which must stay valid until the loop ends.
    const std::string question = Mien::MvWizardOverwriteQuestion("talk", "Default");
    // A taken name isn't refused but asked about, which is the only row with the ask flag set.
    // Letters outside ASCII are accepted in names. In a refusal the offending quote is shown as
    // "?", and a bad group name is reported with the same wording and caption as a bad animation
    // name.
    for (const Case& c : {Case{"", "Default", false, Mien::kMvWizardNoName, Mien::kMvWizardNameCaption, false},
                          Case{"new", "Default", false, nullptr, "", false},
                          Case{"\xC3\x84" "chz", "Speech", false, nullptr, "", false},
                          Case{"talk", "Default", true, question.c_str(), Mien::kMvWizardOverwriteCaption, true},
                          Case{"say \"hi\"", "Default", false, "The name \"say ?hi?\" cannot be used: it holds a double "
                                                           "quote, a semicolon or a control character.",
                               Mien::kMvWizardNameCaption, false},
                          Case{"ok", "Gr\"p", false, "The name \"Gr?p\" cannot be used: it holds a double quote, a "
                                                    "semicolon or a control character.",
                               Mien::kMvWizardNameCaption, false}})
    {
        const Mien::MvAnimWizardCheck check = Mien::MvCheckWizardName(c.name, c.group, c.used);
        // A null message in the table stands for a passed check, which reports an empty text.
        EXPECT_EQ(check.message, c.message ? c.message : "") << c.name;
        EXPECT_EQ(check.caption, c.caption) << c.name;
        EXPECT_EQ(check.askOverwrite, c.ask) << c.name;
    }
    EXPECT_EQ(question, "An animation named \"talk\" already exists in the group \"Default\". Overwriting an animation "
                        "is not an undoable operation. Continue, and overwrite existing animation even if it has "
                        "been edited?");
}

TEST(CreateAnimWizardOptions, LanguageIsTheOptionThenTheFlaggedDefault)
{
    const std::vector<std::string> names{"French", "USEnglish", "German"};
    // The stored option wins over the flagged entry whenever the list has it. "Klingon" isn't in
    // the list, so the flag on the third entry picks "German"; with no flag set either, the answer
    // is empty rather than the first language.
    EXPECT_EQ(Mien::MvAnimWizardLanguage(names, {false, false, true}, "USEnglish"), "USEnglish");
    EXPECT_EQ(Mien::MvAnimWizardLanguage(names, {false, false, true}, "Klingon"), "German");
    EXPECT_EQ(Mien::MvAnimWizardLanguage(names, {false, false, false}, "Klingon"), "");
    EXPECT_EQ(Mien::MvAnimWizardLanguage({}, {}, "USEnglish"), "");
}

TEST(CreateAnimWizardOptions, AnalysisActorSearchEndsOverALinkLoop)
{
    MvPrivateTempDir dir;
    std::filesystem::create_directories(dir.Path() + "actors/sub");
    std::ofstream(dir.Path() + "actors/sub/Default.movara") << "x";
    std::ofstream(dir.Path() + "actors/Cartoon.movara") << "x";
    // The link leads from actors/sub back to actors, so a search that simply followed links would
    // reach the same two files again on each turn.
    std::filesystem::create_directory_symlink(dir.Path() + "actors", dir.Path() + "actors/sub/loop");
    std::vector<std::string> names;
    std::string selected;
    // The wanted name is given as "default" and must still select "Default", so the match ignores
    // case.
    Mien::MvGetAnalysisActorNames({dir.Path() + "actors"}, "default", names, selected);
    // Four names means each file was listed once, followed by the two fixed entries. ASSERT stops
    // here on a shorter list, because the lines below index it.
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], "Default");
    EXPECT_EQ(selected, "Default");
    EXPECT_EQ(names[1], "Cartoon");
    EXPECT_EQ(names[2], Mien::kMvEventsOnlyActor);
    EXPECT_EQ(names[3], Mien::kMvNoAnalysisActor);
}

TEST(CreateAnimWizardEncodings, NarrowingKeepsTheSelectionThenTheDefaultThenAutodetect)
{
    const std::vector<std::string> all{"Autodetect", "UTF-8", "UTF-16LE", "ISO-8859-1", "windows-1252"};
    struct Case
    {
        std::vector<std::string> candidates;
        const char* selected;
        const char* defaultHint;
        std::vector<std::string> names;
        const char* now;
    };
    // "Autodetect" always leads, followed by the candidates in their own order, and candidates not
    // in the full list, such as "KOI8-R", are dropped. For the selection, "windows-1252" survives
    // in the first row; in the second "UTF-16LE" is gone, so the default "UTF-8" takes over; in
    // the third the default is gone too and "Autodetect" remains.
    for (const Case& c : {Case{{"ISO-8859-1", "KOI8-R", "windows-1252"}, "windows-1252", "UTF-8",
                                {"Autodetect", "ISO-8859-1", "windows-1252"}, "windows-1252"},
                          Case{{"ISO-8859-1", "UTF-8"}, "UTF-16LE", "UTF-8", {"Autodetect", "ISO-8859-1", "UTF-8"},
                               "UTF-8"},
                          Case{{"ISO-8859-1"}, "UTF-16LE", "UTF-8", {"Autodetect", "ISO-8859-1"}, "Autodetect"},
                          Case{{}, "Autodetect", "Autodetect", {"Autodetect"}, "Autodetect"}})
    {
        std::string now;
        EXPECT_EQ(Mien::MvNarrowWizardEncodings(all, c.candidates, c.selected, c.defaultHint, now), c.names);
        EXPECT_EQ(now, c.now) << c.selected;
    }
}

// A loader that answers from a table of files and records each load.
struct FakeLoader
{
    struct File
    {
        const char* text;
        const char* detected;
        std::vector<std::string> candidates;
    };
    std::map<std::string, File> files;
    std::vector<std::string> loads;

    // The returned function keeps a pointer to this loader, so the loader must outlive the page
    // and must not be moved. The tests declare it before the page for that reason.
    Mien::MvAnimWizardTextLoader Get()
    {
        return [this](const std::string& path, const std::string& hint) {
            // Recorded before the lookup, so a load of a missing file shows in the list as well.
            loads.push_back(path + "|" + hint);
            Mien::MvAnimWizardLoadedText loaded;
            auto found = files.find(path);
            // An unknown path returns a default result with no text, no detected encoding and no
            // candidates, which is how the tests play a missing transcript.
            if (found != files.end())
            {
                loaded.text = W(found->second.text);
                loaded.detected = found->second.detected;
                loaded.candidates = found->second.candidates;
            }
            return loaded;
        };
    }
};

const std::vector<std::string> kAll{"Autodetect", "UTF-8", "ISO-8859-1", "windows-1252"};

TEST(CreateAnimWizardTextPage, ArrivalLoadsTheTranscriptBesideTheAudioAndNarrowsTheHints)
{
    FakeLoader loader;
    loader.files["/speech/take.01.txt"] = {"Hello there", "ISO-8859-1", {"ISO-8859-1", "windows-1252"}};
    Mien::MvAnimWizardTextPage page(loader.Get(), kAll, "Autodetect");
    EXPECT_FALSE(page.IsHintEnabled());  // nothing loaded yet

    page.ArriveFromAudio("/speech/take.01.wav");
    // The page derives the transcript's path from the audio path and passes the current hint, and
    // it loads exactly once.
    EXPECT_EQ(loader.loads, (Lines{"/speech/take.01.txt|Autodetect"}));
    EXPECT_EQ(U(page.GetText()), "Hello there");
    EXPECT_EQ(page.GetStatus(), "Detected Text Encoding: ISO-8859-1");
    EXPECT_EQ(page.GetLog(), (Lines{"CreateAnimWizard: Detected Text Encoding: ISO-8859-1"}));
    // The candidates from the load replace the full list: "UTF-8" is gone because the loader
    // didn't offer it.
    EXPECT_EQ(page.GetEncodings(), (Lines{"Autodetect", "ISO-8859-1", "windows-1252"}));
    EXPECT_EQ(page.GetHint(), "Autodetect");
    EXPECT_TRUE(page.IsHintEnabled());

    // Choosing a hint reloads the untouched text with it.
    page.ChangeHint("windows-1252");
    EXPECT_EQ(loader.loads.back(), "/speech/take.01.txt|windows-1252");
    EXPECT_EQ(page.GetLog().back(),
              "CreateAnimWizard (ChangedEncodingHintChoice to windows-1252): Detected Text Encoding: ISO-8859-1");
    EXPECT_EQ(page.GetHint(), "windows-1252");

    // An edit disables the hint and a hint change then loads nothing.
    page.EditText(W("Hello there, typed"));
    EXPECT_FALSE(page.IsHintEnabled());
    // Counts the loads first, so the check after ChangeHint shows that no load happened at all,
    // not merely that the text stayed.
    const size_t loads = loader.loads.size();
    page.ChangeHint("Autodetect");
    EXPECT_EQ(loader.loads.size(), loads);
    EXPECT_EQ(U(page.GetText()), "Hello there, typed");

    // Back to the audio page and forward again reloads and drops the edit.
    page.ArriveFromAudio("/speech/take.01.wav");
    EXPECT_EQ(U(page.GetText()), "Hello there");
}

TEST(CreateAnimWizardTextPage, AMissingTranscriptEmptiesOnArrivalAndKeepsTheStatusOnBrowse)
{
    FakeLoader loader;
    loader.files["/speech/a.txt"] = {"First", "UTF-8", {"UTF-8"}};
    Mien::MvAnimWizardTextPage page(loader.Get(), kAll, "UTF-8");
    EXPECT_EQ(page.GetHint(), "UTF-8");
    page.ArriveFromAudio("/speech/a.wav");
    EXPECT_EQ(page.GetStatus(), "Detected Text Encoding: UTF-8");

    // The missing path is still taken as the text file and the old text is cleared, so text from
    // "a.txt" can't be mistaken for that of the new file.
    page.Browse("/speech/missing.txt");
    EXPECT_EQ(page.GetTextFile(), "/speech/missing.txt");
    EXPECT_TRUE(page.GetText().IsEmpty());
    EXPECT_EQ(page.GetStatus(), "Detected Text Encoding: UTF-8");  // a load without detection leaves it
    page.Browse("");  // a cancelled chooser changes nothing
    EXPECT_EQ(page.GetTextFile(), "/speech/missing.txt");

    page.ArriveFromAudio("/speech/b.wav");
    EXPECT_TRUE(page.GetText().IsEmpty());
    // Arriving from the audio page resets the status before loading, whereas Browse leaves the old
    // one when nothing is detected.
    EXPECT_EQ(page.GetStatus(), "");
    EXPECT_FALSE(page.IsHintEnabled());
}

TEST(CreateAnimWizardTextPage, PreviewReplacesTheTextAndRevertRestoresIt)
{
    FakeLoader loader;
    loader.files["/s/a.txt"] = {"Hi :)", "UTF-8", {}};
    Mien::MvAnimWizardTextPage page(loader.Get(), kAll, "Autodetect");
    page.ArriveFromAudio("/s/a.wav");
    // Stands in for the emoticon processing with a visible suffix, so a second run on the same
    // text would show as two suffixes.
    auto process = [](const Mien::MvWString& text) { return text + Mien::MvWString(u" [smile]"); };
    EXPECT_STREQ(page.GetPreviewLabel(), "Preview Emoticons");
    page.TogglePreview(process);
    EXPECT_EQ(U(page.GetText()), "Hi :) [smile]");
    EXPECT_STREQ(page.GetPreviewLabel(), "Revert Text");
    EXPECT_FALSE(page.IsHintEnabled());  // previewed text is no loaded text
    // The second toggle is given the function too but restores the saved text instead of calling
    // it, and the hint is enabled again because the text is once more the loaded one.
    page.TogglePreview(process);
    EXPECT_EQ(U(page.GetText()), "Hi :)");
    EXPECT_STREQ(page.GetPreviewLabel(), "Preview Emoticons");
    EXPECT_TRUE(page.IsHintEnabled());
}

TEST(CreateAnimWizardTextPage, TheStudioLoaderReadsUtf8Utf16AndLargeTranscriptsAndRefusesUndecodableOnes)
{
    MvPrivateTempDir dir;
    std::ofstream(dir.Path() + "utf8.txt") << "Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln\n";
    {
        // The braces close each stream before the loader reads the file; without them the last
        // bytes could still be in the stream's buffer.
        std::ofstream out(dir.Path() + "utf16.txt", std::ios::binary);
        const unsigned char bytes[] = {0xFF, 0xFE, 'H', 0, 'i', 0, ' ', 0, 0xE4, 0};
        out.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
    }
    {
        std::ofstream out(dir.Path() + "big.txt", std::ios::binary);
        const std::string line = "The quick brown fox jumps over the lazy dog while the studio listens.\n";
        // Stops at the first whole line that reaches 5 MiB, so the file is slightly larger than
        // that. The text is plain ASCII, one character per byte, which is why the loaded length
        // can be compared with the byte count.
        for (size_t size = 0; size < 5u * 1024 * 1024; size += line.size())
            out << line;
    }
    {
        std::ofstream out(dir.Path() + "zeros.txt", std::ios::binary);
        // The length is given explicitly because the stream operator would stop at the first zero
        // byte and write nothing.
        out.write("\0\0\0\0\0\0\0\0", 8);
    }
    EXPECT_EQ(U(Mien::MvLoadWizardText(dir.Path() + "utf8.txt", "Autodetect").text), "Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln\n");
    const Mien::MvAnimWizardLoadedText utf16 = Mien::MvLoadWizardText(dir.Path() + "utf16.txt", "Autodetect");
    // The two marker bytes at the start of the file must not show up in the text.
    EXPECT_EQ(U(utf16.text), "Hi \xC3\xA4");
    EXPECT_FALSE(utf16.detected.empty());
    EXPECT_GE(Mien::MvLoadWizardText(dir.Path() + "big.txt", "Autodetect").text.Length(), 5u * 1024 * 1024);
    EXPECT_TRUE(Mien::MvLoadWizardText(dir.Path() + "missing.txt", "Autodetect").text.IsEmpty());
    const Mien::MvAnimWizardLoadedText zeros = Mien::MvLoadWizardText(dir.Path() + "zeros.txt", "Autodetect");
    // Either outcome is accepted for a file of zeros, but not a mix: if an encoding is reported,
    // there must be text with it.
    EXPECT_TRUE(zeros.detected.empty() || !zeros.text.IsEmpty());
}

// Records what the wizard hands the session.
class RecordingWizardSession : public Mien::MvCreateAnimWizardSession
{
public:
    // Looks up "group/name" in the set a test has filled, so nothing exists unless the test says
    // so. The lookup isn't recorded in calls, which holds only the actions.
    bool AnimExists(const std::string& group, const std::string& name) override
    {
        return existing.count(group + "/" + name) > 0;
    }
    // Notes path and text in one line and keeps the options for later checks, then returns the
    // answer the test has set. A test plays a failed analysis by setting answer to false.
    bool AnalyzeFile(const std::string& audioPath, const Mien::MvWString& text,
                     const Mien::MvCreateAnimOptions& options) override
    {
        calls.push_back("file " + audioPath + "|" + U(text));
        fileOptions = options;
        return answer;
    }
    bool AnalyzeDirectory(const std::string& folder, const Mien::MvAnalyzeDirectoryOptions& options) override
    {
        calls.push_back("folder " + folder);
        folderOptions = options;
        return answer;
    }
    // The answer here decides whether the new animation counts as found after the add command.
    bool FinishEmptyAnim(const std::string& group, const std::string& name) override
    {
        calls.push_back("empty " + group + "/" + name);
        return answer;
    }
    std::set<std::string> existing;
    bool answer = true;
    Lines calls;
    Mien::MvCreateAnimOptions fileOptions;
    Mien::MvAnalyzeDirectoryOptions folderOptions;
};

// Fails the lines that start with a given head.
class FailingEngine : public Mien::MvRecordingCommandEngine
{
public:
    // Records the line first, so failed commands appear in the list too. Searching backwards from
    // position 0 can match only at the very start, so the command fails exactly when the line
    // begins with the failing text. A text such as "none", which starts no command, lets
    // everything pass.
    bool ExecuteCommand(const Mien::MvString& line) override
    {
        lines.emplace_back(line.GetData());
        last = lines.back().rfind(failing, 0) != 0;
        return last;
    }
    bool LastCommandSucceeded() const override { return last; }
    std::string failing = "anim -add";
    bool last = true;
};

// Returns a full set of valid choices for any mode, so each test changes only what it is about.
// The file hint "UTF-8" and the folder hint "ISO-8859-1" differ on purpose here: mixing up the two
// would show in the options.
Mien::MvAnimWizardChoices Choices(M mode)
{
    Mien::MvAnimWizardChoices c;
    c.mode = mode;
    c.group = "Default";
    c.name = "take.01";
    c.audioPath = "/speech/take.01.wav";
    c.text = W("Gr\xC3\xBC\xC3\x9F" "e");
    c.textHint = "UTF-8";
    c.language = "USEnglish";
    c.analysisActor = "Default";
    c.folder = "/speech";
    c.directoryHint = "ISO-8859-1";
    return c;
}

TEST(CreateAnimWizardFinish, AnAudioFileIsAnalysedWithItsTextAndOverwriteOn)
{
    RecordingWizardSession session;
    Mien::MvRecordingCommandEngine engine;
    Mien::MvAnimWizardFinish finish = Mien::MvFinishCreateAnimWizard(Choices(M::AudioFile), "Autodetect", session, &engine);
    EXPECT_TRUE(finish.created);
    EXPECT_EQ(session.calls, (Lines{"file /speech/take.01.wav|Gr\xC3\xBC\xC3\x9F" "e"}));
    EXPECT_STREQ(session.fileOptions.group.GetData(), "Default");
    EXPECT_STREQ(session.fileOptions.name.GetData(), "take.01");
    EXPECT_STREQ(session.fileOptions.language.GetData(), "USEnglish");
    EXPECT_STREQ(session.fileOptions.analysisActor.GetData(), "Default");
    EXPECT_STREQ(session.fileOptions.textEncodingHint.GetData(), "UTF-8");
    // A single file is always analysed with overwriting on. The other three flags must stay off,
    // as the wizard's audio page chain has no part in them.
    EXPECT_TRUE(session.fileOptions.overwriteEdits);
    EXPECT_FALSE(session.fileOptions.modifiedSourceFilesOnly || session.fileOptions.skipIfMissingText ||
                 session.fileOptions.keepUserCurves);
    // Audio analysis goes through the session alone, so the command engine must see no line.
    EXPECT_TRUE(engine.lines.empty());

    session.answer = false;
    finish = Mien::MvFinishCreateAnimWizard(Choices(M::AudioFile), "Autodetect", session, &engine);
    EXPECT_FALSE(finish.created);
    EXPECT_EQ(finish.message, "The audio analysis failed.");
    EXPECT_EQ(finish.caption, "Cannot Create Animation");
}

TEST(CreateAnimWizardFinish, AnEmptyAnimationIsAddedOrReplacedAndAFailedAddLosesNothing)
{
    struct Case
    {
        const char* label;
        bool exists;
        const char* failing;
        bool found;
        Lines lines;
        Lines calls;
        bool created;
    };
    const std::string add = "anim -add -group \"Default\" -name \"take.01\"";
    const std::string remove = "anim -remove -group \"Default\" -name \"take.01\"";
    // An existing animation is removed before the add. If the add then fails, "undo" brings the
    // old one back, but it is sent only when something was removed, as the fourth row shows. A
    // failed removal doesn't stop the add, and no undo follows when the add succeeds. In the last
    // row both commands are fine but the session doesn't find the result, so Finish still reports
    // failure. The session is called only after a successful add.
    for (const Case& c : {Case{"new", false, "none", true, {add}, {"empty Default/take.01"}, true},
                          Case{"replaced", true, "none", true, {remove, add}, {"empty Default/take.01"}, true},
                          Case{"add fails", true, "anim -add", true, {remove, add, "undo"}, {}, false},
                          Case{"add fails, nothing removed", false, "anim -add", true, {add}, {}, false},
                          Case{"remove fails", true, "anim -remove", true, {remove, add}, {"empty Default/take.01"}, true},
                          Case{"not found after", false, "none", false, {add}, {"empty Default/take.01"}, false}})
    {
        RecordingWizardSession session;
        session.answer = c.found;
        if (c.exists)
            session.existing.insert("Default/take.01");
        FailingEngine engine;
        engine.failing = c.failing;
        const Mien::MvAnimWizardFinish finish =
            Mien::MvFinishCreateAnimWizard(Choices(M::EmptyAnim), "Autodetect", session, &engine);
        EXPECT_EQ(engine.lines, c.lines) << c.label;
        EXPECT_EQ(session.calls, c.calls) << c.label;
        EXPECT_EQ(finish.created, c.created) << c.label;
        EXPECT_EQ(finish.caption, c.created ? "" : "Cannot Create Animation") << c.label;
    }
}

TEST(CreateAnimWizardFinish, NamesTheGrammarCannotCarryAreRefusedBeforeAnyLine)
{
    for (const char* name : {"say \"hi\"", "a;b", "tab\there"})
    {
        RecordingWizardSession session;
        // The bad name is made to exist, so Finish would have a removal to send as well. The empty
        // line list then shows that the name is checked before the removal and not just before the
        // add.
        session.existing.insert(std::string("Default/") + name);
        Mien::MvRecordingCommandEngine engine;
        Mien::MvAnimWizardChoices choices = Choices(M::EmptyAnim);
        choices.name = name;
        const Mien::MvAnimWizardFinish finish = Mien::MvFinishCreateAnimWizard(choices, "Autodetect", session, &engine);
        EXPECT_TRUE(engine.lines.empty()) << name;
        EXPECT_FALSE(finish.created);
        EXPECT_EQ(finish.caption, "Cannot Create Animation");
    }
}

TEST(CreateAnimWizardFinish, AFolderIsAnalysedWithTheDerivedFlags)
{
    struct Case
    {
        bool useText;
        int destination;
        const char* group;
        const char* hint;
    };
    // Destination 0 gives an empty group even though destinationGroup is filled in; destination 1
    // uses that group. With text off, noText is set and the folder's hint gives way to the default
    // passed to Finish, so "ISO-8859-1" becomes "Autodetect".
    for (const Case& c : {Case{true, 0, "", "ISO-8859-1"}, Case{false, 1, "Speech", "Autodetect"}})
    {
        RecordingWizardSession session;
        Mien::MvAnimWizardChoices choices = Choices(M::BatchFolder);
        choices.useText = c.useText;
        choices.destination = c.destination;
        choices.destinationGroup = "Speech";
        choices.recurse = false;
        choices.ignoreErrors = true;
        choices.skipIfMissingText = true;
        choices.modifiedSourceFilesOnly = true;
        Mien::MvRecordingCommandEngine engine;
        EXPECT_TRUE(Mien::MvFinishCreateAnimWizard(choices, "Autodetect", session, &engine).created);
        EXPECT_EQ(session.calls, (Lines{"folder /speech"}));
        const Mien::MvAnalyzeDirectoryOptions& o = session.folderOptions;
        EXPECT_STREQ(o.group.GetData(), c.group);
        EXPECT_STREQ(o.textEncodingHint.GetData(), c.hint);
        EXPECT_EQ(o.noText, !c.useText);
        EXPECT_FALSE(o.recurse);
        EXPECT_TRUE(o.ignoreErrors && o.skipIfMissingText && o.modifiedSourceFilesOnly);
        // Unlike a single file, a folder run leaves overwriting off, so edited animations aren't
        // replaced in bulk.
        EXPECT_FALSE(o.overwriteEdits || o.keepUserCurves);
        EXPECT_STREQ(o.language.GetData(), "USEnglish");
    }
    RecordingWizardSession failing;
    failing.answer = false;
    const Mien::MvAnimWizardFinish finish =
        Mien::MvFinishCreateAnimWizard(Choices(M::BatchFolder), "Autodetect", failing, nullptr);
    EXPECT_EQ(finish.message, "The audio analysis failed.");
    EXPECT_EQ(finish.caption, "Cannot Batch Process");
}

// Needs its own suite name, because googletest doesn't allow one suite to mix plain tests with
// tests that use a fixture.
class CreateAnimWizardSessionTest : public DialogsFixture
{
};

TEST_F(CreateAnimWizardSessionTest, AnEmptyAnimationReplacesTheOldOneWithAOneSecondPhonemeAndIsSelected)
{
    MakeRealisticActor();
    Mien::MvProxyCreateAnimWizardSession proxy;
    EXPECT_TRUE(proxy.AnimExists("Default", "talk"));
    EXPECT_FALSE(proxy.AnimExists("Default", "nope"));
    // An unknown group answers false like an unknown name, so callers need not check the group
    // first.
    EXPECT_FALSE(proxy.AnimExists("NoGroup", "talk"));
    EXPECT_TRUE(proxy.AnimExists("Speech", "\xC3\x84" "chz"));

    Mien::MvAnimWizardChoices choices = Choices(M::EmptyAnim);
    choices.name = "talk";
    Mien::MvAnim* old = nullptr;
    ASSERT_TRUE(Mien::MvSessionProxy::GetAnim(Mien::MvName("Default"), Mien::MvName("talk"), old));
    // Makes sure the old animation has curves; otherwise the count of zero after Finish would
    // prove nothing.
    ASSERT_GT(old->GetNumAnimCurves(), 0u);
    const Mien::MvAnimWizardFinish finish =
        Mien::MvFinishCreateAnimWizard(choices, "Autodetect", proxy, session->GetCommandExecutor());
    EXPECT_TRUE(finish.created) << finish.message;
    Mien::MvAnim* anim = nullptr;
    // Fetched anew because Finish removes the old animation, so the earlier pointer must not be
    // used past that call.
    ASSERT_TRUE(Mien::MvSessionProxy::GetAnim(Mien::MvName("Default"), Mien::MvName("talk"), anim));
    EXPECT_EQ(anim->GetNumAnimCurves(), 0u);
    ASSERT_GT(anim->GetPhonWordList().GetNumPhonemes(), 0u);
    // The new animation isn't wholly empty: it holds a phoneme ending at one second, which gives
    // it a length.
    EXPECT_FLOAT_EQ(anim->GetPhonWordList().GetPhonemeEndTime(0), 1.0f);
    Mien::MvString selected;
    ASSERT_TRUE(Mien::MvSessionProxy::GetSelectedAnim(selected));
    EXPECT_STREQ(selected.GetData(), "talk");
    EXPECT_TRUE(Mien::MvSessionProxy::IsActorModified());
}

// The real engine, except that "anim -add" fails without running.
class AddFailingEngine : public Mien::MvCommandExecutor
{
public:
    // Keeps the pointer without taking ownership; the real engine belongs to the session and must
    // outlive this object.
    explicit AddFailingEngine(Mien::MvCommandExecutor* real) : m_real(real) {}
    bool ExecuteCommand(const Mien::MvString& line) override
    {
        lines.emplace_back(line.GetData());
        // The && stops at an add command, so the real engine never sees it and its undo history
        // still ends with the removal. Other lines, among them "anim -remove" and "undo", are run
        // for real.
        m_last = lines.back().rfind("anim -add", 0) != 0 && m_real->ExecuteCommand(line);
        return m_last;
    }
    bool LastCommandSucceeded() const override { return m_last; }
    bool CanUndo() const override { return m_real->CanUndo(); }
    void FlushUndoRedo() override { m_real->FlushUndoRedo(); }
    Lines lines;

private:
    Mien::MvCommandExecutor* m_real;
    bool m_last = true;
};

TEST_F(CreateAnimWizardSessionTest, AFailedAddBringsTheRemovedAnimationBackWithItsCurves)
{
    MakeRealisticActor();
    Mien::MvProxyCreateAnimWizardSession proxy;
    AddFailingEngine failing(session->GetCommandExecutor());
    Mien::MvAnimWizardChoices choices = Choices(M::EmptyAnim);
    choices.name = "talk";
    const Mien::MvAnimWizardFinish finish = Mien::MvFinishCreateAnimWizard(choices, "Autodetect", proxy, &failing);
    EXPECT_FALSE(finish.created);
    EXPECT_EQ(finish.caption, "Cannot Create Animation");
    // The undo went through to the real engine, where it reversed the last command that had run,
    // the removal.
    EXPECT_EQ(failing.lines.back(), "undo");
    Mien::MvAnim* anim = nullptr;
    ASSERT_TRUE(Mien::MvSessionProxy::GetAnim(Mien::MvName("Default"), Mien::MvName("talk"), anim));
    // Both curves are back, so the restored animation is the old one with its content and not a
    // new one under the same name.
    EXPECT_EQ(anim->GetNumAnimCurves(), 2u);
}

}  // namespace
}  // namespace MvTesting
