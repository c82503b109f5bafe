/*
 * Bakes by measuring change: a session hangs temporary delta nodes on the chosen face graph nodes,
 * compiles the graph, plays the animation on a private instance and reads node values and
 * differences back. A delta node yields the change since the previous evaluation, so the order of
 * evaluated times affects every difference. Recorded samples let later lookups at grid times skip
 * evaluation. The actor's own graph is altered meanwhile, so the added nodes must come out again
 * at the end. The free functions supply the time range and finish the fitted curves.
 */
#include "runtime/actor/MvFaceGraphBaker.h"

#include <cmath>

#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvActorInstance.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/core/MvNumeric.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr const char* kFirstDifferenceSuffix = "_$Baker_Auto_First_Derivative$_";
constexpr const char* kSecondDifferenceSuffix = "_$Baker_Auto_Second_Derivative$_";

// Drops tiny differences so that rounding noise does not read as a sign change: 5e-7 becomes 0,
// while -2e-6 passes unchanged.
float ZeroBelowThreshold(float value) { return std::fabs(value) < 1e-6f ? 0.0f : value; }

}  // namespace

bool MvFindBakeRange(MvActor& actor, const MvName& groupName, const MvName& animName, float& start, float& end,
                     uint32_t& eventPoolLength)
{
    const MvAnim* anim = actor.GetAnim(groupName, animName);
    // On failure the three outputs keep whatever the caller put in them.
    if (!anim)
        return false;
    start = anim->GetStartTime();
    end = anim->GetEndTime();  // 1 when both bounds are 0
    eventPoolLength = anim->GetEventTake().GetNumEvents();
    return true;
}

MvBakeSession::MvBakeSession(MvActor& actor, const MvName& groupName, const MvName& animName, float start,
                             float end, uint32_t eventPoolLength)
    : m_actor(actor), m_groupName(groupName), m_animName(animName), m_start(start), m_end(end),
      m_eventPoolLength(eventPoolLength)
{
}

MvBakeSession::~MvBakeSession()
{
    // Covers a bake abandoned before End. After a normal End both conditions are false, so nothing
    // is removed twice.
    if (m_instance || m_addedNodes.Length() > 0)
        End();
}

MvName MvBakeSession::AddDeltaNode(const MvName& source, const char* suffix)
{
    MvFaceGraph& graph = m_actor.GetFaceGraph();
    MvString text(source.GetAsCstr());
    text += suffix;
    // A user's node may already carry the temporary name: pick a free one
    // so that the clean-up can never touch it.
    MvString name = text;
    // If the plain name is taken, tries the same text with 2, then 3, and so on. A node listed
    // twice in one bake gets its second delta node this way.
    for (int32_t n = 2; graph.FindNode(MvName(name)); ++n)
    {
        name = text;
        name.AppendInt(n);
    }
    MvDeltaNode* node = new MvDeltaNode();
    node->SetName(MvName(name));
    // A rejected node is still owned here and is deleted. The empty name returned tells the caller
    // that no delta node exists.
    if (!graph.AddNode(node))
    {
        delete node;
        return MvName();
    }
    // Noted only once the graph has accepted the node, since End removes exactly what this list
    // holds.
    m_addedNodes.PushBack(MvName(name));
    graph.Link(MvName(name), source, MvName("linear"), MvArray<float>());
    return MvName(name);
}

bool MvBakeSession::AddTemporaryNodes(const MvArray<MvName>& names, bool secondDifference)
{
    MvFaceGraph& graph = m_actor.GetFaceGraph();
    for (uint32_t i = 0; i < names.Length(); ++i)
    {
        const MvFaceGraphNode* source = graph.FindNode(names[i]);
        // Unknown names leave no gap: for A, missing, B the session's node 1 is B, so session
        // indices need not match those of the names.
        if (!source)
            continue;
        BakedNode baked;
        baked.name = names[i];
        baked.range = source->GetMax() - source->GetMin();
        baked.firstDifference = AddDeltaNode(names[i], kFirstDifferenceSuffix);
        // The second difference is a delta node fed by the first one, not by the source.
        if (secondDifference)
            baked.secondDifference = AddDeltaNode(baked.firstDifference, kSecondDifferenceSuffix);
        m_nodes.PushBack(baked);
    }
    return m_nodes.Length() > 0;
}

