#pragma once
// The items of the selector's two choosers: the fixed entries, then the
// names, and which item shows the selection.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

inline constexpr const char* kMvNewAnimGroupItem = "<New Anim Group...>";
inline constexpr const char* kMvEditItem = "<Edit...>";
inline constexpr const char* kMvNewAnimationItem = "<New Animation...>";
inline constexpr const char* kMvNoAnimationItem = "<No animation selected>";
// What the choosers show without an actor.
inline constexpr const char* kMvAnimGroupPlaceholder = "Anim Group";
inline constexpr const char* kMvAnimationPlaceholder = "Animation";

// Group names follow the two fixed entries, index 2 on.
constexpr int32_t kMvFirstGroupItem = 2;

// The groups in the actor's order after the fixed entries.
std::vector<std::string> MvAnimGroupChoiceItems(const std::vector<std::string>& groups);
// The animations sorted by case-sensitive comparison after the three fixed
// entries.
std::vector<std::string> MvAnimChoiceItems(std::vector<std::string> animations);

// The item of the current group, -1 when no name equals it.
int32_t MvAnimGroupChoiceSelection(const std::vector<std::string>& items, const std::string& group);
// The item of the current animation. When it is listed the "no animation"
// entry is taken out first; when it is not, index 2 (the "no animation"
// entry while it is there).
int32_t MvShowAnimChoiceSelection(std::vector<std::string>& items, const std::string& animation);

MV_NAMESPACE_END
