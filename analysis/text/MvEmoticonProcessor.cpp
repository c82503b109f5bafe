/*
 * Rewrites a transcript so that emoticons, punctuation and phrases become event tags in curly
 * brackets, or, in the second form, so that only its words remain. Both forms share ReadTokens,
 * which normalises the text, cuts it into tokens, joins contractions and attaches magnitudes. The
 * full form then pairs emoticons and brackets phrases before rendering. These later passes mark a
 * token as dropped instead of removing it, so positions stay valid between them. Their order
 * matters: PairEmoticons and BracketPhrases read the kind directly and rely on AttachMagnitudes
 * having classified each token.
 */
#include "analysis/text/MvEmoticonProcessor.h"

#include <algorithm>
#include <vector>

#include "analysis/records/MvAnalysisLog.h"
#include "analysis/text/MvWideTextBuilder.h"
#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

namespace {

using TokenList = MvArray<MvEmoticonToken>;
constexpr int32_t kNoToken = -1;

void LogNumber(const MvWString& digits)
{
    MvAnalysisLogWarning(u"Emoticon Processor: Detected a number (%S) not classified as a magnitude scale. Spell "
                         u"out all numbers as words for best analysis results.",
                         digits.GetData());
}

// Normalising: quotes made straight, marks without a sound removed, ideographic
// comma and full stop and the tab made spaces. No rule produces what a
// later one changes, so one pass does them all.
MvWString Normalise(const MvWString& text)
{
    MvWideTextBuilder result(text.Length() + 1);
    for (uint32_t i = 0; i < text.Length(); ++i)
    {
        char16_t c = text[i];
        switch (c)
        {
        case u'\u201C':
        case u'\u201D':
            c = u'"';
            break;
        case u'\u2018':
        case u'\u2019':
            c = u'\'';
            break;
        case u'\u3063':
        case u'\u309B':
        case u'\u309F':
        case u'\u30C3':
        case u'\u30FB':
        case u'\u30FD':
        case u'\u30FE':
        case u'\uFF6F':
        case u'\uFF9E':
        case u'\uFF9F':
            // Goes on with the next character, past the Append below, so the mark leaves no gap
            // and its neighbours can join in one token.
            continue;
        case u'\u3001':
        case u'\u3002':
        case u'\t':
            // The character classes list no tab, so a tab left here would count as a letter and
            // glue two words together.
            c = u' ';
            break;
        default:
            break;
        }
        result.Append(c);
    }
    return result.Take();
}

// Tokenising. Tokens are cut as ranges and their texts made once, so a long
// token costs its length, not its length squared.
TokenList Tokenise(const MvWString& text)
{
    TokenList tokens;
    MvEmoticonToken current;
    uint32_t start = 0;
    uint32_t length = 0;
    // Runs one step past the text, so that the end cuts the last token. Empty text still yields
    // one empty token.
    for (uint32_t i = 0; i <= text.Length(); ++i)
    {
        const bool atEnd = i == text.Length();
        const char16_t c = atEnd ? 0 : text[i];
        bool accepts = !atEnd;
        // A token begun by an opening bracket takes characters of every class until it is closed;
        // others end where the class changes. So "hi :)" gives "hi", " " and ":)".
        if (!atEnd && length > 0)
            accepts = current.openBracket ? current.closeBracket == 0
                                          : MvGetEmoticonCharClass(c) == current.charClass;
        if (!accepts && (length > 0 || atEnd))
        {
            current.text = MvWString(text.GetData() + start, length);
            tokens.PushBack(current);
            current = MvEmoticonToken();
            start = i;
            length = 0;
        }
        if (atEnd)
            break;
        if (length == 0)
        {
            current.charClass = MvGetEmoticonCharClass(c);
            if (c == u'[' || c == u'<' || c == u'{')
            {
                current.openBracket = c;
                current.kind = METK_Markup;
            }
        }
        else if (current.openBracket)
        {
            // Each closing bracket lies two places after its opener: '[' is 0x5B and ']' is 0x5D,
            // and the same holds for '<' and '{'. A bracket inside quotes does not close the
            // token, and an opener without a partner runs to the end of the text.
            if (c == current.openBracket + 2 && !current.inQuotes)
                current.closeBracket = c;
            if (c == u'"')
                current.inQuotes = !current.inQuotes;
        }
        ++length;
    }
    return tokens;
}

// Classifying, on a token's first use; the kind is kept.
int32_t KindOf(MvEmoticonToken& token)
{
    // The early return also keeps LogNumber from warning twice about the same token.
    if (token.kind != METK_Unclassified)
        return token.kind;
    switch (token.charClass)
    {
    case MECC_Digit:
        // Only exactly two digits can be a magnitude: 75 can, 5 and 100 become words.
        token.kind = token.text.Length() == 2 ? METK_MagnitudeNumber : METK_Word;
        if (token.kind == METK_Word)
            LogNumber(token.text);
        break;
    case MECC_PhrasePunctuation:
        token.kind = METK_PhraseMark;
        break;
    case MECC_Symbol:
        // One symbol alone is punctuation, two or more in a row are an emoticon, so ":)" is one,
        // but ":D" is a mark and a word.
        token.kind = token.text.Length() == 1 ? METK_PunctuationMark : METK_Emoticon;
        break;
    case MECC_Separator:
        token.kind = METK_Dropped;
        break;
    case MECC_Bracket:
        token.kind = METK_Markup;
        break;
    default:
        token.kind = METK_Word;
        break;
    }
    return token.kind;
}

MvWString MagnitudeDigits(const MvWString& magnitude)
{
    MvWString digits;
    for (uint32_t i = 0; i < magnitude.Length(); ++i)
        if (magnitude[i] != u'.')
            digits += magnitude[i];
    return digits;
}

// Joining contractions: word ' word becomes one word; the scan goes on after the joined word.
TokenList JoinContractions(TokenList& tokens)
{
    TokenList joined(tokens.Length());
    const uint32_t n = tokens.Length();
    for (uint32_t j = 0; j < n;)
    {
        // In "rock'n'roll" the first three tokens become "rock'n"; the scan resumes at the second
        // apostrophe, so that one stays a punctuation mark.
        if (j + 2 < n && KindOf(tokens[j]) == METK_Word && tokens[j + 1].text == u"'" &&
            KindOf(tokens[j + 2]) == METK_Word)
        {
            MvEmoticonToken word = tokens[j];
            word.text += tokens[j + 1].text;
            word.text += tokens[j + 2].text;
            joined.PushBack(word);
            j += 3;
        }
        else
            joined.PushBack(tokens[j++]);
    }
    return joined;
}

// Attaching magnitudes: two digits right after a token are its magnitude.
void AttachMagnitudes(TokenList& tokens)
{
    const uint32_t n = tokens.Length();
    if (n > 0 && KindOf(tokens[0]) == METK_MagnitudeNumber)
    {
        tokens[0].kind = METK_Word;
        LogNumber(tokens[0].text);
    }
    for (uint32_t i = 0; i + 1 < n; ++i)
    {
        MvEmoticonToken& number = tokens[i + 1];
        if (KindOf(number) != METK_MagnitudeNumber)
            continue;
        // Separators are of kind dropped, so ":) 75" leaves 75 a word, while ":)75" gives the
        // emoticon the magnitude 7.5.
        if (KindOf(tokens[i]) != METK_Dropped)
        {
            MvWString magnitude(&number.text[0], 1);
            magnitude += u'.';
            magnitude += number.text[1];
            tokens[i].magnitude = magnitude;
            number.kind = METK_Dropped;
        }
        else
        {
            number.kind = METK_Word;
            LogNumber(number.text);
        }
    }
}

// Counts words before a place while words are added (a Fenwick tree).
class WordCounter
{
public:
    explicit WordCounter(const TokenList& tokens) : m_tree(tokens.Length() + 1)
    {
        for (uint32_t i = 0; i < tokens.Length(); ++i)
            if (tokens[i].kind == METK_Word)
                Add(i);
    }
    void Add(uint32_t place)
    {
        // Places count from 1 in the tree, and i & (0u - i) is the lowest set bit: place 4 updates
        // entries 5, 6 and 8, as far as the tree reaches.
        for (uint32_t i = place + 1; i < m_tree.size(); i += i & (0u - i))
            ++m_tree[i];
    }
    // Words at places below end.
    uint32_t Before(uint32_t end) const
    {
        uint32_t count = 0;
        for (uint32_t i = end; i > 0; i -= i & (0u - i))
            count += m_tree[i];
        return count;
    }

private:
    std::vector<uint32_t> m_tree;
};

// Pairing emoticons. A removed token becomes dropped in place: nothing later
// looks at neighbours, so that is the same as taking it out.
void PairEmoticons(TokenList& tokens)
{
    const uint32_t n = tokens.Length();
    // The next emoticon of the same text. Only the current emoticon and
    // twins of earlier ones are removed or replaced, so the links stay right.
    std::vector<uint32_t> emoticons;
    for (uint32_t i = 0; i < n; ++i)
        if (tokens[i].kind == METK_Emoticon)
            emoticons.push_back(i);
    // A stable sort keeps equal texts in text order, so the neighbour of an emoticon in the sorted
    // list is its next occurrence.
    std::stable_sort(emoticons.begin(), emoticons.end(), [&](uint32_t a, uint32_t b) {
        return MvCompareStrings(tokens[a].text.GetData(), tokens[b].text.GetData()) < 0;
    });
    std::vector<int32_t> twin(n, kNoToken);
    for (uint32_t e = 0; e + 1 < emoticons.size(); ++e)
        if (tokens[emoticons[e]].text == tokens[emoticons[e + 1]].text)
            twin[emoticons[e]] = static_cast<int32_t>(emoticons[e + 1]);

    WordCounter words(tokens);
    for (uint32_t i = 0; i < n; ++i)
    {
        MvEmoticonToken& first = tokens[i];
        // Skips the second half of a pair already made. Three equal emoticons give one pair and a
        // lone third, which is dropped.
        if (first.kind != METK_Emoticon || first.pairRole != MEPR_None)
            continue;
        if (twin[i] == kNoToken)
        {
            MvAnalysisLogWarning(u"Emoticon Processor: Unmatched emoticon: %S", first.text.GetData());
            first.kind = METK_Dropped;
            first.magnitude.Clear();
            continue;
        }
        const uint32_t t = static_cast<uint32_t>(twin[i]);
        MvEmoticonToken& second = tokens[t];
        second.pairRole = MEPR_Closing;
        // True if at least one word lies between the two. Otherwise the first keeps no role and is
        // rendered as a single event, and the second goes away, leaving only the digits of its
        // magnitude if it has one.
        if (words.Before(t) > words.Before(i + 1))
        {
            first.pairRole = MEPR_Opening;
        }
        else if (!second.magnitude.IsEmpty())
        {
            MvEmoticonToken number;
            number.text = MagnitudeDigits(second.magnitude);
            number.charClass = MECC_Digit;
            number.kind = METK_Word;
            LogNumber(number.text);
            // The emoticon is replaced by its digits: ":) :)85" leaves one event and the word 85.
            // The counter must learn of it, so that later pairs enclosing this place see a word.
            second = number;
            words.Add(t);
        }
        else
        {
            second.kind = METK_Dropped;
            second.magnitude.Clear();
        }
    }
}

// Bracketing phrases. The backward search for a phrase's first word stops at the end of
// the previous phrase, so it is the first word since that end: tracked
// going forward. Openers are kept beside the word they go before.
void BracketPhrases(TokenList& tokens, std::vector<int32_t>& openerBefore, TokenList& openers)
{
    // Runs after PairEmoticons, so that digits turned into words there can begin a phrase.
    const uint32_t n = tokens.Length();
    openerBefore.assign(n, kNoToken);
    int32_t firstWord = kNoToken;
    for (uint32_t i = 0; i < n; ++i)
    {
        MvEmoticonToken& token = tokens[i];
        if (token.kind == METK_Word)
        {
            if (firstWord == kNoToken)
                firstWord = static_cast<int32_t>(i);
            continue;
        }
        if (token.kind != METK_PhraseMark || token.pairRole != MEPR_None)
            continue;
        if (firstWord == kNoToken)
        {
            token.kind = METK_Dropped;
            MvAnalysisLogWarning(u"Emoticon Processor: Zero-length phrase ending with '%S' ignored.",
                                 token.text.GetData());
            continue;
        }
        MvEmoticonToken opener = token;
        opener.pairRole = MEPR_Opening;
        // The length is the index that the PushBack below fills, so it must be read before that
        // call.
        openerBefore[static_cast<uint32_t>(firstWord)] = static_cast<int32_t>(openers.Length());
        openers.PushBack(opener);
        token.pairRole = MEPR_Closing;
        // The opener copied above carries the magnitude: "hi!75" puts 7.5 on the opening tag. If
        // it stayed here as well, Render would write 75 again after the closing tag.
        token.magnitude.Clear();
        firstWord = kNoToken;
    }
}

const char16_t* GroupOf(int32_t kind)
{
    return kind == METK_PhraseMark ? kMvPhraseEventGroup
                                   : (kind == METK_PunctuationMark ? kMvPunctuationEventGroup : kMvEmoticonEventGroup);
}

// One token's rendering and the space after it.
void Render(const MvEmoticonToken& token, MvWideTextBuilder& result)
{
    if (token.kind == METK_Word || token.kind == METK_Markup)
    {
        result.Append(token.text);
        // Words and markup get no magnitude parameter, so the number is written back as digits:
        // "hello75" becomes "hello 75".
        if (!token.magnitude.IsEmpty())
        {
            const MvWString digits = MagnitudeDigits(token.magnitude);
            result.Append(u' ');
            result.Append(digits);
            LogNumber(digits);
        }
        result.Append(u' ');
        return;
    }
    result.Append(u'{');
    if (token.pairRole == MEPR_Closing)
        result.Append(u'/');
    result.Append(MvWString(GroupOf(token.kind)));
    result.Append(u'|');
    result.Append(token.text);
    if (token.pairRole != MEPR_Closing && !token.magnitude.IsEmpty())
    {
        result.Append(MvWString(u" magnitude="));
        result.Append(token.magnitude);
    }
    result.Append(u'}');
    // A closing tag takes no parameter, so its magnitude follows as a word: ":) hi :)85" ends with
    // the closing tag and then 85.
    if (token.pairRole == MEPR_Closing && !token.magnitude.IsEmpty())
    {
        const MvWString digits = MagnitudeDigits(token.magnitude);
        result.Append(u' ');
        result.Append(digits);
        LogNumber(digits);
    }
    result.Append(u' ');
}

// Normalising to attaching magnitudes, shared by both forms.
TokenList ReadTokens(const MvWString& text)
{
    TokenList tokens = Tokenise(Normalise(text));
    TokenList joined = JoinContractions(tokens);
    tokens.Swap(joined);
    AttachMagnitudes(tokens);
    return tokens;
}

}  // namespace

