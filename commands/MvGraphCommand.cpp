/*
 * Edits the nodes and links of the face graph in a command that can be undone. Execute carries out
 * a lone layout, zoom or clear at once; otherwise it copies the arguments into members and lets
 * Redo do the work. Redo changes the node first and the link second, and Undo goes the other way
 * round. Old values, link records and the clone of a removed node are taken just before the change
 * they belong to. Nodes are remembered by name and looked up again on each run, because undo and
 * redo replace the node objects.
 */
#include "commands/MvGraphCommand.h"

#include <cstdlib>
#include <cstring>

#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNode.h"
#include "runtime/actor/MvFaceGraphNodeLink.h"
#include "runtime/actor/MvLinkFn.h"
#include "runtime/animation/MvRange.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyFaceGraphEdits.h"
#include "session/MvSessionProxyFaceGraphLinks.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvGraphCommand, MvCommand, 0)

namespace {

// Takes the type before the description, while the descriptor's constructor wants them the other
// way round.
MvCommandArgDesc Arg(const char* shortName, const char* longName, MvCommandArgType type, const char* description,
                     bool hidden = false)
{
    return MvCommandArgDesc(MvString(shortName), MvString(longName), MvString(description), type, hidden);
}

// Answers Failure so that a caller can print and return in one statement; some callers use it for
// the message alone.
MvCommandResult Fail(const char* message)
{
    MvVM::PrintError(MvString(message), true);
    return MvCommandResult::Failure;
}

void Warn(const MvString& message)
{
    MvVM::PrintWarning(message, true);
}

// Exactly one argument: -layout given together with -addnode does not match here and is left for
// Redo to do after the edit.
bool IsOnlyArg(const MvCommandArgList& args, const char* name)
{
    return args.GetNumArgs() == 1 && args.HasArg(MvString(name));
}

// The counterpart of ParseInputOp: SaveNodeProperties stores this text and RestoreNodeProperties
// parses it back, so each text here must be one that ParseInputOp accepts. An operation outside
// the four gives null.
const char* InputOpText(int32_t operation)
{
    switch (operation)
    {
    case MvFaceGraphNode::IO_Sum:
        return "sum";
    case MvFaceGraphNode::IO_Multiply:
        return "mul";
    case MvFaceGraphNode::IO_Max:
        return "max";
    case MvFaceGraphNode::IO_Min:
        return "min";
    default:
        return nullptr;
    }
}

// -1 for a text that names no operation.
int32_t ParseInputOp(const MvString& text)
{
    // The long names must match exactly, the short ones in any letter case: "MUL" is accepted,
    // "multiply inputs" is not.
    const MvString lower = text.ToLower();
    if (text == MvString("Sum Inputs") || lower == MvString("sum"))
        return MvFaceGraphNode::IO_Sum;
    if (text == MvString("Multiply Inputs") || lower == MvString("mul"))
        return MvFaceGraphNode::IO_Multiply;
    if (text == MvString("Select Max Input") || lower == MvString("max"))
        return MvFaceGraphNode::IO_Max;
    if (text == MvString("Select Min Input") || lower == MvString("min"))
        return MvFaceGraphNode::IO_Min;
    return -1;
}

MvString NodeText(const MvFaceGraphNode* node, const char* after)
{
    MvString text("Node \"");
    text += node->GetNameAsString();
    text += "\"";
    text += after;
    return text;
}

// Tells the session that the graph was changed. When that fails, the caller's change to the graph
// stays in place.
MvCommandResult Refresh()
{
    return MvSessionProxy::FaceGraphChanged() ? MvCommandResult::Success : Fail("session error!");
}

// The property's own type decides how the text is read. Numbers go through atoi and atof, so
// "12abc" gives 12 and "abc" gives 0. For a boolean just the three spellings of false count as
// false; other text, "0" included, is true. A type not listed leaves the property as it was.
void SetPropertyFromText(MvFaceGraphNodeUserProperty& property, const MvString& value)
{
    switch (property.GetType())
    {
    case MvFaceGraphNodeUserProperty::UPT_Integer:
        property.SetIntegerValue(std::atoi(value.GetData()));
        break;
    case MvFaceGraphNodeUserProperty::UPT_Boolean:
        property.SetBoolValue(!(value == MvString("False") || value == MvString("false") ||
                                value == MvString("FALSE")));
        break;
    case MvFaceGraphNodeUserProperty::UPT_Real:
        property.SetRealValue(static_cast<float>(std::atof(value.GetData())));
        break;
    case MvFaceGraphNodeUserProperty::UPT_String:
        property.SetStringValue(value);
        break;
    case MvFaceGraphNodeUserProperty::UPT_Choice:
        property.SetChoiceValue(value);
        break;
    default:
        break;
    }
}

}  // namespace

