// quicklaunch.cfg: ten records written and read back byte for byte, short
// and long files, and files a careless or hostile writer left behind.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "runtime/core/MvLoadSave.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"
#include "ui/mainwin/MvScriptQuickLaunchBarSerializableData.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvPrivateTempDir;
using MvTesting::MvScopedCoreRuntime;

namespace {

// Binary mode keeps every byte as stored. An unreadable file gives an empty string, which is why
// the round trip test checks that its first read is not empty.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The same number gives the same record, so a test can rebuild the expected value instead of
// keeping it. Empty fields are spread on purpose: record 0 is full, 1 has no tip, 2 has no icon,
// and 5 has only its command.
ButtonData Record(int i)
{
    ButtonData record;
    if (i % 3 != 2)
        record.iconPath = MvString(("/icons/button" + std::to_string(i) + ".ico").c_str());
    if (i % 2 == 0)
        record.toolTip = MvString(("Run script " + std::to_string(i)).c_str());
    record.command = MvString(("exec -f \"/home/animator/Scripts/s" + std::to_string(i) + ".mvl\"").c_str());
    return record;
}

// Builds records 0 to count - 1; a count of 0 gives an object with no records.
MvScriptQuickLaunchBarSerializableData Records(int count)
{
    MvScriptQuickLaunchBarSerializableData data;
    for (int i = 0; i < count; ++i)
        data.buttons.PushBack(Record(i));
    return data;
}

// Compares all three strings, so a loss or swap of fields shows up even when the command survives.
bool SameRecord(const ButtonData& a, const ButtonData& b)
{
    return a.iconPath == b.iconPath && a.toolTip == b.toolTip && a.command == b.command;
}

// Writes whatever its body writes after the base part, under any class
// the body names: the files a writer other than the bar leaves.
class HandWritten : public MvObject
{
public:
    explicit HandWritten(std::function<void(MvArchive&)> body) : m_body(std::move(body)) {}
    // The base part comes first, as the loader expects of an object. What follows is up to the
    // body, including the class name it claims through SerializeClassVersion.
    void Serialize(MvArchive& archive) override
    {
        MvObject::Serialize(archive);
        m_body(archive);
    }

private:
    std::function<void(MvArchive&)> m_body;
};

// Needs only the core runtime and a folder, no display. The path is built from temp and so must be
// declared after it.
class QuickLaunchFile : public ::testing::Test
{
protected:
    MvScopedCoreRuntime runtime;
    MvPrivateTempDir temp;
    std::string path = temp.File(kMvQuickLaunchFileName);
};

TEST_F(QuickLaunchFile, TenRecordsReadBackAndWriteTheSameBytes)
{
    MvScriptQuickLaunchBarSerializableData written = Records(10);
    ASSERT_EQ(MvSaveQuickLaunchDataToFile(written, path.c_str()), MV_ERROR_SUCCESS);
    const std::string first = ReadBytes(path);
    ASSERT_FALSE(first.empty());
    // Class names are stored as readable text. The damaged-file test relies on this too, to find
    // the places where it cuts.
    EXPECT_NE(first.find("MvScriptQuickLaunchBarSerializableData"), std::string::npos) << "the class table names it";
    EXPECT_NE(first.find("ButtonData"), std::string::npos);

    MvScriptQuickLaunchBarSerializableData read;
    ASSERT_EQ(MvLoadQuickLaunchDataFromFile(read, path.c_str()), MV_ERROR_SUCCESS);
    // The loader announces the file at level 5, and the captured log must contain the exact path.
    EXPECT_TRUE(runtime.capture().ContainsAtLevel(
        "Loading MvScriptQuickLaunchBarSerializableData object from file " + path + "...", 5));
    ASSERT_EQ(read.buttons.Length(), 10u);
    for (uint32_t i = 0; i < 10; ++i)
        EXPECT_TRUE(SameRecord(read.buttons[i], written.buttons[i])) << "record " << i;

    // Written to a second file from the object that was read, so equal bytes prove that loading
    // lost nothing that saving needs.
    const std::string again = temp.File("again.cfg");
    ASSERT_EQ(MvSaveQuickLaunchDataToFile(read, again.c_str()), MV_ERROR_SUCCESS);
    EXPECT_EQ(ReadBytes(again), first);
}

// The hand-written files below claim this same name and version 0, so a change of version affects
// them as well.
TEST_F(QuickLaunchFile, TheClassIsRegisteredByNameWithVersionZeroAndCanBeMade)
{
    MvClass* desc = MvScriptQuickLaunchBarSerializableData::StaticClass();
    ASSERT_EQ(MvClass::FindClassDesc("MvScriptQuickLaunchBarSerializableData"), desc);
    EXPECT_EQ(desc->GetCurrentVersion(), 0);
    EXPECT_EQ(desc->GetBase(), MvObject::StaticClass());
    MvObject* made = desc->ConstructObject();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(desc));
    // ConstructObject hands its object over, and the caller deletes it.
    delete made;
}

