#pragma once
// A small cache of text lookups for one archive (class versions, name
// indices): sets of four slots chosen by the text's address; a hit also
// needs the text to equal the stored copy, so a buffer reused for another
// text never hits; only a text in the program's read-only data (a literal)
// is known by its address alone. Texts of kMaxText characters or more are
// not kept. The owner clears it whenever the looked-up table may change.

#include <cstdint>
#include <cstring>

#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvReadOnlyText.h"

MV_NAMESPACE_BEGIN

template <typename Value, uint32_t Slots>
class MvArchiveTextCache
{
    static_assert((Slots & (Slots - 1)) == 0, "Slots must be a power of two");

public:
    static constexpr uint32_t kMaxText = 48;

    MvArchiveTextCache() { Clear(); }

    void Clear()
    {
        for (Slot& slot : m_slots)
        {
            slot.pointer = nullptr;
            slot.readOnly = false;
            slot.text[0] = '\0';
        }
        for (uint8_t& way : m_nextWay)
            way = 0;
    }

    // text must not be null.
    bool Find(const char* text, Value& value) const
    {
        const Slot* set = &m_slots[SetIndex(text) * kWays];
        for (uint32_t way = 0; way < kWays; ++way)
            if (set[way].pointer == text && (set[way].readOnly || SameText(set[way].text, text)))
            {
                value = set[way].value;
                return true;
            }
        return false;
    }

    void Remember(const char* text, const Value& value)
    {
        const size_t length = std::strlen(text);
        if (length >= kMaxText)
            return;
        const uint32_t setIndex = SetIndex(text);
        Slot* set = &m_slots[setIndex * kWays];
        // The slot this address had, else the set's oldest.
        Slot* slot = nullptr;
        for (uint32_t way = 0; way < kWays; ++way)
            if (set[way].pointer == text)
                slot = &set[way];
        if (!slot)
        {
            slot = &set[m_nextWay[setIndex]];
            m_nextWay[setIndex] = static_cast<uint8_t>((m_nextWay[setIndex] + 1) % kWays);
        }
        std::memcpy(slot->text, text, length + 1);
        slot->pointer = text;
        slot->readOnly = MvIsReadOnlyProgramText(text);
        slot->value = value;
    }

private:
    static constexpr uint32_t kWays = 4;
    static constexpr uint32_t kSets = Slots / kWays;
    static_assert(kSets > 0, "at least one set of four slots");

    struct Slot
    {
        const char* pointer;
        Value value;
        bool readOnly;  // pointer is in read-only program data
        char text[kMaxText];
    };

    // Class names and names are short: an inline loop beats a call.
    static bool SameText(const char* a, const char* b)
    {
        for (; *a == *b; ++a, ++b)
            if (*a == '\0')
                return true;
        return false;
    }

    // Fibonacci hashing on the address: nearby literals spread over sets.
    static uint32_t SetIndex(const char* text)
    {
        const uint64_t bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(text));
        return static_cast<uint32_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) % kSets;
    }

    Slot m_slots[Slots];
    uint8_t m_nextWay[kSets];
};

MV_NAMESPACE_END
