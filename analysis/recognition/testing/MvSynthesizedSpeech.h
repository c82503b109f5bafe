#pragma once
// Test helper: speech made by espeak-ng's library, resampled to 16 kHz 16-bit
// mono, with the true start time of every word as espeak-ng reports it. The
// same text always gives the same samples.

#include <espeak-ng/speak_lib.h>
#include <libresample.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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

// Reads exactly `size` bytes; false at an early end.
inline bool ReadAll(int fd, void* data, size_t size)
{
    auto* at = static_cast<char*>(data);
    while (size > 0)
    {
        const ssize_t got = ::read(fd, at, size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        at += got;
        size -= static_cast<size_t>(got);
    }
    return true;
}

inline void WriteAll(int fd, const void* data, size_t size)
{
    const auto* at = static_cast<const char*>(data);
    while (size > 0)
    {
        const ssize_t put = ::write(fd, at, size);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return;
        at += put;
        size -= static_cast<size_t>(put);
    }
}

// espeak-ng's output depends on what it synthesised before in the process
// (its generators keep their state), so each clip is made by a child
// process of its own from a freshly started espeak-ng: the same text gives
// the same samples whatever ran before. The child sends its rate, samples,
// and words with their start times through a pipe.
inline int SynthesizeInChild(const std::string& text, const char* voice, int wordsPerMinute, SynthesisSink& sink)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return 0;
    const pid_t child = ::fork();
    if (child < 0)
    {
        ::close(channel[0]);
        ::close(channel[1]);
        return 0;
    }
    if (child == 0)
    {
        ::close(channel[0]);
        const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 500, nullptr, espeakINITIALIZE_DONT_EXIT);
        espeak_SetVoiceByName(voice);
        if (wordsPerMinute > 0)
            espeak_SetParameter(espeakRATE, wordsPerMinute, 0);
        espeak_SetSynthCallback(&Receive);
        sink.text = text.c_str();
        CurrentSink() = &sink;
        espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
        espeak_Synchronize();
        const uint64_t count = sink.samples.size();
        WriteAll(channel[1], &rate, sizeof(rate));
        WriteAll(channel[1], &count, sizeof(count));
        WriteAll(channel[1], sink.samples.data(), count * sizeof(short));
        const uint64_t words = sink.words.size();
        WriteAll(channel[1], &words, sizeof(words));
        for (size_t i = 0; i < sink.words.size(); ++i)
        {
            const uint64_t length = sink.words[i].size();
            WriteAll(channel[1], &length, sizeof(length));
            WriteAll(channel[1], sink.words[i].data(), length);
            WriteAll(channel[1], &sink.wordStarts[i], sizeof(double));
        }
        ::close(channel[1]);
        ::_exit(0);
    }
    ::close(channel[1]);
    int rate = 0;
    uint64_t count = 0;
    uint64_t words = 0;
    bool ok = ReadAll(channel[0], &rate, sizeof(rate)) && ReadAll(channel[0], &count, sizeof(count));
    if (ok)
    {
        sink.samples.resize(count);
        ok = ReadAll(channel[0], sink.samples.data(), count * sizeof(short)) &&
             ReadAll(channel[0], &words, sizeof(words));
    }
    for (uint64_t i = 0; ok && i < words; ++i)
    {
        uint64_t length = 0;
        ok = ReadAll(channel[0], &length, sizeof(length));
        std::string word(ok ? length : 0, '\0');
        double start = 0.0;
        ok = ok && ReadAll(channel[0], word.data(), length) && ReadAll(channel[0], &start, sizeof(start));
        if (ok)
        {
            sink.words.push_back(word);
            sink.wordStarts.push_back(start);
        }
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    return ok && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? rate : 0;
}

}  // namespace detail

// leadingSilence seconds of quiet come first (word times include it);
// wordsPerMinute 0 keeps the voice's own rate.
inline MvSynthesizedSpeech MvSynthesizeSpeech(const std::string& text, double leadingSilence = 0.3,
                                              double trailingSilence = 0.3, const char* voice = "en-us",
                                              int wordsPerMinute = 0)
{
    detail::SynthesisSink sink;
    const int rate = detail::SynthesizeInChild(text, voice, wordsPerMinute, sink);
    if (rate <= 0)
        return MvSynthesizedSpeech();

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
