#include "analysis/recognition/MvWindowedAlignment.h"

MV_NAMESPACE_BEGIN

namespace {

// Where a piece is cut: how many of its words are committed, and the frame
// the next piece starts at.
struct MvPieceCut
{
    uint32_t words = 0;
    int32_t nextStart = 0;
    // The cut is at a pause the search laid over speech (where it gave up
    // on the word it could not finish): the next piece starts in speech.
    bool inSpeech = false;
};

// Commit up to the last pause that lies clear of the piece's end; with no
// pause near the end, the words that end well before it.
MvPieceCut CutPiece(const MvAlignmentPiece& request, const MvAlignmentPieceResult& piece,
                    const MvWindowedAlignmentSettings& settings)
{
    const int32_t settled = request.endFrame - settings.settleFrames;
    MvPieceCut cut;
    cut.nextStart = request.startFrame;
    int32_t bestPause = -1;
    for (const MvAlignmentPieceResult::Pause& pause : piece.pauses)
    {
        if (pause.endFrame - pause.startFrame + 1 < settings.minPauseFrames || pause.startFrame > settled ||
            pause.startFrame <= bestPause)
            continue;
        uint32_t before = 0;
        while (before < piece.words.Length() && piece.words[before].endFrame < pause.startFrame)
            ++before;
        if (before == 0)
            continue;
        bestPause = pause.startFrame;
        cut.words = before;
        cut.nextStart = pause.startFrame;
        cut.inSpeech = pause.overSpeech;
    }
    if (cut.words == 0 || bestPause < settled - settings.pauseReachFrames)
    {
        uint32_t ended = 0;
        while (ended < piece.words.Length() && piece.words[ended].endFrame < settled)
            ++ended;
        if (ended > cut.words)
        {
            cut.words = ended;
            cut.nextStart = piece.words[ended - 1].endFrame + 1;
            cut.inSpeech = false;
        }
    }
    if (cut.words == 0 && !piece.words.IsEmpty())
    {
        // A word longer than the settled part: keep it, so the
        // alignment moves on.
        cut.words = 1;
        cut.nextStart = piece.words[0].endFrame + 1;
        cut.inSpeech = false;
    }
    if (cut.words == 0)
        cut.nextStart = settled > request.startFrame ? settled : request.endFrame;  // silence only
    return cut;
}

// A pause over speech before the cut (anywhere in the last piece) means the
// search lost words that would be committed; one after it is only the
// piece's end, aligned again in the next piece.
bool LostSpeech(const MvAlignmentPiece& request, const MvAlignmentPieceResult& piece,
                const MvWindowedAlignmentSettings& settings)
{
    bool any = false;
    for (const MvAlignmentPieceResult::Pause& pause : piece.pauses)
        any = any || pause.overSpeech;
    if (!any)
        return false;
    const int32_t cut = request.isLast ? request.endFrame : CutPiece(request, piece, settings).nextStart;
    for (const MvAlignmentPieceResult::Pause& pause : piece.pauses)
        if (pause.overSpeech && pause.startFrame < cut)
            return true;
    return false;
}

bool Attempt(MvAlignmentPieceDecoder& decoder, MvAlignmentPiece piece, MvPieceBeams beams,
             const MvWindowedAlignmentSettings& settings, MvAlignmentPieceResult& result)
{
    piece.beams = beams;
    result = MvAlignmentPieceResult();
    return decoder.AlignPiece(piece, result) && (beams == MvPieceBeams::Wide || !LostSpeech(piece, result, settings));
}

// Only this piece again, each time with wider beams; `beams` is where it
// starts and ends at the width that aligned it.
bool AlignWithRetry(MvAlignmentPieceDecoder& decoder, const MvAlignmentPiece& piece,
                    const MvWindowedAlignmentSettings& settings, MvPieceBeams& beams, MvAlignmentPieceResult& result)
{
    for (;;)
    {
        if (Attempt(decoder, piece, beams, settings, result))
            return true;
        if (beams == MvPieceBeams::Wide)
            return false;
        beams = beams == MvPieceBeams::Narrow ? MvPieceBeams::Normal : MvPieceBeams::Wide;
    }
}

// The most words from `next` whose phones fit in the frames at the
// shortest a phone can be: more can never be aligned there, and a bigger
// grammar only costs time and memory.
uint32_t WordsThatFit(const MvArray<uint32_t>& phoneCounts, uint32_t next, int32_t frames,
                      const MvWindowedAlignmentSettings& settings)
{
    uint32_t count = 0;
    int64_t used = 0;
    while (next + count < phoneCounts.Length())
    {
        used += static_cast<int64_t>(phoneCounts[next + count]) * settings.minPhoneFrames;
        if (used > frames)
            break;
        ++count;
    }
    return count > 0 ? count : 1;
}

// Half as long again, with half as many words more; the last piece when
// that reaches the end.
void Extend(MvAlignmentPiece& piece, int32_t start, int32_t totalFrames, uint32_t rest,
            const MvArray<uint32_t>& phoneCounts, const MvWindowedAlignmentSettings& settings)
{
    piece.endFrame = start + settings.pieceFrames * 3 / 2;
    if (piece.endFrame + settings.lastPieceSlack >= totalFrames &&
        WordsThatFit(phoneCounts, piece.firstWord, totalFrames - start, settings) >= rest)
    {
        piece.endFrame = totalFrames;
        piece.wordCount = rest;
        piece.isLast = true;
        return;
    }
    const uint32_t fit = WordsThatFit(phoneCounts, piece.firstWord, piece.endFrame - start, settings);
    piece.wordCount = piece.wordCount * 3 / 2 < rest ? piece.wordCount * 3 / 2 : rest;
    if (piece.wordCount > fit)
        piece.wordCount = fit;
}

// The words offered to a piece: enough phones for wordMargin times the
// phones expected at the mean rate of the rest, and a few words more.
// The phones of the rest come from a running total: summing them again for
// every piece made a long alignment grow with the square of its text.
uint32_t WordsForPiece(const MvArray<uint32_t>& phoneCounts, uint32_t next, uint64_t remainingPhones,
                       int32_t pieceFrames, int32_t remainingFrames, const MvWindowedAlignmentSettings& settings)
{
    const double budget = settings.wordMargin * static_cast<double>(remainingPhones) * pieceFrames /
                          static_cast<double>(remainingFrames);
    uint32_t count = 0;
    double phones = 0.0;
    while (next + count < phoneCounts.Length() && phones < budget)
        phones += phoneCounts[next + count++];
    count += settings.extraWords;
    const uint32_t rest = phoneCounts.Length() - next;
    return count < rest ? count : rest;
}

}  // namespace

