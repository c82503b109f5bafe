/*
 * Holds an animation's curves, event take and audio references, and derives two pairs of time
 * bounds from them. The methods that edit the curve list, or replace or link the take, end in
 * FindBounds; code that changes either through the mutable getters has to call it, or WidenBounds
 * for one added event. Compress moves curves from the plain to the compressed array under the same
 * name, so the name identifies a curve in both. Serialize handles loading and saving with one
 * field order and hands older versions to SerializeLegacy, which works out the bounds that it does
 * not read.
 */
#include "runtime/animation/MvAnim.h"

#include <algorithm>
#include <cmath>

#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/core/MvArchiveArray.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvLog.h"
#include "runtime/core/MvNumeric.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvAnim, MvNamedObject, 10)

namespace {

// Marks "nothing seen yet" in FindBounds: the first real time replaces it in either direction.
constexpr float kLargestFloat = 3.4028235e38f;
constexpr uint32_t kBytesPerCurve = 12;
constexpr uint32_t kBytesPerKey = 20;
constexpr uint32_t kBytesPerCompressedCurve = 4;

// Nominal size for the log figures in Compress, not a measure of memory: a curve with 10 keys
// counts as 12 + 20 * 10 = 212 bytes.
uint32_t PlainCurveBytes(const MvArray<MvAnimCurve>& curves)
{
    uint32_t bytes = 0;
    for (const MvAnimCurve& curve : curves)
        bytes += kBytesPerCurve + kBytesPerKey * curve.GetNumKeys();
    return bytes;
}

int32_t PercentOf(uint32_t part, uint32_t whole)
{
    return MvRoundToInt(100.0f * static_cast<float>(part) / static_cast<float>(whole));
}

}  // namespace

MvAnim::MvAnim()
    : m_startTime(0.0f), m_endTime(0.0f), m_curveStartTime(0.0f), m_curveEndTime(0.0f), m_editorOnlyData(nullptr),
      m_audioIndex(-1), m_auxiliaryValue(0), m_frameRate(24.0f)
{
}

// The pointer must be null before CopyFrom runs, because CopyFrom deletes whatever block it finds
// there.
MvAnim::MvAnim(const MvAnim& other) : MvNamedObject(other), MvDataContainer(other), m_editorOnlyData(nullptr)
{
    CopyFrom(other);
}

MvAnim& MvAnim::operator=(const MvAnim& other)
{
    // Without this test a self-assignment would delete the studio data in CopyFrom and then copy
    // from the freed block.
    if (this != &other)
    {
        MvNamedObject::operator=(other);
        MvDataContainer::operator=(other);
        CopyFrom(other);
    }
    return *this;
}

MvAnim::~MvAnim()
{
    delete m_editorOnlyData;
}

// Copies the members of this class only; the callers copy the two bases. The bounds are copied
// too, not recomputed. A new member has to be added here, as both the copy constructor and the
// assignment rely on it.
void MvAnim::CopyFrom(const MvAnim& other)
{
    m_curves = other.m_curves;
    m_compressedCurves = other.m_compressedCurves;
    m_startTime = other.m_startTime;
    m_endTime = other.m_endTime;
    m_curveStartTime = other.m_curveStartTime;
    m_curveEndTime = other.m_curveEndTime;
    m_eventTake = other.m_eventTake;
    m_eventTemplate = other.m_eventTemplate;
    m_phonWordList = other.m_phonWordList;
    delete m_editorOnlyData;
    // A deep copy, since each animation deletes its own block.
    m_editorOnlyData = other.m_editorOnlyData ? new MvAnimEditorOnlyData(*other.m_editorOnlyData) : nullptr;
    m_audioPath = other.m_audioPath;
    m_audioName = other.m_audioName;
    m_audioIndex = other.m_audioIndex;
    m_auxiliaryValue = other.m_auxiliaryValue;
    m_frameRate = other.m_frameRate;
}

// Linear search that gives the first match, or -1. The index holds only until curves are inserted
// or removed.
int32_t MvAnim::FindAnimCurve(const MvName& name) const
{
    for (uint32_t i = 0; i < m_curves.Length(); ++i)
        if (m_curves[i].GetName() == name)
            return static_cast<int32_t>(i);
    return -1;
}

