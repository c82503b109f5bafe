/*
 * Gives audio tests a started library whose messages they can inspect, and makes input for them.
 * The fixture starts the library with a redirector that appends to the fixture's own message list,
 * and shuts it down again in TearDown while that list still exists. The free functions work
 * without the fixture: one computes interleaved sine samples, the other writes such samples to a
 * sound file. A test can thus build a wave, write it into the private folder and load it through
 * the library.
 */
#pragma once
// Test support: the core runtime and the audio library for one test, with
// every library message captured, and sound files written with libsndfile.

#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/audio/MvAudioLib.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"
#include "runtime/core/testing/MvPrivateTempDir.h"

namespace MvAudioTesting {

// The level is the lower-case name of the redirector method that received the text.
struct Message
{
    std::string level;
    std::string text;
};

// Brings the narrow and wide overloads of the five levels together in one list, in the order of
// arrival. The library deletes the redirector, so the list and the optional flag are borrowed and
// must outlive it.
class CapturingRedirector : public KelbruEnt::Mien::MvAudioConsoleOutputRedirector
{
public:
    CapturingRedirector(std::vector<Message>* messages, bool* destroyed = nullptr)
        : m_messages(messages), m_destroyed(destroyed)
    {
    }
    ~CapturingRedirector() override
    {
        if (m_destroyed)
            *m_destroyed = true;
    }
    void Msg(const KelbruEnt::Mien::MvString& text) override { Add("msg", text); }
    void Msg(const KelbruEnt::Mien::MvWString& text) override { Add("msg", text); }
    void Dev(const KelbruEnt::Mien::MvString& text) override { Add("dev", text); }
    void Dev(const KelbruEnt::Mien::MvWString& text) override { Add("dev", text); }
    void Warn(const KelbruEnt::Mien::MvString& text) override { Add("warn", text); }
    void Warn(const KelbruEnt::Mien::MvWString& text) override { Add("warn", text); }
    void Error(const KelbruEnt::Mien::MvString& text) override { Add("error", text); }
    void Error(const KelbruEnt::Mien::MvWString& text) override { Add("error", text); }
    void Critical(const KelbruEnt::Mien::MvString& text) override { Add("critical", text); }
    void Critical(const KelbruEnt::Mien::MvWString& text) override { Add("critical", text); }

private:
    void Add(const char* level, const KelbruEnt::Mien::MvString& text) { m_messages->push_back({level, text.GetData()}); }
    void Add(const char* level, const KelbruEnt::Mien::MvWString& text)
    {
        // Wide text is narrowed through MvString, so tests compare a single string type.
        m_messages->push_back({level, KelbruEnt::Mien::MvString(text.GetData()).GetData()});
    }

    std::vector<Message>* m_messages;
    bool* m_destroyed;
};

// The runtime and a started audio library; messages land in `messages`.
class AudioLibTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KelbruEnt::Mien::MvAudioLibStartup(nullptr, new CapturingRedirector(&messages));
        // Startup reports versions and file types; they are dropped so that tests see just what
        // they cause themselves.
        messages.clear();
        // A fatal failure here makes googletest skip the test body, so no test writes to a path
        // without a folder.
        ASSERT_FALSE(folder.Path().empty());
    }
    void TearDown() override { KelbruEnt::Mien::MvAudioLibShutdown(); }

    std::string Path(const std::string& name) const { return folder.File(name); }

    bool HasMessage(const std::string& level, const std::string& text) const
    {
        for (const Message& message : messages)
            if (message.level == level && message.text == text)
                return true;
        return false;
    }
    size_t CountLevel(const std::string& level) const
    {
        size_t count = 0;
        for (const Message& message : messages)
            count += message.level == level ? 1 : 0;
        return count;
    }

    // Declared first, so it exists before the other members, including those of derived fixtures,
    // and is destroyed after them.
    MvTesting::MvScopedCoreRuntime runtime;
    std::vector<Message> messages;
    MvTesting::MvPrivateTempDir folder;
};

// Writes interleaved frames (values -1..1) in the given libsndfile format.
inline bool WriteSoundFile(const std::string& path, int format, int rate, int channels,
                           const std::vector<double>& interleaved)
{
    // libsndfile reads this structure when opening for writing, so the fields not set below have
    // to be zero.
    SF_INFO info = {};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file)
        return false;
    // Full-scale doubles go in unclipped; keep libsndfile from rescaling.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    // Counts whole frames; a partial one at the end is left out. Five values in two channels make
    // 5 / 2 = 2 frames.
    const sf_count_t frames = static_cast<sf_count_t>(interleaved.size() / channels);
    const sf_count_t written = sf_writef_double(file, interleaved.data(), frames);
    sf_close(file);
    // A short write counts as failure, just like a file that could not be opened.
    return written == frames;
}

// A sine of the given frequency and amplitude (-1..1) in every channel,
// channel c scaled by 1 / (c + 1).
inline std::vector<double> Sine(int rate, int channels, int frames, double frequency, double amplitude)
{
    // The cast comes before the multiplication, so the product is formed in size_t rather than
    // int.
    std::vector<double> samples(static_cast<size_t>(frames) * channels);
    // With two channels and amplitude 0.5, channel 0 peaks at 0.5 and channel 1 at 0.25, which
    // lets a test tell the channels apart.
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[static_cast<size_t>(i) * channels + c] =
                amplitude / (c + 1) * std::sin(6.283185307179586 * frequency * i / rate);
    return samples;
}

}  // namespace MvAudioTesting
