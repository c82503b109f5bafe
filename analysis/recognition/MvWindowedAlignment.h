#pragma once
// Forced alignment of a long transcript in bounded pieces, so that its cost
// grows linearly with the length: each piece of about ten seconds of audio is
// aligned against only the next words that can fall in it (about 1.25 times
// the expected count and a few more; every word end may close the piece); the
// words that end before the piece's last pause are committed and the next
// piece starts at that pause. A piece that cannot be aligned, or that lays a
// pause over speech before that cut, is retried alone with wider beams, then
// over a longer stretch; failing still, it is aligned once more as one long
// piece with the piece before it. The result is one alignment of the whole
// transcript, every word once, in order.

#include <cstdint>

#include "analysis/recognition/MvSpeechEngine.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// How far behind the best a path may fall before the search drops it. The
// narrowest is the cheapest; a piece it cannot align goes again one step
// wider, and the next piece starts at the width that worked, coming back
// down after pieces that needed no more. A piece cut at a pause the search
// laid over speech is followed by one that starts in speech, which the
// narrowest beams lose: it starts one step wider.
enum class MvPieceBeams
{
    Narrow,
    Normal,
    Wide,
};

// One piece to align: frames [startFrame, endFrame) of the audio against
// the words [firstWord, firstWord + wordCount) of the transcript.
struct MvAlignmentPiece
{
    int32_t startFrame = 0;
    int32_t endFrame = 0;
    uint32_t firstWord = 0;
    uint32_t wordCount = 0;
    // The last piece must use every word; any other may end after any word
    // (or after none, on a stretch of silence).
    bool isLast = false;
    MvPieceBeams beams = MvPieceBeams::Narrow;
};

// What a piece's alignment found: its words from the piece's first, in
// order (absolute frames, inclusive ends), and its stretches of silence.
struct MvAlignmentPieceResult
{
    MvArray<MvSpeechEngineWord> words;
    struct Pause
    {
        int32_t startFrame;
        int32_t endFrame;  // inclusive
        // Laid over speech: the search lost the words there, unless the
        // piece is cut before it (its words are aligned again in the next).
        bool overSpeech = false;
    };
    MvArray<Pause> pauses;
};

// Aligns one piece; false when the piece has no alignment. It marks the
// pauses it laid over speech: one before the cut sends the piece again with
// wider beams, then longer; with wide beams it is the best there is.
class MvAlignmentPieceDecoder
{
public:
    virtual ~MvAlignmentPieceDecoder() = default;
    virtual bool AlignPiece(const MvAlignmentPiece& piece, MvAlignmentPieceResult& result) = 0;
};

struct MvWindowedAlignmentSettings
{
    int32_t pieceFrames = 1000;      // 10 s
    int32_t lastPieceSlack = 400;    // a rest this much longer than a piece is still one piece
    int32_t minPauseFrames = 8;      // a pause that can end a piece
    int32_t settleFrames = 100;      // words this close to a piece's end are aligned again in the next
    int32_t pauseReachFrames = 100;  // a pause this far before the settled part still ends the piece there;
                                     // else the piece ends after its last settled word
    double wordMargin = 1.25;        // words offered: this times the expected count...
    uint32_t extraWords = 3;         // ...and these more, never more than fit at
    int32_t minPhoneFrames = 3;      // the shortest a phone can be (one frame per state)
    uint32_t calmPieces = 2;         // pieces aligned at the first try before the beams narrow a step
                                     // (twice as many each time the narrowed beams fail again)
};

// Aligns `words` (their phone counts, in order) over `totalFrames` frames;
// fills `result` with one entry per word (text left empty: the caller's).
// False when some piece could not be aligned even with wide beams.
bool MvAlignWindowed(MvAlignmentPieceDecoder& decoder, int32_t totalFrames, const MvArray<uint32_t>& phoneCounts,
                     const MvWindowedAlignmentSettings& settings, MvArray<MvSpeechEngineWord>& result);

MV_NAMESPACE_END
