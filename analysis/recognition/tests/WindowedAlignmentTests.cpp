#include <gtest/gtest.h>

#include <vector>

#include "analysis/recognition/MvWindowedAlignment.h"

using namespace KelbruEnt::Mien;

namespace {

struct TrueWord
{
    int32_t start;
    int32_t end;  // inclusive
};

// A decoder that knows where every word truly is: a piece gets the words
// from its first that end inside it, in order, and the gaps between them as
// pauses, the way a correct alignment would.
class FakePieceDecoder : public MvAlignmentPieceDecoder
{
public:
    std::vector<TrueWord> truth;
    std::vector<MvAlignmentPiece> requests;
    // Pieces (by start frame) whose narrow-beam attempt fails, or whose every attempt fails.
    std::vector<int32_t> narrowFailures;
    std::vector<int32_t> failures;
    int32_t failuresOver = -1;  // every piece over this frame fails
    bool lastFails = false;     // every last piece fails
    bool narrowFails = false;   // every narrow-beam attempt fails
    // The pause holding this frame is laid over speech, however it is tried.
    int32_t overSpeechAt = -1;
    // The piece starting at giveUpPiece gives up at giveUpAt: it ends in a
    // pause laid over the speech from there on, as the search does when a
    // piece may end early.
    int32_t giveUpPiece = -1;
    int32_t giveUpAt = -1;

    bool AlignPiece(const MvAlignmentPiece& piece, MvAlignmentPieceResult& result) override
    {
        requests.push_back(piece);
        if (requests.size() > 1000 || (lastFails && piece.isLast))
            return false;
        for (int32_t start : failures)
            if (start == piece.startFrame)
                return false;
        if (failuresOver >= piece.startFrame && failuresOver < piece.endFrame)
            return false;
        if (narrowFails && piece.beams == MvPieceBeams::Narrow)
            return false;
        if (piece.beams != MvPieceBeams::Wide)
            for (int32_t start : narrowFailures)
                if (start == piece.startFrame)
                    return false;
        int32_t cursor = piece.startFrame;
        for (uint32_t i = 0; i < piece.wordCount; ++i)
        {
            const TrueWord& word = truth[piece.firstWord + i];
            if (word.end >= piece.endFrame || word.start < piece.startFrame ||
                (piece.startFrame == giveUpPiece && word.end >= giveUpAt))
                break;
            if (word.start > cursor)
                result.pauses.PushBack({cursor, word.start - 1});
            MvSpeechEngineWord out;
            out.startFrame = word.start;
            out.endFrame = word.end;
            MvSpeechEnginePhone phone{};
            phone.startFrame = word.start;
            phone.endFrame = word.end;
            out.phones.PushBack(phone);
            result.words.PushBack(out);
            cursor = word.end + 1;
        }
        if (piece.isLast && result.words.Length() != piece.wordCount)
            return false;
        if (cursor < piece.endFrame)
            result.pauses.PushBack({cursor, piece.endFrame - 1});
        for (MvAlignmentPieceResult::Pause& pause : result.pauses)
            pause.overSpeech = (pause.startFrame <= overSpeechAt && overSpeechAt <= pause.endFrame) ||
                               (piece.startFrame == giveUpPiece && pause.endFrame + 1 == piece.endFrame);
        return true;
    }
};

// Words of 25 frames with 5-frame gaps, a 40-frame pause after every
// tenth, and optionally a long silence in the middle.
std::vector<TrueWord> Speech(uint32_t words, int32_t silenceAfterWord = -1, int32_t silenceFrames = 0)
{
    std::vector<TrueWord> truth;
    int32_t frame = 30;
    for (uint32_t i = 0; i < words; ++i)
    {
        truth.push_back({frame, frame + 24});
        frame += 30 + (i % 10 == 9 ? 35 : 0);
        if (static_cast<int32_t>(i) == silenceAfterWord)
            frame += silenceFrames;
    }
    return truth;
}

MvArray<uint32_t> PhoneCounts(size_t words)
{
    MvArray<uint32_t> counts;
    for (size_t i = 0; i < words; ++i)
        counts.PushBack(3);
    return counts;
}

void ExpectTruth(const FakePieceDecoder& decoder, const MvArray<MvSpeechEngineWord>& result)
{
    ASSERT_EQ(result.Length(), decoder.truth.size());
    for (uint32_t i = 0; i < result.Length(); ++i)
    {
        EXPECT_EQ(result[i].startFrame, decoder.truth[i].start) << "word " << i;
        EXPECT_EQ(result[i].endFrame, decoder.truth[i].end) << "word " << i;
    }
}

}  // namespace

