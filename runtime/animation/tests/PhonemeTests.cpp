/*
 * Checks the phoneme tables and the lookups into them. One test walks all ids and compares the
 * tables with each other, another compares chosen records with literal texts, and the rest cover
 * classes, out-of-range arguments, name lookup and the conversion of legacy ids. The tables are
 * tied together by the numeric id, so inserting or moving a phoneme means updating the expected
 * ids, class counts and legacy names here as well.
 */
#include "runtime/animation/MvPhoneme.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/animation/MvPhonemeInfo.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"

using namespace KelbruEnt::Mien;

namespace {

// Copies by length instead of stopping at a terminator, so stray characters at the end of a table
// text would show up as a difference.
std::u16string Text(const MvWString& s) { return std::u16string(s.GetData(), s.Length()); }

// The rows below fill this by position, so reordering the fields means reordering the values of
// each row.
struct InfoRow
{
    int32_t id;
    int32_t phonemeClass;
    const char16_t* name;
    const char16_t* sampa;
    const char16_t* ipa;
    const char16_t* sampleWords;
    const char16_t* classification;
    float mean;
    float spread;
};

// Rows checked field by field, IPA code points spelled out.
const InfoRow kRows[] = {
    {0, 8, u"SIL", u"sil", u"sil", u"(silence)", u"silence", 0.25f, 0.1f},
    {1, 6, u"P", u"p", u"p", u"/p/at", u"voiceless bilabial plosive", 0.091f, 0.0333f},
    {6, 6, u"G", u"g", u"\u0261", u"/g/um", u"voiced velar plosive", 0.07456f, 0.02475f},
    {11, 7, u"RU", u"R\\", u"\u0280", u"French /r/ue", u"uvular trill", 0.08f, 0.04f},
    {12, 6, u"FLAP", u"4", u"\u027E", u"wa/t/er", u"alveolar flap", 0.04042f, 0.01415f},
    {13, 3, u"PH", u"p\\", u"\u0278", u"Japanese /f/uhai", u"voiceless bilabial fricative", 0.07f, 0.03f},
    {26, 5, u"R", u"r\\", u"\u0279", u"/r/at", u"alveolar approximate", 0.06354f, 0.03748f},
    {33, 3, u"JH", u"dZ", u"\u02A4", u"/j/ump", u"voiced postalveolar affricate", 0.07159f, 0.03158f},
    {40, 1, u"AAN", u"A~", u"\u0251\u0303", u"French /un/", u"nasalized open back unrounded", 0.12f, 0.05f},
    {52, 1, u"UU", u"Y", u"\u028F", u"German sch/\u00FC/tzen", u"near-close near-front rounded", 0.07f, 0.03f},
    {56, 1, u"AE", u"{", u"\u00E6", u"f/a/t", u"near-open front unrounded", 0.14093f, 0.04998f},
    {59, 1, u"EXR", u"3`", u"\u025D", u"f/ur/", u"rhotacized open-mid central", 0.0962f, 0.04382f},
    {61, 2, u"AW", u"aU", u"a\u028A", u"b/ou/t", u"diphthong AE/UH", 0.1752f, 0.05304f},
    {64, 2, u"OW", u"@U", u"\u0259\u028A", u"b/oa/t", u"diphthong AX/UH", 0.15f, 0.04f},
};

}  // namespace

