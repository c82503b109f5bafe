/*
 * Keeps a weighted table from phonemes to named targets in two flat arrays, one of entries and one
 * of targets, both searched linearly. Edits by name go through SetMappingAmount, which updates or
 * removes the pair's entry, or adds the target and the entry where they are missing; the default
 * map is built by replaying a constant table through it. Entries refer to targets by name and not
 * by index, so removing one target leaves the entries of the others valid. Loading reads the
 * entries, then the targets, and then converts or filters the phoneme ids according to the stored
 * version.
 */
#include "runtime/animation/MvPhonemeMap.h"

#include "runtime/core/MvArchiveArray.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvLog.h"
#include "runtime/core/MvNumeric.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvPhonemeMap, MvObject, 2)

const MvPhonemeTargetTypeText kMvPhonemeTargetTypeTexts[kMvNumPhonemeTargetTypes] = {
    {PTT_Basic, "Basic"}, {PTT_JawOnly, "JawOnly"}, {PTT_TongueOnly, "TongueOnly"}};

namespace {

// The names that mark a map as having the default set. They must match the names in
// kDefaultAmounts, or a map built by SetDefaultMapping would fail HasDefaultTargets.
constexpr const char* kDefaultTargets[] = {"open", "W", "ShCh", "PBM", "FV", "wide", "tBack", "tRoof", "tTeeth"};
// Serves only as the recognition list of HasLegacyTargets; none of these names occurs in the
// default table.
constexpr const char* kLegacyTargets[] = {"Eat",  "Earth", "If",  "Ox",   "Oat", "Wet", "Size", "Church",
                                          "Fave", "Though", "Told", "Bump", "New", "Roar", "Cage"};

struct DefaultAmount
{
    // Held as text; the const char* overload of SetMappingAmount turns it into an MvName row by
    // row.
    const char* target;
    MvPhoneme phoneme;
    float amount;
};

// Target by target, ascending phonemes within a target. The zero amounts of
// "open" only create the target, so it comes first.
constexpr DefaultAmount kDefaultAmounts[] = {
    {"open", PHONEME_P, 0.0f},     {"open", PHONEME_B, 0.0f},     {"open", PHONEME_T, 0.4f},
    {"open", PHONEME_D, 0.4f},     {"open", PHONEME_K, 0.25f},    {"open", PHONEME_G, 0.25f},
    {"open", PHONEME_M, 0.0f},     {"open", PHONEME_N, 0.4f},     {"open", PHONEME_NG, 0.4f},
    {"open", PHONEME_RA, 0.4f},    {"open", PHONEME_RU, 0.25f},   {"open", PHONEME_FLAP, 0.3f},
    {"open", PHONEME_PH, 0.1f},    {"open", PHONEME_F, 0.0f},     {"open", PHONEME_V, 0.0f},
    {"open", PHONEME_TH, 0.45f},   {"open", PHONEME_DH, 0.45f},   {"open", PHONEME_S, 0.15f},
    {"open", PHONEME_Z, 0.15f},    {"open", PHONEME_SH, 0.0f},    {"open", PHONEME_ZH, 0.0f},
    {"open", PHONEME_CX, 0.25f},   {"open", PHONEME_X, 0.25f},    {"open", PHONEME_GH, 0.25f},
    {"open", PHONEME_HH, 0.3f},    {"open", PHONEME_R, 0.1f},     {"open", PHONEME_Y, 0.0f},
    {"open", PHONEME_L, 0.4f},     {"open", PHONEME_W, 0.0f},     {"open", PHONEME_H, 0.2f},
    {"open", PHONEME_TS, 0.4f},    {"open", PHONEME_CH, 0.0f},    {"open", PHONEME_JH, 0.0f},
    {"open", PHONEME_IY, 0.2f},    {"open", PHONEME_E, 0.35f},    {"open", PHONEME_EN, 0.35f},
    {"open", PHONEME_EH, 0.5f},    {"open", PHONEME_A, 0.55f},    {"open", PHONEME_AA, 0.55f},
    {"open", PHONEME_AAN, 0.55f},  {"open", PHONEME_AO, 0.4f},    {"open", PHONEME_AON, 0.4f},
    {"open", PHONEME_O, 0.4f},     {"open", PHONEME_ON, 0.4f},    {"open", PHONEME_UW, 0.4f},
    {"open", PHONEME_UY, 0.0f},    {"open", PHONEME_EU, 0.4f},    {"open", PHONEME_OE, 0.4f},
    {"open", PHONEME_OEN, 0.4f},   {"open", PHONEME_AH, 0.5f},    {"open", PHONEME_IH, 0.5f},
    {"open", PHONEME_UU, 0.4f},    {"open", PHONEME_UH, 0.4f},    {"open", PHONEME_AX, 0.5f},
    {"open", PHONEME_UX, 0.5f},    {"open", PHONEME_AE, 0.5f},    {"open", PHONEME_ER, 0.4f},
    {"open", PHONEME_AXR, 0.4f},   {"open", PHONEME_EXR, 0.4f},   {"open", PHONEME_EY, 0.5f},
    {"open", PHONEME_AW, 0.5f},    {"open", PHONEME_AY, 0.5f},    {"open", PHONEME_OY, 0.4f},
    {"open", PHONEME_OW, 0.4f},

    {"W", PHONEME_R, 0.7f},        {"W", PHONEME_Y, 0.5f},        {"W", PHONEME_W, 0.85f},
    {"W", PHONEME_AO, 0.55f},      {"W", PHONEME_AON, 0.55f},     {"W", PHONEME_O, 0.55f},
    {"W", PHONEME_ON, 0.55f},      {"W", PHONEME_UW, 0.55f},      {"W", PHONEME_UY, 0.85f},
    {"W", PHONEME_EU, 0.55f},      {"W", PHONEME_OE, 0.55f},      {"W", PHONEME_OEN, 0.55f},
    {"W", PHONEME_UU, 0.55f},      {"W", PHONEME_UH, 0.55f},      {"W", PHONEME_OY, 0.55f},
    {"W", PHONEME_OW, 0.55f},

    {"ShCh", PHONEME_SH, 0.85f},   {"ShCh", PHONEME_ZH, 0.85f},   {"ShCh", PHONEME_Y, 0.3f},
    {"ShCh", PHONEME_CH, 0.85f},   {"ShCh", PHONEME_JH, 0.85f},   {"ShCh", PHONEME_ER, 0.5f},
    {"ShCh", PHONEME_AXR, 0.5f},   {"ShCh", PHONEME_EXR, 0.5f},

    {"PBM", PHONEME_P, 0.9f},      {"PBM", PHONEME_B, 0.9f},      {"PBM", PHONEME_M, 0.9f},

    {"FV", PHONEME_PH, 0.4f},      {"FV", PHONEME_F, 0.75f},      {"FV", PHONEME_V, 0.75f},

    {"wide", PHONEME_S, 0.5f},     {"wide", PHONEME_Z, 0.5f},     {"wide", PHONEME_IY, 0.8f},
    {"wide", PHONEME_E, 0.25f},    {"wide", PHONEME_EN, 0.25f},   {"wide", PHONEME_EH, 0.6f},
    {"wide", PHONEME_AH, 0.6f},    {"wide", PHONEME_IH, 0.6f},    {"wide", PHONEME_AX, 0.6f},
    {"wide", PHONEME_UX, 0.6f},    {"wide", PHONEME_AE, 0.6f},    {"wide", PHONEME_EY, 0.6f},
    {"wide", PHONEME_AW, 0.6f},    {"wide", PHONEME_AY, 0.6f},

    {"tBack", PHONEME_K, 0.8f},    {"tBack", PHONEME_G, 0.8f},    {"tBack", PHONEME_RU, 0.8f},
    {"tBack", PHONEME_CX, 0.8f},   {"tBack", PHONEME_X, 0.8f},    {"tBack", PHONEME_GH, 0.8f},
    {"tBack", PHONEME_EH, 0.4f},   {"tBack", PHONEME_AH, 0.4f},   {"tBack", PHONEME_IH, 0.4f},
    {"tBack", PHONEME_AX, 0.4f},   {"tBack", PHONEME_UX, 0.4f},   {"tBack", PHONEME_AE, 0.4f},
    {"tBack", PHONEME_EY, 0.4f},   {"tBack", PHONEME_AW, 0.4f},   {"tBack", PHONEME_AY, 0.4f},

    {"tRoof", PHONEME_T, 0.8f},    {"tRoof", PHONEME_D, 0.8f},    {"tRoof", PHONEME_N, 0.8f},
    {"tRoof", PHONEME_NG, 0.8f},   {"tRoof", PHONEME_RA, 0.5f},   {"tRoof", PHONEME_FLAP, 0.6f},
    {"tRoof", PHONEME_S, 0.4f},    {"tRoof", PHONEME_Z, 0.4f},    {"tRoof", PHONEME_SH, 0.4f},
    {"tRoof", PHONEME_ZH, 0.4f},   {"tRoof", PHONEME_Y, 0.4f},    {"tRoof", PHONEME_L, 0.8f},
    {"tRoof", PHONEME_TS, 0.8f},   {"tRoof", PHONEME_CH, 0.4f},   {"tRoof", PHONEME_JH, 0.4f},
    {"tRoof", PHONEME_IY, 0.2f},   {"tRoof", PHONEME_E, 0.2f},    {"tRoof", PHONEME_EN, 0.2f},
    {"tRoof", PHONEME_ER, 0.5f},   {"tRoof", PHONEME_AXR, 0.5f},  {"tRoof", PHONEME_EXR, 0.5f},

    {"tTeeth", PHONEME_TH, 0.9f},  {"tTeeth", PHONEME_DH, 0.9f},
};

}  // namespace

