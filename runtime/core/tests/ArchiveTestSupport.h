/*
 * Starts what an archive test needs, and makes and compares its data. The fixture brings up the
 * core managers, then the archive layer and the test classes, and takes them down in reverse.
 * Records filled by Fill go through Save and Load and can be checked with ExpectSameRecord, while
 * ByteBuilder puts archives together byte by byte, so that the reader can be tested without the
 * writer, on damaged and old files too.
 */
#pragma once
// Shared helpers of the archive tests: a fixture with the core runtime and
// the test record registered, and a byte builder for hand-made archives.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/MvArchive.h"
#include "runtime/core/MvLoadSave.h"
#include "runtime/core/MvNamedObject.h"
#include "runtime/core/testing/MvArchiveTestRecord.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"

namespace ArchiveTests {

using namespace KelbruEnt::Mien;
using MvTesting::MvArchiveTestRecord;
using Bytes = std::vector<uint8_t>;

class ArchiveTest : public ::testing::Test
{
protected:
    // The runtime member comes up before this body runs, since the archive layer and the class
    // registrations stand on its managers.
    ArchiveTest() : runtime(6)
    {
        MvArchive::Startup();
        MvNamedObject::StaticClass();
        MvArchiveTestRecord::StaticClass();
        // Drops what the startup logged, so a test finds only its own lines.
        runtime.capture().Clear();
    }
    // The runtime member is destroyed after this body, so MvArchive shuts down while the core
    // managers are still up.
    ~ArchiveTest() override
    {
        // The write version is static and would outlive the test that set it; -1 is put back for
        // the next one.
        MvArchiveTestRecord::SetWriteVersion(-1);
        MvArchive::Shutdown();
    }

    // Saves to memory and returns the bytes.
    static Bytes Save(MvObject& object, int byteOrder = MABO_LittleEndian)
    {
        void* data = nullptr;
        uint32_t size = 0;
        EXPECT_EQ(MvSaveToMemory(object, data, size, byteOrder), MV_ERROR_SUCCESS);
        // The bytes are copied out first, because the block from MvSaveToMemory is the caller's to
        // free, with the size it was given.
        Bytes bytes(static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        MvFree(data, size);
        return bytes;
    }

    static MV_ERROR Load(MvArchiveTestRecord& record, const Bytes& bytes)
    {
        return MvLoadFromMemory(record, bytes.data(), static_cast<uint32_t>(bytes.size()));
    }

    bool Logged(const std::string& text) { return runtime.capture().Contains(text); }

    MvTesting::MvScopedCoreRuntime runtime;
};

// Builds archive bytes in either byte order.
class ByteBuilder
{
public:
    explicit ByteBuilder(bool bigEndian = false) : m_big(bigEndian) {}

