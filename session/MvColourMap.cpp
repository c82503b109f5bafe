/*
 * Keeps one heap-allocated state with the name table, the fallback colour and the shared custom
 * colours, and reaches it through State(), which creates it on first use. Lookups are linear
 * searches by name; SetColour replaces an existing entry and appends only when there is none, so
 * it adds no duplicates.
 */
#include "session/MvColourMap.h"

#include "runtime/core/MvArchive.h"

MV_NAMESPACE_BEGIN

namespace {

// SecondaryColourLight of the default theme.
constexpr MvRgbaColour kPaletteSecondaryColourLight(165, 165, 165);

struct ColourMapState
{
    MvArray<MvColourMapEntry> entries;
    MvRgbaColour defaultColour = kPaletteSecondaryColourLight;
    MvRgbaColour customColours[MvColourMap::kNumCustomColours];
};

ColourMapState* g_colourMap = nullptr;

// Any use after Shutdown() allocates a new state with default values.
ColourMapState& State()
{
    if (!g_colourMap)
        g_colourMap = new ColourMapState;
    return *g_colourMap;
}

}  // namespace

MvArchive& operator<<(MvArchive& archive, MvColourMapEntry& entry)
{
    // Local copies let the same line work both ways: on saving they are written, on loading they
    // are overwritten and then rebuilt into the colour.
    uint8_t red = entry.colour.red;
    uint8_t green = entry.colour.green;
    uint8_t blue = entry.colour.blue;
    archive << entry.name << red << green << blue;
    entry.colour = MvRgbaColour(red, green, blue, 255);
    return archive;
}

int32_t MvColourMap::FindEntry(const MvName& name)
{
    const MvArray<MvColourMapEntry>& entries = State().entries;
    for (uint32_t i = 0; i < entries.Length(); ++i)
        if (entries[i].name == name)
            return static_cast<int32_t>(i);
    return -1;
}

MvRgbaColour MvColourMap::GetColour(const MvName& name)
{
    const int32_t index = FindEntry(name);
    return index < 0 ? State().defaultColour : State().entries[static_cast<uint32_t>(index)].colour;
}

void MvColourMap::SetColour(const MvName& name, const MvRgbaColour& colour)
{
    const int32_t index = FindEntry(name);
    if (index >= 0)
    {
        State().entries[static_cast<uint32_t>(index)].colour = colour;
        return;
    }
    State().entries.PushBack(MvColourMapEntry{name, colour});
}

void MvColourMap::RemoveColour(const MvName& name)
{
    const int32_t index = FindEntry(name);
    if (index >= 0)
        State().entries.Remove(static_cast<uint32_t>(index));
}

void MvColourMap::Clear()
{
    State().entries.Clear();
}

void MvColourMap::GetEntries(MvArray<MvColourMapEntry>& entries)
{
    entries = State().entries;
}

MvRgbaColour* MvColourMap::GetCustomColours()
{
    return State().customColours;
}

void MvColourMap::SetDefaultColour(const MvRgbaColour& colour)
{
    State().defaultColour = colour;
}

void MvColourMap::Serialize(MvArchive& archive)
{
    archive.SerializeClassVersion("MvColourMap", true, 0);
    // Only the name table is archived; the fallback and custom colours stay as they are through a
    // load.
    archive << State().entries;
}

void MvColourMap::Shutdown()
{
    delete g_colourMap;
    // Without the reset, State() would hand out the freed object.
    g_colourMap = nullptr;
}

MV_NAMESPACE_END
