#pragma once
// An object that defers part of its data: it records the archive it was read
// from and the store position of its deferred block, and reads the block on
// Load. Its archive stays open (mounted) until the block is read or the
// archive is unmounted.

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvArchive;

class MvLazyLoader
{
public:
    MvLazyLoader() : m_archive(nullptr), m_position(0) {}
    virtual ~MvLazyLoader() = default;
    // Reads the deferred block from the recorded archive and position.
    virtual void Load() = 0;
    // Frees the loaded block.
    virtual void Unload() = 0;

    MvArchive* GetArchive() const { return m_archive; }
    int32_t GetPosition() const { return m_position; }
    void Attach(MvArchive* archive, int32_t position)
    {
        m_archive = archive;
        m_position = position;
    }
    void Detach() { Attach(nullptr, 0); }

private:
    MvArchive* m_archive;
    int32_t m_position;
};

MV_NAMESPACE_END
