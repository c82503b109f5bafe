/*
 * Builds an animation's curves and events from its phoneme and word list, and joins this to the
 * audio analysis in one full run. Coarticulation turns phonemes into curves, text tags then add
 * events and keys placed by word times, and speech gestures add events drawn from the audio and an
 * analysis actor. The animation is the shared state: each step reads the list in it and writes its
 * results back, so the list must be complete before the first step. Random draws run under a seed
 * scope, which makes a repeated analysis of one clip draw alike.
 */
#include "analysis/pipeline/MvAnalysisPhoneticPipeline.h"

#include "analysis/pipeline/MvAnalysisAudioPipeline.h"
#include "analysis/records/MvAnalysisMessages.h"
#include "analysis/recognition/MvAnalysisFonix.h"
#include "analysis/synthesis/MvCoarticulation.h"
#include "analysis/synthesis/MvGestureGenerator.h"
#include "analysis/synthesis/MvPhonemeDurationPass.h"
#include "analysis/text/MvTextTagParser.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvPhonWordList.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "runtime/animation/MvRandomGenerator.h"
#include "runtime/core/MvNumeric.h"

MV_NAMESPACE_BEGIN

namespace {

// Which mapping entries one engine takes.
enum class TargetSelection
{
    All,
    AllButTongue,
    TongueOnly
};

bool IsTongueTarget(const MvPhonemeMap& map, const MvName& target)
{
    // A target that the map does not know counts as not tongue, so its entries go to the visible
    // engine and are not lost.
    const int32_t index = map.FindTarget(target);
    return index >= 0 && map.GetTargetType(static_cast<uint32_t>(index)) == PTT_TongueOnly;
}

void AddMappings(MvCoarticulation& engine, const MvPhonemeMap& map, TargetSelection selection)
{
    // The phoneme nodes have to exist before mappings are attached to them.
    engine.CreatePhonemeNodes();
    for (uint32_t e = 0; e < map.GetNumMappingEntries(); ++e)
    {
        const MvPhonemeMappingEntry& entry = map.GetMappingEntry(e);
        // An entry is skipped when its kind differs from the wanted one. Under AllButTongue a
        // tongue target compares true with false and is left out; under TongueOnly the same target
        // compares true with true and stays. The two selections thus split the map without
        // overlap.
        if (selection != TargetSelection::All &&
            IsTongueTarget(map, entry.target) != (selection == TargetSelection::TongueOnly))
            continue;
        engine.AddMapping(entry.phoneme, entry.target, entry.amount);
    }
}

void ComputeIntoAnimation(MvCoarticulation& engine, MvAnim& animation)
{
    // The engine must already have its configuration, phonemes and mappings here; the callers set
    // them in that order. Curves that came out without keys are not added to the animation.
    engine.PrepareGraph();
    engine.Compute();
    for (uint32_t i = 0; i < engine.GetNumCurves(); ++i)
        if (engine.GetCurve(i).GetNumKeys() > 0)
            animation.AddAnimCurve(engine.GetCurve(i));
}

void FeedList(MvCoarticulation& engine, const MvPhonWordList& list)
{
    const int32_t count = static_cast<int32_t>(list.GetNumPhonemes());
    // The count is announced first and must equal the number of AddPhoneme calls that follow.
    engine.BeginPhonemes(static_cast<uint32_t>(count));
    for (int32_t i = 0; i < count; ++i)
        engine.AddPhoneme(list.GetPhoneme(i), list.GetPhonemeStartTime(i), list.GetPhonemeEndTime(i));
    engine.EndPhonemes();
}

void FeedDurationPass(MvCoarticulation& engine, const MvPhonemeDurationPass& pass)
{
    const int32_t count = static_cast<int32_t>(pass.GetNumPhonemes());
    engine.BeginPhonemes(static_cast<uint32_t>(count));
    // Same feeding as in FeedList, but with the times that the duration pass has worked out in
    // place of the recognised ones.
    for (int32_t i = 0; i < count; ++i)
        engine.AddPhoneme(pass.GetPhoneme(i), pass.GetStart(i), pass.GetEnd(i));
    engine.EndPhonemes();
}

bool IsWord(const MvPhonWordList& list, int32_t word)
{
    // The negative case is tested first, since an index of -1 would turn into a huge number in the
    // unsigned comparison.
    return word >= 0 && static_cast<uint32_t>(word) < list.GetNumWords();
}

void ApplyEventTags(const MvTextTagParser& parser, const MvPhonWordList& list, MvAnim& animation)
{
    const uint32_t words = list.GetNumWords();
    // Tags that point to no word start at the end of the last word, or at 0.0 when the list has no
    // words.
    const float lastWordEnd = words ? list.GetWordEnd(static_cast<int32_t>(words - 1)) : 0.0f;
    for (uint32_t i = 0; i < parser.GetNumEventTags(); ++i)
    {
        const MvEventTextTag& tag = parser.GetEventTag(i);
        const float t0 = IsWord(list, tag.GetFirstWord()) ? list.GetWordStart(tag.GetFirstWord()) : lastWordEnd;
        // A local copy is shifted, so the parser's tag keeps its relative times.
        MvChildEvent event = tag.GetEvent();
        const MvRange start = event.GetStartRange();
        // The tag's start range is relative to its first word: -0.2 to 0.1 on a word starting at
        // 1.5 becomes 1.3 to 1.6.
        event.SetStartRange(start.min + t0, start.max + t0);
        // A valid last word fixes the duration to the span of the tagged words, replacing the
        // tag's own range: words from 1.5 to 2.3 give exactly 0.8. Without one, the tag's range
        // stays.
        if (IsWord(list, tag.GetLastWord()))
        {
            const float duration = list.GetWordEnd(tag.GetLastWord()) - t0;
            event.SetDurationRange(duration, duration);
        }
        animation.GetEventTemplate().AddEvent(event, kMvUnsetValue);
    }
}

void InsertKey(MvAnimCurve& curve, float time, float value)
{
    curve.InsertKey(MvAnimKey(time, value, 0.0f, 0.0f), false);
}

void ApplyCurveTag(const MvCurveTextTag& tag, const MvPhonWordList& list, MvAnim& animation)
{
    const MvName name(tag.GetCurveName().GetData());
    // An existing curve of that name, such as one made by coarticulation, gets the tag's keys
    // added to it. Otherwise an empty curve is added and looked up again, and the tag is dropped
    // if it still cannot be found.
    int32_t index = animation.FindAnimCurve(name);
    if (index < 0)
    {
        MvAnimCurve empty;
        empty.SetName(name);
        animation.AddAnimCurve(empty);
        index = animation.FindAnimCurve(name);
        if (index < 0)
            return;
    }
    MvAnimCurve& curve = animation.GetAnimCurve(static_cast<uint32_t>(index));

    // The time shift moves both ends. With a shift of 0.1 and words from 1.0 to 1.6, the span is
    // 1.1 to 1.7; without words, both ends lie at the shift itself.
    float s = tag.GetTimeShift();
    float e = tag.GetTimeShift();
    if (list.GetNumWords() > 0)
    {
        if (IsWord(list, tag.GetFirstWord()))
            s += list.GetWordStart(tag.GetFirstWord());
        if (IsWord(list, tag.GetLastWord()))
            e += list.GetWordEnd(tag.GetLastWord());
    }
    // The ends can be reversed when just the first word is valid: with a start of 1.0 and a shift
    // of 0.1, s is 1.1 and e is 0.1. The swap keeps the keys below in time order.
    if (e < s)
    {
        const float swap = s;
        s = e;
        e = swap;
    }
    switch (tag.GetType())
    {
    case MCTT_Quad:
        InsertKey(curve, s - tag.GetEaseIn(), tag.GetValue1());
        InsertKey(curve, s, tag.GetValue2());
        // A duration given in the tag outranks the end of the last word and counts from s. With s
        // at 1.0, ease-in 0.2, duration 0.5 and ease-out 0.3, the keys lie at 0.8, 1.0, 1.5 and
        // 1.8.
        if (!MvIsUnset(tag.GetDuration()))
            e = s + tag.GetDuration();
        InsertKey(curve, e, tag.GetValue3());
        // The fourth key is left out when it would repeat the third value, so the curve then ends
        // at e and the ease-out has no effect.
        if (!MvRealEquals(tag.GetValue4(), tag.GetValue3()))
            InsertKey(curve, e + tag.GetEaseOut(), tag.GetValue4());
        break;
    case MCTT_LT:
    case MCTT_CT:
    case MCTT_TT:
    {
        // The three types differ just in where the middle key lies: for a span from 1.0 to 2.0 the
        // peak is at 1.0 for MCTT_LT, 1.5 for MCTT_CT and 2.0 for MCTT_TT.
        const float peak = tag.GetType() == MCTT_LT ? s : (tag.GetType() == MCTT_CT ? s + (e - s) * 0.5f : e);
        InsertKey(curve, s - tag.GetEaseIn(), tag.GetValue1());
        InsertKey(curve, peak, tag.GetValue2());
        InsertKey(curve, e + tag.GetEaseOut(), tag.GetValue3());
        break;
    }
    default:
        break;
    }
}

// Reads the actor file whole, without progress; the caller owns the result
// even when the load failed.
MvActor* LoadActorFile(const MvString& path, bool& loaded)
{
    MvActor* actor = new MvActor();
    // An empty path counts as not loaded, without an attempt to read.
    loaded = !path.IsEmpty() && MvLoadActorFromFile(*actor, path.GetData(), true, nullptr, 0.01f) == MV_ERROR_SUCCESS;
    return actor;
}

// Events of the actor's own animations play on the actor itself.
void LinkActorEvents(MvActor& actor)
{
    for (uint32_t g = 0; g < actor.GetNumAnimGroups(); ++g)
    {
        MvAnimGroup& group = actor.GetAnimGroup(g);
        for (auto it = group.BeginAnims(); it != group.EndAnims(); ++it)
            it.GetValue()->LinkEvents(&actor);
    }
}

bool UseAnalysisActor(MvGestureGenerator& generator, MvActor* actor, const MvAnalysisActorSettings& settings)
{
    // A null actor is an ordinary case: the false result sends MvAnalysisLoadAnalysisActor on to
    // the actor file.
    if (!actor)
        return false;
    // The name lists are copied because collecting the outputs writes into them, while the
    // settings belong to the caller and stay unchanged.
    MvArray<MvName> curves = settings.curveNames;
    MvArray<MvName> groups = settings.eventGroupNames;
    if (settings.useAllOutputs)
        generator.CollectOutputNames(actor, curves, groups);
    return generator.ReadEventGroups(actor, curves, groups);
}

}  // namespace