// The limits start at a marker value instead of 0, since 0 is a limit a caller may well ask for.
// MvIsUnset later tells a limit that was given from one that was not.
MvGraphCommand::MvGraphCommand() : m_newMin(kMvUnsetValue), m_newMax(kMvUnsetValue)
{
    m_undoable = true;
}

// The clone belongs to the command only while the node is out of the graph. Once Undo has handed
// it over the pointer is null, and deleting it does nothing.
MvGraphCommand::~MvGraphCommand()
{
    delete m_removedNode;
}

MvCommandSyntax MvGraphCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Manipulates the face graph."));
    syntax.AddArg(Arg("-cl", "-clear", MvCommandArgFlag, "removes everything in the face graph (this is not undoable)", true));
    syntax.AddArg(Arg("-lo", "-layout", MvCommandArgFlag, "computes and displays a new graph layout"));
    syntax.AddArg(Arg("-zf", "-zoomtofit", MvCommandArgFlag, "zooms to fit the entire graph in the display"));
    syntax.AddArg(Arg("-an", "-addnode", MvCommandArgFlag, "puts the command into add node mode"));
    syntax.AddArg(Arg("-nt", "-nodetype", MvCommandArgString,
                      "specifies the type of node to add (MvCombinerNode, MvMorphTargetNode, etc); used in conjunction with -addnode"));
    syntax.AddArg(Arg("-n", "-name", MvCommandArgString,
                      "specifies the name of the node; required with -addnode, -removenode, and -editnode"));
    syntax.AddArg(Arg("-nx", "-nodex", MvCommandArgInt32,
                      "the x coordinate of the node position in the face graph editor; used in conjunction with -addnode"));
    syntax.AddArg(Arg("-ny", "-nodey", MvCommandArgInt32,
                      "the y coordinate of the node position in the face graph editor; used in conjunction with -addnode"));
    syntax.AddArg(Arg("-rn", "-removenode", MvCommandArgFlag, "puts the command into remove node mode"));
    syntax.AddArg(Arg("-en", "-editnode", MvCommandArgFlag, "puts the command into edit node mode"));
    syntax.AddArg(Arg("-min", "-minimum", MvCommandArgFloat,
                      "the minimum value the node is allowed to assume; used in conjunction with -addnode and -editnode"));
    syntax.AddArg(Arg("-max", "-maximum", MvCommandArgFloat,
                      "the maximum value the node is allowed to assume; used in conjunction with -addnode and -editnode"));
    syntax.AddArg(Arg("-io", "-inputop", MvCommandArgString,
                      "the input operation of the node (sum, mul, min, or max); used in conjunction with -addnode and -editnode"));
    syntax.AddArg(Arg("-l", "-link", MvCommandArgFlag, "puts the command into link mode"));
    syntax.AddArg(Arg("-u", "-unlink", MvCommandArgFlag, "puts the command into unlink mode"));
    syntax.AddArg(Arg("-el", "-editlink", MvCommandArgFlag, "puts the command into edit link mode"));
    syntax.AddArg(Arg("-f", "-from", MvCommandArgString,
                      "specifies the link origin node; used in conjunction with -link, -editlink, and -unlink"));
    syntax.AddArg(Arg("-t", "-to", MvCommandArgString,
                      "specifies the link termination node; used in conjunction with -link, -editlink, and -unlink"));
    syntax.AddArg(Arg("-lf", "-linkfn", MvCommandArgString,
                      "specifies the type of link function (linear, corrective, etc); used in conjunction with -link and -editlink"));
    syntax.AddArg(Arg("-lp", "-linkfnparams", MvCommandArgStringArray,
                      "a list of link function parameters in parameter=value format (e.g. m=1|b=0); used in conjunction with -link and -editlink"));
    syntax.AddArg(Arg("-it", "-interp", MvCommandArgString, "", true));
    syntax.AddArg(Arg("-up", "-userprops", MvCommandArgStringArray,
                      "a list of user properties for the node in property|value format (e.g. MyProp|my_prop_value); used in conjunction with -addnode and -editnode"));
    syntax.AddArg(Arg("-nr", "-norefresh", MvCommandArgFlag, "", true));
    return syntax;
}

