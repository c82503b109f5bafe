/*
 * Smooths curves by sampling them densely, averaging each sample over a weighted window and baking
 * the samples back into curves. Execute runs the stages in a fixed order: ReadTarget finds the
 * animation and curves, ReadParameters builds the window, a copy of the animation goes into
 * m_before, Smooth reads that copy, and Rebake fills m_after. The session's animation is not
 * touched until Redo. Undo and Redo both go through Apply, which differs only in the stored
 * animation it writes, so neither repeats the computation.
 */
#include "commands/MvSmoothCurveCommand.h"

#include <cmath>
#include <cstring>

#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphBaker.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvHermiteInterpolate.h"
#include "runtime/animation/MvPhoneme.h"
#include "runtime/animation/MvRange.h"
#include "runtime/core/MvNumeric.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyAnimEdits.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvSmoothCurveCommand, MvCommand, 0)

namespace {

constexpr float kSampleStep = 0.008333334f;  // 1/120 s
// The two ramp constants belong together: at 5 per second a ramp from 0 to 1 takes 0.2 s. Change
// one and the other must become its reciprocal.
constexpr float kWindowRampSeconds = 0.2f;
constexpr float kWindowRampRate = 5.0f;

MvCommandArgDesc Arg(const char* shortName, const char* longName, MvCommandArgType type, const char* description)
{
    return MvCommandArgDesc(MvString(shortName), MvString(longName), MvString(description), type, false);
}

bool Fail(const char* message)
{
    MvVM::PrintError(MvString(message), true);
    return false;
}

// Detaches a copied animation from the editor. The copy is kept for undo and can outlive whatever
// the live curves and keys point to, so both levels of user data are set to null.
void ClearEditorData(MvAnim& anim)
{
    for (uint32_t c = 0; c < anim.GetNumAnimCurves(); ++c)
    {
        MvAnimCurve& curve = anim.GetAnimCurve(c);
        curve.SetUserData(nullptr);
        for (uint32_t k = 0; k < curve.GetNumKeys(); ++k)
            curve.SetKeyUserData(k, nullptr);
    }
}

// The first key seeds both bounds, so 0 is not pulled into the range: keys 0.3 and 0.8 give 0.3 to
// 0.8. A curve without keys gives 0 and 0.
void KeyValueRange(const MvAnimCurve& curve, float& smallest, float& largest)
{
    smallest = 0.0f;
    largest = 0.0f;
    for (uint32_t k = 0; k < curve.GetNumKeys(); ++k)
    {
        const float value = curve.GetKey(k).GetValue();
        smallest = k == 0 ? value : MvMin(smallest, value);
        largest = k == 0 ? value : MvMax(largest, value);
    }
}

}  // namespace

// These three start as unset rather than 0 because 0 is a valid time, and "not given" has to stay
// distinguishable until ReadParameters and Smooth test for it.
MvSmoothCurveCommand::MvSmoothCurveCommand()
    : m_phonemeDuration(kMvUnsetValue), m_minTime(kMvUnsetValue), m_maxTime(kMvUnsetValue)
{
    m_undoable = true;
}

MvCommandSyntax MvSmoothCurveCommand::GetSyntax()
{
    // ReadTarget and ReadParameters look arguments up by the long names, so a name changed here
    // must change there too.
    MvCommandSyntax syntax(MvString("Smooths a curve."));
    syntax.AddArg(Arg("-ap", "-animpath", MvCommandArgString,
                      "the combined animation group and animation name separated by a forward slash [/] (an alternative to -a and -g flags)"));
    syntax.AddArg(Arg("-a", "-anim", MvCommandArgString, "the name of the animation to work with"));
    syntax.AddArg(Arg("-g", "-group", MvCommandArgString, "the name of the group the animation resides in"));
    syntax.AddArg(Arg("-c", "-curves", MvCommandArgStringArray, "the list of curves in the animation to smooth"));
    syntax.AddArg(Arg("-p0v", "-p0val", MvCommandArgFloat, "the value of p0"));
    syntax.AddArg(Arg("-p0s", "-p0slope", MvCommandArgFloat, "the slope of p0"));
    syntax.AddArg(Arg("-p1v", "-p1val", MvCommandArgFloat, "the value of p1"));
    syntax.AddArg(Arg("-p1s", "-p1slope", MvCommandArgFloat, "the slope of p1"));
    syntax.AddArg(Arg("-p2v", "-p2val", MvCommandArgFloat, "the value of p2"));
    syntax.AddArg(Arg("-p2s", "-p2slope", MvCommandArgFloat, "the slope of p2"));
    syntax.AddArg(Arg("-l", "-length", MvCommandArgFloat, "the length of the window in seconds"));
    syntax.AddArg(Arg("-pid", "-piduration", MvCommandArgFloat, "the phoneme influence modifier"));
    syntax.AddArg(Arg("-s", "-scale", MvCommandArgFloat, "the amount to scale the curve"));
    syntax.AddArg(Arg("-mit", "-mintime", MvCommandArgFloat, "start the windowing function at this time"));
    syntax.AddArg(Arg("-mat", "-maxtime", MvCommandArgFloat, "end the windowing function at this time"));
    return syntax;
}