void MvAnalysisRunClassicCoarticulation(const MvPhonemeMap& map, const MvPhonWordList& list, MvAnim& animation)
{
    // One engine takes the whole map and the recognised times as they are, with no duration pass.
    MvCoarticulation engine;
    engine.SetConfig(MvCoarticulationConfig());
    FeedList(engine, list);
    AddMappings(engine, map, TargetSelection::All);
    ComputeIntoAnimation(engine, animation);
}

void MvAnalysisRunNewCoarticulation(const MvPhonemeMap& map, const MvPhonWordList& list, MvAnim& animation)
{
    MvPhonemeDurationPass pass;
    for (int32_t i = 0; i < static_cast<int32_t>(list.GetNumPhonemes()); ++i)
        pass.AddPhoneme(list.GetPhoneme(i), list.GetPhonemeStartTime(i), list.GetPhonemeEndTime(i));
    // The pass must run before the visible engine is fed, as that engine reads the times it
    // produces.
    pass.Run();

    MvCoarticulation visible;
    visible.SetConfig(MvCoarticulationConfig());
    FeedDurationPass(visible, pass);
    AddMappings(visible, map, TargetSelection::AllButTongue);
    ComputeIntoAnimation(visible, animation);

    // Tongue targets follow the recognised times and not the adjusted ones. An engine is fed one
    // set of phoneme times, so this needs a second engine; the split in AddMappings keeps a target
    // from being computed in both.
    MvCoarticulation tongue;
    tongue.SetConfig(MvCoarticulationConfig());
    FeedList(tongue, list);
    AddMappings(tongue, map, TargetSelection::TongueOnly);
    ComputeIntoAnimation(tongue, animation);
}

