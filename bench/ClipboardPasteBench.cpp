// Paste benchmark:
//   BM_RatioPasteLinesToInsertKeys/N   pasting N keys the way the studio
//       does (the paste's command lines built, then run one by one through
//       the command engine inside batch ... execBatch) against one direct
//       MvSessionProxy::InsertKeys call with the same keys. Both insert into
//       an emptied curve each round; emptying is not timed. The "key"
//       command here is a stand-in that reads the pasted arguments and
//       inserts through the session proxy, so the ratio is the cost of the
//       line round trip (formatting, tokenising, argument matching, the
//       batch queue) over the edit itself.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "MvBenchQuiet.h"
#include "console/MvCommand.h"
#include "console/MvCommandArgList.h"
#include "console/MvConsole.h"
#include "console/MvStudioCommands.h"
#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/sdk/MvSDK.h"
#include "session/MvAnimController.h"
#include "session/MvCameraManager.h"
#include "session/MvClipboardPasteLines.h"
#include "session/MvColourMap.h"
#include "session/MvFaceGraphNodeGroupManager.h"
#include "session/MvMountedAnimSet.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyKeyEdits.h"
#include "session/MvStudioSession.h"
#include "session/testing/MvSessionSingletons.h"

using namespace KelbruEnt::Mien;

namespace {

// Stand-in for the key command: -insert by curve index with -overwrite.
class BenchKeyCommand : public MvCommand
{
    MV_DECLARE_CLASS(BenchKeyCommand)

public:
    // Replaces a key already at the given time, whether or not -overwrite is on the line. The
    // curve and all four numbers are required; if one cannot be read, the command fails before it
    // touches the curve.
    MvCommandResult Execute(const MvCommandArgList& args) override
    {
        // Lines that select or clear succeed without doing anything, so they cost their parsing
        // and dispatch but no edit.
        if (!args.HasArg(MvString("-insert")))
            return MvCommandResult::Success;
        int32_t curve = -1;
        float time = 0.0f, value = 0.0f, slopeIn = 0.0f, slopeOut = 0.0f;
        if (!args.GetInt32(MvString("-curveIndex"), curve) || !args.GetFloat(MvString("-time"), time) ||
            !args.GetFloat(MvString("-value"), value) || !args.GetFloat(MvString("-slopeIn"), slopeIn) ||
            !args.GetFloat(MvString("-slopeOut"), slopeOut))
            return MvCommandResult::Failure;
        // A negative index means there is no key at that time. The old key goes first, so the
        // insert below does not meet it.
        const int32_t existing = MvSessionProxy::FindKeyAtTime(curve, time);
        if (existing >= 0)
            MvSessionProxy::RemoveKey(curve, existing);
        int32_t key = -1;
        return MvSessionProxy::InsertKey(curve, time, value, slopeIn, slopeOut, key, false, false)
                   ? MvCommandResult::Success
                   : MvCommandResult::Failure;
    }
};
MV_IMPLEMENT_CLASS(BenchKeyCommand, MvCommand, 0)

MvCommandArgDesc Arg(const char* shortName, const char* longName, MvCommandArgType type)
{
    return MvCommandArgDesc(MvString(shortName), MvString(longName), MvString(), type, false);
}

// Brings up all that a pasted line needs: the runtime, a session, the command engine and an actor
// with a selected animation of two curves, A at index 0 and B at index 1. The session proxy is
// static and holds one session, so keep just one of these alive at a time.
class PasteRuntime
{
public:
    PasteRuntime()
    {
        MvSDKStartup(&log, 1);
        MvRegisterSessionClasses();
        session = new MvStudioSession(&host);
        session->SetCommandExecutor(nullptr);
        session->SetPromptToSave(false);
        // From here on the static MvSessionProxy calls, in this file and in the command, act on
        // this session.
        MvSessionProxy::SetSession(session);
        MvConsole::Instance();
        MvVM::Startup();
        MvRegisterStudioCommands();
        // Called for its effect alone, before the factory below can create a command object.
        BenchKeyCommand::StaticClass();
        // Declares the arguments a paste line may carry. Execute reads -insert, the curve index
        // and the four numbers; -select, -clear, -noClearSelection and -overwrite are there for
        // argument matching alone.
        MvCommandSyntax key(MvString("Stand-in key command."));
        key.AddArg(Arg("-i", "-insert", MvCommandArgFlag));
        key.AddArg(Arg("-s", "-select", MvCommandArgFlag));
        key.AddArg(Arg("-c", "-clear", MvCommandArgFlag));
        key.AddArg(Arg("-ci", "-curveIndex", MvCommandArgInt32));
        key.AddArg(Arg("-t", "-time", MvCommandArgFloat));
        key.AddArg(Arg("-v", "-value", MvCommandArgFloat));
        key.AddArg(Arg("-si", "-slopeIn", MvCommandArgFloat));
        key.AddArg(Arg("-so", "-slopeOut", MvCommandArgFloat));
        key.AddArg(Arg("-ncs", "-noClearSelection", MvCommandArgFlag));
        key.AddArg(Arg("-o", "-overwrite", MvCommandArgFlag));
        // The factory does not keep the object it allocates; its caller takes it over.
        MvVM::RegisterCommand(MvString("key"), key, [] { return static_cast<MvObject*>(new BenchKeyCommand()); });

        session->NewActor();
        MvActor& actor = *session->GetActor();
        // The targets have the same names as the two animation curves added further down.
        for (const char* name : {"A", "B"})
        {
            auto* node = new MvGenericTargetNode;
            node->SetName(name);
            actor.GetFaceGraph().AddNode(node);
        }
        actor.CompileFaceGraph();
        MvAnim anim;
        anim.SetName("paste");
        for (const char* name : {"A", "B"})
        {
            MvAnimCurve curve;
            curve.SetName(name);
            anim.AddAnimCurve(curve);
        }
        actor.AddAnim("Default", anim);
        // Selection goes by name, so the group and the animation must already be in the actor. The
        // controller's curve indexes refer to what is selected here.
        MvSessionProxy::SetSelectedAnimGroup("Default");
        MvSessionProxy::SetSelectedAnim("paste");
        session->GetAnimController().SetCurveShown(0, true);
    }
    // Commands and engine go while the session still exists, since commands reach it through the
    // proxy. The runtime was started first and is shut down last.
    ~PasteRuntime()
    {
        MvUnregisterStudioCommands();
        MvVM::Shutdown();
        MvVM::DestroyEngine();
        MvConsole::Close();
        delete session;
        MvSessionProxy::SetSession(nullptr);
        MvShutdownSessionSingletons();
        MvSDKShutdown();
    }
    // Gathers a curve and key pair for each key and removes them in one call. Removing them one by
    // one in rising order would shift the later indexes and miss keys. In the first round the
    // curve has no keys and both arrays stay empty.
    void EmptyCurve(int32_t curve)
    {
        MvAnimController& controller = session->GetAnimController();
        MvArray<int32_t> curves;
        MvArray<int32_t> keys;
        for (uint32_t k = 0; k < controller.GetNumKeys(curve); ++k)
        {
            curves.PushBack(curve);
            keys.PushBack(static_cast<int32_t>(k));
        }
        MvSessionProxy::RemoveKeys(curves, keys);
    }

