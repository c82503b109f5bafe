// MvStudio query benchmarks over a headless session.
//
// BM_RatioGetAudioToFloatList: MvStudio.getAudio() of a selected animation
// with 60 s of audio (960,000 samples) against list(array('d', raw)) of the
// same 960,000 doubles in Python: the tuple of floats the query builds
// against Python's own fastest way to a sequence of that many floats.
//
// BM_RatioAudioChangedToMd5sum: MvStudio.hasAnimationAudioChanged() on a
// 100 MB audio file against the md5sum program over the same file (its
// start-up included); the file lies in a private temporary folder.

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MvBenchFolder.h"
#include "MvBenchRatio.h"
#include "commands/MvStudioCommandProvider.h"
#include "console/MvConsole.h"
#include "console/MvVM.h"
#include "python/MvPython.h"
#include "python/MvPythonHost.h"
#include "python/MvPythonLock.h"
#include "python/MvPythonVMHooks.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/sdk/MvSDK.h"
#include "session/MvCameraManager.h"
#include "session/MvColourMap.h"
#include "session/MvFaceGraphNodeGroupManager.h"
#include "session/MvMountedAnimSet.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioAudioCache.h"
#include "session/MvStudioSession.h"
#include "session/MvTimeManager.h"
#include "session/testing/MvSessionSingletons.h"

using namespace KelbruEnt::Mien;

namespace {

// Must agree with the sample rate that Wav writes into the header.
constexpr uint32_t kSamples = 960000;  // 60 s at 16 kHz
constexpr uint64_t kLargeFileBytes = uint64_t{100} << 20;

class BenchHost : public MvPythonHost
{
public:
    MvString GetAppDirectory() override { return MvString(MV_BENCH_APP_DIR); }
};

// Startup keeps working with this address, so the host has static storage and outlives the
// interpreter.
BenchHost g_host;

// Builds a mono 16-bit PCM file in memory: a 44-byte header, then the samples. For 960,000 samples
// the data chunk holds 1,920,000 bytes and the RIFF size field, which leaves out its own first 8
// bytes, is 1,920,036.
std::string Wav(uint32_t samples)
{
    // Writes the low byte first whatever the host's byte order, as RIFF requires: 16000 (0x3E80)
    // becomes 80 3E 00 00. The braces build the string from single characters, so zero bytes are
    // kept.
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    const uint32_t bytes = samples * 2;
    std::string wav = "RIFF" + u32(36 + bytes) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(16000) + u32(32000) +
                      u16(2) + u16(16) + "data" + u32(bytes);
    wav.reserve(wav.size() + bytes);
    // A sawtooth that climbs by 37 and wraps at 65536: sample 1772 is 65564 - 65536 = 28. The data
    // is the same in every run and never silent for long.
    for (uint32_t i = 0; i < samples; ++i)
        wav += u16(static_cast<uint16_t>((i * 37) % 65536));
    return wav;
}

// The runtime, the command engine, a session with animation "talk"
// selected, and the interpreter.
class Studio
{
public:
    Studio()
    {
        // The order matters: classes and hooks are registered before the command engine starts,
        // and the session is handed to the proxy before the first command runs.
        MvSDKStartup(nullptr, 0);
        MvRegisterSessionClasses();
        MvRegisterStudioCommandClasses();
        MvVM::SetHooks(new MvPythonVMHooks<MvStudioCommandHooks>());
        MvVM::Startup();
        MvConsole::Instance()->SetMuted(true);
        MvTimeManager::Startup();
        session = new MvStudioSession;
        session->SetPromptToSave(false);
        MvSessionProxy::SetSession(session);
        MvPython::Startup(&g_host);
        // Each command needs the one before it: an actor to hold the animation, then the animation
        // to select. The first failure names its line and aborts, since nothing after it could be
        // measured.
        for (const char* line : {"newactor -name \"Bench\"", "anim -add -group \"Default\" -name \"talk\"",
                                 "select -type \"anim\" -group \"Default\" -names \"talk\""})
            if (MvVM::ExecuteCommand(MvString(line)) != MvCommandResult::Success)
            {
                std::fprintf(stderr, "set-up failed: %s\n", line);
                std::abort();
            }
        anim = session->GetActor()->GetAnim(MvName("Default"), MvName("talk"));
        // The queries read the selected animation: it must be the one made.
        if (!anim || session->GetSelectedAnim() != anim)
        {
            std::fprintf(stderr, "set-up: the animation talk is not made and selected\n");
            std::abort();
        }
        // Imported into __main__ because Run evaluates its expressions there.
        MvPython::ExecuteScript(MvString("import MvStudio\nfrom array import array"));
    }
    ~Studio()
    {
        // Python stops first, then the command engine and console, so neither can still call on
        // the session when it is deleted. The SDK goes last because everything above was started
        // after it.
        MvPython::Shutdown();
        MvVM::Shutdown();
        MvVM::DestroyEngine();
        MvConsole::Close();
        MvUnmountAllAnimSets();
        delete session;
        MvSessionProxy::SetSession(nullptr);
        MvStudioAudioCache::Destroy();
        MvTimeManager::Shutdown();
        MvShutdownSessionSingletons();
        MvSDKShutdown();
    }

