/*
 * Supplies the target dialog with its filter list and node names, and checks the chosen name
 * against the map. The strings from GetFilters come back to GetNames, which takes them apart
 * again, so both must agree on the colon format. Graph and map may each be null.
 */
#include "ui/widgets/mapping/MvTargetSelectionModel.h"

#include <algorithm>

#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNode.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "runtime/core/MvClass.h"

MV_NAMESPACE_BEGIN

std::vector<std::string> MvTargetSelectionModel::GetFilters() const
{
    if (!m_graph)
        return {};
    std::vector<std::string> filters{"All", "All: Root only"};
    std::vector<const MvClass*> seen;
    for (uint32_t i = 0; i < m_graph->GetNumNodes(); ++i)
    {
        const MvClass* nodeClass = m_graph->GetNode(i)->GetClassDesc();
        // Each class is listed once, in the order its first node appears. Nodes of classes A, B, A
        // give the two general filters plus two for A and two for B, six in all.
        if (std::find(seen.begin(), seen.end(), nodeClass) != seen.end())
            continue;
        seen.push_back(nodeClass);
        const std::string name = nodeClass->GetName().GetAsCstr();
        filters.push_back(name);
        filters.push_back(name + ": Root only");
    }
    return filters;
}

std::vector<std::string> MvTargetSelectionModel::GetNames(const std::string& filter) const
{
    if (!m_graph)
        return {};
    // "All: Root only" splits at the colon into the class "All" and the root restriction. Without
    // a colon, find gives npos and substr keeps the whole text.
    const bool rootOnly = filter.find(':') != std::string::npos;
    std::string className = filter.substr(0, filter.find(':'));
    if (className == "All")
        className = "MvFaceGraphNode";
    const MvClass* wanted = MvClass::FindClassDesc(className.c_str());
    if (!wanted)
        return {};
    // The base class stands for every node. Any other class must match exactly, so nodes of a
    // derived class are not listed under their parent.
    const bool all = wanted == MvFaceGraphNode::StaticClass();
    std::vector<std::string> names;
    for (uint32_t i = 0; i < m_graph->GetNumNodes(); ++i)
    {
        const MvFaceGraphNode* node = m_graph->GetNode(i);
        if (!all && node->GetClassDesc() != wanted)
            continue;
        // Targets already in the map are left out, since Accept would refuse them.
        if (m_map && m_map->FindTarget(node->GetName()) >= 0)
            continue;
        if (rootOnly && node->GetNumInputLinks() > 0)
            continue;
        names.emplace_back(node->GetNameAsCstr());
    }
    return names;
}

int MvTargetSelectionModel::GetTypeOfChoice(int choice)
{
    // Any other choice, including -1 for no selection, counts as basic.
    return choice == 1 ? PTT_TongueOnly : choice == 2 ? PTT_JawOnly : PTT_Basic;
}

bool MvTargetSelectionModel::Accept(const std::string& name, std::string& message) const
{
    // The message is written only on refusal. An empty name, or a missing map, passes.
    if (m_map && !name.empty() && m_map->FindTarget(MvName(name.c_str())) >= 0)
    {
        message = kAlreadyMapped;
        return false;
    }
    return true;
}

MV_NAMESPACE_END
