/*
 * Carries out one publish step per command line on two actor copies held by MvSessionProxy: a
 * source copy that baking reads from and an output copy that ends up in the files. CheckArguments
 * turns the arguments into m_actions and the members the steps use, and Execute runs the chosen
 * steps, or hands a -go to MvPublishActor, which sends further lines back here. What one step
 * leaves for the next lies in the two copies, between BeginPublish and EndPublish. The steps also
 * report to the pp_ console variables.
 */
#include "commands/MvPublishCommand.h"

#include <cctype>
#include <string>

#include "commands/MvCollapseFaceGraphCommand.h"
#include "commands/MvFilePathParts.h"
#include "commands/MvPublishActor.h"
#include "console/MvConsoleLog.h"
#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphBaker.h"
#include "runtime/actor/MvVirtualPreservingFaceGraphBakerWithPolicy.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/core/MvHashTable.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyPublish.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvPublishCommand, MvCommand, 0)

using namespace MvCommandHelpers;

namespace {

// RunAnimationSteps stays out when one of these bits is set. PA_Go is not among them because
// Execute returns before getting that far.
constexpr uint32_t kPerActorActions =
    PA_Start | PA_RemoveMapping | PA_RemoveSpecifiedAnimGroups | PA_CollapseFaceGraph | PA_End;

// Ties a switch to its action bit. CheckArguments loops over the two tables below, so a new action
// needs a row here, its bit in the matching mask and a step that acts on it.
struct FlagArg
{
    const char* name;
    MvPublishAction action;
};

constexpr FlagArg kPerActorFlags[] = {
    {"-start", PA_Start},
    {"-removeMapping", PA_RemoveMapping},
    {"-removeSpecifiedAnimGroups", PA_RemoveSpecifiedAnimGroups},
    {"-collapseFaceGraph", PA_CollapseFaceGraph},
    {"-end", PA_End},
};

// These may be combined freely on one line, unlike the per-actor flags, of which only one is
// accepted.
constexpr FlagArg kPerAnimFlags[] = {
    {"-removeAnimEditorOnlyData", PA_RemoveAnimEditorOnlyData},
    {"-removeEventTemplate", PA_RemoveEventTemplate},
    {"-removePhonWordList", PA_RemovePhonWordList},
    {"-bakeEvents", PA_BakeEvents},
};

// searched must be in lower case, because it is looked for in lowered text. filePart carries the
// dot that comes before the extension.
struct PlatformRow
{
    MvPublishPlatform bit;
    const char* searched;
    const char* filePart;
    bool bigEndian;
};

// End walks these rows by index alongside kProgressAfter, so adding or removing a row means
// changing that array and the loop's count of 4.
constexpr PlatformRow kPlatforms[] = {
    {PP_PC, "pc", "PC.", false},
    {PP_Xbox360, "xbox 360", "XBOX360.", true},
    {PP_LittleEndian, "little endian", "LittleEndian.", false},
    {PP_BigEndian, "big endian", "BigEndian.", true},
};

// The publishing progress variables drive the task progress dialog.
void SetProgressVariable(const char* name, float value)
{
    // Progress is optional: when the variable is not there, the step goes on without reporting.
    if (MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString(name)))
        variable->SetFloat(value);
}

void SetProgressText(const char* name, const MvString& text)
{
    if (MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString(name)))
        variable->SetString(text);
}

void SetSubtaskProgress(float fraction) { SetProgressVariable("pp_subtask_progress", fraction); }

// No clamping is done: t is expected to lie between 0 and 1. Lerp(0.2, 0.98, 0.5) gives 0.59.
float Lerp(float from, float to, float t) { return from + (to - from) * t; }

uint32_t CountAnims(MvActor& actor)
{
    uint32_t total = 0;
    for (uint32_t g = 0; g < actor.GetNumAnimGroups(); ++g)
        total += actor.GetAnimGroup(g).GetNumAnims();
    return total;
}