void MvPhonemeMap::Swap(MvPhonemeMap& other)
{
    // Both arrays have to change places together, because the entries of one map name the targets
    // of the same map. Nothing of the MvObject base is exchanged.
    m_entries.Swap(other.m_entries);
    m_targets.Swap(other.m_targets);
}

int32_t MvPhonemeMap::FindTarget(const MvName& name) const
{
    // AddTarget allows a name to be repeated, so the lowest index wins and a later record of the
    // same name is reachable by index only.
    for (uint32_t i = 0; i < m_targets.Length(); ++i)
        if (m_targets[i].name == name)
            return static_cast<int32_t>(i);
    return -1;
}

// The index must be below GetNumTargets(); unlike the index overload of SetMappingAmount, this
// does not test it.
MvPhonemeTargetType MvPhonemeMap::GetTargetType(uint32_t targetIndex) const
{
    return static_cast<MvPhonemeTargetType>(m_targets[targetIndex].type);
}

int32_t MvPhonemeMap::SetTargetType(const MvName& name, MvPhonemeTargetType type)
{
    const int32_t index = FindTarget(name);
    // Changes the first record of that name only. A missing name is no error, which lets
    // SetDefaultTargetTypes run without checking what the map holds.
    if (index >= 0)
        m_targets[static_cast<uint32_t>(index)].type = type;
    return index;
}

