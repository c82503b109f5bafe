#pragma once
// The session proxy's key edits: select, insert, move, edit and remove keys
// of the selected animation's curves through the session's animation
// controller, addressed by curve and key index. Every function answers
// false (or -1 where it returns an index) without a bound session; every
// index is checked, and a call naming one outside the curve or key counts
// changes nothing. Functions that change keys end with a refresh.

#include <cstdint>

#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

namespace MvSessionProxy {

bool ClearKeySelection();
// Unset bounds (-2147483648) do not limit; a bound that is not a number
// selects nothing. With toggle the keys inside flip.
bool SelectKeysInRegion(float minTime, float maxTime, float minValue, float maxValue, bool toggle);
// Unset deltas count as 0; deltas that are not finite move nothing.
bool MoveSelectedKeys(float deltaTime, float deltaValue);
// Both slopes of every selected key; unset counts as 0.
bool SetSelectedKeysSlope(float slope);
bool GetPivotKey(int32_t& curve, int32_t& key);
bool SetPivotKey(int32_t curve, int32_t key);
bool RemoveSelectedKeys();
bool GetSelectedKeyValues(MvArray<float>& times, MvArray<float>& values, MvArray<float>& slopesIn,
                          MvArray<float>& slopesOut, MvArray<int32_t>& flags);
// False when the index arrays differ in length or a pair names no key.
bool GetKeyValues(const MvArray<int32_t>& curves, const MvArray<int32_t>& keys, MvArray<float>& times,
                  MvArray<float>& values, MvArray<float>& slopesIn, MvArray<float>& slopesOut,
                  MvArray<int32_t>& flags);
// All six arrays must be equally long, every curve index valid and every
// time a finite number; otherwise nothing is inserted.
bool InsertKeys(const MvArray<int32_t>& curves, const MvArray<float>& times, const MvArray<float>& values,
                const MvArray<float>& slopesIn, const MvArray<float>& slopesOut, const MvArray<int32_t>& flags);
bool GetKey(int32_t curve, int32_t key, float& time, float& value, float& slopeIn, float& slopeOut);
// key receives the edited key's new index; the tangent lock is kept.
bool EditKey(int32_t curve, int32_t& key, float time, float value, float slopeIn, float slopeOut);
bool InsertKey(int32_t curve, float time, float value, float slopeIn, float slopeOut, int32_t& key,
               bool clearSelection, bool autoSlope);
bool RemoveKey(int32_t curve, int32_t key);
// From the last pair to the first; nothing when a pair names no key.
bool RemoveKeys(const MvArray<int32_t>& curves, const MvArray<int32_t>& keys);
bool InsertKeyOnSelectedCurves(float time, float value);
int32_t FindKeyAtTime(int32_t curve, float time);
bool GetKeysNearTime(int32_t curve, float time, float frames, MvArray<int32_t>& curves, MvArray<int32_t>& keys);

}  // namespace MvSessionProxy

MV_NAMESPACE_END