// "<verb> group/anim [n/total]" for the subtask line.
MvString StepText(const char* verb, const MvAnimGroup& group, const MvAnim& anim, uint32_t done, uint32_t total)
{
    std::string text = verb;
    text += group.GetNameAsCstr();
    text += "/";
    text += anim.GetNameAsCstr();
    // done counts the animations already finished, so the first of 12 shows as [1/12].
    text += " [" + std::to_string(done + 1) + "/" + std::to_string(total) + "]";
    return MvString(text.c_str());
}

// A plain linear search. An empty list gives false, so without forced nodes nothing is protected.
bool IsListed(const MvName& name, const MvArray<MvString>& names)
{
    for (const MvString& listed : names)
        if (listed == name.GetAsCstr())
            return true;
    return false;
}

using NameSet = MvHashTable<MvString, bool, 12, const char*>;

// The script function MvStudio.shouldCompressAnimation answers through
// po_should_compress_animation; the names go to it as string objects,
// never inside source text. Without Python the variable keeps its value
// ("1" unless a script set it), so every animation is compressed.
bool ShouldCompress(const MvAnimGroup& group, const MvAnim& anim)
{
    MvArray<MvString> names;
    names.PushBack(group.GetName().GetAsString());
    names.PushBack(anim.GetName().GetAsString());
    // The answer is not taken from this call but from the variable read next, so the call has to
    // come first. The group name goes before the animation name.
    MvVM::GetHooks().CallPythonFunction(MvString("MvStudio"), MvString("shouldCompressAnimation"), names);
    MvConsoleVariable* answer = MvVM::FindConsoleVariable(MvString("po_should_compress_animation"));
    // A missing variable counts as yes.
    return !answer || answer->GetSwitch();
}

}  // namespace

// CheckArguments asks for arguments by the long names given here, so renaming one means changing
// both. Which of them may or must be used together is not expressed here; CheckArguments enforces
// it.
MvCommandSyntax MvPublishCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Publishes the actor."));
    syntax.AddArg(Arg("-go", "-go", MvCommandArgFlag,
                      "(per actor) one-step publishing; used if all options controlling the publishing have been "
                      "specified via the po_* console variables"));
    syntax.AddArg(Arg("-s", "-start", MvCommandArgFlag,
                      "(per actor) starts the multi-step publishing process; other setup publish command are "
                      "expected to follow"));
    syntax.AddArg(Arg("-rm", "-removeMapping", MvCommandArgFlag, "(per actor) removes the phoneme mapping"));
    syntax.AddArg(Arg("-ra", "-removeAnimEditorOnlyData", MvCommandArgFlag,
                      "(per animation) removes editor only data such as audio paths and the analysis actor template "
                      "from the animation"));
    syntax.AddArg(Arg("-rt", "-removeEventTemplate", MvCommandArgFlag,
                      "(per animation) removes the event template from the animation"));
    syntax.AddArg(Arg("-rp", "-removePhonWordList", MvCommandArgFlag,
                      "(per animation) removes the phoneme/word list from the animation"));
    syntax.AddArg(Arg("-g", "-group", MvCommandArgString,
                      "(per animation: modifier) the animation group the animation to operate on resides in"));
    syntax.AddArg(Arg("-a", "-anim", MvCommandArgString, "(per animation: modifier) the animation to operate on"));
    syntax.AddArg(Arg("-be", "-bakeEvents", MvCommandArgFlag,
                      "(per animation) bakes events to curves; use -ids to specify the event ids"));
    syntax.AddArg(Arg("-i", "-ids", MvCommandArgSizeArray,
                      "(per animation: modifier) a list of event ids to bake into curves; used in conjunction with "
                      "-bakeEvents"));
    syntax.AddArg(Arg("-rg", "-removeSpecifiedAnimGroups", MvCommandArgFlag,
                      "(per actor) removes the animation groups specified with -groups"));
    syntax.AddArg(Arg("-gs", "-groups", MvCommandArgStringArray,
                      "(per actor: modifier) a list of animation group names; used in conjunction with "
                      "-removeSpecifiedAnimGroups"));
    syntax.AddArg(Arg("-cf", "-collapseFaceGraph", MvCommandArgFlag, "(per actor) collapses the face graph"));
    syntax.AddArg(Arg("-fn", "-forceNodes", MvCommandArgStringArray,
                      "(per actor: modifier) a list of node names that should be preserved during the publishing "
                      "process; used in conjunction with -collapseFaceGraph"));
    syntax.AddArg(Arg("-e", "-end", MvCommandArgFlag,
                      "(per actor) ends the multi-step publishing process and writes the output file."));
    syntax.AddArg(Arg("-c", "-compress", MvCommandArgSize,
                      "(per actor: modifier) if present, compresses the data with the specified aggressiveness "
                      "(must be a positive integer between 0 and 100); used in conjunction with -end"));
    syntax.AddArg(Arg("-cfr", "-compressionFramerate", MvCommandArgFloat,
                      "(per actor: modifier) specifies the animation compression frame rate; required if -compress "
                      "is present"));
    syntax.AddArg(Arg("-tp", "-targetPlatform", MvCommandArgString,
                      "(per actor: modifier) the target platform for the publish, can be pc, xbox 360, little "
                      "endian, or big endian; used in conjunction with -end"));
    syntax.AddArg(Arg("-f", "-filename", MvCommandArgString,
                      "(per actor: modifier) the full path to the file to publish to; used in conjunction with -end"));
    return syntax;
}

