#include "session/MvBatchAnalysisSummary.h"

#include <cstdio>

MV_NAMESPACE_BEGIN

void MvBatchAnalysisSummary::Count(const MvAnalyzeOutcome& outcome, const MvString& file)
{
    switch (outcome.kind)
    {
    case MvAnalyzeOutcome::Done: ++analysed; break;
    case MvAnalyzeOutcome::Skipped: ++skipped; break;
    case MvAnalyzeOutcome::Failed:
        ++failed;
        failedFiles.PushBack(file);
        break;
    }
}

MvString MvBatchAnalysisSummary::GetLine() const
{
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, "Batch analysis: %u analysed, %u skipped, %u failed", analysed, skipped,
                  failed);
    MvString line(numbers);
    if (!failedFiles.IsEmpty())
    {
        line += " (";
        for (uint32_t i = 0; i < failedFiles.Length(); ++i)
        {
            if (i > 0)
                line += ", ";
            line += failedFiles[i];
        }
        line += ")";
    }
    const uint32_t reached = analysed + skipped + failed;
    if (reached < files)
    {
        std::snprintf(numbers, sizeof numbers, ", %u not reached", files - reached);
        line += numbers;
    }
    std::snprintf(numbers, sizeof numbers, ", %u file%s in %.1f seconds.", files, files == 1 ? "" : "s", seconds);
    line += numbers;
    return line;
}

MV_NAMESPACE_END
