#pragma once
// A language registered with the language manager: a name and the
// pronunciation dictionary loaded for it.

#include <unicode/unistr.h>

#include "analysis/languages/MvPronDict.h"
#include "analysis/languages/MvWordPronunciation.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvCustomLanguage : public MvUseAllocator
{
public:
    explicit MvCustomLanguage(const MvString& name);
    virtual ~MvCustomLanguage();
    MvCustomLanguage(const MvCustomLanguage&) = delete;
    MvCustomLanguage& operator=(const MvCustomLanguage&) = delete;

    // Appends the words of the text (ICU word breaks in the dictionary's
    // locale; blanks and punctuation separate, never become tokens).
    virtual bool Tokenize(const icu::UnicodeString& text, MvArray<icu::UnicodeString>& tokens);
    // Adds the dictionary's alternatives; false when the word is absent.
    virtual bool PronounceFromDictionary(MvWordPronunciation& word);
    // A custom language adds nothing from the neighbouring words.
    virtual bool PronounceInContext(const icu::UnicodeString& previous, MvWordPronunciation& word,
                                    const icu::UnicodeString& next);

    // Starts from an empty dictionary when it holds entries.
    bool LoadDictionary(const MvString& path);

    MvName GetName() const { return m_name; }
    const MvString& GetTextFilterPattern() const { return m_dictionary.GetTextFilterPattern(); }

private:
    MvName m_name;
    MvPronDict m_dictionary;
};

MV_NAMESPACE_END