// Searches for each platform's name inside the text, so several can be given in one argument, in
// any order and with any separator: "PC|Xbox 360" sets both bits. Text naming none of them gives
// 0, which CheckArguments turns into an error.
uint32_t MvPublishCommand::ParseTargetPlatforms(const MvString& text)
{
    std::string lower(text.GetData(), text.Length());
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char above 127 can have.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    uint32_t bits = 0;
    for (const PlatformRow& row : kPlatforms)
        if (lower.find(row.searched) != std::string::npos)
            bits |= row.bit;
    return bits;
}

// Puts the platform between the stem and the extension, so that one -end for several platforms
// writes separate files. With a stem of "out/hero", PP_PC gives "out/hero_PC.movara_ingame". A
// value that is not exactly one row's bit keeps the "UnknownPlatform." part.
MvString MvPublishCommand::MakePlatformFileName(const MvString& fileName, MvPublishPlatform platform)
{
    const char* part = "UnknownPlatform.";
    for (const PlatformRow& row : kPlatforms)
        if (row.bit == platform)
            part = row.filePart;
    MvString name = MvPathWithoutExtension(fileName);
    name += "_";
    name += part;
    name += "movara_ingame";
    return name;
}

// Decides whether the arguments form a valid action and copies what the steps need into members.
// It prints its own error, so Execute only has to return a failure. m_actions is set last, after
// all checks have passed, so no step sees a half-checked request.
bool MvPublishCommand::CheckArguments(const MvCommandArgList& args)
{
    // -go outranks everything else on the line: other flags and modifiers are not looked at, since
    // the options of that run come from console variables.
    if (args.HasArg(MvString("-go")))
    {
        m_actions = PA_Go;
        return true;
    }
    uint32_t perActor = 0;
    uint32_t perActorCount = 0;
    uint32_t perAnim = 0;
    for (const FlagArg& flag : kPerActorFlags)
        if (args.HasArg(MvString(flag.name)))
        {
            // Counted as well as collected, because the count is what tells two actions apart from
            // one.
            perActor |= flag.action;
            ++perActorCount;
        }
    for (const FlagArg& flag : kPerAnimFlags)
        if (args.HasArg(MvString(flag.name)))
            perAnim |= flag.action;
    // Printing and returning false in one call keeps each check to a single return. The text is
    // passed as an argument to "%s", so a percent sign in it would not be read as a format.
    auto error = [](const char* text) {
        MvConsoleError("%s", text);
        return false;
    };
    if (perActorCount == 0 && perAnim == 0)
        return error("An action flag must be specified to the publish command.");
    if (perActorCount > 1)
        return error("Only one per-actor action flag may be used with the publish command at a time.");
    if (perActorCount == 1 && perAnim != 0)
        return error("You may only specify a per-actor action when you have not specified any per-animation actions.");
    // One group and animation serve all per-animation flags on the line. Only their presence is
    // checked here; looking them up is left to FindSourceAnim.
    if (perAnim != 0)
    {
        MvString group;
        MvString anim;
        if (!args.GetString(MvString("-group"), group) || !args.GetString(MvString("-anim"), anim))
            return error("The action you specified requires -group and -anim to be specified.");
        m_group = MvName(group);
        m_anim = MvName(anim);
    }
    if ((perAnim & PA_BakeEvents) && !args.GetSizeArray(MvString("-ids"), m_ids))
        return error("Please specify the ids of the events you want to bake with -ids");
    if ((perActor & PA_RemoveSpecifiedAnimGroups) && !args.GetStringArray(MvString("-groups"), m_groups))
        return error("Please specify a list of groups you want to remove with -groups \"first|second|nth\"");
    // The result is ignored on purpose: -forceNodes is optional, and without it no node is forced
    // to stay.
    if (perActor & PA_CollapseFaceGraph)
        args.GetStringArray(MvString("-forceNodes"), m_forceNodes);
    if (perActor & PA_End)
    {
        uint32_t aggressiveness = 0;
        if (args.GetSize(MvString("-compress"), aggressiveness))
        {
            m_compress = true;
            // The value is unsigned, so only the upper end needs a limit: 140 becomes 100, with a
            // warning instead of a failure.
            m_aggressiveness = aggressiveness > 100 ? 100 : aggressiveness;
            if (aggressiveness > 100)
                MvConsoleWarn("Clamped out of range aggressiveness parameter (%d -> %d)",
                              static_cast<int32_t>(aggressiveness), static_cast<int32_t>(m_aggressiveness));
            float frameRate = 0.0f;
            // Asked for only inside the -compress branch, so a publish without compression needs
            // no frame rate.
            if (!args.GetFloat(MvString("-compressionFramerate"), frameRate))
                return error("Please specify the compression frame rate with -compressionFramerate");
            // Held between 24 and 120: 10 becomes 24, 200 becomes 120 and 30 stays as it is.
            // Compress relies on this and does no checking of its own.
            m_compressionFrameRate = frameRate < 24.0f ? 24.0f : frameRate > 120.0f ? 120.0f : frameRate;
            if (frameRate < 24.0f || frameRate > 120.0f)
                MvConsoleWarn("Clamped out of range compression frame rate parameter (%f -> %f)",
                              static_cast<double>(frameRate), static_cast<double>(m_compressionFrameRate));
        }
        MvString platforms;
        const bool hasPlatforms = args.GetString(MvString("-targetPlatform"), platforms);
        if (!args.GetString(MvString("-filename"), m_fileName))
            return error("Please specify the destination filename with -filename");
        // A missing argument and one that names no known platform both end up as 0, so they share
        // the error below.
        m_targetPlatforms = hasPlatforms ? ParseTargetPlatforms(platforms) : 0;
        if (m_targetPlatforms == 0)
            return error("Please specify -targetPlatform [\"PC\"|\"XBOX 360\"|\"Little Endian\"|\"Big Endian\"]");
    }
    // The checks above let only one of the two masks be set, so picking one loses nothing.
    m_actions = perActor != 0 ? perActor : perAnim;
    return true;
}

