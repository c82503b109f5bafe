/*
 * Serves both directions of the template command. Execute checks that an actor is loaded and a
 * path was given, then picks Export, which gathers the set-up into a local MvActorTemplate and
 * saves it, or Sync, which loads such a template and passes it to one helper per requested part.
 * The helpers write to the session and to the group, camera, workspace and colour managers, not to
 * the template. SyncFaceGraph and SyncMapping also return a flag, which Sync holds until the parts
 * are done and then turns into message boxes. Loading has to succeed before the first helper runs,
 * since nothing here rolls a part back.
 */
#include "commands/MvTemplateCommand.h"

#include <string>
#include <unordered_map>

#include "commands/MvCommandHelpers.h"
#include "commands/MvLoadTemplateFromFile.h"
#include "console/MvConsoleLog.h"
#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/core/MvLoadSave.h"
#include "session/MvActorTemplate.h"
#include "session/MvCameraManager.h"
#include "session/MvColourMap.h"
#include "session/MvFaceGraphNodeGroupManager.h"
#include "session/MvSessionHost.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyFaceGraphEdits.h"
#include "session/MvSessionProxyPhonemeMapping.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvTemplateCommand, MvCommand, 0)

using MvCommandHelpers::Arg;
using MvCommandHelpers::Fail;

