// Audio library speed: reading and resampling speech, and the spectrum FFT.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/audio/MvAudio.h"
#include "analysis/audio/MvAudioFile.h"
#include "analysis/audio/MvSpectrumFFT.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"

using namespace KelbruEnt::Mien;

namespace {

// Measures reading a long stereo file into MvAudio and running a spectrum transform at two sizes.
// The first benchmark writes a ten-minute WAV file, loads it anew in each iteration and deletes it
// afterwards. The second needs no file: it reuses one transform object and one synthetic frame,
// and turns its time into an operation rate.
constexpr int kSourceRate = 44100;
constexpr double kSeconds = 600.0;

// 10 minutes of 44.1 kHz 16-bit stereo: a warbling tone with noise.
std::string WriteTenMinutes()
{
    const std::string path = "/tmp/mv_audio_bench_" + std::to_string(::getpid()) + ".wav";
    const int frames = static_cast<int>(kSourceRate * kSeconds);
    // Four bytes per frame, for two channels of 16 bits: 26,460,000 frames take 105,840,000 bytes.
    uint8_t* data = new uint8_t[static_cast<size_t>(frames) * 4];
    int16_t* samples = reinterpret_cast<int16_t*>(data);
    uint32_t noise = 12345;
    for (int i = 0; i < frames; ++i)
    {
        noise = noise * 1664525u + 1013904223u;
        const double t = static_cast<double>(i) / kSourceRate;
        const double tone = 8000.0 * std::sin(6.283185307179586 * (220.0 + 40.0 * std::sin(t)) * t);
        // The shift leaves the top 10 bits, 0 to 1023, so the noise spans -512 to 511. Added to a
        // tone of at most 8000, it stays well inside the 16-bit range. The second channel gets the
        // tone at half strength without noise.
        samples[2 * i] = static_cast<int16_t>(tone + static_cast<int>(noise >> 22) - 512);
        samples[2 * i + 1] = static_cast<int16_t>(tone * 0.5);
    }
    MvAudioFile file;
    file.SetBitsPerSample(16);
    file.SetSampleRate(kSourceRate);
    file.SetNumChannels(2);
    file.SetNumFrames(frames);
    file.SetData(data);
    // An empty path tells the caller that the save failed.
    if (!file.Save(MvString(path.c_str())))
        return std::string();
    return path;
}

void BM_ReadAndResampleTenMinutes(benchmark::State& state)
{
    // Must exist before WriteTenMinutes, which already uses library types, and outlives each
    // MvAudio made in the loop.
    MvTesting::MvScopedCoreRuntime runtime(2);
    const std::string path = WriteTenMinutes();
    if (path.empty())
    {
        state.SkipWithError("could not write the test file");
        return;
    }
    uint32_t produced = 0;
    for (auto _ : state)
    {
        MvAudio audio{MvString(path.c_str())};
        produced = audio.GetNumSamples();
        benchmark::DoNotOptimize(audio.GetSamples());
    }
    std::remove(path.c_str());
    // Seconds of work per second of audio (goal: below 0.01).
    state.counters["realtime_factor"] =
        benchmark::Counter(kSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["samples_16k"] = produced;
}
BENCHMARK(BM_ReadAndResampleTenMinutes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_SpectrumFFT(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    MvSpectrumFFT fft(n, 16000);
    std::vector<double> frame(n);
    for (int i = 0; i < n; ++i)
        frame[i] = std::sin(i * 0.01) + 0.25 * std::sin(i * 0.37);
    for (auto _ : state)
    {
        // The input is set again on each pass, so its cost is in the time although the operation
        // count below covers the transform alone.
        fft.SetInput(frame.data(), n);
        fft.Transform();
        benchmark::DoNotOptimize(fft.GetPower(1));
    }
    // The customary 5 N log2 N operations of a complex radix-2 FFT.
    const double operations = 5.0 * n * std::log2(static_cast<double>(n)) / 1e6;
    state.counters["MFLOPS"] = benchmark::Counter(operations, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SpectrumFFT)->Arg(1024)->Arg(16384);

}  // namespace

BENCHMARK_MAIN();
