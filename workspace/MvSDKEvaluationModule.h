#pragma once
// A snapshot of what the runtime's evaluation of the loaded actor produced:
// every face graph node's value and every reference bone's transform and
// weight, as the session's actor instance holds them. Refreshed lazily when
// a client asks after a change; every possible change raises the Python
// signal "newanimationdataavailable". An actor or face graph change only
// marks the caches stale: they are rebuilt when a client next asks, so a
// run of node adds does not compile the graph once per add.

#include <cstdint>

#include "runtime/actor/MvBone.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "workspace/MvModule.h"

MV_NAMESPACE_BEGIN

struct MvSDKNodeValue
{
    MvName name;
    float value = 0.0f;
};

struct MvSDKBoneTransform
{
    MvBone bone;
    float weight = 1.0f;
};

class MvSDKEvaluationModule : public MvModule
{
public:
    MvSDKEvaluationModule();

    const MvArray<MvSDKNodeValue>& GetNodeValues();
    const MvArray<MvSDKBoneTransform>& GetBoneTransforms();

    // Empties the caches and sizes them to the actor's compiled graph and
    // reference bones now.
    void Rebuild();
    void Update();
    bool IsDirty() const { return m_dirty; }
    bool IsRebuildDue() const { return m_rebuildDue; }

private:
    void MarkDirty();
    // What a rebuild announces, with the rebuild itself put off until the
    // next read (it reads the compiled graph, which compiles edits due).
    void MarkRebuildDue();
    void RebuildCaches();

    bool m_dirty = true;
    bool m_rebuildDue = false;
    MvArray<MvSDKNodeValue> m_nodes;
    MvArray<MvSDKBoneTransform> m_bones;
    boost::signals2::scoped_connection m_actorChanged;
    boost::signals2::scoped_connection m_dataChanged;
    boost::signals2::scoped_connection m_animChanged;
    boost::signals2::scoped_connection m_timeChanged;
    boost::signals2::scoped_connection m_refresh;
};

MV_NAMESPACE_END
