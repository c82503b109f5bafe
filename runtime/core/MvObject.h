#pragma once
// Root of every serializable object. Virtual operations, in order: class
// description, current class version, destructor, Serialize (one routine
// that both reads and writes).

#include <cstdint>

#include "runtime/core/MvClass.h"
#include "runtime/core/MvMemory.h"

MV_NAMESPACE_BEGIN

class MvArchive;

class MvObject : public MvUseAllocator
{
public:
    static MvClass* StaticClass();
    virtual MvClass* GetClassDesc() const { return StaticClass(); }
    virtual uint16_t GetCurrentVersion() const { return StaticClass()->GetCurrentVersion(); }

    MvObject() = default;
    MvObject(const MvObject&) = default;
    MvObject& operator=(const MvObject&) = default;
    virtual ~MvObject() = default;

    virtual void Serialize(MvArchive& archive);

    bool IsKindOf(const MvClass* desc) const { return GetClassDesc()->IsKindOf(desc); }

private:
    static inline MvClass* s_classDesc = nullptr;
};

// Construct callback of classes that cannot be made by name.
inline MvObject* MvConstructNothing()
{
    return nullptr;
}

MV_NAMESPACE_END
