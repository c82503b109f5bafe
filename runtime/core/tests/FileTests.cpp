/*
 * Runs MvFile, the whole-file reader and the trust checks mostly against real files in a temporary
 * folder. The fixture creates that folder before each of its tests and removes it afterwards, and
 * its helpers build paths, contents and the expected warning text. Results are checked together
 * with the captured log, because a refused operation answers with zero, false or null and usually
 * a log line. The link rule is tested with plain numbers and needs no folder.
 */
#include "runtime/core/MvFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "runtime/core/MvFileTrust.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/testing/MvCaptureListener.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvScopedLog;

namespace {

class FileTest : public ::testing::Test
{
protected:
    // mkdtemp() replaces the X's in the buffer it is given, so the pattern has to be a writable
    // string, and afterwards it holds the real folder name. m_dir is set only once that has
    // worked.
    void SetUp() override
    {
        std::string pattern = ::testing::TempDir() + "mvfile-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string PathOf(const char* name) const { return m_dir + "/" + name; }

    // Creates or overwrites a file and returns its path, so that a call can stand directly inside
    // an Open() or ReadWholeFile() argument. The check is an EXPECT because the ASSERT macros
    // return without a value and do not compile in a function that returns a string.
    std::string WriteFile(const char* name, const std::string& bytes) const
    {
        const std::string path = PathOf(name);
        std::FILE* file = std::fopen(path.c_str(), "wb");
        EXPECT_NE(file, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        return path;
    }

    // The full text of the warning for a refused open, shared by the tests so that they all expect
    // the same wording.
    static std::string OpenFailure(const std::string& path)
    {
        return "MvFile::Open: could not open file \"" + path + "\"";
    }

    // Has no slash at its end; PathOf() adds the separator.
    std::string m_dir;
};

}  // namespace

TEST_F(FileTest, MissingFileIsRefusedWithAWarning)
{
    MvScopedLog log;
    const std::string path = PathOf("missing.bin");
    MvFile file;
    EXPECT_FALSE(file.Open(path.c_str(), MFM_Read | MFM_Binary));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_TRUE(log.capture.ContainsAtLevel(OpenFailure(path), Logging::Warning));

    // After the failed Open() the object can still be used: asking for the length gives 0 and logs
    // an error of its own.
    EXPECT_EQ(file.Length(), 0u);
    EXPECT_TRUE(log.capture.ContainsAtLevel("MvFile::Length: invalid file!", Logging::Error));
    EXPECT_FALSE(MvFile::Exists(path.c_str()));
}

TEST_F(FileTest, WriteThenReadBack)
{
    const std::string path = PathOf("data.bin");
    // The carriage return, line feed and zero byte would show any newline translation and any code
    // that stops at a terminator.
    const char bytes[] = {'a', '\r', '\n', '\0', 'z'};
    {
        // The constructor only remembers path and mode; the Open() without arguments then uses
        // them.
        MvFile out(MvString(path.c_str()), MFM_Write | MFM_Binary);
        ASSERT_TRUE(out.Open());
        EXPECT_EQ(out.Write(bytes, sizeof(bytes)), sizeof(bytes));
        EXPECT_EQ(out.Tell(), sizeof(bytes));
        EXPECT_EQ(out.Length(), 0u);  // writing does not measure
    }  // the destructor flushes and closes

    MvFile in;
    ASSERT_TRUE(in.Open(path.c_str(), MFM_Read | MFM_Binary));
    EXPECT_EQ(in.GetMode(), MFM_Read | MFM_Binary);
    EXPECT_TRUE(in.GetPath() == path.c_str());
    EXPECT_EQ(in.Length(), sizeof(bytes));
    EXPECT_EQ(in.Tell(), 0u);  // measuring leaves the position at the start

    // Zeroed and larger than the file, so a request for 8 bytes must report the 5 that exist.
    char read[8] = {};
    EXPECT_EQ(in.Read(read, sizeof(read)), sizeof(bytes));  // short read at the end
    EXPECT_EQ(std::memcmp(read, bytes, sizeof(bytes)), 0);
    // Offsets count from the start of the file: of the 5 bytes, the one at 4 is the final 'z'.
    in.Seek(4);
    EXPECT_EQ(in.Tell(), 4u);
    EXPECT_EQ(in.Read(read, 1), 1u);
    EXPECT_EQ(read[0], 'z');

    // Closing also forgets path and mode, so opening the same object again later needs both to be
    // given.
    in.Close();
    EXPECT_FALSE(in.IsOpen());
    EXPECT_TRUE(in.GetPath().IsEmpty());
    EXPECT_EQ(in.GetMode(), 0);

    // Write text mode truncates.
    MvFile shorter;
    // The file held 5 bytes. A length of 1 after writing one byte shows that the old contents went
    // away on opening and were not just overwritten in front.
    ASSERT_TRUE(shorter.Open(path.c_str(), MFM_Write | MFM_Text));
    EXPECT_EQ(shorter.Write("x", 1), 1u);
    shorter.Close();
    ASSERT_TRUE(in.Open(path.c_str(), MFM_Read | MFM_Text));
    EXPECT_EQ(in.Length(), 1u);
}

TEST_F(FileTest, OpenReplacesTheOpenFile)
{
    const std::string first = WriteFile("first.txt", "first");
    const std::string second = WriteFile("second.txt", "2nd");
    MvFile file;
    ASSERT_TRUE(file.Open(first.c_str(), MFM_Read | MFM_Text));
    ASSERT_TRUE(file.Open(second.c_str(), MFM_Read | MFM_Text));
    // The two files have lengths 5 and 3, so 3 can come only from the second one.
    EXPECT_EQ(file.Length(), 3u);
    // Reopening the remembered path works although Open forgets it first.
    ASSERT_TRUE(file.Open());
    EXPECT_TRUE(file.GetPath() == second.c_str());
    EXPECT_EQ(file.Length(), 3u);
}

TEST_F(FileTest, OperationsOnAClosedFileLogAndAnswerZero)
{
    MvScopedLog log;
    MvFile file;
    // Needs no initial contents: the calls that get it while the file is closed are refused.
    char buffer[4];
    struct Case
    {
        const char* name;
        uint64_t result;
        std::vector<MvTesting::MvLoggedLine> lines;
    };
    // The calls run while this table is being built. Elements of a braced list are evaluated from
    // first to last, so the log receives its lines in table order. Seek() returns nothing, and the
    // comma operator supplies a 0 for its row.
    const Case cases[] = {
        {"read null", file.Read(nullptr, 4), {{"MvFile::Read: null data!", 1}, {"MvFile::Read: invalid file!", 2}}},
        {"read", file.Read(buffer, 4), {{"MvFile::Read: invalid file!", 2}}},
        {"write null", file.Write(nullptr, 4), {{"MvFile::Write: null data!", 1}, {"MvFile::Write: invalid file!", 2}}},
        {"write", file.Write(buffer, 4), {{"MvFile::Write: invalid file!", 2}}},
        {"tell", file.Tell(), {{"MvFile::Tell: invalid file!", 2}}},
        {"seek", (file.Seek(3), 0u), {{"MvFile::Seek: invalid file!", 2}}},
        {"length", file.Length(), {{"MvFile::Length: invalid file!", 2}}},
    };
    // Runs on across all cases, so the log is compared as one sequence; the check after the loop
    // then proves that nothing else was logged.
    size_t line = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result, 0u);
        for (const auto& expected : c.lines)
        {
            // Guards the index below when fewer lines were logged than expected.
            ASSERT_LT(line, log.capture.lines.size());
            EXPECT_EQ(log.capture.lines[line].text, expected.text);
            EXPECT_EQ(log.capture.lines[line].level, expected.level);
            ++line;
        }
    }
    EXPECT_EQ(line, log.capture.lines.size());

