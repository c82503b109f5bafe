// Animation user data: the current form round-trips, older versions read
// their own layout, and the deferred block is skipped by its length.

#include "runtime/animation/MvPhonWordList.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvLoadSave.h"
#include "session/MvAnimUserData.h"
#include "session/tests/SessionTesting.h"

namespace MvTesting {
namespace {

// A user data record followed by a marker: whatever follows the block must
// read back in place.
class Holder : public MvObject
{
public:
    void Serialize(MvArchive& archive) override
    {
        MvObject::Serialize(archive);
        // The version is recorded under the user data's own name, which is the name the round-trip
        // test gives when it loads.
        archive.SerializeClassVersion("MvAnimUserData");
        // The marker comes straight after the data, so a read that stops too early or too late
        // gives a wrong marker.
        archive << static_cast<MvObject&>(data) << marker;
    }
    MvAnimUserData data;
    uint32_t marker = 0;
};

// An object as an older studio stored it: version 5 or 3 layouts.
class OldUserData : public MvNamedObject
{
public:
    // The first dot ends the group name and later dots are dropped, so this name reads back as
    // group "Speech" and animation "Hello01".
    explicit OldUserData(uint16_t version) : m_version(version) { SetName("Speech.Hello.01"); }
    void Serialize(MvArchive& archive) override
    {
        MvNamedObject::Serialize(archive);
        // Stores the version given to the constructor, so the reader picks the old layout when it
        // loads these bytes.
        archive.SerializeClassVersion("MvAnimUserData", true, m_version);
        MvArray<MvAnimUserDataOption> options;
        options.PushBack(MvAnimUserDataOption{"fast", true});
        archive << options;
        bool obsolete = true;
        // Version 3 has neither this flag nor the second extra text. Everything here is stored in
        // sequence without names, so one item too many or too few would shift all that follows.
        if (m_version >= 4)
            archive << obsolete;
        int32_t stamp = 1234;
        archive << stamp;
        // Stored under the older spelling; the reader is expected to turn it into "American
        // English".
        MvString language("USEnglish");
        MvString old1("x"), old2("y"), extra2("second");
        archive << language << old1 << old2;
        if (m_version >= 4)
            archive << extra2;
        // Block: no audio, a narrow text for version 2 and older, no list.
        uint32_t length = 4 + 4 + 4 + 4;
        archive << length;
        uint32_t none = MvArchive::kNoIndex;
        MvWString text(u"hello");
        archive << none << text << none;
    }

private:
    uint16_t m_version;
};

using AnimUserData = SessionFixture;

TEST_F(AnimUserData, CurrentFormRoundTripsAndTheNextItemFollowsTheBlock)
{
    Holder holder;
    holder.data.SetNames("Speech", "Hello");
    holder.data.SetOption("fast", true);
    holder.data.SetAnalysisText(MvWString(u"hello world"));
    MvPhonWordList list;
    list.AppendPhoneme(static_cast<MvPhoneme>(3), 0.0f, 0.5f);
    holder.data.SetPhonWordList(&list);
    holder.data.SetExtraText2("note");
    holder.marker = 0xC0FFEE;
    void* data = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(MvSaveToMemory(holder, data, size), MV_ERROR_SUCCESS);

    Holder read;
    ASSERT_EQ(MvLoadObjectFromMemory(read, "MvAnimUserData", data, size, nullptr, 0.01f), MV_ERROR_SUCCESS);
    // The buffer goes before any check, so everything read below has to belong to the loaded
    // object already. The block could not be fetched from it again, which fits IsUnloadable being
    // false at the end.
    MvFree(data, size);
    EXPECT_EQ(read.marker, 0xC0FFEEu);
    EXPECT_EQ(read.data.GetStoredVersion(), 9);
    EXPECT_STREQ(read.data.GetGroupName().GetAsCstr(), "Speech");
    EXPECT_TRUE(read.data.GetOption("fast"));
    EXPECT_FALSE(read.data.GetOption("slow"));
    EXPECT_STREQ(read.data.GetExtraText2().GetData(), "note");
    ASSERT_NE(read.data.GetPhonWordList(), nullptr);
    EXPECT_EQ(read.data.GetPhonWordList()->GetNumPhonemes(), 1u);
    EXPECT_FALSE(read.data.IsUnloadable());
}

TEST_F(AnimUserData, DeferredBlockIsSkippedByItsLengthAndReadOnFirstUse)
{
    Holder holder;
    holder.data.SetNames("Speech", "Hello");
    MvPhonWordList list;
    list.AppendPhoneme(static_cast<MvPhoneme>(3), 0.0f, 0.5f);
    holder.data.SetPhonWordList(&list);
    holder.marker = 0xBEEF;
    void* data = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(MvSaveToMemory(holder, data, size), MV_ERROR_SUCCESS);
    {
        // This store reads the caller's buffer in place, and in this mode the block stays behind
        // until it is wanted. The buffer therefore has to outlive the archive, which is why the
        // archive has its own scope and the memory is freed after it.
        MvArchive archive(MvArchiveStoreMemoryNoCopy::Create(data, size), MAM_LoadAlternate, MABO_LittleEndian);
        ASSERT_EQ(archive.Open(), MV_ERROR_SUCCESS);
        Holder read;
        archive << static_cast<MvObject&>(read);
        ASSERT_FALSE(archive.HasError());
        // The marker is right while the block is still unread, so the reader must have jumped over
        // it by its stored length.
        EXPECT_EQ(read.marker, 0xBEEFu);
        EXPECT_FALSE(read.data.IsBlockLoaded());
        ASSERT_NE(read.data.GetPhonWordList(), nullptr);
        EXPECT_EQ(read.data.GetPhonWordList()->GetNumPhonemes(), 1u);
        EXPECT_TRUE(read.data.IsBlockLoaded());
        // Unloading drops the block but not the way back to it: the next GetPhonWordList reads it
        // again, which needs the archive still open.
        read.data.Unload();
        EXPECT_FALSE(read.data.IsBlockLoaded());
        ASSERT_NE(read.data.GetPhonWordList(), nullptr);
    }
    MvFree(data, size);
}

TEST_F(AnimUserData, OlderVersionsReadTheirOwnLayout)
{
    // The two versions lie on either side of 4, where the layout gained its flag and second text.
    // So version 5 reads "second" back and version 3 an empty text.
    for (uint16_t version : {uint16_t(3), uint16_t(5)})
    {
        SCOPED_TRACE(version);
        OldUserData old(version);
        void* data = nullptr;
        uint32_t size = 0;
        ASSERT_EQ(MvSaveToMemory(old, data, size), MV_ERROR_SUCCESS);
        MvAnimUserData read;
        ASSERT_EQ(MvLoadObjectFromMemory(read, "MvAnimUserData", data, size, nullptr, 0.01f), MV_ERROR_SUCCESS);
        MvFree(data, size);
        EXPECT_STREQ(read.GetGroupName().GetAsCstr(), "Speech");
        EXPECT_STREQ(read.GetAnimName().GetAsCstr(), "Hello01");
        EXPECT_TRUE(read.GetUserFlag());
        EXPECT_EQ(read.GetTimeStamp(), 1234);
        EXPECT_STREQ(read.GetLanguage().GetData(), "American English");
        EXPECT_STREQ(read.GetExtraText2().GetData(), version >= 4 ? "second" : "");
        EXPECT_TRUE(read.GetOption("fast"));
    }
}

}  // namespace
}  // namespace MvTesting
