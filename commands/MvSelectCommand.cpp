/*
 * Changes what is selected in the interface and remembers enough of the earlier selection to bring
 * it back. Execute checks the type, captures the present selection, reads the remaining arguments
 * and then calls Redo, which does the selecting for the first run and for later ones. Redo works
 * from the captured lists and not from the live selection, so repeating it asks for the same
 * result. Undo pushes the captured state back. Workspace and camera selections leave this path
 * early and keep nothing to undo.
 */
#include "commands/MvSelectCommand.h"

#include "console/MvConsoleLog.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyEvents.h"
#include "session/MvSessionProxyKeySelection.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvSelectCommand, MvCommand, 0)

using namespace MvCommandHelpers;

namespace {

// The command keeps its lists as text, the form in which arguments arrive and BuildSelection
// compares them; names are made just before a session call.
MvArray<MvName> ToNames(const MvArray<MvString>& texts)
{
    MvArray<MvName> names(texts.Length());
    for (const MvString& text : texts)
        names.PushBack(MvName(text));
    return names;
}

MvArray<MvString> ToTexts(const MvArray<MvName>& names)
{
    MvArray<MvString> texts(names.Length());
    for (const MvName& name : names)
        texts.PushBack(MvString(name.GetAsCstr()));
    return texts;
}

MvArray<MvString> One(const MvString& text)
{
    MvArray<MvString> list;
    list.PushBack(text);
    return list;
}

bool Contains(const MvArray<MvString>& list, const MvString& text)
{
    for (const MvString& item : list)
        if (item == text)
            return true;
    return false;
}

// Used for the types that hold one selected item; an empty list gives an empty text, so callers
// need no length check.
MvString FirstOf(const MvArray<MvString>& list) { return list.IsEmpty() ? MvString() : list[0]; }

}  // namespace

// The default for most types; SelectViewportItem turns it off again for workspace and camera.
MvSelectCommand::MvSelectCommand() { m_undoable = true; }

MvCommandSyntax MvSelectCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Selects objects in the interface."));
    syntax.AddArg(Arg("-t", "-type", MvCommandArgString,
                      "(required) specifies the type of selection (can be node, nodegroup, link, animgroup, anim, "
                      "curve, workspace, or camera) [note workspace and camera selection is not undoable and only "
                      "applies to the primary viewport]"));
    syntax.AddArg(Arg("-c", "-clear", MvCommandArgFlag, "clears the selection"));
    syntax.AddArg(Arg("-nz", "-nozoom", MvCommandArgFlag,
                      "do not zoom the face graph editor to the new node selection (valid for node selections only)"));
    syntax.AddArg(Arg("-a", "-add", MvCommandArgFlag,
                      "adds items to the current selection keeping the existing selection intact"));
    syntax.AddArg(Arg("-r", "-remove", MvCommandArgFlag,
                      "removes items from the current selection keeping the other items in the selection intact"));
    syntax.AddArg(Arg("-n", "-names", MvCommandArgStringArray, "the list of names to add or remove from the selection"));
    syntax.AddArg(Arg("-g", "-group", MvCommandArgString, "specifies the animation group name for anim selections"));
    syntax.AddArg(Arg("-n1", "-node1", MvCommandArgString, "specifies the link origin node for link selections"));
    syntax.AddArg(Arg("-n2", "-node2", MvCommandArgString, "specifies the link terminating node for link selections"));
    return syntax;
}

// The flags are tried in the order clear, add, remove, and with none set the given names replace
// the selection. With previous [a, b] and given [b, c], add yields [a, b, b, c] since duplicates
// are not filtered here, remove yields [a], and no flag yields [b, c].
MvArray<MvString> MvSelectCommand::BuildSelection(const MvArray<MvString>& previous, const MvArray<MvString>& given,
                                                  bool clear, bool add, bool remove, bool emptyWhenCleared)
{
    MvArray<MvString> list;
    if (clear)
    {
        // Types with a single selected item get one empty entry to stand for "nothing selected";
        // nodes and curves use a truly empty list.
        if (!emptyWhenCleared)
            list.PushBack(MvString());
        return list;
    }
    if (add)
    {
        list = previous;
        for (const MvString& name : given)
            list.PushBack(name);
        return list;
    }
    if (remove)
    {
        for (const MvString& name : previous)
            if (!Contains(given, name))
                list.PushBack(name);
        return list;
    }
    return given;
}

