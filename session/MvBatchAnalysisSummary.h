#pragma once
// What one directory analysis came to: how many files were analysed,
// skipped and failed, which failed, which may not match their transcript,
// and how long it took; the one line the batch ends with on the console.

#include <cstdint>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvString.h"
#include "session/MvAnalyzeOutcome.h"

MV_NAMESPACE_BEGIN

struct MvBatchAnalysisSummary
{
    // The batch ran to its end (or was cancelled) without a failure that
    // stopped it; the folder could be read.
    bool succeeded = false;
    uint32_t files = 0;
    uint32_t analysed = 0;
    uint32_t skipped = 0;
    uint32_t failed = 0;
    // As named to the user: relative to the analysed folder.
    MvArray<MvString> failedFiles;
    // Skipped before the batch began for their names (counted as skipped).
    MvArray<MvString> ignoredFiles;
    // Analysed with the warning that the transcript may not fit the speech.
    MvArray<MvString> mismatchedFiles;
    // Analysed without the transcript they were given.
    MvArray<MvString> droppedFiles;
    // Left when the batch stopped early (cancelled, or a signal).
    MvArray<MvString> notReachedFiles;
    double seconds = 0.0;

    void Count(const MvAnalyzeOutcome& outcome, const MvString& file);
    // "Batch analysis: 18 analysed, 1 skipped (café.wav), 1 failed (sub/bad.wav), 2 may
    // not match their transcript (a.wav, b.wav), 1 analysed without its
    // transcript (long.wav), 20 files in 12.3 seconds."; the mismatches and
    // dropped transcripts only when there are any, and files never reached
    // ("2 not reached (c.wav, d.wav)") only when the batch stopped early.
    MvString GetLine() const;
    explicit operator bool() const { return succeeded; }
};

MV_NAMESPACE_END