// Long speech: every word once, in order, at its place; every piece is
// bounded in audio and in words, so the cost grows with the length.
TEST(WindowedAlignment, LongSpeechIsAlignedInBoundedPieces)
{
    struct Case
    {
        uint32_t words;
        int32_t silenceAfter;
        int32_t silenceFrames;
    };
    for (const Case& c : {Case{20, -1, 0}, Case{2000, -1, 0}, Case{600, 300, 2500}})
    {
        SCOPED_TRACE(c.words);
        FakePieceDecoder decoder;
        decoder.truth = Speech(c.words, c.silenceAfter, c.silenceFrames);
        const int32_t total = decoder.truth.back().end + 60;
        MvArray<MvSpeechEngineWord> result;
        const MvWindowedAlignmentSettings settings;
        ASSERT_TRUE(MvAlignWindowed(decoder, total, PhoneCounts(decoder.truth.size()), settings, result));
        ExpectTruth(decoder, result);
        int32_t decodedFrames = 0;
        for (const MvAlignmentPiece& piece : decoder.requests)
        {
            EXPECT_LE(piece.endFrame - piece.startFrame, settings.pieceFrames + settings.lastPieceSlack);
            EXPECT_LE(piece.wordCount, 200u);
            // Never more words than fit at the shortest phones.
            EXPECT_LE(static_cast<int32_t>(piece.wordCount) * 3 * settings.minPhoneFrames,
                      piece.endFrame - piece.startFrame);
            EXPECT_EQ(piece.beams, MvPieceBeams::Narrow);
            decodedFrames += piece.endFrame - piece.startFrame;
        }
        EXPECT_LT(decodedFrames, total * 2);
        EXPECT_TRUE(decoder.requests.back().isLast);
    }
}

// Speech the narrow beams never follow: each time they fail again after
// calm pieces, twice as many calm pieces go by before they are tried again,
// so few pieces are aligned twice.
TEST(WindowedAlignment, NarrowBeamsThatFailAgainAreTriedEverMoreRarely)
{
    FakePieceDecoder decoder;
    decoder.truth = Speech(2000);
    decoder.narrowFails = true;
    const int32_t total = decoder.truth.back().end + 60;
    MvArray<MvSpeechEngineWord> result;
    ASSERT_TRUE(MvAlignWindowed(decoder, total, PhoneCounts(2000), MvWindowedAlignmentSettings(), result));
    ExpectTruth(decoder, result);
    std::vector<size_t> narrow;
    for (size_t i = 0; i < decoder.requests.size(); ++i)
        if (decoder.requests[i].beams == MvPieceBeams::Narrow)
            narrow.push_back(i);
    // About sixty pieces: tried narrow at the first, then after 2, 4, 8, 16
    // and 32 calm ones.
    ASSERT_GE(narrow.size(), 3u);
    EXPECT_LE(narrow.size(), 7u);
    for (size_t k = 2; k < narrow.size(); ++k)
        EXPECT_GT(narrow[k] - narrow[k - 1], narrow[k - 1] - narrow[k - 2]) << k;
}

