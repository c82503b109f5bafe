// The MvStudio methods that read the loaded actor's animations: names by
// group, curves and their owners, keys, the event template and take,
// properties, phoneme and word lists, the selected animation's audio, and
// whether an animation, its audio or its text changed since analysis.

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "python/MvPythonMethodTables.h"

#include "analysis/audio/MvAudio.h"
#include "python/MvPythonMethodCall.h"
#include "python/MvPythonResults.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvContentChecks.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimCurve.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvAnimGroup.h"
#include "runtime/animation/MvChildEvent.h"
#include "runtime/animation/MvEvent.h"
#include "runtime/animation/MvEventTemplate.h"
#include "runtime/animation/MvPhonWordList.h"
#include "runtime/core/MvLog.h"
#include "session/MvAnalysisChangeTracking.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioAudioCache.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

namespace {

using namespace MvPythonResults;

// The groups of the events analysis generates, which the take query leaves
// out.
const char* const kGeneratedEventGroups[] = {
    "_PhonemeEventGroup", "_StressEventGroup", "_AnimEventGroup",        "_SilenceEventGroup", "_PitchEventGroup",
    "_PunctuationEventGroup", "_RhythmEventGroup", "_TempoEventGroup", "_GazeEvents",        "_AggressiveGazeEvents",
    "_SubmissiveGazeEvents", "PhraseEvents",     "PunctuationEvents",     "EmoticonEvents",
};

// Compares the group with each listed name in full, so a script's own group that merely begins
// with an underscore is not taken for a generated one. A generated group missing from the list
// above would show up in what getEventTake returns.
bool IsGeneratedEventGroup(const MvName& group)
{
    for (const char* name : kGeneratedEventGroups)
        if (group == MvName(name))
            return true;
    return false;
}

// Returns the animation's editor data, or null after raising the error under the given script
// method name. A caller that gets null only has to return nullptr and must not raise a second
// error over the first.
MvAnimEditorOnlyData* EditorData(MvAnim& anim, const char* method)
{
    MvAnimEditorOnlyData* data = anim.GetEditorOnlyData();
    if (!data)
        Raise(method, "no editor only data!");
    return data;
}

// Gives one (group name, (animation names...)) pair per group. A group "G" holding "a" and "b"
// becomes ("G", ("a", "b")), and a group without animations still appears, with an empty inner
// tuple.
PyObject* GetAnimationNames(PyObject*, PyObject*)
{
    const MvPythonMethodCall call("getAnimationNames");
    MvActor* actor = call.Actor();
    if (!actor)
        return nullptr;
    return Tuple(actor->GetNumAnimGroups(), [&](uint32_t g) -> PyObject* {
        MvAnimGroup& group = actor->GetAnimGroup(g);
        // The names are gathered first because Tuple wants a length and fills by index, while the
        // group offers its animations through an iterator.
        MvArray<MvString> names;
        for (auto it = group.BeginAnims(); it != group.EndAnims(); ++it)
            names.PushBack(it.GetValue()->GetNameAsString());
        PyObject* inner = Tuple(names.Length(), [&](uint32_t i) { return Text(names[i]); });
        // "N" hands both references over to the new pair, so neither is released here. The inner
        // tuple is tested first so that its own failure is passed on instead of a null reaching
        // Py_BuildValue.
        return inner ? Py_BuildValue("(NN)", Text(group.GetNameAsString()), inner) : nullptr;
    });
}

// Unlike most queries here this one builds a list. Its strings are made for the call, so a script
// can sort or change the list without touching the animation.
PyObject* GetCurveNames(PyObject*, PyObject* args)
{
    const MvPythonMethodCall call("getCurveNames");
    MvAnim* anim = call.ParsedAnim(args, true);
    if (!anim)
        return nullptr;
    return List(anim->GetNumAnimCurves(), call.Name(),
                [&](uint32_t i) { return Text(anim->GetAnimCurve(i).GetNameAsString()); });
}

PyObject* IsCurveOwnedByAnalysis(PyObject*, PyObject* args)
{
    const MvPythonMethodCall call("isCurveOwnedByAnalysis");
    const char *group = nullptr, *name = nullptr, *curve = nullptr;
    if (!call.Parse(args, "sss", &group, &name, &curve))
        return nullptr;
    MvAnim* anim = call.Anim(group, name);
    // Data ends up null both when the animation is not found and when it has no editor data, so
    // the one test below covers both cases.
    MvAnimEditorOnlyData* data = anim ? EditorData(*anim, call.Name()) : nullptr;
    if (!data)
        return nullptr;
    return PyBool_FromLong(data->IsCurveOwnedByAnalysis(MvName(curve)));
}

// ((time, value, slope in, slope out), ...)
PyObject* GetKeys(PyObject*, PyObject* args)
{
    const MvPythonMethodCall call("getKeys");
    const char *group = nullptr, *name = nullptr, *curveName = nullptr;
    if (!call.Parse(args, "sss", &group, &name, &curveName))
        return nullptr;
    MvAnim* anim = call.Anim(group, name);
    if (!anim)
        return nullptr;
    // The index is signed because a negative value means that no curve has this name. It has to be
    // tested before the cast below, which would turn -1 into 4294967295.
    const int32_t index = anim->FindAnimCurve(MvName(curveName));
    if (index < 0)
        return call.Raise("curve does not exist!");
    const MvAnimCurve& curve = anim->GetAnimCurve(static_cast<uint32_t>(index));
    // A curve without keys gives an empty tuple, not an error; the only curve error is the unknown
    // name above.
    return Tuple(curve.GetNumKeys(), [&](uint32_t k) {
        const MvAnimKey& key = curve.GetKey(k);
        return Py_BuildValue("(ffff)", static_cast<double>(key.GetTime()), static_cast<double>(key.GetValue()),
                             static_cast<double>(key.GetSlopeIn()), static_cast<double>(key.GetSlopeOut()));
    });
}

// Returns a new (min, max) tuple. GetEventTemplate passes it on with "N", which takes over that
// reference.
PyObject* RangeTuple(const MvRange& range)
{
    return Py_BuildValue("(ff)", static_cast<double>(range.min), static_cast<double>(range.max));
}

// One tuple per template group, holding its events: (group, animation,
// start range, magnitude range, duration range, blend-in range, blend-out
// range, probability, payload, flags, id, weight in the group).
PyObject* GetEventTemplate(PyObject*, PyObject* args)
{
    const MvPythonMethodCall call("getEventTemplate");
    MvAnim* anim = call.ParsedAnim(args);
    if (!anim)
        return nullptr;
    const MvEventTemplate& eventTemplate = anim->GetEventTemplate();
    // The nesting keeps the group structure: a template with groups of three and zero events gives
    // two inner tuples of length 3 and 0. An event's position is therefore only meaningful
    // together with its group's position.
    return Tuple(eventTemplate.GetNumGroups(), [&](uint32_t g) {
        const MvChildEventGroup& group = eventTemplate.GetGroup(g);
        return Tuple(group.GetNumEvents(), [&](uint32_t e) {
            const MvChildEvent& event = group.GetEvent(e);
            // The twelve format letters must stay in step with the twelve arguments, since the
            // compiler does not check them. The weight comes from an array kept beside the group's
            // events, which may be shorter: with three events and two weights, the event at index
            // 2 reports 0.
            return Py_BuildValue("(NNNNNNNfNiif)", Text(event.GetGroupName().GetAsString()),
                                 Text(event.GetAnimName().GetAsString()), RangeTuple(event.GetStartRange()),
                                 RangeTuple(event.GetMagnitudeRange()), RangeTuple(event.GetDurationRange()),
                                 RangeTuple(event.GetBlendInRange()), RangeTuple(event.GetBlendOutRange()),
                                 static_cast<double>(event.GetProbability()), Text(event.GetPayload().GetAsString()),
                                 static_cast<int>(event.GetFlags()), static_cast<int>(event.GetId()),
                                 static_cast<double>(e < group.weights.Length() ? group.GetWeight(e) : 0.0f));
        });
    });
}

// Gives one flat tuple per event kept: group, animation, start time, span length, duration scale,
// magnitude, blend in, blend out, persist flag, payload and id.
PyObject* GetEventTake(PyObject*, PyObject* args)
{
    const MvPythonMethodCall call("getEventTake");
    MvAnim* anim = call.ParsedAnim(args);
    if (!anim)
        return nullptr;
    const MvEventList& take = anim->GetEventTake();
    // Holds the take indices of the events to report. This first pass is needed because the
    // tuple's length must be known before it is filled. If events 1 and 2 of four are generated,
    // shown is {0, 3} and item 1 of the result is event 3, so a position in the result is not an
    // index into the take.
    MvArray<uint32_t> shown;
    for (uint32_t i = 0; i < take.GetNumEvents(); ++i)
        if (!IsGeneratedEventGroup(take.GetEvent(i).GetGroupName()))
            shown.PushBack(i);
    return Tuple(shown.Length(), [&](uint32_t i) {
        const MvEvent& event = take.GetEvent(shown[i]);
        // The fourth value is a length and not an end time: a span from 1.5 to 2.0 is reported as
        // 0.5. The duration scale follows as a separate value and is not multiplied in here.
        return Py_BuildValue("(NNffffffNNi)", Text(event.GetGroupName().GetAsString()),
                             Text(event.GetAnimName().GetAsString()), static_cast<double>(event.GetStartTime()),
                             static_cast<double>(event.GetSpanEnd() - event.GetSpanStart()),
                             static_cast<double>(event.GetDurationScale()), static_cast<double>(event.GetMagnitude()),
                             static_cast<double>(event.GetBlendIn()), static_cast<double>(event.GetBlendOut()),
                             PyBool_FromLong(event.GetPersist()), Text(event.GetPayload().GetAsString()),
                             static_cast<int>(event.GetId()));
    });
}

// Mixes values from the animation itself with values from its editor data, so it raises an error
// when either is missing and never returns a partly filled tuple.
PyObject* GetAnimationProperties(PyObject*, PyObject* args)
{
    const MvPythonMethodCall call("getAnimationProperties");
    MvAnim* anim = call.ParsedAnim(args, true);
    MvAnimEditorOnlyData* data = anim ? EditorData(*anim, call.Name()) : nullptr;
    if (!data)
        return nullptr;
    const MvWString text = data->GetAnalysisText();
    // Scripts receive these values by position: start, end, curve start, curve end, frame rate,
    // full audio path, audio path, language, analysis actor, text, confidence. Inserting one in
    // the middle shifts the meaning of all that follow.
    return Py_BuildValue("(fffffNNNNNi)", static_cast<double>(anim->GetStartTime()),
                         static_cast<double>(anim->GetEndTime()), static_cast<double>(anim->GetCurveStartTime()),
                         static_cast<double>(anim->GetCurveEndTime()), static_cast<double>(anim->GetFrameRate()),
                         Text(data->GetAudioPathFull()), Text(anim->GetAudioPath()), Text(data->GetLanguage()),
                         Text(data->GetAnalysisActor()), WideText(text), static_cast<int>(data->GetUtteranceConfidence()));
}

PyObject* HasAnimationBeenEdited(PyObject*, PyObject* args)
{
    const MvPythonMethodCall call("hasAnimationBeenEdited");
    MvAnim* anim = call.ParsedAnim(args);
    // The editor data is looked up only to prove that it exists. Without it the script gets an
    // error and not a True or False that would have nothing behind it.
    if (!anim || !EditorData(*anim, call.Name()))
        return nullptr;
    return PyBool_FromLong(MvContentChecks::ComputeAnimationHash(*anim));
}

// Shared body of the two "has changed" methods, which differ only in the function given as
// Compute. That function's bool is the whole answer, so both of its string outputs are passed as
// null.
template <bool (*Compute)(const MvAnim&, MvString*, MvString*)>
PyObject* HasChanged(PyObject* args, const char* method)
{
    const MvPythonMethodCall call(method);
    MvAnim* anim = call.ParsedAnim(args);
    if (!anim || !EditorData(*anim, method))
        return nullptr;
    return PyBool_FromLong(Compute(*anim, nullptr, nullptr));
}

PyObject* HasAnimationAudioChanged(PyObject*, PyObject* args)
{
    // The text must match the name in the method table, because it is the name under which errors
    // are raised.
    return HasChanged<MvComputeAudioFileHash>(args, "hasAnimationAudioChanged");
}

PyObject* HasAnimationTextChanged(PyObject*, PyObject* args)
{
    return HasChanged<MvComputeTextFileHash>(args, "hasAnimationTextChanged");
}

// Shared body of the two "mark unchanged" methods. Mark runs only once the animation and its
// editor data are known to exist, and as it returns nothing, a call that gets this far reports
// success as None.
template <void (*Mark)(MvAnim&)>
PyObject* MarkUnchanged(PyObject* args, const char* method)
{
    const MvPythonMethodCall call(method);
    MvAnim* anim = call.ParsedAnim(args);
    if (!anim || !EditorData(*anim, method))
        return nullptr;
    Mark(*anim);
    Py_RETURN_NONE;
}

PyObject* MarkAnimationAudioUnchanged(PyObject*, PyObject* args)
{
    return MarkUnchanged<MvMarkAnimationAudioUnchanged>(args, "markAnimationAudioUnchanged");
}

PyObject* MarkAnimationTextUnchanged(PyObject*, PyObject* args)
{
    return MarkUnchanged<MvMarkAnimationTextUnchanged>(args, "markAnimationTextUnchanged");
}

// (phoneme id, start, end)
PyObject* PhonemeTuple(const MvPhonWordList& list, uint32_t index)
{
    // The list's getters are called with a signed index while Tuple counts unsigned, so the
    // conversion is made once here for all three calls.
    const int32_t i = static_cast<int32_t>(index);
    return Py_BuildValue("(iff)", static_cast<int>(list.GetPhoneme(i)), static_cast<double>(list.GetPhonemeStartTime(i)),
                         static_cast<double>(list.GetPhonemeEndTime(i)));
}

PyObject* GetPhonemeList(PyObject*, PyObject* args)
{
    const MvPythonMethodCall call("getPhonemeList");
    MvAnim* anim = call.ParsedAnim(args);
    if (!anim)
        return nullptr;
    // The list is read in place by reference and each entry is turned into Python values before
    // the method returns, so the script's tuple does not refer back to the animation.
    const MvPhonWordList& list = anim->GetPhonWordList();
    return Tuple(list.GetNumPhonemes(), [&](uint32_t i) { return PhonemeTuple(list, i); });
}

// (text, start, end, first phoneme index, last phoneme index)
PyObject* GetWordList(PyObject*, PyObject* args)
{
    const MvPythonMethodCall call("getWordList");
    MvAnim* anim = call.ParsedAnim(args);
    if (!anim)
        return nullptr;
    const MvPhonWordList& list = anim->GetPhonWordList();
    // The two phoneme indices are positions in the same list that getPhonemeList returns, and both
    // ends count: first 3 and last 5 means phonemes 3, 4 and 5.
    return Tuple(list.GetNumWords(), [&](uint32_t w) {
        const int32_t i = static_cast<int32_t>(w);
        return Py_BuildValue("(Nffii)", WideText(list.GetWordText(i)), static_cast<double>(list.GetWordStart(i)),
                             static_cast<double>(list.GetWordEnd(i)), static_cast<int>(list.GetWordFirstPhoneme(i)),
                             static_cast<int>(list.GetWordLastPhoneme(i)));
    });
}

// Does for one word what a script could do by slicing getPhonemeList with the indices from
// getWordList, and builds its entries with the same PhonemeTuple.
PyObject* GetPhonemesInWord(PyObject*, PyObject* args)
{
    const MvPythonMethodCall call("getPhonemesInWord");
    const char *group = nullptr, *name = nullptr;
    int word = 0;
    if (!call.Parse(args, "ssi", &group, &name, &word))
        return nullptr;
    MvAnim* anim = call.Anim(group, name);
    if (!anim)
        return nullptr;
    const MvPhonWordList& list = anim->GetPhonWordList();
    // With four words, 0 to 3 pass while -1 and 4 raise the error, so Python's habit of counting
    // from the end with negative indices does not apply. An animation without words refuses every
    // index.
    if (word < 0 || static_cast<uint32_t>(word) >= list.GetNumWords())
        return call.Raise("word index out of range!");
    const uint32_t first = list.GetWordFirstPhoneme(word);
    const uint32_t last = list.GetWordLastPhoneme(word);
    // Both ends are included, so first 3 and last 5 give a length of 3. The comparison guards the
    // unsigned subtraction: first 3 and last 1 would otherwise wrap to 4294967295 entries, where
    // now the result is an empty tuple.
    return Tuple(last >= first ? last - first + 1 : 0, [&](uint32_t i) { return PhonemeTuple(list, first + i); });
}

// Takes no group or name: it works on the animation selected in the session, so its result depends
// on the studio's state at the time of the call.
PyObject* GetAudio(PyObject*, PyObject*)
{
    const MvPythonMethodCall call("getAudio");
    MvStudioSession* session = MvSessionProxy::GetSession();
    // Each step from here to the audio yields null if the one before did, so a missing session,
    // actor, selection, editor data or cached audio all end in the single error below.
    MvAnim* anim = session && session->GetActor() ? session->GetSelectedAnim() : nullptr;
    const MvAnimEditorOnlyData* data = anim ? anim->GetEditorOnlyData() : nullptr;
    const MvAudio* audio = data ? MvStudioAudioCache::Get()->GetAudio(data->GetAudioId()) : nullptr;
    if (!audio)
        return call.Raise("no animation selected, animation contains no audio, or no actor loaded!");
    const double* samples = audio->GetSamples();
    // Makes one Python float per sample, so time and memory grow with the length of the audio.
    PyObject* values = Tuple(audio->GetNumSamples(), [&](uint32_t i) { return PyFloat_FromDouble(samples[i]); });
    if (!values)
        return nullptr;
    // Channels, bits and rate come from static functions and so hold for MvAudio as a whole, not
    // for this recording. "N" passes the sample tuple's reference on, so it is not released here.
    return Py_BuildValue("(NiiiN)", Text(anim->GetAudioPath()), MvAudio::GetNumChannels(), MvAudio::GetBitsPerSample(),
                         MvAudio::GetSampleRate(), values);
}

constexpr const char* kPreferAnimation = "Used by MvAnimation. Prefer MvAnimation.Animation()";
// A macro and not a constant, because the compiler can only join adjacent string literals. It has
// no newline at either end, so an entry that adds text after it starts with its own.
#define MV_ANIM_ARGS "groupName [string1] -- group of the animation\nanimName [string2] -- name of the animation"

// Python keeps pointers into this table, so it must live as long as the module does. The entry of
// nulls at the end marks where it stops, and new methods go before it.
PyMethodDef g_methods[] = {
    {"getAnimationNames", GetAnimationNames, METH_NOARGS,
     "getAnimationNames() -> tuple\n\nReturns a tuple of tuples of all the animations in the actor.\n"
     "Format is((groupName, animName), *)"},
    {"getCurveNames", GetCurveNames, METH_VARARGS,
     "getCurveNames(string, string) -> list(string)\n\nReturns a list of the curve names in the animation\n\n"
     "groupName [string1] -- group of the animation\nanimName[string2] -- name of the animation"},
    {"isCurveOwnedByAnalysis", IsCurveOwnedByAnalysis, METH_VARARGS,
     "isCurveOwnedByAnalysis(string, string, string) -> boolean\n\nReturns True if the curve is owned by Analysis, "
     "False if owned by User.\n\n" MV_ANIM_ARGS "\ncurveName [string3] -- name of the curve to check"},
    {"getKeys", GetKeys, METH_VARARGS, kPreferAnimation},
    {"getEventTemplate", GetEventTemplate, METH_VARARGS, kPreferAnimation},
    {"getEventTake", GetEventTake, METH_VARARGS, kPreferAnimation},
    {"getAnimationProperties", GetAnimationProperties, METH_VARARGS, kPreferAnimation},
    {"hasAnimationBeenEdited", HasAnimationBeenEdited, METH_VARARGS,
     "hasAnimationBeenEdited(string, string) -> boolean\n\nReturns True if the animation has been edited after "
     "generation (analysis), False if not.\n\n" MV_ANIM_ARGS},
    {"hasAnimationAudioChanged", HasAnimationAudioChanged, METH_VARARGS,
     "hasAnimationAudioChanged(string, string) -> boolean\n\nReturns True if the animation's audio file has changed "
     "after generation (analysis), False if not.\n\n" MV_ANIM_ARGS},
    {"hasAnimationTextChanged", HasAnimationTextChanged, METH_VARARGS,
     "hasAnimationTextChanged(string, string) -> boolean\n\nReturns True if the animation's text file has changed "
     "after generation (analysis), False if not.\n\n" MV_ANIM_ARGS},
    {"markAnimationAudioUnchanged", MarkAnimationAudioUnchanged, METH_VARARGS,
     "markAnimationAudioUnchanged(string, string) [no return]\n\nMarks the specified animation's audio as "
     "unchanged.\n\n" MV_ANIM_ARGS},
    {"markAnimationTextUnchanged", MarkAnimationTextUnchanged, METH_VARARGS,
     "markAnimationTextUnchanged(string, string) [no return]\n\nMarks the specified animation's text as "
     "unchanged.\n\n" MV_ANIM_ARGS},
    {"getPhonemeList", GetPhonemeList, METH_VARARGS, "Used by MvPhonemes. Prefer MvPhonemes.PhonemeList()"},
    {"getWordList", GetWordList, METH_VARARGS, "Used by MvPhonemes. Prefer MvPhonemes.PhonemeWordList()"},
    {"getPhonemesInWord", GetPhonemesInWord, METH_VARARGS, "Used by MvPhonemes. Prefer MvPhonemes.PhonemeWordList()"},
    {"getAudio", GetAudio, METH_NOARGS, "Used by MvAudio. Prefer MvAudio.Audio()"},
    {nullptr, nullptr, 0, nullptr},
};

#undef MV_ANIM_ARGS

}  // namespace

// The one symbol this source exports. The table stays in the unnamed namespace, which lets other
// sources have their own g_methods; the caller borrows the pointer and must not free it.
PyMethodDef* MvPythonAnimationQueryMethods()
{
    return g_methods;
}

MV_NAMESPACE_END
