// Archive header and tables: the bytes written and the checks on reading.

#include <gtest/gtest.h>

#include <cstring>

#include "runtime/core/MvArchiveStore.h"
#include "runtime/core/MvReadOnlyText.h"
#include "runtime/core/tests/ArchiveTestSupport.h"

namespace ArchiveTests {
namespace {

// Only the result code leaves this helper: the archive is a local and is gone on return. Tests
// that look at the tables afterwards therefore build their own MvArchive. The trailing 0 is the
// byte order argument. For a loading archive the order comes from the file's own fourth byte, so
// little and big endian files can both pass through here.
MV_ERROR OpenBytes(const Bytes& bytes)
{
    MvArchive archive(MvArchiveStoreMemory::Create(bytes.data(), static_cast<uint32_t>(bytes.size())), MAM_Load, 0);
    return archive.Open();
}

// Empty tables: version 2, no classes, two empty name trees.
ByteBuilder& EmptyTables(ByteBuilder& b)
{
    // In order: the version as uint16, the class total, the bin count, then a count and a root
    // index for each of the two trees. 0xFFFFFFFF is the index that stands for no node, so an
    // empty tree is the pair 0, 0xFFFFFFFF.
    return b.U16(2).U32(0).U32(0).U32(0).U32(0xFFFFFFFF).U32(0).U32(0xFFFFFFFF);
}

// The header is compared with hand-built bytes, not with a second save, so a change to the written
// format shows here even if saving and loading still agree with each other.
TEST_F(ArchiveTest, HeaderBytesOfBothByteOrders)
{
    MvArchiveTestRecord record;
    const Bytes little = Save(record, MABO_LittleEndian);
    const Bytes big = Save(record, MABO_BigEndian);
    ByteBuilder expectedLittle;
    expectedLittle.Header().U16(2);
    ByteBuilder expectedBig(true);
    expectedBig.Header().U16(2);
    // Only the front of the file is compared, up to and including the table version: 4 + 4 + 4 +
    // 10 + 17 + 4 + 2 = 45 bytes. What follows depends on the classes the record uses.
    EXPECT_EQ(Bytes(little.begin(), little.begin() + expectedLittle.bytes.size()), expectedLittle.bytes);
    EXPECT_EQ(Bytes(big.begin(), big.begin() + expectedBig.bytes.size()), expectedBig.bytes);
    // 2150 is 0x0866, so its low byte 0x66 comes first at offset 4 in the little endian file and
    // last at offset 7 in the big endian one.
    EXPECT_EQ(little[4], 0x66);
    EXPECT_EQ(little[5], 0x08);
    EXPECT_EQ(big[7], 0x66);
    // Byte order rearranges the bytes inside a number and never changes a width, so both files
    // have the same length.
    EXPECT_EQ(little.size(), big.size());
}

TEST_F(ArchiveTest, HeaderChecksReturnTheirCodes)
{
    struct Row
    {
        const char* what;
        Bytes bytes;
        MV_ERROR code;
        const char* line;
    };
    // The rows cut or spoil the header at successive places: the magic alone, the order byte
    // (neither E nor B), the first letters, and a version cut after one byte. Format 13 and
    // licensee 1001 are each one above the values Header writes by default, which pins the limits
    // exactly. The long name claims 5000 bytes where two follow, and the last row ends where the
    // tables should begin.
    const Row rows[] = {
        {"four bytes", ByteBuilder().Raw("MVAE").bytes, MV_ERROR_INVALID_ARCHIVE, "Not a Movara archive!"},
        {"wrong order byte", ByteBuilder().Raw("MVAX").U32(2150).bytes, MV_ERROR_INVALID_ARCHIVE,
         "Not a Movara archive!"},
        {"wrong magic", ByteBuilder().Raw("XVAE").U32(2150).bytes, MV_ERROR_INVALID_ARCHIVE, "Not a Movara archive!"},
        {"five bytes", ByteBuilder().Raw("MVAE").U8(1).bytes, MV_ERROR_INVALID_ARCHIVE, "Not a Movara archive!"},
        {"file format 13", ByteBuilder().Header(2150, 13).bytes, MV_ERROR_ARCHIVE_TOO_NEW,
         "Format error: attempt to load archive saved with newer file format version!"},
        {"licensee 1001", ByteBuilder().Header(2150, 12, 1001).bytes, MV_ERROR_ARCHIVE_TOO_NEW,
         "Format error: attempt to load archive saved with newer licensee version of Movara SDK!"},
        {"licensee name longer than the file", ByteBuilder().Raw("MVAE").U32(2150).U32(12).U32(5000).Raw("Mo").bytes,
         MV_ERROR_INVALID_ARCHIVE, "Not a Movara archive!"},
        {"tables missing", ByteBuilder().Header().bytes, MV_ERROR_INVALID_ARCHIVE, "Not a Movara archive!"},
    };
    for (const Row& row : rows)
    {
        // Several rows expect the same log line. Without this, a line left by an earlier row would
        // satisfy a later one that logged nothing.
        runtime.capture().Clear();
        EXPECT_EQ(OpenBytes(row.bytes), row.code) << row.what;
        EXPECT_TRUE(Logged(row.line)) << row.what;
    }
    // The constructor takes a null store without complaint; it is Open that reports it, with a
    // code of its own.
    MvArchive noStore(nullptr, MAM_Load, 0);
    EXPECT_EQ(noStore.Open(), MV_ERROR_INVALID_STORE);
    EXPECT_TRUE(Logged("Invalid store!"));
}

TEST_F(ArchiveTest, VersionGatesOfTheHeaderFields)
{
    // 1719: no file format field; 1699: legacy uint16 fields; 1599: no tables.
    // Without a file format version the class table has the old bin list.
    ByteBuilder v1719;
    // One zero fewer than in EmptyTables: after the version comes a single count for the classes,
    // then the two empty trees.
    v1719.Header(1719).U16(2).U32(0).U32(0).U32(0xFFFFFFFF).U32(0).U32(0xFFFFFFFF);
    EXPECT_EQ(OpenBytes(v1719.bytes), MV_ERROR_SUCCESS);
    ByteBuilder v1720;
    EmptyTables(v1720.Header(1720));
    EXPECT_EQ(OpenBytes(v1720.bytes), MV_ERROR_SUCCESS);
    ByteBuilder v1699;
    v1699.Header(1699).U16(2).U32(0).U32(0).U32(0xFFFFFFFF).U32(0).U32(0xFFFFFFFF);
    EXPECT_EQ(OpenBytes(v1699.bytes), MV_ERROR_SUCCESS);
    ByteBuilder v1699Short;
    // The header of 1699 without its two uint16 fields. A reader that expects them takes the first
    // two bytes of the count 6 as the first field, then reads 00 00 'M' 'o' as the length,
    // 0x6F4D0000, which is far beyond the file.
    v1699Short.Raw("MVAE").U32(1699).Text("Movara").Text("Movara Studio").U32(1000).U16(2).U32(0).U32(0);
    EXPECT_EQ(OpenBytes(v1699Short.bytes), MV_ERROR_INVALID_ARCHIVE);
    ByteBuilder v1599;
    // Nothing stands between the licensee number and the body here, not even a table version. The
    // four zero bytes are the body.
    v1599.Header(1599).U32(0);
    MvArchive archive(MvArchiveStoreMemory::Create(v1599.bytes.data(), static_cast<uint32_t>(v1599.bytes.size())),
                      MAM_Load, 0);
    ASSERT_EQ(archive.Open(), MV_ERROR_SUCCESS);
    // The header takes 43 of the 47 bytes: 4 + 4 + 2 + 10 + 2 + 17 + 4.
    EXPECT_EQ(archive.Tell(), v1599.bytes.size() - 4);  // the body follows at once
    EXPECT_FALSE(archive.ContainsClass("MvObject"));
    EXPECT_STREQ(archive.GetLicenseeProjectName(), "Movara Studio");
    EXPECT_STREQ(archive.GetSDKVersionString(), "1059.9");
    // Legacy archives carry class versions inline.
    uint16_t version = 0;
    EXPECT_EQ(archive.SerializeClassVersion("MvObject"), 0);
    (void)version;
}

TEST_F(ArchiveTest, ClassRenamesKeepAnExistingEntry)
{
    // Writes the only node of a bin: no parent, no left and no right child. The uint16 after the
    // key is the class version, which is how the test tells the two entries apart.
    auto node = [](ByteBuilder& b, uint32_t index, const char* key, uint16_t value) {
        b.U32(index).Text(key).U16(value).U32(1).U32(0xFFFFFFFF).U32(0xFFFFFFFF).U32(0xFFFFFFFF).U16(0);
    };
    const uint32_t audioBin = MvHashText("MvAudio") & 127;
    const uint32_t digitalBin = MvHashText("MvDigitalAudio") & 127;
    // The file below gives each class a bin of its own with one node in it. If the two hashes
    // shared a bin, that layout would be wrong and the test would prove nothing.
    ASSERT_NE(audioBin, digitalBin);
    ByteBuilder file;
    file.Header().U16(2).U32(2).U32(2);
    // The bins are written in ascending order, so the class with the lower bin goes first. Node
    // indices run on across bins, 0 then 1, whichever class comes first.
    const bool audioFirst = audioBin < digitalBin;
    file.U32(audioFirst ? audioBin : digitalBin).U32(1);
    node(file, 0, audioFirst ? "MvAudio" : "MvDigitalAudio", audioFirst ? 1 : 0);
    file.U32(audioFirst ? digitalBin : audioBin).U32(1);
    node(file, 1, audioFirst ? "MvDigitalAudio" : "MvAudio", audioFirst ? 0 : 1);
    file.U32(0).U32(0xFFFFFFFF).U32(0).U32(0xFFFFFFFF);
    MvArchive archive(MvArchiveStoreMemory::Create(file.bytes.data(), static_cast<uint32_t>(file.bytes.size())),
                      MAM_Load, 0);
    ASSERT_EQ(archive.Open(), MV_ERROR_SUCCESS);
    EXPECT_TRUE(archive.ContainsClass("MvAudio"));
    EXPECT_FALSE(archive.ContainsClass("MvDigitalAudio"));
    // 1 is the version stored with MvAudio. A 0 here would mean that the entry stored as
    // MvDigitalAudio had replaced it.
    EXPECT_EQ(archive.SerializeClassVersion("MvAudio"), 1);
}

TEST_F(ArchiveTest, DamagedTablesAreRefused)
{
    const uint32_t bin = MvHashText("MvObject") & 127;
    // Writes one class node with its links open to change. Each row below spoils one argument of
    // the good call (bin, 1, 0, none, none), so a refusal can be traced to that one check.
    auto withClassNode = [&](uint32_t binIndex, uint32_t entries, uint32_t nodeIndex, uint32_t parent,
                             uint32_t left) {
        ByteBuilder b;
        b.Header().U16(2).U32(entries).U32(1).U32(binIndex).U32(1);
        b.U32(nodeIndex).Text("MvObject").U16(0).U32(1).U32(parent).U32(left).U32(0xFFFFFFFF).U16(0);
        b.U32(0).U32(0xFFFFFFFF).U32(0).U32(0xFFFFFFFF);
        return b.bytes;
    };
    // Sanity: the well-formed table opens.
    EXPECT_EQ(OpenBytes(withClassNode(bin, 1, 0, 0xFFFFFFFF, 0xFFFFFFFF)), MV_ERROR_SUCCESS);
    struct Row
    {
        const char* what;
        Bytes bytes;
    };
    // 128 is one past the last bin, 127. The wrong bin is masked with 127 so that it stays in
    // range, and only the hash of the key can give it away. The self-child row sets left to 0, the
    // node's own index. The last row claims 268,435,455 bins and then ends.
    const Row rows[] = {
        {"bin index 128", withClassNode(128, 1, 0, 0xFFFFFFFF, 0xFFFFFFFF)},
        {"key in the wrong bin", withClassNode((bin + 1) & 127, 1, 0, 0xFFFFFFFF, 0xFFFFFFFF)},
        {"total disagrees with bins", withClassNode(bin, 2, 0, 0xFFFFFFFF, 0xFFFFFFFF)},
        {"root with a parent", withClassNode(bin, 1, 0, 3, 0xFFFFFFFF)},
        {"node is its own child", withClassNode(bin, 1, 0, 0xFFFFFFFF, 0)},
        {"huge bin count", ByteBuilder().Header().U16(2).U32(0).U32(0xFFFFFFF).bytes},
    };
    for (const Row& row : rows)
        EXPECT_EQ(OpenBytes(row.bytes), MV_ERROR_INVALID_ARCHIVE) << row.what;

    // Keys out of order: a left child greater than its parent.
    for (const char* leftKey : {"a", "c", "b"})
    {
        ByteBuilder texts;
        texts.Header().U16(2).U32(0).U32(0).U32(0).U32(0xFFFFFFFF);
        texts.U32(2).U32(5).Text("b").U32(1).U32(2).U32(0xFFFFFFFF);
        // A child is written in place inside its parent: node 6, with parent 5, stands where node
        // 5 holds its left link, and the right link of node 5 follows only after it.
        texts.U32(6).Text(leftKey).U32(2).U32(1).U32(5).U32(0xFFFFFFFF).U32(0xFFFFFFFF).U16(0);
        texts.U32(0xFFFFFFFF).U16(0xFFFF);
        // Under the root "b", "a" is in order, "c" is too great, and "b" is a duplicate, which is
        // refused as well.
        EXPECT_EQ(OpenBytes(texts.bytes), leftKey[0] == 'a' ? MV_ERROR_SUCCESS : MV_ERROR_INVALID_ARCHIVE) << leftKey;
    }
}

TEST_F(ArchiveTest, SavedTablesHoldTheClassesAndNamesOfTheBody)
{
    MvArchiveTestRecord record;
    Fill(record);
    const Bytes bytes = Save(record);
    MvArchive archive(MvArchiveStoreMemory::Create(bytes.data(), static_cast<uint32_t>(bytes.size())), MAM_Load, 0);
    ASSERT_EQ(archive.Open(), MV_ERROR_SUCCESS);
    for (const char* name : {"MvObject", "MvNamedObject", "MvName", "MvArchiveTestRecord"})
        EXPECT_TRUE(archive.ContainsClass(name)) << name;
    EXPECT_EQ(archive.SerializeClassVersion("MvArchiveTestRecord"), 1);
    EXPECT_EQ(archive.SerializeClassVersion("MvName"), 1);
    // The record's own name, "record1" with Fill's default seed, has index 0.
    EXPECT_EQ(archive.GetName(0), MvName("record1"));
    EXPECT_FALSE(archive.HasError());
    // The returned name is of no interest. An index beyond the table must leave the archive in
    // error, where the check just above found none.
    archive.GetName(1000);
    EXPECT_EQ(archive.GetError(), MV_ERROR_INVALID_ARCHIVE);
}

// Only texts that cannot change are known by their address alone.
char g_writableText[] = "MvObject";

TEST_F(ArchiveTest, OnlyReadOnlyProgramTextsAreTakenAsFixed)
{
    static const char kConstant[] = "MvObject";
    char onStack[] = "MvObject";
    MvString onHeap("a text long enough to live on the heap");
    EXPECT_TRUE(MvIsReadOnlyProgramText("MvObject"));
    EXPECT_TRUE(MvIsReadOnlyProgramText(kConstant));
    // The characters are the same as in the constants above, so the answer must come from where
    // the text lives and not from what it says.
    EXPECT_FALSE(MvIsReadOnlyProgramText(onStack));
    EXPECT_FALSE(MvIsReadOnlyProgramText(g_writableText));
    EXPECT_FALSE(MvIsReadOnlyProgramText(onHeap.GetData()));
    EXPECT_FALSE(MvIsReadOnlyProgramText(nullptr));
}

// Lookups are cached by text address: a buffer rewritten with another text
// must still find that text's entry.
TEST_F(ArchiveTest, ReusedTextBuffersFindTheirCurrentText)
{
    MvArchiveTestRecord record;
    Fill(record);
    const Bytes bytes = Save(record);
    MvArchive loading(MvArchiveStoreMemory::Create(bytes.data(), static_cast<uint32_t>(bytes.size())), MAM_Load, 0);
    ASSERT_EQ(loading.Open(), MV_ERROR_SUCCESS);
    const uint16_t objectVersion = loading.SerializeClassVersion("MvObject");
    char text[32];
    // In the second pass each text has been looked up before from this same buffer, so entries
    // remembered in the first pass are put to the test too.
    for (int pass = 0; pass < 2; ++pass)
    {
        std::strcpy(text, "MvArchiveTestRecord");
        EXPECT_EQ(loading.SerializeClassVersion(text), 1);
        std::strcpy(text, "MvObject");
        EXPECT_EQ(loading.SerializeClassVersion(text), objectVersion);
        std::strcpy(text, "MvNoSuchClass");
        // An unknown class answers 0, the same as a class stored with version 0.
        EXPECT_EQ(loading.SerializeClassVersion(text), 0);
    }

    MvArchive collecting(MvArchiveStoreNull::Create(), MAM_Collect, 0);
    ASSERT_EQ(collecting.Open(), MV_ERROR_SUCCESS);
    std::strcpy(text, "first");
    const uint32_t first = collecting.AddName(text);
    std::strcpy(text, "second");
    const uint32_t second = collecting.AddName(text);
    EXPECT_NE(first, second);
    std::strcpy(text, "first");
    EXPECT_EQ(collecting.AddName(text), first);
    // The literal has another address than the buffer but the same text, and so the same index.
    EXPECT_EQ(collecting.AddName("second"), second);

    // Names are found by their shared entry: a name that dies must not hand
    // its index to the next name made (which may get the freed entry's
    // address).
    uint32_t temporary = 0;
    {
        MvName name("OnlyHereForAMoment");
        temporary = collecting.AddName(name);
    }
    MvName next("MadeRightAfterwards");
    EXPECT_NE(collecting.AddName(next), temporary);
    // The name was destroyed and made anew, yet it keeps its index: the collected table outlives
    // the name that was added.
    EXPECT_EQ(collecting.AddName(MvName("OnlyHereForAMoment")), temporary);
    // Names and plain texts share one set of indices.
    EXPECT_EQ(collecting.AddName(MvName("first")), first);
}

}  // namespace
}  // namespace ArchiveTests
