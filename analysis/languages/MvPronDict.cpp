/*
 * Loads pronunciation dictionaries from text and answers word lookups from them. Parse reads the
 * header lines in a fixed order, then the optional rule block, then the entries; the reading
 * methods share the cursor m_position and the current line m_line. The alphabet read from the
 * header decides how entry symbols are understood, and the locale decides how words are
 * lower-cased, both when they are stored and when they are looked up. The entries and the compiled
 * rules are owned through raw pointers, which Clear deletes.
 */
#include "analysis/languages/MvPronDict.h"

#include <memory>

#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/parseerr.h>
#include <unicode/regex.h>

#include "analysis/records/MvAnalysisLanguageInfo.h"
#include "analysis/records/MvAnalysisLog.h"
#include "analysis/languages/MvLanguageLog.h"
#include "analysis/languages/MvRuleTextSize.h"
#include "analysis/text/MvTextDecoding.h"
#include "analysis/text/MvUnicodeStringConversion.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr const char16_t* kVersionPattern = u"\\s*MovaraPronDictVer\\s*=\\s*(\\d+)\\s*";
// The match is case-sensitive: "IPA" is accepted and "ipa" is not, although
// MvPhoneticAlphabetFromName would take either.
constexpr const char16_t* kAlphabetPattern = u"\\s*MovaraPronDictAlphabet\\s*=\\s*(MOVARA|IPA|SAMPA|DEFAULT)\\s*";
// Takes "de" or "de_CH", but neither "DE" nor "de-CH".
constexpr const char16_t* kLocalePattern = u"\\s*MovaraProcessingLocale\\s*=\\s*(\\p{Ll}{2}(?:_\\p{Lu}{2})?)\\s*";
constexpr const char16_t* kTextFilterPattern = u"\\s*MovaraLanguageTextFilterPattern\\s*=(.*)";
constexpr const char16_t* kRulesBegin = u"MovaraPronunciationRulesBegin";
constexpr const char16_t* kRulesEnd = u"MovaraPronunciationRulesEnd";

// ServiceFailed is kept apart from NoMatch so that callers report a bad tag only when the line
// itself is at fault, not when ICU fails.
enum class LineMatch
{
    Matched,
    NoMatch,
    ServiceFailed
};

// Whether the whole line matches the pattern; group 1 into captured.
LineMatch MatchLine(const char16_t* pattern, const icu::UnicodeString& line, icu::UnicodeString& captured)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::RegexMatcher matcher(icu::UnicodeString(pattern), line, 0, status);
    if (U_FAILURE(status))
        return LineMatch::ServiceFailed;
    const bool matched = matcher.matches(status);
    if (U_FAILURE(status))
        return LineMatch::ServiceFailed;
    if (!matched)
        return LineMatch::NoMatch;
    // captured is written only here, so after NoMatch it still holds what the caller put in. Each
    // pattern passed in needs a group 1, or group() sets an error and the result is ServiceFailed.
    captured = matcher.group(1, status);
    return U_SUCCESS(status) ? LineMatch::Matched : LineMatch::ServiceFailed;
}

// A narrow copy, unit by unit, as the runtime narrows wide text.
MvString Narrowed(const icu::UnicodeString& text)
{
    // The wide copy needs a name because GetData points into its buffer, which has to last until
    // the narrow string is built.
    const MvWString wide = MvToWString(text);
    return MvString(wide.GetCharBuffer().GetData());
}

icu::UnicodeString LowerCased(const icu::UnicodeString& word, const icu::Locale& locale)
{
    icu::UnicodeString lower(word);
    lower.toLower(locale);
    return lower;
}

}  // namespace

// m_rules starts as null because both Clear and ReadPronunciationRules delete it without asking
// whether rules were ever compiled.
MvPronDict::MvPronDict()
    : m_rules(nullptr), m_locale("en_US"), m_textFilterPattern(kMvDefaultTextFilterPattern), m_position(0)
{
}

MvPronDict::~MvPronDict()
{
    Clear();
}

