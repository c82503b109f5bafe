#pragma once
// What the phoneme mapping asks of one animation's curves: the mapping
// targets it has no curve for, and the analysis-owned curves that neither
// the mapping nor the analysis view would make any more.

#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

class MvAnim;
class MvPhonemeMap;

// Whether the animation takes part in a mapping sync: not when it is
// missing, nor when it has no audio and its phonemes are none or a single
// silence.
bool MvAnimNeedsMappingSync(const MvAnim* anim);

// Fills the curves to add (targets in mapping order) and to remove. The
// analysis view is asked, through the session, which curves analysis makes
// of the animation's phonemes; without a session nothing is removed.
void MvCollectMappingCurveChanges(const MvAnim& anim, const MvPhonemeMap& map, MvArray<MvName>& add,
                                  MvArray<MvName>& remove);

MV_NAMESPACE_END
