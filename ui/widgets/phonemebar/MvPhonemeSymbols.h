#pragma once
// A phoneme's symbol in the phonetic alphabet of the studio options: 1
// SAMPA, 2 IPA, anything else the Movara symbols. Values outside 0..64
// answer silence's.

#include <cstdint>

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

MvWString MvPhonemeSymbol(int32_t phoneme, int alphabet);

MV_NAMESPACE_END
