/*
 * Carries out edits to an animation's event template and its take, as an undoable command with one
 * operation per call. Execute resolves the target animation, picks the operation from the flags,
 * then validates the input and saves what Undo will need before it hands over to Redo, which makes
 * the change on the first run as well as on later ones. Results that come from a random draw, such
 * as a new or partial take, are stored during preparation so that Redo can apply the same one
 * again. Add and edit pass through ReadValues, which fills the value members, and BuildEvent,
 * which combines them with the event read earlier. Session state is reached through
 * MvSessionProxy, and the members keep names, ids and snapshots between calls.
 */
#include "commands/MvEventCommand.h"

#include <limits>

#include "console/MvVM.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyAnimEdits.h"
#include "session/MvSessionProxyEvents.h"
#include "session/MvSessionProxyKeySelection.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvEventCommand, MvCommand, 0)

using namespace MvCommandHelpers;

namespace {

// Default ending that With puts on a help text; the loops in GetSyntax append it directly.
const char kWithAddOrEdit[] = "; used in conjunction with -add or -edit";

// Argument names for one ranged value. GetSyntax and ReadValues both walk the same table of these,
// so the documented names and the parsed names cannot drift apart.
struct RangeArgs
{
    const char* minName;
    const char* maxName;
    // Sets both ends at once; ReadValues applies it after the pair, so it wins over minName and
    // maxName.
    const char* shortcut;
    // Shown when one of minName and maxName is given without the other.
    const char* message;
};

// In the order the values are read: start, duration, magnitude, blend-in,
// blend-out.
const RangeArgs kRangeArgs[] = {
    {"-minstart", "-maxstart", "-start",
     "You must specify both -minstart and -maxstart. To set them to the same value, use -start."},
    {"-minduration", "-maxduration", "-duration",
     "You must specify both -minduration and -maxduration. To set them to the same value, use -duration."},
    {"-minmagnitude", "-maxmagnitude", "-magnitude",
     "You must specify both -minmagnitude and -maxmagnitude. To set them to the same value, use -magnitude."},
    {"-minblendin", "-maxblendin", "-blendin",
     "You must specify both -minblendin and -maxblendin. To set them to the same value, use -blendin."},
    {"-minblendout", "-maxblendout", "-blendout",
     "You must specify both -minblendout and -maxblendout. To set them to the same value, use -blendout."},
};

// Argument names for one spawn condition. Unlike a ranged value, each end stands alone: it can be
// set or cleared without the other.
struct ConditionArgs
{
    const char* clearMin;
    const char* clearMax;
    const char* min;
    const char* max;
};

// Duration, magnitude, start.
const ConditionArgs kConditionArgs[] = {
    {"-clearscminduration", "-clearscmaxduration", "-scminduration", "-scmaxduration"},
    {"-clearscminmagnitude", "-clearscmaxmagnitude", "-scminmagnitude", "-scmaxmagnitude"},
    {"-clearscminstart", "-clearscmaxstart", "-scminstart", "-scmaxstart"},
};

// Joins a help text and its ending. The second parameter exists for the few arguments whose ending
// is worded differently.
MvString With(const char* text, const char* suffix = kWithAddOrEdit)
{
    MvString description(text);
    description += suffix;
    return description;
}

// Takes the description as an MvString, so that texts pieced together at run time can be used as
// well as literals.
MvCommandArgDesc Described(const char* shortName, const char* longName, MvCommandArgType type,
                           const MvString& description)
{
    return MvCommandArgDesc(MvString(shortName), MvString(longName), description, type, false);
}

// Each side replaced where the command's value is given.
MvRange Merge(const MvRange& own, const MvRange& given)
{
    // Unset in the given range means "keep the own value", side by side. With own 1 to 2 and given
    // unset to 5, the result is 1 to 5. An end therefore cannot be cleared through this function,
    // which is why spawn conditions do not use it.
    return MvRange(MvIsUnset(given.min) ? own.min : given.min, MvIsUnset(given.max) ? own.max : given.max);
}

// The range comes in by value holding the current ends, and the caller gets back a copy with the
// given arguments written over them. This relies on GetFloat leaving its output alone when the
// argument is absent.
MvRange FloatPair(const MvCommandArgList& args, const char* minName, const char* maxName, MvRange range)
{
    args.GetFloat(MvString(minName), range.min);
    args.GetFloat(MvString(maxName), range.max);
    return range;
}

// Whether the animation whose take an add or edit redraws is there.
bool TakeIsThere(const MvName& group, const MvName& anim)
{
    // The pointer is needed just to make the call; the answer is whether the lookup succeeded.
    MvAnim* found = nullptr;
    return MvSessionProxy::GetAnim(group, anim, found);
}

}  // namespace

// The working event starts with blank names; Execute replaces it, with a fresh blank event for an
// add or with the stored event for an edit or remove.
MvEventCommand::MvEventCommand() : m_workingEvent(MvName(""), MvName("")) { m_undoable = true; }