// The window is two Hermite pieces joined at offset 0, which belongs to the right piece. Needs
// m_windowKeys to be filled by ReadParameters.
float MvSmoothCurveCommand::EvaluateWindow(float offset) const
{
    return offset < 0.0f ? MvHermiteInterpolate(m_windowKeys[0], m_windowKeys[1], offset)
                         : MvHermiteInterpolate(m_windowKeys[1], m_windowKeys[2], offset);
}

// Fills m_group, m_anim and m_curves. When -animpath is given, -group and -anim are not read.
// Unknown curves are skipped with a warning, but a single curve owned by analysis fails the
// command.
bool MvSmoothCurveCommand::ReadTarget(const MvCommandArgList& args)
{
    MvString path;
    if (args.GetString(MvString("-animpath"), path))
    {
        const char* text = path.GetData();
        // Splits at the last slash, so "A/B/C" means group "A/B" and animation "C". A path with no
        // slash, or with nothing before or after it, is refused.
        const char* slash = std::strrchr(text, '/');
        if (!slash || slash == text || slash[1] == '\0')
            return Fail("The path provided in -animpath is malformed. Use the form -animpath \"Group/Anim\"");
        m_group = MvName(MvString(text, static_cast<uint32_t>(slash - text)));
        m_anim = MvName(MvString(slash + 1));
    }
    else
    {
        MvString group;
        MvString anim;
        if (!args.GetString(MvString("-group"), group) || !args.GetString(MvString("-anim"), anim))
            return Fail("Please specify the path to the animation: -animpath \"Group/Anim\"");
        m_group = MvName(group);
        m_anim = MvName(anim);
    }
    MvAnim* target = nullptr;
    if (!MvSessionProxy::GetAnim(m_group, m_anim, target))
        return Fail("The animation provided in -animpath does not exist in the actor.");

    MvArray<MvString> names;
    if (!args.GetStringArray(MvString("-curves"), names))
        return Fail("You must specify the curves to smooth: -curves \"curve1|curve2|curveN\"");
    MvString missing;
    MvString analysisOwned;
    // Collects all offending names before printing, so one message lists them all instead of
    // stopping at the first.
    for (const MvString& text : names)
    {
        const MvName name(text);
        if (target->FindAnimCurve(name) < 0)
        {
            if (!missing.IsEmpty())
                missing += ", ";
            missing += text;
            continue;
        }
        m_curves.PushBack(name);
        bool owned = false;
        // A failed owner lookup counts as not owned by analysis, and the curve is kept.
        if (MvSessionProxy::GetAnimCurveOwner(m_group, m_anim, name, owned) && owned)
        {
            if (!analysisOwned.IsEmpty())
                analysisOwned += "; ";
            analysisOwned += text;
        }
    }
    if (!missing.IsEmpty())
    {
        MvString text("CURVE SMOOTHING: The following curves to not exist in the animation and will be ignored: ");
        text += missing;
        MvVM::PrintWarning(text, true);
    }
    if (!analysisOwned.IsEmpty())
    {
        MvString text("CURVE SMOOTHING: Some selected curves are owned by analysis. They must be owned by user to smooth: ");
        text += analysisOwned;
        MvVM::PrintError(text, true);
        return false;
    }
    return true;
}

