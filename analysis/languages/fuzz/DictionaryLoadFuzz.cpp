// libFuzzer target: reads a pronunciation dictionary from arbitrary bytes,
// decoded as a dictionary file is, and looks a word up. Whatever the bytes,
// the load must answer and leave no crash, hang or leak.

#include <cstddef>
#include <cstdint>

#include <unicode/unistr.h>

#include "analysis/languages/MvPronDict.h"
#include "analysis/text/MvTextDecoding.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"

using namespace KelbruEnt::Mien;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static auto* runtime = new MvTesting::MvScopedCoreRuntime(0);
    (void)runtime;

    icu::UnicodeString text;
    if (!MvLoadTextBuffer(data, static_cast<int32_t>(size), "utf-8", text, nullptr))
        return 0;
    MvPronDict dictionary;
    if (dictionary.Parse(text))
    {
        MvWordPronunciation word(icu::UnicodeString(u"Hello"));
        dictionary.PronounceWord(word);
    }
    return 0;
}
