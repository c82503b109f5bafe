#pragma once
// Takes a render camera off its camera node for the length of an operation
// and puts it back unless the operation committed (it then hangs elsewhere,
// e.g. from a bone).

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvOgreRenderCamera;

class MvOgreCameraDetacher
{
public:
    explicit MvOgreCameraDetacher(MvOgreRenderCamera* record);
    ~MvOgreCameraDetacher();
    MvOgreCameraDetacher(const MvOgreCameraDetacher&) = delete;
    MvOgreCameraDetacher& operator=(const MvOgreCameraDetacher&) = delete;

    void Commit() { m_committed = true; }

private:
    void _detach();
    void _rollbackDetach();

    MvOgreRenderCamera* m_record;
    bool m_committed = false;
};

MV_NAMESPACE_END
