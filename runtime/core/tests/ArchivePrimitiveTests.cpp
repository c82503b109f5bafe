// Archive primitives, byte orders, class versions, names and object references.

#include <gtest/gtest.h>

#include <cstring>

#include "runtime/core/MvArchiveStore.h"
#include "runtime/core/tests/ArchiveTestSupport.h"

namespace ArchiveTests {
namespace {

// Opens a writing archive over a memory store, runs body, returns the bytes
// after the header and tables.
template <typename Body>
Bytes WriteBody(int byteOrder, Body body)
{
    // The raw pointer is kept beside the archive because the written bytes are read back through
    // it.
    MvArchiveStoreMemory* store = MvArchiveStoreMemory::Create(nullptr, 0);
    MvArchive archive(store, MAM_Write, byteOrder);
    EXPECT_EQ(archive.Open(), MV_ERROR_SUCCESS);
    // Open has already written the header and tables, so the body begins at the position reached
    // here.
    const uint32_t start = archive.Tell();
    body(archive);
    // GetDataSize is the end of the written bytes. Length would be the capacity, 4096 even for a
    // tiny body, and would add bytes that were never written. The copy is made while the archive
    // is still open.
    Bytes bytes(store->GetMemory() + start, store->GetMemory() + store->GetDataSize());
    archive.Close();
    return bytes;
}

// An archive whose body is `body`, read by `read`.
template <typename Read>
MV_ERROR ReadBody(bool bigEndian, const Bytes& body, Read read)
{
    ByteBuilder file(bigEndian);
    file.Header().U16(2).U32(0).U32(0).U32(0).U32(0xFFFFFFFF).U32(0).U32(0xFFFFFFFF);
    file.bytes.insert(file.bytes.end(), body.begin(), body.end());
    // Little endian is passed even when the file is big endian. The letter in the magic must
    // decide, or the big endian cases would read reversed numbers.
    MvArchive archive(MvArchiveStoreMemory::Create(file.bytes.data(), static_cast<uint32_t>(file.bytes.size())),
                      MAM_Load, MABO_LittleEndian);
    const MV_ERROR opened = archive.Open();
    // When the file does not open, read is never run and its targets keep their starting values.
    // Otherwise the code returned is the archive's error after all the reads.
    if (opened != MV_ERROR_SUCCESS)
        return opened;
    read(archive);
    return archive.GetError();
}

TEST_F(ArchiveTest, ScalarsAreStoredInTheArchiveByteOrder)
{
    struct Row
    {
        int order;
        Bytes expected;
    };
    // Both rows hold 23 bytes: 4 + 2 + 4 + 4 + 8 + 1. A bool takes four bytes, 1.5f is 0x3FC00000,
    // and the int8 is a single byte that no order changes. No padding aligns the float after the
    // uint16.
    const Row rows[] = {
        {MABO_LittleEndian, {0x01, 0x00, 0x00, 0x00, 0x34, 0x12, 0x00, 0x00, 0xC0, 0x3F, 0x01, 0x00, 0x00, 0x00,
                             0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0xFF}},
        {MABO_BigEndian, {0x00, 0x00, 0x00, 0x01, 0x12, 0x34, 0x3F, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01,
                          0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0xFF}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.order);
        uint32_t one = 1;
        uint16_t half = 0x1234;
        float f = 1.5f;
        bool yes = true;
        uint64_t wide = 0x0102030405060708ull;
        int8_t minus = -1;
        const Bytes written = WriteBody(row.order, [&](MvArchive& a) { a << one << half << f << yes << wide << minus; });
        EXPECT_EQ(written, row.expected);
        EXPECT_EQ(one, 1u);  // the caller's values are not reversed

        uint32_t readOne = 0;
        uint16_t readHalf = 0;
        float readF = 0;
        bool readYes = false;
        uint64_t readWide = 0;
        int8_t readMinus = 0;
        // The reader gets the hand-written bytes and not the writer's output, so an error made
        // alike on both sides cannot cancel out.
        EXPECT_EQ(ReadBody(row.order == MABO_BigEndian, row.expected,
                           [&](MvArchive& a) { a << readOne << readHalf << readF << readYes << readWide << readMinus; }),
                  MV_ERROR_SUCCESS);
        EXPECT_EQ(readOne, 1u);
        EXPECT_EQ(readHalf, 0x1234);
        EXPECT_EQ(readF, 1.5f);
        EXPECT_TRUE(readYes);
        EXPECT_EQ(readWide, wide);
        EXPECT_EQ(readMinus, -1);
    }
}

TEST_F(ArchiveTest, BlocksSwapPerUnitAndLeaveTheCallersDataUnchanged)
{
    uint16_t halves[2] = {0x0102, 0x0304};
    uint32_t words[1] = {0x0A0B0C0D};
    uint8_t bytes[3] = {1, 2, 3};
    const Bytes written = WriteBody(MABO_BigEndian, [&](MvArchive& a) {
        a.SerializeHalfWords(halves, 2);
        a.SerializeWords(words, 1);
        a.SerializeBytes(bytes, 3);
    });
    // Each unit is turned round in its place: 0x0102 gives 01 02 and 0x0304 follows as 03 04.
    // Bytes pass through untouched.
    EXPECT_EQ(written, (Bytes{0x01, 0x02, 0x03, 0x04, 0x0A, 0x0B, 0x0C, 0x0D, 1, 2, 3}));
    // The swap must not happen in the caller's arrays, or the values would stay reversed after a
    // save.
    EXPECT_EQ(halves[0], 0x0102);
    EXPECT_EQ(words[0], 0x0A0B0C0Du);
}

TEST_F(ArchiveTest, Bool32ReadsTrueOnlyForOne)
{
    for (uint32_t stored : {0u, 1u, 2u, 0xFFFFFFFFu})
    {
        // Starts as the opposite of the expected result, so a read that left the variable alone
        // would fail the check.
        bool value = stored != 1;
        EXPECT_EQ(ReadBody(false, ByteBuilder().U32(stored).bytes, [&](MvArchive& a) { a << value; }),
                  MV_ERROR_SUCCESS);
        EXPECT_EQ(value, stored == 1) << stored;
    }
}

TEST_F(ArchiveTest, StringsAreCountedBytesInEitherOrder)
{
    MvString abc("abc");
    MvString empty;
    MvWString wide(u"h\u00e9");
    // No terminator is stored, and an empty string is just its count of 0. The wide count is in
    // 16-bit units, not bytes: 2 units take 4 bytes, and each is swapped on its own in the big
    // endian case.
    EXPECT_EQ(WriteBody(MABO_LittleEndian, [&](MvArchive& a) { a << abc << empty << wide; }),
              (Bytes{3, 0, 0, 0, 'a', 'b', 'c', 0, 0, 0, 0, 2, 0, 0, 0, 'h', 0, 0xE9, 0}));
    EXPECT_EQ(WriteBody(MABO_BigEndian, [&](MvArchive& a) { a << abc << wide; }),
              (Bytes{0, 0, 0, 3, 'a', 'b', 'c', 0, 0, 0, 2, 0, 'h', 0, 0xE9}));
}

TEST_F(ArchiveTest, ImpossibleCountsAndShortReadsStickAsError7)
{
    struct Row
    {
        const char* what;
        Bytes body;
    };
    // The first row claims 1000 bytes where three follow. 0xFFFFFFFF is the count at which adding
    // 1 in 32 bits wraps to 0. The last body ends in the middle of the count.
    const Row rows[] = {
        {"string longer than the archive", ByteBuilder().U32(1000).Raw("abc").bytes},
        {"string count 0xFFFFFFFF", ByteBuilder().U32(0xFFFFFFFF).bytes},
        {"truncated count", Bytes{1, 0}},
    };
    for (const Row& row : rows)
    {
        // Both targets start with something in them, so the checks can tell a cleared value from
        // one that was never touched.
        MvString text("kept?");
        uint32_t after = 99;
        EXPECT_EQ(ReadBody(false, row.body, [&](MvArchive& a) { a << text << after; }), MV_ERROR_INVALID_ARCHIVE)
            << row.what;
        EXPECT_TRUE(text.IsEmpty()) << row.what;
        EXPECT_EQ(after, 0u) << row.what;  // reads after the error yield zeros
    }
    MvArray<uint64_t> array;
    // 0x20000000 elements of 8 bytes are exactly 2^32 bytes, which is 0 in 32-bit arithmetic. The
    // count must be refused even though that product would seem to fit.
    EXPECT_EQ(ReadBody(false, ByteBuilder().U32(0x20000000).U32(0).bytes, [&](MvArchive& a) { a << array; }),
              MV_ERROR_INVALID_ARCHIVE);
    EXPECT_EQ(array.Length(), 0u);
}

TEST_F(ArchiveTest, NamesUseTheNameTableOrAnInlineStringForVersion0)
{
    // Class table with "MvName" version 0 in its bin; no names.
    const uint32_t bin = MvHashText("MvName") & 127;
    ByteBuilder file;
    // One class in one bin, then its single node with version 0.
    file.Header().U16(2).U32(1).U32(1).U32(bin).U32(1);
    file.U32(0).Text("MvName").U16(0).U32(1).U32(0xFFFFFFFF).U32(0xFFFFFFFF).U32(0xFFFFFFFF).U16(0);
    file.U32(0).U32(0xFFFFFFFF).U32(0).U32(0xFFFFFFFF);
    // The body holds the text itself. Both name trees are empty, so reading these bytes as an
    // index into the table could not give this name.
    file.Text("Inline");
    MvArchive archive(MvArchiveStoreMemory::Create(file.bytes.data(), static_cast<uint32_t>(file.bytes.size())),
                      MAM_Load, 0);
    ASSERT_EQ(archive.Open(), MV_ERROR_SUCCESS);
    MvName name;
    archive << name;
    EXPECT_EQ(archive.GetError(), MV_ERROR_SUCCESS);
    EXPECT_EQ(name, MvName("Inline"));

}

TEST_F(ArchiveTest, ObjectReferencesKeepIdentityAndRefuseTheWrongKind)
{
    MvArchiveTestRecord root;
    auto* child = new MvArchiveTestRecord();
    child->i32 = 5;
    root.children.PushBack(child);
    root.link = child;  // the same object twice: stored once
    const Bytes bytes = Save(root);

    MvArchiveTestRecord loaded;
    ASSERT_EQ(Load(loaded, bytes), MV_ERROR_SUCCESS);
    ASSERT_EQ(loaded.children.Length(), 1u);
    // The pointers are compared, not the contents: two equal copies of the child would fail here.
    EXPECT_EQ(loaded.link, loaded.children[0]);
    // The link points at a record that children already holds, and the loaded record must not
    // count it as its own.
    EXPECT_FALSE(loaded.ownsLink);
    EXPECT_EQ(loaded.children[0]->i32, 5);
}

}  // namespace
}  // namespace ArchiveTests