    // An open file with a null buffer logs only the null line.
    const std::string path = WriteFile("present.bin", "abc");
    ASSERT_TRUE(file.Open(path.c_str(), MFM_Read | MFM_Binary));
    // Drops the lines collected above so that the exact comparison sees this one read.
    log.capture.Clear();
    EXPECT_EQ(file.Read(nullptr, 1), 0u);
    EXPECT_EQ(log.capture.Texts(), std::vector<std::string>{"MvFile::Read: null data!"});
}

TEST_F(FileTest, OnlyRegularFilesOpenAndNothingBlocks)
{
    MvScopedLog log;
    const std::string fifo = PathOf("pipe");
    // Opening a pipe normally waits until the other end is opened too. No one opens it here, so a
    // blocking open would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string directory = PathOf("folder");
    std::filesystem::create_directory(directory);

    for (const std::string& path : {fifo, directory})
    {
        SCOPED_TRACE(path);
        // Writing modes are included because they could otherwise create or truncate something at
        // the path.
        for (int mode : {MFM_Read | MFM_Text, MFM_Read | MFM_Binary, MFM_Write | MFM_Text, MFM_Write | MFM_Binary})
        {
            log.capture.Clear();
            MvFile file;
            EXPECT_FALSE(file.Open(path.c_str(), mode)) << "mode " << mode;
            EXPECT_TRUE(log.capture.ContainsAtLevel(OpenFailure(path), Logging::Warning));
        }
        // Starts at a value other than 0 to prove that a failed read resets it.
        uint32_t length = 7;
        EXPECT_EQ(MvFile::ReadWholeFile(path.c_str(), length), nullptr);
        EXPECT_EQ(length, 0u);
        // Cleared after the failed opens, since the two queries that follow must log nothing.
        log.capture.Clear();
        EXPECT_FALSE(MvFile::Exists(path.c_str()));
        EXPECT_FALSE(MvFile::IsRegularFile(path.c_str()));
        EXPECT_TRUE(log.capture.lines.empty()) << "Exists is a quiet query";
    }
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));  // not replaced by a file
    EXPECT_TRUE(MvFile::Exists(WriteFile("plain.txt", "").c_str()));
    // Relies on the line above having created plain.txt, which is empty and still counts as a
    // regular file.
    EXPECT_TRUE(MvFile::IsRegularFile(PathOf("plain.txt").c_str()));
    EXPECT_FALSE(MvFile::IsRegularFile(PathOf("missing").c_str()));
}