// Overrides the defaults with the given values, builds the three window keys and completes a
// half-given time range. The length test is written as a negated "greater than", so NaN fails it
// as well as 0 and negatives.
bool MvSmoothCurveCommand::ReadParameters(const MvCommandArgList& args, const MvAnim& target)
{
    // Leaves the member's default in place when the argument is absent or holds the unset marker.
    auto read = [&args](const char* name, float& value) {
        float given = kMvUnsetValue;
        if (args.GetFloat(MvString(name), given) && !MvIsUnset(given))
            value = given;
    };
    read("-p0val", m_p0Value);
    read("-p0slope", m_p0Slope);
    read("-p1val", m_p1Value);
    read("-p1slope", m_p1Slope);
    read("-p2val", m_p2Value);
    read("-p2slope", m_p2Slope);
    read("-length", m_length);
    read("-piduration", m_phonemeDuration);
    read("-scale", m_scale);
    read("-mintime", m_minTime);
    read("-maxtime", m_maxTime);

    // A window without length, or one whose weights cancel, has no average.
    if (!(m_length > 0.0f))
        return Fail("The window length must be greater than 0: -length");
    const float h = m_length / 2.0f;
    // Slopes are given per half window and divided by h to become slopes per second: with the
    // default length of 0.25, h is 0.125 and a slope of 1 becomes 8. Those on the right half are
    // negated, so equal p0 and p2 settings give a window symmetric around 0.
    m_windowKeys[0] = MvAnimKey(-h, m_p0Value, m_p0Slope / h, m_p0Slope / h);
    m_windowKeys[1] = MvAnimKey(0.0f, m_p1Value, m_p1Slope / h, -(m_p1Slope / h));
    m_windowKeys[2] = MvAnimKey(h, m_p2Value, -(m_p2Slope / h), -(m_p2Slope / h));
    // Sums the weights with the same steps and keys as Smooth, so the value tested here is the one
    // Smooth divides by. Three zero values with zero slopes, for example, are rejected.
    float weights = 0.0f;
    for (float u = -h; u <= h; u += kSampleStep)
        weights += EvaluateWindow(u);
    if (weights == 0.0f || !std::isfinite(weights))
        return Fail("The smoothing window's weights sum to zero; change -p0val, -p1val or -p2val.");

    // With one bound given, the other comes from the animation's own extent: -mintime 1 on curves
    // ending at 3 s gives 1 to 3. With neither, both stay unset and smoothing applies everywhere.
    if (MvIsUnset(m_minTime) && !MvIsUnset(m_maxTime))
        m_minTime = target.GetCurveStartTime();
    if (!MvIsUnset(m_minTime) && MvIsUnset(m_maxTime))
        m_maxTime = target.GetCurveEndTime();
    return true;
}

