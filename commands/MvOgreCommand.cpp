/*
 * Maps console options to two targets: display switches go to the studio session as notifications,
 * and camera defaults go to console variables. GetSyntax declares the options, kDisplayPairs ties
 * the paired ones to their notifications, and Execute works through all of them in a fixed order
 * instead of stopping at the first match. One flag, done, gathers the outcome, so the command
 * succeeds once at least one option has taken effect. Without a session the notification options
 * do nothing, while the camera options still work because they go through MvVM.
 */
#include "commands/MvOgreCommand.h"

#include "console/MvConsoleLog.h"
#include "console/MvVM.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvOgreCommand, MvCommand, 0)

using namespace MvCommandHelpers;

namespace {

using Toggle = void (MvSessionNotifications::*)(MvNotificationSender, bool);

// A show and a hide option and the notification both send.
struct DisplayPair
{
    // Both names must match long names declared in GetSyntax, because Execute looks the options up
    // by these strings.
    const char* on;
    const char* off;
    // A pointer to a member function, called on the session with true for the "on" option and
    // false for the "off" option.
    Toggle toggle;
};

// A further on/off display needs a row here and its two options in GetSyntax; the loop in Execute
// then handles it without change.
const DisplayPair kDisplayPairs[] = {
    {"-showskeleton", "-hideskeleton", &MvSessionNotifications::OnToggleSkeleton},
    {"-showbonelabels", "-hidebonelabels", &MvSessionNotifications::OnToggleBoneLabelDisplay},
    {"-showboneweights", "-hideboneweights", &MvSessionNotifications::OnToggleBoneWeights},
    {"-shownormals", "-hidenormals", &MvSessionNotifications::OnToggleNormals},
    {"-enablewireframe", "-disablewireframe", &MvSessionNotifications::OnToggleWireframe},
    {"-showboundingbox", "-hideboundingbox", &MvSessionNotifications::OnToggleBoundingBox},
    {"-enabledefaultlighting", "-disabledefaultlighting", &MvSessionNotifications::OnToggleDefaultLighting},
};

// Returns false both when no variable of that name is found and when the variable refuses the
// value. The lookup is tested first, so SetFloat is not called on a null pointer.
bool SetVariable(const char* name, float value)
{
    MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString(name));
    return variable && variable->SetFloat(value);
}

}  // namespace

MvOgreCommand::MvOgreCommand() = default;

MvCommandSyntax MvOgreCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Controls Ogre-specific settings."));
    syntax.AddArg(Arg("-av", "-addviewport", MvCommandArgFlag, "adds a viewport"));
    syntax.AddArg(Arg("-ss", "-showskeleton", MvCommandArgFlag, "displays the mesh skeleton"));
    syntax.AddArg(Arg("-hs", "-hideskeleton", MvCommandArgFlag, "hides the mesh skeleton"));
    syntax.AddArg(Arg("-sbl", "-showbonelabels", MvCommandArgFlag, "displays bone labels over each bone in the scene"));
    syntax.AddArg(Arg("-hbl", "-hidebonelabels", MvCommandArgFlag, "hides the bone labels"));
    syntax.AddArg(Arg("-sbw", "-showboneweights", MvCommandArgFlag, "displays the mesh vertex bone weights"));
    syntax.AddArg(Arg("-hbw", "-hideboneweights", MvCommandArgFlag, "hides the mesh vertex bone weights"));
    syntax.AddArg(Arg("-sn", "-shownormals", MvCommandArgFlag, "displays the mesh vertex normals"));
    syntax.AddArg(Arg("-hn", "-hidenormals", MvCommandArgFlag, "hides the mesh vertex normals"));
    syntax.AddArg(Arg("-ewf", "-enablewireframe", MvCommandArgFlag, "enables wireframe rendering mode"));
    syntax.AddArg(Arg("-dwf", "-disablewireframe", MvCommandArgFlag, "disables wireframe rendering mode"));
    syntax.AddArg(Arg("-sbb", "-showboundingbox", MvCommandArgFlag, "displays the mesh bounding box"));
    syntax.AddArg(Arg("-hbb", "-hideboundingbox", MvCommandArgFlag, "hides the mesh bounding box"));
    syntax.AddArg(Arg("-edl", "-enabledefaultlighting", MvCommandArgFlag,
                      "enables the default lighting, disabling any lighting from the scene"));
    syntax.AddArg(Arg("-ddl", "-disabledefaultlighting", MvCommandArgFlag,
                      "disables the default lighting, enabling any lighting from the scene"));
    syntax.AddArg(Arg("-sbt", "-showbonetelemetry", MvCommandArgStringArray,
                      "a list of bone names to show transform information for"));
    syntax.AddArg(Arg("-hbt", "-hidebonetelemetry", MvCommandArgStringArray, "hides the bone telemetry information"));
    syntax.AddArg(Arg("-dfov", "-defaultfov", MvCommandArgFloat,
                      "sets the default field of view for Ogre cameras (in degrees; 0-180)"));
    syntax.AddArg(Arg("-dncd", "-defaultnearclipdistance", MvCommandArgFloat,
                      "sets the default near clipping distance for Ogre cameras"));
    syntax.AddArg(Arg("-dfcd", "-defaultfarclipdistance", MvCommandArgFloat,
                      "sets the default far clipping distance for Ogre cameras"));
    return syntax;
}

