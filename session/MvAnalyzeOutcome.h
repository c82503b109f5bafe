#pragma once
// What analysing one audio file came to: done, skipped with its reason, or
// failed with its reason. The command, a batch's summary and the session's
// result line read it.

#include <cstdint>

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

struct MvAnalyzeOutcome
{
    enum Kind : int32_t
    {
        Done,
        Skipped,
        Failed
    };

    Kind kind = Failed;
    // Why it was skipped or failed; empty when done.
    MvString reason;
    // The result as the log's end line gives it: "success", "up-to-date",
    // "skipped (...)" or "failure (...)".
    MvString text;
    // What a single request shows in a box for a skip; empty otherwise.
    MvString notice;
    // The analysis's warning that the transcript may not fit the speech.
    MvString transcriptWarning;
    // Why a transcript was given but not used (the audio was longer than
    // the analysis takes text for); empty when it was used.
    MvString transcriptDropped = MvString();

    static MvAnalyzeOutcome Success() { return {Done, MvString(), MvString("success"), MvString(), MvString()}; }
    static MvAnalyzeOutcome Skip(const MvString& why, const MvString& box)
    {
        return {Skipped, why, MvString("skipped (") + why + ")", box, MvString()};
    }
    // Unchanged sources: a skip whose result line is the reason alone.
    static MvAnalyzeOutcome UpToDate(const MvString& box) { return {Skipped, MvString("up-to-date"), MvString("up-to-date"), box, MvString()}; }
    static MvAnalyzeOutcome Failure(const MvString& why) { return {Failed, why, MvString("failure (") + why + ")", MvString(), MvString()}; }

    bool IsDone() const { return kind == Done; }
    bool IsSkipped() const { return kind == Skipped; }
    bool IsFailed() const { return kind == Failed; }
    // The request was honoured: analysed, or skipped as asked.
    explicit operator bool() const { return kind != Failed; }
};

MV_NAMESPACE_END
