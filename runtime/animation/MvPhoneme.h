#pragma once
// The phoneme set: 65 ids (0 is silence), their names in the Movara
// alphabet, the conversion of ids from the older 43-value enumeration and
// the case-insensitive lookup by name.

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// Stored as a signed 32-bit integer wherever it is archived.
enum MvPhoneme : int32_t
{
    PHONEME_SIL = 0,
    PHONEME_P = 1,
    PHONEME_B = 2,
    PHONEME_T = 3,
    PHONEME_D = 4,
    PHONEME_K = 5,
    PHONEME_G = 6,
    PHONEME_M = 7,
    PHONEME_N = 8,
    PHONEME_NG = 9,
    PHONEME_RA = 10,
    PHONEME_RU = 11,
    PHONEME_FLAP = 12,
    PHONEME_PH = 13,
    PHONEME_F = 14,
    PHONEME_V = 15,
    PHONEME_TH = 16,
    PHONEME_DH = 17,
    PHONEME_S = 18,
    PHONEME_Z = 19,
    PHONEME_SH = 20,
    PHONEME_ZH = 21,
    PHONEME_CX = 22,
    PHONEME_X = 23,
    PHONEME_GH = 24,
    PHONEME_HH = 25,
    PHONEME_R = 26,
    PHONEME_Y = 27,
    PHONEME_L = 28,
    PHONEME_W = 29,
    PHONEME_H = 30,
    PHONEME_TS = 31,
    PHONEME_CH = 32,
    PHONEME_JH = 33,
    PHONEME_IY = 34,
    PHONEME_E = 35,
    PHONEME_EN = 36,
    PHONEME_EH = 37,
    PHONEME_A = 38,
    PHONEME_AA = 39,
    PHONEME_AAN = 40,
    PHONEME_AO = 41,
    PHONEME_AON = 42,
    PHONEME_O = 43,
    PHONEME_ON = 44,
    PHONEME_UW = 45,
    PHONEME_UY = 46,
    PHONEME_EU = 47,
    PHONEME_OE = 48,
    PHONEME_OEN = 49,
    PHONEME_AH = 50,
    PHONEME_IH = 51,
    PHONEME_UU = 52,
    PHONEME_UH = 53,
    PHONEME_AX = 54,
    PHONEME_UX = 55,
    PHONEME_AE = 56,
    PHONEME_ER = 57,
    PHONEME_AXR = 58,
    PHONEME_EXR = 59,
    PHONEME_EY = 60,
    PHONEME_AW = 61,
    PHONEME_AY = 62,
    PHONEME_OY = 63,
    PHONEME_OW = 64
};

constexpr int32_t kMvNumPhonemes = 65;
constexpr int32_t kMvNumLegacyPhonemes = 43;

// Whether a stored value is one of the 65 ids.
inline bool MvIsValidPhoneme(int32_t value) { return value >= 0 && value < kMvNumPhonemes; }

// The narrow name ("SIL" to "OW"); null for any value above 64.
const char* MvGetPhonemeName(uint32_t phoneme);

// The id whose name equals the text without regard to case; -1 when none
// does (or for a null text).
MvPhoneme MvGetPhonemeFromName(const char* name);

// The id of an id of the older enumeration (0 to 42). Values outside that
// range come from damaged files and give silence.
MvPhoneme MvConvertLegacyPhoneme(int32_t legacyPhoneme);

MV_NAMESPACE_END