TEST(PhonemeTable, AllRowsAreConsistentAcrossTheTables)
{
    MvTesting::MvScopedCoreRuntime runtime;
    // Nine slots let classes 1 to 8 index the array directly; slot 0 stays unused.
    int classCounts[9] = {};
    for (int32_t id = 0; id < kMvNumPhonemes; ++id)
    {
        SCOPED_TRACE(id);
        const MvPhonemeInfo& info = MvGetPhonemeInfo(static_cast<MvPhoneme>(id));
        const char* name = MvGetPhonemeName(static_cast<uint32_t>(id));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(info.phoneme, id);
        EXPECT_EQ(Text(info.name), Text(MvWString(name)));
        // The round trip through the name requires unique names. As the lookup ignores case, two
        // names that differ only in case would also fail for one of their ids.
        EXPECT_EQ(MvGetPhonemeFromName(name), id);
        // These two are asserts because the class indexes classCounts just below.
        ASSERT_GE(info.phonemeClass, 1);
        ASSERT_LE(info.phonemeClass, 8);
        ++classCounts[info.phonemeClass];
        EXPECT_FALSE(info.sampa.IsEmpty());
        EXPECT_FALSE(info.ipa.IsEmpty());
        EXPECT_FALSE(info.sampleWords.IsEmpty());
        EXPECT_FALSE(info.classification.IsEmpty());
        EXPECT_GT(info.meanDuration, 0.0f);
        EXPECT_GT(info.durationSpread, 0.0f);
        // The duration model reads the same statistics in hundredths.
        const MvPhonemeDurationStats stats = MvGetPhonemeDurationStats(id);
        // The division is done in double and narrowed once, and the result must equal the record's
        // float exactly. For P, 9.1 hundredths has to give 0.091f.
        EXPECT_EQ(static_cast<float>(stats.meanHundredths / 100.0), info.meanDuration);
        EXPECT_EQ(static_cast<float>(stats.spreadHundredths / 100.0), info.durationSpread);
        // Compares addresses: both functions must return the same stored record, not equal copies.
        EXPECT_EQ(&MvGetPhonemeInfoRecord(static_cast<MvPhoneme>(id)), &info);
    }
    // The eight counts add up to 65, for ids 0 to 64. A new phoneme has to raise the count of its
    // class.
    EXPECT_EQ(classCounts[1], 26);
    EXPECT_EQ(classCounts[2], 5);
    EXPECT_EQ(classCounts[3], 16);
    EXPECT_EQ(classCounts[4], 3);
    EXPECT_EQ(classCounts[5], 5);
    EXPECT_EQ(classCounts[6], 7);
    EXPECT_EQ(classCounts[7], 2);
    EXPECT_EQ(classCounts[8], 1);
    // 65 is the first id past the end, and 0xFFFFFFFF is what -1 becomes as an unsigned argument.
    // Both yield null, so callers must check before using the name as text.
    EXPECT_EQ(MvGetPhonemeName(65), nullptr);
    EXPECT_EQ(MvGetPhonemeName(0xFFFFFFFFu), nullptr);
}

TEST(PhonemeTable, RecordsHoldTheExactTexts)
{
    MvTesting::MvScopedCoreRuntime runtime;
    for (const InfoRow& row : kRows)
    {
        SCOPED_TRACE(row.id);
        const MvPhonemeInfo& info = MvGetPhonemeInfo(static_cast<MvPhoneme>(row.id));
        EXPECT_EQ(info.phonemeClass, row.phonemeClass);
        EXPECT_EQ(Text(info.name), row.name);
        EXPECT_EQ(Text(info.sampa), row.sampa);
        EXPECT_EQ(Text(info.ipa), row.ipa);
        EXPECT_EQ(Text(info.sampleWords), row.sampleWords);
        EXPECT_EQ(Text(info.classification), row.classification);
        EXPECT_FLOAT_EQ(info.meanDuration, row.mean);
        EXPECT_FLOAT_EQ(info.durationSpread, row.spread);
    }
    // Nasalized vowels end in the combining tilde.
    for (MvPhoneme nasal : {PHONEME_EN, PHONEME_AAN, PHONEME_AON, PHONEME_ON, PHONEME_OEN})
    {
        const MvWString& ipa = MvGetPhonemeInfo(nasal).ipa;
        // One unit is the base vowel and one the tilde. The assert guards the index on the next
        // line.
        ASSERT_EQ(ipa.Length(), 2u);
        EXPECT_EQ(ipa[1], u'\u0303');
    }
}

