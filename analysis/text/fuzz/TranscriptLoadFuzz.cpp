// libFuzzer target: a transcript from arbitrary bytes, as the analysis reads
// one: decoded with the detected encoding, filtered by the default language
// filter, parsed for tags, held to the transcript's bounds and split into the
// aligner's words. Whatever the bytes, each step must answer and leave no
// crash, hang or leak, and the split must agree with the bounds' count.

#include <cstddef>
#include <cstdint>

#include <unicode/unistr.h>

#include "analysis/records/MvAnalysisLanguageInfo.h"
#include "analysis/text/MvTextDecoding.h"
#include "analysis/text/MvTextFilter.h"
#include "analysis/text/MvTextTagParser.h"
#include "analysis/text/MvTranscriptBounds.h"
#include "analysis/text/MvTranscriptWords.h"
#include "analysis/text/MvUnicodeStringConversion.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"

using namespace KelbruEnt::Mien;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static auto* runtime = new MvTesting::MvScopedCoreRuntime(0);
    (void)runtime;

    icu::UnicodeString decoded;
    if (!MvLoadTextBuffer(data, static_cast<int32_t>(size), nullptr, decoded, nullptr))
        return 0;
    const MvWString filtered = MvFilterTextByLanguage(MvToWString(decoded), MvString(kMvDefaultTextFilterPattern));
    MvTextTagParser parser(filtered);
    (void)parser.GetStatus();
    const MvWString spoken = MvStripTextTags(filtered);
    (void)MvDescribeTranscriptBeyondBounds(filtered, spoken, 2.8);
    MvArray<icu::UnicodeString> words;
    MvSplitTranscriptWords(spoken.GetData(), spoken.Length(), words);
    const MvTranscriptWordCounts counts = MvCountTranscriptWords(spoken.GetData(), spoken.Length());
    uint64_t characters = 0;
    for (const icu::UnicodeString& word : words)
    {
        if (word.isEmpty())
            __builtin_trap();
        characters += static_cast<uint64_t>(word.length());
    }
    if (counts.words != words.Length() || counts.characters != characters)
        __builtin_trap();
    return 0;
}
