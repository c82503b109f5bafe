/*
 * Splits text into words with ICU and looks their pronunciations up in the one dictionary the
 * language holds. That dictionary also supplies the locale for the word breaks, so it has to be
 * loaded before text is tokenized.
 */
#include "analysis/languages/MvCustomLanguage.h"

#include <memory>

#include <unicode/brkiter.h>
#include <unicode/locid.h>

MV_NAMESPACE_BEGIN

MvCustomLanguage::MvCustomLanguage(const MvString& name) : m_name(name) {}

MvCustomLanguage::~MvCustomLanguage() = default;

bool MvCustomLanguage::LoadDictionary(const MvString& path)
{
    // Entries of an earlier load are dropped first, so a reload replaces them instead of merging.
    if (m_dictionary.HasEntries())
        m_dictionary.Clear();
    return m_dictionary.Load(path.GetData());
}

bool MvCustomLanguage::Tokenize(const icu::UnicodeString& text, MvArray<icu::UnicodeString>& tokens)
{
    const icu::Locale locale = icu::Locale::createFromName(m_dictionary.GetLocale().GetData());
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(icu::BreakIterator::createWordInstance(locale, status));
    // Without a break iterator no token is appended, and the result is still true.
    if (U_FAILURE(status) || !words)
        return true;
    words->setText(text);
    // The text "go on" has boundaries 0, 2, 3 and 5; the spans 0-2 and 3-5 become tokens and the
    // blank at 2-3 is skipped.
    for (int32_t start = words->first(); start != icu::BreakIterator::DONE;)
    {
        const int32_t end = words->next();
        if (end == icu::BreakIterator::DONE)
            break;
        // Status 0 (UBRK_WORD_NONE) marks blanks and punctuation.
        if (words->getRuleStatus() != UBRK_WORD_NONE)
            tokens.PushBack(icu::UnicodeString(text, start, end - start));
        start = end;
    }
    return true;
}

bool MvCustomLanguage::PronounceFromDictionary(MvWordPronunciation& word)
{
    return m_dictionary.PronounceWord(word);
}

bool MvCustomLanguage::PronounceInContext(const icu::UnicodeString&, MvWordPronunciation&,
                                          const icu::UnicodeString&)
{
    return false;
}

MV_NAMESPACE_END