MvCommandResult MvGraphCommand::Execute(const MvCommandArgList& args)
{
    // A lone layout or zoom changes no nodes or links, so it is taken out of the undo list by
    // clearing m_undoable.
    if (IsOnlyArg(args, "-layout"))
    {
        m_undoable = false;
        return MvSessionProxy::LayoutFaceGraph() ? MvCommandResult::Success : MvCommandResult::Failure;
    }
    if (IsOnlyArg(args, "-zoomtofit"))
    {
        m_undoable = false;
        return MvSessionProxy::ZoomToFitFaceGraph() ? MvCommandResult::Success : MvCommandResult::Failure;
    }
    if (IsOnlyArg(args, "-clear"))
    {
        m_undoable = false;
        MvActor* actor = nullptr;
        if (!MvSessionProxy::GetActor(actor))
            return MvCommandResult::Failure;
        actor->GetFaceGraph().Clear();
        MvSessionProxy::FaceGraphChanged();
        // Older undo steps name nodes that are gone now.
        m_flushesUndo = true;
        return MvCommandResult::Success;
    }

    if (args.HasArg(MvString("-addnode")))
    {
        m_addNode = true;
        if (!args.GetString(MvString("-nodetype"), m_nodeType) || m_nodeType.IsEmpty())
            return Fail("-nodetype was not specified!");
        args.GetInt32(MvString("-nodex"), m_nodeX);
        args.GetInt32(MvString("-nodey"), m_nodeY);
    }
    m_removeNode = args.HasArg(MvString("-removenode"));
    m_editNode = args.HasArg(MvString("-editnode"));

    // The three node modes share the name and the property arguments. Whether the node is selected
    // is noted here, before the edit, because a removal deselects it and Undo has to know whether
    // to select it again.
    if (m_addNode || m_removeNode || m_editNode)
    {
        MvString name;
        if (!args.GetString(MvString("-name"), name) || name.IsEmpty())
            return Fail("-name was not specified!");
        m_nodeName = MvName(name);
        m_wasSelected = MvSessionProxy::IsFaceGraphNodeSelected(m_nodeName);
        args.GetFloat(MvString("-minimum"), m_newMin);
        args.GetFloat(MvString("-maximum"), m_newMax);
        args.GetString(MvString("-inputop"), m_newInputOp);
        args.GetStringArray(MvString("-userprops"), m_newUserProps);
        m_noRefresh = args.HasArg(MvString("-norefresh"));
        // An edit has to name at least one property. Adding a node needs none, as the new node
        // then keeps the values it was constructed with.
        if (m_editNode && MvIsUnset(m_newMin) && MvIsUnset(m_newMax) && m_newInputOp.IsEmpty() &&
            m_newUserProps.IsEmpty())
            return Fail("no properties for -editnode!");
        // A name without its value would read past the list.
        if (m_editNode && m_newUserProps.Length() % 2 != 0)
            return Fail("invalid user properties format for -editnode!");
        if (m_addNode && m_newUserProps.Length() % 2 != 0)
            return Fail("invalid user properties format for -addnode!");
    }

    if (args.HasArg(MvString("-link")))
    {
        m_link = true;
        if (!args.GetString(MvString("-linkfn"), m_linkFnName))
            return Fail("-linkfn was not specified!");
        args.GetString(MvString("-interp"), m_interp);
    }
    m_unlink = args.HasArg(MvString("-unlink"));
    if (args.HasArg(MvString("-editlink")))
    {
        m_editLink = true;
        args.GetString(MvString("-interp"), m_interp);
    }
    // The parameter texts are only stored here. They are parsed in RedoLinkPart, where the link
    // function that knows the parameter names and defaults has been found.
    if (m_link || m_unlink || m_editLink)
    {
        MvString from;
        MvString to;
        if (!args.GetString(MvString("-from"), from))
            return Fail("-from was not specified!");
        if (!args.GetString(MvString("-to"), to))
            return Fail("-to was not specified!");
        m_from = MvName(from);
        m_to = MvName(to);
        if (m_link || m_editLink)
        {
            if (!args.GetString(MvString("-linkfn"), m_linkFnName))
                return Fail("-linkfn was not specified!");
            args.GetStringArray(MvString("-linkfnparams"), m_linkFnParamTexts);
        }
    }

    // Put off until Redo has changed the graph, so that the layout and the zoom take in the new
    // node or link. Each flag is cleared once its action has succeeded, so a later redo does not
    // lay out or zoom again.
    m_layoutPending = args.HasArg(MvString("-layout"));
    m_zoomPending = args.HasArg(MvString("-zoomtofit"));
    return Redo();
}