TEST_F(FileTest, FilesOfOthersOrWritableByOthersAreNotTrusted)
{
    const std::string fifo = PathOf("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string own = WriteFile("own.mvl", "");
    // 0664 adds the group's write bit 020 to 0644, and 0646 adds the write bit 002 for everyone
    // else; either one alone is enough to lose trust. Reading by others, as in 0644, does no harm.
    const struct
    {
        std::string path;
        mode_t mode;
        MvFileTrust trust;
    } cases[] = {
        {own, 0600, MvFileTrust::Trusted},
        {own, 0644, MvFileTrust::Trusted},
        {own, 0664, MvFileTrust::WritableByOthers},
        {own, 0646, MvFileTrust::WritableByOthers},
        {fifo, 0600, MvFileTrust::NotRegular},
        {PathOf("missing.mvl"), 0600, MvFileTrust::Missing},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path + " " + std::to_string(c.mode));
        if (c.trust != MvFileTrust::Missing)
        {
            // The mode is set explicitly because the one a new file gets depends on the umask of
            // the process. The rows share one file, so each must set its own mode before the
            // check.
            ASSERT_EQ(::chmod(c.path.c_str(), c.mode), 0);
        }
        EXPECT_EQ(MvCheckFileTrust(c.path.c_str()), c.trust);
    }
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_STREQ(MvFileTrustReason(MvFileTrust::OtherOwner), "it is owned by another user");
    EXPECT_STREQ(MvFileTrustReason(MvFileTrust::WritableByOthers), "it is writable by other users");
    // Only the part below needs root, so the skip comes after everything that any user can check.
    if (::geteuid() != 0)
        GTEST_SKIP() << "handing a file to another user needs root";
    const std::string planted = WriteFile("planted.mvl", "");
    // 0644 rules out the writable case, which leaves the owner as the only reason for refusal.
    ASSERT_EQ(::chmod(planted.c_str(), 0644), 0);
    ASSERT_EQ(::chown(planted.c_str(), 54321, 54321), 0);
    EXPECT_EQ(MvCheckFileTrust(planted.c_str()), MvFileTrust::OtherOwner);
}

// A save follows a link as the kernel's protected-symlinks rule does: in a
// sticky folder everyone may write only the user's or the folder owner's,
// anywhere else any link (only those who may write the folder made it).
TEST(LinkTrust, LinksOthersMayHavePlantedAreNotFollowed)
{
    // MvCheckLinkTrust() judges by the ids and the mode it is handed, so invented users are enough
    // and no link has to be created.
    constexpr uid_t kUser = 1000;
    constexpr uid_t kOther = 1001;
    // In the octal modes 040000 marks a folder, 01000 is the sticky bit and 0002 lets everyone
    // write. The restriction needs both bits: 040777 lacks the first and 041755 the second, so any
    // link passes there. With 041777 the link's owner must be the user or the folder's owner, and
    // being root does not help, as the row with root's link in another's folder shows.
    const struct
    {
        const char* name;
        uid_t linkOwner;
        mode_t folderMode;
        uid_t folderOwner;
        MvLinkTrust trust;
    } cases[] = {
        {"own link", kUser, 040755, kUser, MvLinkTrust::Trusted},
        {"root's link", 0, 040755, 0, MvLinkTrust::Trusted},
        {"colleague's link in a folder only the user writes", kOther, 040755, kUser, MvLinkTrust::Trusted},
        {"colleague's link in his folder", kOther, 040755, kOther, MvLinkTrust::Trusted},
        {"colleague's link in a setgid team folder", kOther, 042775, kUser, MvLinkTrust::Trusted},
        {"colleague's link in a folder everyone writes, not sticky", kOther, 040777, 0, MvLinkTrust::Trusted},
        {"colleague's link in a sticky folder only its owner writes", kOther, 041755, 0, MvLinkTrust::Trusted},
        {"own link in a shared sticky folder", kUser, 041777, 0, MvLinkTrust::Trusted},
        {"root's link in root's shared sticky folder", 0, 041777, 0, MvLinkTrust::Trusted},
        {"owner's link in his shared sticky folder", kOther, 041777, kOther, MvLinkTrust::Trusted},
        {"root's link in another's shared sticky folder", 0, 041777, kOther, MvLinkTrust::SharedStickyFolder},
        {"colleague's link in a shared sticky folder", kOther, 041777, 0, MvLinkTrust::SharedStickyFolder},
        {"colleague's link in the user's shared sticky folder", kOther, 041777, kUser,
         MvLinkTrust::SharedStickyFolder},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MvCheckLinkTrust(c.linkOwner, c.folderMode, c.folderOwner, kUser), c.trust) << c.name;
    // Root is held to the rule as well.
    EXPECT_EQ(MvCheckLinkTrust(kOther, 041777, 0, 0), MvLinkTrust::SharedStickyFolder);
    // The same link owner passes once the folder is his too, although the user is root.
    EXPECT_EQ(MvCheckLinkTrust(kOther, 041777, kOther, 0), MvLinkTrust::Trusted);
    EXPECT_STREQ(MvLinkTrustReason(MvLinkTrust::SharedStickyFolder),
                 "it is in a folder everyone may write to and is owned by neither you nor the folder's owner");
}

