// Archive stores: memory, in-place, null and file stores.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "runtime/core/MvArchiveStore.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"
#include "runtime/core/testing/MvPrivateTempDir.h"

namespace {

using namespace KelbruEnt::Mien;

// Gives each test a fresh core runtime whose log is captured, so refusals can be checked by their
// message as well as by their result. MvArchive is not started, because the tests drive the stores
// directly. Logged searches all that was captured since the runtime came up; nothing is cleared
// between the steps of a test.
class ArchiveStoreTest : public ::testing::Test
{
protected:
    ArchiveStoreTest() : runtime(6) {}
    bool Logged(const std::string& text) { return runtime.capture().Contains(text); }
    MvTesting::MvScopedCoreRuntime runtime;
};

TEST_F(ArchiveStoreTest, MemoryStoreReadsItsBytesAndRefusesOverflowAndBadSeeks)
{
    const uint8_t source[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    MvArchiveStoreMemory* store = MvArchiveStoreMemory::Create(source, 10);
    ASSERT_TRUE(store->OpenRead());
    uint8_t read[10] = {};
    EXPECT_TRUE(store->Read(read, 10));
    EXPECT_EQ(read[9], 9);
    // All ten bytes are used up, so even one more is refused.
    EXPECT_FALSE(store->Read(read, 1));
    EXPECT_TRUE(Logged("MvArchiveStoreMemory::Read: overflow detected attempting to read 1 bytes!"));
    // 9 is the last byte and the highest offset accepted here. 10, the length itself, is refused,
    // and the position stays at 9.
    store->Seek(9);
    EXPECT_EQ(store->Tell(), 9u);
    store->Seek(10);
    EXPECT_EQ(store->Tell(), 9u);
    EXPECT_TRUE(Logged("MvArchiveStoreMemory::Seek: invalid seek offset [10 ]!"));
    // This store was created over existing bytes and cannot be opened for writing. The next test
    // creates one with null and 0 for that.
    EXPECT_FALSE(store->OpenWrite());
    EXPECT_TRUE(Logged("MvArchiveStoreMemory::OpenWrite: valid memory!"));
    // No archive has taken the store, so the test gives it back itself.
    MvArchiveStore::Dispose(store);
}

TEST_F(ArchiveStoreTest, MemoryStoreGrowsByDoubling)
{
    MvArchiveStoreMemory* store = MvArchiveStoreMemory::Create(nullptr, 0);
    ASSERT_TRUE(store->OpenWrite());
    // Length is the capacity, already 4096 before anything is written. GetDataSize counts the
    // bytes written.
    EXPECT_EQ(store->Length(), 4096u);
    std::vector<uint8_t> block(5000, 7);
    EXPECT_TRUE(store->Write(block.data(), 5000));
    // 5000 bytes do not fit in 4096, and one doubling to 8192 is enough.
    EXPECT_EQ(store->Length(), 8192u);
    EXPECT_EQ(store->GetDataSize(), 5000u);
    EXPECT_EQ(store->GetMemory()[4999], 7);
    MvArchiveStore::Dispose(store);
}

TEST_F(ArchiveStoreTest, NoCopyAndNullStores)
{
    MvArchiveStoreMemoryNoCopy* empty = MvArchiveStoreMemoryNoCopy::Create(nullptr, 100);
    // With null memory the given size of 100 does not count: Length is 0, and that is why OpenRead
    // reports both the memory and the size.
    EXPECT_EQ(empty->Length(), 0u);
    EXPECT_FALSE(empty->OpenRead());
    EXPECT_TRUE(Logged("MvArchiveStoreMemoryNoCopy::OpenRead: null memory!"));
    EXPECT_TRUE(Logged("MvArchiveStoreMemoryNoCopy::OpenRead: invalid size!"));
    EXPECT_FALSE(empty->Write("x", 1));
    EXPECT_TRUE(Logged("Attempt to write to MvArchiveStoreMemoryNoCopy!"));
    MvArchiveStore::Dispose(empty);

    MvArchiveStoreNull* null = MvArchiveStoreNull::Create();
    const uint8_t bytes[10] = {};
    null->Write(bytes, 4);
    null->Write(bytes, 4);
    null->Write(bytes, 10);
    EXPECT_EQ(null->GetNumBytesWritten(), 18u);
    // Bytes appended in place count the same as written ones.
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(null->GetInPlaceWriter()->Append(bytes, 10) || null->Write(bytes, 10));
    // Each of the 100 rounds counts ten bytes once: Write runs only when Append did not take them.
    // 18 + 100 * 10 = 1018.
    EXPECT_EQ(null->GetNumBytesWritten(), 1018u);
    // The bytes are counted but not kept.
    EXPECT_EQ(null->Length(), 0u);
    MvArchiveStore::Dispose(null);
}

TEST_F(ArchiveStoreTest, FastFileStoreBeforeOpeningAndForAMissingFile)
{
    MvArchiveStoreFileFast* store = MvArchiveStoreFileFast::Create("/nonexistent/archive.movara");
    // Asking for the length before opening gives 0 and a log line.
    EXPECT_EQ(store->Length(), 0u);
    EXPECT_TRUE(Logged("MvArchiveStoreFileFast::Length: invalid memory store!"));
    EXPECT_FALSE(store->OpenRead());
    EXPECT_FALSE(store->OpenWrite());
    EXPECT_TRUE(Logged("Attempt to open MvArchiveStoreFileFast for writing!"));
    MvArchiveStore::Dispose(store);
}

TEST_F(ArchiveStoreTest, FileStoreReplacesTheTargetOnlyOnCommit)
{
    const MvTesting::MvPrivateTempDir folder;
    const std::filesystem::path dir = std::filesystem::path(folder.Path()).parent_path();
    const std::string target = (dir / "target.bin").string();
    // The stream is a temporary and closes at the end of this statement, so "old" is in the file
    // before a store opens it.
    std::ofstream(target) << "old";

    // Closed without commit: the target keeps its bytes, no temporary is left.
    MvArchiveStoreFile* abandoned = MvArchiveStoreFile::Create(target.c_str());
    ASSERT_TRUE(abandoned->OpenWrite());
    EXPECT_TRUE(abandoned->Write("new!", 4));
    // Disposing without Commit drops the four bytes that Write had accepted.
    MvArchiveStore::Dispose(abandoned);
    std::ifstream before(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(before), {}), "old");

    MvArchiveStoreFile* committed = MvArchiveStoreFile::Create(target.c_str());
    ASSERT_TRUE(committed->OpenWrite());
    EXPECT_TRUE(committed->Write("new!", 4));
    EXPECT_TRUE(committed->Commit());
    MvArchiveStore::Dispose(committed);
    std::ifstream after(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), "new!");
    // Only the target may remain, so this also covers the temporary files of both stores above.
    // Any further file put in this folder earlier in the test would break the count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);