MvCommandResult MvGraphCommand::Redo()
{
    // The node part comes first so that -link can name the node that -addnode has just added. The
    // || skips the link part when the node part fails.
    if (RedoNodePart() == MvCommandResult::Failure || RedoLinkPart() == MvCommandResult::Failure)
        return MvCommandResult::Failure;
    if (m_layoutPending)
    {
        if (!MvSessionProxy::LayoutFaceGraph())
            return MvCommandResult::Failure;
        m_layoutPending = false;
    }
    if (m_zoomPending)
    {
        if (!MvSessionProxy::ZoomToFitFaceGraph())
            return MvCommandResult::Failure;
        m_zoomPending = false;
    }
    return MvCommandResult::Success;
}

MvCommandResult MvGraphCommand::Undo()
{
    // The reverse of Redo: the link is undone while the nodes it joins are still there.
    if (UndoLinkPart() == MvCommandResult::Failure)
        return MvCommandResult::Failure;
    return UndoNodePart();
}

MvCommandResult MvGraphCommand::RedoNodePart()
{
    // The new node is built and checked completely before it enters the graph, so a failure up to
    // then only has to delete it.
    if (m_addNode)
    {
        const MvClass* nodeClass = MvClass::FindClassDesc(MvName(m_nodeType));
        if (!nodeClass)
            return Fail("unknown node type!");
        // Only a node class may be constructed on a caller's word.
        if (!nodeClass->IsKindOf(MvFaceGraphNode::StaticClass()))
            return Fail("invalid node type!");
        MvObject* object = nodeClass->ConstructObject();
        // The cast gives null both for no object and for one that is not a node; deleting a null
        // pointer is harmless.
        MvFaceGraphNode* node = dynamic_cast<MvFaceGraphNode*>(object);
        if (!node)
        {
            delete object;
            return Fail("invalid node type!");
        }
        node->SetName(m_nodeName);
        // An actor is saved and loaded only within the compiled graph's bound.
        MvActor* actor = nullptr;
        // Counts the node about to be added, in 64 bits so that the + 1 cannot wrap. Without an
        // actor the bound is not tested, and the add below decides.
        if (MvSessionProxy::GetActor(actor) && actor)
            if (const uint64_t count = uint64_t{actor->GetFaceGraph().GetNumNodes()} + 1;
                !MvCompiledFaceGraph::IsWithinDependentsBound(count))
            {
                delete node;
                return Fail(MvCompiledFaceGraph::DescribeDependentsBound(count).GetData());
            }
        if (!ApplyNodeProperties(node))
        {
            delete node;
            return Fail("could not set node properties!");
        }
        // The node belongs to this method until the add succeeds and to the graph from then on, so
        // it is deleted only on the failing path.
        if (!MvSessionProxy::AddFaceGraphNode(node))
        {
            delete node;
            return Fail("duplicate node, invalid session, or NULL node!");
        }
        // Both coordinates are needed: with either at -1 no position is set. On a redo they hold
        // the position that the undo recorded.
        if (m_nodeX != -1 && m_nodeY != -1)
            MvSessionProxy::SetFaceGraphNodePosition(m_nodeName, m_nodeX, m_nodeY);
        return MvSessionProxy::FaceGraphNodeAdded(node) ? MvCommandResult::Success : Fail("session error!");
    }
    if (m_removeNode)
    {
        MvFaceGraphNode* node = nullptr;
        if (!MvSessionProxy::GetFaceGraphNode(m_nodeName, node))
            return Fail("could not get node!");
        if (m_wasSelected)
            MvSessionProxy::DeselectFaceGraphNode(m_nodeName);
        // The clone and the link records are made afresh on each redo, so they match the graph as
        // it is just before this removal. The delete frees a clone still held from an earlier run
        // that did not get as far as an undo.
        delete m_removedNode;
        m_removedNode = node->Clone();
        m_inputLinks.Clear();
        m_outputLinks.Clear();
        for (uint32_t i = 0; i < node->GetNumInputLinks(); ++i)
        {
            const MvFaceGraphNodeLink& link = node->GetInputLink(i);
            m_inputLinks.PushBack({link.GetSourceName(), link.GetLinkFnName(), link.GetFunctionParameters()});
        }
        // A link is stored as an input link of the node it leads to. To find the links that leave
        // this node, the input links of its output nodes are searched for those whose source is
        // this node.
        for (uint32_t i = 0; i < node->GetNumOutputNodes(); ++i)
        {
            const MvFaceGraphNode* holder = node->GetOutputNode(i);
            for (uint32_t j = 0; j < holder->GetNumInputLinks(); ++j)
            {
                const MvFaceGraphNodeLink& link = holder->GetInputLink(j);
                if (link.GetSourceNode() == node)
                    m_outputLinks.PushBack({holder->GetName(), link.GetLinkFnName(), link.GetFunctionParameters()});
            }
        }
        // Has to be read before the removal, while the name still leads to a node; Undo puts the
        // restored node back there.
        MvSessionProxy::GetFaceGraphNodePosition(m_nodeName, m_nodeX, m_nodeY);
        if (!MvSessionProxy::RemoveFaceGraphNode(node))
            return Fail("could not delete node!");
        return Refresh();
    }
    if (m_editNode)
    {
        MvFaceGraphNode* node = nullptr;
        if (!MvSessionProxy::GetFaceGraphNode(m_nodeName, node))
            return Fail("could not get node!");
        // Saving comes before applying, and on each redo again, so Undo returns to the values the
        // node had just before this run.
        if (!SaveNodeProperties(node))
            return Fail("could not save node properties!");
        if (!ApplyNodeProperties(node))
            return Fail("could not set node properties!");
        // Skips only the notice to the session: the properties are already changed. Undoing the
        // edit refreshes in either case.
        if (m_noRefresh)
        {
            Warn(MvString("Not refreshing"));
            return MvCommandResult::Success;
        }
        return Refresh();
    }
    return MvCommandResult::Success;
}