// Takes the phoneme as int32, the form in which entries store it. The first match is the only one
// as long as pairs stay unique, which SetMappingAmount ensures and callers of AddMappingEntry must
// ensure themselves.
int32_t MvPhonemeMap::FindEntry(int32_t phoneme, const MvName& target) const
{
    for (uint32_t i = 0; i < m_entries.Length(); ++i)
        if (m_entries[i].phoneme == phoneme && m_entries[i].target == target)
            return static_cast<int32_t>(i);
    return -1;
}

float MvPhonemeMap::GetMappingAmount(MvPhoneme phoneme, const MvName& target) const
{
    const int32_t index = FindEntry(phoneme, target);
    // A pair without an entry and an unknown target both read as 0, so a caller that must tell
    // them apart needs FindTarget.
    return index < 0 ? 0.0f : m_entries[static_cast<uint32_t>(index)].amount;
}

float MvPhonemeMap::GetMappingAmount(MvPhoneme phoneme, uint32_t targetIndex) const
{
    // Goes from index to name and then searches the entries, so each call costs a full scan at
    // worst. The index must be in range.
    return GetMappingAmount(phoneme, m_targets[targetIndex].name);
}

void MvPhonemeMap::SetMappingAmount(MvPhoneme phoneme, const MvName& target, float amount)
{
    // The entry is looked up before the target: a pair that already has one needs no target record
    // to be created.
    const int32_t index = FindEntry(phoneme, target);
    if (index >= 0)
    {
        // An exact comparison, so a tiny amount such as 0.0001 stays as an entry. Removing the
        // entry keeps the target: setting ("W", 0.5) and then ("W", 0) for one phoneme leaves "W"
        // in the target list without that entry.
        if (amount == 0.0f)
            m_entries.Remove(static_cast<uint32_t>(index));
        else
            m_entries[static_cast<uint32_t>(index)].amount = amount;
        return;
    }
    // Runs before the amount is tested, so a zero amount still registers the name. The first
    // default row, "open" with 0.0, creates target 0 and no entry.
    if (FindTarget(target) < 0)
        AddTarget(target, PTT_Basic);
    // Leaving zeros out keeps the table sparse; GetMappingAmount gives 0 for the absent pair
    // anyway.
    if (amount != 0.0f)
        m_entries.PushBack({phoneme, target, amount});
}

