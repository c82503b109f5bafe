/*
 * Keeps the registered custom languages and turns a transcript into pronunciation entries for one
 * of them. Pronounce splits the text, looks each word up in the dictionary, offers the words still
 * without a result to the script hook and then to the language's own context step, logs a summary
 * and builds the entries. The manager owns the language objects: it creates them on registration
 * and deletes them when they are unregistered or when it is destroyed itself.
 */
#include "analysis/languages/MvLanguageManager.h"

#include <unicode/uclean.h>
#include <unicode/uversion.h>

#include "analysis/records/MvAnalysisLog.h"
#include "analysis/languages/MvLanguageLog.h"
#include "analysis/languages/MvPhoneticAlphabet.h"
#include "analysis/text/MvUnicodeStringConversion.h"
#include "runtime/core/MvFile.h"

MV_NAMESPACE_BEGIN

namespace {

icu::UnicodeString AlternativeSymbols(const MvWordPronunciation& word, uint32_t alternative)
{
    icu::UnicodeString symbols;
    for (uint32_t k = 0; k < word.GetNumPhonemes(alternative); ++k)
    {
        if (k > 0)
            symbols.append(u' ');
        symbols.append(MvPhonemeToSymbol(word.GetPhoneme(k, alternative), PA_Movara));
    }
    return symbols;
}

icu::UnicodeString WordPart(const MvWordPronunciation& word)
{
    const uint32_t count = word.GetNumPronunciations();
    if (count == 0)
        return icu::UnicodeString(u"((").append(word.GetWord()).append(u"))");
    icu::UnicodeString part;
    for (uint32_t alternative = 0; alternative < count; ++alternative)
    {
        if (alternative > 0)
            part.append(u" / ");
        part.append(AlternativeSymbols(word, alternative));
    }
    // A single alternative stays bare, as in K AE T, while two come out as [K AE T / K AA T].
    if (count > 1)
        part = icu::UnicodeString(u"[").append(part).append(u"]");
    return part;
}

// The index is signed so that callers can ask for the word before the first one. Both -1 and the
// position after the last word give an empty text, which tells a hook that there is no neighbour.
MvWString NeighbourText(const MvArray<MvWordPronunciation>& words, int64_t index)
{
    if (index < 0 || index >= static_cast<int64_t>(words.Length()))
        return MvWString();
    return MvToWString(words[static_cast<uint32_t>(index)].GetWord());
}

}  // namespace

icu::UnicodeString MvPronunciationSummary(const MvArray<MvWordPronunciation>& words)
{
    icu::UnicodeString summary;
    for (uint32_t i = 0; i < words.Length(); ++i)
    {
        if (i > 0)
            summary.append(u' ');
        summary.append(WordPart(words[i]));
    }
    return summary;
}

MvLanguageManager::MvLanguageManager()
    : m_hasTokenizer(nullptr), m_tokenizer(nullptr), m_hasPronouncer(nullptr), m_pronouncer(nullptr)
{
    CheckIcu();
}

MvLanguageManager::~MvLanguageManager()
{
    for (MvCustomLanguage* language : m_languages)
        delete language;
    m_languages.Clear();
}

void MvLanguageManager::CheckIcu()
{
    UErrorCode status = U_ZERO_ERROR;
    u_init(&status);
    // A failure is only logged, and the manager is still constructed. The message goes straight to
    // the analysis log because the language log formats through ICU itself.
    if (U_FAILURE(status))
    {
        MvAnalysisLogError(u"The ICU library could not be initialized properly.");
        return;
    }
    UVersionInfo version;
    u_getVersion(version);
    char text[U_MAX_VERSION_STRING_LENGTH + 1] = {};
    u_versionToString(version, text);
    MvLanguageLogInfo(u"Initialized ICU version %s", text);
}

void MvLanguageManager::LoadDictionaries(const MvArray<MvString>& paths)
{
    for (const MvString& path : paths)
    {
        // A missing file is skipped before its language is looked up, so it registers nothing. Two
        // files whose names differ only in folder, extension or case share one language, and the
        // later one replaces the entries of the earlier.
        if (!MvFile::Exists(path))
            continue;
        FindOrCreateLanguage(LanguageNameFromPath(path))->LoadDictionary(path);
    }
}