void MvBakeSession::Begin()
{
    // Compiling comes first because the instance is sized by the compiled node count, and the
    // indices below must include the delta nodes just added.
    m_actor.CompileFaceGraph();
    m_instance = new MvActorInstance(&m_actor, 0, 16, m_actor.GetCompiledFaceGraph().GetNumNodes(),
                                     m_eventPoolLength);
    const MvCompiledFaceGraph& compiled = m_actor.GetCompiledFaceGraph();
    for (uint32_t i = 0; i < m_nodes.Length(); ++i)
    {
        BakedNode& node = m_nodes[i];
        node.valueIndex = compiled.FindNodeIndex(node.name);
        node.firstIndex = compiled.FindNodeIndex(node.firstDifference);
        node.secondIndex = compiled.FindNodeIndex(node.secondDifference);
    }
    m_instance->PlayClientEvent(MvClientEventDesc(m_groupName, m_animName, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0, 0));
}

void MvBakeSession::End()
{
    // The instance goes before the graph is changed, as it was sized for the compiled graph with
    // the temporary nodes.
    delete m_instance;
    m_instance = nullptr;
    MvFaceGraph& graph = m_actor.GetFaceGraph();
    for (uint32_t i = 0; i < m_addedNodes.Length(); ++i)
        graph.RemoveNode(m_addedNodes[i]);
    m_addedNodes.Clear();
    m_actor.CompileFaceGraph();
}

void MvBakeSession::EvaluateAt(float time)
{
    m_instance->EvaluateAt(time);
    // Sends the value readers back to the instance instead of a recalled sample.
    m_current = -1;
}

float MvBakeSession::ValueAt(int32_t index) const
{
    const MvArray<float>& values = m_instance->GetRegisters().nodeValues;
    // An absent node, index -1, reads as 0. The sign is tested before the cast, which would turn
    // -1 into a huge index.
    return index >= 0 && static_cast<uint32_t>(index) < values.Length() ? values[static_cast<uint32_t>(index)] : 0.0f;
}

float MvBakeSession::NodeValue(uint32_t node) const
{
    // With 100 samples per node, sample 5 of node 2 is entry 205.
    if (m_current >= 0)
        return m_recordedValues[node * m_sampleCount + static_cast<uint32_t>(m_current)];
    return ValueAt(m_nodes[node].valueIndex);
}

float MvBakeSession::FirstDifference(uint32_t node) const
{
    if (m_current >= 0)
        return m_recordedFirstDifferences[node * m_sampleCount + static_cast<uint32_t>(m_current)];
    return ZeroBelowThreshold(ValueAt(m_nodes[node].firstIndex));
}

float MvBakeSession::SecondDifference(uint32_t node) const
{
    return ZeroBelowThreshold(ValueAt(m_nodes[node].secondIndex));
}

void MvBakeSession::BeginRecording(float step, float limit)
{
    // Set before the counting loop, because SampleTime reads it. The step must be positive for
    // that loop to end.
    m_step = step;
    m_current = -1;
    m_sampleCount = 0;
    m_recorded = 0;
    m_recordedValues.Clear();
    m_recordedFirstDifferences.Clear();
    // Counted with the very loop the sampling pass runs.
    uint32_t count = 0;
    for (float t = m_start; t < limit; t = SampleTime(++count))
    {
    }
    // The runtime allocator takes 32-bit sizes, whatever the limit says.
    const uint64_t entries = static_cast<uint64_t>(count) * m_nodes.Length();
    const uint64_t bytes = entries * sizeof(float);
    // The limit covers both arrays, hence the doubling: 10 nodes over 1000 samples take 40000
    // bytes each, 80000 together. Returning here leaves the sample count at 0, so Record ignores
    // every sample and Recall always evaluates.
    if (count == 0 || 2 * bytes > m_recordLimit || bytes > UINT32_MAX)
        return;
    m_recordedValues.Reserve(static_cast<uint32_t>(entries));
    m_recordedFirstDifferences.Reserve(static_cast<uint32_t>(entries));
    // Filled up front because samples arrive one time at a time across all nodes, so writes jump
    // through the node-major arrays.
    for (uint64_t i = 0; i < entries; ++i)
    {
        m_recordedValues.PushBack(0.0f);
        m_recordedFirstDifferences.PushBack(0.0f);
    }
    m_sampleCount = count;
}

