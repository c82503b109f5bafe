#pragma once
// The create-node dialog without its window: Create keeps the new node and
// clears the sliders; Cancel and the close box remove the node with one
// "graph -removenode" line. Whatever ends the dialog, the node is removed
// at most once.

#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvCommandExecutor;

class MvCreateNodeModel
{
public:
    // node empty: nothing to remove.
    MvCreateNodeModel(bool hasActor, std::string node, MvCommandExecutor* commands);

    void Create();
    void Cancel();
    bool IsFinished() const { return m_finished; }
    const std::string& GetNode() const { return m_node; }

private:
    bool m_hasActor;
    std::string m_node;
    MvCommandExecutor* m_commands;
    bool m_finished = false;
};

MV_NAMESPACE_END