namespace {

constexpr float kLoadProgressInterval = 0.01f;

// A canvas position waiting to be applied. Positions are collected while the old graph is still
// loaded and set after the merged graph has replaced it.
struct NodePlacement
{
    MvName name;
    int32_t x;
    int32_t y;
};

// The template's canvas positions by node name, the first record of a name
// winning (as the template answers), so that a large graph is not searched
// once per node.
class PositionIndex
{
public:
    explicit PositionIndex(const MvArray<MvFaceGraphNodePosition>& positions)
    {
        // emplace leaves an existing key alone, and that is what makes the first record win;
        // assigning through operator[] would keep the last one instead.
        for (const MvFaceGraphNodePosition& position : positions)
            m_positions.emplace(position.name.GetData(), position);
    }
    // Null when the template recorded no position for the name. The pointer leads into the index's
    // own map, which is not changed after construction, so it holds for as long as the index
    // lives.
    const MvFaceGraphNodePosition* Find(const MvName& name) const
    {
        const auto found = m_positions.find(name.GetAsCstr());
        return found == m_positions.end() ? nullptr : &found->second;
    }

private:
    std::unordered_map<std::string, MvFaceGraphNodePosition> m_positions;
};

// Matches the class itself. Export tests with IsKindOf instead, which takes in derived classes as
// well.
bool IsExactlyBonePoseNode(const MvFaceGraphNode* node)
{
    return node->GetClassDesc()->IsExactly(MvBonePoseNode::StaticClass());
}

// Sync of the face graph: the template's nodes in its order (an actor node
// of the same name keeps its kind and bones and takes the template's range,
// input operation and user properties), then the actor's other nodes.
// Links between two template nodes come from the template only; every
// link that touches a node the template lacks stays. Answers whether empty
// bone pose nodes were added.
bool SyncFaceGraph(MvActor& actor, const MvActorTemplate& actorTemplate, bool preserveBones, bool forceNodePositions)
{
    const MvFaceGraph& source = actorTemplate.GetFaceGraph();
    MvFaceGraph& current = actor.GetFaceGraph();
    const PositionIndex templatePositions(actorTemplate.GetNodePositions());
    // Every actor node asked about below is in the loaded graph; all are
    // asked before the session's places change.
    const MvStudioSession* session = MvSessionProxy::GetSession();
    // Null stands for both "no session" and "no position known"; the callers read x and y out at
    // once and keep no pointer, because the session's positions are rewritten further down.
    auto actorPosition = [session](const MvName& name) {
        return session ? session->FindNodePosition(name.GetAsString()) : nullptr;
    };
    // Built beside the actor's graph from clones, so that current stays whole for the later
    // passes, which still look up its nodes and links.
    MvFaceGraph merged;
    MvArray<NodePlacement> placements;
    MvArray<MvName> toSelect;
    bool addedEmptyBonePoses = false;

    for (uint32_t i = 0; i < source.GetNumNodes(); ++i)
    {
        const MvFaceGraphNode* templateNode = source.GetNode(i);
        const MvName& name = templateNode->GetName();
        const MvFaceGraphNodePosition* recorded = templatePositions.Find(name);
        if (const MvFaceGraphNode* actorNode = current.FindNode(name))
        {
            // Cloning the actor's node, not the template's, is what keeps its kind and bones; the
            // template's values are then laid over the clone.
            MvFaceGraphNode* clone = actorNode->Clone();
            clone->SetMin(templateNode->GetMin());
            clone->SetMax(templateNode->GetMax());
            clone->SetInputOperation(templateNode->GetInputOperation());
            // Properties that only the actor's node has survive. With A and B on the actor's node
            // and B and C on the template's, the clone ends up with its own A, the template's B
            // and an added C.
            for (uint32_t p = 0; p < templateNode->GetNumUserProperties(); ++p)
            {
                const MvFaceGraphNodeUserProperty& property = templateNode->GetUserProperty(p);
                if (clone->FindUserProperty(property.GetName()) >= 0)
                    clone->ReplaceUserProperty(property);
                else
                    clone->AddUserProperty(property);
            }
            // A refused clone still belongs to this function and must be deleted here; an accepted
            // one belongs to the merged graph. The same rule holds at the other two AddNode calls.
            if (!merged.AddNode(clone))
            {
                delete clone;
                continue;
            }
            NodePlacement placement{name, 0, 0};
            if (const MvFaceGraphNodePosition* placed = actorPosition(name))
            {
                placement.x = placed->x;
                placement.y = placed->y;
            }
            // The origin counts as "not placed", whether the session had no position or really
            // held (0, 0). With a recorded (120, 40), a node at (0, 0) moves there without force,
            // while a node at (10, 0) moves only when positions are forced.
            const bool unplaced = placement.x == 0 && placement.y == 0;
            if (recorded && (forceNodePositions || unplaced))
            {
                placement.x = recorded->x;
                placement.y = recorded->y;
                // Only forced moves are selected; a node that merely had its missing position
                // filled in is not.
                if (forceNodePositions)
                    toSelect.PushBack(name);
            }
            placements.PushBack(placement);
            continue;
        }

        // The actor has no node of this name, so the template's own node is copied and later
        // selected, which shows the user what was added.
        MvFaceGraphNode* clone = templateNode->Clone();
        if (!merged.AddNode(clone))
        {
            delete clone;
            continue;
        }
        toSelect.PushBack(name);
        if (IsExactlyBonePoseNode(clone))
        {
            MvBonePoseNode* pose = static_cast<MvBonePoseNode*>(clone);
            // Without preserveBones the new pose always ends up empty, whatever the template held,
            // so it is always reported. With preserveBones the template's bones stay, and only a
            // pose that was stored empty is reported.
            if (!preserveBones)
            {
                pose->ClearBones();
                MvConsoleWarn("Added an empty bone pose node to the face graph (%s) from the template.",
                              name.GetAsCstr());
                addedEmptyBonePoses = true;
            }
            else if (pose->GetNumBones() == 0)
            {
                MvConsoleWarn("Added an empty bone pose node to the face graph (%s) from the template "
                              "(-preservebones was used).",
                              name.GetAsCstr());
                addedEmptyBonePoses = true;
            }
        }
        // Without a recorded position nothing is queued, and no position is set for the new node.
        if (recorded)
            placements.PushBack({name, recorded->x, recorded->y});
    }

    for (uint32_t i = 0; i < current.GetNumNodes(); ++i)
    {
        const MvFaceGraphNode* actorNode = current.GetNode(i);
        // Names shared with the template were dealt with in the first loop, where the clone took
        // the template's values; adding them again here would offer the same name twice.
        if (source.FindNode(actorNode->GetName()))
            continue;
        MvFaceGraphNode* clone = actorNode->Clone();
        if (!merged.AddNode(clone))
        {
            delete clone;
            continue;
        }
        if (const MvFaceGraphNodePosition* placed = actorPosition(actorNode->GetName()))
            placements.PushBack({actorNode->GetName(), placed->x, placed->y});
    }

    // A link that cannot be made is left out without a message.
    for (uint32_t i = 0; i < source.GetNumNodes(); ++i)
    {
        const MvFaceGraphNode* node = source.GetNode(i);
        for (uint32_t l = 0; l < node->GetNumInputLinks(); ++l)
        {
            const MvFaceGraphNodeLink& link = node->GetInputLink(l);
            // Links wait until both node loops are done, so a link may name a source that comes
            // later in the order than its destination.
            merged.Link(node->GetName(), link.GetSourceName(), link.GetLinkFnName(), link.GetFunctionParameters());
        }
    }
    for (uint32_t i = 0; i < current.GetNumNodes(); ++i)
    {
        const MvFaceGraphNode* node = current.GetNode(i);
        const bool destinationInTemplate = source.FindNode(node->GetName()) != nullptr;
        for (uint32_t l = 0; l < node->GetNumInputLinks(); ++l)
        {
            const MvFaceGraphNodeLink& link = node->GetInputLink(l);
            // Drops the actor's link only when both ends are in the template. With A and B in the
            // template and X only in the actor, the actor's link from A into B is skipped, while
            // those from X into B and from A into X are made again. A link between A and B that
            // the template lacks is therefore gone after the sync.
            if (destinationInTemplate && source.FindNode(link.GetSourceName()))
                continue;
            merged.Link(node->GetName(), link.GetSourceName(), link.GetLinkFnName(), link.GetFunctionParameters());
        }
    }

    // The nodes must be in the session's graph before their positions are set below. Neither
    // current nor source is read after this call.
    MvSessionProxy::ReplaceFaceGraph(merged);
    // The earlier value is put back afterwards, not a plain false, so that a caller that had
    // already set the flag finds it unchanged. One face graph change is announced after the
    // positions, when the graph and its layout agree.
    const bool refreshHeld = MvSessionProxy::GetNoRefreshMessages();
    MvSessionProxy::SetNoRefreshMessages(true);
    for (const NodePlacement& placement : placements)
        MvSessionProxy::SetFaceGraphNodePosition(placement.name, placement.x, placement.y);
    MvSessionProxy::SetNoRefreshMessages(refreshHeld);
    MvSessionProxy::ActorInternalDataChanged(ADCF_FaceGraph);
    // With nothing added or moved by force, the user's selection is not touched here.
    if (!toSelect.IsEmpty())
        MvSessionProxy::SetSelectedFaceGraphNodes(toSelect, true);
    return addedEmptyBonePoses;
}

// Answers whether a non-zero mapping to silence came with the template.
bool SyncMapping(const MvActorTemplate& actorTemplate)
{
    const MvPhonemeMap& map = actorTemplate.GetPhonemeMap();
    // The map is handed over whole, zero and silence entries included; the loop below only reports
    // and filters nothing out.
    MvSessionProxy::SetPhonemeMap(map);
    bool silenceMapped = false;
    for (uint32_t i = 0; i < map.GetNumMappingEntries(); ++i)
    {
        const MvPhonemeMappingEntry& entry = map.GetMappingEntry(i);
        // The comparison is with exactly zero, so a silence entry of 0.01 or of -0.01 is reported
        // and one of 0 is passed over. Each reported entry gets its own console line, while the
        // caller shows a single box for them all.
        if (entry.phoneme != PHONEME_SIL || entry.amount == 0.0f)
            continue;
        MvConsoleWarn("Found a non-zero mapping to the silence phoneme in the template mapping: target %s amount %f. "
                      "Please ensure your content does not map any targets to the silence phoneme.",
                      entry.target.GetAsCstr(), static_cast<double>(entry.amount));
        silenceMapped = true;
    }
    return silenceMapped;
}

// A user group is removed and made afresh, so it holds just the template's nodes. A built-in group
// is never removed: it keeps its nodes and the template's are added to it.
void SyncNodeGroups(const MvActorTemplate& actorTemplate)
{
    for (const MvFaceGraphNodeGroup& templateGroup : actorTemplate.GetNodeGroups())
    {
        const MvName& name = templateGroup.GetName();
        const int32_t index = MvFaceGraphNodeGroupManager::FindGroupIndex(name);
        // Built-in groups take up the lowest indices. With five of them, index 3 is built in,
        // index 5 is a user group, and a negative index means the name is unknown and the group is
        // created. The sign is tested first because a negative index cast to unsigned would become
        // a huge number.
        const bool builtIn =
            index >= 0 && static_cast<uint32_t>(index) < MvFaceGraphNodeGroupManager::GetNumBuiltInGroups();
        if (index >= 0 && !builtIn)
            MvFaceGraphNodeGroupManager::RemoveGroup(name);
        if (!builtIn)
            MvFaceGraphNodeGroupManager::AddGroup(name);
        // Looked up again by name, as the group may have just been created; if there is still
        // none, its nodes are skipped and the loop goes on with the next group.
        MvFaceGraphNodeGroup* group = MvFaceGraphNodeGroupManager::FindGroup(name);
        if (!group)
            continue;
        for (const MvName& node : templateGroup.GetNodes())
            group->AddNode(node);
    }
    MvSessionProxy::ActorInternalDataChanged(ADCF_NodeGroups);
}

void SyncCameras(const MvActorTemplate& actorTemplate)
{
    MvCameraManager& cameras = MvCameraManager::Get();
    for (const MvCamera& camera : actorTemplate.GetCameras())
    {
        // Removing before adding makes the template's camera take the place of one with the same
        // name. Cameras with names the template lacks are not touched.
        cameras.RemoveCamera(camera.GetName(), nullptr);
        cameras.AddCamera(camera, nullptr, false);
    }
    MvSessionProxy::ActorInternalDataChanged(ADCF_Cameras);
}

void SyncWorkspaces(const MvActorTemplate& actorTemplate)
{
    // The list can be null, in which case nothing is merged, but the change is still announced.
    if (MvTemplateWorkspaceList* workspaces = actorTemplate.GetWorkspaces())
        workspaces->MergeIntoManager();
    MvSessionProxy::ActorInternalDataChanged(ADCF_Workspaces);
}

void SyncColourMap(const MvActorTemplate& actorTemplate)
{
    // Goes entry by entry, so colours for names the template does not mention stay as they are.
    for (const MvColourMapEntry& entry : actorTemplate.GetColourMapEntries())
        MvColourMap::SetColour(entry.name, entry.colour);
    MvSessionProxy::ActorInternalDataChanged(ADCF_FaceGraph | ADCF_Curves);
}

// Shows the long text in a box and writes the short line to the console. The line is passed
// through "%s" so that a percent sign in it would not be read as a format.
void WarnInBox(const char* boxText, const char* line)
{
    MvMessageBox(MvSessionProxy::GetHost(), MvString(boxText), MvString("Warning"), MBB_OK, MBI_Exclamation);
    MvConsoleWarn("%s", line);
}

}  // namespace

