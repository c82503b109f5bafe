// The audio view: computing the spectrogram of 90 s of audio at the
// default 512-sample window against the audio's own duration (well under
// 0.05), at 16384 samples against 512 (near the ratio of n log L, 14 / 9),
// painting the spectrogram of 9 s against 90 s of audio over the same
// picture (about 1: the cost is in the pixels), and building the waveform
// with 100 s visible against 10 s (at most 10: each sample is read once).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "MvBenchRatio.h"
#include "ui/widgets/audioview/MvSpectralColourTable.h"
#include "ui/widgets/audioview/MvSpectrogramComputation.h"
#include "ui/widgets/audioview/MvSpectrogramImage.h"
#include "ui/widgets/audioview/MvWaveformPlot.h"
#include "ui/widgets/audioview/testing/MvLinearTimeAxis.h"

using namespace KelbruEnt::Mien;

namespace
{

// Checks how the audio view's costs scale, using synthetic audio from Audio. One benchmark times
// spectrograms by hand and relates them to the length of the audio; the others give two workloads
// to ReportAlternatingRatio, the measured one first and the baseline second. Audio, axes and
// extents are prepared before timing, and so are the spectrograms for the paint test, so each
// ratio reflects only the step under test.
constexpr uint32_t kRate = 16000;

// Speech-like: a few moving partials under a syllable envelope, and noise.
std::vector<double> Audio(double seconds)
{
    // The count is truncated to whole samples; 90 seconds give 1,440,000.
    const auto count = static_cast<uint32_t>(seconds * kRate);
    std::vector<double> samples(count);
    uint32_t noise = 12345;
    for (uint32_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i) / kRate;
        // Swings between 0 and 1 four times a second.
        const double envelope = 0.5 + 0.5 * std::sin(2.0 * M_PI * 4.0 * t);
        noise = noise * 1664525u + 1013904223u;
        // The shift leaves 24 bits, which the division maps to 0 up to just under 1; centred and
        // scaled, the hiss lies between -400 and 400. It is added outside the envelope, so the
        // quiet stretches are not silent.
        const double hiss = (static_cast<double>(noise >> 8) / (1 << 24) - 0.5) * 800.0;
        samples[i] = envelope * (6000.0 * std::sin(2.0 * M_PI * (180.0 + 40.0 * std::sin(t)) * t) +
                                 2500.0 * std::sin(2.0 * M_PI * 1200.0 * t)) +
                     hiss;
    }
    return samples;
}

void BM_SpectrogramOf90SecondsAgainstItsDuration(benchmark::State& state)
{
    const std::vector<double> samples = Audio(90.0);
    double seconds = 0.0;
    int64_t runs = 0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        // The result lives until the end of the loop body, after the clock is read, so freeing it
        // is not part of the measured seconds.
        auto spectrogram = MvComputeSpectrogram(samples.data(), static_cast<uint32_t>(samples.size()), 512, 1);
        benchmark::DoNotOptimize(spectrogram);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++runs;
    }
    // Mean seconds per run over the 90 seconds of audio: a run of 0.9 seconds would give 0.01.
    state.counters["ratio"] = seconds / static_cast<double>(runs) / 90.0;
}
BENCHMARK(BM_SpectrogramOf90SecondsAgainstItsDuration)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_Spectrogram16384Against512(benchmark::State& state)
{
    const std::vector<double> samples = Audio(90.0);
    const auto count = static_cast<uint32_t>(samples.size());
    // Both sides discard their result inside the lambda, so here the release is timed on each
    // side.
    ReportAlternatingRatio(
        state, [&] { benchmark::DoNotOptimize(MvComputeSpectrogram(samples.data(), count, 16384, 1)); },
        [&] { benchmark::DoNotOptimize(MvComputeSpectrogram(samples.data(), count, 512, 1)); });
    // The base-2 logarithms of the two window sizes are 14 and 9, so about 1.56; it is reported
    // beside the measured ratio for comparison.
    state.counters["expected"] = 14.0 / 9.0;
}
BENCHMARK(BM_Spectrogram16384Against512)->Iterations(6)->Unit(benchmark::kMillisecond);

void BM_SpectrogramPaint9SecondsAgainst90(benchmark::State& state)
{
    const std::vector<double> shortAudio = Audio(9.0);
    const std::vector<double> longAudio = Audio(90.0);
    const auto shortSpectrogram =
        MvComputeSpectrogram(shortAudio.data(), static_cast<uint32_t>(shortAudio.size()), 512, 1);
    const auto longSpectrogram =
        MvComputeSpectrogram(longAudio.data(), static_cast<uint32_t>(longAudio.size()), 512, 1);
    MvSpectralColourTable colours;
    constexpr int width = 1200;
    constexpr int height = 300;
    // Three bytes per pixel, 1,080,000 in all. The picture below keeps a raw pointer into this
    // vector, so it must not be resized while the picture is in use.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 3);
    const MvSpectrogramPicture picture{pixels.data(), width, height};
    // Each axis spreads its whole recording over the same 1200 pixels: about 133 pixels per second
    // here against about 13 for the long one. Both sides therefore fill an equal area.
    const MvLinearTimeAxis shortAxis(0.0f, 9.0f, width);
    const MvLinearTimeAxis longAxis(0.0f, 90.0f, width);
    ReportAlternatingRatio(
        state,
        [&] {
            MvDrawSpectrogramPixels(picture, shortAxis, 9.0, shortSpectrogram.get(), colours, {});
            benchmark::DoNotOptimize(pixels.data());
        },
        [&] {
            MvDrawSpectrogramPixels(picture, longAxis, 90.0, longSpectrogram.get(), colours, {});
            benchmark::DoNotOptimize(pixels.data());
        });
}
BENCHMARK(BM_SpectrogramPaint9SecondsAgainst90)->Iterations(60)->Unit(benchmark::kMillisecond);

void BM_Waveform100SecondsVisibleAgainst10(benchmark::State& state)
{
    const std::vector<double> samples = Audio(100.0);
    const auto count = static_cast<uint32_t>(samples.size());
    constexpr int width = 1200;
    const MvLinearTimeAxis wide(0.0f, 100.0f, width);
    const MvLinearTimeAxis narrow(0.0f, 10.0f, width);
    // The third argument is the full length of the audio, 100 seconds in both calls; only the
    // visible range differs.
    const MvWaveformExtent wideExtent = MvComputeWaveformExtent(0.0f, 100.0f, 100.0, width, wide);
    const MvWaveformExtent narrowExtent = MvComputeWaveformExtent(0.0f, 10.0f, 100.0, width, narrow);
    MvWaveformShape shape;
    ReportAlternatingRatio(
        state,
        [&] {
            // Both sides pass all 1,600,000 samples and write to the same shape. The extent and
            // axis limit the narrow view to 10 seconds, or 160,000 samples, which is where the
            // expected factor of at most 10 comes from.
            MvBuildWaveformShape(samples.data(), count, 300, wideExtent, wide, shape);
            benchmark::DoNotOptimize(shape.columns.data());
        },
        [&] {
            MvBuildWaveformShape(samples.data(), count, 300, narrowExtent, narrow, shape);
            benchmark::DoNotOptimize(shape.columns.data());
        });
}
BENCHMARK(BM_Waveform100SecondsVisibleAgainst10)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
