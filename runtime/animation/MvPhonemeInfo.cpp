/*
 * Holds the phoneme data as constant rows and serves it in two forms. Record and class lookups go
 * through tables of string-owning records, filled from the rows by the first call that needs them
 * and unchanged afterwards, so the returned references stay good. The duration statistics are read
 * straight from the rows and never cause a table to be built. Every lookup replaces an id or class
 * out of range with silence before indexing, so callers get a usable answer but can't tell from it
 * that the input was bad.
 */
#include "runtime/animation/MvPhonemeInfo.h"

#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

namespace {

// Statistics are defined in hundredths of a second.
struct PhonemeRow
{
    int32_t phoneme;
    // One of the MvPhonemeClass values 1 to 8, stored as a number and matching a position in
    // kClassNames plus one.
    int32_t phonemeClass;
    const char16_t* name;
    // Case matters here: "s" is the symbol of S and "S" that of SH. Don't fold it as the name
    // lookup does.
    const char16_t* sampa;
    // May take more than one code unit for one sound: a nasalized vowel is its base letter
    // followed by the combining tilde U+0303, as in AAN.
    const char16_t* ipa;
    const char16_t* sampleWords;
    const char16_t* classification;
    // Kept as double in hundredths so that MvGetPhonemeDurationStats can return it without the
    // rounding that the float seconds go through.
    double meanHundredths;
    // The duration model divides by this, so it must stay above zero in every row. A duration
    // equal to the mean gives 0.5 whatever the spread; one spread above it gives about 0.85.
    double spreadHundredths;
};

// Row n must describe phoneme n, since lookups go by position and don't search the first column.
// The name column repeats the narrow names in MvPhoneme.cpp, so a change to one belongs in the
// other as well. Class is coarser than the classification text: the affricates TS, CH and JH count
// as fricatives (3), and FLAP as a plosive (6).
constexpr PhonemeRow kPhonemeRows[kMvNumPhonemes] = {
    {0, 8, u"SIL", u"sil", u"sil", u"(silence)", u"silence", 25.0, 10.0},
    {1, 6, u"P", u"p", u"p", u"/p/at", u"voiceless bilabial plosive", 9.1, 3.33},
    {2, 6, u"B", u"b", u"b", u"/b/it", u"voiced bilabial plosive", 7.27, 2.441},
    {3, 6, u"T", u"t", u"t", u"/t/at", u"voiceless alveolar plosive", 5.195, 3.956},
    {4, 6, u"D", u"d", u"d", u"/d/ot", u"voiced alveolar plosive", 5.188, 3.197},
    {5, 6, u"K", u"k", u"k", u"/c/at", u"voiceless velar plosive", 8.031, 4.069},
    {6, 6, u"G", u"g", u"\u0261", u"/g/um", u"voiced velar plosive", 7.456, 2.475},
    {7, 4, u"M", u"m", u"m", u"/m/at", u"bilabial nasal", 7.671, 2.726},
    {8, 4, u"N", u"n", u"n", u"/n/ot", u"alveolar nasal", 6.073, 2.807},
    {9, 4, u"NG", u"N", u"\u014B", u"si/ng/", u"velar nasal", 8.461, 3.554},
    {10, 7, u"RA", u"r", u"r", u"Spanish pe/rr/o", u"alveolar trill", 8.0, 4.0},
    {11, 7, u"RU", u"R\\", u"\u0280", u"French /r/ue", u"uvular trill", 8.0, 4.0},
    {12, 6, u"FLAP", u"4", u"\u027E", u"wa/t/er", u"alveolar flap", 4.042, 1.415},
    {13, 3, u"PH", u"p\\", u"\u0278", u"Japanese /f/uhai", u"voiceless bilabial fricative", 7.0, 3.0},
    {14, 3, u"F", u"f", u"f", u"/f/at", u"voiceless labiodental fricative", 9.964, 3.45},
    {15, 3, u"V", u"v", u"v", u"/v/at", u"voiced labiodental fricative", 6.328, 2.347},
    {16, 3, u"TH", u"T", u"\u03B8", u"/th/ing", u"voiceless dental fricative", 9.138, 3.742},
    {17, 3, u"DH", u"D", u"\u00F0", u"/th/at", u"voiced dental fricative", 5.536, 2.325},
    {18, 3, u"S", u"s", u"s", u"/s/it", u"voiceless alveolar fricative", 11.548, 4.162},
    {19, 3, u"Z", u"z", u"z", u"/z/ap", u"voiced alveolar fricative", 10.664, 4.697},
    {20, 3, u"SH", u"S", u"\u0283", u"/sh/ut", u"voiceless postalveolar fricative", 12.995, 3.363},
    {21, 3, u"ZH", u"Z", u"\u0292", u"trea/s/ure", u"voiced postalveolar fricative", 11.0, 4.0},
    {22, 3, u"CX", u"C", u"\u00E7", u"German di/ch/t", u"voiceless palatal fricative", 8.0, 4.0},
    {23, 3, u"X", u"x", u"x", u"German da/ch/", u"voiceless velar fricative", 8.0, 4.0},
    {24, 3, u"GH", u"G", u"\u0263", u"Japanese ha/g/e", u"voiced velar fricative", 7.0, 3.0},
    {25, 3, u"HH", u"h", u"h", u"/h/appy", u"voiceless glottal fricative", 7.964, 3.69},
    {26, 5, u"R", u"r\\", u"\u0279", u"/r/at", u"alveolar approximate", 6.354, 3.748},
    {27, 5, u"Y", u"j", u"j", u"/y/es", u"palatal approximate", 8.297, 4.916},
    {28, 5, u"L", u"l", u"l", u"/l/ap", u"alveolar lateral approximate", 6.48, 3.483},
    {29, 5, u"W", u"w", u"w", u"/w/in", u"labial-velar approximate", 8.159, 3.828},
    {30, 5, u"H", u"H", u"\u0265", u"French /hu/it", u"labial-palatal approximate", 8.0, 3.0},
    {31, 3, u"TS", u"ts", u"\u02A6", u"pi/zz/a", u"voiceless alveolar affricate", 12.0, 4.0},
    {32, 3, u"CH", u"tS", u"\u02A7", u"/ch/ip", u"voiceless postalveolar affricate", 8.974, 3.046},
    {33, 3, u"JH", u"dZ", u"\u02A4", u"/j/ump", u"voiced postalveolar affricate", 7.159, 3.158},
    {34, 1, u"IY", u"i", u"i", u"b/ee/t", u"close front unrounded", 9.725, 4.167},
    {35, 1, u"E", u"e", u"e", u"pl/ay/ (non-diphthong)", u"close-mid front unrounded", 12.521, 4.978},
    {36, 1, u"EN", u"e~", u"e\u0303", u"French /ain/si", u"nasalized close-mid front unrounded", 12.0, 5.0},
    {37, 1, u"EH", u"E", u"\u025B", u"b/e/d", u"open-mid front unrounded", 9.081, 3.394},
    {38, 1, u"A", u"a", u"a", u"German r/a/tte", u"open front unrounded", 12.0, 5.0},
    {39, 1, u"AA", u"A", u"\u0251", u"h/o/t", u"open back unrounded", 12.113, 4.787},
    {40, 1, u"AAN", u"A~", u"\u0251\u0303", u"French /un/", u"nasalized open back unrounded", 12.0, 5.0},
    {41, 1, u"AO", u"O", u"\u0254", u"French s/o/rt", u"open-mid back rounded", 12.0, 5.0},
    {42, 1, u"AON", u"O~", u"\u0254\u0303", u"French s/on/", u"nasalized open-mid back rounded", 12.0, 5.0},
    {43, 1, u"O", u"o", u"o", u"r/ow/ (non-diphthong)", u"close-mid back rounded", 11.728, 4.677},
    {44, 1, u"ON", u"o~", u"o\u0303", u"French m/an/teau", u"nasalized close-mid back rounded", 12.0, 5.0},
    {45, 1, u"UW", u"u", u"u", u"s/oo/n", u"close back rounded", 10.889, 5.516},
    {46, 1, u"UY", u"y", u"y", u"French ch/u/te", u"close front rounded", 11.0, 5.0},
    {47, 1, u"EU", u"2", u"\u00F8", u"French p/eu/", u"close-mid front rounded", 10.0, 5.0},
    {48, 1, u"OE", u"9", u"\u0153", u"French j/eu/ne", u"open-mid front rounded", 11.0, 4.0},
    {49, 1, u"OEN", u"9~", u"\u0153\u0303", u"French br/un/", u"nasalized open-mid front rounded", 12.0, 4.0},
    {50, 1, u"AH", u"V", u"\u028C", u"b/u/n", u"open-mid back unrounded", 5.756, 2.709},
    {51, 1, u"IH", u"I", u"\u026A", u"b/i/t", u"near-close near-front unrounded", 6.942, 2.971},
    {52, 1, u"UU", u"Y", u"\u028F", u"German sch/\u00FC/tzen", u"near-close near-front rounded", 7.0, 3.0},
    {53, 1, u"UH", u"U", u"\u028A", u"h/oo/k", u"near-close near-back rounded", 6.488, 2.748},
    {54, 1, u"AX", u"@", u"\u0259", u"/a/bout", u"mid central", 8.0, 4.0},
    {55, 1, u"UX", u"6", u"\u0250", u"German de/r/", u"near-open central", 8.0, 4.0},
    {56, 1, u"AE", u"{", u"\u00E6", u"f/a/t", u"near-open front unrounded", 14.093, 4.998},
    {57, 1, u"ER", u"3", u"\u025C", u"p/er/fect", u"open-mid central unrounded", 10.0, 4.0},
    {58, 1, u"AXR", u"@`", u"\u025A", u"butt/er/", u"rhotacized mid central", 10.0, 4.0},
    {59, 1, u"EXR", u"3`", u"\u025D", u"f/ur/", u"rhotacized open-mid central", 9.62, 4.382},
    {60, 2, u"EY", u"EI", u"\u025B\u026A", u"b/ay/", u"diphthong EH/IY", 15.0, 5.0},
    {61, 2, u"AW", u"aU", u"a\u028A", u"b/ou/t", u"diphthong AE/UH", 17.52, 5.304},
    {62, 2, u"AY", u"aI", u"a\u026A", u"b/i/te", u"diphthong AE/IY", 14.86, 5.271},
    {63, 2, u"OY", u"OI", u"\u0254\u026A", u"b/oy/", u"diphthong AO/IY", 17.872, 4.331},
    {64, 2, u"OW", u"@U", u"\u0259\u028A", u"b/oa/t", u"diphthong AX/UH", 15.0, 4.0},
};

// In class order starting from class 1, so class c is at c - 1.
constexpr const char16_t* kClassNames[kMvNumPhonemeClasses] = {
    u"vowel", u"diphthong", u"fricative", u"nasal", u"approximate", u"plosive", u"trill", u"silence"};

// Returns the one shared table, filling it if it is still empty. Rows are appended in order, which
// is what makes a record's index equal its phoneme id.
const MvArray<MvPhonemeInfo>& InfoTable()
{
    static MvArray<MvPhonemeInfo> table;
    if (table.IsEmpty())
    {
        // The final size is known, so room is made once before the rows are added.
        table.Reserve(kMvNumPhonemes);
        for (const PhonemeRow& row : kPhonemeRows)
            table.PushBack({row.phoneme, row.phonemeClass, MvWString(row.name), MvWString(row.sampa),
                            MvWString(row.ipa), MvWString(row.sampleWords), MvWString(row.classification),
                            static_cast<float>(row.meanHundredths / 100.0),
                            static_cast<float>(row.spreadHundredths / 100.0)});
    }
    return table;
}

// Built in the same way as InfoTable, but the records are numbered from 1 while their positions
// start at 0.
const MvArray<MvPhonemeClassInfo>& ClassTable()
{
    static MvArray<MvPhonemeClassInfo> table;
    if (table.IsEmpty())
    {
        table.Reserve(kMvNumPhonemeClasses);
        for (int32_t c = 1; c <= kMvNumPhonemeClasses; ++c)
            table.PushBack({c, MvWString(kClassNames[c - 1])});
    }
    return table;
}

}  // namespace