MvAnalysisError MvAnalysisRunCoarticulation(const MvAnalysisOptions& options, MvAnim& animation)
{
    // The missing map is the one failure of this step. An empty map draws a warning and goes on,
    // with no mappings for the engines to work from.
    if (!options.phonemeMap)
    {
        MvAnalysisDeliver("The pointer to the phoneme map must be valid.", MALL_Error);
        return MAE_NullParameter;
    }
    const MvPhonemeMap& map = *options.phonemeMap;
    if (map.GetNumMappingEntries() == 0)
        MvAnalysisDeliver("The phoneme map is empty.", MALL_Warning);
    // A map with the fifteen classic targets was made for the classic engine.
    if (!options.useNewCoarticulation || map.HasLegacyTargets())
        MvAnalysisRunClassicCoarticulation(map, animation.GetPhonWordList(), animation);
    else
        MvAnalysisRunNewCoarticulation(map, animation.GetPhonWordList(), animation);
    return MAE_NoError;
}

MvAnalysisError MvAnalysisRunTextTags(const MvWString& text, MvAnim& animation)
{
    if (text.IsEmpty())
        return MAE_NoError;
    MvTextTagParser parser(text);
    const MvPhonWordList& list = animation.GetPhonWordList();
    // Has to come before the tags are read: it ties them to words of this list, and the code below
    // takes its times from those word indices.
    parser.AlignTags(list);
    ApplyEventTags(parser, list, animation);
    for (uint32_t i = 0; i < parser.GetNumCurveTags(); ++i)
        ApplyCurveTag(parser.GetCurveTag(i), list, animation);
    return MAE_NoError;
}

