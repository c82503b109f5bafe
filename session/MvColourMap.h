#pragma once
// The process-wide table from item names (curves, nodes, link functions) to
// the colours the views draw them in, stored with the actor, and the 16
// custom colours every colour picker shares during a run.

#include <cstdint>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "session/MvRgbaColour.h"

MV_NAMESPACE_BEGIN

class MvArchive;

struct MvColourMapEntry
{
    MvName name;
    MvRgbaColour colour{0, 0, 0};
};

// Stored as the name and the red, green and blue bytes; read back opaque.
MvArchive& operator<<(MvArchive& archive, MvColourMapEntry& entry);

class MvColourMap
{
public:
    static constexpr uint32_t kNumCustomColours = 16;

    static int32_t FindEntry(const MvName& name);
    // The palette colour for names without an entry, not black.
    static MvRgbaColour GetColour(const MvName& name);
    static void SetColour(const MvName& name, const MvRgbaColour& colour);
    static void RemoveColour(const MvName& name);
    static void Clear();
    static void GetEntries(MvArray<MvColourMapEntry>& entries);
    static MvRgbaColour* GetCustomColours();
    static uint32_t GetNumCustomColours() { return kNumCustomColours; }
    // The colour for names without an entry; the theme may replace it.
    static void SetDefaultColour(const MvRgbaColour& colour);

    // The colour-map block of the actor's editor-only data.
    static void Serialize(MvArchive& archive);

    // Frees the table at shut-down.
    static void Shutdown();
};

MV_NAMESPACE_END
