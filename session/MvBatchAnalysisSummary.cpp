/*
 * Tallies the outcomes of a batch and renders them as one line of text. Count is to be called once
 * for each finished file; GetLine only reads the totals and works out from them how many files
 * were not reached. The number of files, the seconds and the lists of ignored and unreached files
 * are not set by Count, so they must be filled in before GetLine.
 */
#include "session/MvBatchAnalysisSummary.h"

#include <cstdio>

MV_NAMESPACE_BEGIN

void MvBatchAnalysisSummary::Count(const MvAnalyzeOutcome& outcome, const MvString& file)
{
    switch (outcome.kind)
    {
    case MvAnalyzeOutcome::Done:
        ++analysed;
        // Both lists are subsets of the analysed files, and one file can be in both; that is why
        // GetLine leaves them out of its sum.
        if (outcome.transcriptWarning.Length() > 0)
            mismatchedFiles.PushBack(file);
        if (outcome.transcriptDropped.Length() > 0)
            droppedFiles.PushBack(file);
        break;
    case MvAnalyzeOutcome::Skipped: ++skipped; break;
    case MvAnalyzeOutcome::Failed:
        ++failed;
        failedFiles.PushBack(file);
        break;
    }
}

namespace {

void AppendNames(MvString& line, const MvArray<MvString>& names)
{
    if (names.IsEmpty())
        return;
    line += " (";
    for (uint32_t i = 0; i < names.Length(); ++i)
    {
        if (i > 0)
            line += ", ";
        line += names[i];
    }
    line += ")";
}

}  // namespace

MvString MvBatchAnalysisSummary::GetLine() const
{
    // The buffer takes only fixed words and numbers. Names can be of any length and are appended
    // to the MvString instead.
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, "Batch analysis: %u analysed, %u skipped", analysed, skipped);
    MvString line(numbers);
    AppendNames(line, ignoredFiles);
    std::snprintf(numbers, sizeof numbers, ", %u failed", failed);
    line += numbers;
    AppendNames(line, failedFiles);
    if (!mismatchedFiles.IsEmpty())
    {
        std::snprintf(numbers, sizeof numbers, ", %u may not match their transcript", mismatchedFiles.Length());
        line += numbers;
        AppendNames(line, mismatchedFiles);
    }
    if (!droppedFiles.IsEmpty())
    {
        std::snprintf(numbers, sizeof numbers, ", %u analysed without %s transcript", droppedFiles.Length(),
                      droppedFiles.Length() == 1 ? "its" : "their");
        line += numbers;
        AppendNames(line, droppedFiles);
    }
    // The comparison also protects the unsigned subtraction: 20 files with 18 reached give 2,
    // while a larger sum would wrap.
    const uint32_t reached = analysed + skipped + failed;
    if (reached < files)
    {
        std::snprintf(numbers, sizeof numbers, ", %u not reached", files - reached);
        line += numbers;
        AppendNames(line, notReachedFiles);
    }
    std::snprintf(numbers, sizeof numbers, ", %u file%s in %.1f seconds.", files, files == 1 ? "" : "s", seconds);
    line += numbers;
    return line;
}

MV_NAMESPACE_END