bool MvLanguageManager::RegisterDictionary(const MvString& language, const MvString& path)
{
    // The language is registered before the path is checked, so it stays registered even when the
    // result is false.
    MvCustomLanguage* custom = FindOrCreateLanguage(language);
    if (path.IsEmpty())
        return true;
    if (!MvFile::Exists(path))
        return false;
    return custom->LoadDictionary(path);
}

bool MvLanguageManager::UnregisterLanguage(const MvString& language)
{
    const int32_t index = FindLanguageIndex(language);
    if (index < 0)
        return false;
    // The pointer is taken out before its slot goes, since the index no longer leads to it
    // afterwards. Pointers that FindLanguage returned for this language dangle after the delete,
    // and indices fetched earlier may be out of date.
    MvCustomLanguage* removed = m_languages[static_cast<uint32_t>(index)];
    m_languages.Remove(static_cast<uint32_t>(index));
    delete removed;
    return true;
}

MvCustomLanguage* MvLanguageManager::FindLanguage(const MvString& name) const
{
    const int32_t index = FindLanguageIndex(name);
    return index < 0 ? nullptr : m_languages[static_cast<uint32_t>(index)];
}

int32_t MvLanguageManager::FindLanguageIndex(const MvString& name) const
{
    const MvString wanted = name.ToLower();
    for (uint32_t i = 0; i < m_languages.Length(); ++i)
        if (m_languages[i]->GetName().GetAsString().ToLower() == wanted)
            return static_cast<int32_t>(i);
    return -1;
}

MvCustomLanguage* MvLanguageManager::FindOrCreateLanguage(const MvString& name)
{
    MvCustomLanguage* found = FindLanguage(name);
    return found ? found : CreateLanguage(name);
}

// Adds a language without looking for an existing one of that name; FindOrCreateLanguage makes
// that check. A duplicate added here would stay hidden behind the first, because the search
// returns the lowest matching index.
MvCustomLanguage* MvLanguageManager::CreateLanguage(const MvString& name)
{
    MvCustomLanguage* language = new MvCustomLanguage(name);
    m_languages.PushBack(language);
    return language;
}

MvName MvLanguageManager::GetLanguageName(int32_t index) const
{
    return m_languages[static_cast<uint32_t>(index)]->GetName();
}

const MvString& MvLanguageManager::GetLanguageTextFilterPattern(int32_t index) const
{
    return m_languages[static_cast<uint32_t>(index)]->GetTextFilterPattern();
}

// The answer is the same for every custom language; the name is not looked at.
MvString MvLanguageManager::GetCustomLanguageBaseLanguage(const MvString&)
{
    return MvString("USEnglish");
}

void MvLanguageManager::SetTokenizerHooks(MvHasTokenizerHook hasTokenizer, MvTokenizerHook tokenizer)
{
    m_hasTokenizer = hasTokenizer;
    m_tokenizer = tokenizer;
}

void MvLanguageManager::SetPronouncerHooks(MvHasPronouncerHook hasPronouncer, MvPronouncerHook pronouncer)
{
    m_hasPronouncer = hasPronouncer;
    m_pronouncer = pronouncer;
}

MvString MvLanguageManager::LanguageNameFromPath(const MvString& path)
{
    // Cutting at the backslash and then at the slash copes with mixed separators:
    // C:\Lang/fr/French.dict becomes Lang/fr/French.dict, then French.dict, then French.
    return path.AfterLast('\\').AfterLast('/').BeforeFirst('.');
}

