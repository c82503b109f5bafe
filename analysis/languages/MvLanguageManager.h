#pragma once
// The registry of custom languages, and the pronouncing of transcripts in
// them for the recognition wrapper. One process-wide instance, created at
// the analysis library's start-up and deleted at its shut-down.

#include <cstdint>

#include <unicode/unistr.h>

#include "analysis/languages/MvCustomLanguage.h"
#include "analysis/languages/MvPronunciationInterchange.h"
#include "analysis/languages/MvWordPronunciation.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvSingleton.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// Script hooks; each receives the language's registered name.
using MvHasTokenizerHook = bool (*)(const MvString& language);
using MvTokenizerHook = MvArray<MvWString> (*)(const MvString& language, const MvWString& text);
using MvHasPronouncerHook = bool (*)(const MvString& language);
// Alternatives of phoneme symbols, in the alphabet named through format
// ("ipa", "movara", "default" or "sampa").
using MvPronouncerHook = MvArray<MvArray<MvWString>> (*)(const MvString& language, const MvWString& previous,
                                                          const MvWString& word, const MvWString& next,
                                                          MvString& format);

class MvLanguageManager : public MvSingleton<MvLanguageManager>, public MvUseAllocator
{
public:
    MvLanguageManager();
    ~MvLanguageManager() override;

    // Initialises ICU and logs its version (or the failure).
    void CheckIcu();

    // Loads every existing file into the language named after it; failed
    // loads leave the language registered.
    void LoadDictionaries(const MvArray<MvString>& paths);
    // Creates the language when missing; an empty path succeeds with an
    // empty dictionary, a missing file fails.
    bool RegisterDictionary(const MvString& language, const MvString& path);
    bool UnregisterLanguage(const MvString& language);

    // Names compare after MvString::ToLower.
    MvCustomLanguage* FindLanguage(const MvString& name) const;
    int32_t FindLanguageIndex(const MvString& name) const;
    bool IsCustomLanguage(const MvString& name) const { return FindLanguage(name) != nullptr; }
    MvCustomLanguage* FindOrCreateLanguage(const MvString& name);
    MvCustomLanguage* CreateLanguage(const MvString& name);

    int32_t GetNumLanguages() const { return static_cast<int32_t>(m_languages.Length()); }
    // The index must be valid.
    MvName GetLanguageName(int32_t index) const;
    const MvString& GetLanguageTextFilterPattern(int32_t index) const;
    // The native language whose recognition data a custom language uses.
    static MvString GetCustomLanguageBaseLanguage(const MvString& name);

    // Null pointers switch a pair off; a pair is used only when both are set.
    void SetTokenizerHooks(MvHasTokenizerHook hasTokenizer, MvTokenizerHook tokenizer);
    void SetPronouncerHooks(MvHasPronouncerHook hasPronouncer, MvPronouncerHook pronouncer);

    // The file name without folders (after the last '\' or '/') and before
    // its first '.': C:\Lang\French.old.dict gives French.
    static MvString LanguageNameFromPath(const MvString& path);

    // Appends one entry per word of the text. Phonemes are reduced unless
    // the language overloads a native one.
    void Pronounce(const MvString& language, const MvWString& text,
                   MvArray<MvPronunciationInterchangeEntry>& entries, bool overloadsNative);

private:
    void TokenizeText(MvCustomLanguage& language, const icu::UnicodeString& text,
                      MvArray<icu::UnicodeString>& tokens) const;
    void PronounceWithHooks(MvCustomLanguage& language, MvArray<MvWordPronunciation>& words) const;
    void AddHookPronunciations(const MvArray<MvArray<MvWString>>& alternatives, const MvString& format,
                               MvWordPronunciation& word) const;

    MvArray<MvCustomLanguage*> m_languages;
    MvHasTokenizerHook m_hasTokenizer;
    MvTokenizerHook m_tokenizer;
    MvHasPronouncerHook m_hasPronouncer;
    MvPronouncerHook m_pronouncer;
};

// The summary line that Pronounce logs: each word's alternatives in MOVARA
// symbols, "[a / b]" for several, "((word))" for none.
icu::UnicodeString MvPronunciationSummary(const MvArray<MvWordPronunciation>& words);

MV_NAMESPACE_END
