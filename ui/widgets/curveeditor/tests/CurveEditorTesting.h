/*
 * Lets tests run the curve editor's models without a window or a session, and lets them set up and
 * read all state through public members. Curve and key numbers are plain positions in the
 * controller's vectors and are not range checked, so callers must pass existing ones. Finding,
 * counting and moving keys go through one filter, which leaves out hidden curves and those owned
 * by analysis. A drag calls BeginKeyMove, then MoveKeysFromStart with offsets from that copy, then
 * EndKeyMove. The counters only grow, so a test that reuses a double sets them back itself.
 */
#pragma once
// Test doubles of the curve editor: a plain time axis (linear, accepts any
// span above 0.01 s), a controller over plain curves with the real
// controller's filters (shown, owned by analysis, selected, pivot), and a
// listener that counts what the models asked for.

#include <cmath>
#include <string>
#include <vector>

#include "ui/widgets/curveeditor/MvCurveEditorController.h"
#include "ui/widgets/curveeditor/MvCurveGestureListener.h"
#include "ui/widgets/curveeditor/MvCurveTimeAxis.h"

namespace MvTesting {

using namespace KelbruEnt::Mien;

// Maps the range [min, max] evenly onto the width of the area. The limits are only reported:
// SetTimeRange does not clamp to them.
class PlainTimeAxis : public MvCurveTimeAxis
{
public:
    void GetTimeRange(float& lo, float& hi) const override
    {
        lo = min;
        hi = max;
    }
    bool SetTimeRange(float lo, float hi) override
    {
        // Counts attempts, so a refused range is included.
        ++sets;
        // Written as a negated comparison so that a NaN in either bound is refused too; it would
        // slip through a test for hi - lo <= 0.01. On refusal the old range stays.
        if (refuse || !(hi - lo > 0.01f))
            return false;
        min = lo;
        max = hi;
        return true;
    }
    float GetMinimumTime() const override { return limitMin; }
    float GetMaximumTime() const override { return limitMax; }
    int32_t TimeToX(float time, const MvRect& area) const override
    {
        // Rounds down, also left of the area, where a cast alone would round towards zero. Over
        // [0, 1] and 400 pixels 0.25 gives column 100, while 0.35f, which is slightly less than
        // 0.35, gives 139.
        return static_cast<int32_t>(std::floor(area.x + area.width * ((double(time) - min) / (double(max) - min))));
    }
    float XToTime(int32_t x, const MvRect& area) const override
    {
        // An area without width would divide by zero, so it answers with the start of the range.
        // Otherwise a column stands for the time at its left edge: 140 of 400 over [0, 1] is 0.35.
        return area.width <= 0 ? min : static_cast<float>(min + (double(x) - area.x) / area.width * (double(max) - min));
    }
    void GetTimeGrid(MvArray<MvTimeGridLine>& lines, const MvRect& area) const override
    {
        lines.Clear();
        // Starts at the first tenth that is not before the range: for min 0.25 the ceiling of 2.5
        // is 3, so the first line is at 0.3.
        for (float t = std::ceil(min * 10.0f) / 10.0f; t <= max; t += 0.1f)
        {
            MvTimeGridLine line;
            line.time = t;
            line.x = TimeToX(t, area);
            lines.PushBack(line);
        }
    }
    // At 10 frames a second 0.6025 becomes round(6.025) / 10 = 0.6.
    float SnapToFrame(float time) const override { return frames > 0 ? std::round(time * frames) / frames : time; }