TEST(PhonemeTable, ClassRecordsAreAddressedByClass)
{
    MvTesting::MvScopedCoreRuntime runtime;
    // Listed in class order. Classes start at 1, hence the c - 1 below: class 1 is the vowel,
    // class 8 silence.
    const char16_t* names[] = {u"vowel",       u"diphthong", u"fricative", u"nasal",
                               u"approximate", u"plosive",   u"trill",     u"silence"};
    for (int32_t c = 1; c <= 8; ++c)
    {
        EXPECT_EQ(MvGetPhonemeClassInfo(c).phonemeClass, c);
        EXPECT_EQ(Text(MvGetPhonemeClassInfo(c).name), names[c - 1]);
    }
    // Repeated calls must refer to one stored record instead of building a new one each time.
    EXPECT_EQ(&MvGetPhonemeClassInfo(5), &MvGetPhonemeClassInfo(5));
}

TEST(PhonemeTable, OutOfRangeLookupsStayInsideTheTables)
{
    MvTesting::MvScopedCoreRuntime runtime;
    // One past the end and a negative id both fall back to record 0, silence, so the caller gets a
    // valid reference but no sign of the bad id.
    EXPECT_EQ(MvGetPhonemeInfo(static_cast<MvPhoneme>(65)).phoneme, 0);
    EXPECT_EQ(MvGetPhonemeInfo(static_cast<MvPhoneme>(-1)).phoneme, 0);
    EXPECT_EQ(MvGetPhonemeDurationStats(65).meanHundredths, MvGetPhonemeDurationStats(PHONEME_SIL).meanHundredths);
    // Classes fall back to silence too, which is 8 here and not 0.
    EXPECT_EQ(MvGetPhonemeClassInfo(0).phonemeClass, 8);
    EXPECT_EQ(MvGetPhonemeClassInfo(9).phonemeClass, 8);
    // Legacy ids run from 0 to 42, so 43 is the first one outside the table.
    EXPECT_EQ(MvConvertLegacyPhoneme(43), PHONEME_SIL);
    EXPECT_EQ(MvConvertLegacyPhoneme(-5), PHONEME_SIL);
}

TEST(PhonemeNames, LookupIgnoresCase)
{
    MvTesting::MvScopedCoreRuntime runtime;
    // "SILX" and "SI" show that only the whole name matches, neither a longer text nor a prefix.
    // Empty, non-ASCII and null texts all give -1.
    const struct
    {
        const char* text;
        int32_t id;
    } cases[] = {{"sil", 0}, {"Sil", 0}, {"SIL", 0}, {"flap", 12}, {"oW", 64}, {"aan", 40},
                 {"", -1},   {"SILX", -1}, {"SI", -1}, {"ü", -1}, {nullptr, -1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        EXPECT_EQ(MvGetPhonemeFromName(c.text), c.id);
    }
    // Names come back in upper case, whatever case the lookup accepts.
    EXPECT_STREQ(MvGetPhonemeName(0), "SIL");
    EXPECT_STREQ(MvGetPhonemeName(64), "OW");
}

TEST(PhonemeNames, LegacyIdsConvertByTheFixedTable)
{
    // The position is the legacy id and the text is the phoneme it must become. Positions 40 and
    // 41 both give SIL, so the conversion can't be reversed.
    const char* expected[kMvNumLegacyPhonemes] = {
        "IY", "IH", "EH", "EY", "AE", "AA", "AW", "AY", "AH", "AO", "OY", "OW", "UH", "UW", "ER",
        "AX", "S",  "SH", "Z",  "ZH", "F",  "TH", "V",  "DH", "M",  "N",  "NG", "L",  "R",  "W",
        "Y",  "HH", "B",  "D",  "JH", "G",  "P",  "T",  "K",  "CH", "SIL", "SIL", "FLAP"};
    int unchanged = 0;
    for (int32_t legacy = 0; legacy < kMvNumLegacyPhonemes; ++legacy)
    {
        SCOPED_TRACE(legacy);
        const MvPhoneme id = MvConvertLegacyPhoneme(legacy);
        EXPECT_STREQ(MvGetPhonemeName(static_cast<uint32_t>(id)), expected[legacy]);
        unchanged += id == legacy ? 1 : 0;
    }
    EXPECT_EQ(MvConvertLegacyPhoneme(29), PHONEME_W);
    // Only one id has the same number in both schemes. Legacy 36, for example, is P, whose id is
    // now 1, so an id left unconverted would nearly always select another phoneme.
    EXPECT_EQ(unchanged, 1);
}
