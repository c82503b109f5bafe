#pragma once
// Test helper: speech made by espeak-ng's library, resampled to 16 kHz 16-bit
// mono, with the true start time of every word as espeak-ng reports it.

#include <espeak-ng/speak_lib.h>
#include <libresample.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace MvTesting {

struct MvSynthesizedSpeech
{
    std::vector<int16_t> samples;     // 16000 Hz
    std::vector<std::string> words;   // as spoken
    std::vector<double> wordStarts;   // seconds
};

namespace detail {

struct SynthesisSink
{
    const char* text = nullptr;
    std::vector<short> samples;
    std::vector<std::string> words;
    std::vector<double> wordStarts;
};

inline SynthesisSink*& CurrentSink()
{
    static SynthesisSink* sink = nullptr;
    return sink;
}

inline int Receive(short* wave, int count, espeak_EVENT* events)
{
    SynthesisSink* sink = CurrentSink();
    if (wave && count > 0)
        sink->samples.insert(sink->samples.end(), wave, wave + count);
    for (; events && events->type != espeakEVENT_LIST_TERMINATED; ++events)
        if (events->type == espeakEVENT_WORD)
        {
            sink->words.emplace_back(sink->text + events->text_position - 1, events->length);
            sink->wordStarts.push_back(events->audio_position / 1000.0);
        }
    return 0;
}

}  // namespace detail

// leadingSilence seconds of quiet come first (word times include it).
inline MvSynthesizedSpeech MvSynthesizeSpeech(const std::string& text, double leadingSilence = 0.3,
                                              double trailingSilence = 0.3, const char* voice = "en-us")
{
    static const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 500, nullptr, espeakINITIALIZE_DONT_EXIT);
    espeak_SetVoiceByName(voice);
    espeak_SetSynthCallback(&detail::Receive);
    detail::SynthesisSink sink;
    sink.text = text.c_str();
    detail::CurrentSink() = &sink;
    espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    espeak_Synchronize();
    detail::CurrentSink() = nullptr;

    const double factor = 16000.0 / rate;
    std::vector<float> in(sink.samples.begin(), sink.samples.end());
    std::vector<float> out(static_cast<size_t>(in.size() * factor) + 256);
    void* resampler = resample_open(1, factor, factor);
    int used = 0;
    const int produced = resample_process(resampler, factor, in.data(), static_cast<int>(in.size()), 1, &used,
                                          out.data(), static_cast<int>(out.size()));
    resample_close(resampler);

    MvSynthesizedSpeech speech;
    // Quiet, not digital silence: a faint noise floor as a microphone has.
    uint32_t noise = 12345;
    auto quiet = [&](size_t count) {
        for (size_t i = 0; i < count; ++i)
        {
            noise = noise * 1103515245u + 12345u;
            speech.samples.push_back(static_cast<int16_t>(static_cast<int32_t>((noise >> 16) % 21) - 10));
        }
    };
    quiet(static_cast<size_t>(leadingSilence * 16000));
    for (int i = 0; i < produced; ++i)
    {
        const float v = out[static_cast<size_t>(i)];
        speech.samples.push_back(static_cast<int16_t>(v > 32767.f ? 32767 : v < -32768.f ? -32768 : v));
    }
    quiet(static_cast<size_t>(trailingSilence * 16000));
    speech.words = sink.words;
    for (double start : sink.wordStarts)
        speech.wordStarts.push_back(start + leadingSilence);
    return speech;
}

}  // namespace MvTesting
