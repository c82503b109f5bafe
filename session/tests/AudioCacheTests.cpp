// The studio audio cache: finding files, one entry per file version, the
// duration limit and what the byte limit drops.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/audio/MvAudioFile.h"
#include "console/testing/MvScopedConsoleEngine.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "session/MvStudioAudioCache.h"

namespace {

using namespace KelbruEnt::Mien;
using MvTesting::MvPrivateTempDir;
using MvTesting::MvScopedConsoleEngine;

// A mono 16-bit WAV of a quiet tone.
std::string WriteTone(const std::string& path, double seconds, int rate)
{
    // The cast drops a partial frame. The lengths used here come out whole: 0.25 s at 16000 gives
    // 4000 frames, and at 44100 it gives 11025.
    const int frames = static_cast<int>(seconds * rate);
    auto* data = new uint8_t[static_cast<size_t>(frames) * 2];
    for (int i = 0; i < frames; ++i)
    {
        const auto sample = static_cast<int16_t>(1000.0 * std::sin(i * 0.05));
        // WAV stores 16-bit samples low byte first. A sample of 1000 is 0x03E8, so E8 goes to the
        // even index and 03 to the odd one; masking with 0xff also keeps negative samples correct.
        data[2 * i] = static_cast<uint8_t>(sample & 0xff);
        data[2 * i + 1] = static_cast<uint8_t>((sample >> 8) & 0xff);
    }
    MvAudioFile file;
    file.SetBitsPerSample(16);
    file.SetSampleRate(rate);
    file.SetNumChannels(1);
    file.SetNumFrames(frames);
    file.SetData(data);
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so can't be
    // used in a function that returns a string.
    EXPECT_TRUE(file.Save(MvString(path.c_str())));
    return path;
}

// Gives the file a fixed access and modification time, so two versions written within one clock
// tick still differ. It returns void so that ASSERT_EQ can be used; a failed assertion ends this
// helper, not the test that called it.
void SetFileTime(const std::string& path, time_t seconds)
{
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

class AudioCacheTest : public ::testing::Test
{
protected:
    // The body runs before the members are destroyed, so the cache goes while the engine and the
    // temporary folder still exist. The next test then starts with no entries, which the exact
    // entry counts below depend on.
    ~AudioCacheTest() override { MvStudioAudioCache::Destroy(); }

    MvStudioAudioCache& Cache() { return *MvStudioAudioCache::Get(); }
    // Loads by absolute path alone, since the relative path is left empty. The result is an entry
    // id, or -1 when the audio is refused, and a successful load also takes a hold on the entry
    // that Release gives back.
    int32_t Load(const std::string& path, MvAudioFoundBy* foundBy = nullptr)
    {
        return Cache().LoadAudio(MvString(), MvString(path.c_str()), foundBy);
    }
    // Compares whole printed lines, not parts of them, so an expected message must match to the
    // last character.
    bool HasLine(const std::string& line) const
    {
        const auto texts = engine.view.Texts();
        return std::find(texts.begin(), texts.end(), line) != texts.end();
    }

    MvScopedConsoleEngine engine;
    MvPrivateTempDir temp;
};

// One path whose contents change gets a second entry with a higher id, and the first entry stays,
// so the count goes from 1 to 2. An id therefore stands for one version of a file, not for its
// path.
TEST_F(AudioCacheTest, SameFileGivesTheSameIdUntilItIsRewritten)
{
    const std::string path = WriteTone(temp.File("take.wav"), 0.5, 16000);
    SetFileTime(path, 1000000);
    const int32_t first = Load(path);
    ASSERT_GE(first, 0);
    EXPECT_EQ(Load(path), first);
    EXPECT_EQ(Cache().GetEntryCount(), 1u);

    WriteTone(path, 0.25, 16000);
    SetFileTime(path, 2000000);
    const int32_t second = Load(path);
    EXPECT_GT(second, first);
    EXPECT_EQ(Cache().GetEntryCount(), 2u);
    ASSERT_NE(Cache().GetAudio(second), nullptr);
    // 0.25 s at 16000 is 4000 samples. The first version had 8000, so this shows that the new
    // contents were read and the old entry was not handed out again.
    EXPECT_EQ(Cache().GetAudio(second)->GetNumSamples(), 4000u);
    // An id that names no entry is an ordinary answer here: a null pointer from GetAudio and false
    // from Release.
    EXPECT_EQ(Cache().GetAudio(-5), nullptr);
    EXPECT_FALSE(Cache().Release(-5));
}

// Hits skip the lookup only while nothing touched the file: a save by
// rename, and a file that appears where the lookup looks first, are seen.
TEST_F(AudioCacheTest, HitsSeeFilesReplacedByRenameAndFilesThatAppearFirstInTheLookup)
{
    const std::string path = WriteTone(temp.File("take.wav"), 0.5, 16000);
    SetFileTime(path, 1000000);
    const int32_t first = Load(path);
    ASSERT_GE(first, 0);
    EXPECT_EQ(Load(path), first);

    WriteTone(temp.File("take.tmp.wav"), 0.25, 16000);
    SetFileTime(temp.File("take.tmp.wav"), 3000000);
    // The rename puts a different file under the same path in one step, without writing to the old
    // one. The cache has to notice this from the file now at the path, here dated 3000000 instead
    // of 1000000.
    ASSERT_EQ(std::rename(temp.File("take.tmp.wav").c_str(), path.c_str()), 0);
    const int32_t second = Load(path);
    EXPECT_GT(second, first);
    EXPECT_EQ(Cache().GetAudio(second)->GetNumSamples(), 4000u);
    EXPECT_EQ(Load(path), second);

    // Relative to the root, missing at first: the absolute path is used,
    // until the file under the root exists.
    std::filesystem::create_directories(temp.File("root/voice"));
    ASSERT_TRUE(MvVM::RegisterConsoleVariable(MvString("g_clientspecroot"), MvString(temp.File("root").c_str()), 0));
    MvAudioFoundBy foundBy = AFB_NotFound;
    const int32_t absolute = Cache().LoadAudio(MvString("voice/take.wav"), MvString(path.c_str()), &foundBy);
    // The request now carries a relative path as well, yet it ends at the same file version, so it
    // shares the entry already made for the absolute path.
    EXPECT_EQ(absolute, second);
    EXPECT_EQ(foundBy, AFB_AbsolutePath);
    WriteTone(temp.File("root/voice/take.wav"), 0.1, 16000);
    const int32_t rooted = Cache().LoadAudio(MvString("voice/take.wav"), MvString(path.c_str()), &foundBy);
    // The arguments are the same as in the previous call, which was answered from the absolute
    // path. Had that answer been reused without looking at the root again, the new file would be
    // missed and the id would still be the second one.
    EXPECT_GT(rooted, second);
    EXPECT_EQ(foundBy, AFB_RelativePath);
    EXPECT_EQ(Cache().LoadAudio(MvString("voice/take.wav"), MvString(path.c_str()), &foundBy), rooted);
    EXPECT_EQ(foundBy, AFB_RelativePath);
}

// Traces the holds: Load takes one, Release gives it back, and the second Load hits the entry and
// takes one again. With one hold left, a limit of zero bytes can't drop the entry. The limit stays
// at zero, so the last Release drops it at once.
TEST_F(AudioCacheTest, AHitHoldsTheEntryAgainSoTheLimitCannotDropAudioOnScreen)
{
    const std::string path = WriteTone(temp.File("take.wav"), 0.5, 16000);
    const int32_t id = Load(path);
    ASSERT_TRUE(Cache().Release(id));
    EXPECT_FALSE(Cache().IsInUse(id));
    EXPECT_EQ(Load(path), id);
    EXPECT_TRUE(Cache().IsInUse(id));
    Cache().SetLimitBytes(0);
    EXPECT_NE(Cache().GetAudio(id), nullptr);
    // Its last holder lets go: now it may go.
    Cache().Release(id);
    EXPECT_EQ(Cache().GetAudio(id), nullptr);
}

// The 44100 file is loaded and released first, so dropping by age alone would pick it. A limit one
// byte under the current size needs just one released entry to go, and it must be one of the 16000
// files. The third entry is never released and outlasts even a limit of zero.
TEST_F(AudioCacheTest, ResampledAudioOutlivesNativeAudioEvenWhenUsedLongerAgo)
{
    const int32_t resampled = Load(WriteTone(temp.File("cd.wav"), 0.25, 44100));
    const int32_t native = Load(WriteTone(temp.File("native.wav"), 0.25, 16000));
    const int32_t held = Load(WriteTone(temp.File("held.wav"), 0.25, 16000));
    Cache().Release(resampled);
    Cache().Release(native);
    // The cache must shed one released entry: the native one goes first.
    Cache().SetLimitBytes(Cache().GetSize() - 1);
    EXPECT_EQ(Cache().GetAudio(native), nullptr);
    EXPECT_NE(Cache().GetAudio(resampled), nullptr);
    EXPECT_NE(Cache().GetAudio(held), nullptr);
    Cache().SetLimitBytes(0);
    EXPECT_EQ(Cache().GetAudio(resampled), nullptr);
    EXPECT_NE(Cache().GetAudio(held), nullptr);
}

TEST_F(AudioCacheTest, MaximumDurationIsInclusiveAndTheRefusalGivesBothNumbers)
{
    // The limit is set before the first load. The file of exactly 10 s (160000 frames) passes,
    // while 10.5 s (168000 frames) is refused with -1.
    ASSERT_TRUE(MvVM::RegisterConsoleVariable(MvString("g_maxaudioduration"), MvString("10"), 0));
    EXPECT_GE(Load(WriteTone(temp.File("ten.wav"), 10.0, 16000)), 0);
    const std::string longer = WriteTone(temp.File("longer.wav"), 10.5, 16000);
    EXPECT_EQ(Load(longer), -1);
    EXPECT_TRUE(HasLine(longer +
                        " is longer than the maximum audio duration in seconds specified by g_maxaudioduration."
                        " [File is 10.500000s and g_maxaudioduration is 10.000000s.]"));
}

TEST_F(AudioCacheTest, BadOrMissingAudioIsRefused)
{
    // The file exists, so the lookup succeeds and the refusal has to come from reading its 200
    // bytes of text as audio.
    const std::string junk = temp.Write("junk.wav", std::string(200, 'x'));
    EXPECT_EQ(Load(junk), -1);
    EXPECT_TRUE(HasLine(junk + " is not in the correct format!"));
    // Starts at a value that would be wrong afterwards, so the check below proves that a failed
    // lookup writes the result and doesn't leave it alone.
    MvAudioFoundBy foundBy = AFB_AbsolutePath;
    EXPECT_EQ(Load(temp.File("none.wav"), &foundBy), -1);
    EXPECT_EQ(foundBy, AFB_NotFound);
    EXPECT_EQ(Cache().LoadAudio(MvString(), MvString(), nullptr), -1);
    EXPECT_EQ(Cache().GetEntryCount(), 0u);
}

// Stored relative paths are relative to the clientspec root, written with
// either separator; the relative form wins over an existing absolute one.
TEST_F(AudioCacheTest, RelativePathsResolveAgainstTheClientSpecRoot)
{
    std::filesystem::create_directories(temp.File("root/voice"));
    const std::string inRoot = WriteTone(temp.File("root/voice/take.wav"), 0.1, 16000);
    // This file exists for all three cases, so the first two show precedence and not a fallback.
    // In the third, "take.wav" lies in root/voice and not directly in the root, so the absolute
    // path is used.
    const std::string elsewhere = WriteTone(temp.File("other.wav"), 0.1, 16000);
    ASSERT_TRUE(MvVM::RegisterConsoleVariable(MvString("g_clientspecroot"), MvString(temp.File("root").c_str()), 0));

    struct Case
    {
        const char* relative;
        std::string absolute;
        MvAudioFoundBy foundBy;
        std::string path;
    } cases[] = {
        {"voice/take.wav", elsewhere, AFB_RelativePath, inRoot},
        {"voice\\take.wav", elsewhere, AFB_RelativePath, inRoot},
        {"take.wav", elsewhere, AFB_AbsolutePath, elsewhere},
    };
    for (const Case& c : cases)
    {
        MvAudioFoundBy foundBy = AFB_NotFound;
        const MvString path = Cache().ResolveAudioPath(MvString(c.relative), MvString(c.absolute.c_str()), &foundBy);
        EXPECT_EQ(foundBy, c.foundBy) << c.relative;
        EXPECT_STREQ(path.GetData(), c.path.c_str()) << c.relative;
    }
    // A Windows absolute path with backslashes is tried with slashes too.
    std::string backslashed = elsewhere;
    // Turns every separator round, leaving a string that names no file on this platform until the
    // lookup turns the backslashes back into slashes.
    std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
    MvAudioFoundBy foundBy = AFB_NotFound;
    EXPECT_STREQ(Cache().ResolveAudioPath(MvString(), MvString(backslashed.c_str()), &foundBy).GetData(),
                 elsewhere.c_str());
    EXPECT_EQ(foundBy, AFB_AbsolutePath);
}

// The warning names an absolute path the user can look for, also when the
// animation stores only a relative one or a relative "absolute" one.
TEST_F(AudioCacheTest, MissingAudioIsReportedWithARealAbsolutePath)
{
    const std::string root = temp.File("root");
    ASSERT_TRUE(MvVM::RegisterConsoleVariable(MvString("g_clientspecroot"), MvString(root.c_str()), 0));
    const std::string cwd = std::filesystem::current_path().string();
    struct Case
    {
        const char* relative;
        std::string absolute;
        // The path expected in the warning. A given absolute path wins; without one, the root and
        // the relative path are joined with forward slashes. A relative "absolute" path is taken
        // from the working directory and tidied, so "lines/../gone.wav" becomes cwd + "/gone.wav".
        // Two empty paths stay empty.
        std::string shown;
    } cases[] = {
        {"voice/gone.wav", "", root + "/voice/gone.wav"},
        {"voice\\gone.wav", "", root + "/voice/gone.wav"},
        {"voice/gone.wav", temp.File("elsewhere/gone.wav"), temp.File("elsewhere/gone.wav")},
        {"", "lines/../gone.wav", cwd + "/gone.wav"},
        {"", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.relative + std::string(" | ") + c.absolute);
        EXPECT_TRUE(Cache().ResolveAudioPath(MvString(c.relative), MvString(c.absolute.c_str()), nullptr).IsEmpty());
        EXPECT_TRUE(HasLine(std::string("Could not find audio: relative path = \"") + c.relative +
                            "\", absolute path = \"" + c.shown + "\""));
    }
}

// Gives back whatever answer and path the test has set and ignores both incoming paths. The path
// is written even when the answer is Failed, so the cache has to go by the answer.
class RecordingPreloadHook : public MvStudioAudioPreloadHook
{
public:
    Answer PreloadAudio(const MvString&, const MvString&, MvString& path) override
    {
        path = replacement;
        return answer;
    }
    Answer answer = Answered;
    MvString replacement;
};

TEST_F(AudioCacheTest, PreloadHookReplacesThePathOrIsReportedWhenItFails)
{
    const std::string path = WriteTone(temp.File("hooked.wav"), 0.1, 16000);
    RecordingPreloadHook hook;
    hook.replacement = MvString(path.c_str());
    Cache().SetPreloadHook(&hook);
    MvAudioFoundBy foundBy = AFB_NotFound;
    // The test writes a file at neither of these paths, so a successful load can only come from
    // the path the hook supplied.
    EXPECT_GE(Cache().LoadAudio(MvString("x.wav"), MvString("/nowhere/x.wav"), &foundBy), 0);
    EXPECT_EQ(foundBy, AFB_PreloadHook);

    hook.answer = MvStudioAudioPreloadHook::Failed;
    EXPECT_GE(Cache().LoadAudio(MvString(), MvString(path.c_str()), &foundBy), 0);
    // The hook still offers the same file, so the id alone would not tell the two routes apart.
    // AbsolutePath shows that the failed hook was passed over and the normal lookup ran.
    EXPECT_EQ(foundBy, AFB_AbsolutePath);
    EXPECT_TRUE(HasLine("You a connection to the Python pre-load audio signal but it failed to properly execute. "
                        "Please check your code for errors and make sure that the function returns a string."));
    // The cache was given the address of a local object, so it is taken back before that object
    // goes out of scope. The fixture destroys the cache only later.
    Cache().SetPreloadHook(nullptr);
}

}  // namespace
