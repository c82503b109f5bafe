/*
 * Translates the engine's two-part phoneme symbol into an MvPhoneme id by searching constant
 * tables. The second symbol picks the table: the combining tilde means a nasal vowel, zero a
 * single letter, and everything else, including a miss in those two, goes on to the diphthongs. A
 * pair found nowhere becomes silence, with a warning.
 */
#include "analysis/records/MvAnalysisLog.h"
#include "analysis/recognition/MvAnalysisFonix.h"

MV_NAMESPACE_BEGIN

namespace {

struct SymbolRow
{
    int32_t phoneme;
    char16_t first;
    char16_t second;
};

// Each row pairs a base vowel with U+0303; the same vowel without the tilde has its own id in
// kSingles, such as 35 for plain e against 36 here.
constexpr SymbolRow kNasals[] = {
    {36, u'e', u'\u0303'}, {40, u'\u0251', u'\u0303'}, {42, u'\u0254', u'\u0303'},
    {44, u'o', u'\u0303'}, {49, u'\u0153', u'\u0303'},
};

// Several symbols may share an id: both g and U+0261 give 6. The search takes the first match, so
// a pair should appear only once.
constexpr SymbolRow kSingles[] = {
    {1, u'p', 0},       {2, u'b', 0},       {3, u't', 0},       {4, u'd', 0},       {5, u'k', 0},
    {6, u'g', 0},       {6, u'\u0261', 0},  {7, u'm', 0},       {8, u'n', 0},       {9, u'\u014B', 0},
    {9, u'\u0272', 0},  {10, u'\u0279', 0}, {10, u'\u027B', 0}, {11, u'\u0280', 0}, {12, u'\u027E', 0},
    {13, u'\u0278', 0}, {14, u'f', 0},      {15, u'v', 0},      {16, u'\u03B8', 0}, {17, u'\u00F0', 0},
    {18, u's', 0},      {19, u'z', 0},      {20, u'\u0283', 0}, {21, u'\u0292', 0}, {22, u'\u00E7', 0},
    {23, u'x', 0},      {24, u'\u0263', 0}, {25, u'h', 0},      {26, u'r', 0},      {27, u'j', 0},
    {27, u'\u028E', 0}, {28, u'l', 0},      {29, u'w', 0},      {30, u'\u0265', 0}, {31, u'\u02A6', 0},
    {32, u'\u02A7', 0}, {33, u'\u02A4', 0}, {34, u'i', 0},      {35, u'e', 0},      {37, u'\u025B', 0},
    {38, u'a', 0},      {39, u'\u0251', 0}, {41, u'\u0254', 0}, {41, u'\u0252', 0}, {43, u'o', 0},
    {45, u'u', 0},      {46, u'y', 0},      {47, u'\u00F8', 0}, {48, u'\u0153', 0}, {50, u'\u028C', 0},
    {51, u'\u026A', 0}, {52, u'\u028F', 0}, {53, u'\u028A', 0}, {54, u'\u0259', 0}, {55, u'\u0250', 0},
    {56, u'\u00E6', 0}, {57, u'\u025C', 0}, {58, u'\u025A', 0}, {59, u'\u025D', 0},
};

constexpr SymbolRow kDiphthongs[] = {
    {60, u'\u025B', u'\u026A'}, {61, u'a', u'\u028A'}, {62, u'a', u'\u026A'},
    {63, u'\u0254', u'\u026A'}, {64, u'\u0259', u'\u028A'},
};

template <size_t N>
int32_t Find(const SymbolRow (&rows)[N], uint16_t first, uint16_t second)
{
    for (const SymbolRow& row : rows)
        if (row.first == first && row.second == second)
            return row.phoneme;
    // A miss is -1 and not 0, because 0 is the id the caller returns for silence.
    return -1;
}

}  // namespace

int32_t MvAnalysisFonixMapPhoneme(const MvAnalysisFonixSymbolPair& symbolPair)
{
    const uint16_t first = symbolPair.iSymbol[0];
    const uint16_t second = symbolPair.iSymbol[1];
    int32_t phoneme = -1;
    if (second == 0x0303)
        phoneme = Find(kNasals, first, second);
    else if (second == 0)
        phoneme = Find(kSingles, first, second);
    // The pair a, U+026A skips both tests above and is found here as 62.
    if (phoneme < 0)
        phoneme = Find(kDiphthongs, first, second);
    if (phoneme >= 0)
        return phoneme;
    // The pair 0, 0 is the engine's silence and returns 0 without a warning; only a real symbol
    // without a row is logged.
    if (first != 0 || second != 0)
        MvAnalysisLogWarning(u"Unknown phoneme: iSymbol[0] = %d  iSymbol[1] = %d", static_cast<int>(first),
                             static_cast<int>(second));
    return 0;
}

MV_NAMESPACE_END