// Execute looks arguments up by their long names, so a name changed here must be changed there
// too.
MvCommandSyntax MvTemplateCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Exports or syncs to a template file."));
    syntax.AddArg(Arg("-e", "-export", MvCommandArgFlag, "puts the command in export mode"));
    syntax.AddArg(Arg("-s", "-sync", MvCommandArgFlag, "puts the command in sync mode"));
    syntax.AddArg(Arg("-f", "-file", MvCommandArgString,
                      "the full path to the template file to sync or export (required)"));
    syntax.AddArg(Arg("-fg", "-facegraph", MvCommandArgFlag,
                      "when present the face graph is synced to the template (used in sync mode)"));
    syntax.AddArg(Arg("-m", "-mapping", MvCommandArgFlag,
                      "when present the mapping is synced to the template (used in sync mode)"));
    syntax.AddArg(Arg("-ng", "-nodegroups", MvCommandArgFlag,
                      "when present the node groups are synced to the template (used in sync mode)"));
    syntax.AddArg(Arg("-c", "-cameras", MvCommandArgFlag,
                      "when present the cameras are synced to the template (used in sync mode)"));
    syntax.AddArg(Arg("-w", "-workspaces", MvCommandArgFlag,
                      "when present the workspaces are synced to the template (used in sync mode)"));
    syntax.AddArg(Arg("-cm", "-colourmap", MvCommandArgFlag,
                      "when present, the color map is synced to the template (used in sync mode)"));
    syntax.AddArg(Arg("-cm2", "-colormap", MvCommandArgFlag, "alternate spelling of -colourmap"));
    syntax.AddArg(Arg("-a", "-all", MvCommandArgFlag, "all items are synced to the template (used in sync mode)"));
    syntax.AddArg(Arg("-fnp", "-forcenodepositions", MvCommandArgFlag,
                      "forces the face graph node positions stored in the template to be used (if any)"));
    syntax.AddArg(Arg("-pb", "-preservebones", MvCommandArgFlag,
                      "does not remove bones from bone pose nodes during export/sync of the face graph", true));
    return syntax;
}