void MvLanguageManager::Pronounce(const MvString& language, const MvWString& text,
                                  MvArray<MvPronunciationInterchangeEntry>& entries, bool overloadsNative)
{
    icu::UnicodeString unicodeText;
    MvWStringToUnicodeString(text, unicodeText);
    MvLanguageLogTrace(u"Language Manager: Attempting to pronounce \"%S\" in %s", unicodeText.getTerminatedBuffer(),
                       language.GetData());

    MvCustomLanguage* custom = FindLanguage(language);
    // For an unknown language the entries are left as the caller passed them.
    if (!custom)
    {
        MvLanguageLogError(u"Language Manager: Can not process custom language: %s", language.GetData());
        return;
    }

    MvArray<icu::UnicodeString> tokens;
    TokenizeText(*custom, unicodeText, tokens);

    MvArray<MvWordPronunciation> words(tokens.Length());
    // Every word object exists before any hook runs, because PronounceWithHooks hands each word
    // the texts of its neighbours on both sides.
    for (const icu::UnicodeString& token : tokens)
        words.PushBack(MvWordPronunciation(token));
    for (MvWordPronunciation& word : words)
        custom->PronounceFromDictionary(word);
    PronounceWithHooks(*custom, words);

    // Held in a variable because the log call below receives a pointer into this string's buffer.
    icu::UnicodeString summary = MvPronunciationSummary(words);
    MvLanguageLogInfo(u"Original text: %S", unicodeText.getTerminatedBuffer());
    MvLanguageLogInfo(u"Pronunciation: %S", summary.getTerminatedBuffer());

    // The flag is inverted: the builder is asked to reduce phonemes when no native language is
    // overloaded.
    MvPronunciationInterchangeBuilder().Build(words, entries, !overloadsNative);
}

void MvLanguageManager::TokenizeText(MvCustomLanguage& language, const icu::UnicodeString& text,
                                     MvArray<icu::UnicodeString>& tokens) const
{
    const MvString& name = language.GetName().GetAsString();
    if (m_hasTokenizer && m_tokenizer && m_hasTokenizer(name))
    {
        const MvArray<MvWString> scripted = m_tokenizer(name, MvToWString(text));
        for (const MvWString& token : scripted)
            tokens.PushBack(MvToUnicodeString(token));
    }
    // Covers both a missing hook and a hook that returned no tokens. The test looks at the
    // caller's array, so that array must come in empty, as Pronounce passes it; tokens already in
    // it would suppress the language's own splitting.
    if (tokens.IsEmpty())
        language.Tokenize(text, tokens);
}

void MvLanguageManager::PronounceWithHooks(MvCustomLanguage& language, MvArray<MvWordPronunciation>& words) const
{
    const MvString& name = language.GetName().GetAsString();
    for (uint32_t k = 0; k < words.Length(); ++k)
    {
        MvWordPronunciation& word = words[k];
        // The dictionary has precedence: a word it could pronounce is not offered to the hook or
        // the context step.
        if (word.HasPronunciation())
            continue;
        const MvWString previous = NeighbourText(words, static_cast<int64_t>(k) - 1);
        const MvWString next = NeighbourText(words, static_cast<int64_t>(k) + 1);
        if (m_hasPronouncer && m_pronouncer && m_hasPronouncer(name))
        {
            // The hook reports its alphabet through this string, and that one alphabet applies to
            // all the alternatives it returns for the word.
            MvString format;
            const MvArray<MvArray<MvWString>> alternatives =
                m_pronouncer(name, previous, MvToWString(word.GetWord()), next, format);
            AddHookPronunciations(alternatives, format, word);
        }
        // Tested again because the hook may be absent or may have added nothing.
        if (!word.HasPronunciation())
            language.PronounceInContext(MvToUnicodeString(previous), word, MvToUnicodeString(next));
    }
}

void MvLanguageManager::AddHookPronunciations(const MvArray<MvArray<MvWString>>& alternatives,
                                              const MvString& format, MvWordPronunciation& word) const
{
    const MvPhoneticAlphabet alphabet = MvPhoneticAlphabetFromFormat(format);
    for (const MvArray<MvWString>& alternative : alternatives)
    {
        // Opened before any symbol is converted, so an alternative is started even if none of its
        // symbols turns out to be known.
        word.StartPronunciation();
        for (const MvWString& symbol : alternative)
        {
            const int32_t phoneme = MvSymbolToPhoneme(symbol, alphabet);
            // Silence has id 0, so only negative values count as unknown. The unknown symbol is
            // skipped and the others of the alternative are still added.
            if (phoneme < 0)
                MvAnalysisLogError(u"Pronounce: Unknown phoneme: %S", symbol.GetData());
            else
                word.AddPhoneme(phoneme);
        }
    }
}

MV_NAMESPACE_END
