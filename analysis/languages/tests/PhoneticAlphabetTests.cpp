/*
 * Checks the conversions between numeric phoneme ids and their symbols in three alphabets, and the
 * lookups that turn a text name into an alphabet. The table test fixes that an id is also its row
 * number, which the literal ids in the other tests rely on. The round trip goes from id to symbol
 * and back, and the alias test covers extra spellings that are read but not written. Failed
 * lookups have fixed results too: -1 for a symbol, "INVALID" for an id and PA_Invalid for a name.
 */
#include "analysis/languages/MvPhoneticAlphabet.h"

#include <string>

#include <gtest/gtest.h>

#include "analysis/languages/MvPhonemeInventory.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"

using namespace KelbruEnt::Mien;

namespace {

// toUTF8String appends to its argument, so the conversion starts from an empty string.
std::string Utf8(const icu::UnicodeString& text)
{
    std::string out;
    text.toUTF8String(out);
    return out;
}

class PhoneticAlphabetTest : public ::testing::Test
{
protected:
    MvTesting::MvScopedCoreRuntime runtime;
};

}  // namespace

TEST_F(PhoneticAlphabetTest, TablesHoldTheInventoryAndAliases)
{
    const MvPhonemeTable& table = MvGetPhonemeTable();
    // A fatal check, because the loop below indexes rows 0 to 64 and would run past a shorter
    // table.
    ASSERT_EQ(table.Length(), 65u);
    EXPECT_EQ(MvGetPhonemeAliasTable().Length(), 47u);
    for (int32_t id = 0; id < 65; ++id)
        EXPECT_EQ(table[static_cast<uint32_t>(id)].phoneme, id);
    EXPECT_EQ(Utf8(table[0].exampleWord), "(silence)");
    EXPECT_EQ(Utf8(table[52].exampleWord), "German sch/\u00FC/tzen");
    EXPECT_EQ(Utf8(table[11].sampaSymbol), "R\\");
    EXPECT_EQ(Utf8(table[36].ipaSymbol), "e\u0303");
}

TEST_F(PhoneticAlphabetTest, EveryPhonemeRoundTripsInEveryAlphabet)
{
    // This holds only if no two ids share a symbol within one alphabet. PA_Invalid cannot take
    // part: it writes symbols but reads none.
    for (MvPhoneticAlphabet alphabet : {PA_Movara, PA_Sampa, PA_Ipa})
        for (int32_t id = 0; id < 65; ++id)
            EXPECT_EQ(MvSymbolToPhoneme(MvPhonemeToSymbol(id, alphabet), alphabet), id)
                << "alphabet " << alphabet << " phoneme " << id;
}

TEST_F(PhoneticAlphabetTest, AliasesConvertOneWayOnly)
{
    for (const MvPhonemeAlias& alias : MvGetPhonemeAliasTable())
    {
        EXPECT_EQ(MvSymbolToPhoneme(alias.sampaSymbol, PA_Sampa), alias.phoneme) << Utf8(alias.sampaSymbol);
        EXPECT_EQ(MvSymbolToPhoneme(alias.ipaSymbol, PA_Ipa), alias.phoneme) << Utf8(alias.ipaSymbol);
        EXPECT_NE(MvPhonemeToSymbol(alias.phoneme, PA_Sampa), alias.sampaSymbol);
        EXPECT_NE(MvPhonemeToSymbol(alias.phoneme, PA_Ipa), alias.ipaSymbol);
    }
    // Reading an alias and writing the id back normalises it: "t`" gives 3, and 3 is written "t".
    EXPECT_EQ(MvSymbolToPhoneme(icu::UnicodeString(u"t`"), PA_Sampa), 3);
    EXPECT_EQ(Utf8(MvPhonemeToSymbol(3, PA_Sampa)), "t");
}