// Both pointers may be used only after true. On false the message has been printed, so callers
// just return Failure.
bool MvGraphCommand::FindLinkNodes(MvFaceGraphNode*& from, MvFaceGraphNode*& to)
{
    if (!MvSessionProxy::GetFaceGraphNode(m_from, from))
    {
        Fail("from node not found!");
        return false;
    }
    if (!MvSessionProxy::GetFaceGraphNode(m_to, to))
    {
        Fail("to node not found!");
        return false;
    }
    return true;
}

// Takes back the node that this same run added when its link turns out to be invalid. It answers
// Failure even when the removal works, because the command as a whole has failed.
MvCommandResult MvGraphCommand::RemoveAddedNode()
{
    MvFaceGraphNode* node = nullptr;
    if (!MvSessionProxy::GetFaceGraphNode(m_nodeName, node))
        return Fail("could not get node!");
    if (!MvSessionProxy::RemoveFaceGraphNode(node))
        return Fail("could not delete node!");
    Refresh();
    return MvCommandResult::Failure;
}

MvCommandResult MvGraphCommand::RedoLinkPart()
{
    MvFaceGraphNode* from = nullptr;
    MvFaceGraphNode* to = nullptr;
    if (m_link)
    {
        if (!FindLinkNodes(from, to))
            return MvCommandResult::Failure;
        const MvLinkFn* linkFn = MvLinkFn::FindLinkFn(MvName(m_linkFnName));
        if (!linkFn)
            return Fail("link function not found!");
        // Parsed before the link is made, so bad parameters add no link. A node added by this run
        // is taken out again, which leaves neither half of the command in the graph.
        if (!ParseLinkFnParams(linkFn))
        {
            Fail("invalid link fn params!");
            if (m_addNode)
                RemoveAddedNode();
            return MvCommandResult::Failure;
        }
        if (!MvSessionProxy::AddFaceGraphLink(from, to, linkFn->GetName(), m_newParams))
            return Fail("could not add link!");
        return Refresh();
    }
    if (m_unlink)
    {
        if (!FindLinkNodes(from, to))
            return MvCommandResult::Failure;
        // Reads the link's function and parameters while it still exists; UndoLinkPart makes the
        // link anew from them.
        if (!MvSessionProxy::GetFaceGraphLink(from, to, m_oldLinkFnName, m_oldParams))
            return Fail("could not get link!");
        if (!MvSessionProxy::RemoveFaceGraphLink(from, to))
            return Fail("could not remove link!");
        return Refresh();
    }
    if (m_editLink)
    {
        if (!FindLinkNodes(from, to))
            return MvCommandResult::Failure;
        if (!MvSessionProxy::GetFaceGraphLink(from, to, m_oldLinkFnName, m_oldParams))
            return Fail("could not get link!");
        const MvLinkFn* linkFn = MvLinkFn::FindLinkFn(MvName(m_linkFnName));
        if (!linkFn)
            return Fail("link function not found!");
        // The edit replaces the complete parameter list. A parameter that is not named gets the
        // new function's default, not the value the link had: if a link has m=2 and b=1 and only
        // m=3 is given, b goes back to its default.
        if (!ParseLinkFnParams(linkFn))
            return Fail("invalid get link fn params!");
        if (!MvSessionProxy::EditFaceGraphLink(from, to, linkFn, m_newParams))
            return Fail("could not edit link!");
        return Refresh();
    }
    return MvCommandResult::Success;
}

