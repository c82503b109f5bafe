/*
 * Runs a transcript through an ICU transliterator and logs what disappeared. The filter ID and
 * text are converted to ICU strings, the transliterator edits a gap buffer in place, and the
 * result is converted back. The log report compares the text before and after, so it must run
 * before the result is trimmed.
 */
#include "analysis/text/MvTextFilter.h"

#include <memory>
#include <vector>

#include <unicode/translit.h>

#include "analysis/records/MvAnalysisLog.h"
#include "analysis/text/MvGapBufferText.h"
#include "analysis/text/MvUnicodeStringConversion.h"

MV_NAMESPACE_BEGIN

namespace {

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

int32_t CountNonBlank(const MvWString& text)
{
    int32_t count = 0;
    for (uint32_t i = 0; i < text.Length(); ++i)
        count += !IsBlank(text[i]);
    return count;
}

// Every character of the original that survives nowhere in the result, in
// the order of first occurrence. Tables over all 65,536 units keep this one
// pass over each text.
MvArray<MvRemovedCharacter> VanishedCharacters(const MvWString& original, const MvWString& filtered)
{
    // A char16_t cannot exceed 0xFFFF, so it indexes these tables without a range check.
    // Characters outside the basic plane are tracked as two separate surrogate units.
    constexpr size_t kUnits = 0x10000;
    std::vector<bool> survives(kUnits, false);
    for (uint32_t i = 0; i < filtered.Length(); ++i)
        survives[filtered[i]] = true;
    std::vector<int32_t> reportIndex(kUnits, -1);
    MvArray<MvRemovedCharacter> report;
    for (uint32_t i = 0; i < original.Length(); ++i)
    {
        const char16_t character = original[i];
        if (survives[character])
            continue;
        // The reference writes the new position back into the table, so later occurrences find
        // their entry without a search. For "aabcc" filtered to "ab", only c is reported, with
        // count 2; the lost second a is not, because an a survives.
        int32_t& index = reportIndex[character];
        if (index < 0)
        {
            index = static_cast<int32_t>(report.Length());
            report.PushBack(MvRemovedCharacter{character, 0});
        }
        ++report[static_cast<uint32_t>(index)].count;
    }
    return report;
}

// Only the log's line length of it is ever shown; longer text is cut there.
MvWString Summary(const MvArray<MvRemovedCharacter>& report)
{
    MvWString summary(kMvAnalysisLogMaxLength + 1);
    for (const MvRemovedCharacter& entry : report)
    {
        // Tested before an entry is added, so the last entry is still written whole and may run
        // past the limit. One entry looks like "[3x '!' (33)] ", with the code unit in decimal.
        if (summary.Length() > kMvAnalysisLogMaxLength)
            break;
        summary += u"[";
        summary.AppendInt(entry.count);
        summary += u"x '";
        summary += entry.character;
        summary += u"' (";
        summary.AppendInt(entry.character);
        summary += u")] ";
    }
    return summary;
}

void ReportRemoval(const MvWString& original, const MvWString& filtered, const MvString& filter)
{
    // This is a difference of lengths, so a filter that only swaps characters one for one logs
    // nothing.
    const int32_t removed = static_cast<int32_t>(original.Length()) - static_cast<int32_t>(filtered.Length());
    if (removed == 0)
        return;
    MvAnalysisLogInfo(u"%d characters were removed from the text by the language's text filter: %s", removed,
                      filter.GetData());
    MvAnalysisLogInfo(u"Before Filtering: %S", original.GetData());
    MvAnalysisLogInfo(u"After Filtering: %S", filtered.GetData());
    const MvWString summary = Summary(VanishedCharacters(original, filtered));
    MvAnalysisLogInfo(u"Removed Characters: %S", summary.GetData());
    // For "ab cd" reduced to its one space, 4 units are gone and 4 were not blank, so the warning
    // appears.
    if (removed == CountNonBlank(original))
        MvAnalysisLogWarning(u"All of the characters in the text were removed by the language's text filter. Did "
                             u"you select the wrong language?");
}

}  // namespace

MvRemovedCharacter& MvAddRemovedCharacter(MvArray<MvRemovedCharacter>& report, char16_t character)
{
    // Equality looks at the character alone, so the 0 in this probe does not matter. Counting is
    // left to the caller, who gets a reference into the report.
    const int32_t present = report.Find(MvRemovedCharacter{character, 0});
    if (present >= 0)
        return report[static_cast<uint32_t>(present)];
    report.PushBack(MvRemovedCharacter{character, 0});
    return report.Back();
}

MvWString MvFilterTextByLanguage(const MvWString& text, const MvString& filter)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> transliterator(
        icu::Transliterator::createInstance(MvToUnicodeString(filter), UTRANS_FORWARD, status));
    if (U_FAILURE(status) || !transliterator)
    {
        MvAnalysisLogWarning(u"MvFilterTextByLanguage(): filter creation failed with pattern string %s",
                             filter.GetData());
        // The text goes back untouched here, without the trimming of the normal path.
        return text;
    }
    const icu::UnicodeString source = MvToUnicodeString(text);
    // The length is passed because getBuffer does not promise a terminating null. The source is
    // declared first, so its buffer outlives the gap buffer.
    MvGapBufferText filtered(source.getBuffer(), source.length());
    transliterator->transliterate(filtered);
    transliterator.reset();

    const MvWString result = MvToWString(filtered.ToUnicodeString());
    // Reporting on the untrimmed result keeps blanks cut by Trim from counting as removed by the
    // filter.
    ReportRemoval(text, result, filter);
    return result.Trim();
}

MV_NAMESPACE_END
