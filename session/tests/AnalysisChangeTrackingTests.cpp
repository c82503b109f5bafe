/*
 * Checks how an animation tells that its audio file or transcript differs from what was last
 * marked. The fixture writes both files into a private folder, stores the audio path in the
 * animation's editor-only data and marks both as unchanged, which records their digests. Tests
 * then edit, remove or mark the files again and recompute, where a result of true means that the
 * current digest differs from the recorded one. The path has to be set before marking, since both
 * files are found through it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "console/MvConsole.h"
#include "console/MvVM.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/core/MvMD5.h"
#include "runtime/core/MvUtf8.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"
#include "session/MvAnalysisChangeTracking.h"
#include "session/MvStudioAudioCache.h"

using namespace KelbruEnt::Mien;

namespace {

std::string Md5Of(const std::string& bytes)
{
    MvString digest;
    MvMD5HashBuffer(bytes.data(), static_cast<uint32_t>(bytes.size()), digest);
    return digest.GetData();
}

std::string HashOf(const char* utf8)
{
    return MvHashAnalysisText(MvUtf8ToWide(MvString(utf8))).GetData();
}

// Binary mode keeps "\r\n" as written, and the temporary stream closes at the end of the
// statement, so the next call reads the complete file.
void Write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

class AnalysisChangeTracking : public ::testing::Test
{
protected:
    AnalysisChangeTracking()
    {
        anim.SetName("take01");
        anim.CreateEditorOnlyData();
    }
    ~AnalysisChangeTracking() override
    {
        // This body runs before the members are destroyed, so the runtime and the folder still
        // exist while the shared objects go.
        MvStudioAudioCache::Destroy();
        // The warnings and the clientspec-root look-up may have made the
        // console and the engine under this test's runtime.
        MvVM::DestroyEngine();
        MvConsole::Close();
    }

    // An animation made from folder/name with the given audio and text.
    void Analysed(const std::string& name, const std::string& audio, const std::string& text)
    {
        // Joined without a separator, so the folder's path has to end in one. A subfolder within
        // name must already exist, as a file stream creates none.
        audioPath = folder.Path() + name;
        Write(audioPath, audio);
        Write(MvTranscriptPathForAudio(MvString(audioPath.c_str())).GetData(), text);
        anim.GetEditorOnlyData()->SetAudioPathFull(MvString(audioPath.c_str()));
        MvMarkAnimationAudioUnchanged(anim);
        MvMarkAnimationTextUnchanged(anim);
    }
    std::string TextPath() const { return MvTranscriptPathForAudio(MvString(audioPath.c_str())).GetData(); }

    // Declared first, so it is built before the animation and destroyed after it.
    MvTesting::MvScopedCoreRuntime runtime;
    MvTesting::MvPrivateTempDir folder;
    MvAnim anim;
    std::string audioPath;
};

TEST(AnalysisText, DigestIsMd5OfTheNormalisedUtf8Bytes)
{
    // A run of spaces and line breaks becomes one space, even at the ends, where it is not trimmed
    // away; a tab is left alone.
    const std::pair<const char*, std::string> rows[] = {
        {"hello world", "hello world"},
        {"hello\r\nworld", "hello world"},
        {"hello\n\n  world", "hello world"},
        {"  lead and trail  ", " lead and trail "},
        {"tab\tstays", "tab\tstays"},
        {"caf\xc3\xa9 \xe2\x82\xac", "caf\xc3\xa9 \xe2\x82\xac"},
    };
    for (const auto& [text, normalised] : rows)
        EXPECT_EQ(HashOf(text), Md5Of(normalised)) << text;
    // Empty text gives an empty digest, not the MD5 of zero bytes.
    EXPECT_EQ(HashOf(""), "");
    // A known digest, so the MD5 itself is pinned too.
    EXPECT_EQ(HashOf("hello world"), "5eb63bbbe01eeed093cb22bb8f5acdc3");
}

TEST(AnalysisText, TranscriptPathChangesOnlyTheLastComponent)
{
    // In the second row the only dot belongs to a folder: cutting at the last dot of the whole
    // path would give "/a/proj.txt".
    const std::pair<const char*, const char*> rows[] = {
        {"/a/b/Take01.wav", "/a/b/Take01.txt"},
        {"/a/proj.v2/take01", "/a/proj.v2/take01.txt"},
        {"take01", "take01.txt"},
        {"/a/take.01.wav", "/a/take.01.txt"},
    };
    for (const auto& [audio, text] : rows)
        EXPECT_STREQ(MvTranscriptPathForAudio(MvString(audio)).GetData(), text) << audio;
}

TEST_F(AnalysisChangeTracking, TextDigestIgnoresLineBreaksAndBlankRunsButSeesATab)
{
    Analysed("Take01.wav", "RIFF-audio", "hello there\r\nworld");
    MvString stored, current;
    EXPECT_FALSE(MvComputeTextFileHash(anim, &stored, &current));
    EXPECT_EQ(stored, current);
    EXPECT_EQ(std::string(current.GetData()), Md5Of("hello there world"));

    // Nothing is marked between the edits, so each one is compared with the digest of the first
    // text, whatever its place in the list.
    const std::pair<const char*, bool> edits[] = {
        {"hello there\nworld", false},
        {"hello   there\n\nworld", false},
        {"hello\tthere world", true},
        {"hello there worle", true},
    };
    for (const auto& [text, changed] : edits)
    {
        Write(TextPath(), text);
        EXPECT_EQ(MvComputeTextFileHash(anim, nullptr, nullptr), changed) << text;
    }
}

TEST_F(AnalysisChangeTracking, AudioDigestFollowsTheFileUntilMarked)
{
    Analysed("Take01.wav", "RIFF-one", "x");
    MvString current;
    EXPECT_FALSE(MvComputeAudioFileHash(anim, nullptr, &current));
    EXPECT_EQ(std::string(current.GetData()), Md5Of("RIFF-one"));
    Write(audioPath, "RIFF-two");
    EXPECT_TRUE(MvComputeAudioFileHash(anim, nullptr, nullptr));
    MvMarkAnimationAudioUnchanged(anim);
    EXPECT_FALSE(MvComputeAudioFileHash(anim, nullptr, nullptr));
    EXPECT_EQ(std::string(anim.GetEditorOnlyData()->GetAudioFileHash().GetData()), Md5Of("RIFF-two"));
}

TEST_F(AnalysisChangeTracking, DottedFolderKeepsItsNameInTheTranscriptPath)
{
    std::filesystem::create_directory(folder.Path() + "proj.v2");
    Analysed("proj.v2/take01", "RIFF", "words");
    EXPECT_EQ(TextPath(), folder.Path() + "proj.v2/take01.txt");
    EXPECT_EQ(std::string(anim.GetEditorOnlyData()->GetTextFileHash().GetData()), Md5Of("words"));
}

TEST_F(AnalysisChangeTracking, MissingFilesGiveEmptyDigests)
{
    Analysed("Take01.wav", "RIFF", "words");
    std::filesystem::remove(audioPath);
    // Filled beforehand, so that an empty result proves the call cleared it.
    MvString current("x");
    // Without the audio the transcript beside it is not looked for either.
    EXPECT_TRUE(MvComputeAudioFileHash(anim, nullptr, &current));
    EXPECT_EQ(current, MvString());
    current = MvString("x");
    EXPECT_TRUE(MvComputeTextFileHash(anim, nullptr, &current));
    EXPECT_EQ(current, MvString());
    MvMarkAnimationTextUnchanged(anim);
    EXPECT_EQ(anim.GetEditorOnlyData()->GetTextFileHash(), MvString());
}

TEST_F(AnalysisChangeTracking, EmptyAudioPathReadsNoFileInTheWorkingFolder)
{
    // A ".txt" in the working folder is what an empty path would name.
    const std::filesystem::path before = std::filesystem::current_path();
    // The working folder belongs to the whole process. The checks below do not return on failure,
    // so the last line still puts it back.
    std::filesystem::current_path(folder.Path());
    Write(folder.Path() + ".txt", "stray");
    // Were the stray file read, its digest would equal this one and the call would report no
    // change.
    anim.GetEditorOnlyData()->SetTextFileHash(MvString(Md5Of("stray").c_str()));
    MvString current("x");
    EXPECT_TRUE(MvComputeTextFileHash(anim, nullptr, &current));
    EXPECT_EQ(current, MvString());
    // No audio digest was recorded, so empty equals empty and nothing counts as changed.
    EXPECT_FALSE(MvComputeAudioFileHash(anim, nullptr, &current));
    EXPECT_EQ(current, MvString());
    std::filesystem::current_path(before);
}

TEST_F(AnalysisChangeTracking, WithoutEditorDataNothingChangesOrIsMarked)
{
    MvAnim bare;
    // Unlike a missing file, which empties the digest, missing editor data leaves both outputs as
    // they were.
    MvString stored("keep"), current("keep");
    EXPECT_FALSE(MvComputeAudioFileHash(bare, &stored, &current));
    EXPECT_FALSE(MvComputeTextFileHash(bare, &stored, &current));
    EXPECT_EQ(stored, MvString("keep"));
    EXPECT_EQ(current, MvString("keep"));
    MvMarkAnimationAudioUnchanged(bare);
    MvMarkAnimationTextUnchanged(bare);
    EXPECT_EQ(bare.GetEditorOnlyData(), nullptr);
}

}  // namespace
