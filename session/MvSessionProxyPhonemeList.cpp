/*
 * Reads and edits the phoneme and word list that GetCurrentPhonemeList returns, changing it in
 * place. Input is checked before the list is touched, so a rejected call leaves it unchanged.
 * Phoneme symbols are resolved through the mapping's symbol lookup.
 */
#include "session/MvSessionProxyPhonemeList.h"

#include <cmath>

#include "runtime/animation/MvPhonWordList.h"
#include "runtime/core/MvUtf8.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyPhonemeMapping.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

namespace MvSessionProxy {

namespace {

// Passes a null sender, and does nothing when no session is bound.
void AnnounceListChanged(MvPhonWordList* list)
{
    if (MvStudioSession* session = GetSession())
        session->OnAnimPhonemeListChanged(nullptr, session->GetSelectedAnim(), list);
}

}  // namespace

bool GetPhonemeList(MvPhonWordList& list)
{
    const MvPhonWordList* current = GetCurrentPhonemeList();
    if (!current)
        return false;
    list = *current;
    return true;
}

bool SetPhonemeList(const MvPhonWordList* list)
{
    MvPhonWordList* current = GetCurrentPhonemeList();
    if (!current || !list)
        return false;
    // A caller may pass the current list itself after changing it in place; the copy is then
    // skipped, but the change is still announced.
    if (current != list)
        *current = *list;
    AnnounceListChanged(current);
    return true;
}

bool ClearPhonemeList()
{
    MvPhonWordList* current = GetCurrentPhonemeList();
    if (!current)
        return false;
    current->ClearPhonemes();
    Refresh();
    return true;
}

bool AppendPhoneme(const MvString& symbol, float start, float end)
{
    MvPhonWordList* current = GetCurrentPhonemeList();
    MvPhoneme phoneme;
    if (!current || !FindPhonemeBySymbol(symbol, phoneme) || !std::isfinite(start) || !std::isfinite(end))
        return false;
    current->AppendPhoneme(phoneme, start, end, -1);
    AnnounceListChanged(current);
    Refresh();
    return true;
}

bool AddWord(int32_t firstPhoneme, int32_t lastPhoneme, const MvString& text)
{
    MvPhonWordList* current = GetCurrentPhonemeList();
    // The count is 0 without a list. With 5 phonemes, 1 to 3 is accepted and 3 to 5 refused, as
    // the last index must stay below the count; equal indices group a single phoneme.
    const int32_t count = current ? static_cast<int32_t>(current->GetNumPhonemes()) : 0;
    if (!current || firstPhoneme < 0 || lastPhoneme < firstPhoneme || lastPhoneme >= count)
        return false;
    current->GroupPhonemes(MvUtf8ToWide(text), firstPhoneme, lastPhoneme);
    AnnounceListChanged(current);
    Refresh();
    return true;
}

}  // namespace MvSessionProxy

MV_NAMESPACE_END