    float min = 0.0f;
    float max = 1.0f;
    float limitMin = -0.1f;
    float limitMax = 10.1f;
    float frames = 0.0f;  // 0: no frame snapping
    bool refuse = false;
    int sets = 0;
};

// The constructor takes a bare list such as {0.25f, 0.5f}, so tests can write a curve's keys as
// nested braces and name further values only where they matter.
struct FakeKey
{
    FakeKey(float time = 0.0f, float value = 0.0f, float slopeIn = 0.0f, float slopeOut = 0.0f, bool selected = false,
            bool pivot = false, bool locked = false, MvPoint in = {-2147483647 - 1, -2147483647 - 1},
            MvPoint out = {-2147483647 - 1, -2147483647 - 1})
        : time(time), value(value), slopeIn(slopeIn), slopeOut(slopeOut), selected(selected), pivot(pivot),
          locked(locked), in(in), out(out)
    {
    }
    float time = 0.0f;
    float value = 0.0f;
    float slopeIn = 0.0f;
    float slopeOut = 0.0f;
    bool selected = false;
    bool pivot = false;
    bool locked = false;
    // Until a handle is given a place it lies at the lowest 32-bit coordinate, far from the pixels
    // the tests press, so a new key has no handle to hit. The sum is needed because 2147483648
    // does not fit an int before the minus is applied.
    MvPoint in{-2147483647 - 1, -2147483647 - 1};
    MvPoint out{-2147483647 - 1, -2147483647 - 1};
};

struct FakeCurve
{
    FakeCurve(std::string name, std::vector<FakeKey> keys, bool shown = true, bool analysis = false)
        : name(std::move(name)), keys(std::move(keys)), shown(shown), analysis(analysis)
    {
    }
    std::string name;
    std::vector<FakeKey> keys;
    bool shown = true;
    bool analysis = false;
    bool driven = false;
    // Negative means that the curve has no node; the node lookups below skip it.
    int32_t node = -1;
    // These bounds, about the whole span of a float, are also what the controller answers for a
    // node that no curve has.
    float nodeMin = -3.4028235e38f;
    float nodeMax = 3.4028235e38f;
    MvRgbaColour colour;
};

class FakeController : public MvCurveEditorController
{
public:
    bool IsValid() const override { return valid; }
    const MvPhonWordList* GetPhonWordList() const override { return phonemes; }
    void GetAnimTimeRange(float& start, float& end) const override
    {
        start = animStart;
        end = animEnd;
    }
    uint32_t GetNumCurves() const override { return static_cast<uint32_t>(curves.size()); }
    MvName GetCurveName(int32_t c) const override { return MvName(curves[c].name.c_str()); }
    bool IsCurveShown(int32_t c) const override { return curves[c].shown; }
    bool IsCurveOwnedByAnalysis(int32_t c) const override { return curves[c].analysis; }
    bool IsCurveDriven(int32_t c) const override { return curves[c].driven; }
    MvRgbaColour GetCurveColour(int32_t c) const override { return curves[c].colour; }
    int32_t FindCurveNode(int32_t c) const override { return curves[c].node; }
    float GetNodeMinimum(int32_t node) const override
    {
        // The first curve with this node decides. The test for node >= 0 keeps -1 from matching
        // the curves that have no node.
        for (const FakeCurve& curve : curves)
            if (curve.node == node && node >= 0)
                return curve.nodeMin;
        return -3.4028235e38f;
    }
    float GetNodeMaximum(int32_t node) const override
    {
        for (const FakeCurve& curve : curves)
            if (curve.node == node && node >= 0)
                return curve.nodeMax;
        return 3.4028235e38f;
    }
    uint32_t GetNumKeys(int32_t c) const override { return static_cast<uint32_t>(curves[c].keys.size()); }
    void GetKey(int32_t c, int32_t k, float& t, float& v, float& in, float& out) const override
    {
        const FakeKey& key = curves[c].keys[k];
        t = key.time;
        v = key.value;
        in = key.slopeIn;
        out = key.slopeOut;
    }
    bool IsKeySelected(int32_t c, int32_t k) const override { return curves[c].keys[k].selected; }
    bool IsKeyPivot(int32_t c, int32_t k) const override { return curves[c].keys[k].pivot; }
    bool AreKeyTangentsLocked(int32_t c, int32_t k) const override { return curves[c].keys[k].locked; }
    void SetKeyHandlePositions(int32_t c, int32_t k, const MvPoint& in, const MvPoint& out) override
    {
        curves[c].keys[k].in = in;
        curves[c].keys[k].out = out;
    }
    // The one rule for which curves can be worked on: shown and not owned by analysis. Selected or
    // pivot flags on other curves stay set but are ignored by the methods that ask here.
    bool Editable(size_t c) const { return curves[c].shown && !curves[c].analysis; }
    uint32_t GetNumSelectedKeys() const override
    {
        uint32_t n = 0;
        for (size_t c = 0; c < curves.size(); ++c)
            for (const FakeKey& key : curves[c].keys)
                n += Editable(c) && key.selected ? 1 : 0;
        return n;
    }
    // Both results are -1 when there is no pivot on an editable curve. With several pivot flags
    // set, the first in curve and key order counts.
    bool GetPivotKey(int32_t& curve, int32_t& key) const override
    {
        curve = key = -1;
        for (size_t c = 0; c < curves.size(); ++c)
            for (size_t k = 0; k < curves[c].keys.size(); ++k)
                if (Editable(c) && curves[c].keys[k].pivot)
                {
                    curve = static_cast<int32_t>(c);
                    key = static_cast<int32_t>(k);
                    return true;
                }
        return false;
    }
    // Only counted: the pivot flags do not change, so a test sets them itself.
    void UpdatePivotKey() override { ++pivotUpdates; }
    // Returns the first match in curve and key order, not the nearest one. The tolerances form a
    // box whose edges belong to it, and on a miss the two results are left untouched.
    bool FindKeyNear(int32_t filter, float t, float v, float dt, float dv, int32_t& curve,
                     int32_t& key) const override
    {
        for (size_t c = 0; c < curves.size(); ++c)
        {
            if (!Editable(c))
                continue;
            for (size_t k = 0; k < curves[c].keys.size(); ++k)
            {
                const FakeKey& candidate = curves[c].keys[k];
                const bool eligible = (filter & CKF_AnyKey) || ((filter & CKF_SelectedKeys) && candidate.selected);
                if (eligible && std::fabs(candidate.time - t) <= dt && std::fabs(candidate.value - v) <= dv)
                {
                    curve = static_cast<int32_t>(c);
                    key = static_cast<int32_t>(k);
                    return true;
                }
            }
        }
        return false;
    }
    // Not const, because a hit also makes the key the pivot. Only selected keys and the pivot
    // offer handles, and on a miss neither the flags nor the result change.
    bool FindTangentHandleNear(int32_t x, int32_t y, int32_t d, int32_t& handle) override
    {
        const auto hit = [&](const MvPoint& p) {
            // Subtracts in 64 bits: a handle that has no place yet, at -2147483648, less a column
            // of 140 would overflow 32 bits.
            return std::llabs(int64_t{p.x} - x) <= d && std::llabs(int64_t{p.y} - y) <= d;
        };
        for (size_t c = 0; c < curves.size(); ++c)
            for (size_t k = 0; k < curves[c].keys.size(); ++k)
            {
                FakeKey& key = curves[c].keys[k];
                if (!Editable(c) || !(key.selected || key.pivot))
                    continue;
                // 1 is the incoming handle and 2 the outgoing one; when both are in reach the
                // incoming one wins.
                const int32_t which = hit(key.in) ? 1 : hit(key.out) ? 2 : 0;
                if (!which)
                    continue;
                // Clears the flag on all curves, the hidden ones too, before setting it, so that
                // one pivot remains.
                for (FakeCurve& other : curves)
                    for (FakeKey& o : other.keys)
                        o.pivot = false;
                key.pivot = true;
                handle = which;
                return true;
            }
        return false;
    }
    // Adds to where the keys are now, so repeated calls add up, unlike MoveKeysFromStart.
    void MoveSelectedKeys(float dt, float dv, float slope) override
    {
        ++moves;
        for (size_t c = 0; c < curves.size(); ++c)
            for (FakeKey& key : curves[c].keys)
                if (Editable(c) && key.selected)
                {
                    key.time += dt;
                    key.value += dv;
                    // The value -2147483648 leaves the slopes alone. It is a power of two and
                    // exact as a float, so comparing for equality works.
                    if (slope != -2147483648.0f)
                        key.slopeIn = key.slopeOut = slope;
                }
    }
    void BeginKeyMove() override { moveStart = curves; }
    // The offsets count from the copy made by BeginKeyMove and not from the last call: 0.05 and
    // then 0.1 ends at 0.1 from the start. Rounding therefore cannot build up over a long drag.
    // Without a copy no key moves, though the call is still counted.
    void MoveKeysFromStart(float dt, float dv) override
    {
        ++moves;
        for (size_t c = 0; c < curves.size() && c < moveStart.size(); ++c)
            for (size_t k = 0; k < curves[c].keys.size() && k < moveStart[c].keys.size(); ++k)
                if (Editable(c) && curves[c].keys[k].selected)
                {
                    curves[c].keys[k].time = moveStart[c].keys[k].time + dt;
                    curves[c].keys[k].value = moveStart[c].keys[k].value + dv;
                }
    }
    void HandOverKeyMove() override { ++handOvers; }
    // Drops the copy, so a later MoveKeysFromStart has no effect until the next BeginKeyMove.
    void EndKeyMove() override { moveStart.clear(); }
    void SetPivotKeyValues(float t, float v, float in, float out) override
    {
        int32_t c, k;
        if (!GetPivotKey(c, k))
            return;
        FakeKey& key = curves[c].keys[k];
        key.time = t;
        key.value = v;
        key.slopeIn = in;
        key.slopeOut = out;
    }
    // Locking makes the outgoing slope equal to the incoming one; unlocking keeps both slopes as
    // they are.
    void SetSelectedKeysTangentsLocked(bool locked) override
    {
        for (size_t c = 0; c < curves.size(); ++c)
            for (FakeKey& key : curves[c].keys)
                if (Editable(c) && key.selected)
                {
                    key.locked = locked;
                    if (locked)
                        key.slopeOut = key.slopeIn;
                }
    }
    // Linear between keys, flat outside.
    float EvaluateCurve(int32_t c, float t) const override
    {
        // Expects the keys in order of time. For keys (0.25, 0.5) and (0.5, 0.8), time 0.375 gives
        // u = 0.5 and the value 0.65. The divisor is above zero, since t is at or after the
        // earlier key and before the later one.
        const std::vector<FakeKey>& keys = curves[c].keys;
        if (keys.empty())
            return 0.0f;
        if (t <= keys.front().time)
            return keys.front().value;
        for (size_t k = 1; k < keys.size(); ++k)
            if (t < keys[k].time)
            {
                const float u = (t - keys[k - 1].time) / (keys[k].time - keys[k - 1].time);
                return keys[k - 1].value + u * (keys[k].value - keys[k - 1].value);
            }
        return keys.back().value;
    }
    // The offset lets a test make the displayed value differ from the curve's own. The second
    // index is not used.
    float GetDisplayedValue(int32_t c, int32_t) const override { return EvaluateCurve(c, evaluationTime) + overlayOffset; }
    void SetEvaluationTime(float t) override
    {
        evaluationTime = t;
        ++evaluations;
    }
    // Goes back to currentTime, which SetEvaluationTime leaves alone.
    void RestoreEvaluationTime() override
    {
        evaluationTime = currentTime;
        ++restores;
    }

