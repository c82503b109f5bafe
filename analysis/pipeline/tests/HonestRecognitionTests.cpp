// Recognition reports what it could do: a transcript that does not fit the
// speech is retried without it, and custom-language words the language
// cannot pronounce still take their place in the alignment.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/languages/MvLanguageManager.h"
#include "analysis/pipeline/MvAnalysisAudioPipeline.h"
#include "analysis/pipeline/MvAnalysisEntryPoints.h"
#include "analysis/pipeline/MvAnalysisRecognitionPasses.h"
#include "analysis/recognition/MvAnalysisFonix.h"
#include "analysis/records/testing/MvAnalysisLogCapture.h"
#include "analysis/recognition/testing/MvSynthesizedSpeech.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/core/testing/MvPrivateTempDir.h"

using namespace KelbruEnt::Mien;

namespace {

MvAnalysisAudio Audio(const std::vector<int16_t>& samples)
{
    return MvAnalysisAudio(samples.data(), static_cast<uint32_t>(samples.size()), 16000, 16, 1);
}

// The confidence of aligning `text` with the samples; -1 when it cannot be
// aligned (warned of as well).
int32_t AlignmentConfidence(const std::vector<int16_t>& samples, const std::string& text)
{
    const MvWString wide(text.c_str());
    const std::u16string words(wide.GetData());
    MvAnalysisFonixFreeResults();
    int32_t confidence = -1, placed = 0;
    if (MvAnalysisFonixAnalyze(16, 16000, 1, static_cast<uint32_t>(samples.size()), samples.data(),
                               static_cast<int32_t>(words.size()), words.data(), 0, true) != 0 ||
        MvAnalysisFonixGetNumWords(placed) != 0 || placed == 0)
        return -1;
    MvAnalysisFonixGetUtteranceConfidence(confidence);
    return confidence;
}

std::string Rotated(const std::string& text, size_t by)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    std::string out;
    for (size_t i = 0; i < words.size(); ++i)
        out += (i ? " " : "") + words[(i + by) % words.size()];
    return out;
}

class HonestRecognitionTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_EQ(MvAnalysisStartup(MvWString(u"" MV_ANALYSIS_DATA_FILE)), MAE_NoError); }
    static void TearDownTestSuite() { EXPECT_EQ(MvAnalysisShutdown(), MAE_NoError); }
    void SetUp() override { animation.CreateEditorOnlyData(); }
    MvAnim animation;
    MvAnalysisOptions options;
};

}  // namespace

TEST_F(HonestRecognitionTest, TranscriptThatDoesNotMatchTheSpeechIsRetriedWithoutIt)
{
    MvTesting::MvAnalysisLogCapture log;
    const auto speech = MvTesting::MvSynthesizeSpeech("the quick brown fox jumps over the lazy dog");
    const MvWString wrong(u"she sells sea shells by the sea shore in the early morning light while gulls call");
    ASSERT_EQ(MvAnalysisAnalyzeAudio(Audio(speech.samples), wrong, options, animation), MAE_NoError) << log.Dump();
    EXPECT_TRUE(log.Contains("First analysis attempt failed. Retrying. Discarding text. Disabling speech detection.", 2))
        << log.Dump();
    EXPECT_FALSE(log.Contains("Used text: she sells", 4));
    EXPECT_TRUE(log.Contains("The transcript may not match the audio: it could not be aligned, and the phonemes were "
                             "recognised without it.",
                             2))
        << log.Dump();
    // The retry's phonemes, not one silence over the whole audio.
    const MvPhonWordList& list = animation.GetPhonWordList();
    EXPECT_EQ(list.GetNumWords(), 0u);
    int spoken = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(list.GetNumPhonemes()); ++i)
        spoken += list.GetPhoneme(i) != 0;
    EXPECT_GE(spoken, 10);
}

