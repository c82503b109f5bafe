#pragma once
// An object with a 32-bit reference count, 0 at construction. Holders count
// themselves in and out; the owner decides what the count means.

#include <cstdint>

#include "runtime/core/MvObject.h"

MV_NAMESPACE_BEGIN

class MvRefObject : public MvObject
{
    MV_DECLARE_CLASS(MvRefObject)

public:
    MvRefObject() : m_refCount(0) {}
    MvRefObject(const MvRefObject&) : MvObject(), m_refCount(0) {}
    MvRefObject& operator=(const MvRefObject&) { return *this; }
    ~MvRefObject() override = default;

    void Serialize(MvArchive& archive) override;

    uint32_t GetRefCount() const { return m_refCount; }
    uint32_t AddRef() { return ++m_refCount; }
    uint32_t Release() { return --m_refCount; }

private:
    uint32_t m_refCount;
};

MV_NAMESPACE_END
