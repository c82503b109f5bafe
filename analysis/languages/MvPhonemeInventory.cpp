/*
 * Holds the phoneme and alias symbols as ASCII literals and converts them to ICU strings the first
 * time a table is asked for. Each getter has its own static array, fills it while it is empty and
 * returns the same object by reference on later calls. The inventory has one row per phoneme id,
 * and the aliases give further spellings that point at those ids.
 */
#include "analysis/languages/MvPhonemeInventory.h"

MV_NAMESPACE_BEGIN

namespace {

// Plain ASCII: IPA characters are written as \uXXXX and unescaped when the
// tables are filled. SAMPA symbols are taken as they stand (their
// backslashes are symbol characters).
struct InventoryLiteral
{
    // Equal to the row's position in kInventory, which runs from 0 to 64 without gaps; the filled
    // table keeps that order.
    int32_t phoneme;
    const char* movara;
    const char* sampa;
    // The doubled backslash in the source leaves a six-character escape in the literal, which
    // Unescaped later turns into one character. Some symbols need two escapes, such as e followed
    // by the combining tilde for phoneme 36.
    const char* ipa;
    const char* example;
};

// There is no movara symbol here, since aliases are spelled only in SAMPA and IPA. Several aliases
// may share one phoneme: "c" and "q" both give 5.
struct AliasLiteral
{
    const char* sampa;
    const char* ipa;
    // An id from kInventory, so renumbering rows there means changing these values too.
    int32_t phoneme;
};

// The bound is the count from the header. A row too many does not compile, but a row too few would
// leave a last entry with id 0 and null symbols, so the count and the rows must change together.
constexpr InventoryLiteral kInventory[kMvNumPhonemes] = {
    {0, "SIL", "sil", "sil", "(silence)"},
    {1, "P", "p", "\\u0070", "/p/at"},
    {2, "B", "b", "\\u0062", "/b/it"},
    {3, "T", "t", "\\u0074", "/t/at"},
    {4, "D", "d", "\\u0064", "/d/ot"},
    {5, "K", "k", "\\u006B", "/c/at"},
    {6, "G", "g", "\\u0261", "/g/um"},
    {7, "M", "m", "\\u006D", "/m/at"},
    {8, "N", "n", "\\u006E", "/n/ot"},
    {9, "NG", "N", "\\u014B", "si/ng/"},
    {10, "RA", "r", "\\u0072", "Spanish pe/rr/o"},
    {11, "RU", "R\\", "\\u0280", "French /r/ue"},
    {12, "FLAP", "4", "\\u027E", "wa/t/er"},
    {13, "PH", "p\\", "\\u0278", "Japanese /f/uhai"},
    {14, "F", "f", "\\u0066", "/f/at"},
    {15, "V", "v", "\\u0076", "/v/at"},
    {16, "TH", "T", "\\u03B8", "/th/ing"},
    {17, "DH", "D", "\\u00F0", "/th/at"},
    {18, "S", "s", "\\u0073", "/s/it"},
    {19, "Z", "z", "\\u007A", "/z/ap"},
    {20, "SH", "S", "\\u0283", "/sh/ut"},
    {21, "ZH", "Z", "\\u0292", "trea/s/ure"},
    {22, "CX", "C", "\\u00E7", "German di/ch/t"},
    {23, "X", "x", "\\u0078", "German da/ch/"},
    {24, "GH", "G", "\\u0263", "Japanese ha/g/e"},
    {25, "HH", "h", "\\u0068", "/h/appy"},
    {26, "R", "r\\", "\\u0279", "/r/at"},
    {27, "Y", "j", "\\u006A", "/y/es"},
    {28, "L", "l", "\\u006C", "/l/ap"},
    {29, "W", "w", "\\u0077", "/w/in"},
    {30, "H", "H", "\\u0265", "French /hu/it"},
    {31, "TS", "ts", "\\u02A6", "pi/zz/a"},
    {32, "CH", "tS", "\\u02A7", "/ch/ip"},
    {33, "JH", "dZ", "\\u02A4", "/j/ump"},
    {34, "IY", "i", "\\u0069", "b/ee/t"},
    {35, "E", "e", "\\u0065", "pl/ay/ (non-diphthong)"},
    {36, "EN", "e~", "\\u0065\\u0303", "French /ain/si"},
    {37, "EH", "E", "\\u025B", "b/e/d"},
    {38, "A", "a", "\\u0061", "German r/a/tte"},
    {39, "AA", "A", "\\u0251", "h/o/t"},
    {40, "AAN", "A~", "\\u0251\\u0303", "French /un/"},
    {41, "AO", "O", "\\u0254", "French s/o/rt"},
    {42, "AON", "O~", "\\u0254\\u0303", "French s/on/"},
    {43, "O", "o", "\\u006F", "r/ow/ (non-diphthong)"},
    {44, "ON", "o~", "\\u006F\\u0303", "French m/an/teau"},
    {45, "UW", "u", "\\u0075", "s/oo/n"},
    {46, "UY", "y", "\\u0079", "French ch/u/te"},
    {47, "EU", "2", "\\u00F8", "French p/eu/"},
    {48, "OE", "9", "\\u0153", "French j/eu/ne"},
    {49, "OEN", "9~", "\\u0153\\u0303", "French br/un/"},
    {50, "AH", "V", "\\u028C", "b/u/n"},
    {51, "IH", "I", "\\u026A", "b/i/t"},
    {52, "UU", "Y", "\\u028F", "German sch/\\u00FC/tzen"},
    {53, "UH", "U", "\\u028A", "h/oo/k"},
    {54, "AX", "@", "\\u0259", "/a/bout"},
    {55, "UX", "6", "\\u0250", "German de/r/"},
    {56, "AE", "{", "\\u00E6", "f/a/t"},
    {57, "ER", "3", "\\u025C", "p/er/fect"},
    {58, "AXR", "@`", "\\u025A", "butt/er/"},
    {59, "EXR", "3`", "\\u025D", "f/ur/"},
    {60, "EY", "EI", "\\u025B\\u026A", "b/ay/"},
    {61, "AW", "aU", "\\u0061\\u028A", "b/ou/t"},
    {62, "AY", "aI", "\\u0061\\u026A", "b/i/te"},
    {63, "OY", "OI", "\\u0254\\u026A", "b/oy/"},
    {64, "OW", "@U", "\\u0259\\u028A", "b/oa/t"},
};

// No symbol here also stands in kInventory, provided that case counts: "K" folds onto 28 while "k"
// is phoneme 5. A new row should keep to this, or one symbol would have two ids. The bound follows
// the same rule as that of kInventory.
constexpr AliasLiteral kAliases[kMvNumPhonemeAliases] = {
    {"t`", "\\u0288", 3},
    {"d`", "\\u0256", 4},
    {"c", "\\u0063", 5},
    {"J\\", "\\u025F", 6},
    {"q", "\\u0071", 5},
    {"G\\", "\\u0262", 6},
    {"?", "\\u0294", 6},
    {"F", "\\u0271", 15},
    {"n`", "\\u0273", 8},
    {"J", "\\u0272", 9},
    {"N\\", "\\u0274", 9},
    {"B\\", "\\u0299", 2},
    {"r`", "\\u027D", 5},
    {"B", "\\u03B2", 7},
    {"s`", "\\u0282", 20},
    {"z`", "\\u0290", 21},
    {"j\\", "\\u029D", 22},
    {"X", "\\u03C7", 23},
    {"R", "\\u0281", 23},
    {"X\\", "\\u0127", 23},
    {"?\\", "\\u0295", 6},
    {"h\\", "\\u0266", 25},
    {"K", "\\u026C", 28},
    {"K\\", "\\u026E", 28},
    {"P", "\\u028B", 15},
    {"r\\`", "\\u027B", 26},
    {"M\\", "\\u0270", 27},
    {"l`", "\\u026D", 26},
    {"L", "\\u028E", 27},
    {"L\\", "\\u029F", 27},
    {"H\\", "\\u029C", 25},
    {">\\", "\\u02A1", 5},
    {"<\\", "\\u02A2", 25},
    {"l\\", "\\u027A", 26},
    {"5", "\\u026B", 28},
    {"dz", "\\u02A3", 31},
    {"ts\\", "\\u02A8", 32},
    {"dz\\", "\\u02A5", 33},
    {"&", "\\u0276", 48},
    {"Q", "\\u0252", 41},
    {"7", "\\u0264", 50},
    {"M", "\\u026F", 37},
    {"1", "\\u0268", 34},
    {"}", "\\u0289", 45},
    {"8", "\\u0275", 45},
    {"3\\", "\\u025E", 57},
    {"@\\", "\\u0258", 58},
};

icu::UnicodeString Plain(const char* literal)
{
    // The length -1 lets ICU measure the zero-terminated literal, and kInvariant picks the
    // conversion that needs no codepage converter.
    return icu::UnicodeString(literal, -1, icu::UnicodeString::kInvariant);
}

icu::UnicodeString Unescaped(const char* literal)
{
    // The two escapes of phoneme 63 are twelve characters in the literal and two in the result.
    // Text without a backslash passes unchanged, and a malformed escape makes ICU return an empty
    // string.
    return Plain(literal).unescape();
}

}  // namespace

const MvPhonemeTable& MvGetPhonemeTable()
{
    static MvPhonemeTable table;
    if (table.IsEmpty())
    {
        table.Reserve(kMvNumPhonemes);
        // The example word is unescaped as well, because row 52 writes its umlaut as an escape.
        for (const InventoryLiteral& entry : kInventory)
            table.PushBack(MvPhonemeTableEntry{entry.phoneme, Plain(entry.movara), Plain(entry.sampa),
                                               Unescaped(entry.ipa), Unescaped(entry.example)});
    }
    return table;
}

const MvPhonemeAliasTable& MvGetPhonemeAliasTable()
{
    static MvPhonemeAliasTable table;
    if (table.IsEmpty())
    {
        table.Reserve(kMvNumPhonemeAliases);
        // Only the IPA text is unescaped. The SAMPA backslash has to survive, as it separates
        // "J\", phoneme 6, from "J", phoneme 9.
        for (const AliasLiteral& alias : kAliases)
            table.PushBack(MvPhonemeAlias{Plain(alias.sampa), Unescaped(alias.ipa), alias.phoneme});
    }
    return table;
}

MV_NAMESPACE_END