// A failing piece is retried alone: with wide beams, then longer; a piece
// that fails even then fails the alignment.
TEST(WindowedAlignment, OnlyTheFailingPieceIsRetriedWide)
{
    FakePieceDecoder decoder;
    decoder.truth = Speech(400);
    const int32_t total = decoder.truth.back().end + 60;
    MvArray<MvSpeechEngineWord> result;
    ASSERT_TRUE(MvAlignWindowed(decoder, total, PhoneCounts(400), MvWindowedAlignmentSettings(), result));
    ASSERT_GE(decoder.requests.size(), 4u);
    const int32_t failing = decoder.requests[2].startFrame;

    FakePieceDecoder retried;
    retried.truth = decoder.truth;
    retried.narrowFailures.push_back(failing);
    ASSERT_TRUE(MvAlignWindowed(retried, total, PhoneCounts(400), MvWindowedAlignmentSettings(), result));
    ExpectTruth(retried, result);
    int wide = 0;
    for (const MvAlignmentPiece& piece : retried.requests)
        wide += piece.beams == MvPieceBeams::Wide;
    EXPECT_EQ(wide, 1);
    // The failing piece, then that piece with each wider beam; only it.
    ASSERT_GE(retried.requests.size(), 5u);
    for (size_t i : {3, 4})
    {
        EXPECT_EQ(retried.requests[i].startFrame, failing);
        EXPECT_EQ(retried.requests[i].endFrame, retried.requests[2].endFrame);
    }
    EXPECT_EQ(retried.requests[3].beams, MvPieceBeams::Normal);
    EXPECT_EQ(retried.requests[4].beams, MvPieceBeams::Wide);
    // The next pieces start one step narrower than wide, and come back to
    // the narrowest once pieces align at the first try.
    ASSERT_GE(retried.requests.size(), 9u);
    EXPECT_EQ(retried.requests[5].beams, MvPieceBeams::Normal);
    EXPECT_EQ(retried.requests[6].beams, MvPieceBeams::Normal);
    EXPECT_EQ(retried.requests[7].beams, MvPieceBeams::Narrow);

    // A pause laid over speech is a failure only where words would be
    // committed after it: before the piece's cut it sends the piece again
    // wider; past the cut the next piece aligns those frames anyway.
    for (const bool beforeCut : {true, false})
    {
        SCOPED_TRACE(beforeCut);
        FakePieceDecoder laid;
        laid.truth = decoder.truth;
        laid.overSpeechAt = beforeCut ? decoder.truth[5].end + 2 : decoder.requests[0].endFrame - 5;
        ASSERT_TRUE(MvAlignWindowed(laid, total, PhoneCounts(400), MvWindowedAlignmentSettings(), result));
        ExpectTruth(laid, result);
        ASSERT_GE(laid.requests.size(), 2u);
        EXPECT_EQ(laid.requests[1].startFrame == 0 && laid.requests[1].beams == MvPieceBeams::Normal, beforeCut);
    }

    // A piece that gives up in the middle is cut at its pause over speech:
    // no failure, but the next piece starts in speech, so it goes one step
    // wider at once, and the pieces after it narrow again as after a
    // failure.
    {
        FakePieceDecoder gaveUp;
        gaveUp.truth = decoder.truth;
        gaveUp.giveUpPiece = 0;
        gaveUp.giveUpAt = decoder.truth[15].start;
        ASSERT_TRUE(MvAlignWindowed(gaveUp, total, PhoneCounts(400), MvWindowedAlignmentSettings(), result));
        ExpectTruth(gaveUp, result);
        ASSERT_GE(gaveUp.requests.size(), 5u);
        EXPECT_EQ(gaveUp.requests[1].startFrame, decoder.truth[14].end + 1);
        const std::vector<MvPieceBeams> expected = {MvPieceBeams::Narrow, MvPieceBeams::Normal, MvPieceBeams::Normal,
                                                    MvPieceBeams::Normal, MvPieceBeams::Narrow};
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(gaveUp.requests[i].beams, expected[i]) << "piece " << i;
    }

    // A piece that fails however it is tried is taken back into one long
    // piece with the piece before it, which places its words.
    FakePieceDecoder backtracked;
    backtracked.truth = decoder.truth;
    backtracked.failures.push_back(failing);
    ASSERT_TRUE(MvAlignWindowed(backtracked, total, PhoneCounts(400), MvWindowedAlignmentSettings(), result));
    ExpectTruth(backtracked, result);
    bool longPiece = false;
    for (const MvAlignmentPiece& piece : backtracked.requests)
        longPiece = longPiece || (piece.startFrame == decoder.requests[1].startFrame &&
                                  piece.endFrame - piece.startFrame > 2 * MvWindowedAlignmentSettings().pieceFrames);
    EXPECT_TRUE(longPiece);

    // A long piece that commits words again, after which the end fails
    // again, is not taken back to a second time: the alignment fails
    // instead of going round for ever.
    int32_t before = -1, after = -1;
    for (size_t i = 0; i + 1 < decoder.requests.size(); ++i)
        if (total - decoder.requests[i].startFrame > 2900 && total - decoder.requests[i].startFrame <= 3800)
        {
            before = decoder.requests[i].startFrame;
            after = decoder.requests[i + 1].startFrame;
        }
    ASSERT_GE(before, 0);
    FakePieceDecoder looping;
    looping.truth = decoder.truth;
    looping.failures.push_back(after);
    looping.lastFails = true;
    EXPECT_FALSE(MvAlignWindowed(looping, total, PhoneCounts(400), MvWindowedAlignmentSettings(), result));
    EXPECT_LT(looping.requests.size(), 100u);
    int longPieces = 0;
    for (const MvAlignmentPiece& piece : looping.requests)
        longPieces += piece.startFrame == before && piece.endFrame - piece.startFrame > 2000;
    EXPECT_GE(longPieces, 1);

    // Speech that no piece can align fails the alignment.
    FakePieceDecoder failed;
    failed.truth = decoder.truth;
    failed.failuresOver = failing + 10;
    EXPECT_FALSE(MvAlignWindowed(failed, total, PhoneCounts(400), MvWindowedAlignmentSettings(), result));
}

