/*
 * Declares a command object whose members carry a whole edit, since Undo and Redo take no
 * arguments and can work only from what an earlier call stored. New and old values sit in separate
 * members, for example m_newParams beside m_oldParams, so either direction can be replayed. Graph
 * nodes are mostly kept by name; the one node pointer among the members is m_removedNode.
 */
#pragma once
// "graph": adds, removes and edits face-graph nodes and links, and has the
// canvas laid out or zoomed to fit. Undoable except for the immediate forms
// (-layout, -zoomtofit or -clear as the only argument).

#include <cstdint>

#include "commands/MvGraphLinkRecord.h"
#include "console/MvCommand.h"
#include "console/MvCommandSyntax.h"
#include "runtime/actor/MvFaceGraphNodeUserProperty.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvFaceGraphNode;
class MvLinkFn;

class MvGraphCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvGraphCommand)

public:
    MvGraphCommand();
    ~MvGraphCommand() override;
    static MvCommandSyntax GetSyntax();
    static MvObject* Create() { return new MvGraphCommand(); }

    MvCommandResult Execute(const MvCommandArgList& args) override;
    MvCommandResult Undo() override;
    MvCommandResult Redo() override;

    bool SaveNodeProperties(MvFaceGraphNode* node);
    bool ApplyNodeProperties(MvFaceGraphNode* node);
    bool RestoreNodeProperties(MvFaceGraphNode* node);
    bool ParseLinkFnParams(const MvLinkFn* linkFn);

private:
    MvCommandResult RedoNodePart();
    MvCommandResult RedoLinkPart();
    MvCommandResult UndoNodePart();
    MvCommandResult UndoLinkPart();
    MvCommandResult RemoveAddedNode();
    // Both pointers are outputs and no names are passed in, so m_from and m_to must be set first,
    // and the result checked before either pointer is used.
    bool FindLinkNodes(MvFaceGraphNode*& from, MvFaceGraphNode*& to);
    void WarnIfRangeInverted(MvFaceGraphNode* node, bool minimumGiven);

    // Separate flags rather than one mode value, so a single command can hold a node part and a
    // link part together.
    bool m_addNode = false;
    bool m_removeNode = false;
    bool m_editNode = false;
    bool m_link = false;
    bool m_unlink = false;
    bool m_editLink = false;
    bool m_layoutPending = false;
    bool m_zoomPending = false;
    bool m_noRefresh = false;

    MvName m_nodeName;
    MvString m_nodeType;
    // Starting at -1 keeps a position that was not set distinct from one at 0, 0.
    int32_t m_nodeX = -1;
    int32_t m_nodeY = -1;
    bool m_wasSelected = false;

    float m_newMin;
    float m_newMax;
    float m_oldMin = 0.0f;
    float m_oldMax = 0.0f;
    MvString m_newInputOp;
    MvString m_oldInputOp;
    MvArray<MvString> m_newUserProps;
    MvArray<MvFaceGraphNodeUserProperty> m_oldUserProps;

    MvName m_from;
    MvName m_to;
    MvString m_linkFnName;
    MvArray<MvString> m_linkFnParamTexts;
    MvArray<float> m_newParams;
    MvString m_oldLinkFnName;
    MvArray<float> m_oldParams;
    MvString m_interp;

    MvFaceGraphNode* m_removedNode = nullptr;  // owned while the removal stands
    // Records name the other node instead of pointing to it, so they outlive that node object.
    MvArray<MvGraphLinkRecord> m_inputLinks;
    MvArray<MvGraphLinkRecord> m_outputLinks;
};

MV_NAMESPACE_END
