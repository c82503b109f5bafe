// Import of one animation element: attributes and editor-only data, the
// preview settings, phonemes and words, the event template and take, and
// the curves.

#include <charconv>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <tinyxml2.h>

#include "commands/xml/MvXmlActorImportSteps.h"
#include "commands/xml/MvXmlActorValues.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvAnimGroup.h"
#include "runtime/core/MvLog.h"
#include "runtime/core/MvNumeric.h"

using tinyxml2::XMLElement;

// Builds one MvAnim from its XML element and puts it into a group, where it replaces an animation
// of the same name. ImportAnim drives the work on an animation that nobody else sees yet, so a
// failure part way cannot leave a half-read one in the group. The editor-only data is created
// first, as the preview settings and the curve ownership are written into it; phonemes are joined
// into a chain before words are matched against it. Events that were read stay unlinked here and
// are linked once the whole file is in. Only a newly drawn take is linked at once, after the group
// has taken the animation.
MV_NAMESPACE_BEGIN
namespace MvXmlActor {

namespace {

// Stands in the place of a hash and must not be empty: the end of the import fills in a hash
// wherever it finds none, which would make an edited animation count as unedited.
constexpr const char* kEditedAnimMarker = "xml_import_of_edited_anim";

// A 64-bit count for a log line.
struct CountText
{
    explicit CountText(uint64_t value)
    {
        // The largest 64-bit value, 18446744073709551615, has 20 digits, so the 23 characters
        // offered are enough and one byte is left for the terminator.
        const std::to_chars_result r = std::to_chars(text, text + sizeof text - 1, value);
        *r.ptr = '\0';
    }
    char text[24];
};

// Must run before anything else asks for the editor-only data, which does not exist until it is
// created here.
void ImportEditorOnlyData(MvAnim& anim, const XMLElement* element)
{
    anim.CreateEditorOnlyData();
    MvAnimEditorOnlyData& data = *anim.GetEditorOnlyData();
    data.SetLanguage(ReadString(element, "language"));
    data.SetAnalysisActor(ReadString(element, "analysis_actor"));
    data.SetAudioPathFull(Utf8ToAscii(element->Attribute("audio_path_full")));
    data.SetTextFileOriginalEncoding(ReadString(element, "text_file_original_encoding"));
    // An animation without the attribute counts as edited. With 0 no marker is set, and the hash
    // is computed after the import.
    int32_t edited = 1;
    QueryIntAttribute(element, "has_been_edited", edited);
    if (edited == 1)
        data.SetOriginalBytesHash(MvString(kEditedAnimMarker));
    data.SetAudioFileHash(ReadString(element, "audio_file_hash"));
    data.SetTextFileHash(ReadString(element, "text_file_hash"));
}

// All or nothing: if the name or one of the six numbers is missing, the animation keeps the
// settings it had, without a log line. An unknown blend mode alone is replaced and reported.
void ImportPreviewSettings(MvAnimEditorOnlyData& data, const XMLElement* element, const GroupAnimText& where)
{
    const char* name = element->Attribute("name");
    float start = 0.0f;
    float blendIn = 0.0f;
    float blendOut = 0.0f;
    float length = 0.0f;
    int32_t loop = 0;
    int32_t blendMode = 0;
    if (!name || !*name || QueryFloatAttribute(element, "start", start) != QR_Read ||
        QueryFloatAttribute(element, "blend_in", blendIn) != QR_Read ||
        QueryFloatAttribute(element, "blend_out", blendOut) != QR_Read ||
        QueryFloatAttribute(element, "length", length) != QR_Read ||
        QueryIntAttribute(element, "loop", loop) != QR_Read ||
        QueryIntAttribute(element, "blend_mode", blendMode) != QR_Read)
        return;
    MvPreviewAnimationSettings settings;
    settings.SetAnimName(MvString(name));
    settings.SetStart(start);
    settings.SetBlendIn(blendIn);
    settings.SetBlendOut(blendOut);
    settings.SetLength(length);
    settings.SetLoop(loop != 0);
    if (blendMode != MvPreviewAnimationSettings::kMovaraBlending &&
        blendMode != MvPreviewAnimationSettings::kNormalBlending)
    {
        MV_LOG(Logging::Warning) << "Invalid blend_mode [" << blendMode << "] for animation " << where;
        blendMode = MvPreviewAnimationSettings::kMovaraBlending;
    }
    settings.SetBlendMode(blendMode);
    data.SetPreviewAnimationSettings(settings);
}

// The last phoneme whose start (or end) equals the time within 2^-23, as
// the word list matches them, or -1. The phonemes read form one rising
// chain, so a binary search finds it where a scan per word would make long
// lists quadratic.
int32_t FindBoundary(const MvPhonWordList& list, float time, bool start)
{
    int32_t lo = 0;
    int32_t hi = static_cast<int32_t>(list.GetNumPhonemes());
    auto at = [&](int32_t k) { return start ? list.GetPhonemeStartTime(k) : list.GetPhonemeEndTime(k); };
    // The first phoneme whose time minus the given one reaches the tolerance.
    while (lo < hi)
    {
        const int32_t mid = lo + (hi - lo) / 2;
        if (at(mid) - time < 1.1920929e-07f)
            lo = mid + 1;
        else
            hi = mid;
    }
    // Takes the last phoneme before the cut, if there is one. With ends 0.5, 1.0 and 1.5, time 1.0
    // stops the search at lo = 2 and gives phoneme 1. Time 1.2 stops there as well, but 1.0 does
    // not equal it, so the result is -1.
    return lo > 0 && MvRealEquals(at(lo - 1), time) ? lo - 1 : -1;
}

// Times of phoneme boundaries that the import moved, by the phoneme that
// now holds them, so that a word written against the file's times finds
// its phonemes still.
class MovedBoundaries
{
public:
    void Add(float time, int32_t phoneme) { m_times.emplace(time, phoneme); }
    int32_t Find(float time) const
    {
        // The nearest time at most 2^-23 below or above, as the list matches times.
        for (auto it = m_times.lower_bound(time - 1.1920929e-07f); it != m_times.end() && it->first <= time + 1.1920929e-07f;
             ++it)
            if (MvRealEquals(it->first, time))
                return it->second;
        return -1;
    }

private:
    // A multimap, because more than one phoneme may have given up the same time; equal times stay
    // in the order they were added.
    std::multimap<float, int32_t> m_times;
};

// The phonemes are read into one unbroken chain, so that what is exported
// afterwards reads back whole: a phoneme that cannot be taken (an unknown
// name) and a gap between two phonemes are covered by the phoneme before
// them, and a phoneme that starts before the chain's end keeps only what
// lies past it.
void ImportPhonemes(MvAnim& anim, const XMLElement* phonemes, const XMLElement* words, const GroupAnimText& where)
{
    MvPhonWordList& list = anim.GetPhonWordList();
    std::vector<MvPhonemeEntry> chain;
    MovedBoundaries movedStarts;
    MovedBoundaries movedEnds;
    // Notes the old end before overwriting it, so that a word which ended there can still be
    // matched. The chain must not be empty.
    auto extendLast = [&](float end) {
        movedEnds.Add(chain.back().end, static_cast<int32_t>(chain.size() - 1));
        chain.back().end = end;
    };
    for (const XMLElement* p = phonemes->FirstChildElement(); p; p = p->NextSiblingElement())
    {
        float start = 0.0f;
        float end = 0.0f;
        // Written as a negation so that a NaN is refused along with an empty or reversed span.
        if (QueryFloatAttribute(p, "start", start) != QR_Read || QueryFloatAttribute(p, "end", end) != QR_Read ||
            !(end > start))
        {
            MV_LOG(Logging::Error) << "Nonsensical phoneme definition detected!";
            continue;
        }
        bool startMoved = false;
        if (!chain.empty() && start != chain.back().end)
        {
            MV_LOG(Logging::Error) << "Disjoint phoneme list detected!";
            // Nothing of this phoneme lies past the end of the chain, so it is dropped and its
            // times are not noted.
            if (!(end > chain.back().end))
                continue;
            // Only a flag for now: the name may still turn out unknown, and then no phoneme would
            // exist to hold the moved start. In the other case there is a gap: after a phoneme
            // from 0 to 0.5, one starting at 0.7 stretches the first to 0.7 and notes 0.5 as its
            // old end.
            if (start < chain.back().end)
                startMoved = true;
            else
                extendLast(start);
        }
        const MvPhoneme phoneme = MvGetPhonemeFromName(p->Attribute("phoneme"));
        if (!MvIsValidPhoneme(phoneme))
        {
            const char* name = p->Attribute("phoneme");
            MV_LOG(Logging::Error) << "Phoneme id out-of-range! The phoneme \"" << LogText(name ? name : "").Get()
                                   << "\" of animation " << where << " is no known phoneme; "
                                   << (chain.empty() ? "it is left out." : "the phoneme before it takes its time.");
            // With a phoneme from 0 to 0.5 and an unknown one from 0.5 to 0.8, the first now ends
            // at 0.8 and 0.5 is noted. At the head of the list there is nothing to stretch, so the
            // chain begins with the next usable phoneme.
            if (!chain.empty())
                extendLast(end);
            continue;
        }
        MvPhonemeEntry entry;
        entry.phoneme = phoneme;
        entry.start = start;
        entry.end = end;
        if (startMoved)
        {
            // The size before the push is the index this phoneme will get. After a chain ending at
            // 0.5, a phoneme from 0.4 to 1.0 is stored as 0.5 to 1.0, and 0.4 is noted as its old
            // start.
            movedStarts.Add(start, static_cast<int32_t>(chain.size()));
            entry.start = chain.back().end;
        }
        chain.push_back(entry);
    }
    // The animation is new and its list empty, so positions in the chain are also positions in the
    // list. The noted indices depend on that when the words are matched below.
    for (const MvPhonemeEntry& entry : chain)
        list.AppendPhonemeEntry(entry);
    if (!words)
        return;
    for (const XMLElement* w = words->FirstChildElement(); w; w = w->NextSiblingElement())
    {
        float start = 0.0f;
        float end = 0.0f;
        int32_t first = -1;
        int32_t last = -1;
        if (QueryFloatAttribute(w, "start", start) == QR_Read && QueryFloatAttribute(w, "end", end) == QR_Read)
        {
            // Boundaries as they now stand come first, and the noted ones only when none fits. If
            // a time does not read, both indices stay -1 and the word is skipped below.
            first = FindBoundary(list, start, true);
            if (first < 0)
                first = movedStarts.Find(start);
            // Its first phonemes were covered by the phoneme before, which
            // belongs to the word before: it starts with the next one left.
            if (first < 0)
            {
                // If the unknown phoneme from 0.5 to 0.8 was covered by phoneme 0, a word starting
                // at 0.5 finds 0 here and begins with phoneme 1, provided there is one.
                const int32_t covering = movedEnds.Find(start);
                if (covering >= 0 && static_cast<uint32_t>(covering) + 1 < list.GetNumPhonemes())
                    first = covering + 1;
            }
            last = FindBoundary(list, end, false);
            if (last < 0)
                last = movedEnds.Find(end);
        }
        const MvWString text = Utf8ToWide(w->GetText());
        // A word made up only of covered phonemes ends up here. For one from 0.5 to 0.8 in that
        // example, the start gives phoneme 1 and the end gives phoneme 0, so nothing is left to
        // group.
        if (first < 0 || last < first)
        {
            MV_LOG(Logging::Warning) << "Skipping the word \"" << LogText(WideToUtf8(text).c_str()).Get()
                                     << "\" of animation " << where
                                     << ": its start and end are not the start and end of its phonemes.";
            continue;
        }
        const uint32_t before = list.GetNumWords();
        list.GroupPhonemes(text, first, last);
        // A word that overlaps no other raises the count by exactly one; a smaller rise shows that
        // earlier words had to go.
        if (list.GetNumWords() != before + 1)
            MV_LOG(Logging::Warning) << "The word \"" << LogText(WideToUtf8(text).c_str()).Get()
                                     << "\" of animation " << where << " replaces the words it overlaps.";
    }
}

// The group and animation an event plays; false (with its lines) when
// either is missing.
bool ReadEventTarget(const XMLElement* element, MvName& group, MvName& anim)
{
    // Both names are read before either is judged, so an event that lacks both gets both lines.
    const bool hasGroup = ReadName(element, "group", group) == QR_Read;
    const bool hasAnim = ReadName(element, "anim", anim) == QR_Read;
    if (!hasGroup)
        MV_LOG(Logging::Error) << "The event group has no name!";
    if (!hasAnim)
        MV_LOG(Logging::Error) << "The event animation has no name!";
    return hasGroup && hasAnim;
}

// Each end that reads replaces the corresponding end of the range.
MvRange ReadRange(const XMLElement* element, const char* minName, const char* maxName, MvRange range)
{
    QueryFloatAttribute(element, minName, range.min);
    QueryFloatAttribute(element, maxName, range.max);
    return range;
}

// Without a group and an animation name the event is dropped. Other problems cost only the value
// concerned, and the event keeps what its constructor gave it.
void ImportTemplateEvent(const XMLElement* element, MvChildEventGroup& group)
{
    MvName groupName;
    MvName animName;
    if (!ReadEventTarget(element, groupName, animName))
        return;
    MvChildEvent event(groupName, animName);
    int32_t id = -1;
    if (QueryIntAttribute(element, "id", id) == QR_Read)
    {
        if (id < 0)
            MV_LOG(Logging::Error) << "Out-of-range event id detected in event template for event "
                                   << GroupAnimText(groupName, animName) << "!";
        else
            event.SetId(id);
    }
    // Each call starts from the range the event already has, so a file that gives only start_max
    // changes the upper end and leaves the lower one. The same holds for the ranges that follow.
    MvRange range = ReadRange(element, "start_min", "start_max", event.GetStartRange());
    event.SetStartRange(range.min, range.max);
    range = ReadRange(element, "magnitude_min", "magnitude_max", event.GetMagnitudeRange());
    event.SetMagnitudeRange(range.min, range.max);
    range = ReadRange(element, "duration_min", "duration_max", event.GetDurationRange());
    event.SetDurationRange(range.min, range.max);
    range = ReadRange(element, "blendin_min", "blendin_max", event.GetBlendInRange());
    event.SetBlendInRange(range.min, range.max);
    range = ReadRange(element, "blendout_min", "blendout_max", event.GetBlendOutRange());
    event.SetBlendOutRange(range.min, range.max);
    float probability = 1.0f;
    QueryFloatAttribute(element, "probability", probability);
    event.SetProbability(probability);
    range = ReadRange(element, "sc_duration_min", "sc_duration_max", event.GetSpawnConditionDurationRange());
    event.SetSpawnConditionDurationRange(range.min, range.max);
    range = ReadRange(element, "sc_magnitude_min", "sc_magnitude_max", event.GetSpawnConditionMagnitudeRange());
    event.SetSpawnConditionMagnitudeRange(range.min, range.max);
    range = ReadRange(element, "sc_start_min", "sc_start_max", event.GetSpawnConditionStartRange());
    event.SetSpawnConditionStartRange(range.min, range.max);
    // The switches are asked for one state only. If the attribute does not say that, the event
    // keeps its own setting.
    if (IsSwitchOn(element, "persist"))
        event.SetPersist(true);
    if (IsSwitchOff(element, "magnitude_scaling"))
        event.SetMagnitudeScaling(false);
    if (IsSwitchOff(element, "duration_scaling"))
        event.SetDurationScaling(false);
    if (IsSwitchOn(element, "blend_unscaled"))
        event.SetBlendUnscaled(true);
    if (IsSwitchOn(element, "blend_use_parent"))
        event.SetBlendUseParent(true);
    MvName payload;
    if (ReadName(element, "payload", payload) == QR_Read)
        event.SetPayload(payload);
    // The weight belongs to the event's place in the group, not to the event, and is 1 when
    // absent.
    float weight = 1.0f;
    QueryFloatAttribute(element, "weight", weight);
    group.AddEvent(event, weight);
}

// Each event group element is one group of the template, as written.
void ImportTemplate(MvAnim& anim, const XMLElement* events)
{
    MvEventTemplate eventTemplate;
    for (const XMLElement* g = events->FirstChildElement(); g; g = g->NextSiblingElement())
    {
        MvChildEventGroup group;
        for (const XMLElement* e = g->FirstChildElement(); e; e = e->NextSiblingElement())
            ImportTemplateEvent(e, group);
        // A group in which no event could be used is not added, so the template holds no empty
        // groups.
        if (group.GetNumEvents() > 0)
            eventTemplate.AddGroup(group);
    }
    anim.SetEventTemplate(eventTemplate);
}

// A non-negative id attribute into set; negative ones are reported.
template <typename Setter>
void ReadTakeId(const XMLElement* element, const char* name, const char* what, const GroupAnimText& where,
                Setter set)
{
    // An absent id is left alone without a log line, unlike an absent value in ReadTakeValue. The
    // setter is called only with an id of 0 or more.
    int32_t id = 0;
    if (QueryIntAttribute(element, name, id) != QR_Read)
        return;
    if (id < 0)
        MV_LOG(Logging::Error) << "Out-of-range " << what << " detected in event take for event " << where << "!";
    else
        set(id);
}

// A value that does not read is reported, but the event still goes into the take with the value it
// was constructed with.
template <typename Setter>
void ReadTakeValue(const XMLElement* element, const char* name, const GroupAnimText& where, Setter set)
{
    float value = 0.0f;
    if (QueryFloatAttribute(element, name, value) == QR_Read)
        set(value);
    else
        MV_LOG(Logging::Error) << "Missing " << name << " detected in event take for event " << where << "!";
}

void ImportTakeEvent(const XMLElement* element, MvEventList& take)
{
    MvName groupName;
    MvName animName;
    if (!ReadEventTarget(element, groupName, animName))
        return;
    const GroupAnimText where(groupName, animName);
    MvEvent event(groupName, animName);
    ReadTakeId(element, "id", "event id", where, [&](int32_t id) { event.SetId(id); });
    ReadTakeId(element, "parent_id", "parent id", where, [&](int32_t id) { event.SetParentId(id); });
    ReadTakeId(element, "template_parent_id", "template parent id", where,
               [&](int32_t id) { event.SetTemplateId(id); });
    const char* revision = element->Attribute("revision_id");
    // Read through its text because the attribute query yields just 32 bits. An empty string
    // counts as absent. Negative numbers are refused before the cast, which therefore cannot
    // change the value.
    if (revision && *revision)
    {
        int64_t value = -1;
        if (!ParseInt64(revision, value) || value < 0)
            MV_LOG(Logging::Error) << "Out-of-range revision id detected in event take for event " << where << "!";
        else
            event.SetRevision(static_cast<uint64_t>(value));
    }
    ReadTakeValue(element, "start_time", where, [&](float v) { event.SetStartTime(v); });
    ReadTakeValue(element, "duration_scale", where, [&](float v) { event.SetDurationScale(v); });
    ReadTakeValue(element, "magnitude_scale", where, [&](float v) { event.SetMagnitude(v); });
    ReadTakeValue(element, "blendin_time", where, [&](float v) { event.SetBlendIn(v); });
    ReadTakeValue(element, "blendout_time", where, [&](float v) { event.SetBlendOut(v); });
    if (IsSwitchOn(element, "persist"))
        event.SetPersist(true);
    MvName payload;
    if (ReadName(element, "payload", payload) == QR_Read)
        event.SetPayload(payload);
    take.AddEvent(event);
}

// Sets the take even if no event could be read; the element's presence alone keeps ImportAnim from
// drawing a new one.
void ImportTake(MvAnim& anim, const XMLElement* eventTake)
{
    MvEventList take;
    for (const XMLElement* e = eventTake->FirstChildElement(); e; e = e->NextSiblingElement())
        ImportTakeEvent(e, take);
    // Not sorted here: a take is ordered by where its events end, known only
    // once they are linked, which sorts it if it needs to. Sorting by the
    // start times first would reorder events that end together.
    anim.SetEventTake(take);
}

// The curves of one animation element. A curve of a name read before
// replaces the earlier one and takes its place at the end, as removing and
// adding would; all are handed over at once.
class CurveCollector
{
public:
    void Add(const MvAnimCurve& curve, bool ownedByAnalysis)
    {
        // Ownership is kept by name and not by position, so it remains when a later curve of the
        // same name takes over.
        if (ownedByAnalysis)
            m_owned.insert(curve.GetName().GetEntry());
        const MvNameEntry* name = curve.GetName().GetEntry();
        const auto found = m_index.find(name);
        // The earlier curve is only marked, because removing it would shift the positions in
        // m_index. Curves A, B, A leave the marks true, false, false, and HandTo passes on B and
        // then the second A.
        if (found != m_index.end())
            m_replaced[found->second] = true;
        m_index[name] = m_curves.Length();
        m_curves.PushBack(curve);
        m_replaced.push_back(false);
    }
    // The animation's editor-only data is fresh: it owns no curve yet.
    void HandTo(MvAnim& anim)
    {
        MvArray<MvAnimCurve> kept(m_curves.Length());
        for (uint32_t i = 0; i < m_curves.Length(); ++i)
            if (!m_replaced[i])
                kept.PushBack(m_curves[i]);
        anim.AddAnimCurves(kept);
        // Runs after the curves are in the animation, over those that were kept. The editor-only
        // data must exist by now; ImportAnim creates it well before.
        for (const MvAnimCurve& curve : kept)
            if (m_owned.count(curve.GetName().GetEntry()))
                anim.GetEditorOnlyData()->AddCurveOwnership(curve.GetName(), true);
    }

private:
    MvArray<MvAnimCurve> m_curves;
    // Runs parallel to m_curves, one mark for each curve added.
    std::vector<bool> m_replaced;
    std::unordered_map<const MvNameEntry*, uint32_t> m_index;
    std::unordered_set<const MvNameEntry*> m_owned;
};

// Takes a curve whole or not at all: a wrong count means that the values can no longer be assigned
// to keys with certainty, so no part of it is used.
void ImportCurve(CurveCollector& collector, const XMLElement* element)
{
    MvName name;
    if (ReadName(element, "name", name) != QR_Read)
    {
        MV_LOG(Logging::Error) << "The curve has no name!";
        return;
    }
    const LogText curveText(name.GetAsCstr());
    int32_t numKeys = 0;
    if (QueryIntAttribute(element, "num_keys", numKeys) != QR_Read)
    {
        MV_LOG(Logging::Error) << "Failed to read num_keys for curve \"" << curveText.Get() << "\"!";
        return;
    }
    // Has to come before the cast to unsigned below, which would turn a negative count into a huge
    // one.
    if (numKeys < 0)
    {
        MV_LOG(Logging::Error) << "Negative key count in curve \"" << curveText.Get() << "\"!";
        return;
    }
    MvArray<float> values;
    SplitFloats(element->GetText(), values);
    // Four values a key, counted in 64 bits: 4 x num_keys overflows 32.
    const uint64_t expected = 4u * static_cast<uint64_t>(numKeys);
    // num_keys 2 needs 8 values, and 7 or 9 cost the curve. In 32 bits, 1073741824 keys would give
    // 4294967296 and wrap to 0, matching a curve without any values.
    if (expected != values.Length())
    {
        MV_LOG(Logging::Error) << "Invalid key format in curve \"" << curveText.Get() << "\"! Expected "
                               << CountText(expected).text << " key values but found " << values.Length()
                               << " values instead.";
        return;
    }
    MvAnimCurve curve;
    curve.SetName(name);
    // The length equals four times num_keys by now, so k + 3 stays inside the array.
    for (uint32_t k = 0; k < values.Length(); k += 4)
        curve.InsertKey(MvAnimKey(values[k], values[k + 1], values[k + 2], values[k + 3]));
    const char* owner = element->Attribute("owner");
    // Any other owner, or none, means that the curve is not recorded as owned by the analysis.
    collector.Add(curve, owner && EqualsNoCase(owner, "analysis"));
}

// Makes a take from the template for an animation whose file has none. It passes the animation's
// start and end times, so phonemes and curves have to be in place. On failure the animation keeps
// the take it had.
void DrawNewTake(MvActor& actor, MvAnim& anim, const GroupAnimText& where)
{
    MV_LOG(Logging::Warning) << "The animation did not contain an event take. Generating a new take.";
    MvEventList take;
    int32_t nextEventId = 0;
    if (anim.GetEventTemplate().CreateTake(&actor, take, nextEventId, -1, 0.0f, 1.0f, 1.0f, anim.GetStartTime(),
                                           anim.GetEndTime(), -1) != MV_ERROR_SUCCESS)
    {
        MV_LOG(Logging::Error) << "Failed to create take for animation " << where << "!";
        return;
    }
    // Linked again with the other animations at the end of the import, when those further down the
    // file are in the actor too.
    take.Link(&actor);
    anim.SetEventTake(take);
}

}  // namespace

// Only an absent or unreadable name, or a group that refuses the animation, costs the whole
// element.
void ImportAnim(ImportContext& context, MvAnimGroup& group, const XMLElement* element)
{
    MvName name;
    if (ReadName(element, "name", name) != QR_Read)
    {
        MV_LOG(Logging::Error) << "The animation has no name!";
        return;
    }
    const GroupAnimText where(group.GetName(), name);
    // Owned here until the group takes it.
    std::unique_ptr<MvAnim> anim(new MvAnim());
    anim->SetName(name);
    MV_LOG(Logging::Detail) << "Adding animation " << where;

    // A file without a frame rate gets the lowest one allowed. A refused rate is reported and the
    // import goes on.
    float frameRate = MvAnim::kMinFrameRate;
    QueryRawFloatAttribute(element, "frame_rate", frameRate);
    if (!anim->SetFrameRate(frameRate))
        MV_LOG(Logging::Warning) << "Invalid frame_rate [" << frameRate << "] for animation " << where;

    ImportEditorOnlyData(*anim, element);
    anim->SetAudioPath(Utf8ToAscii(element->Attribute("audio_path")));
    anim->SetAudioName(Utf8ToAscii(element->Attribute("audio_name")));
    int32_t audioIndex = -1;
    QueryIntAttribute(element, "audio_index", audioIndex);
    anim->SetAudioIndex(audioIndex);

    MvAnimEditorOnlyData& data = *anim->GetEditorOnlyData();
    if (const XMLElement* text = element->FirstChildElement("analysis_text"))
        data.SetAnalysisText(Utf8ToWide(text->GetText()));
    if (const XMLElement* preview = element->FirstChildElement("preview_anim"))
        ImportPreviewSettings(data, preview, where);
    // Words are read only together with phonemes, since a word is a range of them; a words element
    // on its own is passed over.
    if (const XMLElement* phonemes = element->FirstChildElement("phonemes"))
        ImportPhonemes(*anim, phonemes, element->FirstChildElement("words"), where);
    if (const XMLElement* events = element->FirstChildElement("events"))
        ImportTemplate(*anim, events);
    const XMLElement* eventTake = element->FirstChildElement("event_take");
    // The presence of the element decides, not its content: an empty event_take means an animation
    // without events, and no new take is drawn for it.
    if (eventTake)
        ImportTake(*anim, eventTake);
    if (const XMLElement* curves = element->FirstChildElement("curves"))
    {
        // Lives through the whole loop, because whether a curve is replaced is known only after
        // the last one.
        CurveCollector collector;
        for (const XMLElement* c = curves->FirstChildElement(); c; c = c->NextSiblingElement())
            ImportCurve(collector, c);
        collector.HandTo(*anim);
    }

    // Makes way for the new animation, so of two with the same name in a group the later one
    // stays. This comes only after the reading, when nothing but the add can still fail.
    group.RemoveAnim(name);
    // If the group refuses, the unique_ptr still owns the animation and deletes it on return.
    if (!group.AddAnimAtPath(anim.get(), ""))
    {
        MV_LOG(Logging::Error) << "Failed to add the animation \"" << LogText(name.GetAsCstr()).Get()
                               << "\" to the group \"" << LogText(group.GetNameAsCstr()).Get() << "\"!";
        return;
    }
    // The group owns the animation from here on, and the reference stays usable because the group
    // holds the same object.
    MvAnim& added = *anim.release();
    // Comes after the add, so that the take is created and linked against an actor that already
    // contains this animation.
    if (!eventTake)
        DrawNewTake(context.actor, added, where);
}

}  // namespace MvXmlActor
MV_NAMESPACE_END