// Ranged values and spawn conditions are described from kRangeArgs and kConditionArgs, joined by
// index with local tables that hold the short names and wording. A new argument must also be read
// in Execute or in one of the methods it calls to have an effect.
MvCommandSyntax MvEventCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Manipulates events."));
    syntax.AddArg(Arg("-an", "-anim", MvCommandArgString,
                      "the name of the animation whose event template or take is being modified; if not specified "
                      "the currently selected animation is assumed"));
    syntax.AddArg(Arg("-gr", "-group", MvCommandArgString,
                      "the animation group containing the animation; if not specified the currently selected "
                      "animation group is assumed"));
    syntax.AddArg(Arg("-a", "-add", MvCommandArgFlag, "puts the command into add mode"));
    syntax.AddArg(Arg("-ean", "-eventanim", MvCommandArgString,
                      "the animation name of the event to add; used in conjunction with -add"));
    syntax.AddArg(Arg("-egr", "-eventgroup", MvCommandArgString,
                      "the animation group containing the event to add; used in conjunction with -add"));
    syntax.AddArg(Arg("-e", "-edit", MvCommandArgFlag, "puts the command into edit mode"));
    syntax.AddArg(Arg("-r", "-remove", MvCommandArgFlag, "puts the command into remove mode"));
    syntax.AddArg(Arg("-b", "-bake", MvCommandArgFlag,
                      "bakes the events specified with -ids to curves, removing them from the event template and "
                      "take"));
    syntax.AddArg(Arg("-id", "-id", MvCommandArgSize,
                      "the unique id of the event to edit or remove; operations on multiple events are accomplished "
                      "by using the batch and execBatch commands"));
    // The help side of a RangeArgs row: short names and the word placed in the text. Rows must
    // stay in the order of kRangeArgs, because the loop below pairs them by index.
    struct RangeHelp
    {
        const char* shortMin;
        const char* shortMax;
        const char* shortcutShort;
        const char* what;
    };
    const RangeHelp rangeHelp[] = {
        {"-mis", "-mas", "-sta", "start"},
        {"-mid", "-mad", "-dur", "duration"},
        {"-mim", "-mam", "-mag", "magnitude"},
        {"-mibi", "-mabi", "-bli", "blend-in"},
        {"-mibo", "-mabo", "-blo", "blend-out"},
    };
    // Each pass adds three arguments. For r = 1 these are -minduration, -maxduration and
    // -duration, with the short names -mid, -mad and -dur. The bound 5 has to follow the length of
    // both tables.
    for (uint32_t r = 0; r < 5; ++r)
    {
        const RangeArgs& names = kRangeArgs[r];
        const RangeHelp& help = rangeHelp[r];
        syntax.AddArg(Described(help.shortMin, names.minName, MvCommandArgFloat,
                                MvString("the minimum ") + help.what + " range" + kWithAddOrEdit));
        syntax.AddArg(Described(help.shortMax, names.maxName, MvCommandArgFloat,
                                MvString("the maximum ") + help.what + " range" + kWithAddOrEdit));
        // The text quotes the two long names from the same row, so renaming an argument in
        // kRangeArgs updates this help too.
        syntax.AddArg(Described(help.shortcutShort, names.shortcut, MvCommandArgFloat,
                                MvString("shortcut for passing the same value to ") + names.minName + " and " +
                                    names.maxName + kWithAddOrEdit));
    }
    syntax.AddArg(Described("-prob", "-probability", MvCommandArgFloat,
                            With("the probability of the event spawning into the take")));
    syntax.AddArg(Described("-w", "-weight", MvCommandArgFloat,
                            With("specifies a weight that influences the probability of the event being picked when "
                                 "it is in a group and the pick one feature is turned on")));
    syntax.AddArg(Described("-pay", "-payload", MvCommandArgString,
                            With("specifies a custom string payload to be passed back to the host game engine when "
                                 "the event is played via the Movara SDK")));
    syntax.AddArg(Described("-ind", "-inheritdur", MvCommandArgBoolean,
                            With("toggles the automatic scaling by the event parent duration (use true or false)")));
    syntax.AddArg(Described("-inm", "-inheritmag", MvCommandArgBoolean,
                            With("toggles the automatic scaling by the event parent magnitude (use true or false)")));
    syntax.AddArg(Described("-bu", "-blendunscaled", MvCommandArgBoolean,
                            With("toggles the scaling of the blend times by the duration scale (use true or false)",
                                 "; use in conjunction with -add or -edit")));
    syntax.AddArg(Described("-bp", "-useparentblend", MvCommandArgBoolean,
                            With("toggles using the parent blend times instead of the current event's blend times "
                                 "(use true or false)",
                                 "; use in conjunction with -add or -edit")));
    syntax.AddArg(Described("-ps", "-persist", MvCommandArgBoolean,
                            With("toggles the event persist flag (use true or false)")));
    // The help side of a ConditionArgs row, in the order of kConditionArgs. The text for clearing
    // the minimum takes its whole phrase from clearMinWhat, while the other three texts are built
    // around what.
    struct ConditionHelp
    {
        const char* shortMin;
        const char* shortClearMin;
        const char* shortMax;
        const char* shortClearMax;
        const char* what;
        const char* clearMinWhat;
    };
    const ConditionHelp conditionHelp[] = {
        {"-scmind", "-cscmind", "-scmaxd", "-cscmaxd", "duration", "minimum duration"},
        {"-scminm", "-cscminm", "-scmaxm", "-cscmaxm", "magnitude", "minimum magnitude"},
        {"-scmins", "-cscmins", "-scmaxs", "-cscmaxs", "start", "start duration"},
    };
    // Four arguments per condition: set and clear for each end. The clear flags are documented for
    // -edit, since a newly added event starts without conditions taken from an existing one.
    for (uint32_t c = 0; c < 3; ++c)
    {
        const ConditionArgs& names = kConditionArgs[c];
        const ConditionHelp& help = conditionHelp[c];
        syntax.AddArg(Described(help.shortMin, names.min, MvCommandArgFloat,
                                MvString("the minimum ") + help.what +
                                    " of the parent event necessary for the event to spawn into the take" +
                                    kWithAddOrEdit));
        syntax.AddArg(Described(help.shortClearMin, names.clearMin, MvCommandArgFlag,
                                MvString("unsets the ") + help.clearMinWhat +
                                    " spawn condition; used in conjunction with -edit"));
        syntax.AddArg(Described(help.shortMax, names.max, MvCommandArgFloat,
                                MvString("the maximum ") + help.what +
                                    " of the parent event necessary for the event to spawn into the take" +
                                    kWithAddOrEdit));
        syntax.AddArg(Described(help.shortClearMax, names.clearMax, MvCommandArgFlag,
                                MvString("unsets the maximum ") + help.what +
                                    " spawn condition; used in conjunction with -edit"));
    }
    syntax.AddArg(Arg("-ae", "-analysisevents", MvCommandArgBoolean,
                      "specifies that analysis events should be added to the event template (by default this is not "
                      "enabled as there would be duplicates each time an analysis take is performed; this command is "
                      "not available in the interface so use with care); used in conjunction with -analysistake"));
    syntax.AddArg(Arg("-gc", "-groupchildren", MvCommandArgFlag,
                      "specifies that only one of the template events will be chosen, with the weight value "
                      "influencing the probability of being chosen (this turns on the pick one feature)"));
    syntax.AddArg(Arg("-ugc", "-ungroupchildren", MvCommandArgFlag,
                      "specifies that the weight value should be ignored and all template events are spawned based "
                      "on their probability (turns off the pick on feature)"));
    syntax.AddArg(Arg("-nt", "-newtake", MvCommandArgFlag, "generates a new, random take from the entire template"));
    syntax.AddArg(Arg("-pt", "-partialtake", MvCommandArgFlag,
                      "generates a new, random take from a subset of template"));
    syntax.AddArg(Arg("-at", "-analysistake", MvCommandArgFlag,
                      "generates a new take from the analysis actor template, updating the curves owned by analysis"));
    syntax.AddArg(Arg("-mt", "-mintime", MvCommandArgFloat,
                      "specifies the minimum time range for partial takes (events with start time maximums less "
                      "than -mintime will not be included in the partial take); used in conjunction with "
                      "-partialtake"));
    syntax.AddArg(Arg("-xt", "-maxtime", MvCommandArgFloat,
                      "specifies the maximum time range for partial takes (events with start time minimums greater "
                      "than -maxtime will not be included in the partial take); used in conjunction with "
                      "-partialtake"));
    syntax.AddArg(Arg("-ids", "-ids", MvCommandArgSizeArray, "a list of event ids for baking and partial takes"));
    return syntax;
}

