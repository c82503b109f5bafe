// Loading and saving whole objects: round trips, failures that leave the
// caller's object alone, atomic file saves, hostile bytes and the mount table.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "runtime/core/MvArchiveStore.h"
#include "runtime/core/MvLazyLoader.h"
#include "runtime/core/tests/ArchiveTestSupport.h"
#include "runtime/core/testing/MvPrivateTempDir.h"

namespace ArchiveTests {
namespace {

// Collects the reported fractions in order. The callback is a plain function without a context
// argument, so the list has to be global and be cleared before each measured run.
std::vector<float> g_progress;
void RecordProgress(float fraction)
{
    g_progress.push_back(fraction);
}

// A private folder for file saves. Members are initialised in the order they are declared, so
// folder must stay above path, whose initialiser reads it.
class TempDir
{
public:
    TempDir() : path(std::filesystem::path(folder.Path()).parent_path()) {}
    std::string File(const char* name) const { return (path / name).string(); }
    // Counts every entry in the folder, so a temporary file left behind by a save shows up.
    size_t Count() const { return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(path), {})); }
    MvTesting::MvPrivateTempDir folder;
    std::filesystem::path path;
};

// A file that cannot be opened gives an empty result, which then fails the comparison in the
// caller.
Bytes ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

TEST_F(ArchiveTest, RecordsRoundTripInBothByteOrdersAndTheTwinsDifferOnlyInNumbers)
{
    MvArchiveTestRecord record;
    Fill(record, 1);
    auto* child = new MvArchiveTestRecord();
    Fill(*child, 2);
    child->children.PushBack(new MvArchiveTestRecord());
    record.children.PushBack(child);
    // The grandchild is owned by the children list of its parent; the link only points at it.
    // After loading, the link must lead to that same object and not to a second copy.
    record.link = child->children[0];

    for (int order : {MABO_LittleEndian, MABO_BigEndian})
    {
        const Bytes bytes = Save(record, order);
        MvArchiveTestRecord loaded;
        ASSERT_EQ(Load(loaded, bytes), MV_ERROR_SUCCESS) << order;
        ExpectSameRecord(record, loaded);
        EXPECT_EQ(loaded.link, loaded.children[0]->children[0]);
        // Saving again gives the same bytes.
        EXPECT_EQ(Save(loaded, order), bytes);
    }
    const Bytes little = Save(record, MABO_LittleEndian);
    const Bytes big = Save(record, MABO_BigEndian);
    // The two orders may differ in how numbers are laid out, never in the size of anything.
    ASSERT_EQ(little.size(), big.size());
    // Built with an explicit size because the archive may hold zero bytes.
    const std::string text(reinterpret_cast<const char*>(big.data()), big.size());
    EXPECT_NE(text.find("label3"), std::string::npos);  // strings are never reversed
}

TEST_F(ArchiveTest, LegacyClassVersionIsReadWithTheOldLayout)
{
    MvArchiveTestRecord record;
    Fill(record);
    // A setting shared by all records, so the -1 below must bring back the current version before
    // anything else is saved.
    MvArchiveTestRecord::SetWriteVersion(0);
    const Bytes old = Save(record);
    MvArchiveTestRecord::SetWriteVersion(-1);
    MvArchiveTestRecord loaded;
    ASSERT_EQ(Load(loaded, old), MV_ERROR_SUCCESS);
    EXPECT_EQ(loaded.extra, 0);
    EXPECT_EQ(loaded.i64, record.i64);
    // The old layout has no place for the extra field, which therefore loads as 0. Saving again in
    // the current layout takes 4 bytes more.
    EXPECT_EQ(Save(loaded).size(), old.size() + 4);
}

