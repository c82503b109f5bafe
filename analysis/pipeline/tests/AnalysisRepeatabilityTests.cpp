// An analysis depends on its audio, text and options alone: the same clip
// gives the same animation whatever the process analysed before it, and
// analyses on several threads at once give what they give one at a time.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "analysis/pipeline/MvAnalysisAudioPipeline.h"
#include "analysis/pipeline/MvAnalysisEntryPoints.h"
#include "analysis/recognition/testing/MvSynthesizedSpeech.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"

using namespace KelbruEnt::Mien;

namespace {

struct Clip
{
    MvTesting::MvSynthesizedSpeech speech;
    MvWString text;
};

// Everything the recognition put into an animation, exactly.
struct Outcome
{
    MvAnalysisError code = MAE_NoError;
    std::vector<int32_t> phonemes;
    std::vector<float> times;
    std::vector<int32_t> confidences;
    std::vector<std::u16string> words;
    std::vector<float> wordTimes;
    int32_t utteranceConfidence = 0;

    bool operator==(const Outcome&) const = default;
};

Outcome Analyse(const Clip& clip)
{
    MvAnim animation;
    animation.CreateEditorOnlyData();
    const MvAnalysisAudio audio(clip.speech.samples.data(), static_cast<uint32_t>(clip.speech.samples.size()), 16000,
                                16, 1);
    Outcome outcome;
    outcome.code = MvAnalysisAnalyzeAudio(audio, clip.text, MvAnalysisOptions(), animation);
    const MvPhonWordList& list = animation.GetPhonWordList();
    for (int32_t i = 0; i < static_cast<int32_t>(list.GetNumPhonemes()); ++i)
    {
        outcome.phonemes.push_back(list.GetPhoneme(i));
        outcome.times.push_back(list.GetPhonemeStartTime(i));
        outcome.times.push_back(list.GetPhonemeEndTime(i));
        outcome.confidences.push_back(list.GetPhonemeConfidence(i));
    }
    for (int32_t i = 0; i < static_cast<int32_t>(list.GetNumWords()); ++i)
    {
        outcome.words.emplace_back(list.GetWordText(i).GetData());
        outcome.wordTimes.push_back(list.GetWordStart(i));
        outcome.wordTimes.push_back(list.GetWordEnd(i));
    }
    outcome.utteranceConfidence = animation.GetEditorOnlyData()->GetUtteranceConfidence();
    return outcome;
}

Clip MakeClip(const char* spoken, const char16_t* text, const char* voice = "en-us")
{
    return Clip{MvTesting::MvSynthesizeSpeech(spoken, 0.3, 0.3, voice), MvWString(text)};
}

class AnalysisRepeatabilityTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(MvAnalysisStartup(MvWString(u"" MV_ANALYSIS_DATA_FILE)), MAE_NoError);
        const char* longText =
            "a piece of speech long enough to be aligned in several parts goes on here for a while, "
            "with a pause now and then, and with words of every kind: pictures, bottles, matches and "
            "mountains; then it comes to an end, as every piece of speech must, quietly and in its own time";
        clips = new std::vector<Clip>{
            MakeClip("the quick brown fox jumps over the lazy dog", u"the quick brown fox jumps over the lazy dog"),
            MakeClip("she sells sea shells by the sea shore", u"she sells sea shells by the sea shore", "en-us+f3"),
            MakeClip("good morning everybody", u""),
            MakeClip("we analyse speech into timed words", u"a transcript that has nothing to do with it at all"),
            MakeClip(longText, MvWString(longText).GetData(), "en-gb-x-rp"),
        };
    }
    static void TearDownTestSuite()
    {
        delete clips;
        clips = nullptr;
        EXPECT_EQ(MvAnalysisShutdown(), MAE_NoError);
    }

    static std::vector<Clip>* clips;
};

std::vector<Clip>* AnalysisRepeatabilityTest::clips = nullptr;

}  // namespace

TEST_F(AnalysisRepeatabilityTest, SameClipGivesSameAnimationWhateverRanBefore)
{
    // In order, then backwards: each clip once after fewer others, once
    // after all of them (a transcript, none, a wrong one that is retried
    // without it, and a long one aligned in pieces, which widens the beams).
    std::vector<Outcome> forwards;
    for (const Clip& clip : *clips)
        forwards.push_back(Analyse(clip));
    for (size_t i = clips->size(); i-- > 0;)
    {
        ASSERT_EQ(forwards[i].code, MAE_NoError);
        ASSERT_FALSE(forwards[i].phonemes.empty());
        EXPECT_TRUE(Analyse((*clips)[i]) == forwards[i]) << "clip " << i;
    }
}

TEST_F(AnalysisRepeatabilityTest, AnalysesAtOnceGiveWhatTheyGiveOneAtATime)
{
    std::vector<Outcome> expected;
    for (const Clip& clip : *clips)
        expected.push_back(Analyse(clip));
    // A thread per clip, each going on through the others, so that every
    // clip meets others part way through.
    const size_t count = clips->size();
    std::vector<std::vector<Outcome>> found(count);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < count; ++t)
        threads.emplace_back([&, t] {
            for (size_t k = 0; k < count; ++k)
                found[t].push_back(Analyse((*clips)[(t + k) % count]));
        });
    for (std::thread& thread : threads)
        thread.join();
    for (size_t t = 0; t < found.size(); ++t)
        for (size_t k = 0; k < count; ++k)
            EXPECT_TRUE(found[t][k] == expected[(t + k) % count]) << "thread " << t << ", clip " << (t + k) % count;
}
