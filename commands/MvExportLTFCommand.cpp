/*
 * Checks the arguments of the deprecated LTF export and walks the animations it is asked for.
 * Execute takes one animation when -file is given and the loaded actor's whole set when -all and
 * -dir are; both paths end in ExportAnim, whose answer becomes the command's result. The batch
 * walk moves the session's selection along as it goes.
 */
#include "commands/MvExportLTFCommand.h"

#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/core/MvFileNamePart.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvExportLTFCommand, MvCommand, 0)

using namespace MvCommandHelpers;

MvExportLTFCommand::MvExportLTFCommand() { m_hidden = true; }

MvCommandSyntax MvExportLTFCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Exports an animation into the deprecated LTF format (this command has been deprecated)."));
    syntax.AddArg(Arg("-ag", "-animgroup", MvCommandArgString, "", true));
    syntax.AddArg(Arg("-an", "-animname", MvCommandArgString, "", true));
    syntax.AddArg(Arg("-a", "-all", MvCommandArgFlag, "", true));
    syntax.AddArg(Arg("-d", "-dir", MvCommandArgString, "", true));
    syntax.AddArg(Arg("-f", "-file", MvCommandArgString, "", true));
    syntax.AddArg(Arg("-ex", "-extratracks", MvCommandArgStringArray, "", true));
    return syntax;
}

MvCommandResult MvExportLTFCommand::Execute(const MvCommandArgList& args)
{
    MvArray<MvString> extraTracks;
    args.GetStringArray(MvString("-extratracks"), extraTracks);
    MvString file;
    // -file is looked at first, so it wins when -all is given as well.
    if (args.GetString(MvString("-file"), file))
    {
        MvString group;
        MvString anim;
        if (!args.GetString(MvString("-animgroup"), group) || !args.GetString(MvString("-animname"), anim))
            return Fail(MvString("-animgroup and -animname must both be specified!"));
        return ExportAnim(group, anim, extraTracks, file) ? MvCommandResult::Success : MvCommandResult::Failure;
    }
    MvString folder;
    if (args.HasArg(MvString("-all")) && args.GetString(MvString("-dir"), folder))
        return ExportAll(folder, extraTracks) ? MvCommandResult::Success : MvCommandResult::Failure;
    return MvCommandResult::Failure;
}

bool MvExportLTFCommand::ExportAnim(const MvString&, const MvString&, const MvArray<MvString>&, const MvString&)
{
    return false;
}

bool MvExportLTFCommand::ExportAll(const MvString& folder, const MvArray<MvString>& extraTracks)
{
    MvActor* actor = nullptr;
    if (!MvSessionProxy::GetActor(actor) || !actor)
        return false;
    MvString prefix(folder);
    // The empty test must come first, since Length() - 1 is no valid index in an empty text. A
    // folder that already ends in a separator is kept: "out" and "out/" both give "out/".
    if (prefix.IsEmpty() || (prefix[prefix.Length() - 1] != '/' && prefix[prefix.Length() - 1] != '\\'))
        prefix += "/";
    // Names are parts of the file name: none can lead out of the folder.
    prefix += MvFileNamePart(actor->GetName().GetAsString());
    for (uint32_t g = 0; g < actor->GetNumAnimGroups(); ++g)
    {
        MvAnimGroup& group = actor->GetAnimGroup(g);
        MvSessionProxy::SetSelectedAnimGroup(group.GetName());
        for (auto it = group.BeginAnims(); it != group.EndAnims(); ++it)
        {
            const MvName& name = it.GetValue()->GetName();
            MvSessionProxy::SetSelectedAnim(name);
            // Folder "out", actor "Bob", group "Idle" and animation "Blink" give
            // "out/Bob_Idle_Blink.ltf", as long as MvFileNamePart leaves those names as they are.
            MvString path = prefix;
            path += "_";
            path += MvFileNamePart(group.GetName().GetAsString());
            path += "_";
            path += MvFileNamePart(name.GetAsString());
            path += ".ltf";
            // The first failure ends the walk, and the selection stays on that animation.
            if (!ExportAnim(group.GetName().GetAsString(), name.GetAsString(), extraTracks, path))
                return false;
        }
    }
    // Also reached when the actor has no animations, which counts as success.
    return true;
}

MV_NAMESPACE_END