bool MvPronDict::Load(const char* path)
{
    icu::UnicodeString text;
    if (!MvLoadTextFile(path, "utf-8", text, nullptr))
        return false;
    if (!Parse(text))
    {
        MvLanguageLogError(u"PronDict: Failed to load %s", path);
        return false;
    }
    return true;
}

// The order of the steps matters: the rules and the entries both use the locale that
// ReadProcessingLocale stores, and ReadEntries needs the alphabet. The cursor goes back to the
// start because one dictionary may parse several texts. Entries from earlier texts are kept, so a
// caller that wants a fresh dictionary calls Clear first.
bool MvPronDict::Parse(const icu::UnicodeString& text)
{
    MvAnalysisLogTrace(u"PronDict: Reading dictionary");
    m_position = 0;

    SkipBlankLines(text);
    if (!ReadVersion(text))
        return false;
    SkipBlankLines(text);
    MvPhoneticAlphabet alphabet = PA_Invalid;
    if (!ReadAlphabet(text, alphabet))
        return false;
    SkipBlankLines(text);
    if (!ReadProcessingLocale(text))
        return false;
    SkipBlankLines(text);
    if (!ReadTextFilterPattern(text))
        return false;
    SkipBlankLines(text);
    if (!ReadPronunciationRules(text))
        return false;
    ReadEntries(text, alphabet);
    return true;
}

bool MvPronDict::Clear()
{
    // The entries are deleted while the tree can still list them; once it is emptied their
    // pointers are gone.
    for (auto it = m_entries.Begin(); it != m_entries.End(); ++it)
        delete it.GetValue();
    m_entries.Clear();
    delete m_rules;
    m_rules = nullptr;
    return true;
}

MvDictionaryEntry* MvPronDict::Find(const icu::UnicodeString& word)
{
    const auto found = m_entries.Find(LowerCased(word, icu::Locale::createFromName(m_locale.GetData())));
    return found == m_entries.End() ? nullptr : found.GetValue();
}

bool MvPronDict::PronounceWord(MvWordPronunciation& word)
{
    const MvDictionaryEntry* entry = Find(word.GetWord());
    if (!entry)
        return false;
    for (uint32_t alternative = 0; alternative < entry->GetNumPronunciations(); ++alternative)
    {
        // Each alternative of the entry is added after those the word already has, in the entry's
        // order.
        word.StartPronunciation();
        for (uint32_t i = 0; i < entry->GetNumPhonemes(alternative); ++i)
            word.AddPhoneme(entry->GetPhoneme(i, alternative));
    }
    return true;
}

icu::UnicodeString MvPronDict::PeekLine(const icu::UnicodeString& text) const
{
    // Clamping the start to the text length makes a read at the end give an empty line.
    const int32_t start = m_position < text.length() ? m_position : text.length();
    const int32_t feed = text.indexOf(u'\n', start);
    const int32_t end = feed < 0 ? text.length() : feed + 1;
    icu::UnicodeString line(text, start, end - start);
    // The comment goes before the trim, so "a=AX  # note" becomes "a=AX" without trailing blanks,
    // and a line with only a comment counts as blank. A '#' cannot be part of a value read this
    // way.
    const int32_t comment = line.indexOf(u'#');
    if (comment >= 0)
        line.truncate(comment);
    line.trim();
    return line;
}

void MvPronDict::NextLine(const icu::UnicodeString& text)
{
    m_line = PeekLine(text);
    const int32_t start = m_position < text.length() ? m_position : text.length();
    const int32_t feed = text.indexOf(u'\n', start);
    m_position = feed < 0 ? text.length() : feed + 1;
}

// Reads ahead until a line has content, then puts the cursor back at the start of that line so
// that the next NextLine or PeekLine returns it. If only blank lines remain, the cursor ends at
// the start of the last one, and the next read gives an empty line.
void MvPronDict::SkipBlankLines(const icu::UnicodeString& text)
{
    int32_t remembered = m_position;
    do
    {
        remembered = m_position;
        NextLine(text);
    } while (m_line.isEmpty() && m_position < text.length());
    m_position = remembered;
}