MvCommandResult MvPublishCommand::Execute(const MvCommandArgList& args)
{
    if (!CheckArguments(args))
        return MvCommandResult::Failure;
    // MvPublishActor runs a series of publish lines, and each comes back to Execute with arguments
    // of its own. This call therefore has no step of its own left to do and returns.
    if (m_actions == PA_Go)
        return MvPublishActor() ? MvCommandResult::Success : MvCommandResult::Failure;
    if (m_actions & PA_Start)
        MvSessionProxy::BeginPublish();
    if (m_actions & PA_RemoveMapping)
        RemoveMapping();
    // Called without a test because it checks m_actions itself and returns at once when no
    // per-animation bit is set.
    RunAnimationSteps();
    if (m_actions & PA_RemoveSpecifiedAnimGroups)
        RemoveGroups();
    if (m_actions & PA_CollapseFaceGraph)
        CollapseFaceGraph();
    // A failed write, or an end without a run, is a failure.
    if ((m_actions & PA_End) && !End())
        return MvCommandResult::Failure;
    return MvCommandResult::Success;
}

// Gives null when there is no source copy or the lookup finds nothing; RunAnimationSteps then has
// nothing to work on. The pointer leads into the source copy, so changes made through it are
// changes to that copy.
MvAnim* MvPublishCommand::FindSourceAnim()
{
    MvActor* source = MvSessionProxy::GetPublishSourceActor();
    return source ? source->GetAnim(m_group, m_anim) : nullptr;
}