void MvPhonemeMap::SetMappingAmount(MvPhoneme phoneme, const char* target, float amount)
{
    SetMappingAmount(phoneme, MvName(target), amount);
}

void MvPhonemeMap::SetMappingAmount(MvPhoneme phoneme, uint32_t targetIndex, float amount)
{
    if (targetIndex >= m_targets.Length())
        return;
    // A copy: adding to the target array must not pull the name from under us.
    const MvName target = m_targets[targetIndex].name;
    SetMappingAmount(phoneme, target, amount);
}

void MvPhonemeMap::AddTarget(const MvName& name, MvPhonemeTargetType type)
{
    m_targets.PushBack({name, type});
}

void MvPhonemeMap::RemoveTarget(const MvName& name)
{
    // A copy, because the caller may pass a reference to a name held inside one of the arrays, and
    // the removals below would change or destroy it.
    const MvName target = name;
    // Walking down from the end means that a removal at i cannot move an entry that is still to be
    // visited. The test before the decrement also ends the unsigned loop at 0 and handles an empty
    // array.
    for (uint32_t i = m_entries.Length(); i-- > 0;)
        if (m_entries[i].target == target)
            m_entries.Remove(i);
    const int32_t index = FindTarget(target);
    if (index >= 0)
        m_targets.Remove(static_cast<uint32_t>(index));
}

// Removes entries only. A target that loses its last entry here stays in the list, so target
// indices do not change.
void MvPhonemeMap::RemovePhonemeMappings(MvPhoneme phoneme)
{
    for (uint32_t i = m_entries.Length(); i-- > 0;)
        if (m_entries[i].phoneme == phoneme)
            m_entries.Remove(i);
}

void MvPhonemeMap::Clear()
{
    m_entries.Clear();
    m_targets.Clear();
}

void MvPhonemeMap::SetDefaultMapping()
{
    // Needed because SetMappingAmount merges into what is there: old targets would otherwise
    // survive and shift the indices of the default ones.
    Clear();
    // Targets get their index from their first row in the table, so "open" is 0, "W" is 1 and
    // "tTeeth" is 8.
    for (const DefaultAmount& row : kDefaultAmounts)
        SetMappingAmount(row.phoneme, row.target, row.amount);
    // Has to follow the loop, which adds each target as basic; before it there would be no records
    // for SetTargetType to find.
    SetDefaultTargetTypes();
}

void MvPhonemeMap::SetDefaultTargetTypes()
{
    // Only these four names are touched. The other default targets keep the type they have, which
    // is basic both after SetDefaultMapping and after loading an old archive.
    SetTargetType("open", PTT_JawOnly);
    SetTargetType("tBack", PTT_TongueOnly);
    SetTargetType("tRoof", PTT_TongueOnly);
    SetTargetType("tTeeth", PTT_TongueOnly);
}

