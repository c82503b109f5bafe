#pragma once
// The phoneme bar's command ids, its menu ids and its accelerator table.

#include <cstdint>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

inline constexpr int32_t PBC_PlayToggle = 6041;  // the main window's; the bar lets it travel up
inline constexpr int32_t PBC_ResetView = 6198;
inline constexpr int32_t PBC_PlaySelection = 6199;
inline constexpr int32_t PBC_DeleteSelection = 6200;
inline constexpr int32_t PBC_GroupToWord = 6201;
inline constexpr int32_t PBC_UngroupWord = 6202;
inline constexpr int32_t PBC_InsertPhoneme = 6203;
inline constexpr int32_t PBC_AppendPhoneme = 6204;
inline constexpr int32_t PBC_Options = 6205;
inline constexpr int32_t PBC_Cut = 6207;
inline constexpr int32_t PBC_Copy = 6208;
inline constexpr int32_t PBC_Paste = 6209;
inline constexpr int32_t PBC_Undo = 6210;
inline constexpr int32_t PBC_Redo = 6211;
inline constexpr int32_t PBC_ZoomSelection = 6212;
inline constexpr int32_t PBC_ReanalyzeSelection = 6213;
inline constexpr int32_t PBC_QuickChangePhoneme = 6214;
inline constexpr int32_t PBC_ChangePhonemeFirst = 9285;  // + phoneme value
inline constexpr int32_t PBC_ChangePhonemeLast = 9349;

// The seven class submenus of "Change phoneme", in class order.
constexpr int32_t kMvPhonemeClassMenuFirstId = 4573;
// "Change phoneme" itself: an id of its own, apart from the class
// submenus', which a menu may not repeat.
constexpr int32_t kMvChangePhonemeMenuId = 4580;

enum MvPhonemeBarKeyModifier : int32_t
{
    PBK_None = 0,
    PBK_Shift = 1,
    PBK_Control = 2
};

struct MvPhonemeBarAccelerator
{
    int32_t modifiers;  // MvPhonemeBarKeyModifier bits
    int32_t key;        // the toolkit's key code
    int32_t command;
};

// The fourteen keys, in table order.
const std::vector<MvPhonemeBarAccelerator>& MvPhonemeBarAccelerators();

MV_NAMESPACE_END