int32_t MvAnim::FindCompressedAnimCurve(const MvName& name) const
{
    for (uint32_t i = 0; i < m_compressedCurves.Length(); ++i)
        if (m_compressedCurves[i].GetName() == name)
            return static_cast<int32_t>(i);
    return -1;
}

bool MvAnim::AddAnimCurve(const MvAnimCurve& curve)
{
    if (FindAnimCurve(curve.GetName()) >= 0)
        return false;
    m_curves.PushBack(curve);
    FindBounds();
    return true;
}

bool MvAnim::AddAnimCurves(const MvArray<MvAnimCurve>& curves)
{
    // Sorted name entries show a repeat in one pass, where a lookup per curve
    // would make large animations quadratic.
    MvArray<const MvNameEntry*> names(m_curves.Length() + curves.Length());
    // The names already held join the list, so one pass finds a clash with them as well as a
    // repeat among the new curves. With A and B held, adding C and C is refused, and so is adding
    // B.
    for (const MvAnimCurve& curve : m_curves)
        names.PushBack(curve.GetName().GetEntry());
    for (const MvAnimCurve& curve : curves)
        names.PushBack(curve.GetName().GetEntry());
    std::sort(names.begin(), names.end());
    // Equal names share one entry, so after sorting a repeat shows as two equal neighbours. The
    // test comes before the first append, which is what leaves the animation untouched on failure.
    if (std::adjacent_find(names.begin(), names.end()) != names.end())
        return false;
    // A full array grows by one place at a time, so without the reserve each append could move all
    // the curves.
    m_curves.Reserve(m_curves.Length() + curves.Length());
    for (const MvAnimCurve& curve : curves)
        m_curves.PushBack(curve);
    FindBounds();
    return true;
}

bool MvAnim::InsertAnimCurve(const MvAnimCurve& curve, int32_t index)
{
    if (FindAnimCurve(curve.GetName()) >= 0)
        return false;
    // The sign is tested first because the cast would turn -1 into a huge index. With 3 curves, 0
    // to 2 insert at that place, while -1, 3 and above append.
    if (index < 0 || static_cast<uint32_t>(index) >= m_curves.Length())
        m_curves.PushBack(curve);
    else
        m_curves.Insert(curve, static_cast<uint32_t>(index));
    FindBounds();
    return true;
}

bool MvAnim::RemoveAnimCurve(const MvName& name)
{
    const int32_t index = FindAnimCurve(name);
    if (index < 0)
        return false;
    m_curves.Remove(static_cast<uint32_t>(index));
    FindBounds();
    return true;
}

void MvAnim::FindBounds()
{
    float start = kLargestFloat;
    float end = -kLargestFloat;
    for (const MvAnimCurve& curve : m_curves)
    {
        float lo, hi;
        curve.GetTimeRange(lo, hi);
        start = MvMin(start, lo);
        end = MvMax(end, hi);
    }
    for (const MvCompressedAnimCurve& curve : m_compressedCurves)
    {
        float lo, hi;
        // Compressed curves need the frame rate to give their times, so m_frameRate must be
        // current before this runs.
        curve.GetTimeRange(lo, hi, m_frameRate);
        start = MvMin(start, lo);
        end = MvMax(end, hi);
    }
    // The curve bounds are stored here, before the events are looked at, so that they cover the
    // curves alone.
    m_curveStartTime = MvMin(start, 0.0f);
    // An untouched end mark means there are no curves at all, which gives 0.
    m_curveEndTime = end == -kLargestFloat ? 0.0f : end;
    for (uint32_t i = 0; i < m_eventTake.GetNumEvents(); ++i)
    {
        const MvEvent& event = m_eventTake.GetEvent(i);
        // Unlinked, an event has no span yet: one of this animation would
        // count its start, and the bounds that its link reads would then
        // depend on whether the take was linked before (an imported take
        // reordered on its next import). One that never links never counts.
        if (event.GetAnim() == this || !event.GetAnim())
            continue;
        // Events widen the running values that the curves left. With curves from 0 to 2 and an
        // event spanning 1.5 to 3.5, the end becomes 3.5 while the curve end stays 2.
        start = MvMin(start, event.GetSpanStart());
        end = MvMax(end, event.GetSpanEnd());
    }
    m_startTime = MvMin(start, 0.0f);
    m_endTime = end == -kLargestFloat ? 0.0f : end;
}

