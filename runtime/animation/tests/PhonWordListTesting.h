/*
 * Turns small literal tables into phoneme lists and reads lists back into the same plain rows, so
 * a test can state its before and after as data. Fill builds a list through the append and group
 * calls, the readers copy it out by index, and the Expect helpers compare those copies with a
 * table. RunEditCases joins them for each row: fill a new list, run the edit, then check phonemes
 * and words, and check result, selection and modified flag only where the row sets them.
 */
#pragma once
// Test helpers: phoneme and word lists written as small literal tables, and
// a runner for tables of edit cases.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/animation/MvPhonWordList.h"

namespace MvTesting {

struct Ph
{
    int32_t phoneme;
    float start;
    float end;
};

struct Wd
{
    std::u16string text;
    uint32_t first;
    // Inclusive: first 1 and last 3 cover phonemes 1, 2 and 3.
    uint32_t last;
};

inline KelbruEnt::Mien::MvWString Wide(const std::u16string& text)
{
    return KelbruEnt::Mien::MvWString(text.c_str());
}

// Phonemes by appending, words by grouping (so ranges are kept as given
// when they do not overlap, or enclose one another); not modified.
inline void Fill(KelbruEnt::Mien::MvPhonWordList& list, const std::vector<Ph>& phonemes, const std::vector<Wd>& words)
{
    // Adds to whatever the list already holds, so the word indices of a table match only when the
    // list starts empty.
    for (const Ph& p : phonemes)
        list.AppendPhoneme(static_cast<KelbruEnt::Mien::MvPhoneme>(p.phoneme), p.start, p.end, -1);
    for (const Wd& w : words)
        list.GroupPhonemes(Wide(w.text), static_cast<int32_t>(w.first), static_cast<int32_t>(w.last));
    // Has to come last: appending marks the list modified, and a row's modified value should
    // report the edit alone.
    list.ClearModified();
}

inline std::vector<Ph> PhonemesOf(const KelbruEnt::Mien::MvPhonWordList& list)
{
    std::vector<Ph> result;
    for (int32_t i = 0; i < static_cast<int32_t>(list.GetNumPhonemes()); ++i)
        result.push_back({list.GetPhoneme(i), list.GetPhonemeStartTime(i), list.GetPhonemeEndTime(i)});
    return result;
}

inline std::vector<Wd> WordsOf(const KelbruEnt::Mien::MvPhonWordList& list)
{
    std::vector<Wd> result;
    for (int32_t w = 0; w < static_cast<int32_t>(list.GetNumWords()); ++w)
    {
        const KelbruEnt::Mien::MvWString text = list.GetWordText(w);
        result.push_back({std::u16string(text.GetData(), text.Length()), list.GetWordFirstPhoneme(w),
                          list.GetWordLastPhoneme(w)});
    }
    return result;
}

inline std::vector<int32_t> SelectedOf(const KelbruEnt::Mien::MvPhonWordList& list)
{
    std::vector<int32_t> result;
    for (int32_t i = 0; i < static_cast<int32_t>(list.GetNumPhonemes()); ++i)
        if (list.IsPhonemeSelected(i))
            result.push_back(i);
    return result;
}

constexpr float kTimeTolerance = 1e-5f;

inline void ExpectPhonemes(const KelbruEnt::Mien::MvPhonWordList& list, const std::vector<Ph>& expected)
{
    const std::vector<Ph> actual = PhonemesOf(list);
    // A failed ASSERT leaves only this helper, not the calling test. It keeps the loop from
    // indexing past the shorter vector, and the caller's later checks still run.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
    {
        EXPECT_EQ(actual[i].phoneme, expected[i].phoneme) << "phoneme " << i;
        EXPECT_NEAR(actual[i].start, expected[i].start, kTimeTolerance) << "start of " << i;
        EXPECT_NEAR(actual[i].end, expected[i].end, kTimeTolerance) << "end of " << i;
    }
}

inline void ExpectWords(const KelbruEnt::Mien::MvPhonWordList& list, const std::vector<Wd>& expected)
{
    const std::vector<Wd> actual = WordsOf(list);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t w = 0; w < actual.size(); ++w)
    {
        EXPECT_TRUE(actual[w].text == expected[w].text) << "text of word " << w;
        EXPECT_EQ(actual[w].first, expected[w].first) << "first of word " << w;
        EXPECT_EQ(actual[w].last, expected[w].last) << "last of word " << w;
    }
}

// One row of an edit table. The edit returns the operation's result (or
// NAN when there is none to check).
struct EditCase
{
    const char* name;
    std::vector<Ph> before;
    std::vector<Wd> wordsBefore;
    std::function<float(KelbruEnt::Mien::MvPhonWordList&)> edit;
    std::vector<Ph> after;
    std::vector<Wd> wordsAfter;
    // NAN means unchecked, so a row cannot ask for an edit that returns NAN.
    float result = NAN;
    // Without a value the selection is not checked; an empty vector instead demands that nothing
    // is selected.
    std::optional<std::vector<int32_t>> selectedAfter = std::nullopt;
    std::optional<bool> modified = std::nullopt;
};

inline void RunEditCases(const std::vector<EditCase>& cases)
{
    for (const EditCase& c : cases)
    {
        // Adds the row's name to failures raised inside the Expect helpers, which know only
        // indices.
        SCOPED_TRACE(c.name);
        KelbruEnt::Mien::MvPhonWordList list;
        Fill(list, c.before, c.wordsBefore);
        const float result = c.edit(list);
        if (!std::isnan(c.result))
        {
            EXPECT_NEAR(result, c.result, kTimeTolerance);
        }
        ExpectPhonemes(list, c.after);
        ExpectWords(list, c.wordsAfter);
        if (c.selectedAfter)
        {
            EXPECT_EQ(SelectedOf(list), *c.selectedAfter);
        }
        if (c.modified)
        {
            EXPECT_EQ(list.IsModified(), *c.modified);
        }
    }
}

}  // namespace MvTesting
