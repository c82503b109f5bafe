#pragma once
// A high-quality bake in which every baked node is evaluated from its own
// curve and the events alone, not from its inputs.
//
// For the length of one bake every link of the actor's face graph is
// removed and the baked nodes that had inputs get a range symmetric about 0
// (a driven node's curve may go below its minimum); afterwards the ranges and
// links are put back as they were, each node's inputs in their old order,
// and the graph is compiled again.

#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphBaker.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

class MvVirtualPreservingFaceGraphBakerWithPolicy
{
public:
    explicit MvVirtualPreservingFaceGraphBakerWithPolicy(MvActor* actor);

    void SetAnimation(const MvName& groupName, const MvName& animName) { m_baker.SetAnimation(groupName, animName); }
    void SetProgressCallback(MvBakeProgressFn callback) { m_baker.SetProgressCallback(callback); }

    // False without an actor or names (nothing changed), or when the wrapped
    // bake fails (the graph is restored all the same).
    bool Bake(const MvArray<MvName>& nodeNames, bool pinEnds);

    uint32_t GetNumResultCurves() const { return m_baker.GetNumResultCurves(); }
    const MvAnimCurve& GetResultCurve(uint32_t index) const { return m_baker.GetResultCurve(index); }

private:
    struct RemovedLink
    {
        MvName source;
        MvName target;
        MvName linkFnName;
        MvArray<float> params;
    };
    struct WidenedNode
    {
        MvName name;
        float min = 0.0f;
        float max = 0.0f;
    };

    void Widen(const MvArray<MvName>& nodeNames);
    void Unlink();
    void Restore();

    MvActor* m_actor;  // not owned
    MvFaceGraphBakerWithPolicy<MvBakePolicyHighQuality> m_baker;
    MvArray<RemovedLink> m_removedLinks;
    MvArray<WidenedNode> m_widenedNodes;
};

MV_NAMESPACE_END