void MvAnim::WidenBounds(const MvEvent& event)
{
    // Has to skip the same events as FindBounds, or the two would disagree on the same take.
    if (event.GetAnim() == this || !event.GetAnim())
        return;
    // Folds one event into the stored bounds without walking the curves: 0 to 2 and a span of -0.5
    // to 1 give -0.5 to 2. This can only widen, so removing or moving an event needs FindBounds.
    m_startTime = MvMin(m_startTime, event.GetSpanStart());
    m_endTime = MvMax(m_endTime, event.GetSpanEnd());
}

bool MvAnim::SetFrameRate(float frameRate)
{
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    // The earlier rate stays in force.
    if (!(frameRate >= kMinFrameRate && frameRate <= kMaxFrameRate))
    {
        MV_LOG(Logging::Error) << "An attempt to set an invalid frame rate of " << frameRate << " on animation \""
                               << GetNameAsCstr() << "\" was ignored";
        return false;
    }
    m_frameRate = frameRate;
    return true;
}

void MvAnim::SetEventTake(const MvEventList& take)
{
    m_eventTake = take;
    // Runs on the stored copy, so the caller's list is left as it was.
    m_eventTake.RebuildGroupNames();
    FindBounds();
}

void MvAnim::LinkEvents(MvActorLookup* actor)
{
    // Linking comes first because FindBounds passes over events that have no animation yet; in the
    // other order their spans would be missed.
    m_eventTake.Link(actor);
    FindBounds();
}

bool MvAnim::CreateEditorOnlyData()
{
    if (m_editorOnlyData)
        return false;
    m_editorOnlyData = new MvAnimEditorOnlyData();
    return true;
}

bool MvAnim::DestroyEditorOnlyData()
{
    if (!m_editorOnlyData)
        return false;
    delete m_editorOnlyData;
    // The null marks the block as gone for the destructor, CopyFrom and a later
    // CreateEditorOnlyData, which all test or delete this pointer.
    m_editorOnlyData = nullptr;
    return true;
}

