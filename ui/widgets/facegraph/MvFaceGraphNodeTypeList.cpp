/*
 * Keeps the shared list behind the add-node menus. Build fills it from the class registry and then
 * sets the shown flags; the menu code reads it through Get, and FromMenuId maps a chosen id back
 * to its entry. A rebuild clears the entries, so earlier flags and entry pointers are lost.
 */
#include "ui/widgets/facegraph/MvFaceGraphNodeTypeList.h"

#include <utility>

#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "runtime/actor/MvFaceGraphNode.h"
#include "runtime/core/MvClass.h"

MV_NAMESPACE_BEGIN

namespace {

std::vector<MvFaceGraphNodeType>& List()
{
    static std::vector<MvFaceGraphNodeType> list;
    return list;
}

// 9413 - 9285 + 1 = 129; one entry more would get an id outside the range.
constexpr size_t kMaxEntries = kMvLastAddNodeId - kMvFirstAddNodeId + 1;

}  // namespace

void MvFaceGraphNodeTypeList::Build(bool enableUnrealNodes)
{
    std::vector<MvFaceGraphNodeType>& list = List();
    list.clear();
    const MvClass* base = MvFaceGraphNode::StaticClass();
    for (uint32_t i = 0; i < MvClass::GetNumClasses() && list.size() < kMaxEntries; ++i)
    {
        const MvClass* type = MvClass::GetClass(i);
        if (!type || type == base || !type->IsKindOf(base))
            continue;
        list.push_back({type->GetName().GetAsCstr(), true});
    }
    // A swap, not a shift: the former first entry takes the combiner's old place. Ids follow the
    // index, so both entries change theirs.
    for (size_t i = 1; i < list.size(); ++i)
        if (list[i].className == "MvCombinerNode" && list[0].className != "MvCombinerNode")
        {
            std::swap(list[0], list[i]);
            break;
        }
    for (const char* hidden :
         {"MvCurrentTimeNode", "MvBonePoseNode", "MvGenericTargetNode", "FUnrealMovaraNode", "MvDeltaNode"})
        SetShown(hidden, false);
    // SetShown skips classes that are not registered, so neither twin has to exist.
    SetShown("FUnrealMovaraMorphNode", enableUnrealNodes);
    SetShown("FUnrealMovaraMaterialParameterNode", enableUnrealNodes);
    SetShown("MvMorphTargetNode", !enableUnrealNodes);
    SetShown("MvMaterialParameterNode", !enableUnrealNodes);
}

void MvFaceGraphNodeTypeList::BuildFromConsoleVariable()
{
    MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString("fg_enableunrealnodes"));
    Build(variable && variable->GetBool());
}

void MvFaceGraphNodeTypeList::SetShown(const std::string& className, bool shown)
{
    for (MvFaceGraphNodeType& entry : List())
        if (entry.className == className)
        {
            entry.shown = shown;
            return;
        }
}

const std::vector<MvFaceGraphNodeType>& MvFaceGraphNodeTypeList::Get()
{
    return List();
}

const MvFaceGraphNodeType* MvFaceGraphNodeTypeList::FromMenuId(int32_t id)
{
    const std::vector<MvFaceGraphNodeType>& list = List();
    // Checks against the current size, not the full range: with 3 entries only 9285 to 9287 are
    // accepted.
    if (id < kMvFirstAddNodeId || id - kMvFirstAddNodeId >= static_cast<int32_t>(list.size()))
        return nullptr;
    return &list[static_cast<size_t>(id - kMvFirstAddNodeId)];
}

MV_NAMESPACE_END