namespace {

// The seed of an analysis's own random draws: from its audio (FNV-1a over
// the sample bytes), so one clip always draws the same and two clips
// differ; 1 without audio.
int32_t AnalysisSeed(const MvAnalysisAudio& audio)
{
    if (!audio.samples || audio.sampleCount == 0)
        return 1;
    // The seed is taken before the format is checked, so odd values must still give a usable frame
    // size. Bits are rounded up to whole bytes, 12 bits to 2, and values that are not positive
    // fall back to one channel and 2 bytes.
    const size_t frame = static_cast<size_t>(audio.channelCount > 0 ? audio.channelCount : 1) *
                         static_cast<size_t>(audio.bitsPerSample > 0 ? (audio.bitsPerSample + 7) / 8 : 2);
    const uint8_t* bytes = static_cast<const uint8_t*>(audio.samples);
    const size_t count = frame * audio.sampleCount;
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < count; ++i)
        hash = (hash ^ bytes[i]) * 16777619u;
    // Maps the hash to the range 1 to 2147483646, which is positive and fits the signed type: a
    // hash of 0 gives 1, and 4294967295 gives 4.
    return static_cast<int32_t>(hash % 2147483646u) + 1;
}

}  // namespace

MvAnalysisError MvAnalysisAnalyzePhonetics(const MvAnalysisAudio& audio, const MvWString& text,
                                           const MvAnalysisOptions& options, MvAnim& animation)
{
    // Held in a named local so that the scope lasts for the whole function; an unnamed temporary
    // would end at once.
    const MvRandomScope random(AnalysisSeed(audio));
    if (!MvAnalysisFonixIsStarted())
    {
        MvAnalysisDeliver("The analysis library has not been started.", MALL_Error);
        return MAE_AnalysisDataNotFound;
    }
    if (options.doCoarticulation)
    {
        const MvAnalysisError result = MvAnalysisRunCoarticulation(options, animation);
        if (result != MAE_NoError)
            return result;
    }
    // Runs after coarticulation, so that curve tags can find the generated curves and add keys to
    // them.
    if (options.doTextTags)
        MvAnalysisRunTextTags(text, animation);

    MvAnalysisError result = MAE_NoError;
    if (options.doSpeechGestures)
    {
        const MvAnalysisError valid = MvAnalysisValidateAudio(audio);
        // Audio of the wrong format ends the analysis here. Missing samples cost just the
        // gestures: curves and tags are kept and the bounds are still found, but the caller
        // receives MAE_NullParameter.
        if (valid != MAE_NoError && valid != MAE_NullParameter)
            return valid;
        if (valid == MAE_NullParameter)
        {
            MvAnalysisDeliver("Speech gestures will not be processed without an audio stream to which to align the "
                              "gestures.",
                              MALL_Warning);
            result = MAE_NullParameter;
        }
        else
            result = MvAnalysisRunSpeechGestures(audio, options, animation);
    }
    // Comes last, since curves, tags and gestures can each change the extent of the animation.
    animation.FindBounds();
    return result;
}