MvCommandResult MvSelectCommand::Execute(const MvCommandArgList& args)
{
    if (!args.GetString(MvString("-type"), m_type))
        return Fail(MvString("-type was not specified!"));
    // Leaves before CapturePrevious, because these two types have no earlier state to restore.
    if (m_type == "workspace" || m_type == "camera")
        return SelectViewportItem(args, m_type == "camera");

    m_clear = args.HasArg(MvString("-clear"));
    m_zoom = !args.HasArg(MvString("-nozoom"));
    // Unknown types must be refused before the capture: CapturePrevious treats whatever it does
    // not recognise as a curve selection.
    if (m_type != "node" && m_type != "link" && m_type != "nodegroup" && m_type != "animgroup" && m_type != "anim" &&
        m_type != "curve")
        return Fail(MvString("unknown object type!"));
    // Has to run before Redo changes the selection, or Undo would restore the new state.
    if (!CapturePrevious())
        return MvCommandResult::Failure;
    // A link is given by its two end nodes and not by -names, so both are required unless the
    // selection is being cleared.
    if (m_type == "link" && !m_clear)
    {
        if (!args.GetString(MvString("-node1"), m_node1))
            return Fail(MvString("-node1 was not specified!"));
        if (!args.GetString(MvString("-node2"), m_node2))
            return Fail(MvString("-node2 was not specified!"));
    }
    if (!m_clear)
    {
        const bool named = args.GetStringArray(MvString("-names"), m_names);
        if (named)
        {
            // When both flags are present -add wins, so the two are never true together.
            m_add = args.HasArg(MvString("-add"));
            m_remove = !m_add && args.HasArg(MvString("-remove"));
        }
        if (args.GetString(MvString("-group"), m_group))
        {
            if (m_type != "anim")
                return Fail(MvString("-group valid only for type \"anim\""));
            // CapturePrevious keeps only the animation's name for this type, so the group is
            // recorded here, and only when -group is about to change it.
            if (!MvSessionProxy::GetSelectedAnimGroup(m_previousGroup))
                return MvCommandResult::Failure;
        }
        if (!named && m_type != "link")
            return Fail(MvString("-names was not specified!"));
    }
    return Redo();
}

MvCommandResult MvSelectCommand::SelectViewportItem(const MvCommandArgList& args, bool camera)
{
    // Set before the checks, so a failed attempt is not undoable either.
    m_undoable = false;
    if (!args.GetStringArray(MvString("-names"), m_names))
        return Fail(MvString("-names was not specified!"));
    if (m_names.IsEmpty())
        return Fail(MvString("-names was empty!"));
    // Extra names are only warned about: [a, b] still selects a.
    if (m_names.Length() > 1)
        Warn(MvString(camera ? "multiple names passed to -names parameter when selecting a camera -- only the first "
                               "name will be used"
                             : "multiple names passed to -names parameter when selecting a workspace -- only the "
                               "first name will be used"));
    const bool selected = camera ? MvSessionProxy::SetPrimaryViewportCamera(m_names[0])
                                 : MvSessionProxy::SetPrimaryViewportWorkspace(m_names[0]);
    if (!selected)
        return Fail(MvString(camera ? "failed to select camera" : "failed to select workspace"));
    return MvCommandResult::Success;
}