// When both modes are given, -export wins and -sync is not looked at. With neither, the command
// fails without printing anything itself.
MvCommandResult MvTemplateCommand::Execute(const MvCommandArgList& args)
{
    MvActor* actor = nullptr;
    if (!MvSessionProxy::GetActor(actor) || !actor)
        return Fail(MvString("no actor is loaded!"));
    MvString path;
    if (!MvCommandHelpers::GetRequiredString(args, "-file", path))
        return Fail(MvString("-file must be specified!"));
    const bool preserveBones = args.HasArg(MvString("-preservebones"));

    if (args.HasArg(MvString("-export")))
        return Export(path, preserveBones) ? MvCommandResult::Success : MvCommandResult::Failure;
    if (!args.HasArg(MvString("-sync")))
        return MvCommandResult::Failure;

    MvTemplateSyncParts parts;
    parts.faceGraph = args.HasArg(MvString("-facegraph"));
    parts.mapping = args.HasArg(MvString("-mapping"));
    parts.nodeGroups = args.HasArg(MvString("-nodegroups"));
    parts.cameras = args.HasArg(MvString("-cameras"));
    parts.workspaces = args.HasArg(MvString("-workspaces"));
    parts.colourMap = args.HasArg(MvString("-colourmap")) || args.HasArg(MvString("-colormap"));
    const bool noneGiven = !parts.faceGraph && !parts.mapping && !parts.nodeGroups && !parts.cameras &&
                           !parts.workspaces && !parts.colourMap;
    // Naming no part means all of them: "-sync" with just a file takes all six, adding "-mapping"
    // narrows it to the mapping, and "-all" overrides any narrower choice.
    if (args.HasArg(MvString("-all")) || noneGiven)
        parts = MvTemplateSyncParts{true, true, true, true, true, true};
    // Worked out after the defaults are filled in, so -forcenodepositions also counts when no part
    // was named. Beside "-mapping" alone it has no effect.
    const bool forceNodePositions = parts.faceGraph && args.HasArg(MvString("-forcenodepositions"));
    if (!Sync(path, parts, preserveBones, forceNodePositions))
        return MvCommandResult::Failure;
    // Set only once a sync has succeeded; a failed sync and an export both return before this
    // line.
    m_flushesUndo = true;
    return MvCommandResult::Success;
}