// A transcript beyond what its audio can hold is not aligned (its alignment
// took an hour to fail, or gigabytes): the bounds count the words the
// aligner is given, so words joined by punctuation or an invisible space
// count one by one, and they bound the characters, one word's length and
// the whole text. Each such shape is warned of with the bound it passed and
// recognised without it; the ones that fit are aligned.
TEST_F(HonestRecognitionTest, TranscriptsBeyondWhatTheirAudioCanHoldAreNotAligned)
{
    const auto speech = MvTesting::MvSynthesizeSpeech("the quick brown fox jumps over the lazy dog");
    const double seconds = static_cast<double>(speech.samples.size()) / 16000.0;
    const uint32_t wordBound = static_cast<uint32_t>(kMvTranscriptWordsAlwaysAllowed + 15.0 * seconds);
    const uint32_t characterBound = static_cast<uint32_t>(kMvTranscriptCharactersAlwaysAllowed + 150.0 * seconds);
    const std::u16string line = u"the quick brown fox jumps over the lazy dog";
    auto repeated = [](const std::u16string& piece, size_t times) {
        std::u16string text;
        for (size_t i = 0; i < times; ++i)
            text += piece;
        return text;
    };
    char words[120], characters[160], word[120], whole[80];
    std::snprintf(words, sizeof words, "words are more than %.2f seconds of audio can hold (at most %u)", seconds,
                  wordBound);
    std::snprintf(characters, sizeof characters,
                  "characters, more than %.2f seconds of audio can hold (at most %u)", seconds, characterBound);
    std::snprintf(word, sizeof word, "characters, more than any word has (at most %u)", kMvMaxTranscriptWordLength);
    std::snprintf(whole, sizeof whole, "it is longer than %u characters", kMvMaxTranscriptLength);
    const struct
    {
        const char* name;
        std::u16string text;
        const char* bound;  // null: aligned
        uint32_t alignedWords;
    } cases[] = {
        {"the line", line, nullptr, 9},
        {"the line joined by commas", u"the,quick,brown,fox,jumps,over,the,lazy,dog,", nullptr, 9},
        {"many words", repeated(line + u" ", wordBound / 9 + 1), words, 0},
        {"hello,there, repeated", repeated(u"hello,there,", wordBound), words, 0},
        {"joined by -", repeated(u"hello-there-", wordBound), words, 0},
        {"joined by .", repeated(u"hello.there.", wordBound), words, 0},
        {"joined by U+200B", repeated(u"hello\u200Bthere\u200B", wordBound), words, 0},
        {"one long word", repeated(u"a", 5000), word, 0},
        {"a word just too long", u"the quick " + repeated(u"b", kMvMaxTranscriptWordLength + 1), word, 0},
        {"few words of many letters", repeated(repeated(u"x", 90) + u" ", characterBound / 90 + 1), characters, 0},
        {"a whole text too long", line + repeated(u" ", kMvMaxTranscriptLength), whole, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        MvTesting::MvAnalysisLogCapture log;
        animation.GetPhonWordList() = MvPhonWordList();
        ASSERT_EQ(MvAnalysisAnalyzeAudio(Audio(speech.samples), MvWString(c.text.c_str()), options, animation),
                  MAE_NoError);
        const std::string dump = log.Dump();
        const bool warned = dump.find("The transcript may not match the audio: ") != std::string::npos &&
                            dump.find(", so it was not used, and the phonemes were recognised without it.") !=
                                std::string::npos;
        EXPECT_EQ(warned, c.bound != nullptr) << dump.substr(0, 2000);
        if (c.bound)
        {
            EXPECT_NE(dump.find(c.bound), std::string::npos) << dump.substr(0, 2000);
        }
        EXPECT_FALSE(log.Contains("First analysis attempt failed", 2));
        EXPECT_EQ(animation.GetPhonWordList().GetNumWords(), c.alignedWords);
        EXPECT_GE(animation.GetPhonWordList().GetNumPhonemes(), 10u);
    }
}

// A custom language whose dictionary lacks a word of the transcript: the
// word is aligned with the main dictionary's pronunciation of its label.
TEST_F(HonestRecognitionTest, CustomLanguageWordsWithoutPronunciationKeepTheirPlace)
{
    MvTesting::MvPrivateTempDir folder;
    const std::string path = folder.Path() + "Elvish.dict";
    {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fputs("MovaraPronDictVer=1\nMovaraPronDictAlphabet=MOVARA\nMovaraProcessingLocale=en_US\n"
                   "hello=HH EH L OW\nbrown=B R AW N\n",
                   file);
        std::fclose(file);
    }
    MvLanguageManager* manager = MvLanguageManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->RegisterDictionary(MvString("Elvish"), MvString(path.c_str())));
    options.language = MvString("Elvish");

    MvTesting::MvAnalysisLogCapture log;
    const auto speech = MvTesting::MvSynthesizeSpeech("hello brown world of sound");
    ASSERT_EQ(MvAnalysisAnalyzeAudio(Audio(speech.samples), MvWString(u"hello brown world of sound"), options,
                                     animation),
              MAE_NoError)
        << log.Dump();
    manager->UnregisterLanguage(MvString("Elvish"));
    EXPECT_FALSE(log.Contains("First analysis attempt failed", 2)) << log.Dump();
    const MvPhonWordList& list = animation.GetPhonWordList();
    ASSERT_EQ(list.GetNumWords(), 5u) << log.Dump();
    const char16_t* expected[] = {u"hello", u"brown", u"world", u"of", u"sound"};
    for (uint32_t i = 0; i < 5; ++i)
    {
        EXPECT_TRUE(list.GetWordText(static_cast<int32_t>(i)) == MvWString(expected[i])) << i;
        EXPECT_NEAR(list.GetWordStart(static_cast<int32_t>(i)), speech.wordStarts[i], 0.08) << i;
    }
}