bool MvPronDict::ReadVersion(const icu::UnicodeString& text)
{
    NextLine(text);
    icu::UnicodeString digits;
    const LineMatch match = MatchLine(kVersionPattern, m_line, digits);
    if (match == LineMatch::ServiceFailed)
        return false;
    if (match == LineMatch::NoMatch)
    {
        MvLanguageLogError(u"PronDict: Invalid version tag in file. Expected MovaraPronDictVer=x on first "
                           u"non-comment line.");
        return false;
    }
    // The root locale: the version reads the same whatever the process locale.
    UErrorCode status = U_ZERO_ERROR;
    // ICU hands over a new format object; the unique_ptr frees it on every return below.
    std::unique_ptr<icu::NumberFormat> parser(icu::NumberFormat::createInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !parser)
        return false;
    icu::Formattable number;
    parser->parse(digits, number, status);
    // getLong sets an error for a number that does not fit 32 bits, so 4294967297 is refused and
    // does not wrap round to 1.
    const int32_t version = U_SUCCESS(status) ? number.getLong(status) : 0;
    if (U_FAILURE(status))
    {
        MvLanguageLogError(u"PronDict: Could not parse version number. Expected integer after MovaraPronDictVer=");
        return false;
    }
    if (version != 1)
    {
        MvLanguageLogError(
            u"PronDict: Invalid version number in file. Only version 1 files supported at this time.");
        return false;
    }
    return true;
}

bool MvPronDict::ReadAlphabet(const icu::UnicodeString& text, MvPhoneticAlphabet& alphabet)
{
    NextLine(text);
    icu::UnicodeString name;
    const LineMatch match = MatchLine(kAlphabetPattern, m_line, name);
    if (match == LineMatch::ServiceFailed)
        return false;
    // A line that does not match and a name that is not known both end as PA_Invalid and share one
    // message.
    alphabet = match == LineMatch::Matched ? MvPhoneticAlphabetFromName(name) : PA_Invalid;
    if (alphabet == PA_Invalid)
    {
        MvLanguageLogError(u"PronDict: Invalid alphabet tag in file. Expected MovaraPronDictAlphabet=[MOVARA,IPA,"
                           u"SAMPA] on second non-comment line.");
        return false;
    }
    return true;
}

bool MvPronDict::ReadProcessingLocale(const icu::UnicodeString& text)
{
    NextLine(text);
    icu::UnicodeString identifier;
    const LineMatch match = MatchLine(kLocalePattern, m_line, identifier);
    if (match == LineMatch::ServiceFailed)
        return false;
    if (match == LineMatch::NoMatch)
    {
        MvLanguageLogError(u"PronDict: Invalid processing locale tag in file. Expected MovaraProcessingLocale="
                           u"[lowercase 2 letter language code](_[UPPERCASE 2 LETTER COUNTRY CODE])");
        return false;
    }
    m_locale = Narrowed(identifier);
    // The identifier is stored before it is checked, so the failure path has to put en_US back;
    // Find would otherwise build its locale from a bogus name.
    if (icu::Locale::createFromName(m_locale.GetData()).isBogus())
    {
        MvLanguageLogWarning(u"PronDict: Unknown locale tag: \"%s\"; reverting to default en_US.", m_locale.GetData());
        m_locale = "en_US";
        return false;
    }
    return true;
}

bool MvPronDict::ReadTextFilterPattern(const icu::UnicodeString& text)
{
    icu::UnicodeString pattern;
    // The line is only peeked at because the tag is optional: without a match the cursor stays,
    // the line is left for the steps after this one, and the filter keeps its present value.
    const LineMatch match = MatchLine(kTextFilterPattern, PeekLine(text), pattern);
    if (match == LineMatch::ServiceFailed)
        return false;
    if (match == LineMatch::NoMatch)
        return true;
    NextLine(text);
    pattern.trim();
    // The length counts after trimming, and a filter of exactly 2048 units is still accepted.
    if (pattern.length() > kMaxTextFilterLength)
    {
        MvLanguageLogError(u"PronDict: language text filter string too long after MovaraLanguageTextFilterPattern=");
        return false;
    }
    m_textFilterPattern = Narrowed(pattern);
    return true;
}

