#include "commands/MvAnimSetCommand.h"

#include "session/MvCommandLineValue.h"
#include "session/MvMountedAnimSet.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyAnimSets.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvAnimSetCommand, MvCommand, 0)

using namespace MvCommandHelpers;

namespace {

// The session answers true also when the user declined to unmount a
// modified set; only a set that is gone counts as unmounted, so a declined
// unmount does not flush the history.
bool Unmount(const MvName& group)
{
    return MvSessionProxy::UnmountAnimSet(group) && MvFindMountedAnimSet(group) < 0;
}

}  // namespace

MvAnimSetCommand::MvAnimSetCommand() { m_flushesUndo = true; }

MvCommandSyntax MvAnimSetCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Manipulates external animation sets."));
    syntax.AddArg(Arg("-m", "-mount", MvCommandArgString, "the full path to the .animset file to mount"));
    syntax.AddArg(Arg("-u", "-unmount", MvCommandArgString,
                      "the animation group name of the animation set to unmount"));
    syntax.AddArg(Arg("-i", "-import", MvCommandArgString, "the full path to the .animset file to import"));
    syntax.AddArg(Arg("-e", "-export", MvCommandArgString,
                      "the name of the animation group to export; must specify -to"));
    syntax.AddArg(Arg("-to", "-to", MvCommandArgString,
                      "the full path to the .animset file to export; used in conjunction with -export"));
    return syntax;
}

MvCommandResult MvAnimSetCommand::Execute(const MvCommandArgList& args)
{
    // The operations are tried in this order; the first that succeeds ends
    // the command.
    MvString value;
    // Said when nothing succeeded: the failures the session keeps silent.
    MvString reason;
    if (args.GetString(MvString("-mount"), value) && MvSessionProxy::MountAnimSet(value))
        return MvCommandResult::Success;
    if (args.GetString(MvString("-unmount"), value))
    {
        if (MvFindMountedAnimSet(MvName(value)) < 0)
            reason = MvString("No animation set is mounted as the group \"") + MvPrintableCommandLineValue(value) +
                     "\".";
        else if (Unmount(MvName(value)))
            return MvCommandResult::Success;
    }
    if (args.GetString(MvString("-import"), value) && MvSessionProxy::ImportAnimSet(value))
        return MvCommandResult::Success;
    if (args.GetString(MvString("-export"), value))
    {
        MvString path;
        if (!args.GetString(MvString("-to"), path))
            return Fail(MvString("-to must be specified!"));
        MvAnimGroup* group = nullptr;
        if (!MvSessionProxy::GetAnimGroup(MvName(value), group) || !group)
            reason = MvString("The actor has no animation group \"") + MvPrintableCommandLineValue(value) +
                     "\" to export.";
        else if (MvSessionProxy::ExportAnimSet(MvName(value), path))
            return MvCommandResult::Success;
    }
    return reason.IsEmpty() ? MvCommandResult::Failure : Fail(reason);
}

MV_NAMESPACE_END
