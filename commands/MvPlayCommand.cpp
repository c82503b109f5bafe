/*
 * Starts playback of the selected animation through the session proxy, either whole or over a
 * given range. Execute handles -all first through PlayAll; otherwise it passes -start and -end on,
 * with kMvUnsetValue marking a bound that was not given.
 */
#include "commands/MvPlayCommand.h"

#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvRange.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvPlayCommand, MvCommand, 0)

using namespace MvCommandHelpers;

namespace {

// The whole selected animation: the time moves to its start, then the
// player runs from there to the end of the timeline's range.
bool PlayAll(bool loop)
{
    MvString group;
    MvString name;
    MvAnim* anim = nullptr;
    // Each step runs only if the one before it succeeded. The time must be moved before
    // PlayAnimation, because an unset start means playback from the current time.
    return MvSessionProxy::GetSelectedAnimGroup(group) && MvSessionProxy::GetSelectedAnim(name) &&
           MvSessionProxy::GetAnim(MvName(group), MvName(name), anim) &&
           MvSessionProxy::SetCurrentTime(anim->GetStartTime(), true) &&
           MvSessionProxy::PlayAnimation(kMvUnsetValue, kMvUnsetValue, loop);
}

}  // namespace

MvPlayCommand::MvPlayCommand() { m_modifiesState = false; }

MvCommandSyntax MvPlayCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Starts animation playback."));
    syntax.AddArg(Arg("-a", "-all", MvCommandArgFlag, "play the entire animation from start to finish"));
    syntax.AddArg(Arg("-s", "-start", MvCommandArgFloat,
                      "specifies the time to start playback (defaults to the current time); used in conjunction with "
                      "-end"));
    syntax.AddArg(Arg("-e", "-end", MvCommandArgFloat,
                      "specifies the time to end playback (defaults to the end of the animation); used in "
                      "conjunction with -start"));
    syntax.AddArg(Arg("-l", "-loop", MvCommandArgFlag, "loops the animation when present"));
    return syntax;
}

MvCommandResult MvPlayCommand::Execute(const MvCommandArgList& args)
{
    const bool loop = args.HasArg(MvString("-loop"));
    // With -all, the -start and -end options are not read at all, but -loop still applies.
    if (args.HasArg(MvString("-all")))
        return PlayAll(loop) ? MvCommandResult::Success : Fail(MvString("internal error!"));
    // Starting from the unset value tells a missing option from a given 0. "-start 0 -end 2" plays
    // that range, "-start 0" alone is refused, and with neither option both stay unset and the
    // defaults apply.
    float start = kMvUnsetValue;
    float end = kMvUnsetValue;
    args.GetFloat(MvString("-start"), start);
    args.GetFloat(MvString("-end"), end);
    // The unset value given on the line counts as not given.
    if (MvIsUnset(start) != MvIsUnset(end))
        return Fail(MvString("-start and -end must be specified together!"));
    if (!MvSessionProxy::PlayAnimation(start, end, loop))
        return Fail(MvString("internal error!"));
    return MvCommandResult::Success;
}

MV_NAMESPACE_END