// The warning's confidence does not fall with the length of the audio: a
// right transcript of clips joined end to end, each with its own voice and
// its own kind of quiet (a faint noise floor, or digital silence with faint
// noise in the speech's pauses), scores as its parts do, clear of the
// warning's threshold; a wrong one (another clip's text, the words rotated)
// scores clearly below it or is not aligned at all.
TEST_F(HonestRecognitionTest, TheConfidenceTellsRightTranscriptsFromWrongOnesAtAnyLength)
{
    const char* sentences[] = {
        "the quick brown fox jumps over the lazy dog",
        "a gentle breeze moved through the tall grass near the river",
        "nobody expected the old bridge to hold the weight of the truck",
        "please remember to close the window before you leave the house",
        "thunder rolled across the valley while the farmers gathered hay",
        "he poured a cup of hot coffee and opened the morning paper",
        "the museum keeps a collection of ancient maps and coins",
        "my sister plays the violin in a small orchestra downtown",
    };
    const char* voices[] = {"en-us", "en-gb-x-rp", "en-us+f3"};
    std::vector<int16_t> joined;
    std::string all;
    for (size_t i = 0; i < std::size(sentences); ++i)
    {
        const bool digital = i % 2 == 1;
        auto part = MvTesting::MvSynthesizeSpeech(sentences[i], digital ? 0.0 : 0.3, digital ? 0.0 : 0.3,
                                                  voices[i % std::size(voices)]);
        ASSERT_FALSE(part.samples.empty());
        if (digital)
        {
            // Digitally silent around the speech, faint noise (about 40 dB)
            // in its pauses.
            std::vector<int16_t> samples(4800, 0);
            uint32_t noise = 31;
            for (size_t k = 0; k < part.samples.size();)
            {
                size_t end = k;
                while (end < part.samples.size() && std::abs(part.samples[end]) <= 1)
                    ++end;
                const bool pause = end - k >= 1000 && k > 0 && end < part.samples.size();
                for (; k < end; ++k)
                {
                    noise = noise * 1103515245u + 12345u;
                    const int32_t faint = static_cast<int32_t>((noise >> 16) % 347) - 173;
                    samples.push_back(static_cast<int16_t>(pause ? faint : 0));
                }
                if (k < part.samples.size())
                    samples.push_back(part.samples[k++]);
            }
            samples.insert(samples.end(), 4800, 0);
            part.samples = samples;
        }
        joined.insert(joined.end(), part.samples.begin(), part.samples.end());
        all += std::string(all.empty() ? "" : " ") + sentences[i];
    }
    ASSERT_GT(joined.size(), 16000u * 25);
    const size_t half = static_cast<size_t>(std::count(all.begin(), all.end(), ' ') + 1) / 2;
    const auto shortClip = MvTesting::MvSynthesizeSpeech(sentences[0]);
    // One weak stretch in a right transcript: a clip that alone scores just
    // at the threshold (a voice the model fits less well), after the rest.
    const auto weak = MvTesting::MvSynthesizeSpeech(sentences[7], 0.3, 0.3, "en-029");
    ASSERT_FALSE(weak.samples.empty());
    std::vector<int16_t> joinedWeak = joined;
    joinedWeak.insert(joinedWeak.end(), weak.samples.begin(), weak.samples.end());
    const std::string allWeak = all + " " + sentences[7];
    struct Case
    {
        const char* what;
        const std::vector<int16_t>& samples;
        std::string text;
        bool right;
    };
    const Case cases[] = {
        {"short, right", shortClip.samples, sentences[0], true},
        {"short, another clip's text", shortClip.samples, sentences[5], false},
        {"short, rotated", shortClip.samples, Rotated(sentences[0], 4), false},
        {"joined, right", joined, all, true},
        {"joined, rotated", joined, Rotated(all, 5), false},
        {"joined, rotated by half", joined, Rotated(all, half), false},
        {"joined, its first half only", joined, all.substr(0, all.find(sentences[4]) - 1), false},
        {"joined with a weak clip, right", joinedWeak, allWeak, true},
        {"joined with a weak clip, rotated", joinedWeak, Rotated(allWeak, 5), false},
    };
    constexpr int32_t kMargin = 5;
    for (const Case& c : cases)
    {
        const int32_t confidence = AlignmentConfidence(c.samples, c.text);
        if (c.right)
            EXPECT_GE(confidence, kMvTranscriptMismatchConfidence + kMargin) << c.what << ": " << confidence;
        else
            EXPECT_LE(confidence, kMvTranscriptMismatchConfidence - kMargin) << c.what << ": " << confidence;
    }
}
