#pragma once
// Reads a whole transcript: cuts it into timed chunks at its audio chunk
// tags, finds its curve and event tags and pairs closing tags with opening
// ones, keeps the text without tags, and after recognition ties every tag to
// the recognised words it encloses.
//
// Tags and words are found by replacing them with markers and searching for
// the markers.

#include <cstdint>

#include "analysis/text/MvAudioChunkTag.h"
#include "analysis/text/MvCurveTextTag.h"
#include "analysis/text/MvEventTextTag.h"
#include "analysis/text/MvTextChunk.h"
#include "analysis/text/MvTextTagMarkers.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// The parser's status; a later problem overwrites an earlier one.
enum MvTextTagParserStatus : int32_t
{
    MTPS_Ok = 0,
    MTPS_UnpairedTag = 1,
    MTPS_UnmatchedBracket = 2,  // an unmatched bracket or brace
    MTPS_UnmatchedWord = 3
};

class MvTextTagParser
{
public:
    MvTextTagParser() = default;
    // Builds and parses at once.
    explicit MvTextTagParser(const MvWString& transcript);

    // Sets the first and last word of every tag from the recognised words,
    // in order. Called at most once.
    void AlignTags(const MvArray<MvWString>& wordTexts);
    // Any word list with GetNumWords and GetWordText (a wide text).
    template <typename WordList>
    void AlignTags(const WordList& words)
    {
        MvArray<MvWString> texts(static_cast<uint32_t>(words.GetNumWords()));
        for (uint32_t k = 0; k < static_cast<uint32_t>(words.GetNumWords()); ++k)
            texts.PushBack(words.GetWordText(k));
        AlignTags(texts);
    }

    uint32_t GetNumChunks() const { return m_chunks.Length(); }
    const MvTextChunk& GetChunk(uint32_t index) const { return m_chunks[index]; }
    const MvWString& GetPlainText() const { return m_plainText; }
    uint32_t GetNumCurveTags() const { return m_curveTags.Length(); }
    const MvCurveTextTag& GetCurveTag(uint32_t index) const { return m_curveTags[index]; }
    uint32_t GetNumEventTags() const { return m_eventTags.Length(); }
    const MvEventTextTag& GetEventTag(uint32_t index) const { return m_eventTags[index]; }
    int32_t GetStatus() const { return m_status; }

    // The intermediate texts, for callers that show them and for tests.
    const MvWString& GetText() const { return m_text; }
    const MvWString& GetTextWithoutChunkTags() const { return m_textWithoutChunkTags; }
    const MvWString& GetMarkedText() const { return m_markedText; }
    const MvWString& GetAlignedText() const { return m_alignedText; }
    const MvWString& GetMarkerSequence() const { return m_markerSequence; }

    // The reading and alignment steps, in calling order.
    void Parse(const MvWString& transcript);
    void ReadChunkTags(const MvWString& text);
    static int32_t FindChunkTag(const MvWString& text, int32_t start);
    void ReadCurveTags(const MvWString& text);
    void ReadEventTags();
    void AlignToWords(const MvArray<MvWString>& wordTexts);
    void CollectMarkers();
    static int32_t ParseWordMarker(const MvWString& marker);

private:
    void SetWordIndices(uint32_t wordCount);
    void SetWordIndicesBySearch(uint32_t wordCount);

    MvWString m_text;
    MvWString m_textWithoutChunkTags;
    MvWString m_plainText;
    MvWString m_markedText;
    MvWString m_alignedText;
    MvWString m_markerSequence;
    int32_t m_status = MTPS_Ok;
    MvArray<MvCurveTextTag> m_curveTags;
    MvArray<MvEventTextTag> m_eventTags;
    MvArray<MvTextChunk> m_chunks;
};

// The spoken words of a tagged transcript, separated by single spaces.
MvWString MvStripTextTags(const MvWString& transcript);

MV_NAMESPACE_END