// Returns early with a failure before Redo if a name, flag or value is missing or out of bounds,
// so a rejected call has not changed the template or the take.
MvCommandResult MvEventCommand::Execute(const MvCommandArgList& args)
{
    MvString group;
    // The argument takes precedence; thanks to the short circuit the selection is asked for just
    // when -group is absent. The animation below is resolved in the same way.
    if (!args.GetString(MvString("-group"), group) && !MvSessionProxy::GetSelectedAnimGroup(group))
        return Fail(MvString("No group specified and no group selected"));
    MvString anim;
    if (!args.GetString(MvString("-anim"), anim) && !MvSessionProxy::GetSelectedAnim(anim))
        return Fail(MvString("No anim specified and no group anim"));
    // The resolved names are kept, so Undo and Redo work on the same animation even if the
    // selection has changed since.
    m_group = MvName(group);
    m_anim = MvName(anim);

    struct OperationFlag
    {
        const char* name;
        Operation operation;
    };
    // The order of this table is the order of precedence when several operation flags are passed:
    // with both -remove and -add, the command adds.
    static const OperationFlag kOperations[] = {
        {"-add", Operation::Add},
        {"-edit", Operation::Edit},
        {"-remove", Operation::Remove},
        {"-bake", Operation::Bake},
        {"-newtake", Operation::NewTake},
        {"-analysistake", Operation::AnalysisTake},
        {"-partialtake", Operation::PartialTake},
        {"-groupchildren", Operation::GroupChildren},
        {"-ungroupchildren", Operation::UngroupChildren},
    };
    Operation chosen = Operation::None;
    for (const OperationFlag& flag : kOperations)
        if (args.HasArg(MvString(flag.name)))
        {
            // Stops at the first match, so later operation flags are ignored and do not raise an
            // error.
            chosen = flag.operation;
            break;
        }
    if (chosen == Operation::None)
        return Fail(MvString("Specify -add, -edit, -remove, -bake, -newtake, -partialtake, analysistake, "
                             "-groupchildren or -ungroupchildren."));
    // Add, edit and remove are set now; the other operations once prepared.
    if (chosen == Operation::Add || chosen == Operation::Edit || chosen == Operation::Remove)
        m_operation = chosen;
    else
    {
        // Has to be set before the call, because PrepareOperation switches on m_operation.
        m_operation = chosen;
        const MvCommandResult prepared = PrepareOperation(args);
        if (prepared != MvCommandResult::Success)
            return prepared;
        return Redo();
    }

    if (m_operation == Operation::Add)
    {
        // An add needs to know which animation the new event plays, so both names are required and
        // have no fallback to the selection.
        MvString eventGroup;
        MvString eventAnim;
        if (!GetRequiredString(args, "-eventgroup", eventGroup) || !GetRequiredString(args, "-eventanim", eventAnim))
            return Fail(MvString("You must specify -eventgroup and -eventanim when adding an event to a template."));
        m_eventGroup = MvName(eventGroup);
        m_eventAnim = MvName(eventAnim);
        // A blank event as the base: BuildEvent takes from it the start, magnitude, duration and
        // blend values that were not given, and ReadValues its spawn conditions.
        m_workingEvent = MvChildEvent(MvName(""), MvName(""));
    }
    else
    {
        // Read as unsigned, while the session uses signed ids; the range test below bridges the
        // two.
        uint32_t id = 0;
        if (!args.GetSize(MvString("-id"), id))
            return Fail(MvString("You must specify -id when editing or removing an event in the template."));
        // The range test runs before the lookup, so an id such as 3000000000, above INT32_MAX, is
        // refused and not looked up under its converted value. The lookup also fills
        // m_workingEvent, which is the base of an edit and the event its undo puts back.
        m_id = static_cast<int32_t>(id);
        if (id > static_cast<uint32_t>(INT32_MAX) ||
            !MvSessionProxy::GetEvent(m_group, m_anim, m_id, m_workingEvent))
            return Fail(MvString("Could not find event of that ID"));
    }

    if (m_operation == Operation::Remove)
    {
        // Removing an event redraws the whole take, so undo needs both the template and the take
        // as they were. No values are read for a remove.
        if (!SaveTemplate() || !SaveTake())
            return Fail(MvString("Could not cache take."));
        return Redo();
    }
    // Must come after m_workingEvent is filled, since the spawn conditions start from that event's
    // own ranges.
    const MvCommandResult read = ReadValues(args);
    if (read != MvCommandResult::Success)
        return read;
    // An add or edit redraws only its event's group, and its undo puts back
    // just that: no copy of the whole take, only the check that it is there.
    if (!TakeIsThere(m_group, m_anim))
        return Fail(MvString("Could not cache take."));
    return Redo();
}

