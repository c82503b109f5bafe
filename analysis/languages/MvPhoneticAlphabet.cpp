/*
 * Translates between phoneme ids and their written symbols in the MOVARA, SAMPA and IPA alphabets.
 * Symbol lookups use one hash map per alphabet, which the first lookup fills from the phoneme
 * table and, for SAMPA and IPA, from the alias table; later lookups reuse it. The opposite
 * direction scans the phoneme table itself, so aliases play no part in it.
 */
#include "analysis/languages/MvPhoneticAlphabet.h"

#include <unicode/uchar.h>

#include "analysis/languages/MvPhonemeInventory.h"
#include "analysis/text/MvUnicodeStringConversion.h"
#include "runtime/core/MvHashTable.h"

MV_NAMESPACE_BEGIN

template <>
struct MvHasher<icu::UnicodeString>
{
    static uint32_t Hash(const icu::UnicodeString& key) { return static_cast<uint32_t>(key.hashCode()); }
};

namespace {

using SymbolMap = MvHashTable<icu::UnicodeString, int32_t, 9>;

// Simple per-code-point upper-casing, independent of any locale.
icu::UnicodeString UpperCased(const icu::UnicodeString& text)
{
    icu::UnicodeString upper;
    // moveIndex32 steps by code point, so a surrogate pair is read once and not as two halves.
    // u_toupper maps one code point to one: "Ipa" gives "IPA", while "ß" stays as it is.
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1))
        upper.append(static_cast<UChar32>(u_toupper(text.char32At(i))));
    return upper;
}

// The result refers into the entry, so it is valid only as long as the entry is.
const icu::UnicodeString& SymbolOf(const MvPhonemeTableEntry& entry, MvPhoneticAlphabet alphabet)
{
    if (alphabet == PA_Sampa)
        return entry.sampaSymbol;
    if (alphabet == PA_Ipa)
        return entry.ipaSymbol;
    return entry.movaraSymbol;
}

// Inventory symbols first, then (SAMPA and IPA) the aliases; a present key keeps its value.
void Fill(SymbolMap& map, MvPhoneticAlphabet alphabet)
{
    for (const MvPhonemeTableEntry& entry : MvGetPhonemeTable())
        map.Insert(SymbolOf(entry, alphabet), entry.phoneme);
    if (alphabet != PA_Sampa && alphabet != PA_Ipa)
        return;
    for (const MvPhonemeAlias& alias : MvGetPhonemeAliasTable())
        map.Insert(alphabet == PA_Sampa ? alias.sampaSymbol : alias.ipaSymbol, alias.phoneme);
}

SymbolMap& MapFor(MvPhoneticAlphabet alphabet)
{
    if (alphabet == PA_Sampa)
    {
        static SymbolMap sampa;
        return sampa;
    }
    if (alphabet == PA_Ipa)
    {
        static SymbolMap ipa;
        return ipa;
    }
    static SymbolMap movara;
    return movara;
}

}  // namespace

MvPhoneticAlphabet MvPhoneticAlphabetFromName(const icu::UnicodeString& name)
{
    const icu::UnicodeString upper = UpperCased(name);
    if (upper == u"SAMPA")
        return PA_Sampa;
    if (upper == u"IPA")
        return PA_Ipa;
    if (upper == u"MOVARA" || upper == u"DEFAULT")
        return PA_Movara;
    return PA_Invalid;
}

MvPhoneticAlphabet MvPhoneticAlphabetFromFormat(const MvString& name)
{
    if (name == "ipa")
        return PA_Ipa;
    if (name == "movara" || name == "default")
        return PA_Movara;
    if (name == "sampa")
        return PA_Sampa;
    return PA_Invalid;
}

int32_t MvSymbolToPhoneme(const icu::UnicodeString& symbol, MvPhoneticAlphabet alphabet)
{
    if (alphabet == PA_Invalid)
        return -1;
    // Folding other values into PA_Movara here keeps MapFor and Fill agreed on which map is meant;
    // a value of 7 searches the MOVARA symbols.
    const MvPhoneticAlphabet searched = alphabet == PA_Sampa || alphabet == PA_Ipa ? alphabet : PA_Movara;
    SymbolMap& map = MapFor(searched);
    // The map is a function static that starts empty, so no entries means it has yet to be filled.
    if (map.GetNumEntries() == 0)
        Fill(map, searched);
    const SymbolMap::Iterator found = map.Find(symbol);
    return found == map.End() ? -1 : found.GetValue();
}

int32_t MvSymbolToPhoneme(const MvWString& symbol, MvPhoneticAlphabet alphabet)
{
    return MvSymbolToPhoneme(MvToUnicodeString(symbol), alphabet);
}

icu::UnicodeString MvPhonemeToSymbol(int32_t phoneme, MvPhoneticAlphabet alphabet)
{
    // The first table entry with the id decides the symbol.
    for (const MvPhonemeTableEntry& entry : MvGetPhonemeTable())
        if (entry.phoneme == phoneme)
            return SymbolOf(entry, alphabet);
    return icu::UnicodeString(kMvInvalidPhonemeSymbol);
}

MV_NAMESPACE_END