// Compressed curves held from an earlier call are kept: compressing an
// already published animation again must not lose them. One is replaced
// only when a plain curve of its name is compressed anew.
void MvAnim::Compress(float frameRate, uint32_t aggressiveness)
{
    frameRate = MvClamp(frameRate, kMinFrameRate, kMaxFrameRate);
    // True only for NaN, which a clamp built on comparisons can let through. After this
    // SetFrameRate cannot refuse the rate.
    if (frameRate != frameRate)
        frameRate = kMinFrameRate;
    // Set ahead of the FindBounds call below, which reads the compressed curves' times at this
    // rate.
    SetFrameRate(frameRate);
    aggressiveness = MvMin(aggressiveness, 100u);

    const uint32_t sizeBefore = PlainCurveBytes(m_curves);
    MV_LOG(Logging::Info) << "Compressing animation \"" << GetNameAsCstr() << "\" with " << m_curves.Length()
                          << " curves [compression_framerate=" << frameRate
                          << " compression_aggressiveness=" << aggressiveness << "]...";
    Logging::MvLogManager::Indent();

    m_compressedCurves.Reserve(m_compressedCurves.Length() + m_curves.Length());
    // Names are collected and the curves removed after the loop, since removing one here would
    // shift the array being walked. They are copies, so they outlive their curves.
    MvArray<MvName> removals;
    for (const MvAnimCurve& curve : m_curves)
    {
        // An empty curve is dropped from the animation altogether, whereas the two refusals below
        // leave the curve in its plain form.
        if (curve.GetNumKeys() == 0)
        {
            removals.PushBack(curve.GetName());
            MV_LOG(Logging::Warning) << "Discarding curve \"" << curve.GetNameAsCstr()
                                     << "\" because it does not contain any keys";
            continue;
        }
        if (!MvCompressedAnimCurve::CanCompress(curve, frameRate, aggressiveness))
        {
            MV_LOG(Logging::Warning) << "Cannot compress curve \"" << curve.GetNameAsCstr() << "\"";
            continue;
        }
        int32_t percentSaved = 0;
        MvCompressedAnimCurve compressed(curve, frameRate, aggressiveness, percentSaved);
        // The constructor reports the saving through percentSaved. A negative value means growth,
        // so -15 is logged as 15% larger; a saving of 0 still compresses.
        if (percentSaved < 0)
        {
            MV_LOG(Logging::Warning) << "Not compressing curve \"" << curve.GetNameAsCstr()
                                     << "\" because the compressed version would be " << -percentSaved
                                     << "% larger than the original.";
            continue;
        }
        // Replacing in place keeps one compressed curve per name when an animation is compressed
        // again.
        const int32_t existing = FindCompressedAnimCurve(curve.GetName());
        if (existing >= 0)
            m_compressedCurves[static_cast<uint32_t>(existing)] = compressed;
        else
            m_compressedCurves.PushBack(compressed);
        removals.PushBack(curve.GetName());
    }
    // The bounds are found once below: finding them after each removal
    // walked every compressed key stream once per removed curve.
    for (const MvName& name : removals)
    {
        // Looked up afresh each time, because every removal shifts the curves behind it.
        const int32_t index = FindAnimCurve(name);
        if (index >= 0)
            m_curves.Remove(static_cast<uint32_t>(index));
    }

    const uint32_t plainBytes = PlainCurveBytes(m_curves);
    // Curves that stayed plain count in the new size as well, so the logged figure is for the
    // whole animation.
    uint32_t sizeAfter = plainBytes;
    for (const MvCompressedAnimCurve& curve : m_compressedCurves)
        sizeAfter += kBytesPerCompressedCurve + curve.GetKeyStreamSize();
    FindBounds();
    Logging::MvLogManager::Unindent();
    MV_LOG(Logging::Info) << "compression of animation \"" << GetNameAsCstr() << "\" complete. animation contains "
                          << m_curves.Length() << " uncompressed curves (in " << plainBytes << " bytes) and "
                          << m_compressedCurves.Length() << " compressed curves [original keys: " << sizeBefore
                          << " bytes / compressed keys: " << sizeAfter << " bytes / "
                          << 100 - PercentOf(sizeAfter, sizeBefore) << "% compression]";
}

// The order of the calls is the file format: a field added or moved here changes the layout and
// needs a new class version. Only loading branches to the legacy reader; saving writes the current
// layout.
void MvAnim::Serialize(MvArchive& archive)
{
    MvNamedObject::Serialize(archive);
    const uint16_t version = archive.SerializeClassVersion("MvAnim");
    if (archive.IsLoading() && version < 10)
    {
        SerializeLegacy(archive, version);
        return;
    }
    // Frees the old block, so MvSerializeOwnedObject starts from a null pointer.
    if (archive.IsLoading())
        DestroyEditorOnlyData();

    MvSerializeArray(archive, m_curves, 8, [](MvArchive& a, MvAnimCurve& curve) { curve.Serialize(a); });
    MvSerializeArray(archive, m_compressedCurves, 20,
                     [](MvArchive& a, MvCompressedAnimCurve& curve) { curve.Serialize(a); });
    archive << m_audioPath << m_audioName;
    // The index is stored unsigned; -1 goes out as 4294967295 and the cast back restores it.
    uint32_t audioIndex = static_cast<uint32_t>(m_audioIndex);
    archive << audioIndex;
    m_audioIndex = static_cast<int32_t>(audioIndex);
    m_eventTake.Serialize(archive);
    m_eventTemplate.Serialize(archive);
    m_phonWordList.Serialize(archive);
    MvSerializeOwnedObject(archive, m_editorOnlyData);
    // Bounds and frame rate are stored in this layout, so loading it does not call FindBounds.
    archive << m_startTime << m_endTime << m_curveStartTime << m_curveEndTime << m_frameRate;
}

