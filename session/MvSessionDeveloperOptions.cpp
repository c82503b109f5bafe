/*
 * Carries out one developer option per call: MvRunSessionDeveloperOption compares the name with a
 * chain of known options and runs the first match. Most branches hand over to a dump or test
 * function, while the bake, the audio save and the web address are done by the local helpers. The
 * helpers find the actor and animation through the session proxy's current selection, so what they
 * work on depends on what is selected at the time.
 */
#include "session/MvSessionDeveloperOptions.h"

#include <cstring>

#include "analysis/audio/MvAudioFile.h"
#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvVirtualPreservingFaceGraphBakerWithPolicy.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "session/MvAnimController.h"
#include "session/MvDeveloperCompressionTests.h"
#include "session/MvDeveloperConsistencyCheck.h"
#include "session/MvDeveloperDumps.h"
#include "session/MvPulse.h"
#include "session/MvOpenWebAddress.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioAudioCache.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

namespace {

// Replaces the curves of the selected animation that drive a face-graph
// node by their bake through the graph (events included), each node from
// its own curve alone.
void BakeCurrentAnimation(MvDeveloperCommand& command)
{
    MvString group;
    MvString animName;
    MvActor* actor = nullptr;
    MvAnim* anim = nullptr;
    // The tests run left to right and stop at the first failure: GetAnim needs the group and name
    // that the first two calls fill in. With no selection or no actor the option ends without a
    // message.
    if (!MvSessionProxy::GetSelectedAnimGroup(group) || !MvSessionProxy::GetSelectedAnim(animName) ||
        !MvSessionProxy::GetActor(actor) || !actor || !MvSessionProxy::GetAnim(group, animName, anim) || !anim)
        return;
    MvArray<MvName> names;
    for (uint32_t c = 0; c < anim->GetNumAnimCurves(); ++c)
    {
        const MvName& name = anim->GetAnimCurve(c).GetName();
        // Only curves named after a node of the compiled graph are baked. With curves "A" and "B"
        // and a node "A" alone, names holds just "A" and the keys of "B" are left as they are.
        if (actor->GetCompiledFaceGraph().FindNodeIndex(name) >= 0)
        {
            names.PushBack(name);
            // Set as soon as one curve qualifies, so the command carries the flag even when the
            // bake then fails. With no qualifying curve it is not touched.
            command.SetFlushesUndo(true);
        }
    }
    if (names.IsEmpty())
        return;
    MvVirtualPreservingFaceGraphBakerWithPolicy baker(actor);
    baker.SetAnimation(group, animName);
    // Both failure exits come before the selection is cleared and before the loop below removes
    // any key.
    if (!baker.Bake(names, true))
    {
        MvVM::PrintError(MvString("Bake failed!"), true);
        return;
    }
    if (baker.GetNumResultCurves() == 0)
    {
        MvVM::PrintError(MvString("No curves resulted from bake!"), true);
        return;
    }
    MvArray<MvName> selected;
    // The selection is kept by name, emptied while the keys are replaced, and put back after the
    // change notice has gone out.
    MvSessionProxy::GetSelectedAnimCurves(selected);
    MvSessionProxy::SetSelectedAnimCurves(MvArray<MvName>());
    // The editor's markers go with the old keys; the controller gives the
    // new keys fresh ones (curves not shown).
    MvStudioSession* session = MvSessionProxy::GetSession();
    // Null unless the session's controller holds this very animation; another animation's markers
    // must not be released or attached here.
    MvAnimController* controller =
        session && session->GetAnimController().GetAnim() == anim ? &session->GetAnimController() : nullptr;
    if (controller)
        controller->ReleaseEditorMarkers();
    for (uint32_t r = 0; r < baker.GetNumResultCurves(); ++r)
    {
        const MvAnimCurve& result = baker.GetResultCurve(r);
        const int32_t index = anim->FindAnimCurve(result.GetName());
        // A result without a curve of that name in the animation is skipped: the bake refills
        // existing curves and adds none.
        if (index < 0)
            continue;
        MvAnimCurve& curve = anim->GetAnimCurve(static_cast<uint32_t>(index));
        // The old keys have to go first, or the baked ones would be mixed in among them.
        curve.RemoveAllKeys();
        for (uint32_t k = 0; k < result.GetNumKeys(); ++k)
            curve.InsertKey(result.GetKey(k), false);
    }
    // Runs after the last insertion, so that the markers are made for the final keys.
    if (controller)
        controller->AttachEditorMarkers();
    MvSessionProxy::ActorInternalDataChanged(ADCF_All);
    MvSessionProxy::SetSelectedAnimCurves(selected);
}

// Saves the selected animation's audio from the studio's audio cache; the
// format follows the extension. False only when the save itself failed.
bool SaveAudioFile(const MvString& path)
{
    MvString group;
    MvString animName;
    if (!MvSessionProxy::GetSelectedAnimGroup(group) || !MvSessionProxy::GetSelectedAnim(animName))
    {
        // Here and in the three checks below, the error is printed but true is returned: nothing
        // was there to save, so the command does not count as failed.
        MvVM::PrintError(MvString("no valid session!"), true);
        return true;
    }
    MvAnim* anim = nullptr;
    if (!MvSessionProxy::GetAnim(group, animName, anim) || !anim)
    {
        MvVM::PrintError(MvString("no anim!"), true);
        return true;
    }
    const MvAnimEditorOnlyData* data = anim->GetEditorOnlyData();
    if (!data)
    {
        MvVM::PrintError(MvString("no anim editor-only data!"), true);
        return true;
    }
    // The animation stores only an audio id; the sound itself comes from the cache, which may have
    // none for it.
    const MvAudio* audio = MvStudioAudioCache::Get()->GetAudio(data->GetAudioId());
    if (!audio)
    {
        MvVM::PrintError(MvString("no audio to save!"), true);
        return true;
    }
    MvAudioFile file(audio);
    int systemError = 0;
    if (!file.Save(path, &systemError))
    {
        MvString line("failed to save audio file!");
        // The reason is added only when the system gave one. Error 2, for example, gives "failed
        // to save audio file! (No such file or directory)", and 0 leaves the line without
        // brackets.
        if (systemError != 0)
            line += MvString(" (") + std::strerror(systemError) + ")";
        MvVM::PrintError(line, true);
        return false;
    }
    MvVM::PrintInfo(MvString("saved audio file!"), false);
    return true;
}

void OpenPizzaAddress()
{
    MvConsoleVariable* address = MvVM::FindConsoleVariable(MvString("g_pizzaurl"));
    if (address)
        MvOpenWebAddress(address->GetString());
}

}  // namespace