    ByteBuilder& U8(uint8_t v)
    {
        bytes.push_back(v);
        return *this;
    }
    ByteBuilder& U16(uint16_t v) { return Number(v, 2); }
    ByteBuilder& U32(uint32_t v) { return Number(v, 4); }
    // A uint32 count in the builder's byte order, then the characters without a terminator. Raw
    // writes the characters alone.
    ByteBuilder& Text(const std::string& text)
    {
        U32(static_cast<uint32_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    ByteBuilder& Raw(const std::string& text)
    {
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    // Magic, versions and licensee fields of a current archive.
    ByteBuilder& Header(uint32_t sdk = 2150, uint32_t fileFormat = 12, uint32_t licensee = 1000)
    {
        Raw(m_big ? "MVAB" : "MVAE").U32(sdk);
        // The fields depend on the version: 1720 and above have the file format, 1700 to 1719 have
        // neither extra, and below 1700 a uint16 stands before each of the two texts. For versions
        // below 1720 the fileFormat argument is ignored.
        if (sdk >= 1720)
            U32(fileFormat);
        if (sdk < 1700)
            U16(0);
        Text("Movara");
        if (sdk < 1700)
            U16(0);
        return Text("Movara Studio").U32(licensee);
    }

    Bytes bytes;

private:
    // Writes the low size bytes of v. For 0x0866 in two bytes, little endian shifts by 0 and then
    // 8 and gives 66 08; big endian shifts by 8 and then 0 and gives 08 66.
    ByteBuilder& Number(uint64_t v, int size)
    {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<uint8_t>(v >> (8 * (m_big ? size - 1 - i : i))));
        return *this;
    }
    bool m_big;
};

// A record with every kind of field filled.
inline void Fill(MvArchiveTestRecord& record, int seed = 1)
{
    record.SetName(MvName(("record" + std::to_string(seed)).c_str()));
    record.i8 = static_cast<int8_t>(-seed);
    // Fits for seeds up to 55. The int16 below is tighter: -1234 * 26 is the last that fits.
    record.u8 = static_cast<uint8_t>(200 + seed);
    record.i16 = static_cast<int16_t>(-1234 * seed);
    record.u16 = static_cast<uint16_t>(0xBEEF);
    record.i32 = -123456 * seed;
    record.u32 = 0xDEADBEEFu;
    record.i64 = -0x123456789ABCLL * seed;
    record.u64 = 0xFEDCBA9876543210ull;
    record.f32 = 1.5f * static_cast<float>(seed);
    record.f64 = -2.25 * seed;
    record.flag = true;
    record.text = "abc";
    record.wideText = MvWString(u"w\u00e9\u4e2d");
    record.tag = MvName("Tag");
    for (int i = 0; i < 5; ++i)
    {
        record.samples.PushBack(0.5f * static_cast<float>(i + seed));
        record.bytes.PushBack(static_cast<uint8_t>(i * 40));
        // The two bytes of each value differ (0x0102, 0x0204, up to 0x050A), so a missed swap
        // shows.
        record.halves.PushBack(static_cast<uint16_t>(0x0102 * (i + 1)));
        record.longs.PushBack(0x0102030405060708ull * static_cast<uint64_t>(i + 1));
        record.labels.PushBack(MvString(("label" + std::to_string(i)).c_str()));
        // Gives Other, Tag, Other, Tag, Other: repeated names, one of them also used by the tag
        // field.
        record.tags.PushBack(MvName(i % 2 ? "Tag" : "Other"));
        // i * 7 % 5 runs 0, 2, 4, 1, 3, so the keys are distinct but are not inserted in sorted
        // order.
        record.index.Insert(MvString(std::string("k").append(std::to_string(i * 7 % 5)).c_str()), static_cast<uint32_t>(i));
        record.lookup.Insert(MvString(std::string("h").append(std::to_string(i)).c_str()), static_cast<uint32_t>(i * 3));
    }
    record.extra = 77;
}

inline void ExpectSameRecord(const MvArchiveTestRecord& a, const MvArchiveTestRecord& b)
{
    EXPECT_EQ(a.GetName(), b.GetName());
    EXPECT_EQ(a.i8, b.i8);
    EXPECT_EQ(a.u8, b.u8);
    EXPECT_EQ(a.i16, b.i16);
    EXPECT_EQ(a.u16, b.u16);
    EXPECT_EQ(a.i32, b.i32);
    EXPECT_EQ(a.u32, b.u32);
    EXPECT_EQ(a.i64, b.i64);
    EXPECT_EQ(a.u64, b.u64);
    EXPECT_EQ(a.f32, b.f32);
    EXPECT_EQ(a.f64, b.f64);
    EXPECT_EQ(a.flag, b.flag);
    EXPECT_TRUE(a.text == b.text);
    EXPECT_TRUE(a.wideText == b.wideText);
    EXPECT_EQ(a.tag, b.tag);
    EXPECT_EQ(a.extra, b.extra);
    // ASSERT leaves this function at the first difference in length, before the loop below indexes
    // both records.
    ASSERT_EQ(a.samples.Length(), b.samples.Length());
    ASSERT_EQ(a.labels.Length(), b.labels.Length());
    ASSERT_EQ(a.longs.Length(), b.longs.Length());
    ASSERT_EQ(a.halves.Length(), b.halves.Length());
    ASSERT_EQ(a.bytes.Length(), b.bytes.Length());
    ASSERT_EQ(a.tags.Length(), b.tags.Length());
    // One loop serves all six arrays, so they must be as long as samples within a record, as the
    // five entries each from Fill are.
    for (uint32_t i = 0; i < a.samples.Length(); ++i)
    {
        EXPECT_EQ(a.samples[i], b.samples[i]);
        EXPECT_EQ(a.bytes[i], b.bytes[i]);
        EXPECT_EQ(a.halves[i], b.halves[i]);
        EXPECT_EQ(a.longs[i], b.longs[i]);
        EXPECT_TRUE(a.labels[i] == b.labels[i]);
        EXPECT_EQ(a.tags[i], b.tags[i]);
    }
    ASSERT_EQ(a.index.GetCount(), b.index.GetCount());
    for (auto it = a.index.Begin(); it != a.index.End(); ++it)
    {
        auto found = b.index.Find(it.GetKey());
        // Checked before GetValue, which needs a node. With equal counts, finding every key of a
        // in b means that both hold the same keys.
        ASSERT_TRUE(found.GetNode() != nullptr);
        EXPECT_EQ(found.GetValue(), it.GetValue());
    }
    ASSERT_EQ(a.lookup.GetNumEntries(), b.lookup.GetNumEntries());
    ASSERT_EQ(a.children.Length(), b.children.Length());
    // Goes down through children only and ends at records that have none; link is not followed.
    for (uint32_t i = 0; i < a.children.Length(); ++i)
        ExpectSameRecord(*a.children[i], *b.children[i]);
}

}  // namespace ArchiveTests