TEST_F(ArchiveTest, FailedLoadsLeaveTheObjectAsItWas)
{
    MvArchiveTestRecord record;
    Fill(record);
    const Bytes good = Save(record);
    MvNamedObject named(MvName("OnlyNamed"));
    // A valid archive of another class, so its load fails on the type and not on damaged data.
    const Bytes other = Save(named);

    MvArchiveTestRecord target;
    // Filled with 9 so that its values differ from those in the archive; a partly applied load
    // would be visible in the checks at the end.
    Fill(target, 9);
    EXPECT_EQ(Load(target, other), MV_ERROR_WRONG_OBJECT_TYPE);
    // A null pointer with a nonzero size is a mistake by the caller and is not reported as a bad
    // archive.
    EXPECT_EQ(MvLoadFromMemory(target, nullptr, 10), MV_ERROR_INTERNAL);
    EXPECT_TRUE(Logged("done."));
    EXPECT_EQ(MvLoadFromFile(target, "/nonexistent/x.movara"), MV_ERROR_STORE_NOT_READABLE);
    EXPECT_EQ(MvLoadFromFile(target, "/nonexistent/x.movara", false), MV_ERROR_STORE_NOT_READABLE);

    // Every truncation of a valid archive fails, and the target is unchanged.
    for (size_t length = 0; length < good.size(); ++length)
    {
        const Bytes cut(good.begin(), good.begin() + static_cast<long>(length));
        const MV_ERROR code = MvLoadFromMemory(target, cut.empty() ? nullptr : cut.data(), static_cast<uint32_t>(length));
        EXPECT_NE(code, MV_ERROR_SUCCESS) << length;
    }
    EXPECT_EQ(target.i32, -123456 * 9);
    EXPECT_EQ(target.GetName(), MvName("record9"));
}

TEST_F(ArchiveTest, TwoOwnersOfOneObjectAreRefused)
{
    // Written as the same owned child twice: the second is a back reference.
    MvArchiveTestRecord root;
    auto* child = new MvArchiveTestRecord();
    root.children.PushBack(child);
    root.children.PushBack(child);
    const Bytes bytes = Save(root);
    // The list owns its entries. Taking out the second one keeps root from deleting the same child
    // twice.
    root.children.Remove(1);

    MvArchiveTestRecord loaded;
    EXPECT_EQ(Load(loaded, bytes), MV_ERROR_INVALID_ARCHIVE);
    // The first child had been read properly, yet it must not reach the caller's object either.
    EXPECT_EQ(loaded.children.Length(), 0u);
}

TEST_F(ArchiveTest, CyclesOfReferencesLoadWithOneOwnerEach)
{
    // root -> x -> y -> x: every record ends with exactly one owner.
    MvArchiveTestRecord root;
    auto* x = new MvArchiveTestRecord();
    auto* y = new MvArchiveTestRecord();
    root.link = x;
    root.ownsLink = true;
    x->link = y;
    x->ownsLink = true;
    // Ownership runs from root to x and from x to y. The link from y back to x does not own it, or
    // x would be deleted twice.
    y->link = x;
    const Bytes bytes = Save(root);

    MvArchiveTestRecord loaded;
    ASSERT_EQ(Load(loaded, bytes), MV_ERROR_SUCCESS);
    ASSERT_NE(loaded.link, nullptr);
    EXPECT_TRUE(loaded.ownsLink);
    EXPECT_TRUE(loaded.link->ownsLink);
    // Here loaded.link is x and its link is y. The archive meets x a second time while reading y,
    // and that reference must come back as a plain pointer to the same object.
    EXPECT_FALSE(loaded.link->link->ownsLink);
    EXPECT_EQ(loaded.link->link->link, loaded.link);
}

TEST_F(ArchiveTest, NestingIsBoundedInsteadOfExhaustingTheStack)
{
    // Values on either side of the limit. The loop below hangs a chain of that many records under
    // root, each the only child of the one before.
    for (uint32_t depth : {MvArchive::kMaxObjectDepth - 1, MvArchive::kMaxObjectDepth + 1})
    {
        MvArchiveTestRecord root;
        MvArchiveTestRecord* last = &root;
        for (uint32_t i = 0; i < depth; ++i)
        {
            last->children.PushBack(new MvArchiveTestRecord());
            last = last->children[0];
        }
        MvArchiveTestRecord loaded;
        EXPECT_EQ(Load(loaded, Save(root)),
                  depth < MvArchive::kMaxObjectDepth ? MV_ERROR_SUCCESS : MV_ERROR_INVALID_ARCHIVE)
            << depth;
    }
}