MvCommandResult MvGraphCommand::UndoLinkPart()
{
    MvFaceGraphNode* from = nullptr;
    MvFaceGraphNode* to = nullptr;
    if (m_link)
    {
        // Removing the added node takes its links with it.
        if (m_addNode)
            return MvCommandResult::Success;
        if (!FindLinkNodes(from, to))
            return MvCommandResult::Failure;
        if (!MvSessionProxy::RemoveFaceGraphLink(from, to))
            return Fail("could not remove link!");
        return Refresh();
    }
    // Removing and editing a link record the same two things, the old function name and the old
    // parameters. They differ only in whether the link has to be added again or changed back.
    if (m_unlink || m_editLink)
    {
        if (!FindLinkNodes(from, to))
            return MvCommandResult::Failure;
        const MvLinkFn* linkFn = MvLinkFn::FindLinkFn(MvName(m_oldLinkFnName));
        if (!linkFn)
            return Fail("link function not found!");
        if (m_unlink)
        {
            if (!MvSessionProxy::AddFaceGraphLink(from, to, linkFn->GetName(), m_oldParams))
                return Fail("could not add link!");
        }
        else if (!MvSessionProxy::EditFaceGraphLink(from, to, linkFn, m_oldParams))
            return Fail("could not edit link!");
        return Refresh();
    }
    return MvCommandResult::Success;
}

