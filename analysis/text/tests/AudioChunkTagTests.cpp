/*
 * Checks how chunk tags such as <1.5> cut a transcript into timed chunks. A table of transcripts
 * runs through MvTextTagParser, and each case compares the chunks, the text left without chunk
 * tags and the logged warnings. Two further tests call the parts directly: the search for a tag in
 * a text, and the validity, time and end of a single MvAudioChunkTag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/records/testing/MvAnalysisLogCapture.h"
#include "analysis/records/testing/MvScopedNumericLocale.h"
#include "analysis/text/MvAudioChunkTag.h"
#include "analysis/text/MvTextTagParser.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"
#include "analysis/records/testing/MvUtf8.h"

using namespace KelbruEnt::Mien;
using MvTesting::Utf8;

namespace {

constexpr int kWarning = 16;

// "start end text", the end "-" when unset.
std::vector<std::string> Chunks(const MvTextTagParser& parser)
{
    // Each chunk becomes one string so that a whole parse compares as a vector. %g drops trailing
    // zeros, so a chunk from 0 to 2.0 reads "0 2 Hello".
    std::vector<std::string> chunks;
    for (uint32_t i = 0; i < parser.GetNumChunks(); ++i)
    {
        const MvTextChunk& chunk = parser.GetChunk(i);
        char times[64];
        if (chunk.HasEnd())
            std::snprintf(times, sizeof times, "%g %g ", chunk.GetStart(), chunk.GetEnd());
        else
            std::snprintf(times, sizeof times, "%g - ", chunk.GetStart());
        chunks.push_back(times + Utf8(chunk.GetText()));
    }
    return chunks;
}

std::string Invalid(const char* tag)
{
    return std::string("Text Tag Parser: Ignoring invalid audio chunk tag (") + tag + ") in text stream.";
}

// One transcript with all that parsing it must yield. The warnings are compared in order and in
// number, so an empty list demands silence.
struct ChunkCase
{
    const char16_t* transcript;
    std::vector<std::string> chunks;
    const char* withoutChunkTags;
    std::vector<std::string> warnings;
};

class AudioChunkTagTest : public ::testing::Test
{
protected:
    std::vector<std::string> Warnings() const { return log.TextsAtLevel(kWarning); }

    // Declared before the log capture, so it is built first and destroyed last, and the capture
    // lives wholly within it.
    MvTesting::MvScopedCoreRuntime runtime;
    MvTesting::MvAnalysisLogCapture log;
};

}  // namespace

TEST_F(AudioChunkTagTest, ChunkTagsCutTheTranscriptIntoTimedChunks)
{
    // A tag ends one chunk and starts the next, and the last chunk has no end. No chunk comes from
    // blank text before the first tag. In "Hello <2> [jaw] <3> world" the stretch from 2 to 3
    // holds only an event tag and yields no chunk, though [jaw] stays in the text; after the last
    // tag, [jaw] does form a chunk. An invalid tag stays as plain text and does not cut. "<>" and
    // "<.>" count as time 0, and equal times are accepted.
    const ChunkCase cases[] = {
        {u"Hello world", {"0 - Hello world"}, "Hello world", {}},
        {u"", {}, "", {}},
        {u"  \r\n ", {}, "", {}},
        {u"Hello <1.5> world", {"0 1.5 Hello", "1.5 - world"}, "Hello  world", {}},
        {u"<1.5> Hello", {"1.5 - Hello"}, " Hello", {}},
        {u"Hello <2> [jaw] <3> world", {"0 2 Hello", "3 - world"}, "Hello  [jaw]  world", {}},
        {u"Hello <2> world <3> [jaw]", {"0 2 Hello", "2 3 world", "3 - [jaw]"}, "Hello  world  [jaw]", {}},
        {u"Hello <1,5> world", {"0 - Hello <1,5> world"}, "Hello <1,5> world", {Invalid("<1,5>")}},
        {u"Hello <-1> world", {"0 - Hello <-1> world"}, "Hello <-1> world", {Invalid("<-1>")}},
        {u"Hello < 2 > world", {"0 - Hello < 2 > world"}, "Hello < 2 > world", {Invalid("< 2 >")}},
        {u"Hello <1.2.3> world", {"0 - Hello <1.2.3> world"}, "Hello <1.2.3> world", {Invalid("<1.2.3>")}},
        {u"Hello <> world", {"0 0 Hello", "0 - world"}, "Hello  world", {}},
        {u"Hello <.> world", {"0 0 Hello", "0 - world"}, "Hello  world", {}},
        {u"Hello <2> world <2> again", {"0 2 Hello", "2 2 world", "2 - again"}, "Hello  world  again", {}},
        // Only curve and event tags between two chunk tags: the chunk is dropped.
        {u"Hi <1> {g|a} <2> there", {"0 1 Hi", "2 - there"}, "Hi  {g|a}  there", {}},
        // An invalid tag inside an inner chunk is warned about again when
        // the chunk is parsed for its plain text.
        {u"Hi <x> you <4> there", {"0 4 Hi <x> you", "4 - there"}, "Hi <x> you  there",
         {Invalid("<x>"), Invalid("<x>")}},
    };
    for (const ChunkCase& c : cases)
    {
        SCOPED_TRACE(Utf8(MvWString(c.transcript)));
        // Cleared before the parser is built, or the warnings of earlier cases would be counted
        // against this one.
        log.lines.clear();
        const MvTextTagParser parser{MvWString(c.transcript)};
        EXPECT_EQ(Chunks(parser), c.chunks);
        EXPECT_EQ(Utf8(parser.GetTextWithoutChunkTags()), c.withoutChunkTags);
        EXPECT_EQ(Warnings(), c.warnings) << log.Dump();
    }
}

TEST_F(AudioChunkTagTest, FindingAChunkTagTakesTheLastOpenerBeforeTheCloser)
{
    // The opener at 6 is passed over for the one at 9, which is nearer the closer at 11. A search
    // from 10 sees that closer but no opener before it, and the final opener has no closer, hence
    // -1.
    const MvWString text(u"a > b <c <2> d <");
    EXPECT_EQ(MvTextTagParser::FindChunkTag(text, 0), 9);
    EXPECT_EQ(MvTextTagParser::FindChunkTag(text, 10), -1);
    EXPECT_EQ(MvTextTagParser::FindChunkTag(MvWString(u"no tags"), 0), -1);
}

TEST_F(AudioChunkTagTest, ChunkTagsCheckTheirCharactersAndReadTheirTime)
{
    // Held for the whole test: "<12.25>" must read as 12.25 under this numeric locale too.
    MvTesting::MvScopedNumericLocale german;
    // Validity and time are separate answers: "<1e3>" is invalid yet reads as 1000, and "<1 >" as
    // 1. A caller therefore has to ask IsValid() and cannot tell a bad tag from its time. Digits
    // outside ASCII, such as U+0661, are refused.
    struct
    {
        const char16_t* text;
        bool valid;
        float time;
    } cases[] = {
        {u"<12.25>", true, 12.25f}, {u"<>", true, 0.0f},     {u"<.5>", true, 0.5f},  {u"<3.>", true, 3.0f},
        {u"<1e3>", false, 1000.0f}, {u"<+1>", false, 1.0f},  {u"<<1>", false, 0.0f}, {u"<1>>", false, 1.0f},
        {u"<1 >", false, 1.0f},     {u"<\u0661>", false, 0.0f},
    };
    for (const auto& c : cases)
    {
        // The tag starts at 4, so "<12.25>", seven units long, must end at 11.
        const MvAudioChunkTag tag(4, static_cast<int32_t>(MvWString(c.text).Length()), MvWString(c.text));
        EXPECT_EQ(tag.IsValid(), c.valid) << Utf8(tag.text);
        EXPECT_FLOAT_EQ(tag.GetTime(), c.time) << Utf8(tag.text);
        EXPECT_EQ(tag.GetEnd(), 4 + static_cast<int32_t>(tag.text.Length()));
    }
}