MvCommandResult MvOgreCommand::Execute(const MvCommandArgList& args)
{
    // May be null, so each option that sends a notification tests it before use.
    MvStudioSession* session = MvSessionProxy::GetSession();
    bool done = false;

    if (args.HasArg(MvString("-addviewport")) && session)
    {
        // Filled in by the notification. It starts as false, so a call that nobody answers is
        // reported as no viewport added.
        bool added = false;
        session->OnAddViewport(nullptr, added);
        if (!added)
            MvConsoleError("No viewport was added: there is no 3D view to add one to.");
        done = added;
    }
    // Every option given takes effect, in table order: a show and a hide
    // of one display on one line leave it hidden.
    for (const DisplayPair& pair : kDisplayPairs)
    {
        // The order typed on the line does not matter: "-hideskeleton -showskeleton" also sends
        // true first and false second.
        for (const bool show : {true, false})
        {
            if (!args.HasArg(MvString(show ? pair.on : pair.off)) || !session)
                continue;
            (session->*pair.toggle)(nullptr, show);
            session->OnRefresh(nullptr);
            done = true;
        }
    }
    // Telemetry stays out of the table because its notification also carries a list of bones. Show
    // and hide each read their own list, with show sent first, so a bone named in both is hidden
    // last.
    for (const bool show : {true, false})
    {
        MvArray<MvString> bones;
        if (!args.GetStringArray(MvString(show ? "-showbonetelemetry" : "-hidebonetelemetry"), bones) || !session)
            continue;
        session->OnToggleBoneTelemetryDataDisplay(nullptr, show, bones);
        session->OnRefresh(nullptr);
        done = true;
    }
    // Shared by the three reads below. It is used only after GetFloat has returned true, so one
    // option's number does not carry over to the next.
    float value = 0.0f;
    if (args.GetFloat(MvString("-defaultfov"), value))
    {
        // Both limits are excluded: 60 is accepted, while 0 and 180 print the error and leave the
        // variable alone. SetVariable stands to the left of || here and below, because "done ||
        // SetVariable(...)" would skip the call once an earlier option had succeeded.
        if (value > 0.0f && value < 180.0f)
            done = SetVariable("ogre_default_fov", value) || done;
        else
            MvConsoleError("Invalid value for -defaultfov! Value must be greater than 0 and less than 180.");
    }
    // The 3D view's change callbacks check the two distances.
    if (args.GetFloat(MvString("-defaultnearclipdistance"), value))
        done = SetVariable("ogre_default_near_clip_distance", value) || done;
    // Near and far are set independently, near first, so one can take effect although the other is
    // refused.
    if (args.GetFloat(MvString("-defaultfarclipdistance"), value))
        done = SetVariable("ogre_default_far_clip_distance", value) || done;
    // Success means that something took effect, not that everything did: a valid -showskeleton
    // next to a -defaultfov of 200 prints the error and still succeeds.
    return done ? MvCommandResult::Success : MvCommandResult::Failure;
}

MV_NAMESPACE_END