// The file layer neither pads nor cuts to ten: 0, 2 and 14 records come back as 0, 2 and 14.
// Matching records to buttons is left to the bar.
TEST_F(QuickLaunchFile, FewerAndMoreRecordsThanButtonsAreReadAsStored)
{
    for (int count : {0, 2, 14})
    {
        MvScriptQuickLaunchBarSerializableData written = Records(count);
        ASSERT_EQ(MvSaveQuickLaunchDataToFile(written, path.c_str()), MV_ERROR_SUCCESS);
        MvScriptQuickLaunchBarSerializableData read;
        ASSERT_EQ(MvLoadQuickLaunchDataFromFile(read, path.c_str()), MV_ERROR_SUCCESS) << count;
        ASSERT_EQ(read.buttons.Length(), static_cast<uint32_t>(count));
        for (int i = 0; i < count; ++i)
            EXPECT_TRUE(SameRecord(read.buttons[i], written.buttons[i])) << count << " records, record " << i;
    }
}

// Each damaged file fails with a code and leaves the object as it was,
// without allocating for what the file merely claims.
TEST_F(QuickLaunchFile, DamagedFilesFailCleanly)
{
    MvScriptQuickLaunchBarSerializableData valid = Records(10);
    ASSERT_EQ(MvSaveQuickLaunchDataToFile(valid, path.c_str()), MV_ERROR_SUCCESS);
    // Kept in memory because the cases below overwrite the file that these bytes came from.
    const std::string good = ReadBytes(path);

    // Makes a body that states a count and then runs the record writer once, whatever the count
    // says. This is how a file comes to claim more records than it holds.
    const auto quickLaunchBody = [](uint32_t count, std::function<void(MvArchive&)> records) {
        return [count, records](MvArchive& archive) {
            archive.SerializeClassVersion("MvScriptQuickLaunchBarSerializableData", true, 0);
            // The captured count is const inside the lambda, so the archive is given a modifiable
            // copy.
            uint32_t stored = count;
            archive << stored;
            records(archive);
        };
    };
    // Always writes eight bytes of text, whatever length it states, and ends there. A length of 8
    // is honest about the text; a larger one points past the end of the data.
    const auto oneRecordWithLength = [](uint32_t length) {
        return [length](MvArchive& archive) {
            archive.SerializeClassVersion("ButtonData", true, 1);
            uint32_t stored = length;
            archive << stored;
            uint8_t bytes[8] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
            archive.SerializeBytes(bytes, sizeof(bytes));
        };
    };

    // The first five cases are plain cuts: for example, the name ButtonData is cut after "But",
    // and the last record loses its final five bytes. The others are written by HandWritten and
    // are well formed up to the one false claim being tested.
    const struct
    {
        const char* name;
        std::function<std::string()> make;  // the file's bytes
        MV_ERROR expected;                   // MV_ERROR_SUCCESS: any failure
    } cases[] = {
        {"empty", [] { return std::string(); }, MV_ERROR_SUCCESS},
        {"header cut", [&] { return good.substr(0, 10); }, MV_ERROR_SUCCESS},
        {"cut in the tables", [&] { return good.substr(0, good.find("ButtonData") + 3); }, MV_ERROR_SUCCESS},
        {"cut in the last record", [&] { return good.substr(0, good.size() - 5); }, MV_ERROR_SUCCESS},
        {"cut after the count", [&] { return good.substr(0, good.find("/icons/button0") - 4); }, MV_ERROR_SUCCESS},
        {"other class",
         [&] {
             // The file itself is sound but holds another class, so it must be told apart from
             // damage by its own error code.
             HandWritten other([](MvArchive& archive) {
                 archive.SerializeClassVersion("SomeOtherSettings", true, 0);
                 uint32_t value = 10;
                 archive << value;
             });
             EXPECT_EQ(MvSaveToFile(other, path.c_str()), MV_ERROR_SUCCESS);
             return ReadBytes(path);
         },
         MV_ERROR_WRONG_OBJECT_TYPE},
        {"huge count",
         [&] {
             // Claims 4294967280 records with the bytes of less than one, so the count has to be
             // checked against the data before room is made for it.
             HandWritten huge(quickLaunchBody(0xFFFFFFF0u, oneRecordWithLength(8)));
             EXPECT_EQ(MvSaveToFile(huge, path.c_str()), MV_ERROR_SUCCESS);
             return ReadBytes(path);
         },
         MV_ERROR_INVALID_ARCHIVE},
        {"count beyond the bytes",
         [&] {
             // A count of 3 is plausible in itself; only the lack of bytes behind it shows that it
             // is wrong.
             HandWritten many(quickLaunchBody(3, oneRecordWithLength(8)));
             EXPECT_EQ(MvSaveToFile(many, path.c_str()), MV_ERROR_SUCCESS);
             return ReadBytes(path);
         },
         MV_ERROR_INVALID_ARCHIVE},
        {"huge string length",
         [&] {
             // One record whose first string claims 2147483632 bytes while eight follow.
             HandWritten longText(quickLaunchBody(1, oneRecordWithLength(0x7FFFFFF0u)));
             EXPECT_EQ(MvSaveToFile(longText, path.c_str()), MV_ERROR_SUCCESS);
             return ReadBytes(path);
         },
         MV_ERROR_INVALID_ARCHIVE},
    };
    for (const auto& c : cases)
    {
        // The maker must run before the stream below is opened: several makers save to this same
        // path and read it back, while opening the stream empties it.
        const std::string bytes = c.make();
        {
            // The inner block closes the stream, so all the bytes are in the file before it is
            // loaded.
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        // Starts with one known record, so a failed load that cleared or partly filled the object
        // would be noticed.
        MvScriptQuickLaunchBarSerializableData kept = Records(1);
        const MV_ERROR result = MvLoadQuickLaunchDataFromFile(kept, path.c_str());
        // For the cuts any error code will do; the crafted files must give exactly the code
        // listed.
        if (c.expected == MV_ERROR_SUCCESS)
            EXPECT_NE(result, MV_ERROR_SUCCESS) << c.name;
        else
            EXPECT_EQ(result, c.expected) << c.name;
        // Stops here if the length is wrong, since the next line reads record 0.
        ASSERT_EQ(kept.buttons.Length(), 1u) << c.name;
        EXPECT_TRUE(SameRecord(kept.buttons[0], Record(0))) << c.name;
    }
}

TEST_F(QuickLaunchFile, AMissingFileFails)
{
    MvScriptQuickLaunchBarSerializableData data;
    EXPECT_NE(MvLoadQuickLaunchDataFromFile(data, temp.File("none.cfg").c_str()), MV_ERROR_SUCCESS);
}

// The save replaces the file whole: a failed one leaves the old bytes.
TEST_F(QuickLaunchFile, AFailedSaveLeavesThePreviousFile)
{
    MvScriptQuickLaunchBarSerializableData first = Records(10);
    ASSERT_EQ(MvSaveQuickLaunchDataToFile(first, path.c_str()), MV_ERROR_SUCCESS);
    const std::string before = ReadBytes(path);
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    // Three records instead of ten, so the bytes would differ if any of this save reached the
    // file.
    MvScriptQuickLaunchBarSerializableData second = Records(3);
    EXPECT_NE(MvSaveQuickLaunchDataToFile(second, path.c_str()), MV_ERROR_SUCCESS);
    EXPECT_EQ(ReadBytes(path), before);
    // Makes the file writable again after the check.
    chmod(path.c_str(), 0644);
}

}  // namespace