TEST_F(FileTest, ReadWholeFileReturnsAnAllocatorBlock)
{
    MvScopedLog log;
    // The explicit length of 8 keeps the zero byte and the 0xff after it: four letters, two
    // line-end bytes and these two. Without it the string would end at the zero.
    const std::string bytes("line\r\n\0\xff", 8);
    uint32_t length = 0;
    void* block = MvFile::ReadWholeFile(WriteFile("whole.bin", bytes).c_str(), length);
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(length, bytes.size());
    EXPECT_EQ(std::memcmp(block, bytes.data(), length), 0);
    // The block belongs to the caller, who must give it back with the length that was reported.
    MvFree(block, length);

    length = 5;
    block = MvFile::ReadWholeFile(WriteFile("empty.bin", "").c_str(), length);
    // An empty file still gives a block, so null means failure and nothing else. This block has to
    // be freed as well, with length 0.
    EXPECT_NE(block, nullptr);
    EXPECT_EQ(length, 0u);
    MvFree(block, length);

    const std::string missing = PathOf("missing.bin");
    // Preset again, to show that failure sets the length to 0 also through the MvString overload.
    length = 5;
    EXPECT_EQ(MvFile::ReadWholeFile(MvString(missing.c_str()), length), nullptr);
    EXPECT_EQ(length, 0u);
    EXPECT_TRUE(log.capture.ContainsAtLevel(OpenFailure(missing), Logging::Warning));
}

TEST_F(FileTest, PositionsAndLengthsBeyond4GiB)
{
    MvScopedLog log;
    // A sparse file takes no disk space.
    const std::string path = PathOf("huge.bin");
    // Cut to 32 bits, 5 GiB + 3 would become 1 GiB + 3, so a narrow length anywhere on the way
    // gives a wrong answer here.
    const uint64_t size = (5ull << 30) + 3;
    {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        // Sets the length without writing data; the gap reads back as zeros.
        ASSERT_EQ(::ftruncate(::fileno(file), static_cast<off_t>(size)), 0);
        std::fclose(file);
    }

    MvFile file;
    ASSERT_TRUE(file.Open(path.c_str(), MFM_Read | MFM_Binary));
    EXPECT_EQ(file.Length(), size);
    const uint64_t position = (9ull << 29) + 1;  // 4.5 GiB + 1
    file.Seek(position);
    EXPECT_EQ(file.Tell(), position);
    // Filled with ones so that a zero afterwards must have come from the file.
    char bytes[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(file.Read(bytes, 8), 8u);
    EXPECT_EQ(file.Tell(), position + 8);
    EXPECT_EQ(bytes[0], 0);
    // One byte is left from here, so asking for 8 gives 1.
    file.Seek(size - 1);
    EXPECT_EQ(file.Read(bytes, 8), 1u);

    // Too large for a 32-bit allocation: refused, not truncated.
    uint32_t length = 9;
    // The length is returned in 32 bits, and a cut one would look like a plausible 1 GiB + 3. The
    // call therefore has to fail as a whole.
    EXPECT_EQ(MvFile::ReadWholeFile(path.c_str(), length), nullptr);
    EXPECT_EQ(length, 0u);
    EXPECT_TRUE(log.capture.ContainsAtLevel(OpenFailure(path), Logging::Warning));
}