// Does the work that can fail or that draws at random for the operations other than add, edit and
// remove. Execute goes on to Redo only on Success, and the results stay in members for Redo and
// Undo.
MvCommandResult MvEventCommand::PrepareOperation(const MvCommandArgList& args)
{
    switch (m_operation)
    {
    case Operation::Bake:
    {
        MvArray<uint32_t> ids;
        if (!args.GetSizeArray(MvString("-ids"), ids))
            return Fail(MvString("You must specify -ids when baking events in the template."));
        // The list is rebuilt from the arguments, with each id converted to the signed type the
        // session calls take.
        m_ids.Clear();
        for (uint32_t id : ids)
            m_ids.PushBack(static_cast<int32_t>(id));
        // Baking changes curves as well as events, so the whole animation and the selections are
        // saved. SaveAnimation has already reported its own failure, hence the bare result here.
        return SaveAnimation() ? MvCommandResult::Success : MvCommandResult::Failure;
    }
    case Operation::NewTake:
        // The old take is saved first, for Undo, and then the new one is drawn. It is drawn here
        // and not in Redo, so that undo followed by redo brings back the same random take.
        if (!MvSessionProxy::GetEventTake(m_group, m_anim, m_savedTake) ||
            !MvSessionProxy::CreateTake(m_group, m_anim, m_newTake))
            return Fail(MvString("Could not cache take or create new take."));
        return MvCommandResult::Success;
    case Operation::AnalysisTake:
        return PrepareAnalysisTake(args);
    case Operation::PartialTake:
        return PreparePartialTake(args);
    case Operation::GroupChildren:
    case Operation::UngroupChildren:
        // Both are needed by Undo: grouping alters the template, and Redo then replaces the take
        // with a fresh draw.
        if (!SaveTake() || !SaveTemplate())
            return Fail(MvString("Could not cache take."));
        return MvCommandResult::Success;
    // Execute does not come here with None, Add, Edit or Remove; they are dealt with before or
    // after this call.
    default:
        return MvCommandResult::Success;
    }
}

