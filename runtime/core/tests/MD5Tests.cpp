// MD5 digests: the RFC 1321 test vectors and the refusals.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "runtime/core/MvMD5.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"

namespace {

using namespace KelbruEnt::Mien;

class MD5Test : public ::testing::Test
{
protected:
    // gtest builds a new fixture for each test, so the runtime starts before a test body and ends
    // after it.
    MvTesting::MvScopedCoreRuntime runtime;
};

TEST_F(MD5Test, RfcTestVectors)
{
    // The last three lengths sit around the 64-byte MD5 block. Padding needs one marker byte and
    // an 8-byte length: 55 + 1 + 8 = 64 just fits, 56 spills into a second block, and 64 leaves
    // the padding a block of its own.
    const struct
    {
        std::string input;
        const char* digest;
    } rows[] = {
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
        {std::string(55, 'x'), nullptr},  // padding edges: checked for form only
        {std::string(56, 'x'), nullptr},
        {std::string(64, 'x'), nullptr},
    };
    for (const auto& row : rows)
    {
        MvString digest;
        ASSERT_TRUE(MvMD5HashBuffer(row.input.data(), static_cast<uint32_t>(row.input.size()), digest));
        // 16 digest bytes give two hex digits each. The assertion also stops the test before the
        // loop below could index past a shorter string.
        ASSERT_EQ(digest.Length(), 32u);
        if (row.digest)
        {
            // Only the first 20 characters are printed, so a failure of the million-character row
            // stays readable.
            EXPECT_STREQ(digest.GetData(), row.digest) << row.input.substr(0, 20);
        }
        for (uint32_t i = 0; i < 32; ++i)
            EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(digest[i])) && !std::isupper(digest[i]));
    }
}

TEST_F(MD5Test, NoDigestForEmptyInputOrFiles)
{
    // The old text shows that a refused call empties the output and does not leave a previous
    // digest behind.
    MvString digest("stale");
    EXPECT_FALSE(MvMD5HashBuffer(nullptr, 3, digest));
    EXPECT_TRUE(digest.IsEmpty());
    digest = "stale";
    // A length of zero is refused even with a valid pointer, although MD5 itself defines a digest
    // for empty input.
    EXPECT_FALSE(MvMD5HashBuffer("abc", 0, digest));
    EXPECT_TRUE(digest.IsEmpty());
    EXPECT_FALSE(MvMD5HashFile(MvString("/nonexistent/file"), digest));

    const MvTesting::MvPrivateTempDir folder;
    const std::string path = folder.File("mv_md5_test.txt");
    { std::ofstream empty(path); }
    digest = "stale";
    // An empty file follows the same rule as an empty buffer.
    EXPECT_FALSE(MvMD5HashFile(MvString(path.c_str()), digest));
    EXPECT_TRUE(digest.IsEmpty());
    { std::ofstream out(path); out << "abc"; }
    EXPECT_TRUE(MvMD5HashFile(MvString(path.c_str()), digest));
    EXPECT_STREQ(digest.GetData(), "900150983cd24fb0d6963f7d28e17f72");
}

// Files are read in pieces: a file spanning several pieces and ending inside
// one hashes as the same bytes in memory; what is not a regular file is refused.
TEST_F(MD5Test, FilesHashAsTheirBytesAndOnlyRegularFilesAreRead)
{
    const MvTesting::MvPrivateTempDir folder;
    // 3 MiB plus 17 bytes, so the length is not a multiple of a power-of-two piece size and the
    // last read is short.
    std::vector<char> bytes((3u << 20) + 17);
    // The product alone would repeat every 256 bytes. The shifted term changes every 512 bytes, so
    // neighbouring stretches differ and mixing them up alters the digest.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 131u) ^ (i >> 9));
    const std::string path = folder.File("mv_md5_large.bin");
    {
        // The enclosing block closes the stream, so all bytes are written out before the file is
        // hashed.
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    MvString fromFile;
    MvString fromMemory;
    ASSERT_TRUE(MvMD5HashFile(MvString(path.c_str()), fromFile));
    ASSERT_TRUE(MvMD5HashBuffer(bytes.data(), static_cast<uint32_t>(bytes.size()), fromMemory));
    EXPECT_STREQ(fromFile.GetData(), fromMemory.GetData());

    const std::string fifo = folder.File("mv_md5_fifo");
    // A plain blocking open of a pipe without a writer would wait forever, so the refusal has to
    // come without such a wait.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    MvString digest("stale");
    EXPECT_FALSE(MvMD5HashFile(MvString(fifo.c_str()), digest));
    EXPECT_TRUE(digest.IsEmpty());
    EXPECT_FALSE(MvMD5HashFile(MvString(folder.File("").c_str()), digest));
}

}  // namespace
