/*
 * Translates between three spellings of a sound with fixed tables: the engine's phone names, IPA
 * text and the wrapper's symbol pairs. Two further functions rewrite a whole pronunciation for
 * another accent and report whether anything changed. MvCentralGoatPronunciation writes phones
 * with '=' and '+' marks, and the MvGrammarPhone functions take these apart again, so both sides
 * must agree on the marks. Nothing here keeps state between calls.
 */
#include "analysis/recognition/MvEnginePhoneSet.h"

#include <cstring>
#include <string>

MV_NAMESPACE_BEGIN

namespace {

struct PhonePair
{
    const char* phone;
    char16_t first;
    // 0 when the phone is written with one symbol.
    char16_t second;
};

// Each pair maps, through the wrapper's phoneme map, to the MvPhoneme of the
// phone's name; diphthongs are two symbols.
constexpr PhonePair kPhonePairs[] = {
    {"AA", u'\u0251', 0},        {"AE", u'\u00E6', 0},        {"AH", u'\u028C', 0},
    {"AO", u'\u0254', 0},        {"AW", u'a', u'\u028A'},     {"AY", u'a', u'\u026A'},
    {"B", u'b', 0},              {"CH", u'\u02A7', 0},        {"D", u'd', 0},
    {"DH", u'\u00F0', 0},        {"EH", u'\u025B', 0},        {"ER", u'\u025C', 0},
    {"EY", u'\u025B', u'\u026A'}, {"F", u'f', 0},             {"G", u'g', 0},
    {"HH", u'h', 0},             {"IH", u'\u026A', 0},        {"IY", u'i', 0},
    {"JH", u'\u02A4', 0},        {"K", u'k', 0},              {"L", u'l', 0},
    {"M", u'm', 0},              {"N", u'n', 0},              {"NG", u'\u014B', 0},
    {"OW", u'\u0259', u'\u028A'}, {"OY", u'\u0254', u'\u026A'}, {"P", u'p', 0},
    {"R", u'r', 0},              {"S", u's', 0},              {"SH", u'\u0283', 0},
    {"T", u't', 0},              {"TH", u'\u03B8', 0},        {"UH", u'\u028A', 0},
    {"UW", u'u', 0},             {"V", u'v', 0},              {"W", u'w', 0},
    {"Y", u'j', 0},              {"Z", u'z', 0},              {"ZH", u'\u0292', 0},
};

struct IpaPhone
{
    const char16_t* ipa;
    const char* phone;
};

// Longest symbols first. Covers the US English IPA of espeak-ng and the
// symbols of the phoneme inventory.
constexpr IpaPhone kIpaPhones[] = {
    {u"a\u026A", "AY"}, {u"a\u028A", "AW"}, {u"e\u026A", "EY"}, {u"\u025B\u026A", "EY"}, {u"o\u028A", "OW"},
    {u"\u0259\u028A", "OW"}, {u"\u0254\u026A", "OY"}, {u"t\u0283", "CH"}, {u"d\u0292", "JH"},
    {u"\u02A7", "CH"}, {u"\u02A4", "JH"}, {u"\u025C", "ER"}, {u"\u025A", "ER"}, {u"\u025D", "ER"},
    {u"\u0259", "AH"}, {u"\u0250", "AH"}, {u"\u028C", "AH"}, {u"\u00E6", "AE"}, {u"\u0251", "AA"},
    {u"\u0252", "AA"}, {u"\u0254", "AO"}, {u"\u025B", "EH"}, {u"e", "EH"}, {u"\u026A", "IH"},
    {u"\u1D7B", "IH"}, {u"i", "IY"}, {u"\u028A", "UH"}, {u"u", "UW"}, {u"o", "OW"}, {u"a", "AE"},
    {u"b", "B"}, {u"d", "D"}, {u"f", "F"}, {u"g", "G"}, {u"\u0261", "G"}, {u"h", "HH"}, {u"k", "K"},
    {u"l", "L"}, {u"\u026B", "L"}, {u"\u026C", "L"}, {u"m", "M"}, {u"n", "N"}, {u"p", "P"}, {u"s", "S"},
    {u"t", "T"}, {u"\u027E", "T"}, {u"v", "V"}, {u"w", "W"}, {u"z", "Z"}, {u"j", "Y"}, {u"\u014B", "NG"},
    {u"\u03B8", "TH"}, {u"\u00F0", "DH"}, {u"\u0283", "SH"}, {u"\u0292", "ZH"}, {u"\u0279", "R"},
    {u"r", "R"}, {u"\u027B", "R"}, {u"x", "K"}, {u"\u00E7", "HH"},
};

// Diphthongs and ER count as vowels here, which decides where MvNonRhoticPronunciation keeps an R.
bool IsVowel(const MvString& phone)
{
    static constexpr const char* kVowels[] = {"AA", "AE", "AH", "AO", "AW", "AY", "EH", "ER",
                                              "EY", "IH", "IY", "OW", "OY", "UH", "UW"};
    for (const char* vowel : kVowels)
        if (phone == vowel)
            return true;
    return false;
}

// The symbol's length when the text starts with it, else 0. A text that ends early differs at its
// terminator, so nothing is read beyond it.
uint32_t MatchLength(const char16_t* text, const char16_t* symbol)
{
    uint32_t n = 0;
    while (symbol[n])
    {
        if (text[n] != symbol[n])
            return 0;
        ++n;
    }
    return n;
}

}  // namespace

