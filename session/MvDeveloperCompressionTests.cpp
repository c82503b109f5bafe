/*
 * Runs the curve compressor on the current animation for developer options and adds the expanded
 * results as extra curves. The three entry points share one path: compressed data is expanded into
 * a curve with an "-uncompressed" name, collected in a list and put into the animation through the
 * session proxy after the source curves have been read. The two compression tests take frame rate
 * and aggressiveness from console variables. A test that runs to its end announces the actor
 * change and refreshes the session.
 */
#include "session/MvDeveloperCompressionTests.h"

#include <cstdlib>

#include "console/MvConsoleLog.h"
#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvCompressedAnimCurve.h"
#include "runtime/core/MvNumeric.h"
#include "session/MvAnimController.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyAnimEdits.h"
#include "session/MvSessionProxyKeySelection.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr int32_t kMinAggressiveness = 0;
constexpr int32_t kMaxAggressiveness = 100;

struct CompressionSettings
{
    float frameRate;
    uint32_t aggressiveness;
};

CompressionSettings ReadSettings()
{
    MvConsoleVariable* rate = MvVM::FindConsoleVariable(MvString("po_compression_framerate"));
    MvConsoleVariable* aggressiveness = MvVM::FindConsoleVariable(MvString("po_compression_aggressiveness"));
    float frameRate = rate ? rate->GetFloat() : MvAnim::kMinFrameRate;
    // A text that is no number must not reach the compressor as NaN.
    if (!(frameRate == frameRate))
        frameRate = MvAnim::kMinFrameRate;
    const int32_t level = aggressiveness ? aggressiveness->GetInt() : kMinAggressiveness;
    // The clamp comes before the cast to unsigned: -5 becomes 0 and 250 becomes 100, where a plain
    // cast would turn -5 into a huge level.
    return {MvClamp(frameRate, MvAnim::kMinFrameRate, MvAnim::kMaxFrameRate),
            static_cast<uint32_t>(MvClamp(level, kMinAggressiveness, kMaxAggressiveness))};
}

MvAnimCurve Uncompressed(const MvName& name, const MvArray<MvAnimKey>& keys)
{
    MvAnimCurve curve;
    // The suffix gives the trial its own name: "jaw" yields "jaw-uncompressed", so adding the
    // result does not replace "jaw" itself.
    curve.SetName(MvName((name.GetAsString() + "-uncompressed").GetData()));
    for (const MvAnimKey& key : keys)
        curve.InsertKey(key, false);
    return curve;
}

// Compresses the curve; a curve the compressed form would make larger is
// refused with the option's message, otherwise its expansion is made.
void Trial(const MvAnimCurve& curve, const CompressionSettings& settings, const char* refusal,
           MvArray<MvAnimCurve>& made)
{
    int32_t percent = 0;
    const MvCompressedAnimCurve compressed(curve, settings.frameRate, settings.aggressiveness, percent);
    // A negative percentage means growth: -12 is reported as 12% larger, and no curve is made.
    if (percent < 0)
    {
        MvConsoleWarn(refusal, curve.GetNameAsCstr(), std::abs(percent));
        return;
    }
    made.PushBack(Uncompressed(curve.GetName(), compressed.Decompress(settings.frameRate)));
}

bool SelectedNames(MvString& group, MvString& anim)
{
    return MvSessionProxy::GetSelectedAnimGroup(group) && MvSessionProxy::GetSelectedAnim(anim);
}

// A curve of the same name, from an earlier trial, makes way first.
void PutIntoAnimation(const MvArray<MvAnimCurve>& made)
{
    MvString group;
    MvString anim;
    // With no selected group or animation the results are dropped without a message.
    if (!SelectedNames(group, anim))
        return;
    for (const MvAnimCurve& curve : made)
    {
        if (MvSessionProxy::GetAnimCurveIndex(curve.GetName()) >= 0)
        {
            int32_t index = -1;
            MvSessionProxy::RemoveAnimCurve(MvName(group), MvName(anim), curve.GetName(), index);
        }
        MvSessionProxy::AddAnimCurve(MvName(group), MvName(anim), curve, -1);
    }
}

// Null covers both a missing session and a controller that holds another animation; in either case
// the caller has no editor markers to look after.
MvAnimController* ControllerOf(MvAnim* anim)
{
    MvStudioSession* session = MvSessionProxy::GetSession();
    return session && session->GetAnimController().GetAnim() == anim ? &session->GetAnimController() : nullptr;
}

}  // namespace

void MvTestCurveCompression()
{
    MvAnim* anim = MvSessionProxy::GetCurrentAnim();
    MvArray<MvName> selected;
    if (!anim || !MvSessionProxy::GetSelectedAnimCurves(selected))
        return;
    const CompressionSettings settings = ReadSettings();
    MvArray<MvAnimCurve> made;
    for (const MvName& name : selected)
    {
        const int32_t index = anim->FindAnimCurve(name);
        // A selected name that FindAnimCurve does not know is passed over without a warning.
        if (index < 0)
            continue;
        const MvAnimCurve& curve = anim->GetAnimCurve(static_cast<uint32_t>(index));
        if (curve.GetNumKeys() == 0)
            MvConsoleWarn("developer command -testcurvecompression skipping curve \"%s\" with zero keys.",
                          curve.GetNameAsCstr());
        else if (!MvCompressedAnimCurve::CanCompress(curve, settings.frameRate, settings.aggressiveness))
            MvConsoleWarn("developer command -testcurvecompression cannot compress curve \"%s\".",
                          curve.GetNameAsCstr());
        else
            Trial(curve, settings,
                  "developer command -testcurvecompression refusing to compress curve \"%s\" because the compressed "
                  "curve would be %d%% larger than the original.",
                  made);
    }
    // The results go in only after the loop: each curve above is a reference into the animation,
    // and adding or removing curves meanwhile could invalidate it.
    PutIntoAnimation(made);
    MvSessionProxy::ActorInternalDataChanged(ADCF_All);
    MvSessionProxy::Refresh();
}

