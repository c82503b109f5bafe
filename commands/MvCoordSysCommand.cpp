/*
 * Converts the rest pose and the bone pose nodes of the session's current actor in place by
 * applying one transform function to their bones. Execute checks the actor and stores the package
 * name; Redo fetches the actor afresh, maps the name to a conversion and runs it. Undo takes the
 * same path, since applying a conversion twice restores the start. No old transforms are stored,
 * so a new conversion must also be its own inverse or bring its own Undo.
 */
#include "commands/MvCoordSysCommand.h"

#include "console/MvConsoleLog.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvCoordSysCommand, MvCommand, 0)

using namespace MvCommandHelpers;

namespace {

using Conversion = MvTransform (*)(const MvTransform&);

MvTransform MirrorAlongX(const MvTransform& t)
{
    // Components not named here carry over from t: position (1, 2, 3) becomes (-1, 2, 3), and a
    // second call gives (1, 2, 3) again.
    MvTransform result = t;
    result.position.x = -t.position.x;
    result.rotation.x = -t.rotation.x;
    return result;
}

MvTransform ExchangeYAndZ(const MvTransform& t)
{
    // Reads come from t and writes go to result, so neither value is overwritten before it is
    // used: position (1, 2, 3) becomes (1, 3, 2).
    MvTransform result = t;
    result.position.y = t.position.z;
    result.position.z = t.position.y;
    result.rotation.y = t.rotation.z;
    result.rotation.z = t.rotation.y;
    return result;
}

// Transforms are replaced where they stand, exactly as converted: the rest
// pose keeps its order and its bone weights, and converting twice gives
// back the very bits converted.
void ConvertActor(MvActor& actor, Conversion convert)
{
    MvMasterBoneList& list = actor.GetMasterBoneList();
    for (uint32_t i = 0; i < list.GetNumRefBones(); ++i)
        list.SetRefBoneTransform(i, convert(list.GetRefBone(i).GetTransform()));
    const MvFaceGraph& graph = actor.GetFaceGraph();
    const MvClass* poseClass = MvBonePoseNode::StaticClass();
    for (auto it = graph.Begin(poseClass); it != graph.End(poseClass); ++it)
    {
        MvBonePoseNode* node = static_cast<MvBonePoseNode*>(*it);
        // The bones are changed in a local array and take effect in the node only through
        // SetBones.
        MvArray<MvBone> bones = node->GetBones();
        for (MvBone& bone : bones)
            bone.SetTransform(convert(bone.GetTransform()));
        node->SetBones(bones);
    }
    MvSessionProxy::FaceGraphChanged();
}

}  // namespace

MvCoordSysCommand::MvCoordSysCommand() { m_undoable = true; }

MvCommandSyntax MvCoordSysCommand::GetSyntax()
{
    MvCommandSyntax syntax(
        MvString("Converts to or from animation package coordinate systems (this command has been deprecated)."));
    syntax.AddArg(Arg("-sp", "-sourcepackage", MvCommandArgString,
                      "the source animation package name (can be maya, max, or xsi"));
    return syntax;
}

MvCommandResult MvCoordSysCommand::Execute(const MvCommandArgList& args)
{
    if (!MvSessionProxy::GetCurrentActor())
    {
        MvConsoleError("ERROR: no actor loaded!");
        return MvCommandResult::Failure;
    }
    // Only presence is checked here; an unknown name is refused in Redo, before any bone is
    // touched.
    if (!GetRequiredString(args, "-sourcepackage", m_package))
    {
        MvConsoleError("ERROR: invalid arguments (must specify -sourcepackage)!");
        return MvCommandResult::Failure;
    }
    return Redo();
}

MvCommandResult MvCoordSysCommand::Redo()
{
    MvActor* actor = MvSessionProxy::GetCurrentActor();
    if (!actor)
    {
        MvConsoleError("ERROR: no actor loaded!");
        return MvCommandResult::Failure;
    }
    const MvString& p = m_package;
    // Only all-lower and all-upper spellings match; Maya with one capital falls through to the
    // error.
    if (p == MvString("maya") || p == MvString("MAYA"))
    {
        MvConsoleMsg("Converting from Maya coordinate system...");
        ConvertFromMaya(*actor);
    }
    else if (p == MvString("max") || p == MvString("MAX"))
    {
        MvConsoleMsg("Converting from Max coordinate system...");
        ConvertFromMax(*actor);
    }
    else if (p == MvString("xsi") || p == MvString("XSI"))
    {
        MvConsoleMsg("Converting from XSI coordinate system...");
        ConvertFromXsi(*actor);
    }
    else
    {
        MvConsoleError("ERROR: invalid source package (must be maya, max, or xsi)!");
        return MvCommandResult::Failure;
    }
    MvSessionProxy::Refresh();
    MvConsoleMsg("Conversion complete.");
    return MvCommandResult::Success;
}

void MvCoordSysCommand::ConvertFromMaya(MvActor& actor) { ConvertActor(actor, MirrorAlongX); }

void MvCoordSysCommand::ConvertFromMax(MvActor& actor) { ConvertActor(actor, ExchangeYAndZ); }

void MvCoordSysCommand::ConvertFromXsi(MvActor& actor) { ConvertFromMaya(actor); }

MV_NAMESPACE_END
