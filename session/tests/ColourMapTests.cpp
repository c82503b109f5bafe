// The colour map: lookups, order, and its block in an archive.

#include "runtime/core/MvArchive.h"
#include "runtime/core/MvLoadSave.h"
#include "session/tests/SessionTesting.h"

namespace MvTesting {
namespace {

// Carries the colour-map block alone through a whole archive.
class ColourBlock : public MvObject
{
public:
    void Serialize(MvArchive& archive) override
    {
        MvObject::Serialize(archive);
        // The class version comes between the base data and the map. The name has to be the one
        // passed to the load calls below, because this object stands in for the class of that
        // name.
        archive.SerializeClassVersion("MvActorEditorOnlyData", true, 5);
        MvColourMap::Serialize(archive);
    }
};

using ColourMap = SessionFixture;

TEST_F(ColourMap, UnknownNamesGetThePaletteColourNotBlack)
{
    EXPECT_EQ(MvColourMap::GetColour("nobody"), MvRgbaColour(165, 165, 165));
    EXPECT_EQ(MvColourMap::GetNumCustomColours(), 16u);
    // The list has a fixed 16 places whether or not they are filled; the valid flag tells an
    // unused place from a chosen colour.
    EXPECT_FALSE(MvColourMap::GetCustomColours()[15].valid);
}

TEST_F(ColourMap, SettingTwiceKeepsOneEntryInItsPlace)
{
    MvColourMap::SetColour("a", MvRgbaColour(1, 1, 1));
    MvColourMap::SetColour("b", MvRgbaColour(2, 2, 2));
    MvColourMap::SetColour("a", MvRgbaColour(3, 3, 3));
    MvArray<MvColourMapEntry> entries;
    MvColourMap::GetEntries(entries);
    ASSERT_EQ(entries.Length(), 2u);
    EXPECT_STREQ(entries[0].name.GetAsCstr(), "a");
    EXPECT_EQ(entries[0].colour, MvRgbaColour(3, 3, 3));
    MvColourMap::RemoveColour("a");
    MvColourMap::RemoveColour("absent");
    // Setting "a" again changed its colour but kept it at index 0, ahead of "b". Removing it moves
    // "b" from 1 to 0, and removing an absent name changes nothing.
    EXPECT_EQ(MvColourMap::FindEntry("b"), 0);
}

TEST_F(ColourMap, BlockStoresOpaqueColoursAndReplacesEverything)
{
    MvColourMap::SetColour("half", MvRgbaColour(10, 20, 30, 128));
    ColourBlock block;
    void* data = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(MvSaveToMemory(block, data, size), MV_ERROR_SUCCESS);
    MvColourMap::Clear();
    // Added after the save, so it isn't in the bytes. It disappears only if loading empties the
    // map first and doesn't merge.
    MvColourMap::SetColour("stale", MvRgbaColour(9, 9, 9));
    ASSERT_EQ(MvLoadObjectFromMemory(block, "MvActorEditorOnlyData", data, size, nullptr, 0.01f), MV_ERROR_SUCCESS);
    MvFree(data, size);
    EXPECT_EQ(MvColourMap::FindEntry("stale"), -1);
    // Alpha is not kept: 128 went in and 255 comes back, while the other three components are
    // unchanged.
    EXPECT_EQ(MvColourMap::GetColour("half"), MvRgbaColour(10, 20, 30, 255));

    MvColourMap::Clear();
    // The archive now holds no entries. Loading it must still clear the map, which a loader that
    // only acts on entries would fail to do.
    ASSERT_EQ(MvSaveToMemory(block, data, size), MV_ERROR_SUCCESS);
    MvColourMap::SetColour("stale", MvRgbaColour(9, 9, 9));
    ASSERT_EQ(MvLoadObjectFromMemory(block, "MvActorEditorOnlyData", data, size, nullptr, 0.01f), MV_ERROR_SUCCESS);
    MvFree(data, size);
    EXPECT_EQ(MvColourMap::FindEntry("stale"), -1);
}

}  // namespace
}  // namespace MvTesting
