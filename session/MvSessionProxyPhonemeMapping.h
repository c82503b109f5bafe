#pragma once
// The session proxy's edits of the session's phoneme-to-target mapping and
// the lookup of phonemes by the symbol of the user's phonetic alphabet.
// Edits announce PhonemeMappingChanged unless the mapping hold is set (one
// announcement follows its release); replacing the whole map and the
// default mapping announce even under the hold. Without a bound session or
// its map every function answers false.

#include <cstdint>

#include "runtime/animation/MvPhoneme.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvPhonemeMap;

namespace MvSessionProxy {

// The first phoneme whose symbol is the text: the Movara symbol for the
// alphabet option 0, the second (SAMPA) symbol otherwise. Needs no session.
bool FindPhonemeBySymbol(const MvString& symbol, MvPhoneme& phoneme);

bool AddPhonemeMappingTarget(const MvName& name);
bool RemovePhonemeMappingTarget(const MvName& name);
bool IsPhonemeMappingTarget(const MvName& name);
bool GetPhonemeMappingTargetType(const MvName& name, int32_t& type);
// Announces nothing to the views; raises the Python signal.
bool SetPhonemeMappingTargetType(const MvName& name, int32_t type);
bool GetPhonemeMappingAmount(const MvString& symbol, const MvName& target, float& amount);
bool SetPhonemeMappingAmount(const MvString& symbol, const MvName& target, float amount);
bool RemovePhonemeFromMapping(const MvString& symbol);
bool ClearPhonemeMapping();
bool SetPhonemeMap(const MvPhonemeMap& map);
bool MakeDefaultPhonemeMapping();
bool GetPhonemeMappingRow(const MvString& symbol, MvArray<MvName>& targets, MvArray<float>& amounts);
bool GetPhonemeMappingColumn(const MvName& target, MvArray<MvString>& symbols, MvArray<float>& amounts);

}  // namespace MvSessionProxy

MV_NAMESPACE_END