// The key selection, the curve selection and the animation, the last
// without the editor's records, so that it shares none with the live one.
bool MvEventCommand::SaveAnimation()
{
    // With no animation selected no key is selected either.
    if (!MvSessionProxy::GetSelectedKeys(m_savedKeyCurves, m_savedKeys) && MvSessionProxy::GetCurrentAnim())
    {
        // Fail is called for its message; its result is dropped because this method answers with a
        // bool, which the callers turn into Failure.
        Fail(MvString("Could not cache selected keys"));
        return false;
    }
    // Saved by name in its own member, apart from the keys, because RestoreSelection sets the two
    // separately.
    if (!MvSessionProxy::GetSelectedAnimCurves(m_savedCurveSelection))
    {
        Fail(MvString("Could not cache selected curves"));
        return false;
    }
    MvAnim* anim = nullptr;
    if (!MvSessionProxy::GetAnim(m_group, m_anim, anim))
    {
        Fail(MvString("Could not cache animation"));
        return false;
    }
    // A copy is stored and not the pointer, since the bake or analysis take is about to change the
    // animation that the pointer leads to.
    m_savedAnim = MvCopyAnimWithoutUserData(*anim);
    return true;
}

// Saves the animation for undo, sets up m_analysisResult with the inputs the analysis needs and
// then asks for the take. Redo is not reached unless the request succeeds.
MvCommandResult MvEventCommand::PrepareAnalysisTake(const MvCommandArgList& args)
{
    if (!SaveAnimation())
        return MvCommandResult::Failure;
    // The time limits go together: a call with just one of them is refused, and a call with
    // neither goes ahead with the members' present values.
    const bool hasMin = args.GetFloat(MvString("-mintime"), m_minTime);
    const bool hasMax = args.GetFloat(MvString("-maxtime"), m_maxTime);
    if (hasMin != hasMax)
        return Fail(MvString("You must specify both -mintime and -maxtime if you specify either."));
    // Read through a local, so m_analysisEvents keeps its value when the argument is absent.
    bool analysisEvents = false;
    if (args.GetBool(MvString("-analysisevents"), analysisEvents))
        m_analysisEvents = analysisEvents;

    // The record has to be created before it is fetched, because the settings below are written
    // into it.
    m_analysisResult.CreateEditorOnlyData();
    MvAnimEditorOnlyData* result = m_analysisResult.GetEditorOnlyData();
    const MvAnimEditorOnlyData* saved = m_savedAnim.GetEditorOnlyData();
    // If either side has no editor record the settings are not carried over and no message is
    // printed, but the request is still made.
    if (result && saved)
    {
        // The result starts from the same language, audio, actor, text and analysis events as the
        // saved animation, so that the analysis runs on the inputs the animation already had.
        result->SetLanguage(saved->GetLanguage());
        result->SetAudioPathFull(saved->GetAudioPathFull());
        result->SetAnalysisActor(saved->GetAnalysisActor());
        result->SetAnalysisText(saved->GetAnalysisText());
        result->SetAnalysisEventTake(saved->GetAnalysisEventTake());
        result->SetAnalysisEventTemplate(saved->GetAnalysisEventTemplate());
        MvString line("Using analysis actor ");
        line += saved->GetAnalysisActor();
        line += " for new take.";
        MvVM::PrintInfo(line, false);
    }
    // Outside the test above because the word list belongs to the animation itself, not to the
    // editor record.
    m_analysisResult.GetPhonWordList() = m_savedAnim.GetPhonWordList();
    // m_analysisResult goes in holding the inputs and is also where the outcome is delivered, so
    // it must be fully set up by now.
    if (!MvSessionProxy::RequestAnalysisActorTake(&m_analysisResult, m_minTime, m_maxTime))
        return Fail(MvString("Could not create analysis take."));
    return MvCommandResult::Success;
}

// The events to draw again are chosen either by a time range or by -ids. When both are passed the
// time range is used and -ids is not read.
MvCommandResult MvEventCommand::PreparePartialTake(const MvCommandArgList& args)
{
    // Saved before anything is drawn, as this is the take Undo puts back.
    if (!MvSessionProxy::GetEventTake(m_group, m_anim, m_savedTake))
        return Fail(MvString("Could not cache take."));
    const bool hasMin = args.GetFloat(MvString("-mintime"), m_minTime);
    const bool hasMax = args.GetFloat(MvString("-maxtime"), m_maxTime);
    if (hasMin != hasMax)
        return Fail(MvString("You must specify both -mintime and -maxtime if you specify either, or use -ids to "
                             "enumerate the template parent ids."));
    // Testing hasMin alone is enough: past the check above, hasMin and hasMax are equal.
    if (hasMin)
    {
        if (!MvSessionProxy::GetEventIdsInTimeRange(m_group, m_anim, m_minTime, m_maxTime, m_ids))
            return Fail(MvString("Could not find event IDs to update in the time range."));
    }
    else
    {
        MvArray<uint32_t> ids;
        if (!args.GetSizeArray(MvString("-ids"), ids))
            return Fail(MvString("You must specify -ids to re-take when doing a partial take."));
        m_ids.Clear();
        for (uint32_t id : ids)
            m_ids.PushBack(static_cast<int32_t>(id));
    }
    // Drawn once here and kept in m_newTake; Redo sets that stored take, so repeating it gives the
    // same events.
    if (!MvSessionProxy::CreatePartialTake(m_group, m_anim, m_ids, m_newTake))
        return Fail(MvString("Could not create partial take."));
    return MvCommandResult::Success;
}