TEST_F(ArchiveTest, ProgressReachesTheEndOfTheWritingPassAndOfALoad)
{
    MvArchiveTestRecord record;
    Fill(record);
    for (int i = 0; i < 2000; ++i)
        record.samples.PushBack(static_cast<float>(i));
    void* data = nullptr;
    uint32_t size = 0;
    g_progress.clear();
    // The last argument is the smallest step between two reports. With 0.1 the final report may
    // come a little before 1, which is why the check below asks only for more than 0.8.
    ASSERT_EQ(MvSaveToMemory(record, data, size, 0, &RecordProgress, 0.1f), MV_ERROR_SUCCESS);
    ASSERT_FALSE(g_progress.empty());
    EXPECT_GT(g_progress.back(), 0.8f);
    // No two reports may lie closer together than the requested step.
    for (size_t i = 1; i < g_progress.size(); ++i)
        EXPECT_GE(g_progress[i] - g_progress[i - 1], 0.1f);

    // Cleared so that the load is judged by its own reports.
    g_progress.clear();
    MvArchiveTestRecord loaded;
    EXPECT_EQ(MvLoadFromMemory(loaded, data, size, &RecordProgress, 0.1f), MV_ERROR_SUCCESS);
    // The load's total is the store length; blocks report in one step.
    ASSERT_FALSE(g_progress.empty());
    EXPECT_GT(g_progress.back(), 0.8f);
    EXPECT_LE(g_progress.back(), 1.0f);
    MvFree(data, size);
}

// Writes a name in the writing pass only: the tables would not cover it.
class DriftingRecord : public MvArchiveTestRecord
{
public:
    void Serialize(MvArchive& archive) override
    {
        MvArchiveTestRecord::Serialize(archive);
        // Saving goes through Serialize() more than once, and the name is added in just one of the
        // passes. The base class is written first, so everything before the extra name is in order
        // and the save fails only because the passes disagree.
        if (archive.GetMode() == MAM_Write)
        {
            MvName late("OnlyInTheSecondPass");
            archive << late;
        }
    }
};

TEST_F(ArchiveTest, FileSavesAreAtomic)
{
    TempDir dir;
    const std::string path = dir.File("actor.movara");
    MvArchiveTestRecord record;
    Fill(record);
    ASSERT_EQ(MvSaveToFile(record, path.c_str()), MV_ERROR_SUCCESS);
    // One entry means that the finished file is there and no temporary file beside it.
    EXPECT_EQ(dir.Count(), 1u);
    const Bytes first = ReadFile(path);
    EXPECT_EQ(first, Save(record));

    // Both ways of reading the file have to give the same record.
    for (bool whole : {true, false})
    {
        MvArchiveTestRecord loaded;
        ASSERT_EQ(MvLoadFromFile(loaded, path.c_str(), whole), MV_ERROR_SUCCESS);
        ExpectSameRecord(record, loaded);
    }
    EXPECT_TRUE(Logged("Loading MvArchiveTestRecord object from file " + path + "..."));

    // A save that fails after the temporary file was written leaves the
    // previous file and no temporary behind.
    DriftingRecord drifting;
    // The target already exists, so this checks that a failed save neither damages nor removes it.
    EXPECT_EQ(MvSaveToFile(drifting, path.c_str()), MV_ERROR_INTERNAL);
    EXPECT_EQ(ReadFile(path), first);
    EXPECT_EQ(dir.Count(), 1u);
    // The parent folder does not exist and is not created for the save.
    EXPECT_EQ(MvSaveToFile(record, dir.File("missing/dir.movara").c_str()), MV_ERROR_STORE_NOT_WRITABLE);
}

