#include "commands/MvRenameCommand.h"

#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "session/MvSessionHost.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvRenameCommand, MvCommand, 0)

using namespace MvCommandHelpers;

namespace {

// While the name-table entry is renamed, the animations of that name wait
// under this one: a group keys its animations by name, and a key must not
// change its text under the tree.
const char* const kHelperName = "__$MvInternalRenameHelperName__";

// Takes every animation named from out of its group and adds it back named
// to, in every group of the actor.
void RenameAnims(MvActor& actor, const MvName& from, const MvName& to)
{
    for (uint32_t i = 0; i < actor.GetNumAnimGroups(); ++i)
    {
        MvAnimGroup& group = actor.GetAnimGroup(i);
        MvAnim* anim = group.DetachAnim(from);
        if (!anim)
            continue;
        anim->SetName(to);
        if (!group.AddAnim(anim))
            delete anim;
    }
}

constexpr MvActorDataChangedFlag kRenameChanges =
    ADCF_FaceGraph | ADCF_Curves | ADCF_Animations | ADCF_AnimGroups | ADCF_Workspaces | ADCF_NodeGroups | ADCF_Name;

}  // namespace

MvRenameCommand::MvRenameCommand() { m_flushesUndo = true; }

MvCommandSyntax MvRenameCommand::GetSyntax()
{
    MvCommandSyntax syntax(
        MvString("Renames all instances of the given name (this is powerful and dangerous; use with care)."));
    syntax.AddArg(Arg("-n", "-name", MvCommandArgString, "the name to rename"));
    syntax.AddArg(Arg("-t", "-to", MvCommandArgString, "the new name"));
    return syntax;
}

MvCommandResult MvRenameCommand::Execute(const MvCommandArgList& args)
{
    MvString oldText;
    MvString newText;
    if (!GetRequiredString(args, "-name", oldText))
        return Fail(MvString("-name was not specified!"));
    if (!GetRequiredString(args, "-to", newText))
        return Fail(MvString("-to was not specified!"));
    if (oldText == newText)
        return Fail(MvString("-name is the same as -to!"));
    if (!MvName::Exists(oldText.GetData()))
        return Fail(MvString("name does not exist!"));

    MvName name(oldText);
    const MvName helper(kHelperName);
    MvActor* actor = MvSessionProxy::GetCurrentActor();
    if (actor)
        RenameAnims(*actor, name, helper);
    if (!name.Rename(newText.GetData()))
    {
        if (actor)
            RenameAnims(*actor, helper, name);
        return Fail(MvString("The requested name already exists in the name table or the operation was refused (e.g. "
                             "trying to rename a class name or link function name)."));
    }
    if (actor)
    {
        RenameAnims(*actor, helper, name);
        // The entry keeps its place in the face graph's index under the old
        // text until the graph re-keys it.
        actor->GetFaceGraph().RekeyNode(oldText.GetData(), name.GetAsCstr());
        MvSessionProxy::GetHost().ChangeWorkspaceNodeName(oldText, name.GetAsString());
    }
    if (!MvSessionProxy::ActorInternalDataChanged(kRenameChanges))
        return Fail(MvString("internal session error!"));
    MvSessionProxy::SetActorModified(true);
    return MvCommandResult::Success;
}

MV_NAMESPACE_END