// Runs for add and edit only. Bounds are checked before any member is written, then pairs, single
// values and options are read, then the shortcuts, and last the spawn conditions. The members hold
// just what the caller gave; BuildEvent does the combining, except for spawn conditions, which
// leave here complete.
MvCommandResult MvEventCommand::ReadValues(const MvCommandArgList& args)
{
    // A pick by weight needs weights of at least 0; a duration scale below
    // 0 plays nothing.
    const float most = std::numeric_limits<float>::max();
    // The shortcut and both ends are checked, since any of the three can end up in the start
    // range.
    for (const char* name : {"-start", "-minstart", "-maxstart"})
        if (!IsStorableTime(args, name))
            return MvCommandResult::Failure;
    // The upper limit is the largest finite float, so in practice just the lower limit of 0
    // restricts the value.
    for (const char* name : {"-duration", "-minduration", "-maxduration"})
        if (!WithinBounds(args, name, 0.0f, most, "be at least 0"))
            return MvCommandResult::Failure;
    if (!WithinBounds(args, "-probability", 0.0f, 1.0f, "lie between 0 and 1") ||
        !WithinBounds(args, "-weight", 0.0f, most, "be at least 0"))
        return MvCommandResult::Failure;
    // Same order as kRangeArgs, because both loops over r pair a member with its argument names by
    // index. Swapping two entries would store, for example, a magnitude as a duration.
    MvRange* ranges[] = {&m_start, &m_duration, &m_magnitude, &m_blendIn, &m_blendOut};
    for (uint32_t r = 0; r < 5; ++r)
    {
        const RangeArgs& names = kRangeArgs[r];
        // Giving one end alone is an error: -minstart without -maxstart fails with the message
        // from its row. Giving neither is fine and leaves the range as it is.
        const bool hasMin = args.HasArg(MvString(names.minName));
        const bool hasMax = args.HasArg(MvString(names.maxName));
        if (hasMin != hasMax)
            return Fail(MvString(names.message));
        *ranges[r] = FloatPair(args, names.minName, names.maxName, *ranges[r]);
    }

    // No flag records whether these two were given; later code tests them with MvIsUnset instead.
    args.GetFloat(MvString("-probability"), m_probability);
    args.GetFloat(MvString("-weight"), m_weight);
    // m_payloadGiven tells BuildEvent to write the payload; without it an edit would overwrite the
    // event's payload with whatever m_payload holds.
    MvString payload;
    if (args.GetString(MvString("-payload"), payload))
    {
        m_payload = MvName(payload);
        m_payloadGiven = true;
    }
    // Ties a true or false argument to the Option member that keeps its value together with
    // whether it was given.
    struct OptionArg
    {
        const char* name;
        Option* option;
    };
    const OptionArg options[] = {
        {"-inheritdur", &m_inheritDuration}, {"-inheritmag", &m_inheritMagnitude},
        {"-blendunscaled", &m_blendUnscaled}, {"-useparentblend", &m_useParentBlend},
        {"-persist", &m_persist},
    };
    // An option counts as given only if the argument is present and GetBool succeeds; otherwise
    // BuildEvent leaves the event's own setting alone.
    for (const OptionArg& option : options)
        if (args.HasArg(MvString(option.name)))
            option.option->given = args.GetBool(MvString(option.name), option.option->value);

    // Second pass, after the pairs, so that a shortcut overrides them: -minstart 1 -maxstart 2
    // -start 5 ends as 5 to 5.
    for (uint32_t r = 0; r < 5; ++r)
    {
        float value = 0.0f;
        if (args.GetFloat(MvString(kRangeArgs[r].shortcut), value))
            *ranges[r] = MvRange(value, value);
    }

    // The old weight has to be read now, before Redo sets the new one. Undo uses it under the same
    // condition, a weight being given, so the two tests must stay alike.
    if (m_operation == Operation::Edit && !MvIsUnset(m_weight))
        MvSessionProxy::GetEventWeight(m_group, m_anim, m_id, m_previousWeight);

    // Same order as kConditionArgs, and own below must match it as well, since all three are
    // indexed by c.
    MvRange* conditions[] = {&m_conditionDuration, &m_conditionMagnitude, &m_conditionStart};
    const MvRange own[] = {m_workingEvent.GetSpawnConditionDurationRange(),
                           m_workingEvent.GetSpawnConditionMagnitudeRange(),
                           m_workingEvent.GetSpawnConditionStartRange()};
    for (uint32_t c = 0; c < 3; ++c)
    {
        // Starts from the event's own range, clears, then applies given values. From 1 to 3,
        // -clearscminduration leaves unset to 3; adding -scminduration 2 gives 2 to 3, because the
        // set comes after the clear.
        const ConditionArgs& names = kConditionArgs[c];
        MvRange range = own[c];
        if (args.HasArg(MvString(names.clearMin)))
            range.min = kMvUnsetValue;
        if (args.HasArg(MvString(names.clearMax)))
            range.max = kMvUnsetValue;
        *conditions[c] = FloatPair(args, names.min, names.max, range);
    }
    return MvCommandResult::Success;
}