    // Evaluates a prepared expression in __main__ and drops the result.
    static void Run(PyObject* code)
    {
        // The lock is declared before the result and so is still held when the result is released.
        // Freeing the floats is therefore part of the timed step on both sides.
        MvPythonLock lock;
        PyObject* globals = PyModule_GetDict(PyImport_AddModule("__main__"));
        PyObject* result = PyEval_EvalCode(code, globals, globals);
        // Printing also clears the Python error, so the next evaluation starts without one
        // pending.
        if (!result)
            PyErr_Print();
        Py_XDECREF(result);
    }
    // Parses ahead of time so that Run times evaluation alone. Py_eval_input accepts a single
    // expression, not statements. Returns a new reference for the caller to release under the
    // lock, or null on a syntax error.
    static PyObject* Compile(const char* expression)
    {
        MvPythonLock lock;
        return Py_CompileString(expression, "<bench>", Py_eval_input);
    }

    // Owned by this object and deleted in the destructor.
    MvStudioSession* session = nullptr;
    // Points into the session's actor and is not owned; it is of no use once the session is gone.
    MvAnim* anim = nullptr;
};

void BM_RatioGetAudioToFloatList(benchmark::State& state)
{
    // Declared before the studio, so it is destroyed after it and the files last as long as the
    // session that uses them.
    MvBenchFolder folder{std::filesystem::temp_directory_path().string(), "movara-bench"};
    if (folder.Path().empty())
    {
        state.SkipWithError("no private folder");
        return;
    }
    Studio studio;
    const std::string path = folder.Path() + "/take.wav";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(path, std::ios::binary) << Wav(kSamples);
    const int32_t id = MvStudioAudioCache::Get()->LoadAudio(MvString(), MvString(path.c_str()), nullptr);
    const MvAudio* audio = MvStudioAudioCache::Get()->GetAudio(id);
    // The exact count matters: the raw copy below reads kSamples doubles from this buffer, and
    // both sides must produce equally many floats.
    if (!audio || audio->GetNumSamples() != kSamples)
    {
        state.SkipWithError("audio not loaded");
        return;
    }
    studio.anim->GetEditorOnlyData()->SetAudioId(id);
    {
        MvPythonLock lock;
        // Copies 960,000 * 8 = 7,680,000 bytes into a Python bytes object, which array('d') reads
        // back as native doubles. The module takes its own reference, so the local one is dropped.
        // The inner block frees the lock before Compile and Run take it.
        PyObject* raw = PyBytes_FromStringAndSize(reinterpret_cast<const char*>(audio->GetSamples()),
                                                  static_cast<Py_ssize_t>(kSamples * sizeof(double)));
        PyObject_SetAttrString(PyImport_AddModule("__main__"), "raw", raw);
        Py_DECREF(raw);
    }
    PyObject* query = Studio::Compile("MvStudio.getAudio()");
    PyObject* baseline = Studio::Compile("list(array('d', raw))");
    ReportAlternatingRatio(state, [&] { Studio::Run(query); }, [&] { Studio::Run(baseline); });
    state.counters["samples"] = kSamples;
    MvPythonLock lock;
    Py_DECREF(query);
    Py_DECREF(baseline);
}
BENCHMARK(BM_RatioGetAudioToFloatList)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_RatioAudioChangedToMd5sum(benchmark::State& state)
{
    MvBenchFolder folder{std::filesystem::temp_directory_path().string(), "movara-bench"};
    if (folder.Path().empty())
    {
        state.SkipWithError("no private folder");
        return;
    }
    Studio studio;
    const std::string path = folder.Path() + "/large.wav";
    {
        // The inner block closes the stream, so all bytes are written out before either side reads
        // the file.
        std::ofstream out(path, std::ios::binary);
        // The 1 MiB block is written 100 times. Its bytes follow a fixed pattern, 7, 138, 13 and
        // so on modulo 256. No WAV header is needed here, since the path is set on the animation
        // directly and not loaded through the cache.
        std::vector<char> block(1 << 20);
        for (size_t i = 0; i < block.size(); ++i)
            block[i] = static_cast<char>(i * 131 + 7);
        for (uint64_t written = 0; written < kLargeFileBytes; written += block.size())
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
    studio.anim->GetEditorOnlyData()->SetAudioPathFull(MvString(path.c_str()));
    PyObject* query = Studio::Compile("MvStudio.hasAnimationAudioChanged('Default', 'talk')");
    // The single quotes keep a path with spaces as one shell argument.
    const std::string command = "md5sum '" + path + "' > /dev/null";
    ReportAlternatingRatio(state, [&] { Studio::Run(query); },
                           [&] {
                               // std::system runs the command through a shell, so the baseline
                               // includes starting that as well. A nonzero status marks the
                               // benchmark as failed, since the time of a failed md5sum means
                               // nothing.
                               if (std::system(command.c_str()) != 0)
                                   state.SkipWithError("md5sum failed");
                           });
    state.counters["megabytes"] = static_cast<double>(kLargeFileBytes >> 20);
    // Taken after the timed steps, which lock for themselves, and released before the studio's
    // destructor stops Python.
    MvPythonLock lock;
    Py_DECREF(query);
}
BENCHMARK(BM_RatioAudioChangedToMd5sum)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