MvCommandResult MvGraphCommand::UndoNodePart()
{
    if (m_addNode)
    {
        MvFaceGraphNode* node = nullptr;
        if (!MvSessionProxy::GetFaceGraphNode(m_nodeName, node))
            return Fail("could not get node!");
        // A later redo puts the node back where the user last had it.
        MvSessionProxy::GetFaceGraphNodePosition(m_nodeName, m_nodeX, m_nodeY);
        if (!MvSessionProxy::RemoveFaceGraphNode(node))
            return Fail("could not delete node!");
        return Refresh();
    }
    if (m_removeNode)
    {
        if (!m_removedNode)
            return Fail("could not undo node removal!");
        // The member is cleared as soon as the graph has taken the node, so the local pointer
        // serves for the link work that follows. When the add fails, the member keeps the clone
        // and the undo can be tried again.
        MvFaceGraphNode* node = m_removedNode;
        if (!MvSessionProxy::AddFaceGraphNode(node))
            return Fail("duplicate node, invalid session, or NULL node!");
        m_removedNode = nullptr;  // the face graph owns it now
        MvSessionProxy::SetFaceGraphNodePosition(m_nodeName, m_nodeX, m_nodeY);
        // A link has two ends that must agree: the input link on the node it leads to, and the
        // entry among the output nodes of its source. Both are set directly on the nodes, and the
        // session is told once at the end. A node that can no longer be found by name ends the
        // undo with Failure.
        for (const MvGraphLinkRecord& record : m_inputLinks)
        {
            MvFaceGraphNode* origin = nullptr;
            if (!MvSessionProxy::GetFaceGraphNode(record.otherNode, origin))
                return Fail("could not get input node!");
            node->AddInputLink(MvFaceGraphNodeLink(origin->GetName(), origin, record.linkFnName,
                                                   MvLinkFn::FindLinkFnType(record.linkFnName), record.params));
            origin->AddOutputNode(node);
        }
        // The roles are swapped here: the restored node is the source, and the other node holds
        // the link.
        for (const MvGraphLinkRecord& record : m_outputLinks)
        {
            MvFaceGraphNode* holder = nullptr;
            if (!MvSessionProxy::GetFaceGraphNode(record.otherNode, holder))
                return Fail("could not get output node!");
            holder->AddInputLink(MvFaceGraphNodeLink(node->GetName(), node, record.linkFnName,
                                                     MvLinkFn::FindLinkFnType(record.linkFnName), record.params));
            node->AddOutputNode(holder);
        }
        if (Refresh() == MvCommandResult::Failure)
            return MvCommandResult::Failure;
        // Selected again only after the session has taken in the restored graph.
        if (m_wasSelected)
            MvSessionProxy::SelectFaceGraphNode(m_nodeName);
        return MvCommandResult::Success;
    }
    if (m_editNode)
    {
        MvFaceGraphNode* node = nullptr;
        if (!MvSessionProxy::GetFaceGraphNode(m_nodeName, node))
            return Fail("could not get node!");
        if (!RestoreNodeProperties(node))
            return MvCommandResult::Failure;
        return Refresh();
    }
    return MvCommandResult::Success;
}

// Warns and leaves the range as it is. The flag only picks which of the two limits the message
// names; equal limits give no warning.
void MvGraphCommand::WarnIfRangeInverted(MvFaceGraphNode* node, bool minimumGiven)
{
    if (minimumGiven && node->GetMax() < node->GetMin())
        Warn(NodeText(node, " has a minimum value that is greater than its maximum value."));
    else if (node->GetMin() > node->GetMax())
        Warn(NodeText(node, " has a maximum value that is less than its minimum value."));
}

bool MvGraphCommand::ApplyNodeProperties(MvFaceGraphNode* node)
{
    const bool minimumGiven = !MvIsUnset(m_newMin);
    if (minimumGiven)
    {
        // A limit that the node type fixes is skipped with a warning, and a clamped one is
        // reported too. Neither makes the command fail.
        if (node->HasFixedMin())
            Warn(MvString("This node type does not support setting a minimum -- ignored."));
        else if (!node->SetMin(m_newMin))
            Warn(MvString("A value was clamped to ensure the node minimum is less than or equal to zero."));
    }
    if (!MvIsUnset(m_newMax))
    {
        if (node->HasFixedMax())
            Warn(MvString("This node type does not support setting a maximum -- ignored."));
        else if (!node->SetMax(m_newMax))
            Warn(MvString("A value was clamped to ensure the node maximum is greater than or equal to zero."));
    }
    if (!m_newInputOp.IsEmpty())
    {
        // With a fixed operation the text is not even parsed, so an unknown name fails only on a
        // node whose operation can be set.
        if (node->HasFixedInputOperation())
            Warn(MvString("This node type does not support setting a node operation -- ignored."));
        else
        {
            const int32_t operation = ParseInputOp(m_newInputOp);
            if (operation < 0)
            {
                MvVM::PrintError(MvString("invalid input op!"), true);
                return false;
            }
            node->SetInputOperation(operation);
        }
    }
    WarnIfRangeInverted(node, minimumGiven);

    // The names are checked in a pass of their own, which reports each unknown one. The values are
    // set only when none is missing, so one wrong name leaves the node's user properties
    // untouched.
    bool missing = false;
    for (uint32_t i = 0; i + 1 < m_newUserProps.Length(); i += 2)
        if (node->FindUserProperty(MvName(m_newUserProps[i])) < 0)
        {
            MvString text = NodeText(node, " does not contain a user property named \"");
            text += m_newUserProps[i];
            text += "\"!";
            MvVM::PrintError(text, true);
            missing = true;
        }
    if (missing)
        return false;
    // The list holds name and value in turn: four texts give the pairs at 0 and 2. Testing i + 1
    // against the length keeps the value in range and also works for an empty list, where Length()
    // - 1 would wrap.
    for (uint32_t i = 0; i + 1 < m_newUserProps.Length(); i += 2)
    {
        const int32_t index = node->FindUserProperty(MvName(m_newUserProps[i]));
        // Works on a copy of the node's property, so the name and type carry over and only the
        // value is new when the copy replaces the original.
        MvFaceGraphNodeUserProperty property(node->GetUserProperty(static_cast<uint32_t>(index)));
        SetPropertyFromText(property, m_newUserProps[i + 1]);
        node->ReplaceUserProperty(property);
    }
    return true;
}

