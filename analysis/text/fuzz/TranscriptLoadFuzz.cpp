// libFuzzer target: a transcript from arbitrary bytes, as the analysis reads
// one: decoded with the detected encoding, filtered by the default language
// filter and parsed for tags. Whatever the bytes, each step must answer and
// leave no crash, hang or leak.

#include <cstddef>
#include <cstdint>

#include <unicode/unistr.h>

#include "analysis/records/MvAnalysisLanguageInfo.h"
#include "analysis/text/MvTextDecoding.h"
#include "analysis/text/MvTextFilter.h"
#include "analysis/text/MvTextTagParser.h"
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
    return 0;
}