// Fills m_savedTake, which Undo writes back. It must run before Redo, which replaces the take.
bool MvEventCommand::SaveTake()
{
    return MvSessionProxy::GetEventTake(m_group, m_anim, m_savedTake);
}

// Fills m_savedTemplate for RestoreTemplate; like SaveTake, it is of use only when called before
// the change.
bool MvEventCommand::SaveTemplate()
{
    return MvSessionProxy::GetEventTemplate(m_group, m_anim, m_savedTemplate);
}

// Puts back the template alone. The take is stored separately, so the cases in Undo that call this
// also set the saved take.
void MvEventCommand::RestoreTemplate()
{
    MvSessionProxy::SetEventTemplate(m_group, m_anim, m_savedTemplate);
}

// The event Redo adds or puts in place of the edited one.
MvChildEvent MvEventCommand::BuildEvent() const
{
    // An add names the new event after the given group and animation; an edit copies the stored
    // event, so whatever is not set below survives. The method is const and leaves m_workingEvent
    // untouched, which Undo of an edit depends on.
    MvChildEvent event(MvName(""), MvName(""));
    if (m_operation == Operation::Add)
    {
        event.SetGroupName(m_eventGroup);
        event.SetAnimName(m_eventAnim);
    }
    else
        event = m_workingEvent;
    // Ends the caller did not give come from the working event: its own values for an edit, those
    // of a blank event for an add.
    const MvRange start = Merge(m_workingEvent.GetStartRange(), m_start);
    const MvRange magnitude = Merge(m_workingEvent.GetMagnitudeRange(), m_magnitude);
    const MvRange duration = Merge(m_workingEvent.GetDurationRange(), m_duration);
    const MvRange blendIn = Merge(m_workingEvent.GetBlendInRange(), m_blendIn);
    const MvRange blendOut = Merge(m_workingEvent.GetBlendOutRange(), m_blendOut);
    event.SetStartRange(start.min, start.max);
    event.SetMagnitudeRange(magnitude.min, magnitude.max);
    event.SetDurationRange(duration.min, duration.max);
    event.SetBlendInRange(blendIn.min, blendIn.max);
    event.SetBlendOutRange(blendOut.min, blendOut.max);
    // Only the probability is written here. The weight is not part of the built event; Redo hands
    // it to AddEvent or SetEventWeight.
    if (!MvIsUnset(m_probability))
        event.SetProbability(m_probability);
    // Written without a test, because ReadValues already started from the event's own ranges. An
    // unset end here means no limit was kept or it was cleared, and merging again would bring a
    // cleared limit back.
    event.SetSpawnConditionDurationRange(m_conditionDuration.min, m_conditionDuration.max);
    event.SetSpawnConditionMagnitudeRange(m_conditionMagnitude.min, m_conditionMagnitude.max);
    event.SetSpawnConditionStartRange(m_conditionStart.min, m_conditionStart.max);
    if (m_payloadGiven)
        event.SetPayload(m_payload);
    // An option that was not given is skipped, so false is written only when the caller asked for
    // it.
    if (m_inheritDuration.given)
        event.SetDurationScaling(m_inheritDuration.value);
    if (m_inheritMagnitude.given)
        event.SetMagnitudeScaling(m_inheritMagnitude.value);
    if (m_blendUnscaled.given)
        event.SetBlendUnscaled(m_blendUnscaled.value);
    if (m_useParentBlend.given)
        event.SetBlendUseParent(m_useParentBlend.value);
    if (m_persist.given)
        event.SetPersist(m_persist.value);
    return event;
}

// Draws from the template as it stands now and sets the result at once, without keeping it.
// Redoing a remove or a grouping can therefore give a different random take, while Undo returns to
// the saved one.
bool MvEventCommand::DrawWholeTake()
{
    MvEventList take;
    return MvSessionProxy::CreateTake(m_group, m_anim, take) &&
           MvSessionProxy::SetEventTake(m_group, m_anim, take, false);
}