MvDeveloperOptionResult MvRunSessionDeveloperOption(const MvString& longName, const MvCommandArgList& args,
                                                    MvDeveloperCommand& command)
{
    // Shared by the branches that take a value. When such an option comes without one, GetString
    // fails, no later name matches, and the call ends as Done with nothing run. The two tests that
    // return a result of their own pass it straight to the caller.
    MvString text;
    if (longName == "-debugwidgetmessages")
        MvSessionProxy::ToggleMessageLogging();
    else if (longName == "-dumppython")
        MvVM::GetHooks().DumpPythonState();
    else if (longName == "-dumppulsestate")
        MvPulse::DumpState();
    else if (longName == "-dumpbonepose" && args.GetString(longName, text))
        MvDumpBonePose(text);
    else if (longName == "-dumppvs" && args.GetString(longName, text))
        MvDumpPvs(text);
    else if (longName == "-dumpdefaultvalues" && args.GetString(longName, text))
        MvDumpDefaultValues(text);
    else if (longName == "-dumprestpose")
        MvDumpRestPose();
    else if (longName == "-bakecurrentanimation")
        BakeCurrentAnimation(command);
    else if (longName == "-testcurvecompression")
        MvTestCurveCompression();
    else if (longName == "-testanimcompression")
        return MvTestAnimCompression(args.HasArg(MvString("-fulltest")));
    else if (longName == "-testcurvedecompression" && args.GetString(longName, text))
        return MvTestCurveDecompression(text);
    else if (longName == "-dumpmountedanimationsets")
        MvDumpMountedAnimSets();
    else if (longName == "-dumpanims")
        MvDumpAnims();
    else if (longName == "-saveaudiofile" && args.GetString(longName, text))
    {
        // A failed save is a failed command, like the two early returns.
        if (!SaveAudioFile(text))
            return MvDeveloperOptionResult::Failure;
    }
    else if (longName == "-consistency")
        MvDeveloperCheckConsistency();
    else if (longName == "-pizza")
        OpenPizzaAddress();
    else if (longName == "-testfgsort")
        MvTestFaceGraphSort();
    // Reached by unknown names too, so Done does not prove that an option ran.
    return MvDeveloperOptionResult::Done;
}

MV_NAMESPACE_END
