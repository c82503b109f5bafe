#pragma once
// The phoneme bars' two clipboards, one for phonemes and one for words,
// shared by every bar of the process and alive until it ends. Word records
// count their phonemes from the first copied phoneme of the run they were
// copied with. Standard containers, so the pair outlives the runtime's
// allocator at exit.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/animation/MvPhonWordList.h"

MV_NAMESPACE_BEGIN

struct MvPhonemeClipboardWord
{
    std::u16string text;
    int32_t first = 0;
    int32_t last = 0;
};

struct MvPhonemeClipboard
{
    std::vector<MvPhonemeEntry> phonemes;
    std::vector<MvPhonemeClipboardWord> words;

    void Clear()
    {
        phonemes.clear();
        words.clear();
    }

    // The process's one pair.
    static MvPhonemeClipboard& Get();
};

MV_NAMESPACE_END