MvDeveloperOptionResult MvTestAnimCompression(bool fullTest)
{
    MvAnim* anim = MvSessionProxy::GetCurrentAnim();
    MvString group;
    MvString animName;
    if (!anim || !SelectedNames(group, animName))
        return MvDeveloperOptionResult::Done;

    // The names go to Python as string objects, never as source text.
    MvArray<MvString> names;
    names.PushBack(group);
    names.PushBack(animName);
    // The call's answer is read from po_should_compress_animation, so the call must come before
    // the lookup. A missing variable counts as a refusal.
    MvVM::GetHooks().CallPythonFunction(MvString("MvStudio"), MvString("shouldCompressAnimation"), names);
    MvConsoleVariable* should = MvVM::FindConsoleVariable(MvString("po_should_compress_animation"));
    if (!should || !should->GetSwitch())
    {
        MvConsoleWarn("developer command -testanimcompression refused to compress animation because Python reported "
                      "that the animation should not be compressed");
        return MvDeveloperOptionResult::Failure;
    }

    // Reached only once Python has agreed, so a refusal leaves the selection and the markers
    // untouched.
    MvSessionProxy::SetSelectedAnimCurves(MvArray<MvName>());
    const CompressionSettings settings = ReadSettings();
    // The editor's markers are index-bound and compression removes curves:
    // all go now and the remaining curves get fresh ones afterwards.
    MvAnimController* controller = ControllerOf(anim);
    if (controller)
        controller->ReleaseEditorMarkers();
    MvArray<MvAnimCurve> made;
    // The trials must read the curves before Compress() below, which takes curves out of the
    // animation.
    for (uint32_t c = 0; c < anim->GetNumAnimCurves(); ++c)
    {
        const MvAnimCurve& curve = anim->GetAnimCurve(c);
        if (!MvCompressedAnimCurve::CanCompress(curve, settings.frameRate, settings.aggressiveness))
        {
            MvConsoleWarn("developer command -testanimcompression cannot compress curve \"%s\".",
                          curve.GetNameAsCstr());
            continue;
        }
        // A full test makes no trial curves; for it the loop only warns about curves that cannot
        // be compressed.
        if (fullTest)
            continue;
        if (curve.GetNumKeys() == 0)
            MvConsoleWarn("developer command -testanimcompression skipping curve \"%s\" with zero keys.",
                          curve.GetNameAsCstr());
        else
            Trial(curve, settings,
                  "developer command -testanimcompression refusing to compress curve \"%s\" because the compressed "
                  "curve would be %d%% larger than the original.",
                  made);
    }
    // This covers the whole animation whatever the trials found: a trial refused for growth does
    // not hold the call back.
    anim->Compress(settings.frameRate, settings.aggressiveness);
    if (controller)
        controller->AttachEditorMarkers();

    // The trial curves go in after Compress(), otherwise they would be open to compression
    // themselves.
    PutIntoAnimation(made);
    MvSessionProxy::ActorInternalDataChanged(ADCF_All);
    MvSessionProxy::ResumeCurveSelectionTracking(true);
    MvSessionProxy::Refresh();
    return MvDeveloperOptionResult::Done;
}

MvDeveloperOptionResult MvTestCurveDecompression(const MvString& curveName)
{
    MvAnim* anim = MvSessionProxy::GetCurrentAnim();
    if (!anim)
        return MvDeveloperOptionResult::Done;
    // Searches the animation's compressed curves, a separate list from the one FindAnimCurve
    // reads. An unknown name is a failure, while having no animation at all counts as done.
    const int32_t index = anim->FindCompressedAnimCurve(MvName(curveName));
    if (index < 0)
    {
        MvConsoleError("developer command -testcurvedecompression: animation \"%s\" does not contain a compressed "
                       "curve named \"%s\".",
                       anim->GetNameAsCstr(), curveName.GetData());
        return MvDeveloperOptionResult::Failure;
    }
    const MvCompressedAnimCurve& compressed = anim->GetCompressedAnimCurve(static_cast<uint32_t>(index));
    MvArray<MvAnimCurve> made;
    // Expands at the animation's own frame rate, not at po_compression_framerate, which may hold a
    // different value by now.
    made.PushBack(Uncompressed(compressed.GetName(), compressed.Decompress(anim->GetFrameRate())));
    PutIntoAnimation(made);
    MvSessionProxy::ActorInternalDataChanged(ADCF_All);
    MvSessionProxy::Refresh();
    return MvDeveloperOptionResult::Done;
}

MV_NAMESPACE_END
