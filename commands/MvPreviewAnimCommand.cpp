/*
 * Sets the 3D view's preview animation from command arguments in a way that can be undone. Execute
 * stores the settings the view reports now in m_previousSettings, fills m_settings from the
 * arguments and finishes through Redo. Redo and Undo differ only in which of the two sets they
 * pass to Apply, so Execute has to fill both before Undo has anything to restore. Apply looks the
 * session up afresh on each call, sends the settings, and announces what the view then reports.
 */
#include "commands/MvPreviewAnimCommand.h"

#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvPreviewAnimCommand, MvCommand, 0)

using namespace MvCommandHelpers;

namespace {

// Execute refuses a command line that holds none of these. An argument added to GetSyntax has to
// be added here too, or it is rejected when given alone.
const char* const kArgNames[] = {"-blendmode", "-animation", "-starttime", "-blendintime", "-blendouttime", "-loop"};

}  // namespace

MvPreviewAnimCommand::MvPreviewAnimCommand() { m_undoable = true; }

MvCommandSyntax MvPreviewAnimCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Controls the preview skeletal animation."));
    syntax.AddArg(Arg("-bm", "-blendmode", MvCommandArgString,
                      "sets the blending mode for previewing animations (can be movara or normal)"));
    syntax.AddArg(Arg("-a", "-animation", MvCommandArgString,
                      "sets the preview animation (for previewing skeletal animations)"));
    syntax.AddArg(Arg("-st", "-starttime", MvCommandArgFloat,
                      "sets the preview animation start time (for previewing skeletal animations)"));
    syntax.AddArg(Arg("-bit", "-blendintime", MvCommandArgFloat,
                      "sets the preview animation blend in time (for previewing skeletal animations)"));
    syntax.AddArg(Arg("-bot", "-blendouttime", MvCommandArgFloat,
                      "sets the preview animation blend out time (for previewing skeletal animations)"));
    syntax.AddArg(Arg("-l", "-loop", MvCommandArgSize,
                      "sets the preview animation loop state (for previewing skeletal animations); 0 for off, 1 for "
                      "on (default is off)"));
    return syntax;
}

MvCommandResult MvPreviewAnimCommand::Execute(const MvCommandArgList& args)
{
    bool any = false;
    for (const char* name : kArgNames)
        any = any || args.HasArg(MvString(name));
    if (!any)
        return Fail(MvString("invalid arguments!"));
    MvStudioSession* session = MvSessionProxy::GetSession();
    if (!session)
        return Fail(MvString("invalid session!"));

    // Read before anything is applied, because this is the state Undo returns to.
    session->OnGetPreviewAnimationSettings(nullptr, m_previousSettings);
    if (m_previousSettings.GetAnimName().IsEmpty())
    {
        // No preview animation was active: undoing switches it off again.
        MvPreviewAnimationSettings off;
        // Only the blend mode is carried over. The start, blend times and loop fall back to those
        // of a newly built settings object.
        off.SetBlendMode(m_previousSettings.GetBlendMode());
        off.SetAnimName(MvString());
        m_previousSettings = off;
    }

    MvString text;
    if (args.GetString(MvString("-blendmode"), text))
    {
        // Lowered first, so "Normal" passes as well as "normal". An unknown word fails before
        // Redo, so the view is left as it was.
        const MvString mode = text.ToLower();
        if (mode != "movara" && mode != "normal")
            return Fail(MvString("Invalid preview animation blend mode: must be either \"movara\" or \"normal\"!"));
        m_settings.SetBlendMode(mode == "normal" ? MvPreviewAnimationSettings::kNormalBlending
                                                 : MvPreviewAnimationSettings::kMovaraBlending);
    }
    // An absent argument leaves its field in m_settings alone; the values the view holds now are
    // not merged in.
    if (args.GetString(MvString("-animation"), text))
        m_settings.SetAnimName(text);
    float time = 0.0f;
    if (args.GetFloat(MvString("-starttime"), time))
        m_settings.SetStart(time);
    if (args.GetFloat(MvString("-blendintime"), time))
        m_settings.SetBlendIn(time);
    if (args.GetFloat(MvString("-blendouttime"), time))
        m_settings.SetBlendOut(time);
    uint32_t loop = 0;
    if (args.GetSize(MvString("-loop"), loop))
        m_settings.SetLoop(loop != 0);
    return Redo();
}

MvCommandResult MvPreviewAnimCommand::Redo() { return Apply(m_settings); }

MvCommandResult MvPreviewAnimCommand::Undo() { return Apply(m_previousSettings); }

MvCommandResult MvPreviewAnimCommand::Apply(const MvPreviewAnimationSettings& settings)
{
    MvStudioSession* session = MvSessionProxy::GetSession();
    if (!session)
        return Fail(MvString("invalid session!"));
    bool applied = false;
    // The outcome comes back through applied. The refresh runs before it is tested, so it happens
    // for a refused setting too.
    session->OnSetPreviewAnimationSettings(nullptr, settings, applied);
    session->OnRefresh(nullptr);
    if (!applied)
        return Fail(MvString("failed to apply preview animation settings!"));
    // Every view sees what the 3D view now holds.
    MvPreviewAnimationSettings current;
    session->OnGetPreviewAnimationSettings(nullptr, current);
    session->OnPreviewAnimationSettingsChanged(nullptr, current);
    return MvCommandResult::Success;
}

MV_NAMESPACE_END
