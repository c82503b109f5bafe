#pragma once
// The node types the add-node menus offer: one process-wide list, built at
// start-up from the class registry, of (node class, shown) entries. Menu ids
// are 9285 + the entry's index.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvClass;

inline constexpr int32_t kMvFirstAddNodeId = 9285;
inline constexpr int32_t kMvLastAddNodeId = 9413;

struct MvFaceGraphNodeType
{
    std::string className;
    bool shown = true;
};

class MvFaceGraphNodeTypeList
{
public:
    // Every registered face-graph node class but the base; the combiner
    // first; the hidden kinds hidden; the morph/material pair or its FUnreal
    // twin shown as the switch says.
    static void Build(bool enableUnrealNodes);
    // As Build, with the switch read from the console variable
    // fg_enableunrealnodes (false when it is not registered).
    static void BuildFromConsoleVariable();
    // Sets the flag of the first entry of that class name; unknown names are
    // ignored.
    static void SetShown(const std::string& className, bool shown);
    // At most 129 entries (the id range).
    static const std::vector<MvFaceGraphNodeType>& Get();
    // The entry a menu id stands for; null outside the list.
    static const MvFaceGraphNodeType* FromMenuId(int32_t id);
};

MV_NAMESPACE_END
