/*
 * Answers a time change by reading group 0's current range and emitting minimum, then maximum, to
 * Python.
 */
#include "python/MvPythonTimeSubscriber.h"

#include "python/MvPythonSignal.h"
#include "session/MvTimeManager.h"

MV_NAMESPACE_BEGIN

void MvPythonTimeSubscriber::OnNotifyTimeChange()
{
    float min = 0.0f, max = 0.0f;
    MvTimeManager::GetTimeRange(min, max, 0);
    MvPythonSignal("visibletimerangechanged").Float(min).Float(max).Emit();
}

MV_NAMESPACE_END
