#pragma once
// A phoneme and word list as it stood at a moment, without its selection:
// the bar takes one at each undo point and tells the other views of a
// change only when the list differs from it afterwards. The list's own
// modified flag stays set once any edit ran, so it cannot tell a no-op.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/animation/MvPhonWordList.h"

MV_NAMESPACE_BEGIN

class MvPhonemeListSnapshot
{
public:
    void Take(const MvPhonWordList& list);
    void Forget();
    // False after Forget or before the first Take.
    bool Matches(const MvPhonWordList& list) const;

private:
    struct Phoneme
    {
        int32_t phoneme;
        float start;
        float end;
        int32_t confidence;
    };
    struct Word
    {
        std::u16string text;
        uint32_t first;
        uint32_t last;
    };
    std::vector<Phoneme> m_phonemes;
    std::vector<Word> m_words;
    bool m_taken = false;
};

MV_NAMESPACE_END