TEST_F(PhoneticAlphabetTest, SymbolsAreExact)
{
    // Matching keeps case ("S" is 20, "s" is 18), trims nothing ("K " fails) and does not compose
    // characters: o with a combining tilde is 44, the single character U+00F5 is unknown. The
    // value 7, outside the named alphabets, still reads "P" as 1, while PA_Invalid gives -1.
    const struct
    {
        const char16_t* symbol;
        MvPhoneticAlphabet alphabet;
        int32_t phoneme;
    } cases[] = {
        {u"SIL", PA_Movara, 0},     {u"sil", PA_Movara, -1},     {u"sil", PA_Sampa, 0},
        {u"SIL", PA_Sampa, -1},     {u"sil", PA_Ipa, 0},         {u"S", PA_Sampa, 20},
        {u"s", PA_Sampa, 18},       {u"T", PA_Sampa, 16},        {u"t", PA_Sampa, 3},
        {u"R", PA_Sampa, 23},       {u"r", PA_Sampa, 10},        {u"\u0261", PA_Ipa, 6},
        {u"g", PA_Ipa, -1},         {u"o\u0303", PA_Ipa, 44},    {u"\u00F5", PA_Ipa, -1},
        {u"a\u028A", PA_Ipa, 61},   {u"OW", PA_Movara, 64},      {u"K ", PA_Movara, -1},
        {u"", PA_Sampa, -1},        {u"P", PA_Invalid, -1},      {u"P", static_cast<MvPhoneticAlphabet>(7), 1},
        {u"r\\`", PA_Sampa, 26},    {u"?\\", PA_Sampa, 6},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(MvSymbolToPhoneme(icu::UnicodeString(c.symbol), c.alphabet), c.phoneme)
            << Utf8(icu::UnicodeString(c.symbol)) << " in " << c.alphabet;
        EXPECT_EQ(MvSymbolToPhoneme(MvWString(c.symbol), c.alphabet), c.phoneme);
    }
}

TEST_F(PhoneticAlphabetTest, UnknownIdsGiveInvalid)
{
    for (MvPhoneticAlphabet alphabet : {PA_Invalid, PA_Movara, PA_Sampa, PA_Ipa})
    {
        // 65 is the first id past the table. -1 is what a failed symbol lookup returns, so passing
        // that result straight back must give "INVALID".
        EXPECT_EQ(Utf8(MvPhonemeToSymbol(65, alphabet)), "INVALID");
        EXPECT_EQ(Utf8(MvPhonemeToSymbol(-1, alphabet)), "INVALID");
    }
    EXPECT_EQ(Utf8(MvPhonemeToSymbol(5, PA_Invalid)), "K");
    EXPECT_EQ(Utf8(MvPhonemeToSymbol(61, PA_Ipa)), "a\u028A");
}

TEST_F(PhoneticAlphabetTest, AlphabetNames)
{
    const struct
    {
        const char16_t* name;
        MvPhoneticAlphabet alphabet;
    } names[] = {
        {u"sampa", PA_Sampa},  {u"Ipa", PA_Ipa},      {u"Default", PA_Movara}, {u"MOVARA", PA_Movara},
        {u" IPA", PA_Invalid}, {u"", PA_Invalid},     {u"\u00FFipa", PA_Invalid},
        // Upper-cased per code point: fullwidth letters stay non-ASCII.
        {u"\uFF49\uFF50\uFF41", PA_Invalid},          {u"ipa\U0001F600", PA_Invalid},
    };
    for (const auto& n : names)
        EXPECT_EQ(MvPhoneticAlphabetFromName(icu::UnicodeString(n.name)), n.alphabet)
            << Utf8(icu::UnicodeString(n.name));

    // Unlike the names above, formats must match in lower case: "SAMPA" fails here, although
    // "MOVARA" and "movara" style differences do not matter to the name lookup.
    const struct
    {
        const char* format;
        MvPhoneticAlphabet alphabet;
    } formats[] = {
        {"ipa", PA_Ipa},       {"movara", PA_Movara}, {"default", PA_Movara}, {"sampa", PA_Sampa},
        {"SAMPA", PA_Invalid}, {"IPA", PA_Invalid},   {"", PA_Invalid},
    };
    for (const auto& f : formats)
        EXPECT_EQ(MvPhoneticAlphabetFromFormat(MvString(f.format)), f.alphabet) << f.format;
}