void MvPublishCommand::RunAnimationSteps()
{
    constexpr uint32_t kPerAnim = PA_RemoveAnimEditorOnlyData | PA_RemovePhonWordList | PA_BakeEvents |
                                  PA_RemoveEventTemplate;
    // CheckArguments never lets both kinds through, so the second half is only a second barrier.
    if ((m_actions & kPerAnim) == 0 || (m_actions & kPerActorActions) != 0)
        return;
    MvAnim* anim = FindSourceAnim();
    if (!anim)
        return;
    // The steps work on the output copy's current version of the animation
    // inside the source copy (whose face graph and events the bake needs);
    // the source copy gets its own version back afterwards, so a second
    // command for the same animation builds on the first one's result.
    MvActor* output = MvSessionProxy::GetPublishActor();
    // Null when there is no output copy or it lacks the animation. The copy in and the copy back
    // are both tied to this pointer, so they happen together or not at all.
    MvAnim* published = output ? output->GetAnim(m_group, m_anim) : nullptr;
    MvAnim original;
    if (published)
    {
        original = *anim;
        *anim = *published;
    }
    if (m_actions & PA_RemoveAnimEditorOnlyData)
        anim->DestroyEditorOnlyData();
    if (m_actions & PA_RemovePhonWordList)
        anim->GetPhonWordList() = MvPhonWordList();
    if (m_actions & PA_BakeEvents)
        BakeEvents(*anim);
    // Comes after the bake, which still removes the baked events from the template.
    if (m_actions & PA_RemoveEventTemplate)
        anim->SetEventTemplate(MvEventTemplate());
    // The result has to be copied out before the original goes back, since both pass through the
    // same object.
    if (published)
    {
        *published = *anim;
        *anim = original;
    }
}

// Replaces the map in the output copy with an empty one; the source copy keeps its own.
void MvPublishCommand::RemoveMapping()
{
    if (MvActor* output = MvSessionProxy::GetPublishActor())
        output->SetPhonemeMap(MvPhonemeMap());
}

