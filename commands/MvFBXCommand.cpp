/*
 * Collects the settings for exporting one animation to FBX and hands them to the exporter it owns.
 * A setting starts from a built-in default, may be replaced by a console variable or by the
 * animation's own values, and is replaced last by an explicit argument. The session's selection
 * stands in for a missing group or animation name. That selection is saved before the checks and
 * put back once the exporter has returned.
 */
#include "commands/MvFBXCommand.h"

#include <strings.h>
#include <unistd.h>

#include "commands/MvFBXCommandImpl.h"
#include "commands/MvFilePathParts.h"
#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "runtime/animation/MvAnim.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyKeySelection.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvFBXCommand, MvCommand, 0)

using namespace MvCommandHelpers;

namespace {

// The text after the last '.' (the whole text without one) is "fbx" in
// any case.
bool EndsInFbx(const MvString& path)
{
    // The fallback to the whole path lets a bare "fbx" pass, while "walk" and "out/fbx" are
    // refused because the whole text is compared.
    const MvString extension = MvPathExtension(path);
    return strcasecmp(extension.IsEmpty() ? path.GetData() : extension.GetData(), "fbx") == 0;
}

// The selection an export disturbs, put back afterwards.
struct SavedSelection
{
    MvString group;
    MvString anim;
    MvArray<MvName> curves;
    MvArray<int32_t> keyCurves;
    MvArray<int32_t> keys;

    // The answers of the getters are not checked, so having nothing selected does not stop an
    // export.
    void Save()
    {
        MvSessionProxy::GetSelectedAnimGroup(group);
        MvSessionProxy::GetSelectedAnim(anim);
        MvSessionProxy::GetSelectedAnimCurves(curves);
        MvSessionProxy::GetSelectedKeys(keyCurves, keys);
    }
    // Goes from the group inwards to the keys, so that a narrower selection is set after the one
    // it lies in.
    void Restore() const
    {
        MvSessionProxy::SetSelectedAnimGroup(MvName(group));
        MvSessionProxy::SetSelectedAnim(MvName(anim));
        MvSessionProxy::SetSelectedAnimCurves(curves);
        MvSessionProxy::SetSelectedKeys(keyCurves, keys);
    }
};

}  // namespace

MvFBXCommand::MvFBXCommand(MvFBXCommandImpl* exporter) : m_exporter(exporter) {}

MvFBXCommand::~MvFBXCommand() { delete m_exporter; }

MvCommandSyntax MvFBXCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Exports an animation to an FBX file."));
    syntax.AddArg(Arg("-if", "-infile", MvCommandArgString, "the full path to the input .fbx file."));
    syntax.AddArg(Arg("-of", "-outfile", MvCommandArgString, "the full path to the output.fbx file to save"));
    syntax.AddArg(Arg("-an", "-anim", MvCommandArgString, "the name of the animation to export"));
    syntax.AddArg(Arg("-gr", "-group", MvCommandArgString, "the animation group the animation to export resides in"));
    syntax.AddArg(Arg("-fm", "-format", MvCommandArgInt32,
                      "the format index to pass into the FBX SDK; the default (-1) is the text format (warning: some "
                      "values > 0 can cause the FBX SDK to crash)"));
    syntax.AddArg(Arg("-fps", "-framerate", MvCommandArgFloat,
                      "the framerate used during animation baking (defaults to anim's frame rate)"));
    syntax.AddArg(Arg("-kp", "-keyprecision", MvCommandArgFloat,
                      "Sets the key reduction precision.  Use a negative number for no key reduction"));
    syntax.AddArg(Arg("-fs", "-fullskeleton", MvCommandArgBoolean,
                      "specifies whether ogre animations are taken into account, or only Movara output on the "
                      "reference bones (Default); set to true or false"));
    syntax.AddArg(Arg("-st", "-starttime", MvCommandArgFloat,
                      "the start time in seconds to begin exporting the animation.  Defaults to animation start "
                      "time, which can be before audio starts at time 0."));
    syntax.AddArg(Arg("-et", "-endtime", MvCommandArgFloat,
                      "the end time in seconds to complete exporting the animation. Defaults to animation end time, "
                      "which is the time of the last key in the animation or sub events."));
    return syntax;
}

MvCommandResult MvFBXCommand::Execute(const MvCommandArgList& args)
{
    // These values hold when neither a console variable, the animation nor an argument supplies
    // another.
    float frameRate = 24.0f;
    float keyPrecision = 0.001f;
    int32_t format = 0;
    bool fullSkeleton = false;
    float startTime = 0.0f;
    float endTime = 0.0f;
    if (MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString("fbx_export_format")))
        format = variable->GetInt();
    if (MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString("fbx_export_key_precision")))
        keyPrecision = variable->GetFloat();

    // The returns before the exporter call skip Restore; up to there this method only reads the
    // selection.
    SavedSelection selection;
    selection.Save();

    MvString inputFile;
    // With neither the argument nor the console variable, the path stays empty and fails the
    // suffix test below.
    if (!args.GetString(MvString("-infile"), inputFile))
        if (MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString("fbx_export_input_file")))
            inputFile = variable->GetString();
    if (!EndsInFbx(inputFile))
        return Fail(MvString("Invalid arguments (-infile must end in .fbx)!"));
    // F_OK asks only whether the path exists, not whether it can be read.
    if (access(inputFile.GetData(), F_OK) != 0)
        return Fail(MvString("The specified -infile does not exist!"));

    MvString group;
    if (!args.GetString(MvString("-group"), group) && !MvSessionProxy::GetSelectedAnimGroup(group))
        return Fail(MvString("No group specified and no group selected"));
    MvString animName;
    if (!args.GetString(MvString("-anim"), animName) && !MvSessionProxy::GetSelectedAnim(animName))
        return Fail(MvString("No anim specified and no group anim"));
    MvAnim* anim = nullptr;
    // An animation that is not found does not end the command here: the defaults of 24 frames per
    // second and times of 0 stay, and the names still go to the exporter.
    if (MvSessionProxy::GetAnim(MvName(group), MvName(animName), anim) && anim)
    {
        frameRate = anim->GetFrameRate();
        startTime = anim->GetStartTime();
        endTime = anim->GetEndTime();
    }

    MvString outputFile;
    if (!args.GetString(MvString("-outfile"), outputFile))
        return Fail(MvString("No output fbx file specified."));
    if (!EndsInFbx(outputFile))
        return Fail(MvString("Invalid arguments (-outfile must end in .fbx)!"));

    // Read last so that explicit arguments win: an animation at 30 frames per second with
    // -framerate 60 is exported at 60. This relies on a getter leaving its variable alone when the
    // argument is missing.
    args.GetInt32(MvString("-format"), format);
    args.GetFloat(MvString("-keyprecision"), keyPrecision);
    args.GetFloat(MvString("-framerate"), frameRate);
    args.GetFloat(MvString("-starttime"), startTime);
    args.GetFloat(MvString("-endtime"), endTime);
    args.GetBool(MvString("-fullskeleton"), fullSkeleton);

    // The FBX SDK's writer does not exist here.
    if (!m_exporter)
        return Fail(MvString("FBX support is disabled!"));
    const bool written = m_exporter->Export(group, animName, inputFile, outputFile, format, frameRate, keyPrecision,
                                            fullSkeleton, startTime, endTime);
    // Runs whether or not the file was written, so a failed export also gives the selection back.
    selection.Restore();
    return written ? MvCommandResult::Success : MvCommandResult::Failure;
}

MV_NAMESPACE_END