namespace {

MvArray<double> SamplesAsDoubles(const MvAnalysisAudio& audio)
{
    MvArray<double> out;
    if (!audio.samples || audio.sampleCount == 0)
        return out;
    const uint8_t* bytes = static_cast<const uint8_t*>(audio.samples);
    // Assumes 2 bytes per sample. With several channels the stride steps over the others, so the
    // first channel alone is read.
    const size_t stride = static_cast<size_t>(audio.channelCount > 0 ? audio.channelCount : 1) * 2u;
    out.Reserve(audio.sampleCount);
    for (uint32_t i = 0; i < audio.sampleCount; ++i)
    {
        const uint8_t* at = bytes + i * stride;
        // Puts the value together from single bytes, low byte first, so neither the buffer's
        // alignment nor the machine's byte order matters. The values are not scaled: the bytes
        // 0x00 0x80 give -32768.
        out.PushBack(static_cast<int16_t>(static_cast<uint16_t>(at[0] | (at[1] << 8))));
    }
    return out;
}

}  // namespace

double* MvAnalysisSamplesToDoubles(const MvAnalysisAudio& audio)
{
    const MvArray<double> values = SamplesAsDoubles(audio);
    // Null stands for audio without samples. Otherwise the caller owns the array and must free it
    // with delete[]; it holds one double for each sample frame.
    if (values.IsEmpty())
        return nullptr;
    double* out = new double[values.Length()];
    for (uint32_t i = 0; i < values.Length(); ++i)
        out[i] = values[i];
    return out;
}

MvAnalysisError MvAnalysisLoadAnalysisActor(MvGestureGenerator& generator, const MvAnalysisActorSettings& settings,
                                            MvActor*& loaded)
{
    generator.SetConfig(MvGestureConfig());
    loaded = nullptr;
    // The caller's actor is tried first; the file is the fallback when there is none or when it
    // gives the generator nothing to use. In the first case loaded stays null, so the caller's
    // actor is not deleted later.
    if (UseAnalysisActor(generator, settings.actor, settings))
        return MAE_NoError;
    bool read = false;
    // From here the actor belongs to the caller of this function, on the failing returns as well.
    loaded = LoadActorFile(settings.actorPath, read);
    if (!read)
        return MAE_AnalysisActorNotLoaded;
    LinkActorEvents(*loaded);
    return UseAnalysisActor(generator, loaded, settings) ? MAE_NoError : MAE_AnalysisActorNotLoaded;
}

MvAnalysisError MvAnalysisRunSpeechGestures(const MvAnalysisAudio& audio, const MvAnalysisOptions& options,
                                            MvAnim& animation)
{
    const MvAnalysisActorSettings settings = options.analysisActor;
    MvActor* loaded = nullptr;
    MvAnalysisError result;
    {
        // The generator lives in an inner block so that it is destroyed before the loaded actor,
        // which it has read its event groups from.
        MvGestureGenerator generator;
        result = MvAnalysisLoadAnalysisActor(generator, settings, loaded);
        if (result == MAE_NoError)
        {
            // The doubles go to the stress detector as they are: a long
            // clip's samples were held three times over, as its largest peak.
            MvArray<double> samples = SamplesAsDoubles(audio);
            generator.AnalyzeAudio(samples, static_cast<int32_t>(audio.sampleRate), &animation);
            // Needs the result of AnalyzeAudio. Both range limits are passed unset here, while
            // MvAnalysisRegenerateFromPhonemes passes those from the options.
            generator.WriteEvents(&animation, kMvAnalysisUnsetValue, kMvAnalysisUnsetValue);
        }
    }
    // Null when the caller's actor was used, and then this does nothing.
    delete loaded;
    return result;
}