// Large enough to cross the file store's write buffer many times, with
// small values and blocks larger than the buffer.
void FillLarge(MvArchiveTestRecord& record)
{
    Fill(record);
    // The cast keeps the low 8 bits, so entry 37 holds 259 - 256 = 3. Since 7 is odd, the values
    // repeat only after 256 entries, and a block that was shifted or written twice would show.
    for (uint32_t i = 0; i < 70000; ++i)
        record.bytes.PushBack(static_cast<uint8_t>(i * 7));
    for (uint32_t i = 0; i < 3000; ++i)
        record.labels.PushBack(MvString(("label" + std::to_string(i)).c_str()));
}

TEST_F(ArchiveTest, BufferedAndInPlaceTransfersGiveTheSameBytesAndErrors)
{
    TempDir dir;
    const std::string path = dir.File("large.movara");
    MvArchiveTestRecord record;
    FillLarge(record);
    for (int order : {MABO_LittleEndian, MABO_BigEndian})
    {
        ASSERT_EQ(MvSaveToFile(record, path.c_str(), order), MV_ERROR_SUCCESS);
        const Bytes bytes = ReadFile(path);
        // The file store and the memory store must agree byte for byte, wherever the write buffer
        // happened to be flushed.
        EXPECT_EQ(bytes, Save(record, order));
        for (bool whole : {true, false})
        {
            MvArchiveTestRecord loaded;
            ASSERT_EQ(MvLoadFromFile(loaded, path.c_str(), whole), MV_ERROR_SUCCESS);
            ExpectSameRecord(record, loaded);
            EXPECT_EQ(Save(loaded, order), bytes);
        }
    }

    // Reading in place (no-copy store) and through Read (copying store)
    // fail alike on every truncation.
    const Bytes bytes = Save(record);
    // The archive has more than 70000 bytes, so the loop samples its lengths. The odd step makes
    // the cuts fall at changing alignments.
    for (size_t length = 5; length < bytes.size(); length += 997)
    {
        MvArchiveTestRecord inPlace;
        const MV_ERROR inPlaceResult = MvLoadFromMemory(inPlace, bytes.data(), static_cast<uint32_t>(length));
        MvArchiveTestRecord copied;
        // Does a load by hand to choose the store. Open() can already refuse a short archive, and
        // only if it succeeds is the record read and the archive asked for its error.
        MvArchive archive(MvArchiveStoreMemory::Create(bytes.data(), static_cast<uint32_t>(length)), MAM_Load, 0);
        MV_ERROR copiedResult = archive.Open();
        if (copiedResult == MV_ERROR_SUCCESS)
        {
            copied.Serialize(archive);
            copiedResult = archive.GetError();
        }
        // Comparing the codes is stricter than asking both to fail: each way must give the same
        // reason for the same cut.
        EXPECT_EQ(inPlaceResult, copiedResult) << length;
        EXPECT_NE(inPlaceResult, MV_ERROR_SUCCESS) << length;
    }
}

TEST_F(ArchiveTest, PassesThatDisagreeFailTheSave)
{
    DriftingRecord record;
    void* data = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(MvSaveToMemory(record, data, size), MV_ERROR_INTERNAL);
    // A failed save hands out no block, so there is nothing to free.
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(size, 0u);
}

// Loads nothing and only counts, so the test can tell when the archive calls its loaders.
class CountingLoader : public MvLazyLoader
{
public:
    void Load() override { ++loads; }
    void Unload() override { ++unloads; }
    int loads = 0;
    int unloads = 0;
};

