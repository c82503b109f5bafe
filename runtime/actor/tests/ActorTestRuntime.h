#pragma once
// Test helper: the core managers plus the runtime's classes and the
// link-function registry, in start-up order.

#include "runtime/actor/MvBone.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/actor/MvLinkFn.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"
#include "runtime/sdk/MvRuntimeClasses.h"

namespace MvTesting {

class MvScopedActorRuntime
{
public:
    explicit MvScopedActorRuntime(int level = 6) : core(level)
    {
        using namespace KelbruEnt::Mien;
        MvRegisterRuntimeClasses();
        MvLinkFn::Startup();
        core.capture().Clear();
    }
    ~MvScopedActorRuntime() { KelbruEnt::Mien::MvLinkFn::Shutdown(); }
    MvScopedActorRuntime(const MvScopedActorRuntime&) = delete;
    MvScopedActorRuntime& operator=(const MvScopedActorRuntime&) = delete;

    MvCaptureListener& capture() { return core.capture(); }

    MvScopedCoreRuntime core;
};

// A node of kind T with a name and range, ready for AddNode.
template <typename T>
T* MakeNode(const char* name, float min = 0.0f, float max = 1.0f)
{
    T* node = new T();
    node->SetName(KelbruEnt::Mien::MvName(name));
    node->SetMin(min);
    node->SetMax(max);
    return node;
}

inline KelbruEnt::Mien::MvArray<float> Params(std::initializer_list<float> values)
{
    KelbruEnt::Mien::MvArray<float> params;
    for (float v : values)
        params.PushBack(v);
    return params;
}

}  // namespace MvTesting