// Speech much faster than the mean: a piece that uses every word it was
// offered is offered more, so no word is squeezed.
TEST(WindowedAlignment, DenseSpeechIsOfferedMoreWords)
{
    FakePieceDecoder decoder;
    // 300 quick words, then a long quiet tail that lowers the mean rate.
    int32_t frame = 10;
    for (int i = 0; i < 300; ++i, frame += 12)
        decoder.truth.push_back({frame, frame + 9});
    const int32_t total = frame + 6000;
    MvArray<MvSpeechEngineWord> result;
    ASSERT_TRUE(MvAlignWindowed(decoder, total, PhoneCounts(300), MvWindowedAlignmentSettings(), result));
    ExpectTruth(decoder, result);
}

TEST(WindowedAlignment, AudioThatEndsBeforeTheWordsFails)
{
    FakePieceDecoder decoder;
    decoder.truth = Speech(100);
    MvArray<MvSpeechEngineWord> result;
    EXPECT_FALSE(MvAlignWindowed(decoder, decoder.truth[40].end, PhoneCounts(100), MvWindowedAlignmentSettings(),
                                 result));
    // Sixty words left for far too few frames are not searched for at all.
    for (const MvAlignmentPiece& piece : decoder.requests)
        EXPECT_FALSE(piece.isLast && piece.wordCount * 9 > static_cast<uint32_t>(piece.endFrame - piece.startFrame));
    EXPECT_TRUE(MvAlignWindowed(decoder, 100, MvArray<uint32_t>(), MvWindowedAlignmentSettings(), result));
    EXPECT_TRUE(result.IsEmpty());
}
