#pragma once
// The torn-off panes float above the main window; while a modal box or
// prompt is open they give up their stay-on-top state so that they never
// cover it. The panes live above this layer and install their own
// suspension; until they do, nothing is suspended.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvStayOnTopSuspension
{
public:
    virtual ~MvStayOnTopSuspension() = default;
    virtual void Suspend() {}
    virtual void Restore() {}
};

// The suspension the prompts and boxes use: the panes install theirs when
// the first pane exists; until then one that does nothing.
inline MvStayOnTopSuspension*& MvInstalledStayOnTopSuspension()
{
    static MvStayOnTopSuspension* installed = nullptr;
    return installed;
}

inline MvStayOnTopSuspension& MvGetStayOnTopSuspension()
{
    static MvStayOnTopSuspension none;
    MvStayOnTopSuspension* installed = MvInstalledStayOnTopSuspension();
    return installed ? *installed : none;
}

inline void MvInstallStayOnTopSuspension(MvStayOnTopSuspension* suspension)
{
    MvInstalledStayOnTopSuspension() = suspension;
}

// Suspends for its own lifetime: exactly one restore per suspend, also when
// the prompt throws.
class MvStayOnTopSuspended
{
public:
    explicit MvStayOnTopSuspended(MvStayOnTopSuspension& suspension) : m_suspension(suspension)
    {
        m_suspension.Suspend();
    }
    ~MvStayOnTopSuspended() { m_suspension.Restore(); }
    MvStayOnTopSuspended(const MvStayOnTopSuspended&) = delete;
    MvStayOnTopSuspended& operator=(const MvStayOnTopSuspended&) = delete;

private:
    MvStayOnTopSuspension& m_suspension;
};

MV_NAMESPACE_END