    // The key, selected (and pivot when asked).
    FakeKey& Key(size_t c, size_t k) { return curves[c].keys[k]; }

    std::vector<FakeCurve> curves;
    bool valid = true;
    const MvPhonWordList* phonemes = nullptr;
    float animStart = 0.0f;
    float animEnd = 1.0f;
    float evaluationTime = 0.0f;
    float currentTime = 0.0f;
    float overlayOffset = 0.0f;
    int moves = 0;
    int handOvers = 0;
    // Holds curves only between BeginKeyMove and EndKeyMove.
    std::vector<FakeCurve> moveStart;
    int evaluations = 0;
    int restores = 0;
    int pivotUpdates = 0;
};

// Carries nothing out: requests to redraw or to capture the mouse only leave a count, so a test
// sends any later events itself.
class CountingListener : public MvCurveGestureListener
{
public:
    // Immediate and deferred redraws are counted apart.
    void Redraw(bool now) override { ++(now ? redrawsNow : redraws); }
    void CaptureMouse() override { ++captures; }
    void ReleaseMouse() override { ++releases; }
    void BroadcastRefresh() override { ++refreshes; }
    // Keeps the times in order with their flag, so a test can tell those sent during a drag from
    // the last one.
    void BroadcastTime(float time, bool fromEditor) override { times.push_back({time, fromEditor}); }
    void BroadcastStopAnimation() override { ++stops; }
    void UpdateControlStates() override { ++controlUpdates; }
    void ShowPivotInKeyFields() override { ++pivotShows; }
    void UpdateKeyFields() override { ++fieldUpdates; }

    struct Time
    {
        float time;
        bool fromEditor;
    };
    int redraws = 0;
    int redrawsNow = 0;
    int captures = 0;
    int releases = 0;
    int refreshes = 0;
    int stops = 0;
    int controlUpdates = 0;
    int pivotShows = 0;
    int fieldUpdates = 0;
    std::vector<Time> times;
};

}  // namespace MvTesting