MvAnalysisError MvAnalysisRegenerateFromPhonemes(const MvAnalysisOptions& options, MvAnim& animation)
{
    // There is no audio to take a seed from, so a fixed one makes equal input draw alike.
    const MvRandomScope random(1);
    // Without a map nothing is redone: the events would no longer match the curves.
    const MvAnalysisError coarticulation = MvAnalysisRunCoarticulation(options, animation);
    if (coarticulation != MAE_NoError)
        return coarticulation;
    const MvAnalysisActorSettings settings = options.analysisActor;
    MvActor* loaded = nullptr;
    MvAnalysisError result;
    {
        MvGestureGenerator generator;
        result = MvAnalysisLoadAnalysisActor(generator, settings, loaded);
        if (result == MAE_NoError)
        {
            // The stress analysis cannot be repeated without audio. The event take and template
            // stored with the animation stand in for it and must be set before the events are
            // written.
            const MvAnimEditorOnlyData* stored = animation.GetEditorOnlyData();
            if (!stored)
                result = MAE_NullParameter;
            else
            {
                animation.SetEventTake(stored->GetAnalysisEventTake());
                animation.SetEventTemplate(stored->GetAnalysisEventTemplate());
                generator.WriteEvents(&animation, options.regenerateStart, options.regenerateEnd);
            }
        }
    }
    delete loaded;
    // Runs even when no actor could be used, because the curves have already been redone.
    animation.FindBounds();
    return result;
}

MvAnalysisError MvAnalysisGetOutputNames(MvAnalysisActorSettings& settings)
{
    settings.curveNames.Clear();
    settings.eventGroupNames.Clear();
    MvGestureGenerator generator;
    // As in MvAnalysisLoadAnalysisActor, the caller's actor comes before the file. Just names are
    // read, so the actor's events are not linked here.
    if (settings.actor && generator.CollectOutputNames(settings.actor, settings.curveNames, settings.eventGroupNames))
        return MAE_NoError;
    bool read = false;
    MvActor* loaded = LoadActorFile(settings.actorPath, read);
    const bool listed = read && generator.CollectOutputNames(loaded, settings.curveNames, settings.eventGroupNames);
    // The actor object exists even after a failed load, so it is deleted on both outcomes.
    delete loaded;
    return listed ? MAE_NoError : MAE_AnalysisActorNotLoaded;
}

MvAnalysisError MvAnalysisAnalyze(const MvAnalysisAudio& audio, const MvWString& text,
                                  const MvAnalysisOptions& options, MvAnim& animation)
{
    const MvRandomScope random(AnalysisSeed(audio));
    const MvAnalysisError audioResult = MvAnalysisAnalyzeAudio(audio, text, options, animation);
    if (audioResult != MAE_NoError)
    {
        // An unsupported language has already been reported with its reason, so the general
        // message is left out.
        if (audioResult != MAE_UnsupportedLanguage)
            MvAnalysisDeliver("Could not analyze audio.", MALL_Error);
        return audioResult;
    }
    // A transcript beyond its bounds was not aligned, and its tags are not
    // read either: they belong to words that were never placed.
    MvAnalysisLanguageContext context(-1, options.language);
    // MvAnalysisAnalyzeAudio keeps its context to itself, so the language is resolved again: the
    // bounds check needs the same filter pattern to reach the same verdict. The result can be
    // ignored, as the same name was accepted a moment ago.
    MvAnalysisSelectLanguage(context);
    const bool fits = MvAnalysisDescribeTranscriptBeyondBounds(audio, text, context).Length() == 0;
    MvAnalysisDeliver("Processing phonetic analysis.", MALL_Information);
    // The empty text makes MvAnalysisRunTextTags return at once, while coarticulation and gestures
    // go on as usual.
    const MvAnalysisError result = MvAnalysisAnalyzePhonetics(audio, fits ? text : MvWString(), options, animation);
    if (result != MAE_NoError)
        MvAnalysisDeliver("Animation was not created successfully!", MALL_Error);
    else
        MvAnalysisDeliver("Animation created successfully!", MALL_Information);
    return result;
}

MV_NAMESPACE_END