// Decides both where tokens are cut and what they become. Characters not listed here, such as
// accented or Japanese ones, count as letters.
MvEmoticonCharClass MvGetEmoticonCharClass(char16_t c)
{
    switch (c)
    {
    case u'!':
    case u',':
    case u'.':
    case u'?':
        return MECC_PhrasePunctuation;
    case u'#':
    case u'$':
    case u'%':
    case u'&':
    case u'\'':
    case u'(':
    case u')':
    case u'*':
    case u'+':
    case u'-':
    case u':':
    case u';':
    case u'=':
    case u'@':
    case u'^':
    case u'_':
    case u'~':
    case u'\\':
    case u'`':
        return MECC_Symbol;
    case u'<':
    case u'>':
    case u'[':
    case u']':
    case u'{':
    case u'}':
        return MECC_Bracket;
    case u' ':
    case u'\n':
    case u'\r':
    // Outside markup, quotes, slashes and bars are dropped like spaces, so a slash splits a word
    // in two.
    case u'"':
    case u'/':
    case u'|':
        return MECC_Separator;
    default:
        return c >= u'0' && c <= u'9' ? MECC_Digit : MECC_Letter;
    }
}

MvWString MvEmoticonProcessText(const MvWString& text)
{
    TokenList tokens = ReadTokens(text);
    PairEmoticons(tokens);
    std::vector<int32_t> openerBefore;
    TokenList openers;
    BracketPhrases(tokens, openerBefore, openers);

    MvWideTextBuilder result(text.Length() * 2 + 16);
    for (uint32_t i = 0; i < tokens.Length(); ++i)
    {
        if (openerBefore[i] != kNoToken)
            Render(openers[static_cast<uint32_t>(openerBefore[i])], result);
        if (tokens[i].kind != METK_Dropped)
            Render(tokens[i], result);
    }
    return result.GetText().Trim();
}

MvWString MvEmoticonProcessTextForTags(const MvWString& text)
{
    TokenList tokens = ReadTokens(text);
    MvWideTextBuilder result(text.Length() + 16);
    // Emoticons, marks and markup are left out together with their magnitudes, so no pairing is
    // needed, but a word keeps its digits: "hi75 :)85" gives "hi 75".
    for (const MvEmoticonToken& token : tokens)
        if (token.kind == METK_Word)
            Render(token, result);
    return result.GetText().Trim();
}

MV_NAMESPACE_END
