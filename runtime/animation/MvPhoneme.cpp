/*
 * Maps phoneme ids to names, names to ids and older ids to current ones, using two constant arrays
 * indexed by id. Bad input is answered differently by each: a null name, an id of -1, or silence.
 */
#include "runtime/animation/MvPhoneme.h"

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

namespace {

// Position is the id, so the order must follow the enum. A missing entry would still compile and
// leave a null at the end.
constexpr const char* kPhonemeNames[kMvNumPhonemes] = {
    "SIL", "P",  "B",   "T",  "D",   "K",   "G",   "M",   "N",  "NG", "RA", "RU",  "FLAP",
    "PH",  "F",  "V",   "TH", "DH",  "S",   "Z",   "SH",  "ZH", "CX", "X",  "GH",  "HH",
    "R",   "Y",  "L",   "W",  "H",   "TS",  "CH",  "JH",  "IY", "E",  "EN", "EH",  "A",
    "AA",  "AAN", "AO", "AON", "O",  "ON",  "UW",  "UY",  "EU", "OE", "OEN", "AH", "IH",
    "UU",  "UH", "AX",  "UX", "AE",  "ER",  "AXR", "EXR", "EY", "AW", "AY", "OY",  "OW"};

// Indexed by the older id: 0 gives IY (34), 42 gives FLAP (12). Both 40 and 41 give silence, so
// the mapping can't be reversed.
constexpr MvPhoneme kLegacyPhonemes[kMvNumLegacyPhonemes] = {
    PHONEME_IY,  PHONEME_IH, PHONEME_EH, PHONEME_EY, PHONEME_AE, PHONEME_AA, PHONEME_AW,  PHONEME_AY,
    PHONEME_AH,  PHONEME_AO, PHONEME_OY, PHONEME_OW, PHONEME_UH, PHONEME_UW, PHONEME_ER,  PHONEME_AX,
    PHONEME_S,   PHONEME_SH, PHONEME_Z,  PHONEME_ZH, PHONEME_F,  PHONEME_TH, PHONEME_V,   PHONEME_DH,
    PHONEME_M,   PHONEME_N,  PHONEME_NG, PHONEME_L,  PHONEME_R,  PHONEME_W,  PHONEME_Y,   PHONEME_HH,
    PHONEME_B,   PHONEME_D,  PHONEME_JH, PHONEME_G,  PHONEME_P,  PHONEME_T,  PHONEME_K,   PHONEME_CH,
    PHONEME_SIL, PHONEME_SIL, PHONEME_FLAP};

}  // namespace

const char* MvGetPhonemeName(uint32_t phoneme)
{
    // Unsigned, so a negative id converted by the caller becomes huge and fails this one test too.
    if (phoneme >= static_cast<uint32_t>(kMvNumPhonemes))
        return nullptr;
    return kPhonemeNames[phoneme];
}

MvPhoneme MvGetPhonemeFromName(const char* name)
{
    if (!name)
        return static_cast<MvPhoneme>(-1);
    MvString upper(name);
    // Only ASCII letters are raised, which suffices because the table's names are all upper case:
    // "flap" becomes "FLAP" and gives 12.
    for (uint32_t i = 0; i < upper.Length(); ++i)
        if (upper[i] >= 'a' && upper[i] <= 'z')
            upper[i] = static_cast<char>(upper[i] - 'a' + 'A');
    for (int32_t id = 0; id < kMvNumPhonemes; ++id)
        if (upper == kPhonemeNames[id])
            return static_cast<MvPhoneme>(id);
    return static_cast<MvPhoneme>(-1);
}

MvPhoneme MvConvertLegacyPhoneme(int32_t legacyPhoneme)
{
    if (legacyPhoneme < 0 || legacyPhoneme >= kMvNumLegacyPhonemes)
        return PHONEME_SIL;
    return kLegacyPhonemes[legacyPhoneme];
}

MV_NAMESPACE_END