    // Log and host are members, so they are built before the constructor body hands out their
    // addresses and outlive the shutdown calls in the destructor.
    MvBenchQuietLog log;
    MvBenchQuietHost host;
    MvStudioSession* session = nullptr;
};

// Times both ways of inserting with its own clock readings, back to back in each round, so a drift
// in machine speed touches both alike.
void BM_RatioPasteLinesToInsertKeys(benchmark::State& state)
{
    const uint32_t count = static_cast<uint32_t>(state.range(0));
    PasteRuntime runtime;
    MvAnimController& controller = runtime.session->GetAnimController();
    // The clipboard's animation: one curve, so the paste goes by index to
    // the one shown curve (A, index 0).
    MvAnim pasted;
    MvAnimCurve copied;
    copied.SetName("copied");
    MvArray<int32_t> curves, flags;
    MvArray<float> times, values, slopesIn, slopesOut;
    // One loop fills the clipboard curve and the baseline's arrays from the same numbers, so both
    // sides insert equal keys.
    for (uint32_t k = 0; k < count; ++k)
    {
        // Sixty keys a second, so no two share a time and the command's replace path is not taken;
        // the last of 10000 keys is at about 166.65 s.
        const float t = static_cast<float>(k) / 60.0f;
        // Steps of 1/16 from 0 to 1: key 16 has the value 1.0 and key 17 is back at 0.
        const float v = static_cast<float>(k % 17) * 0.0625f;
        copied.InsertKey(MvAnimKey(t, v, 1e-7f, -0.5f));
        curves.PushBack(1);  // the baseline fills B
        times.PushBack(t);
        values.PushBack(v);
        slopesIn.PushBack(1e-7f);
        slopesOut.PushBack(-0.5f);
        flags.PushBack(0);
    }
    pasted.AddAnimCurve(copied);

    using Clock = std::chrono::steady_clock;
    // The braces matter: a default-initialised duration would hold an indeterminate count, and the
    // rounds add to it.
    Clock::duration measuredTime{};
    Clock::duration baselineTime{};
    for (auto _ : state)
    {
        // Emptied before the first clock reading, so the ratio leaves it out. The time the
        // benchmark library itself prints does include it.
        runtime.EmptyCurve(0);
        runtime.EmptyCurve(1);
        const Clock::time_point t0 = Clock::now();
        std::vector<MvString> lines;
        MvString refused;
        // Building the lines is part of the measured paste. The text in refused is not looked at;
        // a refused paste shows up in the key count below.
        MvBuildKeyPasteLines(pasted, controller, 1, "Default", "paste", 0.0f, lines, refused);
        // The lines must run in order, as the batch opens with the first and is carried out by the
        // last. Results are ignored for the same reason as above.
        for (const MvString& line : lines)
            MvVM::ExecuteCommand(line);
        // One reading ends the paste and starts the baseline, so nothing falls between the two.
        const Clock::time_point t1 = Clock::now();
        MvSessionProxy::InsertKeys(curves, times, values, slopesIn, slopesOut, flags);
        const Clock::time_point t2 = Clock::now();
        measuredTime += t1 - t0;
        baselineTime += t2 - t1;
        // A paste that inserted too little would look fast, so both curves must hold the full
        // count before the round is accepted.
        if (controller.GetNumKeys(0) != count || controller.GetNumKeys(1) != count)
        {
            state.SkipWithError("a paste or the baseline did not insert every key");
            break;
        }
    }
    // The ratio of the summed times, not the mean of the rounds' ratios: 500 ms against 100 ms in
    // all gives 5.
    state.counters["ratio"] = static_cast<double>(measuredTime.count()) / static_cast<double>(baselineTime.count());
    state.counters["paste_ms"] =
        std::chrono::duration<double, std::milli>(measuredTime).count() / static_cast<double>(state.iterations());
}
// The iteration count is fixed, so the library does not repeat this long benchmark until its own
// time target is met.
BENCHMARK(BM_RatioPasteLinesToInsertKeys)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