bool MvSelectCommand::CapturePrevious()
{
    // Selecting a link also replaces the node selection, so the nodes are captured for both types
    // and the link's ends in addition for a link.
    if (m_type == "node" || m_type == "link")
    {
        MvArray<MvName> nodes;
        if (!MvSessionProxy::GetSelectedFaceGraphNodes(nodes))
            return false;
        m_previousNames = ToTexts(nodes);
        return m_type == "node" || MvSessionProxy::GetSelectedFaceGraphNodeLink(m_previousLinkNode1, m_previousLinkNode2);
    }
    if (m_type == "nodegroup")
    {
        MvString group;
        if (!MvSessionProxy::GetSelectedFaceGraphNodeGroup(group))
            return false;
        m_previousNames = One(group);
        return true;
    }
    if (m_type == "animgroup" || m_type == "anim")
    {
        // Changing the group or the animation can disturb everything below it, so the animation,
        // its curves and its keys are captured for both types.
        MvString group;
        if (!MvSessionProxy::GetSelectedAnimGroup(group) || !MvSessionProxy::GetSelectedAnim(m_previousAnim) ||
            !MvSessionProxy::GetSelectedAnimCurves(m_previousCurves))
            return false;
        // The key read only fails when no animation is selected, and then no
        // keys are: an empty capture, not a refusal of the selection.
        MvSessionProxy::GetSelectedKeys(m_previousKeyCurves, m_previousKeys);
        // The list holds the kind of object being selected, so BuildSelection can add to it or
        // remove from it without knowing the type.
        m_previousNames = One(m_type == "animgroup" ? group : m_previousAnim);
        return true;
    }
    // Only "curve" gets this far, as Execute has already refused other types.
    MvArray<MvName> curves;
    if (!MvSessionProxy::GetSelectedAnimCurves(curves))
        return false;
    m_previousNames = ToTexts(curves);
    return true;
}

MvCommandResult MvSelectCommand::Redo()
{
    const bool emptyWhenCleared = m_type == "node" || m_type == "curve";
    if (m_clear)
    {
        // With these emptied, the link branch below passes empty names and the anim branch leaves
        // the selected group as it is.
        m_node1 = MvString();
        m_node2 = MvString();
        m_group = MvString();
    }
    const MvArray<MvString> list = BuildSelection(m_previousNames, m_names, m_clear, m_add, m_remove, emptyWhenCleared);
    const auto result = [](bool ok) { return ok ? MvCommandResult::Success : MvCommandResult::Failure; };

    if (m_type == "link")
    {
        // The origin node is selected first and the link second; if the link is refused, the
        // captured nodes are put back.
        if (!MvSessionProxy::SetSelectedFaceGraphNodes(ToNames(One(m_node1)), m_zoom))
            return MvCommandResult::Failure;
        if (!MvSessionProxy::SetSelectedFaceGraphNodeLink(MvName(m_node1), MvName(m_node2)))
        {
            MvSessionProxy::SetSelectedFaceGraphNodes(ToNames(m_previousNames), m_zoom);
            return MvCommandResult::Failure;
        }
        return MvCommandResult::Success;
    }
    // An empty list is a valid selection for nodes and curves; the single-item types need a name
    // unless -clear was given.
    if (!m_clear && list.IsEmpty() && !emptyWhenCleared)
        return Fail(MvString("-names was empty!"));
    if (m_type == "node")
        return result(MvSessionProxy::SetSelectedFaceGraphNodes(ToNames(list), m_zoom));
    if (m_type == "nodegroup")
        return result(MvSessionProxy::SetSelectedFaceGraphNodeGroup(MvName(FirstOf(list))));
    if (m_type == "animgroup")
        return result(MvSessionProxy::SetSelectedAnimGroup(MvName(FirstOf(list))));
    if (m_type == "anim")
    {
        // The group goes first, because the animation name is meant within the group selected at
        // that moment.
        if (!m_group.IsEmpty() && !MvSessionProxy::SetSelectedAnimGroup(MvName(m_group)))
            return MvCommandResult::Failure;
        if (!MvSessionProxy::SetSelectedAnim(MvName(FirstOf(list))))
            return MvCommandResult::Failure;
        // Runs only once the animation is selected, since it reads group and animation back from
        // the session. Its outcome does not affect the command's result.
        UpdateOutOfDateTake();
        return MvCommandResult::Success;
    }
    if (m_type == "curve")
        return result(MvSessionProxy::SetSelectedAnimCurves(ToNames(list)));
    return Fail(MvString("unknown object type!"));
}