// Writes one densely keyed curve per entry of m_curves, in the same order, reading only m_before.
bool MvSmoothCurveCommand::Smooth(MvArray<MvAnimCurve>& results) const
{
    MvArray<float> marks;
    const MvPhonWordList& phonemes = m_before.GetPhonWordList();
    for (uint32_t i = 0; i < phonemes.GetNumPhonemes(); ++i)
    {
        const MvPhoneme phoneme = phonemes.GetPhoneme(static_cast<int32_t>(i));
        const float start = phonemes.GetPhonemeStartTime(static_cast<int32_t>(i));
        // The mark lies ahead of the phoneme's start, so the pull is centred before the sound: a P
        // starting at 1.00 s puts it at 0.94 s.
        if (phoneme == PHONEME_P || phoneme == PHONEME_B || phoneme == PHONEME_M)
            marks.PushBack(start - 0.06f);
        else if (phoneme == PHONEME_F || phoneme == PHONEME_V)
            marks.PushBack(start - 0.05f);
    }

    // results and sources are filled in step and share an index. The lookup finds each name
    // because ReadTarget kept only curves present in the animation that m_before copies. The
    // pointers stay valid as long as m_before is not changed.
    MvArray<const MvAnimCurve*> sources;
    for (const MvName& name : m_curves)
    {
        MvAnimCurve result;
        result.SetName(name);
        results.PushBack(result);
        sources.PushBack(&m_before.GetAnimCurve(static_cast<uint32_t>(m_before.FindAnimCurve(name))));
    }

    // An influence duration of 0 means off, just like an unset one.
    const bool phonemeInfluence = !MvIsUnset(m_phonemeDuration) && m_phonemeDuration != 0.0f;
    const bool windowed = !MvIsUnset(m_minTime) && !MvIsUnset(m_maxTime);
    const float h = m_length / 2.0f;
    // The window does not move with the sample: weigh it once.
    MvArray<float> offsets;
    MvArray<float> weights;
    float weightSum = 0.0f;
    for (float u = -h; u <= h; u += kSampleStep)
    {
        offsets.PushBack(u);
        weights.PushBack(EvaluateWindow(u));
        weightSum += weights.Back();
    }

    const float end = m_before.GetCurveEndTime();
    // Time runs over the whole animation's extent, not each curve's own, so all results get keys
    // at the same times. The cost is samples times curves times window steps: 10 s with the
    // default window means roughly 1200 times 31 evaluations per curve.
    for (float t = m_before.GetCurveStartTime(); t <= end; t += kSampleStep)
    {
        float pf = 1.0f;
        if (phonemeInfluence)
        {
            const float duration = m_phonemeDuration;
            for (float mark : marks)
            {
                // The factor is 0 at the mark and returns to 1 at the given duration on either
                // side: with 0.1, a sample 0.05 s away gets 0.5. Factors multiply, so neighbouring
                // marks reinforce each other.
                const float d = MvAbs(mark - t);
                if (d < duration)
                    pf *= MvSmoothStep(1.0f, 0.0f, (duration - d) / duration);
            }
        }
        // Blend weight between the original (0) and the smoothed value (1). For a range of 1 to 3
        // s it rises from 1.0 to 1.2, holds, and falls from 2.8 to 3.0, so both ramps lie inside
        // the range.
        float wf = 1.0f;
        if (windowed)
            wf = MvSmoothStep(0.0f, 1.0f, MvRamp(t, m_minTime, kWindowRampRate)) *
                 MvSmoothStep(1.0f, 0.0f, MvRamp(t, m_maxTime - kWindowRampSeconds, kWindowRampRate));
        wf = MvClamp(wf, 0.0f, 1.0f);
        for (uint32_t c = 0; c < sources.Length(); ++c)
        {
            const MvAnimCurve& source = *sources[c];
            const float orig = source.Evaluate(t);
            float sum = 0.0f;
            for (uint32_t i = 0; i < offsets.Length(); ++i)
                sum += weights[i] * source.Evaluate(t + offsets[i]);
            // Dividing by the weight sum keeps a constant curve at its level whatever the window's
            // height. Scale and phoneme pull act on the smoothed side only: an original of 0.4 and
            // a smoothed 0.6 at wf 0.5 give 0.5, and at wf 0 the original passes through.
            const float value = MvLerp(orig, pf * m_scale * (sum / weightSum), wf);
            results[c].InsertKey(MvAnimKey(t, value, 0.0f, 0.0f));
        }
    }
    return true;
}