void MvBakeSession::Record(uint32_t sample)
{
    // Only a gapless record from the start can be recalled.
    if (sample > m_recorded || sample >= m_sampleCount)
        return;
    if (sample == m_recorded)
        ++m_recorded;
    for (uint32_t n = 0; n < m_nodes.Length(); ++n)
    {
        m_recordedValues[n * m_sampleCount + sample] = ValueAt(m_nodes[n].valueIndex);
        m_recordedFirstDifferences[n * m_sampleCount + sample] = ZeroBelowThreshold(ValueAt(m_nodes[n].firstIndex));
    }
}

// The sample whose time equals time bit for bit, so that its values are
// exactly what an evaluation at time would give a graph without history.
int32_t MvBakeSession::FindRecordedSample(float time) const
{
    // Written as a negated comparison so that a NaN time is refused too.
    if (m_recorded == 0 || !(time >= m_start))
        return -1;
    const double index = std::nearbyint((static_cast<double>(time) - m_start) / m_step);
    if (!(index < static_cast<double>(m_recorded)))
        return -1;
    const uint32_t sample = static_cast<uint32_t>(index);
    // Rounding only proposes a candidate. With start 0 and step 0.25, time 0.5 gives sample 2 and
    // matches, while 0.6 also rounds to 2 but is rejected because that sample lies at 0.5.
    return SampleTime(sample) == time ? static_cast<int32_t>(sample) : -1;
}

void MvBakeSession::Recall(float time)
{
    const int32_t sample = FindRecordedSample(time);
    if (sample < 0)
        EvaluateAt(time);
    else
        m_current = sample;
}

void MvSnapBakedValuesToZero(MvArray<MvAnimCurve>& curves)
{
    for (MvAnimCurve& curve : curves)
        for (uint32_t k = 0; k < curve.GetNumKeys(); ++k)
        {
            MvAnimKey key = curve.GetKey(k);
            // Exact zeros need no rewrite. The key is a local copy, so a changed one has to be
            // stored back through ModifyKey.
            if (key.GetValue() == 0.0f || !MvRealNearlyEquals(key.GetValue(), 0.0f))
                continue;
            key.SetValue(0.0f);
            curve.ModifyKey(k, key);
        }
}

void MvPinBakedEnds(MvArray<MvAnimCurve>& curves, float start, float end)
{
    if (curves.Length() == 0)
        return;
    float first = 3.4028235e38f;
    float last = 1.17549435e-38f;
    // The curve count stands for "no curve with keys found yet".
    uint32_t keyed = curves.Length();
    for (uint32_t i = 0; i < curves.Length(); ++i)
    {
        const MvAnimCurve& curve = curves[i];
        if (curve.GetNumKeys() == 0)
            continue;
        if (keyed == curves.Length())
            keyed = i;
        first = std::fmin(first, curve.GetKey(0).GetTime());
        last = std::fmax(last, curve.GetKey(curve.GetNumKeys() - 1).GetTime());
    }
    // The bounds span the whole set, so one curve carries both pins: the first with keys, or curve
    // 0 if all are empty. With keys over 0.2 to 0.8 and 0.1 to 0.9 and a range of 0 to 1, only the
    // first curve gains keys, at 0 and 1.
    MvAnimCurve& target = curves[keyed == curves.Length() ? 0 : keyed];
    if (start < first)
        target.InsertKey(MvAnimKey(start, target.Evaluate(start), 0.0f, 0.0f));
    if (last < end)
        target.InsertKey(MvAnimKey(end, target.Evaluate(end), 0.0f, 0.0f));
}

MV_NAMESPACE_END
