#pragma once
// The new-target dialog without its window: the node filters offered for
// the face graph (all nodes, each node class, each "root only"), the node
// names a filter offers (not yet targets), the type choice's map types and
// the check of the chosen name.

#include <string>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvFaceGraph;
class MvPhonemeMap;

class MvTargetSelectionModel
{
public:
    static constexpr const char* kTitle = "Select a target node or type a new curve name";
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 168;
    static constexpr const char* kAlreadyMapped = "That target already has an entry in the mapping table.";

    MvTargetSelectionModel(const MvPhonemeMap* map, const MvFaceGraph* graph) : m_map(map), m_graph(graph) {}

    bool HasFilters() const { return m_graph != nullptr; }
    std::vector<std::string> GetFilters() const;
    std::vector<std::string> GetNames(const std::string& filter) const;
    static std::vector<std::string> GetTypeChoices() { return {"Basic Target", "Tongue-only Target", "Jaw-only Target"}; }
    // The map's type of a type-choice row (0 basic, 2 tongue, 1 jaw).
    static int GetTypeOfChoice(int choice);
    // True when the name may close the dialog; else the message to show.
    bool Accept(const std::string& name, std::string& message) const;

private:
    const MvPhonemeMap* m_map;
    const MvFaceGraph* m_graph;
};

MV_NAMESPACE_END