bool MvTemplateCommand::Sync(const MvString& path, const MvTemplateSyncParts& parts, bool preserveBones,
                             bool forceNodePositions)
{
    // Asked for again because Sync is public and can be called without going through Execute.
    MvActor* actor = nullptr;
    if (!MvSessionProxy::GetActor(actor) || !actor)
        return false;
    MvActorTemplate actorTemplate;
    const MV_ERROR loaded = MvLoadTemplateFromFile(actorTemplate, path, true, nullptr, kLoadProgressInterval);
    if (loaded != MV_ERROR_SUCCESS)
    {
        MvConsoleError("Failed to load template file: %s", MvGetErrorString(loaded));
        return false;
    }

    bool addedEmptyBonePoses = false;
    bool silenceMapped = false;
    if (parts.faceGraph)
        addedEmptyBonePoses = SyncFaceGraph(*actor, actorTemplate, preserveBones, forceNodePositions);
    if (parts.mapping)
        silenceMapped = SyncMapping(actorTemplate);
    if (parts.nodeGroups)
        SyncNodeGroups(actorTemplate);
    if (parts.cameras)
        SyncCameras(actorTemplate);
    if (parts.workspaces)
        SyncWorkspaces(actorTemplate);
    if (parts.colourMap)
        SyncColourMap(actorTemplate);

    // The boxes come after all parts are applied, so they describe the finished state; one sync
    // can show up to three.
    if (addedEmptyBonePoses)
        WarnInBox("Synching to the template resulted in empty bone pose nodes being added to the face graph.  As a "
                  "result, you may notice that nodes do not animate or sliders do not appear to work until you have "
                  "properly exported a rest pose and bone pose(s) from the Movara plug-ins.  Please check the Logs "
                  "tab for more details.",
                  "Synching to the template resulted in empty bone pose nodes being added to the face graph.");
    // Checked whatever parts were chosen, so a sync of the mapping alone also warns when the actor
    // has no reference bones.
    if (actor->GetNumRefBones() == 0)
        WarnInBox("The actor does not have a valid rest pose.  As a result, you may notice that nodes do not animate "
                  "or sliders do not appear to work until you have properly exported a rest pose and bone pose(s) "
                  "from the Movara plug-ins.",
                  "The actor does not have a valid rest pose.");
    if (silenceMapped)
        WarnInBox("Synching to the template resulted in non-zero mappings to the silence phoneme. Please check the "
                  "Logs tab for more details.",
                  "Synching to the template resulted in non-zero mappings to the silence phoneme.");
    MvSessionProxy::SetActorModified(true);
    return true;
}

