/*
 * Checks how engine phones become a phoneme list without gaps. The cases build phones by hand,
 * pass them to MvAnalysisFonixBuildPhonemes with word results and a total frame count, and compare
 * the list as text. End frames are inclusive going in and exclusive coming out, so a phone over 5
 * to 9 is listed as 5,10.
 */
#include "analysis/recognition/MvAnalysisFonixPhonemeList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace KelbruEnt::Mien;

namespace {

// Engine phones by their base letter: p gives P (1), b gives B (2), m gives M (7).
struct Phone
{
    char16_t letter;
    int32_t startFrame;
    int32_t endFrame;  // inclusive
    int32_t confidence;
};

MvArray<MvSpeechEnginePhone> Phones(const std::vector<Phone>& phones)
{
    // The second symbol is 0 here, so this helper can't build nasals or diphthongs; the symbol
    // test fills in its phones itself.
    MvArray<MvSpeechEnginePhone> out;
    for (const Phone& p : phones)
        out.PushBack({{{static_cast<uint16_t>(p.letter), 0}}, p.startFrame, p.endFrame, p.confidence});
    return out;
}

// Writes the fields with nothing between entries, so one comparison checks order, frames and count
// together. An empty list gives an empty string.
std::string Describe(const MvArray<MvAnalysisFonixPhoneme>& list)
{
    std::string text;
    for (const MvAnalysisFonixPhoneme& p : list)
        text += "{" + std::to_string(p.phonemeEnum) + "," + std::to_string(p.startFrame) + "," +
                std::to_string(p.endFrame) + "," + std::to_string(p.confidence) + "}";
    return text;
}

struct BuildCase
{
    const char* name;
    std::vector<Phone> phones;
    int32_t total;
    const char* expected;
};

}  // namespace

TEST(PhonemeListBuilding, SilenceFillsGapsAndTheEndOnly)
{
    // Filler silence has confidence -1. In the overlap case b covers 5 to 14 but p already reaches
    // 10, so b is cut to 10,15. In the last case p is cut from 30 to the total of 20, and b, which
    // starts at 30, is gone.
    const BuildCase cases[] = {
        {"gaps before, between and after", {{u'p', 5, 9, 60}, {u'b', 12, 20, 70}}, 100,
         "{0,0,5,-1}{1,5,10,60}{0,10,12,-1}{2,12,21,70}{0,21,100,-1}"},
        {"touching phones", {{u'p', 0, 4, 1}, {u'b', 5, 9, 2}}, 10, "{1,0,5,1}{2,5,10,2}"},
        {"no phones", {}, 50, "{0,0,50,-1}"},
        {"no phones, no audio", {}, 0, ""},
        {"an overlap starts where the previous ended", {{u'p', 0, 9, 1}, {u'b', 5, 14, 2}}, 20,
         "{1,0,10,1}{2,10,15,2}{0,15,20,-1}"},
        {"a phone inside the previous is dropped", {{u'p', 0, 9, 1}, {u'b', 2, 6, 2}, {u'm', 10, 19, 3}}, 20,
         "{1,0,10,1}{7,10,20,3}"},
        {"nothing runs past the audio", {{u'p', 0, 29, 1}, {u'b', 30, 39, 2}}, 20, "{1,0,20,1}"},
    };
    for (const BuildCase& c : cases)
        EXPECT_EQ(Describe(MvAnalysisFonixBuildPhonemes(Phones(c.phones), MvArray<MvSpeechEngineWord>(), c.total)),
                  c.expected)
            << c.name;
}

TEST(PhonemeListBuilding, WordsGivePhonesInWordOrderUnlessThereAreFreePhones)
{
    MvArray<MvSpeechEngineWord> words;
    MvSpeechEngineWord first;
    first.startFrame = 2;
    first.endFrame = 5;
    first.phones = Phones({{u'p', 2, 3, 10}, {u'b', 4, 5, 11}});
    MvSpeechEngineWord second;
    second.startFrame = 8;
    second.endFrame = 9;
    second.phones = Phones({{u'm', 8, 9, 12}});
    words.PushBack(first);
    words.PushBack(second);

    // Frames 6 and 7 lie between the words and become silence, as do those before the first word
    // and after the last.
    EXPECT_EQ(Describe(MvAnalysisFonixBuildPhonemes(MvArray<MvSpeechEnginePhone>(), words, 12)),
              "{0,0,2,-1}{1,2,4,10}{2,4,6,11}{0,6,8,-1}{7,8,10,12}{0,10,12,-1}");
    // Free phone recognition wins over any word results.
    EXPECT_EQ(Describe(MvAnalysisFonixBuildPhonemes(Phones({{u'm', 0, 11, 5}}), words, 12)), "{7,0,12,5}");
}

TEST(PhonemeListBuilding, EngineSymbolsAreMappedAndUnknownOnesBecomeSilence)
{
    MvArray<MvSpeechEnginePhone> phones;
    phones.PushBack({{{u'e', 0x0303}}, 0, 4, 1});   // EN
    phones.PushBack({{{u'a', 0x026A}}, 5, 9, 2});   // AY
    phones.PushBack({{{u'a', 0x0303}}, 10, 14, 3}); // no such nasal: silence, keeping its confidence
    EXPECT_EQ(Describe(MvAnalysisFonixBuildPhonemes(phones, MvArray<MvSpeechEngineWord>(), 15)),
              "{36,0,5,1}{62,5,10,2}{0,10,15,3}");
}