bool MvAlignWindowed(MvAlignmentPieceDecoder& decoder, int32_t totalFrames, const MvArray<uint32_t>& phoneCounts,
                     const MvWindowedAlignmentSettings& settings, MvArray<MvSpeechEngineWord>& result)
{
    const uint32_t wordTotal = phoneCounts.Length();
    result.Clear();
    result.Reserve(wordTotal);
    for (uint32_t i = 0; i < wordTotal; ++i)
        result.PushBack(MvSpeechEngineWord());
    // phonesFrom[i]: the phones of words i and after.
    MvArray<uint64_t> phonesFrom(wordTotal + 1);
    for (uint32_t i = 0; i <= wordTotal; ++i)
        phonesFrom.PushBack(0);
    for (uint32_t i = wordTotal; i-- > 0;)
        phonesFrom[i] = phonesFrom[i + 1] + phoneCounts[i];
    int32_t start = 0;
    uint32_t next = 0;
    // Where the last committed piece began: a piece that cannot be aligned
    // even wide takes its place once, as one long piece, in case the words
    // committed last were placed wrongly.
    int32_t previousStart = -1;
    uint32_t previousNext = 0;
    bool longPiece = false;
    // The last cut was at a pause laid over speech, so the next piece starts
    // in speech, where the narrow beams lose their way: it starts one step
    // wider, as if they had failed.
    bool startsInSpeech = false;
    // Each place is taken back to once: a long piece that commits the same
    // words again would otherwise lead to the same failure for ever.
    int32_t backtrackedTo = -1;
    auto backtrack = [&] {
        if (previousStart < 0 || longPiece || previousStart <= backtrackedTo)
            return false;
        backtrackedTo = previousStart;
        startsInSpeech = false;
        start = previousStart;
        next = previousNext;
        longPiece = true;
        return true;
    };
    // Speech the narrow beams cannot follow tends to go on (a voice, a
    // recording): a piece starts at the width that aligned the one before,
    // never wide, and narrows a step after calm pieces. Each time the
    // narrowed beams fail again it waits twice as many calm pieces: a piece
    // tried again costs far more than a wider beam.
    MvPieceBeams startBeams = MvPieceBeams::Narrow;
    uint32_t calm = 0;
    uint32_t calmNeeded = settings.calmPieces;
    bool narrowedBack = false;
    MvAlignmentPieceResult piece;
    while (next < wordTotal)
    {
        const int32_t remainingFrames = totalFrames - start;
        if (remainingFrames <= 0)
            return false;
        const int32_t length = longPiece ? settings.pieceFrames * 5 / 2 : settings.pieceFrames;
        MvAlignmentPiece request;
        request.startFrame = start;
        request.firstWord = next;
        if (remainingFrames <= length + settings.lastPieceSlack)
        {
            request.endFrame = totalFrames;
            request.wordCount = wordTotal - next;
            request.isLast = true;
            if (startsInSpeech && startBeams == MvPieceBeams::Narrow)
                startBeams = MvPieceBeams::Normal;
            // Words that cannot fit are not searched for.
            if (WordsThatFit(phoneCounts, next, remainingFrames, settings) < request.wordCount ||
                !AlignWithRetry(decoder, request, settings, startBeams, piece) ||
                piece.words.Length() != request.wordCount)
            {
                if (backtrack())
                    continue;
                return false;
            }
            for (uint32_t i = 0; i < piece.words.Length(); ++i)
                result[next + i] = piece.words[i];
            return true;
        }
        request.endFrame = start + length;
        request.wordCount = WordsForPiece(phoneCounts, next, phonesFrom[next], length, remainingFrames, settings);
        const uint32_t fit = WordsThatFit(phoneCounts, next, length, settings);
        if (request.wordCount > fit)
            request.wordCount = fit;
        bool extended = false;
        bool failed = false;
        MvPieceBeams beams = startBeams;
        if (startsInSpeech && beams == MvPieceBeams::Narrow)
            beams = MvPieceBeams::Normal;
        for (;;)
        {
            // Hard speech for this cut: first the same stretch with wider
            // beams, then a longer one with more words, which gives the
            // search other ends to aim for.
            bool aligned = AlignWithRetry(decoder, request, settings, beams, piece);
            if (!aligned && !extended && !longPiece)
            {
                extended = true;
                Extend(request, start, totalFrames, wordTotal - next, phoneCounts, settings);
                beams = MvPieceBeams::Wide;
                aligned = Attempt(decoder, request, beams, settings, piece);
            }
            if (!aligned || (request.isLast && piece.words.Length() != request.wordCount))
            {
                failed = true;
                break;
            }
            if (request.isLast)
            {
                for (uint32_t i = 0; i < piece.words.Length(); ++i)
                    result[next + i] = piece.words[i];
                return true;
            }
            // Every word offered was used: the speech is faster than
            // expected here, so offer more rather than squeeze them in.
            const uint32_t rest = wordTotal - next;
            const uint32_t fits = WordsThatFit(phoneCounts, next, request.endFrame - request.startFrame, settings);
            if (piece.words.Length() < request.wordCount || request.wordCount >= rest || request.wordCount >= fits)
                break;
            request.wordCount = request.wordCount * 2 < fits ? request.wordCount * 2 : fits;
        }
        if (failed)
        {
            if (backtrack())
                continue;
            return false;
        }

        if (beams != startBeams)
        {
            if (startBeams == MvPieceBeams::Narrow && narrowedBack)
                calmNeeded *= 2;
            startBeams = beams == MvPieceBeams::Wide ? MvPieceBeams::Normal : beams;
            calm = 0;
        }
        else if (startBeams != MvPieceBeams::Narrow && ++calm >= calmNeeded)
        {
            startBeams = MvPieceBeams::Narrow;
            calm = 0;
            narrowedBack = true;
        }
        const MvPieceCut cut = CutPiece(request, piece, settings);
        startsInSpeech = cut.inSpeech;
        const uint32_t commit = cut.words;
        const int32_t nextStart = cut.nextStart;
        for (uint32_t i = 0; i < commit; ++i)
            result[next + i] = piece.words[i];
        previousStart = start;
        previousNext = next;
        longPiece = false;
        next += commit;
        start = nextStart > start ? nextStart : start + 1;
    }
    return true;
}

MV_NAMESPACE_END