const MvPhonemeInfo& MvGetPhonemeInfoRecord(const MvPhoneme& phoneme)
{
    const MvArray<MvPhonemeInfo>& table = InfoTable();
    // An MvPhoneme can hold any 32-bit value, including the -1 of a failed name lookup, so it is
    // checked before it is used as an index. Such values select record 0, silence.
    return table[MvIsValidPhoneme(phoneme) ? static_cast<uint32_t>(phoneme) : 0u];
}

const MvPhonemeInfo& MvGetPhonemeInfo(MvPhoneme phoneme)
{
    return MvGetPhonemeInfoRecord(phoneme);
}

MvPhonemeDurationStats MvGetPhonemeDurationStats(int32_t phoneme)
{
    // Uses the same fallback as the record lookup, so both describe silence (25.0 and 10.0 here)
    // for the same bad ids.
    const PhonemeRow& row = kPhonemeRows[MvIsValidPhoneme(phoneme) ? phoneme : PHONEME_SIL];
    return {row.meanHundredths, row.spreadHundredths};
}

const MvPhonemeClassInfo& MvGetPhonemeClassInfo(int32_t phonemeClass)
{
    const MvArray<MvPhonemeClassInfo>& table = ClassTable();
    // Zero is out of range here, unlike for phoneme ids. Both 0 and 9 become class 8, which the
    // subtraction below turns into index 7, "silence"; class 3 gives index 2, "fricative".
    if (phonemeClass < 1 || phonemeClass > kMvNumPhonemeClasses)
        phonemeClass = PHONEME_CLASS_SILENCE;
    return table[static_cast<uint32_t>(phonemeClass - 1)];
}

MV_NAMESPACE_END
