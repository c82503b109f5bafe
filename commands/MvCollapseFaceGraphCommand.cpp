/*
 * Builds a reduced actor for playing back the source's animations without its full face graph.
 * Execute loads the source file, passes it with an empty destination actor to MvCollapseFaceGraph,
 * and saves the result. That function copies the bones and phoneme map, clones the relevant nodes,
 * and bakes each animation down to curves for just those nodes. It notes which nodes received keys
 * and afterwards removes the others unless the caller forced them. The forced names therefore
 * count twice: once to admit a node and once to keep it.
 */
#include "commands/MvCollapseFaceGraphCommand.h"

#include "commands/MvCommandHelpers.h"
#include "commands/MvFilePathParts.h"
#include "console/MvConsoleLog.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphBaker.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/core/MvHashTable.h"
#include "runtime/core/MvLoadSave.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvCollapseFaceGraphCommand, MvCommand, 0)

using namespace MvCommandHelpers;

namespace {

// The names that received a curve with keys.
using NameSet = MvHashTable<MvString, bool, 12, const char*>;

const MvName kPayloadGroup("__CollapsedPayloadEventGroup__");
const MvName kPayloadAnim("__CollapsedPayloadEvent__");

bool IsForced(const MvName& name, const MvArray<MvString>& forcedNodes)
{
    for (const MvString& forced : forcedNodes)
        if (forced == name.GetAsCstr())
            return true;
    return false;
}

// The take of a collapsed animation: only the events with a payload, which
// must still be delivered, each pointing at no animation.
MvEventList PayloadTake(const MvEventList& take)
{
    MvEventList payloads;
    for (uint32_t i = 0; i < take.GetNumEvents(); ++i)
    {
        if (!take.GetEvent(i).HasPayload())
            continue;
        // Edits a copy, so the source take is unchanged. From five events of which two carry a
        // payload, the result holds those two, both under the same group and animation names.
        MvEvent event = take.GetEvent(i);
        event.SetGroupName(kPayloadGroup);
        event.SetAnimName(kPayloadAnim);
        payloads.AddEvent(event);
    }
    payloads.Sort();
    return payloads;
}

MvCommandResult Error(const char* text)
{
    MvConsoleError("%s", text);
    return MvCommandResult::Failure;
}

}  // namespace

// The listed kinds qualify whatever their name; any other kind needs its name in forcedNodes.
// Passing here is not final: a node of a listed kind is still dropped after baking if it got no
// keys and is not forced.
bool MvIsCollapseRelevantNode(int32_t compiledType, const MvName& name, const MvArray<MvString>& forcedNodes)
{
    switch (compiledType)
    {
    case CNT_BonePose:
    case CNT_MorphTarget:
    case CNT_MaterialParameter:
    case CNT_UnrealMaterialParameter:
    case CNT_UnrealMorph:
        return true;
    default:
        return IsForced(name, forcedNodes);
    }
}

