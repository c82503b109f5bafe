/*
 * Scans one dictionary line and collects its pronunciations as lists of phoneme ids. A blank ends
 * a symbol, a semicolon ends both the symbol and the pronunciation, and the end of the line acts
 * like a semicolon. The two End helpers empty the buffers they are given, so the scan can reuse
 * them for the next piece.
 */
#include "analysis/languages/MvDictionaryEntry.h"

#include <unicode/uchar.h>

#include "analysis/languages/MvLanguageLog.h"

MV_NAMESPACE_BEGIN

bool MvDictionaryEntry::Parse(const icu::UnicodeString& line, icu::UnicodeString& word, MvPhoneticAlphabet alphabet)
{
    word.remove();
    const int32_t equals = line.indexOf(u'=');
    if (equals < 0)
        return false;
    word.setTo(line, 0, equals);

    MvArray<int32_t> pronunciation;
    icu::UnicodeString symbol;
    // Steps by code point, so a character made of two UTF-16 units enters the symbol whole.
    for (int32_t i = equals + 1; i < line.length(); i = line.moveIndex32(i, 1))
    {
        const UChar32 c = line.char32At(i);
        if (c == u';')
        {
            EndSymbol(symbol, pronunciation, alphabet);
            EndPronunciation(pronunciation);
        }
        else if (u_isWhitespace(c))
        {
            EndSymbol(symbol, pronunciation, alphabet);
        }
        else
        {
            symbol.append(c);
        }
    }
    EndSymbol(symbol, pronunciation, alphabet);
    EndPronunciation(pronunciation);

    if (m_pronunciations.IsEmpty())
    {
        MvLanguageLogWarning(u"PronDict: Word \"%S\" had no pronunciations. Ignoring.", word.getTerminatedBuffer());
        return false;
    }
    return true;
}

void MvDictionaryEntry::EndSymbol(icu::UnicodeString& symbol, MvArray<int32_t>& pronunciation,
                                  MvPhoneticAlphabet alphabet)
{
    if (symbol.isEmpty())
        return;
    const int32_t phoneme = MvSymbolToPhoneme(symbol, alphabet);
    // Id 0 is silence and valid; only a negative result means unknown. Such a symbol is logged and
    // left out, and the rest of its pronunciation is kept.
    if (phoneme < 0)
        MvLanguageLogError(u"PronDict: Unknown phoneme: %S", symbol.getTerminatedBuffer());
    else
        pronunciation.PushBack(phoneme);
    symbol.remove();
}

void MvDictionaryEntry::EndPronunciation(MvArray<int32_t>& pronunciation)
{
    // Empty pieces are dropped: "K AE T;;K AA T" gives two pronunciations, not three.
    if (!pronunciation.IsEmpty())
        m_pronunciations.PushBack(pronunciation);
    pronunciation.Clear();
}

MV_NAMESPACE_END
