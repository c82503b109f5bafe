// The rules of the publishing, re-analyse selection, about and bone weight
// dialogs: the publishing choices and the refusals and report of OK; the
// play range and the transcript text of the re-analyse dialog; the about
// texts; the bone-weight grid texts, Set All and the boneweight batch.

#include <gtest/gtest.h>

#include <clocale>
#include <fstream>

#include "DialogsTesting.h"
#include "commands/MvPublishActor.h"
#include "console/MvConsoleVariable.h"
#include "runtime/animation/MvPhonWordList.h"
#include "runtime/core/MvUtf8.h"
#include "runtime/core/MvVersion.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "app/MvProductInfo.h"
#include "ui/dialogs/MvAboutBoxText.h"
#include "ui/dialogs/MvBoneWeightModel.h"
#include "ui/dialogs/MvPublishingDialogModel.h"
#include "ui/dialogs/MvReanalyzeSelectionModel.h"

namespace MvTesting {
namespace {

// Calls the functions behind the dialogs directly, with no window open, and compares what they
// return, hand to callbacks or send as command lines. The plain tests need no session; the fixture
// tests do, because they read an actor's groups and bones or a console variable. Publishing takes
// its run, folder query and store step as callbacks, so refusals can be checked without publishing
// anything. Bone weights travel from the actor into pairs, from pairs into lines, and from there
// to an engine. Text is compared as UTF-8 bytes through U and W.
std::string U(const Mien::MvWString& text)
{
    // The converted string is kept in a local because GetData points into it, and the length is
    // passed so that a zero character inside the text would not cut the comparison short.
    const Mien::MvString utf8 = Mien::MvWideToUtf8(text);
    return std::string(utf8.GetData(), utf8.Length());
}
Mien::MvWString W(const char* utf8) { return Mien::MvUtf8ToWide(Mien::MvString(utf8)); }

// ---- Publishing ----

class PublishingDialogTest : public DialogsFixture
{
};

TEST_F(PublishingDialogTest, ListsOfferThePlatformsAndTheActorsGroups)
{
    // The order counts as well as the names: the publishing window test selects by index, with PC
    // at 0 and Big Endian at 3.
    EXPECT_EQ(Mien::MvPublishPlatformChoices(), (Lines{"PC", "XBOX 360", "Little Endian", "Big Endian"}));
    EXPECT_TRUE(Mien::MvPublishGroupChoices(nullptr).empty());
    MakeRealisticActor();
    // Groups come in the actor's own order, not sorted: Speech was created before Empty and stays
    // ahead of it.
    EXPECT_EQ(Mien::MvPublishGroupChoices(actor), (Lines{"Default", "Speech", "Empty"}));
}

TEST_F(PublishingDialogTest, OpeningResetsTheDestinationToThePublishFolder)
{
    // A different value goes in first, so the check below can only pass if the reset overwrites
    // what a script had set.
    ASSERT_EQ(Run("set -name \"po_destination_dir\" -value \"/from/a/script\""), Mien::MvCommandResult::Success);
    Mien::MvResetPublishDestination("/home/anim/Publish/\xC3\x9C" "bung");
    Mien::MvConsoleVariable* variable = Mien::MvVM::FindConsoleVariable(Mien::MvString("po_destination_dir"));
    ASSERT_NE(variable, nullptr);
    EXPECT_STREQ(variable->GetString().GetData(), "/home/anim/Publish/\xC3\x9C" "bung");
}

TEST(PublishingDialogRules, TheOutputFolderIsTheDestinationElseTheActorsFolder)
{
    // A given destination wins outright. Without one the actor's path is cut after its last slash,
    // so "/work/Bob.movara" gives "/work/", and a bare file name leaves nothing.
    EXPECT_EQ(Mien::MvPublishOutputFolder("/out", "/work/Bob.movara"), "/out");
    EXPECT_EQ(Mien::MvPublishOutputFolder("", "/work/Bob.movara"), "/work/");
    EXPECT_EQ(Mien::MvPublishOutputFolder("", "Bob.movara"), "");
}

TEST(PublishingDialogRules, OkRefusesWithoutAnActorOrAWritableFolderAndReportsAFailedRun)
{
    MvPrivateTempDir dir;
    struct Case
    {
        const char* label;
        bool hasActor;
        std::string destination;
        // What the run callback returns, as opposed to the next two fields, which are the expected
        // outcome. A refused row never gets as far as using it.
        bool runAnswer;
        bool ran;
        bool succeeded;
        const char* message;  // start of it
    };
    // The path ends in a slash, which is why "nope/" can simply be appended to name a folder that
    // does not exist.
    const std::string folder = dir.Path();
    for (const Case& c :
         {Case{"no actor", false, folder, true, false, false, "No actor is loaded: there is nothing to publish."},
          // /proc takes no new files, not even from root.
          Case{"read-only", true, "/proc", true, false, false, "The output directory \"/proc\" cannot be written."},
          Case{"missing", true, folder + "nope/", true, false, false, "The output directory"},
          Case{"failed run", true, folder, false, true, false, "Publishing failed: a publish step did not succeed."},
          Case{"published", true, folder, true, true, true, ""}})
    {
        int runs = 0;
        std::string stored = "untouched";
        // The callbacks are, in order, the publish run, the query for the folder it used, and the
        // store step. In the "failed run" row the first returns false, so runs becomes 1 and ran
        // is true, but succeeded is false and the store step must not be called.
        const Mien::MvPublishOutcome outcome = Mien::MvPublishFromDialog(
            c.hasActor, c.destination, "/work/Bob.movara",
            [&] {
                ++runs;
                return c.runAnswer;
            },
            [&] { return folder; }, [&](const std::string& used) { stored = used; });
        EXPECT_EQ(outcome.ran, c.ran) << c.label;
        EXPECT_EQ(runs, c.ran ? 1 : 0) << c.label;
        EXPECT_EQ(outcome.succeeded, c.succeeded) << c.label;
        // Searching backwards from position 0 tests for a prefix. The "missing" row relies on
        // this, as it gives only the opening words of its message.
        EXPECT_EQ(outcome.message.rfind(c.message, 0), 0u) << c.label << ": " << outcome.message;
        EXPECT_EQ(outcome.caption, c.succeeded ? "" : Mien::kMvPublishCaption) << c.label;
        // The word "untouched" survives unless the store callback runs, so a refused or failed
        // publish must not replace the remembered folder.
        EXPECT_EQ(stored, c.succeeded ? folder : "untouched") << c.label;
    }
    // The run callback only counts, so even the successful row writes no files. The count of 0
    // also shows that the refused "nope/" folder was not created on the way.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 0)
        << "the writability probe leaves nothing behind";
}

TEST_F(PublishingDialogTest, ARealRunIntoAFolderPublishesAndStoresTheFolder)
{
    MakeRealisticActor();
    MvPrivateTempDir dir;
    // The run callback below passes no folder on, so the destination is put into the console
    // variable beforehand, matching the folder given to MvPublishFromDialog.
    Mien::MvResetPublishDestination(dir.Path());
    std::string stored;
    // The second callback reports the folder the publisher itself recorded, so the stored value
    // checks where the run went and does not just echo the argument.
    const Mien::MvPublishOutcome outcome = Mien::MvPublishFromDialog(
        true, dir.Path(), "", [] { return Mien::MvPublishActor(); },
        [] { return std::string(Mien::MvGetLastPublishDirectory().GetData()); },
        [&](const std::string& used) { stored = used; });
    EXPECT_TRUE(outcome.succeeded) << outcome.message;
    EXPECT_EQ(stored, dir.Path());
}

// ---- Re-analyse selection ----

Mien::MvPhonWordList Phonemes(const std::vector<std::tuple<float, float, bool>>& entries)
{
    Mien::MvPhonWordList list;
    for (const auto& [start, end, selected] : entries)
    {
        // The phoneme value is the same throughout because the play range tests vary only times
        // and selection.
        list.AppendPhoneme(Mien::MvPhoneme(1), start, end);
        // Selection is by index, and the entry just appended is the last one: after the second
        // append the count is 2 and index 1 is marked.
        list.SetPhonemeSelected(static_cast<int32_t>(list.GetNumPhonemes() - 1), selected);
    }
    return list;
}

TEST(ReanalyzeSelectionRules, PlayAsksForTheSelectedSpanOrTheUnsetTimeOrNothing)
{
    using R = Mien::MvReanalyzePlayRequest;
    struct Case
    {
        const char* label;
        std::vector<std::tuple<float, float, bool>> entries;
        bool playing;
        R::Kind kind;
        float start;
        float end;
    };
    // Two selected neighbours, 0.2 to 0.5 and 0.5 to 0.9, merge into one span from 0.2 to 0.9.
    // With nothing selected both ends are the unset time, which is still a Play request. A
    // selection of zero length asks for nothing, and while playing the answer is Stop whatever is
    // selected.
    for (const Case& c : {Case{"span", {{0.0f, 0.2f, false}, {0.2f, 0.5f, true}, {0.5f, 0.9f, true}}, false, R::Play, 0.2f, 0.9f},
                          Case{"none selected", {{0.0f, 0.2f, false}}, false, R::Play, -2147483648.0f, -2147483648.0f},
                          Case{"empty list", {}, false, R::Play, -2147483648.0f, -2147483648.0f},
                          Case{"zero length", {{0.4f, 0.4f, true}}, false, R::Nothing, 0.0f, 0.0f},
                          Case{"playing", {{0.0f, 0.2f, true}}, true, R::Stop, 0.0f, 0.0f}})
    {
        const Mien::MvPhonWordList list = Phonemes(c.entries);
        const R request = Mien::MvReanalyzePlayRange(&list, c.playing);
        EXPECT_EQ(request.kind, c.kind) << c.label;
        EXPECT_FLOAT_EQ(request.start, c.start) << c.label;
        EXPECT_FLOAT_EQ(request.end, c.end) << c.label;
    }
    // A null list differs from an empty one: null asks for nothing, while the empty list above
    // still asks to play with unset times.
    EXPECT_EQ(Mien::MvReanalyzePlayRange(nullptr, false).kind, R::Nothing);
    EXPECT_EQ(Mien::kMvUnsetTime, -2147483648.0f);
}

TEST(ReanalyzeSelectionRules, ATranscriptGivesItsLinesEachFollowedByABlank)
{
    MvPrivateTempDir dir;
    struct Case
    {
        const char* label;
        std::string bytes;
        bool read;
        const char* text;
    };
    // Each line break becomes one blank and the last line gets one too, so "one\ntwo" reads as
    // "one two ". The UTF-16 row states its length of 8 because its zero bytes would otherwise end
    // the literal early. An empty file counts as not read and leaves the preset text alone.
    for (const Case& c : {Case{"two lines", "Hello there\nGeneral Kenobi\n", true, "Hello there General Kenobi "},
                          Case{"no final newline", "one\ntwo", true, "one two "},
                          Case{"crlf", "one\r\ntwo\r\n", true, "one two "},
                          Case{"outside ASCII kept", "Gr\xC3\xBC\xC3\x9F" "e, \xE6\x97\xA5\xE6\x9C\xAC\n", true,
                               "Gr\xC3\xBC\xC3\x9F" "e, \xE6\x97\xA5\xE6\x9C\xAC "},
                          Case{"utf-16 with mark", std::string("\xFF\xFEO\0k\0\n\0", 8), true, "Ok "},
                          Case{"empty", "", false, "preset"}})
    {
        const std::string path = dir.Path() + "t.txt";
        // Binary mode keeps the bytes exactly as listed, line ends included. The stream is a
        // temporary, so the file is closed at the end of this statement, before it is read.
        std::ofstream(path, std::ios::binary).write(c.bytes.data(), static_cast<std::streamsize>(c.bytes.size()));
        Mien::MvWString text = W("preset");
        EXPECT_EQ(Mien::MvReanalyzeTextFromFile(path, text), c.read) << c.label;
        EXPECT_EQ(U(text), c.text) << c.label;
    }
    Mien::MvWString text = W("preset");
    EXPECT_FALSE(Mien::MvReanalyzeTextFromFile(dir.Path() + "missing.txt", text));
    EXPECT_EQ(U(text), "preset");
}

TEST(ReanalyzeSelectionRules, OkTrimsTheEndAndBlanksGiveAnEmptyText)
{
    // Only the end is trimmed: the two leading blanks stay, while text made of nothing but white
    // space shrinks to nothing.
    EXPECT_EQ(U(Mien::MvReanalyzeFinalText(W("  hello world \t\n "))), "  hello world");
    EXPECT_EQ(U(Mien::MvReanalyzeFinalText(W(" \t\n "))), "");
    EXPECT_EQ(U(Mien::MvReanalyzeFinalText(W(""))), "");
    EXPECT_EQ(U(Mien::MvReanalyzeFinalText(W("\xC3\xA4\xC3\xB6"))), "\xC3\xA4\xC3\xB6");
}

// ---- About box ----

TEST(AboutBoxText, ShowsTheProductTheBuildIdAndAnEncodedInformationLink)
{
    const Mien::MvAboutBoxText text = Mien::MvGetAboutBoxText();
    EXPECT_EQ(text.caption, "About " + Mien::MvGetProductName());
    EXPECT_EQ(text.product, Mien::MvGetProductName());
    EXPECT_EQ(text.buildId, std::string("Build id: ") + Mien::MvSDKGetBuildId().GetData());
    EXPECT_EQ(text.infoLabel, "Additional information on included 3rd party software can be found here:");
    EXPECT_EQ(text.legal.size(), 2u);
    EXPECT_NE(text.notices.find("wxWidgets"), std::string::npos);
    EXPECT_NE(text.notices.find("\n\n"), std::string::npos);
    const std::string version = Mien::MvSDKGetVersionString().GetData();
    // The version goes into the link between encoded quotes. In "a b&c" the blank and the
    // ampersand are encoded too; a bare ampersand would end the parameter early.
    EXPECT_EQ(text.link, Mien::MvAboutInfoLink(version));
    EXPECT_EQ(Mien::MvAboutInfoLink("2015.1"), "https://www.movara-studio.example/third-party?ver=%222015.1%22");
    EXPECT_EQ(Mien::MvAboutInfoLink("a b&c"), "https://www.movara-studio.example/third-party?ver=%22a%20b%26c%22");
}

// ---- Bone weights ----

TEST(BoneWeightRules, SetAllTakesWholeNumbersOnly)
{
    struct Case
    {
        const char* answer;
        bool accepted;
    };
    // An optional sign followed by digits is accepted and nothing else: no fraction, exponent,
    // lone sign or leading blank. This limits Set All only; MvParseBoneWeight reads fractions.
    for (const Case& c : {Case{"1", true}, Case{"-2", true}, Case{"+3", true}, Case{"0", true}, Case{"0.5", false},
                          Case{"", false}, Case{"-", false}, Case{"1e3", false}, Case{" 1", false}, Case{"abc", false}})
        EXPECT_EQ(Mien::MvIsSetAllValue(c.answer), c.accepted) << c.answer;
}

TEST(BoneWeightRules, WeightsAreWrittenAndReadInTheCLocale)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // The name is copied because the pointer from setlocale may be overwritten by the next call to
    // it.
    const std::string saved = previous ? previous : "C";
    // Whatever the process locale, the grid and the lines use a point.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // German writes a decimal comma, so formatting that followed the locale would give "0,500000"
    // and put a different number text into the command lines.
    EXPECT_EQ(Mien::MvFormatBoneWeight(0.5f), "0.500000");
    EXPECT_EQ(Mien::MvFormatBoneWeight(-2.0f), "-2.000000");
    EXPECT_EQ(Mien::MvFormatBoneWeight(1.0f), "1.000000");
    // The locale belongs to the whole process, so it is put back before later tests run.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_FLOAT_EQ(Mien::MvParseBoneWeight("0.25"), 0.25f);
    // Text that is not a number reads as 0 and raises no error.
    EXPECT_FLOAT_EQ(Mien::MvParseBoneWeight("heavy"), 0.0f);
    EXPECT_FLOAT_EQ(Mien::MvParseBoneWeight("1"), 1.0f);
}

class BoneWeightDialogTest : public DialogsFixture
{
};

TEST_F(BoneWeightDialogTest, OkSendsOneBoneweightLinePerBoneInABatch)
{
    EXPECT_TRUE(Mien::MvActorBoneWeights(nullptr).empty());
    // Even without bones the batch is opened and executed, so the two framing lines are sent on
    // their own.
    Mien::MvSendDialogLines(&engine, Mien::MvBoneWeightLines({}));
    EXPECT_EQ(engine.lines, (Lines{"batch", "execBatch -changedbones"}));

    MakeRealisticActor();
    std::vector<Mien::MvBoneWeightPair> pairs = Mien::MvActorBoneWeights(actor);
    ASSERT_EQ(pairs.size(), 5u);
    EXPECT_EQ(pairs[0].name, "Root");
    EXPECT_EQ(pairs[4].name, "Jaw");
    pairs[1].weight = 0.25f;
    pairs[4].name = "Kiefer_\xC3\xB6";
    engine.lines.clear();
    ASSERT_TRUE(Mien::MvSendDialogLines(&engine, Mien::MvBoneWeightLines(pairs)));
    ASSERT_EQ(engine.lines.size(), 7u);
    EXPECT_EQ(engine.lines[0], "batch");
    EXPECT_EQ(engine.lines[2], "boneweight -name \"head\" -weight 0.250000");
    EXPECT_EQ(engine.lines[5], "boneweight -name \"Kiefer_\xC3\xB6\" -weight " + Mien::MvFormatBoneWeight(pairs[4].weight));
    EXPECT_EQ(engine.lines[6], "execBatch -changedbones");

    // A bone name the grammar cannot carry sends nothing at all.
    pairs[2].name = "Bone\"c";
    engine.lines.clear();
    EXPECT_FALSE(Mien::MvSendDialogLines(&engine, Mien::MvBoneWeightLines(pairs)));
    EXPECT_TRUE(engine.lines.empty());
}

TEST_F(BoneWeightDialogTest, TheBatchRunsThroughTheRealEngine)
{
    MakeRealisticActor();
    std::vector<Mien::MvBoneWeightPair> pairs = Mien::MvActorBoneWeights(actor);
    pairs[1].weight = 0.25f;
    // The lines go to the session's own executor here, not the recorder, so the changed weight
    // must arrive in the actor itself.
    ASSERT_TRUE(Mien::MvSendDialogLines(session->GetCommandExecutor(), Mien::MvBoneWeightLines(pairs)));
    EXPECT_FLOAT_EQ(actor->GetRefBoneWeight(Mien::MvName("head")), 0.25f);
}

}  // namespace
}  // namespace MvTesting