bool MvCollapseFaceGraph(MvActor& source, MvActor& destination, const MvArray<MvString>& forcedNodes)
{
    destination.SetName(source.GetName());
    MvConsoleMsg("Processing actor %s...", source.GetNameAsCstr());
    MvConsoleMsg("Processing %u bones...", source.GetNumRefBones());
    for (uint32_t i = 0; i < source.GetNumRefBones(); ++i)
    {
        MvConsoleMsg("\t%s", source.GetRefBone(i).GetNameAsCstr());
        destination.AddRefBone(source.GetRefBone(i));
    }
    MvConsoleMsg("Constructing phoneme map...");
    destination.SetPhonemeMap(source.GetPhonemeMap());

    const MvCompiledFaceGraph& compiled = source.GetCompiledFaceGraph();
    MvConsoleMsg("Processing %u src nodes...", compiled.GetNumNodes());
    MvArray<MvName> relevant;
    for (uint32_t i = 0; i < compiled.GetNumNodes(); ++i)
        if (MvIsCollapseRelevantNode(compiled.nodes[i].type, compiled.names[i], forcedNodes))
            relevant.PushBack(compiled.names[i]);
    MvConsoleMsg("Gathered %u relevant nodes", relevant.Length());

    source.DecompileFaceGraph();
    MvConsoleMsg("Constructing collapsed face graph...");
    for (const MvName& name : relevant)
    {
        const MvFaceGraphNode* node = source.GetFaceGraph().FindNode(name);
        MvFaceGraphNode* clone = node ? node->Clone() : nullptr;
        // Reached both when the name has no node and when Clone returns null; a single such node
        // ends the whole collapse.
        if (!clone)
            return false;
        if (!destination.GetFaceGraph().AddNode(clone))
        {
            // The graph did not take the refused clone over, so it is freed here.
            delete clone;
            return false;
        }
    }
    destination.CompileFaceGraph();

    MvFaceGraphBakerWithPolicy<MvBakePolicyHighQuality> baker;
    baker.SetActor(&source);
    NameSet withCurves;
    uint32_t processed = 0;
    for (uint32_t g = 0; g < source.GetNumAnimGroups(); ++g)
    {
        MvAnimGroup& group = source.GetAnimGroup(g);
        MvConsoleMsg("Processing group %s containing %u anims...", group.GetNameAsCstr(), group.GetNumAnims());
        for (auto it = group.BeginAnims(); it != group.EndAnims(); ++it)
        {
            const MvAnim& anim = *it.GetValue();
            baker.SetAnimation(group.GetName(), anim.GetName());
            baker.Bake(relevant, true);
            // An animation with no result curves is left out entirely, events included. One that
            // has result curves but no keys in them is still added, with zero curves and its
            // payload events.
            if (baker.GetNumResultCurves() == 0)
                continue;
            MvAnim collapsed;
            collapsed.SetName(anim.GetName());
            collapsed.SetEventTake(PayloadTake(anim.GetEventTake()));
            for (uint32_t c = 0; c < baker.GetNumResultCurves(); ++c)
            {
                const MvAnimCurve& curve = baker.GetResultCurve(c);
                if (curve.GetNumKeys() == 0)
                    continue;
                collapsed.AddAnimCurve(curve);
                withCurves.Insert(curve.GetNameAsCstr(), true);
            }
            destination.AddAnim(group.GetName(), collapsed);
            ++processed;
            MvConsoleMsg("\tProcessed anim %s with %u curves", anim.GetNameAsCstr(), collapsed.GetNumAnimCurves());
        }
    }
    MvConsoleMsg("Processed %u animations", processed);

    destination.DecompileFaceGraph();
    // Unused names are gathered first and removed in a second loop; the graph is then compiled
    // again so that the removals reach its compiled form.
    MvArray<MvName> unused;
    const MvCompiledFaceGraph& collapsedGraph = destination.GetCompiledFaceGraph();
    for (uint32_t i = 0; i < collapsedGraph.GetNumNodes(); ++i)
    {
        const MvName& name = collapsedGraph.names[i];
        // Presence in the table is what counts; the stored bool is not read.
        if (withCurves.Find(name.GetAsCstr()) == withCurves.End() && !IsForced(name, forcedNodes))
            unused.PushBack(name);
    }
    for (const MvName& name : unused)
        if (!destination.GetFaceGraph().RemoveNode(name))
            return false;
    destination.CompileFaceGraph();
    // With 40 relevant nodes and 15 unused ones, this reports 25 left.
    MvConsoleMsg("Removed %u unused nodes leaving %u total nodes", unused.Length(), relevant.Length() - unused.Length());
    return true;
}

MvCommandSyntax MvCollapseFaceGraphCommand::GetSyntax()
{
    MvCommandSyntax syntax(
        MvString("Collapses the face graph into only the essential nodes needed to playback animation data."));
    syntax.AddArg(Arg("-f", "-file", MvCommandArgString, "the full path to the source .movara file to collapse"));
    syntax.AddArg(Arg("-o", "-output", MvCommandArgString, "[optional] overrides the default output file"));
    syntax.AddArg(Arg("-fn", "-forcenodes", MvCommandArgStringArray,
                      "an optional list of nodes to include in the collapsed face graph"));
    return syntax;
}

MvCommandResult MvCollapseFaceGraphCommand::Execute(const MvCommandArgList& args)
{
    MvString path;
    if (!args.GetString(MvString("-file"), path))
        return Error("ERROR: invalid arguments (must specify -file)!");
    MvConsoleMsg("Loading %s...", path.GetData());
    MvActor source;
    if (!MvPathHasExtension(path, "movara"))
    {
        MvConsoleError("ERROR: file does not exist or is not a .%s file!", "movara");
        return MvCommandResult::Failure;
    }
    if (MvLoadActorFromFile(source, path.GetData(), true) != MV_ERROR_SUCCESS)
        return Error("ERROR: file does not exist!");

    MvArray<MvString> forcedNodes;
    // The result is not checked because the option may be absent; the collapse then runs with no
    // forced names.
    args.GetStringArray(MvString("-forcenodes"), forcedNodes);
    MvConsoleMsg("Collapsing Face Graph...");
    MvActor destination;
    if (!MvCollapseFaceGraph(source, destination, forcedNodes))
        return Error("ERROR: an error occurred collapsing the face graph!");

    MvString output;
    // Without -output, "face.movara" is saved as "face-FG_Collapsed.movara", so the source file is
    // not overwritten. A given -output is used as it stands, with no extension check.
    if (!args.GetString(MvString("-output"), output))
        output = MvPathWithoutExtension(path) + "-FG_Collapsed.movara";
    int systemError = 0;
    if (MvSaveToFile(destination, output.GetData(), MABO_LittleEndian, nullptr, 0.01f, &systemError) !=
        MV_ERROR_SUCCESS)
    {
        const MvString line = MvString("ERROR: failed to save actor to ") + output + "!";
        MvConsoleError("%s", MvCommandHelpers::WithSaveReason(line, systemError).GetData());
        return MvCommandResult::Failure;
    }
    MvConsoleMsg("Face Graph collapse complete: %s saved to %s", path.GetData(), output.GetData());
    return MvCommandResult::Success;
}

MV_NAMESPACE_END
