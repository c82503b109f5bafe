// The analysis in the built program, end to end in a fresh HOME: the
// analysis console variables reach the library whichever road sets them,
// failures name their reason, and a batch reports itself on the console.

#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/tests/MvProgramRun.h"
#include "app/tests/MvTempFolder.h"
#include "runtime/actor/testing/MvComparableAnimationBytes.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvAnimGroup.h"
#include "runtime/animation/MvEventTemplate.h"
#include "runtime/core/MvLoadSave.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/testing/MvCaptureListener.h"
#include "runtime/sdk/MvSDK.h"
#include "session/testing/MvToneWav.h"

using namespace KelbruEnt::Mien;
namespace fs = std::filesystem;

namespace {

using MvTesting::ProgramRun;
using MvTesting::RunResult;

// What a test needs of one saved animation. The defaults stand for a failed load or a missing
// group or animation, so an expected phoneme count of 1 is not met by an animation that was never
// saved.
struct SavedAnim
{
    bool found = false;
    uint32_t phonemes = 0;
    std::vector<std::string> words;
};

// The animation group/name of a saved actor.
SavedAnim ReadAnim(const std::string& actorPath, const char* group, const char* name)
{
    SavedAnim result;
    MvTesting::MvCaptureListener sdkLog;
    // The test process starts the library itself, because the studio that wrote the actor ran as
    // its own program and has ended by now.
    MvSDKStartup(&sdkLog, 2);
    {
        // The inner block ends the actor's life before MvSDKShutdown below; moved out of it, the
        // actor would be destroyed after the library has stopped.
        MvActor actor;
        if (MvLoadActorFromFile(actor, actorPath.c_str(), true) == MV_ERROR_SUCCESS)
            if (MvAnimGroup* g = actor.FindAnimGroupByName(MvName(group)))
                if (const MvAnim* anim = g->FindAnim(MvName(name)))
                {
                    result.found = true;
                    const MvPhonWordList& list = anim->GetPhonWordList();
                    result.phonemes = list.GetNumPhonemes();
                    for (uint32_t w = 0; w < list.GetNumWords(); ++w)
                    {
                        const MvWString& text = list.GetWordText(static_cast<int32_t>(w));
                        std::string word;
                        // Each wide character is cut to one byte. That is exact for the ASCII
                        // transcripts of these tests; a word with other letters would not compare
                        // equal to its source text.
                        for (uint32_t c = 0; c < text.Length(); ++c)
                            word += static_cast<char>(text[c]);
                        result.words.push_back(word);
                    }
                }
    }
    MvSDKShutdown();
    return result;
}

// Splits at white space and leaves punctuation on the word: "the hills." gives "the" and "hills.".
// A caller that compares with an animation's words strips it first or uses a line without any.
std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Adds spoken clips to the program runner. An animation's group comes from the folder its clip
// lies in, so the relative path given to Speak decides where ReadAnim must look:
// "speech/short.wav" ends in group "speech".
class AnalysisProgramRun : public ProgramRun
{
protected:
    // A clip espeak-ng speaks into the work folder, with its transcript.
    std::string Speak(const std::string& relative, const std::string& text, bool transcript = true)
    {
        const std::string wav = folder.Path() + relative;
        fs::create_directories(fs::path(wav).parent_path());
        // The path and the text reach the shell inside single quotes, so neither may hold an
        // apostrophe; the sentences in these tests avoid contractions for that reason to hold.
        const std::string command = "espeak-ng -w '" + wav + "' '" + text + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        // The transcript lies beside the clip under the same base name, "speech/short.wav" with
        // "speech/short.txt", where the analysis looks for it. A test that needs another text
        // passes false or writes over the file afterwards.
        if (transcript)
            folder.Write(relative.substr(0, relative.rfind('.')) + ".txt", text + "\n");
        return wav;
    }
};

// The length must stay between the two minimums used below, 0.5 and 2.0 seconds: the line is then
// long enough under the first and too short under the second.
constexpr const char* kShortLine = "Yes, right now";  // about 1.3 seconds

// One program run analyses the same line four times, under the starting minimum, under 2.0 from
// the set command, under 2.0 from a folder's configuration file, and under 0.5 again. A second run
// sets the minimum from Python.
TEST_F(AnalysisProgramRun, AudioMinimumFromSetPythonAndAConfigFileMakesAShortClipThePlaceholder)
{
    const std::string clip = Speak("speech/short.wav", kShortLine);
    Speak("configured/short.wav", kShortLine);
    // This value has to win over the variable, which the script has lowered to 0.5 by the time it
    // analyses this folder. If the file were ignored, the clip would get its full phonemes.
    folder.Write("configured/.mvanalysis-config", "audiomin: 2.0\n");
    const std::string actor = folder.Path() + "short.movara";
    // The order of the commands is the test: "restored" comes after the configured folder, so a
    // minimum that leaked out of that folder's file would turn it into a placeholder too.
    const std::string script = Script("min.mvl",
                                      "newactor -name \"Short\";\n"
                                      "analyze -audio \"" + clip + "\" -anim \"plain\";\n"
                                      "set -name \"a_audiomin\" -value \"2.0\";\n"
                                      "analyze -audio \"" + clip + "\" -anim \"set\";\n"
                                      "set -name \"a_audiomin\" -value \"0.5\";\n"
                                      "analyze -directory \"" + folder.Path() + "configured\";\n"
                                      "analyze -audio \"" + clip + "\" -anim \"restored\";\n"
                                      "saveactor -file \"" + actor + "\";\n");
    RunResult run = Run({script});
    ASSERT_EQ(run.status, 0) << run.output;
    // A count above 3 means that the speech was really analysed, while the placeholder holds
    // exactly one phoneme. A missing animation reads as 0 and fails both kinds of check.
    EXPECT_GT(ReadAnim(actor, "speech", "plain").phonemes, 3u);
    EXPECT_EQ(ReadAnim(actor, "speech", "set").phonemes, 1u);
    EXPECT_EQ(ReadAnim(actor, "configured", "short").phonemes, 1u);
    // The configuration holds for its own folder only.
    EXPECT_GT(ReadAnim(actor, "speech", "restored").phonemes, 3u);
    EXPECT_NE(run.output.find("shorter than a_audiomin"), std::string::npos) << run.output;

    // This run saves over the same actor file. The animation name "py" does not occur in the first
    // script, so a file left from that run cannot satisfy the check below.
    const std::string py = Script("min.py",
                                  "import MvStudio\n"
                                  "MvStudio.issueCommand('newactor -name \"Py\"')\n"
                                  "MvStudio.setConsoleVariable('a_audiomin', '2.0')\n"
                                  "MvStudio.issueCommand('analyze -audio \"" + clip + "\" -anim \"py\"')\n"
                                  "MvStudio.issueCommand('saveactor -file \"" + actor + "\"')\n");
    run = Run({py});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(ReadAnim(actor, "speech", "py").phonemes, 1u);
}

// Enough words for about 220 seconds of espeak-ng's speech.
std::string LongTranscript()
{
    const char* sentences[] = {"The morning train left the station before the sun came up over the hills.",
                               "Nobody on the platform noticed the small brown dog waiting by the gate.",
                               "She carried a bag of apples and a map of the old town in her coat.",
                               "When the bells rang at noon every window in the square was open.",
                               "Later that evening the river turned silver under a quiet sky."};
    std::string text;
    // Twelve rounds of the five sentences, 67 words a round, give 804 words. The spoken length has
    // to lie between 90 and 300 seconds, the two maximums the test compares.
    for (int i = 0; i < 12; ++i)
        for (const char* sentence : sentences)
            text += std::string(sentence) + " ";
    // Each sentence adds a blank after itself; the last one is dropped so that the transcript ends
    // with its full stop.
    text.pop_back();
    return text;
}

// The same clip is analysed twice in one run: first above the maximum of 90 seconds, where the
// transcript is set aside with a warning, then below a maximum of 300, where the transcript's
// words must come back one for one.
TEST_F(AnalysisProgramRun, AudioMaximumLetsALongLineKeepItsTranscript)
{
    const std::string transcript = LongTranscript();
    const std::string clip = Speak("long/line.wav", transcript);
    const std::string actor = folder.Path() + "long.movara";
    const std::string script = Script("max.mvl",
                                      "newactor -name \"Long\";\n"
                                      "analyze -audio \"" + clip + "\" -anim \"chunked\";\n"
                                      "set -name \"a_audiomax\" -value \"300\";\n"
                                      "analyze -audio \"" + clip + "\" -anim \"whole\";\n"
                                      "saveactor -file \"" + actor + "\";\n");
    const RunResult run = Run({script});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("longer than a_audiomax (90 seconds): its transcript is not used"), std::string::npos)
        << run.output;
    const SavedAnim whole = ReadAnim(actor, "long", "whole");
    ASSERT_TRUE(whole.found);
    std::vector<std::string> expected;
    // The word is taken by value because the loop shortens it. Full stops and commas go, as the
    // animation's words carry none ("hills." becomes "hills"), while capitals stay and are
    // compared.
    for (std::string word : Words(transcript))
    {
        while (!word.empty() && (word.back() == '.' || word.back() == ','))
            word.pop_back();
        expected.push_back(word);
    }
    // A different count stops the test here, before the loop below could index past the end of the
    // shorter list.
    ASSERT_EQ(whole.words.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(whole.words[i], expected[i]) << "word " << i;
}

// A transcript the speech does not fit is reported on the console: one
// with its first words missing, or of a few other words, aligns with a low
// confidence; one of more words than the speech has cannot be aligned, and
// the pass without it does not pass its score off as the transcript's. The
// right one is not reported.
TEST_F(AnalysisProgramRun, ATranscriptThatDoesNotFitTheSpeechIsReported)
{
    const std::string spoken = "nobody expected the old bridge to hold the weight of the truck. please remember to "
                               "close the window before you leave the house. the children laughed as the puppy "
                               "chased its own tail.";
    // The order of the rows matters, since the scores found later are matched to them by position.
    // "missing" starts at "the old" and so lacks the first two words, "nobody expected"; "longer"
    // is the whole spoken text with more words after it.
    const struct
    {
        const char* name;
        std::string transcript;
    } clips[] = {
        {"right", spoken},
        {"missing", spoken.substr(spoken.find("the old"))},
        {"other", "our captain ordered the crew to lower the sails at once"},
        {"longer", spoken + " our captain ordered the crew to lower the sails at once and sailed far away."},
    };
    std::string lines = "newactor -name \"Fit\";\n";
    for (const auto& clip : clips)
    {
        // The clips all speak the same text. Passing false keeps Speak from writing that text as
        // the transcript, and the next line writes the row's own instead.
        const std::string wav = Speak(std::string("fit/") + clip.name + ".wav", spoken, false);
        folder.Write(std::string("fit/") + clip.name + ".txt", clip.transcript + "\n");
        lines += "analyze -audio \"" + wav + "\";\n";
    }
    const RunResult run = Run({Script("fit.mvl", lines)});
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<int> scores, flagged;
    int refused = 0, without = 0;
    std::istringstream in(run.output);
    for (std::string line; std::getline(in, line);)
    {
        // The colon directly after "score" keeps the two kinds of score apart: the line "score
        // without the transcript:" does not begin with this prefix and is counted separately
        // below.
        const std::string score = "MvAnalysis [info]: Utterance confidence score: ";
        const std::string warning = "MvAnalysis [WARNING]: The transcript may not match the audio (confidence ";
        // The score follows this prefix at once, and atoi stops at the first character that is no
        // digit, so the rest of the line needs no parsing.
        if (line.rfind(score, 0) == 0)
            scores.push_back(std::atoi(line.c_str() + score.size()));
        if (line.rfind(warning, 0) == 0)
            flagged.push_back(std::atoi(line.c_str() + warning.size()));
        // The comparison adds 1 when it holds. The whole line must match, so a warning that gives
        // a confidence number is not counted here.
        refused += line == "MvAnalysis [WARNING]: The transcript may not match the audio: it could not be aligned, "
                           "and the phonemes were recognised without it.";
        without += line.rfind("MvAnalysis [info]: Utterance confidence score without the transcript: ", 0) == 0;
    }
    // Four clips give three scores: "right", "missing" and "other". "longer" cannot be aligned and
    // prints the score without the transcript instead. The two size checks also guard the indexing
    // below.
    ASSERT_EQ(scores.size(), 3u) << run.output;
    ASSERT_EQ(flagged.size(), 2u) << run.output;
    EXPECT_GE(scores[0], 64) << run.output;
    // The first warning belongs to "missing" and the second to "other", one place further on in
    // the scores because "right" comes first without a warning. So flagged[0] must equal
    // scores[1], and flagged[1] scores[2].
    for (size_t i = 0; i < flagged.size(); ++i)
    {
        EXPECT_EQ(scores[i + 1], flagged[i]) << run.output;
        EXPECT_LT(flagged[i], 64) << run.output;
    }
    EXPECT_EQ(refused, 1) << run.output;
    EXPECT_EQ(without, 1) << run.output;
}

// What cannot run says which and why; the library's texts arrive as they
// were written.
TEST_F(AnalysisProgramRun, ALanguageThatCannotRunAndATranscriptWithPercentSigns)
{
    const std::string clip = Speak("speech/line.wav", "One hundred percent done");
    // Replaces the transcript that Speak wrote with one full of printf conversions. Used as a
    // format anywhere on its way to the console or the log, "%s" and "%d" would not arrive as they
    // stand here.
    folder.Write("speech/line.txt", "100% %s %d\n");
    const std::string script = Script("language.mvl",
                                      "help analyze;\n"
                                      "newactor -name \"Words\";\n"
                                      "analyze -audio \"" + clip + "\";\n"
                                      "analyze -audio \"" + clip + "\" -anim \"french\" -language \"French\";\n");
    const RunResult run = Run({script});
    // The French analysis comes last and fails, which sets the exit status; the default language
    // before it has already printed the transcript.
    EXPECT_EQ(run.status, 255) << run.output;
    EXPECT_NE(run.output.find("the language that can analyse here is USEnglish (the default)"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("MvAnalysis [info]: Original text: 100% %s %d\n"), std::string::npos) << run.output;
    // Doubling the signs protects a text that is later used as a format. A "%%" in the output
    // would mean that a text was doubled and then printed as it is.
    EXPECT_EQ(run.output.find("%%"), std::string::npos) << run.output;
    const std::string log = StudioLog();
    EXPECT_NE(log.find("MvAnalysis [info]: Original text: 100% %s %d"), std::string::npos) << log;
    EXPECT_EQ(log.find("%%"), std::string::npos);
    EXPECT_NE(run.output.find("MvAnalysis [ERROR]: The analysis language French cannot run: no acoustic model is "
                              "installed for French."),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("AnalyzeFile: [END] -> failure (the analysis language French cannot run: no acoustic "
                              "model is installed for French)"),
              std::string::npos)
        << run.output;
}

// A damaged analysis data archive (64 KiB changed at its start, 5 %, a
// quarter, the middle and its end) fails the analysis with a message that
// names the archive and what to do: never a crash, never a result from
// damaged model files.
TEST_F(AnalysisProgramRun, ADamagedAnalysisDataArchiveFailsTheAnalysisAndSaysToReinstall)
{
    const std::string clip = Speak("speech/line.wav", "hello there, how are you today");
    const std::string archive = Program() + "MovaraAnalysisData.dat";
    // The archive in the program's folder is a link, and the intact bytes are read from the file
    // it points to.
    const std::string whole = MvTesting::MvTempFolder::Read(fs::read_symlink(archive).string());
    // Below this size the test proves little, and a file shorter than 65536 bytes would make the
    // last start, size - 65536, wrap round to a huge number.
    ASSERT_GT(whole.size(), 1000000u);
    const std::string script = Script("damaged.mvl", "newactor -name \"Damaged\";\n"
                                                     "analyze -audio \"" + clip + "\";\n");
    const size_t size = whole.size();
    for (const size_t start : {size_t(0), size / 20, size / 4, size / 2, size - 65536})
    {
        SCOPED_TRACE(start);
        // Each pass starts again from the intact bytes, so exactly one region is damaged at a time
        // and a failure can be traced to its start.
        std::string damaged = whole;
        // XOR with a value other than 0 changes every byte it meets, whatever the byte was, and
        // the length stays the same. The damage must therefore be noticed from the content, not
        // from the file's size.
        for (size_t i = start; i < start + 65536 && i < damaged.size(); ++i)
            damaged[i] = static_cast<char>(damaged[i] ^ 0xA5);
        // The link has to go before the write: opening it for output would follow it and damage
        // the real archive that it points to. Later passes remove the damaged copy of the pass
        // before.
        fs::remove(archive);
        // The stream is a temporary, closed at the end of this statement, so the whole archive is
        // on disk before the program starts.
        std::ofstream(archive, std::ios::binary) << damaged;

        const RunResult run = Run({script});
        EXPECT_EQ(run.status, 255) << run.output;
        EXPECT_NE(run.output.find("MvAnalysis [ERROR]: The analysis data archive \"" + archive + "\" is damaged: "),
                  std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find(". Reinstall Movara Studio to replace it."), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("AnalyzeFile: [END] -> failure"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("Utterance confidence score"), std::string::npos) << run.output;
        // The folder may exist as long as it is empty. The existence test comes first because
        // is_empty throws for a path that is not there.
        EXPECT_FALSE(fs::exists(User() + "Crash Reports") && !fs::is_empty(User() + "Crash Reports"));
    }
}

// An analysis given a relative audio path stores the animation's full audio
// path absolute: the actor opened from another folder finds its audio.
TEST_F(AnalysisProgramRun, AnActorAnalysedFromARelativeAudioPathFindsItsAudioFromAnotherFolder)
{
    Speak("work/clips/a.wav", "hello there");
    const std::string work = folder.Path() + "work/";
    const std::string other = folder.Path() + "other/";
    fs::create_directories(other);
    // Both the audio and the actor are named relative to the work folder, in which this run
    // starts. The second run starts in another folder, where "clips/a.wav" does not exist.
    RunResult run = Run({Script("analyse.mvl", "newactor -name \"Away\";\n"
                                               "analyze -audio \"clips/a.wav\";\n"
                                               "saveactor -file \"Away.movara\";\n")},
                        "movara-studio-console", work);
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_TRUE(fs::exists(work + "Away.movara"));

    // Writing the loaded animation's audio to a new file shows that the audio was really found.
    // The group "clips" and the name "a" come from the clip's path.
    const std::string copy = other + "copy.wav";
    run = Run({Script("load.mvl", "loadactor -file \"" + work + "Away.movara\";\n"
                                  "select -type \"animgroup\" -names \"clips\";\n"
                                  "select -type \"anim\" -names \"a\";\n"
                                  "developer -saveaudiofile \"" + copy + "\";\n")},
              "movara-studio-console", other);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("Could not find audio"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(copy));
}

// A batch shows its progress and its summary on the console, not only in
// the log; a folder or audio it cannot take is a failure that says why.
TEST_F(AnalysisProgramRun, BatchProgressSummaryAndTheFailuresThatSayWhy)
{
    Speak("batch/hello.wav", "Hello there");
    Speak("batch/sub/bye.wav", "Goodbye now");
    // Lies outside the batch folder, so it does not count among the three files of the batch; the
    // script's last command analyses it alone.
    const std::string tooLong = Speak("long.wav", "This line is longer than half a second");
    std::string low = MvTesting::ToneWav(300, 1.0);
    const uint32_t rate = 8000;
    const uint32_t byteRate = 16000;
    // Bytes 24 to 27 of a WAV header hold the sample rate and bytes 28 to 31 the byte rate, both
    // little-endian, as on the host assumed here. 8000 samples of 2 bytes each give 16000 bytes a
    // second. The samples themselves stay as they were.
    low.replace(24, 4, reinterpret_cast<const char*>(&rate), 4);
    low.replace(28, 4, reinterpret_cast<const char*>(&byteRate), 4);
    folder.Write("batch/sub/phone.wav", low);
    const std::string batch = folder.Path() + "batch";
    // The duration limit is set after the batch, so it cannot fail the clips there. With
    // -ignoreerrors the batch goes on after a failure and reaches its summary.
    const std::string script = Script("batch.mvl",
                                      "newactor -name \"Batch\";\n"
                                      "analyze -directory \"" + batch + "\" -recurse -ignoreerrors;\n"
                                      "set -name \"g_maxaudioduration\" -value \"0.5\";\n"
                                      "analyze -audio \"" + tooLong + "\";\n");
    RunResult run = Run({script});
    EXPECT_EQ(run.status, 255) << run.output;
    // The folder's own file comes before those of its subfolder. Groups are named with a
    // backslash, while the failed file is listed with a slash. The length is checked as "2."
    // alone, since its decimals depend on the speaking voice.
    for (const char* line : {"Processing animation \"hello\" in group \"batch\" [1/3]",
                             "Processing animation \"bye\" in group \"batch\\sub\" [2/3]",
                             "Processing animation \"phone\" in group \"batch\\sub\" [3/3]",
                             "Batch analysis: 2 analysed, 0 skipped, 1 failed (sub/phone.wav), 3 files in ",
                             "Reason: the audio's sample rate is 8000 Hz; the analysis takes 16000 Hz or more",
                             "AnalyzeFile: [END] -> failure (the audio is 2.",
                             " seconds long, longer than g_maxaudioduration (0.5 seconds))"})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    // The per-file details stay in the log.
    EXPECT_EQ(run.output.find("Loaded audio file: " + batch + "/sub/bye.wav"), std::string::npos) << run.output;
    EXPECT_NE(StudioLog().find("Loaded audio file: " + batch + "/sub/bye.wav"), std::string::npos);

    // One target does not exist and the other is a file, not a folder. The message is checked up
    // to "it ", which leaves the wording of the reason open for both.
    for (const std::string& target : {folder.Path() + "missing", batch + "/hello.wav"})
    {
        const std::string missing =
            Script("missing.mvl", "newactor -name \"None\";\nanalyze -directory \"" + target + "\";\n");
        run = Run({missing});
        EXPECT_EQ(run.status, 255) << run.output;
        EXPECT_NE(run.output.find("Could not analyze directory " + target + ": it "), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("Completed batch analysis."), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("AnalyzeDirectory: [END] -> failure"), std::string::npos) << run.output;
    }
}

// The lines of a run from the batch's start to its end, with the batch's
// running time taken out (it differs from run to run).
std::string BatchLines(const std::string& text)
{
    const size_t begin = text.find("AnalyzeDirectory: [BEGIN]");
    const size_t end = text.find("AnalyzeDirectory: [END]");
    // Without both marks there is no batch to compare, and the result is empty. Callers must check
    // for that, because two empty results would compare equal.
    if (begin == std::string::npos || end == std::string::npos)
        return std::string();
    std::string lines;
    std::istringstream in(text.substr(begin, end - begin));
    for (std::string line; std::getline(in, line);)
    {
        // The log's own time stamps and the summary's seconds.
        if (const size_t at = line.find("AnalyzeDirectory"); at != std::string::npos)
            line = line.substr(at);
        // Cuts the summary before its running time: "1 failed (sub/phone.wav), 3 files in ..."
        // keeps everything up to the 3, so the counts and the failed files are still compared.
        if (const size_t at = line.find(" files in "); at != std::string::npos)
            line = line.substr(0, at);
        lines += line + "\n";
    }
    return lines;
}

// Every animation of both saved actors as the bytes it saves to, with the
// times its event templates were made (seconds of the clock) set to 0 and
// the digest of its first bytes (which hold them) taken out;
// "group/name" first. Both are read in one start so that names get the
// same handles.
void SavedAnimBytes(const std::string& firstPath, const std::string& secondPath,
                    std::vector<std::string> (&bytes)[2])
{
    MvTesting::MvCaptureListener sdkLog;
    MvSDKStartup(&sdkLog, 2);
    {
        // Both actors live inside the block, so that they are gone before the library shuts down.
        MvActor actors[2];
        const std::string paths[2] = {firstPath, secondPath};
        for (int a = 0; a < 2; ++a)
        {
            // An actor that cannot be read leaves its list empty, which the caller's check of the
            // list sizes reports.
            if (MvLoadActorFromFile(actors[a], paths[a].c_str(), true) != MV_ERROR_SUCCESS)
                continue;
            bytes[a] = MvTesting::MvComparableAnimationBytes(actors[a]);
        }
    }
    MvSDKShutdown();
}

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A batch on several threads gives the actor, the console and the log of
// the same batch one file at a time; the hooks before each file run in
// file order on the main thread; a failure ends it, or with -ignoreerrors
// is passed, the same way.
TEST_F(AnalysisProgramRun, ABatchOnSeveralThreadsMatchesOneFileAtATime)
{
    const char* lines[] = {"Peter bought a bag of plums", "Maybe the boat is back by noon",
                           "Good morning to the whole team", "Keep the map in your pocket",
                           "The cat sat by the open door", "Bring two cups of tea please"};
    // Matched with the lines above by index. Two folders make the batch cross from one group to
    // the next while several files are in work.
    const char* names[] = {"a/one.wav", "a/two.wav", "a/three.wav", "b/four.wav", "b/five.wav", "b/six.wav"};
    for (int i = 0; i < 6; ++i)
        Speak("batch/" + std::string(names[i]), lines[i]);
    std::string low = MvTesting::ToneWav(300, 1.0);
    const uint32_t rate = 8000;
    const uint32_t byteRate = 16000;
    low.replace(24, 4, reinterpret_cast<const char*>(&rate), 4);
    low.replace(28, 4, reinterpret_cast<const char*>(&byteRate), 4);
    // Sorts second, after a/one.wav, so that the failure falls early in the batch with files
    // waiting behind it. It has no transcript beside it.
    folder.Write("batch/a/phone.wav", low);
    const std::string batch = folder.Path() + "batch";

    // The first pass goes on after the failure and covers all seven files; the second must stop at
    // it with the same result on one thread and on four.
    for (const char* flags : {" -recurse -ignoreerrors", " -recurse"})
    {
        // In each pair, index 0 is the run on one thread, which serves as the reference, and index
        // 1 the run on four.
        std::string output[2];
        std::string log[2];
        std::string actors[2];
        std::string hooks[2];
        int status[2] = {0, 0};
        const char* threads[] = {"1", "4"};
        for (int run = 0; run < 2; ++run)
        {
            const std::string actor = folder.Path() + "batch" + threads[run] + ".movara";
            const std::string record = folder.Path() + "hooks" + threads[run] + ".txt";
            // The hooks return what they were given, so they watch without changing the analysis.
            // Each call is noted with the last part of its path and its thread, as "text one.txt
            // main"; the preprocessor notes the transcript's text instead of a path.
            const std::string py = Script(
                "batch.py",
                "import threading, MvStudio\n"
                "calls = []\n"
                "def note(kind, path):\n"
                "    main = threading.current_thread() is threading.main_thread()\n"
                "    calls.append(kind + ' ' + path.split('/')[-1] + (' main' if main else ' worker'))\n"
                "def text_path(path, language):\n"
                "    note('text', path)\n"
                "    return path\n"
                "def audio(relative, absolute):\n"
                "    note('audio', absolute)\n"
                "    return absolute\n"
                "def preprocess(text, language):\n"
                "    note('preprocess', text)\n"
                "    return text\n"
                "MvStudio.connectSignal('preloadtext', text_path)\n"
                "MvStudio.connectSignal('preloadaudio', audio)\n"
                "MvStudio.connectSignal('analysistextpreprocessor', preprocess)\n"
                "MvStudio.issueCommand('newactor -name \"Batch\"')\n"
                "MvStudio.issueCommand('set -name \"a_analysisthreads\" -value \"" + std::string(threads[run]) + "\"')\n"
                "MvStudio.issueCommand('analyze -directory \"" + batch + "\"" + flags + "')\n"
                "print('batch result', MvStudio.getLastCommandResult())\n"
                "MvStudio.issueCommand('saveactor -file \"" + actor + "\"')\n"
                "open('" + record + "', 'w').write('\\n'.join(calls))\n");
            const RunResult result = Run({py});
            status[run] = result.status;
            output[run] = BatchLines(result.output);
            log[run] = BatchLines(StudioLog());
            actors[run] = actor;
            hooks[run] = FileBytes(record);
        }
        SCOPED_TRACE(flags);
        const bool ignoring = std::string(flags).find("ignore") != std::string::npos;
        EXPECT_EQ(status[0], status[1]);
        // These come before the comparisons because two batches that never ran would also be
        // equal.
        ASSERT_FALSE(output[0].empty());
        ASSERT_FALSE(log[0].empty());
        EXPECT_EQ(output[1], output[0]);
        EXPECT_EQ(log[1], log[0]);
        std::vector<std::string> anims[2];
        SavedAnimBytes(actors[0], actors[1], anims);
        // Passing over the failure leaves the six spoken clips. Ending at it leaves one, a/one,
        // the only file before a/phone.
        ASSERT_EQ(anims[0].size(), ignoring ? 6u : 1u);
        ASSERT_EQ(anims[1].size(), anims[0].size());
        // The bytes are compared as a plain condition because printing both values would flood the
        // report. The message gives the animation's name, taken from the first line, and the first
        // differing byte; the four-iterator form of mismatch stays in range when the lengths
        // differ.
        for (size_t a = 0; a < anims[0].size(); ++a)
            EXPECT_TRUE(anims[1][a] == anims[0][a])
                << anims[0][a].substr(0, anims[0][a].find('\n')) << " differs from byte "
                << std::mismatch(anims[0][a].begin(), anims[0][a].end(), anims[1][a].begin(), anims[1][a].end())
                           .first -
                       anims[0][a].begin()
                << " of " << anims[0][a].size() << " (" << anims[1][a].size() << ")";
        EXPECT_EQ(hooks[1], hooks[0]);
        EXPECT_EQ(hooks[1].find("worker"), std::string::npos) << hooks[1];
        // The listing's order: a/one, a/phone, a/three, a/two, b/...
        for (const char* line :
             {"Processing animation \"one\" in group \"batch\\a\" [1/7]", "Could not analyze file "})
            EXPECT_NE(output[1].find(line), std::string::npos) << line << "\n" << output[1];
        // Compares two truths: the last file's progress line must appear when failures are passed
        // over and must be absent when the batch ends early.
        EXPECT_EQ(output[1].find("[7/7]") != std::string::npos, ignoring) << output[1];
        if (ignoring)
        {
            EXPECT_NE(output[1].find("Batch analysis: 6 analysed, 0 skipped, 1 failed (a/phone.wav)"),
                      std::string::npos)
                << output[1];
            // Reads the actor of the four-thread run while it is still the one with all six clips;
            // the next pass of the outer loop saves over the same file name.
            EXPECT_EQ(ReadAnim(folder.Path() + "batch4.movara", "batch\\b", "six").words,
                      Words("Bring two cups of tea please"));
            // Each file's transcript hook, then its audio hook, then its text hook, in file order.
            std::string order;
            std::istringstream in(hooks[1]);
            // Keeps the first two words of each text and preprocess note: "preprocess Peter bought
            // a bag of plums main" becomes "preprocess Peter". The audio notes are left out here;
            // the comparison of the two runs above covers them.
            for (std::string line; std::getline(in, line);)
                if (line.rfind("text ", 0) == 0 || line.rfind("preprocess ", 0) == 0)
                    order += line.substr(0, line.find(' ', line.find(' ') + 1)) + "|";
            // The phone clip has a text entry but no preprocess entry after it, as there is no
            // transcript to hand on. In folder b, "five" comes before "four" because the files are
            // sorted by name, not by the order they were written in.
            EXPECT_EQ(order, "text one.txt|preprocess Peter|text phone.txt|text three.txt|preprocess Good|"
                             "text two.txt|preprocess Maybe|text five.txt|preprocess The|text four.txt|"
                             "preprocess Keep|text six.txt|preprocess Bring|")
                << hooks[1];
        }
    }
}

}  // namespace