bool MvEnginePhoneToSymbolPair(const char* phone, MvAnalysisFonixSymbolPair& pair)
{
    // Clearing the pair first is what leaves 0, 0 on both failing returns.
    pair.iSymbol[0] = 0;
    pair.iSymbol[1] = 0;
    if (!phone)
        return false;
    for (const PhonePair& row : kPhonePairs)
        if (std::strcmp(row.phone, phone) == 0)
        {
            pair.iSymbol[0] = row.first;
            pair.iSymbol[1] = row.second;
            return true;
        }
    return false;
}

void MvIpaToEnginePhones(const char16_t* ipa, MvArray<MvString>& phones)
{
    if (!ipa)
        return;
    const char16_t* p = ipa;
    while (*p)
    {
        const IpaPhone* best = nullptr;
        uint32_t bestLength = 0;
        for (const IpaPhone& row : kIpaPhones)
        {
            const uint32_t length = MatchLength(p, row.ipa);
            // Only a longer match replaces the best one, so "tʃ" gives one CH rather than T and
            // SH, whatever the order of the rows.
            if (length > bestLength)
            {
                best = &row;
                bestLength = length;
            }
        }
        if (!best)
        {
            ++p;  // stress, length, ties, syllable marks, unknown symbols
            continue;
        }
        phones.PushBack(MvString(best->phone));
        // At least 1, since a best row exists only after a match, so the loop always moves on.
        p += bestLength;
    }
}

// Neighbours are judged by the input, not by what has been written: an ER before an R still counts
// as a vowel although it goes out as AH. K AA R becomes K AA, while V EH R IY keeps its R and
// gives false. The variant is cleared first, so it must not be the same array as phones; on false
// it holds a plain copy of them.
bool MvNonRhoticPronunciation(const MvArray<MvString>& phones, MvArray<MvString>& variant)
{
    variant.Clear();
    bool changed = false;
    for (uint32_t i = 0; i < phones.Length(); ++i)
    {
        if (phones[i] == "ER")
        {
            variant.PushBack(MvString("AH"));
            changed = true;
            continue;
        }
        // R after a vowel and before a consonant or the word's end.
        if (phones[i] == "R" && i > 0 && IsVowel(phones[i - 1]) &&
            (i + 1 == phones.Length() || !IsVowel(phones[i + 1])))
        {
            changed = true;
            continue;
        }
        variant.PushBack(phones[i]);
    }
    if (variant.IsEmpty())
        changed = false;
    return changed;
}

// G OW becomes G, OW=AH, +UH: the variant grows by one phone for each OW. Here too the two arrays
// must be different ones, and on false the variant is a plain copy.
bool MvCentralGoatPronunciation(const MvArray<MvString>& phones, MvArray<MvString>& variant)
{
    variant.Clear();
    bool changed = false;
    for (const MvString& phone : phones)
    {
        if (phone == "OW")
        {
            variant.PushBack(MvString("OW=AH"));
            variant.PushBack(MvString("+UH"));
            changed = true;
            continue;
        }
        variant.PushBack(phone);
    }
    return changed;
}

// OW=AH gives AH, +UH gives UH, and a plain phone comes back as it is. The '+' is tested first, so
// a leading one wins over any '=' further on.
MvString MvGrammarPhoneHeard(const MvString& phone)
{
    const std::string text(phone.GetData());
    if (!text.empty() && text[0] == '+')
        return MvString(text.substr(1).c_str());
    const size_t sign = text.find('=');
    return sign == std::string::npos ? phone : MvString(text.substr(sign + 1).c_str());
}

// A phone for which this is true has nothing of its own to report: MvGrammarPhoneReported gives an
// empty string for it.
bool MvGrammarPhoneContinues(const MvString& phone) { return phone.GetData()[0] == '+'; }

// The counterpart of MvGrammarPhoneHeard: OW=AH is reported as OW and the +UH after it as an empty
// string, so the split vowel is reported once.
MvString MvGrammarPhoneReported(const MvString& phone)
{
    const std::string text(phone.GetData());
    if (!text.empty() && text[0] == '+')
        return MvString();
    const size_t sign = text.find('=');
    return sign == std::string::npos ? phone : MvString(text.substr(0, sign).c_str());
}

MV_NAMESPACE_END