bool MvGraphCommand::SaveNodeProperties(MvFaceGraphNode* node)
{
    m_oldMin = node->GetMin();
    m_oldMax = node->GetMax();
    // An operation that has no text could not be restored later, so the edit is refused before
    // anything on the node has changed.
    const char* operation = InputOpText(node->GetInputOperation());
    if (!operation)
    {
        MvVM::PrintError(MvString("invalid input op!"), true);
        return false;
    }
    m_oldInputOp = MvString(operation);
    m_oldUserProps.Clear();
    // Keeps the complete set of user properties, not just those about to be edited, so restoring
    // needs no list of what was changed.
    for (uint32_t i = 0; i < node->GetNumUserProperties(); ++i)
        m_oldUserProps.PushBack(node->GetUserProperty(i));
    return true;
}

bool MvGraphCommand::RestoreNodeProperties(MvFaceGraphNode* node)
{
    // These limits came from this node, so unlike in ApplyNodeProperties the results are not
    // turned into warnings.
    node->SetMin(m_oldMin);
    node->SetMax(m_oldMax);
    const int32_t operation = ParseInputOp(m_oldInputOp);
    if (operation < 0)
    {
        MvVM::PrintError(MvString("invalid input op!"), true);
        return false;
    }
    node->SetInputOperation(operation);
    WarnIfRangeInverted(node, !MvIsUnset(m_newMin));
    for (const MvFaceGraphNodeUserProperty& property : m_oldUserProps)
        node->ReplaceUserProperty(property);
    return true;
}

bool MvGraphCommand::ParseLinkFnParams(const MvLinkFn* linkFn)
{
    // The values stand in the order of the function's parameters and start as its defaults, so
    // entries may come in any order and may leave some out. For a function with parameters m and
    // b, the single entry "b=0.5" gives m its default and b 0.5.
    m_newParams.Clear();
    for (int32_t i = 0; i < linkFn->GetNumParams(); ++i)
        m_newParams.PushBack(linkFn->GetParamDefault(i));
    for (const MvString& entry : m_linkFnParamTexts)
    {
        const char* text = entry.GetData();
        const char* equals = std::strchr(text, '=');
        // An entry without '=' names no parameter.
        if (!equals)
            return false;
        // The name is what stands before the first '=', spaces included: "m = 2" looks for "m "
        // and not for "m".
        const MvString name(text, static_cast<uint32_t>(equals - text));
        int32_t found = -1;
        for (int32_t i = 0; i < linkFn->GetNumParams() && found < 0; ++i)
            if (linkFn->GetParamName(i) == name)
                found = i;
        // One unknown name fails the whole list. Callers use m_newParams only after true, so a
        // half-filled list does not reach a link.
        if (found < 0)
            return false;
        // Reads from just behind the '='. Text that is no number gives 0, and a later entry for
        // the same parameter replaces an earlier one.
        m_newParams[static_cast<uint32_t>(found)] = static_cast<float>(std::atof(equals + 1));
    }
    return true;
}

MV_NAMESPACE_END
