/*
 * Moves the session's current time and can move it back. Execute records the old time and the
 * target, either seconds or a frame, and Apply hands the target to the session. Redo applies the
 * same target again, while Undo goes back in seconds even after a move by frame.
 */
#include "commands/MvCurrentTimeCommand.h"

#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvCurrentTimeCommand, MvCommand, 0)

using namespace MvCommandHelpers;

MvCurrentTimeCommand::MvCurrentTimeCommand() { m_undoable = true; }

MvCommandSyntax MvCurrentTimeCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Changes the current time."));
    syntax.AddArg(Arg("-n", "-new", MvCommandArgFloat, "the new time (in seconds)"));
    syntax.AddArg(Arg("-f", "-frame", MvCommandArgInt32, "the new time (in frames); used in lieu of -new"));
    syntax.AddArg(Arg("-p", "-prev", MvCommandArgFloat, "", true));
    syntax.AddArg(Arg("-ne", "-noeval", MvCommandArgFlag, "", true));
    return syntax;
}

MvCommandResult MvCurrentTimeCommand::Execute(const MvCommandArgList& args)
{
    // Read before Apply moves the time, or Undo would return to the new one. A given -prev
    // replaces the session's own value.
    if (!args.GetFloat(MvString("-prev"), m_previousTime))
        MvSessionProxy::GetCurrentTime(m_previousTime);
    // -new wins when both are given; with neither, the command fails before the time is moved.
    if (!args.GetFloat(MvString("-new"), m_newTime))
    {
        if (!args.GetInt32(MvString("-frame"), m_newFrame))
            return MvCommandResult::Failure;
        m_useFrame = true;
    }
    return Apply(!args.HasArg(MvString("-noeval")));
}

// -noeval counts for the first run only; a redo evaluates.
MvCommandResult MvCurrentTimeCommand::Redo() { return Apply(true); }

MvCommandResult MvCurrentTimeCommand::Undo()
{
    return MvSessionProxy::SetCurrentTime(m_previousTime, true) ? MvCommandResult::Success : MvCommandResult::Failure;
}

MvCommandResult MvCurrentTimeCommand::Apply(bool shouldEvaluate)
{
    // A frame is turned into seconds now, with the frame rate of the
    // animation selected at this moment.
    const bool applied = m_useFrame ? MvSessionProxy::SetCurrentFrame(static_cast<float>(m_newFrame), shouldEvaluate)
                                    : MvSessionProxy::SetCurrentTime(m_newTime, shouldEvaluate);
    return applied ? MvCommandResult::Success : MvCommandResult::Failure;
}

MV_NAMESPACE_END