// Also performs the first run, at the end of Execute. It works from members alone, so everything
// it uses must have been read or prepared by then.
MvCommandResult MvEventCommand::Redo()
{
    switch (m_operation)
    {
    case Operation::Add:
    case Operation::Edit:
    {
        // Built afresh on each run from stored members that do not change, so a redo applies the
        // same event.
        const MvChildEvent event = BuildEvent();
        if (m_operation == Operation::Add)
        {
            // Execute sets no id for an add, so the redraw below and Undo depend on m_id holding
            // the new event's id after this call.
            if (!MvSessionProxy::AddEvent(m_group, m_anim, event, m_id, m_weight))
                return Fail(MvString("Only one recursive event is allowed per template."));
        }
        else
            MvSessionProxy::EditEvent(m_group, m_anim, m_id, event, kMvUnsetValue);
        // The redraw takes a list of ids; add and edit concern just this one event.
        MvArray<int32_t> ids;
        ids.PushBack(m_id);
        // m_redraw keeps what UndoEventTakeRedraw needs, and m_redrawn records whether there is a
        // redraw to take back.
        m_redrawn = MvSessionProxy::RedrawEventTakeGroups(m_group, m_anim, ids, m_redraw);
        // After the partial take, which was drawn with the old weight.
        if (m_operation == Operation::Edit && !MvIsUnset(m_weight))
            MvSessionProxy::SetEventWeight(m_group, m_anim, m_id, m_weight);
        break;
    }
    case Operation::Remove:
        // The event leaves the template before the new take is drawn; in the other order the draw
        // could pick it again.
        MvSessionProxy::RemoveEvent(m_group, m_anim, m_id);
        MvSessionProxy::RemoveEventFromTake(m_group, m_anim, m_id);
        DrawWholeTake();
        break;
    case Operation::Bake:
        BakeEvents();
        break;
    case Operation::NewTake:
    case Operation::PartialTake:
        // Uses the take stored during preparation, so nothing is drawn here and one case serves
        // both operations.
        MvSessionProxy::SetEventTake(m_group, m_anim, m_newTake, true);
        break;
    case Operation::AnalysisTake:
        ApplyAnalysisTake();
        break;
    case Operation::GroupChildren:
        // The template is switched first, since DrawWholeTake has to choose events under the new
        // grouping. Ungrouping follows the same order.
        MvSessionProxy::GroupEventChildren(m_group, m_anim);
        DrawWholeTake();
        break;
    case Operation::UngroupChildren:
        MvSessionProxy::UngroupEventChildren(m_group, m_anim);
        DrawWholeTake();
        break;
    case Operation::None:
        break;
    }
    return MvCommandResult::Success;
}

// Add and edit take back just their own event and its redraw, while the other operations write
// back what was saved before Redo. Each case must match what Redo did for that operation.
MvCommandResult MvEventCommand::Undo()
{
    switch (m_operation)
    {
    case Operation::Add:
        // Uses the id from the last Redo. The take is put back only if that Redo managed to redraw
        // it.
        MvSessionProxy::RemoveEvent(m_group, m_anim, m_id);
        if (m_redrawn)
            MvSessionProxy::UndoEventTakeRedraw(m_group, m_anim, m_redraw);
        break;
    case Operation::Edit:
        // m_workingEvent still holds the event as it was read before the edit, because BuildEvent
        // worked on a copy.
        MvSessionProxy::EditEvent(m_group, m_anim, m_id, m_workingEvent, kMvUnsetValue);
        if (m_redrawn)
            MvSessionProxy::UndoEventTakeRedraw(m_group, m_anim, m_redraw);
        // EditEvent is passed the unset value for the weight, so the old weight has to be put back
        // by a call of its own, and only if the edit changed it.
        if (!MvIsUnset(m_weight))
            MvSessionProxy::SetEventWeight(m_group, m_anim, m_id, m_previousWeight);
        break;
    case Operation::Remove:
        // Both snapshots were taken in Execute. The saved take is set directly and not drawn
        // again, as a new draw could differ from the one the user had.
        RestoreTemplate();
        MvSessionProxy::SetEventTake(m_group, m_anim, m_savedTake, false);
        break;
    case Operation::Bake:
    {
        // The selected animation is remembered by name and deselected while the bake is undone,
        // then selected again. It may be a different animation from the one that was baked, so
        // m_anim cannot stand in for it.
        MvString selected;
        MvSessionProxy::GetSelectedAnim(selected);
        MvSessionProxy::SetSelectedAnim(MvName(""));
        UndoBakeEvents();
        MvSessionProxy::SetSelectedAnim(MvName(selected));
        // Comes last, because the curves and keys are selected within an animation, which has to
        // be selected again first.
        RestoreSelection();
        break;
    }
    case Operation::AnalysisTake:
        UndoAnalysisTake();
        break;
    case Operation::NewTake:
    case Operation::PartialTake:
        // Sets the take saved before the draw, with the same last argument that Redo passes for
        // the new one.
        MvSessionProxy::SetEventTake(m_group, m_anim, m_savedTake, true);
        break;
    case Operation::GroupChildren:
        // The grouping is undone by writing back the whole template, not by calling
        // UngroupEventChildren, so events return to exactly the saved state.
        RestoreTemplate();
        MvSessionProxy::SetEventTake(m_group, m_anim, m_savedTake, false);
        break;
    case Operation::UngroupChildren:
        RestoreTemplate();
        MvSessionProxy::SetEventTake(m_group, m_anim, m_savedTake, false);
        MvSessionProxy::ActorInternalDataChanged(ADCF_Animations);
        break;
    case Operation::None:
        break;
    }
    return MvCommandResult::Success;
}

// Depends on SaveAnimation having filled these members. m_savedKeyCurves and m_savedKeys are read
// and written as a pair, so neither may be changed without the other.
void MvEventCommand::RestoreSelection()
{
    MvSessionProxy::SetSelectedAnimCurves(m_savedCurveSelection);
    MvSessionProxy::SetSelectedKeys(m_savedKeyCurves, m_savedKeys);
}

MV_NAMESPACE_END