bool MvTemplateCommand::Export(const MvString& path, bool preserveBones)
{
    MvActor* actor = nullptr;
    if (!MvSessionProxy::GetActor(actor) || !actor)
        return false;
    MvActorTemplate actorTemplate;
    actorTemplate.SetName(actor->GetName());
    actorTemplate.SetFaceGraph(actor->GetFaceGraph());
    if (!preserveBones)
    {
        // Bones are cleared through the graph fetched back from the template, after SetFaceGraph,
        // and not through the actor's graph.
        MvFaceGraph& graph = actorTemplate.GetFaceGraph();
        for (uint32_t i = 0; i < graph.GetNumNodes(); ++i)
            if (graph.GetNode(i)->IsKindOf(MvBonePoseNode::StaticClass()))
                static_cast<MvBonePoseNode*>(graph.GetNode(i))->ClearBones();
    }
    MvPhonemeMap map;
    // If the session has no map to give, the template keeps the one it was constructed with and
    // the export carries on.
    if (MvSessionProxy::GetPhonemeMap(map))
        actorTemplate.SetPhonemeMap(map);

    // What the actor file stores with its editor data: the user groups and
    // the cameras that did not come with a render asset.
    MvArray<MvFaceGraphNodeGroup> groups;
    // Starts past the built-in groups, relying on the same index order as SyncNodeGroups: with
    // five built in and seven in total, groups 5 and 6 are written.
    for (uint32_t i = MvFaceGraphNodeGroupManager::GetNumBuiltInGroups();
         i < MvFaceGraphNodeGroupManager::GetNumGroups(); ++i)
        groups.PushBack(*MvFaceGraphNodeGroupManager::GetGroup(static_cast<int32_t>(i)));
    actorTemplate.SetNodeGroups(groups);
    MvArray<MvCamera> cameras;
    const MvCameraManager& cameraManager = MvCameraManager::Get();
    for (uint32_t i = 0; i < cameraManager.GetNumCameras(); ++i)
        if (!cameraManager.GetCamera(i)->IsFromRenderAsset())
            cameras.PushBack(*cameraManager.GetCamera(i));
    actorTemplate.SetCameras(cameras);
    if (MvTemplateWorkspaceList* workspaces = actorTemplate.GetWorkspaces())
        workspaces->CopyFromManager();
    MvArray<MvColourMapEntry> colours;
    MvColourMap::GetEntries(colours);
    actorTemplate.SetColourMapEntries(colours);

    int systemError = 0;
    const MV_ERROR saved = MvSaveToFile(actorTemplate, path.GetData(), MABO_LittleEndian, nullptr, 0.01f, &systemError);
    if (saved != MV_ERROR_SUCCESS)
    {
        // systemError is filled in by the save call and passed on so that the message can tell why
        // the system refused the file.
        MvVM::PrintError(MvString("Failed to write template file: ") + MvGetSaveErrorString(saved, systemError), true);
        return false;
    }
    return true;
}

MV_NAMESPACE_END