bool MvPhonemeMap::HasAllTargets(const char* const* names, uint32_t count) const
{
    // Tests for a subset: further targets and any order are accepted, and a count of 0 gives true.
    for (uint32_t i = 0; i < count; ++i)
        if (FindTarget(names[i]) < 0)
            return false;
    return true;
}

bool MvPhonemeMap::HasDefaultTargets() const
{
    return HasAllTargets(kDefaultTargets, sizeof(kDefaultTargets) / sizeof(kDefaultTargets[0]));
}

bool MvPhonemeMap::HasLegacyTargets() const
{
    return HasAllTargets(kLegacyTargets, sizeof(kLegacyTargets) / sizeof(kLegacyTargets[0]));
}

bool MvPhonemeMap::operator==(const MvPhonemeMap& other) const
{
    // Equal lengths are checked first, so the loops below can index both maps with one counter.
    if (m_targets.Length() != other.m_targets.Length() || m_entries.Length() != other.m_entries.Length())
        return false;
    // Order counts: two maps with the same targets added in a different order are unequal.
    for (uint32_t i = 0; i < m_targets.Length(); ++i)
        if (m_targets[i].name != other.m_targets[i].name || m_targets[i].type != other.m_targets[i].type)
            return false;
    for (uint32_t i = 0; i < m_entries.Length(); ++i)
    {
        const MvPhonemeMappingEntry& a = m_entries[i];
        const MvPhonemeMappingEntry& b = other.m_entries[i];
        if (a.phoneme != b.phoneme || a.target != b.target || !MvRealEquals(a.amount, b.amount))
            return false;
    }
    return true;
}

namespace {

// Phonemes of the old enumeration that have no counterpart there, each with
// the phoneme whose mappings it copies when an old map is loaded.
struct LegacyCopy
{
    // The phoneme that receives the copies.
    MvPhoneme phoneme;
    // An id of the current enumeration, since the copying runs after the stored ids have been
    // converted.
    MvPhoneme source;
};

// One source may feed several phonemes. A loaded entry (R, "W", 0.7) also yields (RA, "W", 0.7)
// and (RU, "W", 0.7).
constexpr LegacyCopy kLegacyCopies[] = {
    {PHONEME_RA, PHONEME_R},   {PHONEME_RU, PHONEME_R},   {PHONEME_PH, PHONEME_F},    {PHONEME_CX, PHONEME_K},
    {PHONEME_X, PHONEME_K},    {PHONEME_GH, PHONEME_G},   {PHONEME_H, PHONEME_HH},    {PHONEME_TS, PHONEME_T},
    {PHONEME_E, PHONEME_AA},   {PHONEME_EN, PHONEME_AA},  {PHONEME_A, PHONEME_AA},    {PHONEME_AAN, PHONEME_AA},
    {PHONEME_AON, PHONEME_AO}, {PHONEME_O, PHONEME_AO},   {PHONEME_ON, PHONEME_AO},   {PHONEME_UY, PHONEME_W},
    {PHONEME_EU, PHONEME_AO},  {PHONEME_OE, PHONEME_AO},  {PHONEME_OEN, PHONEME_AO},  {PHONEME_UU, PHONEME_W},
    {PHONEME_UX, PHONEME_AX},  {PHONEME_AXR, PHONEME_ER}, {PHONEME_EXR, PHONEME_ER}};

// The legacy id whose entries are dropped: it became silence, as did 40.
constexpr int32_t kDroppedLegacySilence = 41;

// Stored ids outside the enumeration would index the phoneme tables out of
// range; such entries are dropped.
void RemoveEntriesOutside(MvArray<MvPhonemeMappingEntry>& entries, int32_t count)
{
    // The count itself is already outside: with a count of 3, ids 0 to 2 stay while 3 and -1 go.
    // Negative ids are possible because the id is read as a signed int32.
    for (uint32_t i = entries.Length(); i-- > 0;)
        if (entries[i].phoneme < 0 || entries[i].phoneme >= count)
            entries.Remove(i);
}

void WarnAboutSilenceMappings(const MvArray<MvPhonemeMappingEntry>& entries)
{
    // Reports and changes nothing, so such an entry stays in the map. It compares with the current
    // id of silence and therefore has to run after legacy ids are converted.
    for (const MvPhonemeMappingEntry& entry : entries)
        if (entry.phoneme == PHONEME_SIL && entry.amount != 0.0f)
            MV_LOG(Logging::Warning) << "Detected a non-zero mapping to the silence phoneme (SIL -> "
                                     << entry.target.GetAsCstr() << " " << entry.amount
                                     << "). Please ensure your content does not map any targets to the silence phoneme.";
}

}  // namespace