// Turns the listed events into curves. The take is split into listed events and the rest, the
// listed ones are baked alone, and the resulting curves are stored in anim beside the remaining
// events. anim must be the source copy's own animation m_group/m_anim, because the baker is given
// only the names and finds it through source.
void MvPublishCommand::BakeEvents(MvAnim& anim)
{
    MvActor* source = MvSessionProxy::GetPublishSourceActor();
    if (!source)
        return;
    // A copy, because anim's take is replaced twice below while these events, and later their
    // payloads, are still being read.
    MvEventList take = anim.GetEventTake();
    take.RebuildPayloadEvents();
    MvEventList toBake;
    MvEventList kept;
    NameSet nodeSet;
    MvArray<MvName> nodes;
    for (uint32_t i = 0; i < take.GetNumEvents(); ++i)
    {
        const MvEvent& event = take.GetEvent(i);
        // The ids are template ids: the one-step run lists the template's
        // events, and a take's events carry the id of the template event
        // they were drawn from.
        bool listed = false;
        // With ids 3 and 7, an event whose template id is 7 is baked and one with 9 stays an
        // event.
        for (uint32_t id : m_ids)
            listed = listed || static_cast<int32_t>(id) == event.GetTemplateId();
        if (!listed)
        {
            kept.AddEvent(event);
            continue;
        }
        toBake.AddEvent(event);
        // The curves of the animation an event plays tell which face graph nodes it can move, and
        // only those are baked. An event whose animation is not found adds no names but still goes
        // into toBake.
        if (MvAnim* played = source->GetAnim(event.GetGroupName(), event.GetAnimName()))
            for (uint32_t c = 0; c < played->GetNumAnimCurves(); ++c)
            {
                const MvName& name = played->GetAnimCurve(c).GetName();
                // Two events may play animations that share a curve, and the name should be baked
                // once. The test relies on Insert giving End() for a name the set already holds.
                if (nodeSet.Insert(name.GetAsCstr(), true) != nodeSet.End())
                    nodes.PushBack(name);
            }
    }
    // For the time of the bake the animation holds only the listed events. With the others in
    // place, their motion would enter the curves and then be played again as events.
    anim.SetEventTake(toBake);
    source->DecompileFaceGraph();
    SetProgressText("pp_subtask_name", MvString("Baking events to curves"));
    MvVirtualPreservingFaceGraphBakerWithPolicy baker(source);
    baker.SetProgressCallback(SetSubtaskProgress);
    baker.SetAnimation(m_group, m_anim);
    baker.Bake(nodes, true);
    source->GetFaceGraph().Clear();
    for (uint32_t r = 0; r < baker.GetNumResultCurves(); ++r)
    {
        const MvAnimCurve& curve = baker.GetResultCurve(r);
        // Removed first so that the baked curve takes the place of one with the same name instead
        // of standing beside it.
        anim.RemoveAnimCurve(curve.GetName());
        anim.InsertAnimCurve(curve, -1);
    }
    SetProgressText("pp_subtask_name", MvString());
    // Baked events still deliver their payloads.
    kept.CopyPayloadEvents(take);
    // Takes out the listed events that were set for the baker, now that their motion lies in the
    // curves.
    anim.SetEventTake(kept);
    // Without this a take drawn from the template later could bring the baked events back on top
    // of their curves.
    for (uint32_t id : m_ids)
        anim.GetEventTemplate().RemoveEvent(static_cast<int32_t>(id));
}

void MvPublishCommand::RemoveGroups()
{
    MvActor* output = MvSessionProxy::GetPublishActor();
    if (!output)
        return;
    // A name that is not found only gives a warning, and the remaining groups are still removed.
    for (const MvString& name : m_groups)
        if (!output->RemoveAnimGroup(MvName(name)))
            MvConsoleWarn("Animation group \"%s\" was not found in the actor, and was not removed as specified during "
                          "publishing.",
                          name.GetData());
}