bool MvPronDict::ReadPronunciationRules(const icu::UnicodeString& text)
{
    const icu::UnicodeString begin(kRulesBegin);
    // The search runs over the raw text from its start, independent of the cursor. Comments inside
    // the block are therefore not stripped here but reach ICU with the rules. A text without the
    // begin mark is valid and leaves any earlier rules in place.
    const int32_t beginAt = text.indexOf(begin);
    if (beginAt < 0)
        return true;
    const int32_t rulesStart = beginAt + begin.length();
    const int32_t rulesEnd = text.indexOf(icu::UnicodeString(kRulesEnd), rulesStart);
    if (rulesEnd < 0)
    {
        MvLanguageLogError(
            u"ERROR: PronDict: MovaraPronunciationRulesBegin without corresponding MovaraPronunciationRulesEnd");
        return false;
    }

    const icu::UnicodeString rules(text, rulesStart, rulesEnd - rulesStart);
    // The pointer is cleared along with the delete because the returns below may leave without new
    // rules, and Clear would then delete the old ones a second time.
    delete m_rules;
    m_rules = nullptr;
    // Nothing applies the rules, so a block too large to compile quickly is
    // only reported; the load goes on as for rules that do not compile.
    if (rules.length() > kMvMaxRuleTextLength ||
        MvExpandedRuleLength(rules, kMvMaxExpandedRuleLength) > kMvMaxExpandedRuleLength)
    {
        MvLanguageLogError(u"ERROR: PronDict: Pronunciation rules too long to compile (at most %d characters, and "
                           u"%d with every variable replaced by its value)",
                           kMvMaxRuleTextLength, static_cast<int32_t>(kMvMaxExpandedRuleLength));
        return true;
    }
    // The id is made from the locale, for example "en_US-Pronunciation".
    icu::UnicodeString id = MvToUnicodeString(m_locale);
    id.append(u"-Pronunciation");
    UParseError parseError{};
    UErrorCode status = U_ZERO_ERROR;
    icu::Transliterator* compiled = icu::Transliterator::createFromRules(id, rules, UTRANS_FORWARD, parseError, status);
    if (U_FAILURE(status))
    {
        delete compiled;
        compiled = nullptr;
        // %S reads up to a zero, so the last unit is set to one to keep the read inside the array.
        parseError.preContext[U_PARSE_CONTEXT_LEN - 1] = 0;
        MvLanguageLogError(u"ERROR: PronDict: Could not parse rule at [line %d col %d]. Previous: %S",
                           parseError.line, parseError.offset, parseError.preContext);
    }
    // This is null when the rules did not compile; the load still succeeds.
    m_rules = compiled;
    return true;
}

void MvPronDict::ReadEntries(const icu::UnicodeString& text, MvPhoneticAlphabet alphabet)
{
    const icu::Locale locale = icu::Locale::createFromName(m_locale.GetData());
    icu::UnicodeString word;
    for (;;)
    {
        SkipBlankLines(text);
        NextLine(text);
        // After SkipBlankLines an empty line can only mean the end of the text, so this is the
        // loop's one exit.
        if (m_line.isEmpty())
            break;
        MvDictionaryEntry* entry = new MvDictionaryEntry();
        // A line that does not parse costs only itself. The cursor is already past it, so the loop
        // moves on.
        if (!entry->Parse(m_line, word, alphabet))
        {
            delete entry;
            continue;
        }
        // The first entry of a word stays.
        if (m_entries.Insert(LowerCased(word, locale), entry) == m_entries.End())
            delete entry;
    }
}

MV_NAMESPACE_END
