/*
 * Edits and reads the phoneme map owned by the bound session, addressing phonemes by the symbol of
 * the current alphabet and targets by name. A call fetches the map, resolves its symbol or target,
 * acts, and then announces the change if it was an edit. Ordinary edits go through Announce, which
 * respects the hold; replacing the map or restoring the default calls the session directly and
 * also marks the actor modified. Symbols are translated on every call, so a change of alphabet
 * takes effect at once.
 */
#include "session/MvSessionProxyPhonemeMapping.h"

#include <cmath>

#include "runtime/animation/MvPhonemeInfo.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "runtime/core/MvUtf8.h"
#include "session/MvSessionHost.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

namespace MvSessionProxy {

namespace {

// Phoneme ids run from 0 to 64; both the symbol search and the column read walk this range.
constexpr int32_t kNumPhonemes = 65;

MvPhonemeMap* Map()
{
    MvStudioSession* session = GetSession();
    return session ? session->GetPhonemeMap() : nullptr;
}

// Uses the session without a null test, so call it only after Map() returned a map, which proves
// that a session is bound.
void Announce(MvPhonemeMap* map)
{
    if (!IsPhonemeMappingChangedHeld())
        GetSession()->OnPhonemeMappingChanged(nullptr, map);
}

// The alphabet option is read from the host each time and the wide symbol converted to UTF-8, the
// form in which callers pass symbols.
MvString Symbol(MvPhoneme phoneme)
{
    const MvPhonemeInfo& info = MvGetPhonemeInfo(phoneme);
    return MvWideToUtf8(GetHost().GetPhoneticAlphabet() == 0 ? info.name : info.sampa);
}

}  // namespace

// The match is exact, and the lowest id wins if two phonemes share a symbol. On failure phoneme is
// not written, so test the result before using it.
bool FindPhonemeBySymbol(const MvString& symbol, MvPhoneme& phoneme)
{
    for (int32_t id = 0; id < kNumPhonemes; ++id)
    {
        if (Symbol(static_cast<MvPhoneme>(id)) == symbol)
        {
            phoneme = static_cast<MvPhoneme>(id);
            return true;
        }
    }
    return false;
}

bool AddPhonemeMappingTarget(const MvName& name)
{
    MvPhonemeMap* map = Map();
    if (!map)
        return false;
    map->AddTarget(name, PTT_Basic);
    Announce(map);
    return true;
}

bool RemovePhonemeMappingTarget(const MvName& name)
{
    MvPhonemeMap* map = Map();
    if (!map)
        return false;
    map->RemoveTarget(name);
    Announce(map);
    return true;
}

bool IsPhonemeMappingTarget(const MvName& name)
{
    const MvPhonemeMap* map = Map();
    return map && map->FindTarget(name) >= 0;
}

bool GetPhonemeMappingTargetType(const MvName& name, int32_t& type)
{
    const MvPhonemeMap* map = Map();
    // A missing map and an unknown target both end as -1, so one test covers them and the cast to
    // unsigned below never sees a negative index.
    const int32_t index = map ? map->FindTarget(name) : -1;
    if (index < 0)
        return false;
    type = map->GetTargetType(static_cast<uint32_t>(index));
    return true;
}

bool SetPhonemeMappingTargetType(const MvName& name, int32_t type)
{
    MvPhonemeMap* map = Map();
    // Only the three types exist; any other number would be stored as is.
    if (!map || map->FindTarget(name) < 0 || type < PTT_Basic || type > PTT_TongueOnly)
        return false;
    map->SetTargetType(name, static_cast<MvPhonemeTargetType>(type));
    GetHost().RaisePythonSignal("phonememappingchanged", MvArray<MvString>());
    return true;
}

bool GetPhonemeMappingAmount(const MvString& symbol, const MvName& target, float& amount)
{
    const MvPhonemeMap* map = Map();
    MvPhoneme phoneme;
    if (!map || !FindPhonemeBySymbol(symbol, phoneme))
        return false;
    amount = map->GetMappingAmount(phoneme, target);
    return true;
}

bool SetPhonemeMappingAmount(const MvString& symbol, const MvName& target, float amount)
{
    MvPhonemeMap* map = Map();
    MvPhoneme phoneme;
    // An amount that is not a finite number would poison every curve the
    // coarticulation builds from it.
    if (!map || !FindPhonemeBySymbol(symbol, phoneme) || !std::isfinite(amount))
        return false;
    map->SetMappingAmount(phoneme, target, amount);
    Announce(map);
    return true;
}

bool RemovePhonemeFromMapping(const MvString& symbol)
{
    MvPhonemeMap* map = Map();
    MvPhoneme phoneme;
    if (!map || !FindPhonemeBySymbol(symbol, phoneme))
        return false;
    map->RemovePhonemeMappings(phoneme);
    Announce(map);
    return true;
}

bool ClearPhonemeMapping()
{
    MvPhonemeMap* map = Map();
    if (!map)
        return false;
    map->Clear();
    Announce(map);
    return true;
}

bool SetPhonemeMap(const MvPhonemeMap& replacement)
{
    MvPhonemeMap* map = Map();
    if (!map)
        return false;
    // Replacement may be the session's own map, edited in place; then only the announcement and
    // the modified mark remain to be done.
    if (map != &replacement)
        *map = replacement;
    // Calls the session rather than Announce, so that the views hear of a wholesale change even
    // while the hold is set.
    GetSession()->OnPhonemeMappingChanged(nullptr, map);
    return SetActorModified(true);
}

bool MakeDefaultPhonemeMapping()
{
    MvPhonemeMap* map = Map();
    if (!map)
        return false;
    map->SetDefaultMapping();
    GetSession()->OnPhonemeMappingChanged(nullptr, map);
    return SetActorModified(true);
}

bool GetPhonemeMappingRow(const MvString& symbol, MvArray<MvName>& targets, MvArray<float>& amounts)
{
    const MvPhonemeMap* map = Map();
    MvPhoneme phoneme;
    if (!map || !FindPhonemeBySymbol(symbol, phoneme))
        return false;
    // Cleared only once map and symbol are known to be good, so a failed call leaves the caller's
    // arrays untouched.
    targets.Clear();
    amounts.Clear();
    // Row order is the map's target order, and amounts are read by target index, so entry i of
    // both arrays belongs to target i.
    for (uint32_t i = 0; i < map->GetNumTargets(); ++i)
    {
        targets.PushBack(map->GetTarget(i).name);
        amounts.PushBack(map->GetMappingAmount(phoneme, i));
    }
    return true;
}

bool GetPhonemeMappingColumn(const MvName& target, MvArray<MvString>& symbols, MvArray<float>& amounts)
{
    const MvPhonemeMap* map = Map();
    if (!map || map->FindTarget(target) < 0)
        return false;
    symbols.Clear();
    amounts.Clear();
    // The column holds 65 entries in id order, whatever their amounts, so a position in it equals
    // the phoneme id.
    for (int32_t id = 0; id < kNumPhonemes; ++id)
    {
        symbols.PushBack(Symbol(static_cast<MvPhoneme>(id)));
        amounts.PushBack(map->GetMappingAmount(static_cast<MvPhoneme>(id), target));
    }
    return true;
}

}  // namespace MvSessionProxy

MV_NAMESPACE_END
