#pragma once
// How strongly each phoneme drives each mapping target (a named face-graph
// node) of an actor. Entries and targets stay in the order they were added;
// at most one entry per (phoneme, target) pair.

#include <cstdint>

#include "runtime/animation/MvPhoneme.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvObject.h"

MV_NAMESPACE_BEGIN

// How the synthesis treats a target; tongue-only targets get a pass of their own.
enum MvPhonemeTargetType : int32_t
{
    PTT_Basic = 0,
    PTT_JawOnly = 1,
    PTT_TongueOnly = 2
};

// Value and text of each target type, for readers of text formats.
struct MvPhonemeTargetTypeText
{
    MvPhonemeTargetType type;
    const char* text;
};
constexpr uint32_t kMvNumPhonemeTargetTypes = 3;
extern const MvPhonemeTargetTypeText kMvPhonemeTargetTypeTexts[kMvNumPhonemeTargetTypes];

struct MvPhonemeMappingEntry
{
    int32_t phoneme;  // MvPhoneme
    MvName target;
    float amount;
};

struct MvPhonemeMappingTarget
{
    MvName name;
    int32_t type = PTT_Basic;  // MvPhonemeTargetType
};

class MvPhonemeMap : public MvObject
{
    MV_DECLARE_CLASS(MvPhonemeMap)

public:
    MvPhonemeMap() = default;
    MvPhonemeMap(const MvPhonemeMap& other) = default;
    MvPhonemeMap& operator=(const MvPhonemeMap& other) = default;
    ~MvPhonemeMap() override = default;

    void Swap(MvPhonemeMap& other);

    uint32_t GetNumMappingEntries() const { return m_entries.Length(); }
    const MvPhonemeMappingEntry& GetMappingEntry(uint32_t index) const { return m_entries[index]; }
    uint32_t GetNumTargets() const { return m_targets.Length(); }
    const MvPhonemeMappingTarget& GetTarget(uint32_t index) const { return m_targets[index]; }

    // Index of the first target of that name, or -1.
    int32_t FindTarget(const MvName& name) const;
    MvPhonemeTargetType GetTargetType(uint32_t targetIndex) const;
    // Index of the target changed, or -1 when there is none of that name.
    int32_t SetTargetType(const MvName& name, MvPhonemeTargetType type);

    // 0 when the pair has no entry.
    float GetMappingAmount(MvPhoneme phoneme, const MvName& target) const;
    float GetMappingAmount(MvPhoneme phoneme, uint32_t targetIndex) const;

    // Updates the pair's entry (an amount of 0 removes it); a new target
    // name is added as a basic target even when the amount is 0.
    void SetMappingAmount(MvPhoneme phoneme, const MvName& target, float amount);
    void SetMappingAmount(MvPhoneme phoneme, const char* target, float amount);
    // Nothing for an index out of range.
    void SetMappingAmount(MvPhoneme phoneme, uint32_t targetIndex, float amount);

    // Appends without looking for an existing target of that name.
    void AddTarget(const MvName& name, MvPhonemeTargetType type);
    // Appends without looking for an existing entry of the pair: for readers
    // that keep the pairs unique themselves.
    void AddMappingEntry(const MvPhonemeMappingEntry& entry) { m_entries.PushBack(entry); }
    // Every entry of the target, then its first record.
    void RemoveTarget(const MvName& name);
    void RemovePhonemeMappings(MvPhoneme phoneme);
    void Clear();

    // The nine default targets and their 134 entries.
    void SetDefaultMapping();
    bool HasDefaultTargets() const;
    bool HasLegacyTargets() const;

    // Same targets (name, type) and entries (phoneme, target, amount within
    // FLT_EPSILON), index by index.
    bool operator==(const MvPhonemeMap& other) const;
    bool operator!=(const MvPhonemeMap& other) const { return !(*this == other); }

    void Serialize(MvArchive& archive) override;

private:
    int32_t FindEntry(int32_t phoneme, const MvName& target) const;
    bool HasAllTargets(const char* const* names, uint32_t count) const;
    void SetDefaultTargetTypes();
    // Old archives: legacy phoneme ids, and the phonemes they lack.
    void ConvertLegacyEntries();

    MvArray<MvPhonemeMappingEntry> m_entries;
    MvArray<MvPhonemeMappingTarget> m_targets;
};

MV_NAMESPACE_END