// Reads the layouts before version 10. Values no longer used are still read and dropped, since
// each field is found only by its position after the one before.
void MvAnim::SerializeLegacy(MvArchive& archive, uint16_t version)
{
    DestroyEditorOnlyData();
    // This reader takes in no compressed curves, so those held from before would otherwise survive
    // the load and count in the bounds.
    m_compressedCurves.Clear();
    if (version < 4)
    {
        int32_t legacy = 0;
        archive << legacy;
    }
    MvSerializeArray(archive, m_curves, 8, [](MvArchive& a, MvAnimCurve& curve) { curve.Serialize(a); });

    // Versions 6 and 7 keep the keys of all curves in one block after them.
    if (version == 6 || version == 7)
    {
        uint32_t total = 0;
        archive << total;
        // A key is 4 floats of 4 bytes, hence 16. The check comes before the allocation, so a
        // damaged count cannot size the block.
        if (total > 0 && archive.CheckCount(total, 16))
        {
            // The constructor only reserves room; the loop gives the array its length before the
            // words are read into it.
            MvArray<float> block(total * 4);
            for (uint32_t i = 0; i < total * 4; ++i)
                block.PushBack(0.0f);
            archive.SerializeWords(block.GetData(), total * 4);
            MvArray<uint32_t> counts;
            MvSerializePlainArray(archive, counts);
            uint32_t next = 0;
            for (uint32_t i = 0; i < counts.Length() && i < m_curves.Length() && !archive.HasError(); ++i)
            {
                // next never exceeds total, so the subtraction cannot wrap, while next + counts[i]
                // could. With total 10 and next 6, a count of 5 is more than the 4 keys left and
                // fails the load.
                if (counts[i] > total - next)
                {
                    archive.SetError(MV_ERROR_INVALID_ARCHIVE);
                    break;
                }
                // Keys in stored order, as the curves themselves load them.
                const float* keys = block.GetData() + next * 4;
                if (!MvAnimCurve::KeyTimesAreValid(keys, counts[i]))
                {
                    MV_LOG(Logging::Error) << "MvAnim::Serialize: curve \"" << m_curves[i].GetNameAsCstr()
                                           << "\" has a key time that is not a finite number!";
                    archive.SetError(MV_ERROR_INVALID_ARCHIVE);
                    break;
                }
                m_curves[i].SetKeys(keys, counts[i]);
                // Each curve's keys follow those of the curve before: after a first count of 6,
                // the second curve starts at float 24 of the block.
                next += counts[i];
            }
        }
    }
    if (version < 5)
    {
        if (archive.GetSDKVersion() < 1700)
        {
            uint16_t legacy = 0;
            archive << legacy;
        }
        uint32_t legacy = 0;
        archive << legacy;
    }
    if (version < 8)
    {
        // A list of node values, each standing for a one-key curve.
        float discarded[2] = {0.0f, 0.0f};
        archive << discarded[0] << discarded[1];
        const uint32_t count = MvSerializeArrayCount(archive, 0);
        if (count > 0 && archive.CheckCount(count, 10))
            for (uint32_t i = 0; i < count && !archive.HasError(); ++i)
            {
                uint16_t legacy = 0;
                MvName name;
                float value = 0.0f;
                archive << legacy << name << value;
                // A curve already loaded under that name wins over the list. The record has been
                // read by now, so skipping it keeps the position right.
                if (archive.HasError() || FindAnimCurve(name) >= 0)
                    continue;
                MvAnimCurve curve;
                curve.SetName(name);
                // One key at time 0 makes the curve constant: a value of 0.5 evaluates to 0.5 at
                // every time.
                curve.InsertKey(MvAnimKey(0.0f, value, 0.0f, 0.0f));
                m_curves.PushBack(curve);
            }
    }
    // From here each version adds to the one before: version 5 has the audio path, name and index
    // but no take, and version 9 has everything below.
    if (version >= 1)
        archive << m_audioPath << m_audioName;
    if (version >= 3)
    {
        uint32_t audioIndex = static_cast<uint32_t>(m_audioIndex);
        archive << audioIndex;
        m_audioIndex = static_cast<int32_t>(audioIndex);
    }
    if (version >= 7)
    {
        m_eventTake.Serialize(archive);
        m_eventTemplate.Serialize(archive);
    }
    if (version >= 9)
    {
        m_phonWordList.Serialize(archive);
        MvSerializeOwnedObject(archive, m_editorOnlyData);
    }
    m_frameRate = 24.0f;
    // The curves were filled in without touching the bounds, so they are found once here, after
    // the frame rate is set.
    FindBounds();
}

MV_NAMESPACE_END