// Events whose target animations are gone are drawn again, only their
// groups; the rest of the take stays as the user saw it.
void MvSelectCommand::UpdateOutOfDateTake()
{
    MvString group;
    MvString anim;
    if (!MvSessionProxy::GetSelectedAnimGroup(group) || !MvSessionProxy::GetSelectedAnim(anim) || anim.IsEmpty())
        return;
    // Receives the ids that the partial take below is limited to.
    MvArray<int32_t> ids;
    if (MvSessionProxy::IsEventTakeCurrent(MvName(group), MvName(anim), ids))
        return;
    MvConsoleWarn("The take for %s.%s is out of date. Updating...", group.GetData(), anim.GetData());
    MvSessionProxy::GetEventTake(MvName(group), MvName(anim), m_outOfDateTake);
    // A failed draw would leave an empty take: the old one stays.
    m_updatedTake.Clear();
    // Redo can run more than once, so the member is cleared above to keep an earlier run's events
    // out of this take.
    if (!MvSessionProxy::CreatePartialTake(MvName(group), MvName(anim), ids, m_updatedTake))
        return;
    MvSessionProxy::SetEventTake(MvName(group), MvName(anim), m_updatedTake, false);
    MvSessionProxy::ActorInternalDataChanged(ADCF_Take);
}

// Curves are set before keys because the keys are recorded against their curves. Both results are
// ignored, so a failure here does not fail the undo.
void MvSelectCommand::RestoreCurvesAndKeys()
{
    MvSessionProxy::SetSelectedAnimCurves(m_previousCurves);
    MvSessionProxy::SetSelectedKeys(m_previousKeyCurves, m_previousKeys);
}

// Restores from the outside in: group, animation, then curves and keys. With restoreGroup the
// group comes from m_previousNames, which holds it for "animgroup"; otherwise that list holds the
// animation, and the group comes from m_previousGroup.
MvCommandResult MvSelectCommand::RestoreAnimSelection(bool restoreGroup)
{
    if (restoreGroup)
    {
        if (!MvSessionProxy::SetSelectedAnimGroup(MvName(FirstOf(m_previousNames))))
            return MvCommandResult::Failure;
        if (!m_previousAnim.IsEmpty())
            MvSessionProxy::SetSelectedAnim(MvName(m_previousAnim));
        RestoreCurvesAndKeys();
        return MvCommandResult::Success;
    }
    // Empty unless -group was given; without it the command never changed the group, so the
    // current one stays.
    if (!m_previousGroup.IsEmpty() && !MvSessionProxy::SetSelectedAnimGroup(MvName(m_previousGroup)))
        return MvCommandResult::Failure;
    // Curves and keys mean something only within their animation, so they are put back only if it
    // could be selected. The undo counts as done either way.
    if (MvSessionProxy::SetSelectedAnim(MvName(m_previousAnim)))
        RestoreCurvesAndKeys();
    return MvCommandResult::Success;
}

MvCommandResult MvSelectCommand::Undo()
{
    const auto result = [](bool ok) { return ok ? MvCommandResult::Success : MvCommandResult::Failure; };
    if (m_type == "node")
        return result(MvSessionProxy::SetSelectedFaceGraphNodes(ToNames(m_previousNames), m_zoom));
    if (m_type == "link")
    {
        bool ok = MvSessionProxy::SetSelectedFaceGraphNodes(ToNames(m_previousNames), m_zoom);
        // Both ends are needed to name a link; if no link was selected before, only the nodes are
        // restored.
        if (!m_previousLinkNode1.IsEmpty() && !m_previousLinkNode2.IsEmpty())
            ok = MvSessionProxy::SetSelectedFaceGraphNodeLink(MvName(m_previousLinkNode1),
                                                              MvName(m_previousLinkNode2)) &&
                 ok;
        return result(ok);
    }
    if (m_type == "nodegroup")
        return result(MvSessionProxy::SetSelectedFaceGraphNodeGroup(MvName(FirstOf(m_previousNames))));
    if (m_type == "animgroup")
        return RestoreAnimSelection(true);
    if (m_type == "anim")
        return RestoreAnimSelection(false);
    if (m_type == "curve")
        return result(MvSessionProxy::SetSelectedAnimCurves(ToNames(m_previousNames)));
    return Fail(MvString("unknown object type!"));
}

MV_NAMESPACE_END
