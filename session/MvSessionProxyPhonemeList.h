#pragma once
// The session proxy's edits of the current phoneme and word list (the
// selected animation's). Each needs the list and answers false without it.

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvPhonWordList;

namespace MvSessionProxy {

bool GetPhonemeList(MvPhonWordList& list);
bool SetPhonemeList(const MvPhonWordList* list);
bool ClearPhonemeList();
// False when the symbol names no phoneme or a time is not a finite number.
bool AppendPhoneme(const MvString& symbol, float start, float end);
// Over the phoneme indices first to last; false for indices outside the list.
bool AddWord(int32_t firstPhoneme, int32_t lastPhoneme, const MvString& text);

}  // namespace MvSessionProxy

MV_NAMESPACE_END