// Turns the dense samples into final curves with a throwaway actor: each curve drives a combiner
// node of the same name, and baking those nodes yields the curves. Then assembles m_after from
// baked and untouched curves.
bool MvSmoothCurveCommand::Rebake(const MvArray<MvAnimCurve>& results)
{
    MvActor actor;
    MvAnim anim;
    anim.SetName(m_anim);
    MvArray<MvName> names;
    for (const MvAnimCurve& curve : results)
    {
        float smallest = 0.0f;
        float largest = 0.0f;
        KeyValueRange(curve, smallest, largest);
        anim.AddAnimCurve(curve);
        auto* node = new MvCombinerNode;
        node->SetName(curve.GetName());
        // The margin widens the range outward on both sides, so a negative
        // curve is not clamped by its own node.
        node->SetMin(smallest - MvAbs(smallest) * 0.1f);
        node->SetMax(largest + MvAbs(largest) * 0.1f);
        // The graph keeps a node it accepts; a refused one still belongs to this function.
        if (!actor.GetFaceGraph().AddNode(node))
            delete node;
        names.PushBack(curve.GetName());
    }
    actor.CompileFaceGraph();
    actor.AddAnim(MvName("Default"), anim);

    MvFaceGraphBakerWithPolicy<MvBakePolicyFast> baker;
    baker.SetActor(&actor);
    baker.SetAnimation(MvName("Default"), m_anim);
    if (!baker.Bake(names, true) || baker.GetNumResultCurves() == 0)
        return Fail("The new animation could not be baked.");

    m_after = MvAnim();
    m_after.SetName(m_before.GetName());
    // Walks m_before so that m_after has the same curves in the same order, with only the smoothed
    // ones replaced. Apply then leaves the same order after undo and redo.
    for (uint32_t c = 0; c < m_before.GetNumAnimCurves(); ++c)
    {
        const MvAnimCurve& curve = m_before.GetAnimCurve(c);
        if (m_curves.Find(curve.GetName()) < 0)
        {
            m_after.AddAnimCurve(curve);
            continue;
        }
        // Results are matched by name, not position, so the baker's output order does not matter.
        int32_t baked = -1;
        for (uint32_t r = 0; r < baker.GetNumResultCurves() && baked < 0; ++r)
            if (baker.GetResultCurve(r).GetName() == curve.GetName())
                baked = static_cast<int32_t>(r);
        if (baked < 0)
            return Fail("A curve which should have been baked can not be found.");
        m_after.AddAnimCurve(baker.GetResultCurve(static_cast<uint32_t>(baked)));
    }
    return true;
}

MvCommandResult MvSmoothCurveCommand::Execute(const MvCommandArgList& args)
{
    if (!ReadTarget(args))
        return MvCommandResult::Failure;
    MvAnim* target = nullptr;
    // ReadTarget has just found this animation, so the pointer is set before it is dereferenced
    // below.
    MvSessionProxy::GetAnim(m_group, m_anim, target);
    if (!ReadParameters(args, *target))
        return MvCommandResult::Failure;
    // Must be read before Redo, because Apply puts this selection back after changing the
    // animation selection.
    if (!MvSessionProxy::GetSelectedAnimCurves(m_savedCurveSelection))
    {
        Fail("Could not cache selected curves");
        return MvCommandResult::Failure;
    }
    if (!MvSessionProxy::GetAnim(m_group, m_anim, target))
    {
        Fail("Could not cache animation");
        return MvCommandResult::Failure;
    }
    // A full copy, not a pointer: it is the input of Smooth and Rebake and also the state Undo
    // restores.
    m_before = *target;
    ClearEditorData(m_before);

    MvArray<MvAnimCurve> results;
    if (!Smooth(results) || !Rebake(results))
        return MvCommandResult::Failure;
    return Redo();
}

// Writes each curve of a stored animation into the live one by name. Live curves that the stored
// animation lacks are left alone.
MvCommandResult MvSmoothCurveCommand::Apply(const MvAnim& source, const char* failure)
{
    MvString selected;
    MvSessionProxy::GetSelectedAnim(selected);
    MvSessionProxy::SetSelectedAnim(MvName(""));
    MvAnim* target = nullptr;
    if (!MvSessionProxy::GetAnim(m_group, m_anim, target))
    {
        Fail(failure);
        return MvCommandResult::Failure;
    }
    // Each curve is removed and appended, so after the loop the written curves stand in source
    // order at the end of the list. The source is a separate copy, so removing from the target
    // does not disturb the curve being inserted.
    for (uint32_t c = 0; c < source.GetNumAnimCurves(); ++c)
    {
        const MvAnimCurve& curve = source.GetAnimCurve(c);
        target->RemoveAnimCurve(curve.GetName());
        target->InsertAnimCurve(curve, static_cast<int32_t>(target->GetNumAnimCurves()));
    }
    if (!selected.IsEmpty())
        MvSessionProxy::SetSelectedAnim(MvName(selected));
    // Comes last, once the animation these curves belong to has been selected again.
    MvSessionProxy::SetSelectedAnimCurves(m_savedCurveSelection);
    return MvCommandResult::Success;
}

MvCommandResult MvSmoothCurveCommand::Redo()
{
    return Apply(m_after, "Could not redo: animation access failed.");
}

MvCommandResult MvSmoothCurveCommand::Undo()
{
    return Apply(m_before, "Could not undo: animation access failed.");
}

MV_NAMESPACE_END