void MvPhonemeMap::ConvertLegacyEntries()
{
    // Comes first, so that MvConvertLegacyPhoneme is given only ids of the old enumeration.
    RemoveEntriesOutside(m_entries, kMvNumLegacyPhonemes);
    // Has to precede the conversion, while 41 still is a legacy id. As 40 and 41 both become
    // silence, keeping both could leave two entries for one (silence, target) pair.
    for (uint32_t i = m_entries.Length(); i-- > 0;)
        if (m_entries[i].phoneme == kDroppedLegacySilence)
            m_entries.Remove(i);
    for (MvPhonemeMappingEntry& entry : m_entries)
        entry.phoneme = MvConvertLegacyPhoneme(entry.phoneme);

    // Copies are collected apart so that a copy is never copied again.
    MvArray<MvPhonemeMappingEntry> copies;
    // Appending to m_entries inside this loop could also move the storage that the inner loop is
    // walking. The copies come out grouped by pair, in table order.
    for (const LegacyCopy& pair : kLegacyCopies)
        for (const MvPhonemeMappingEntry& entry : m_entries)
            if (entry.phoneme == pair.source)
                copies.PushBack({pair.phoneme, entry.target, entry.amount});
    // Copies go behind all the loaded entries, whose own order is kept.
    for (const MvPhonemeMappingEntry& copy : copies)
        m_entries.PushBack(copy);
}

void MvPhonemeMap::Serialize(MvArchive& archive)
{
    MvObject::Serialize(archive);
    // Selects the upgrade path on loading: version 0 has old phoneme ids and untyped targets,
    // version 1 has current ids but still untyped targets, and later versions need neither step.
    const uint16_t version = archive.SerializeClassVersion("MvPhonemeMap");

    // phoneme int32, target name (an index, 4 bytes at least), amount float32
    MvSerializeArray(archive, m_entries, 12, [](MvArchive& a, MvPhonemeMappingEntry& entry) {
        // The field order is the stored format, for reading and writing alike.
        a << entry.phoneme << entry.target << entry.amount;
    });

    // The loading test keeps saves out of this branch, so a map is always written with typed
    // targets.
    if (archive.IsLoading() && version <= 1)
    {
        // Older archives hold bare names here, so they are read into a temporary list and then
        // given a type.
        MvArray<MvName> names;
        MvSerializeArray(archive, names, 4, [](MvArchive& a, MvName& name) { a << name; });
        MvArray<MvPhonemeMappingTarget> targets(names.Length());
        for (const MvName& name : names)
            targets.PushBack({name, PTT_Basic});
        // The targets must be in place before the next test, which looks them up in m_targets.
        m_targets.Swap(targets);
        // The names stand in for the missing types: if all nine defaults are present, the jaw and
        // tongue targets get theirs; otherwise every target stays basic.
        if (HasDefaultTargets())
            SetDefaultTargetTypes();
    }
    else
    {
        MvSerializeArray(archive, m_targets, 8, [](MvArchive& a, MvPhonemeMappingTarget& target) {
            a << target.name << target.type;
        });
    }

    // Saving ends here; the steps below repair or report on loaded data and must not alter a map
    // that is being written.
    if (!archive.IsLoading())
        return;
    // Version 0 ids are checked against the old enumeration inside the conversion, later ones
    // against the current enumeration.
    if (version == 0)
        ConvertLegacyEntries();
    else
        RemoveEntriesOutside(m_entries, kMvNumPhonemes);
    WarnAboutSilenceMappings(m_entries);
}

MV_NAMESPACE_END