TEST_F(ArchiveTest, MountTableAndLazyLoaders)
{
    MvArchiveTestRecord record;
    const Bytes bytes = Save(record);
    auto* archive = new MvArchive(MvArchiveStoreMemory::Create(bytes.data(), static_cast<uint32_t>(bytes.size())),
                                  MAM_Load, 0);
    ASSERT_EQ(archive->Open(), MV_ERROR_SUCCESS);
    CountingLoader first, second;
    archive->AddLazyLoader(&first);
    archive->AddLazyLoader(&second);
    EXPECT_EQ(first.GetArchive(), archive);
    // Adding a loader records where the archive stands at that moment, so the data can be found
    // again later.
    EXPECT_EQ(first.GetPosition(), static_cast<int32_t>(archive->Tell()));
    // Removed before the lazy calls below, and it must forget its archive at once.
    archive->RemoveLazyLoader(&second);
    EXPECT_EQ(second.GetArchive(), nullptr);

    MvArchive::Mount(archive);
    EXPECT_EQ(MvArchive::GetNumMountedArchives(), 1u);
    MvArchive::LoadAllLazyData();
    MvArchive::UnloadAllLazyData();
    EXPECT_EQ(first.loads, 1);
    EXPECT_EQ(first.unloads, 1);
    MvArchive::Unmount(0, true);
    // Unmounting this way loads the remaining loader once more, from 1 to 2, and then detaches it
    // from the archive.
    EXPECT_EQ(first.loads, 2);
    EXPECT_EQ(first.GetArchive(), nullptr);
    MvArchive::Unmount(0, true);  // an empty slot does nothing
    // The count is of slots, not of archives: the emptied slot 0 stays in the table.
    EXPECT_EQ(MvArchive::GetNumMountedArchives(), 1u);

    // Closes the table early to show that mounting is then refused with a log line.
    MvArchive::Shutdown();
    runtime.capture().Clear();
    MvArchive::Mount(nullptr);
    EXPECT_TRUE(Logged("Attempt to mount archive before MvArchive::Startup() called!"));
    EXPECT_EQ(MvArchive::GetNumMountedArchives(), 0u);
    // Puts the table back into the state in which the test found it.
    MvArchive::Startup();
}

}  // namespace
}  // namespace ArchiveTests

namespace ArchiveTests {
namespace {

// The fuzz target's seeds: small valid archives. With MV_ARCHIVE_SEED_DIR set
// they are also written there (runtime/core/fuzz/corpus holds a copy).
TEST_F(ArchiveTest, FuzzSeedsLoad)
{
    // Each archive is saved at once, so later changes to the same record do not alter the earlier
    // seeds.
    std::vector<std::pair<std::string, Bytes>> seeds;
    MvArchiveTestRecord empty;
    seeds.emplace_back("empty-le", Save(empty));
    MvArchiveTestRecord filled;
    Fill(filled);
    seeds.emplace_back("filled-le", Save(filled));
    seeds.emplace_back("filled-be", Save(filled, MABO_BigEndian));
    auto* child = new MvArchiveTestRecord();
    Fill(*child, 3);
    // From here filled owns child, and the link set below is a second pointer to it, which gives
    // this seed a back reference.
    filled.children.PushBack(child);
    filled.children.PushBack(new MvArchiveTestRecord());
    filled.link = child;
    seeds.emplace_back("children-le", Save(filled));
    // Holds for the next save only; the reset after it keeps the old layout from reaching other
    // tests.
    MvArchiveTestRecord::SetWriteVersion(0);
    seeds.emplace_back("version0-le", Save(empty));
    MvArchiveTestRecord::SetWriteVersion(-1);

    // Null when the variable is not set, and then the seeds are only loaded and nothing is
    // written.
    const char* dir = std::getenv("MV_ARCHIVE_SEED_DIR");
    for (const auto& [name, bytes] : seeds)
    {
        MvArchiveTestRecord loaded;
        // Does not stop at a failure, so the remaining seeds are still checked and written.
        EXPECT_EQ(Load(loaded, bytes), MV_ERROR_SUCCESS) << name;
        if (dir)
            std::ofstream(std::string(dir) + "/" + name + ".movara", std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
}

}  // namespace
}  // namespace ArchiveTests