// Reduces the output copy to the relevant face graph nodes, with each animation baked into curves
// for them. The result is built in a separate actor, because the baker needs the output's full
// graph and animations until the last one is done; only then is it copied over output. Nodes that
// no baked curve drives are dropped before that.
void MvPublishCommand::CollapseFaceGraph()
{
    MvActor* source = MvSessionProxy::GetPublishSourceActor();
    MvActor* output = MvSessionProxy::GetPublishActor();
    if (!source || !output)
        return;
    const uint32_t total = CountAnims(*source);
    MvActor collapsed;
    collapsed.SetName(output->GetName());
    SetProgressVariable("pp_task_progress", 0.02f);
    SetProgressText("pp_subtask_name", MvString("Processing actor ") + output->GetNameAsCstr() + "...");
    SetProgressVariable("pp_task_progress", 0.05f);
    SetProgressText("pp_subtask_name", MvString("Processing bones..."));
    // The new actor starts empty, so bones and phoneme map must be carried over by hand, or
    // CopyInto would not have them to pass on.
    for (uint32_t i = 0; i < output->GetNumRefBones(); ++i)
    {
        MvConsoleMsg("\t%s", output->GetRefBone(i).GetNameAsCstr());
        collapsed.AddRefBone(output->GetRefBone(i));
    }
    SetProgressVariable("pp_task_progress", 0.08f);
    SetProgressText("pp_subtask_name", MvString("Constructing phoneme map..."));
    collapsed.SetPhonemeMap(output->GetPhonemeMap());

    SetProgressVariable("pp_task_progress", 0.15f);
    SetProgressText("pp_subtask_name", MvString("Processing source nodes..."));
    const MvCompiledFaceGraph& compiled = output->GetCompiledFaceGraph();
    // Used three times: as the nodes to clone, as the curves to bake for each animation, and as
    // the node count in the closing message.
    MvArray<MvName> kept;
    for (uint32_t i = 0; i < compiled.GetNumNodes(); ++i)
        if (MvIsCollapseRelevantNode(compiled.nodes[i].type, compiled.names[i], m_forceNodes))
            kept.PushBack(compiled.names[i]);

    // The names have been copied into kept by now. FindNode below searches the editable graph,
    // which this call has to fill first.
    output->DecompileFaceGraph();
    SetProgressVariable("pp_task_progress", 0.18f);
    SetProgressText("pp_subtask_name", MvString("Constructing collapsed face graph..."));
    for (uint32_t k = 0; k < kept.Length(); ++k)
    {
        SetSubtaskProgress(static_cast<float>(k) / static_cast<float>(kept.Length()));
        const MvFaceGraphNode* node = output->GetFaceGraph().FindNode(kept[k]);
        MvFaceGraphNode* clone = node ? node->Clone() : nullptr;
        if (!clone)
            return;
        if (!collapsed.GetFaceGraph().AddNode(clone))
        {
            // A node that AddNode refuses still belongs to this method and has to be deleted here;
            // an accepted one must not be.
            delete clone;
            return;
        }
    }
    collapsed.CompileFaceGraph();
    SetProgressVariable("pp_task_progress", 0.2f);

    MvFaceGraphBakerWithPolicy<MvBakePolicyHighQuality> baker;
    baker.SetProgressCallback(SetSubtaskProgress);
    baker.SetActor(output);
    NameSet produced;
    uint32_t done = 0;
    for (uint32_t g = 0; g < output->GetNumAnimGroups(); ++g)
    {
        MvAnimGroup& group = output->GetAnimGroup(g);
        MvConsoleMsg("Processing group %s containing %u anims...", group.GetNameAsCstr(), group.GetNumAnims());
        for (auto it = group.BeginAnims(); it != group.EndAnims(); ++it)
        {
            const MvAnim& anim = *it.GetValue();
            // Baking covers 0.2 to 0.98 of the bar: 1 of 4 gives 0.2 + 0.78 * 0.25 = 0.395. A
            // total of 0 is caught to avoid dividing by it.
            SetProgressVariable("pp_task_progress",
                                Lerp(0.2f, 0.98f, total ? static_cast<float>(done) / static_cast<float>(total) : 0.0f));
            SetProgressText("pp_subtask_name", StepText("Processing ", group, anim, done, total));
            baker.SetAnimation(group.GetName(), anim.GetName());
            if (!baker.Bake(kept, true))
                return;
            // An animation for which the baker yields no curves is not added to the collapsed
            // actor.
            if (baker.GetNumResultCurves() == 0)
                continue;
            MvAnim result;
            result.SetName(anim.GetName());
            for (uint32_t c = 0; c < baker.GetNumResultCurves(); ++c)
            {
                const MvAnimCurve& curve = baker.GetResultCurve(c);
                // A curve without keys is left out and does not mark its node as produced, so a
                // node that has only such curves is removed below.
                if (curve.GetNumKeys() == 0)
                    continue;
                result.AddAnimCurve(curve);
                produced.Insert(curve.GetNameAsCstr(), true);
            }
            collapsed.AddAnim(group.GetName(), result);
            ++done;
        }
    }
    SetProgressVariable("pp_task_progress", 0.99f);
    collapsed.DecompileFaceGraph();
    // Collects the nodes for which no animation gave a curve with keys, apart from forced ones.
    // They are listed first from the compiled graph, then removed from the editable one, and the
    // compile afterwards brings the two back in line.
    MvArray<MvName> unused;
    const MvCompiledFaceGraph& collapsedGraph = collapsed.GetCompiledFaceGraph();
    for (uint32_t i = 0; i < collapsedGraph.GetNumNodes(); ++i)
        if (produced.Find(collapsedGraph.names[i].GetAsCstr()) == produced.End() &&
            !IsListed(collapsedGraph.names[i], m_forceNodes))
            unused.PushBack(collapsedGraph.names[i]);
    for (const MvName& name : unused)
        if (!collapsed.GetFaceGraph().RemoveNode(name))
            return;
    collapsed.CompileFaceGraph();
    // The collapsed graph was filled from kept alone, so the difference is what remains: 40 kept
    // and 6 unused leave 34.
    MvConsoleMsg("Removed %u unused nodes leaving %u total nodes", unused.Length(), kept.Length() - unused.Length());
    collapsed.CopyInto(*output);
    output->GetFaceGraph().Clear();
    SetProgressVariable("pp_task_progress", 1.0f);
}

