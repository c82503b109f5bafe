// The model's pronunciation dictionary: lines to entries, alternatives in
// their number's order whatever the file's order, exact look-ups, and the
// file read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/recognition/MvEngineDictionary.h"
#include "runtime/core/testing/MvPrivateTempDir.h"

using namespace KelbruEnt::Mien;

namespace
{

using Pronunciations = std::vector<std::vector<std::string>>;

// Empty when the word is not found.
Pronunciations Find(const MvEngineDictionary& dictionary, const std::string& word)
{
    MvArray<MvArray<MvString>> found;
    Pronunciations result;
    if (!dictionary.LookUp(word, found))
        return result;
    for (const MvArray<MvString>& pronunciation : found)
    {
        result.emplace_back();
        for (const MvString& phone : pronunciation)
            result.back().push_back(phone.GetData());
    }
    return result;
}

}  // namespace

TEST(EngineDictionary, LinesBecomeEntriesLookedUpExactly)
{
    struct Case
    {
        const char* text;
        const char* word;
        Pronunciations expected;
    };
    const Case cases[] = {
        {"b B\na A1 A2\na(2) A3\n", "a", {{"A1", "A2"}, {"A3"}}},
        {"b B\na A1 A2\na(2) A3\n", "b", {{"B"}}},
        // Alternatives come back by their number, not the file's order.
        {"x(3) Z\nx X\nx(2) Y\n", "x", {{"X"}, {"Y"}, {"Z"}}},
        {"x(10) T\nx(2) Y\nx X", "x", {{"X"}, {"Y"}, {"T"}}},
        // Lines of the same word and number keep the file's order.
        {"y Y1\nb B\ny Y2\ny(2) Y3\ny(2) Y4\n", "y", {{"Y1"}, {"Y2"}, {"Y3"}, {"Y4"}}},
        // Blanks around and between phones, a carriage return, no last feed.
        {"  c\tC1  C2 \r\nd D", "c", {{"C1", "C2"}}},
        {"  c\tC1  C2 \r\nd D", "d", {{"D"}}},
        // A word without phones is no entry; a suffix not a number stays part of the word.
        {"e\ne(x) E\n", "e", {}},
        {"e\ne(x) E\n", "e(x)", {{"E"}}},
        {"a A\n", "A", {}},
        {"a A\n", "", {}},
        {"", "a", {}},
    };
    for (const Case& c : cases)
    {
        MvEngineDictionary dictionary;
        dictionary.Parse(c.text);
        EXPECT_EQ(Find(dictionary, c.word), c.expected) << '"' << c.text << "\" for \"" << c.word << '"';
    }
}

TEST(EngineDictionary, LoadReadsTheWholeFileAndRefusesAMissingOne)
{
    const MvTesting::MvPrivateTempDir folder;
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "w" + std::to_string(i) + " P" + std::to_string(i % 7) + " Q\n";
    text += "last L";
    MvEngineDictionary dictionary;
    ASSERT_TRUE(dictionary.Load(folder.Write("words.dict", text)));
    EXPECT_EQ(Find(dictionary, "w0"), (Pronunciations{{"P0", "Q"}}));
    EXPECT_EQ(Find(dictionary, "w19998"), (Pronunciations{{"P6", "Q"}}));
    EXPECT_EQ(Find(dictionary, "last"), (Pronunciations{{"L"}}));

    MvEngineDictionary missing;
    EXPECT_FALSE(missing.Load(folder.File("none.dict")));
}