    // Written bytes wait in the store's buffer: Tell counts them and a seek
    // lands on the byte it names.
    MvArchiveStoreFile* patched = MvArchiveStoreFile::Create(target.c_str());
    ASSERT_TRUE(patched->OpenWrite());
    ASSERT_NE(patched->GetInPlaceWriter(), nullptr);
    EXPECT_TRUE(patched->GetInPlaceWriter()->Append("abcdef", 6));
    EXPECT_EQ(patched->Tell(), 6u);
    patched->Seek(2);
    EXPECT_TRUE(patched->Write("XY", 2));
    // Tell follows the position and not the end of the data: 2 + 2 = 4, although six bytes are
    // held.
    EXPECT_EQ(patched->Tell(), 4u);
    EXPECT_TRUE(patched->Commit());
    // Once committed, the store offers no place to append to.
    EXPECT_EQ(patched->GetInPlaceWriter(), nullptr);
    MvArchiveStore::Dispose(patched);
    std::ifstream seeked(target);
    // "XY" replaced "cd", and the bytes beyond the position were kept: Commit does not cut the
    // file at Tell.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(seeked), {}), "abXYef");

    // A folder that does not exist cannot take the temporary file.
    MvArchiveStoreFile* nowhere = MvArchiveStoreFile::Create((dir / "missing" / "x.bin").string().c_str());
    EXPECT_FALSE(nowhere->OpenWrite());
    MvArchiveStore::Dispose(nowhere);
}

}  // namespace