// Compresses the output copy's animations in place, before any file is written, so the files for
// all platforms hold the same compressed data.
void MvPublishCommand::Compress(MvActor& output)
{
    MvConsoleMsg("Compressing; framerate = %f aggressiveness = %d...", static_cast<double>(m_compressionFrameRate),
                 static_cast<int32_t>(m_aggressiveness));
    MvActor* source = MvSessionProxy::GetPublishSourceActor();
    // Without a source copy the total is 0, and the guard in the loop then holds the bar at 0.05.
    const uint32_t total = source ? CountAnims(*source) : 0;
    uint32_t i = 0;
    for (uint32_t g = 0; g < output.GetNumAnimGroups(); ++g)
    {
        MvAnimGroup& group = output.GetAnimGroup(g);
        MvConsoleMsg("Compressing group %s containing %u anims...", group.GetNameAsCstr(), group.GetNumAnims());
        for (auto it = group.BeginAnims(); it != group.EndAnims(); ++it)
        {
            MvAnim& anim = *it.GetValue();
            SetProgressVariable("pp_task_progress",
                                Lerp(0.05f, 0.89f, total ? static_cast<float>(i) / static_cast<float>(total) : 0.0f));
            SetProgressText("pp_subtask_name", StepText("Compressing ", group, anim, i, total));
            // Asked anew for each animation. One that is turned down stays in the output
            // uncompressed and still counts towards progress.
            if (ShouldCompress(group, anim))
                anim.Compress(m_compressionFrameRate, m_aggressiveness);
            else
                MvConsoleMsg("Not compressing %s/%s because Python reported that the animation should not be "
                             "compressed",
                             group.GetNameAsCstr(), anim.GetNameAsCstr());
            ++i;
        }
    }
}

// Compresses if asked, writes one file per chosen platform and closes the run. The order is fixed:
// writing needs the compressed data, and EndPublish comes last because the output copy is the
// session's. A failed write still closes the run and shows only in the result.
bool MvPublishCommand::End()
{
    // Tested before anything else, so an -end without a run writes nothing and does not call
    // EndPublish.
    if (!MvSessionProxy::IsPublishing())
    {
        MvConsoleError("%s", "publish -end: no publish run is open (publish -start opens one).");
        return false;
    }
    MvActor* output = MvSessionProxy::GetPublishActor();
    SetProgressVariable("pp_task_progress", 0.05f);
    if (m_compress && output)
        Compress(*output);
    SetProgressVariable("pp_task_progress", 0.9f);
    SetProgressText("pp_subtask_name", MvString("Writing file(s)"));
    // One value per row of kPlatforms. The bar moves on for platforms that were not chosen as
    // well.
    constexpr float kProgressAfter[] = {0.92f, 0.94f, 0.96f, 0.96f};
    bool written = true;
    for (uint32_t p = 0; p < 4; ++p)
    {
        // With PC and Xbox 360 chosen and a stem of "hero", the first two rows write
        // "hero_PC.movara_ingame" in little-endian and "hero_XBOX360.movara_ingame" in big-endian
        // order.
        const PlatformRow& row = kPlatforms[p];
        // Every chosen platform is written, whatever happened to the others.
        if (m_targetPlatforms & row.bit)
            written = MvSessionProxy::WritePublishedActor(MakePlatformFileName(m_fileName, row.bit), row.bigEndian) &&
                      written;
        SetProgressVariable("pp_task_progress", kProgressAfter[p]);
    }
    MvSessionProxy::EndPublish();
    SetProgressVariable("pp_task_progress", 1.0f);
    return written;
}

MV_NAMESPACE_END
