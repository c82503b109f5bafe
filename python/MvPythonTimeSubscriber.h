#pragma once
// Turns changes of time group 0's visible range into the Python signal
// "visibletimerangechanged".

#include "session/MvTimeSubscriber.h"

MV_NAMESPACE_BEGIN

class MvPythonTimeSubscriber final : public MvTimeSubscriber
{
public:
    void OnNotifyTimeChange() override;
    float GetMinimumTime() override { return 0.0f; }
    float GetMaximumTime() override { return 0.0f; }
    int32_t GetPriority() override { return 42; }
    ~MvPythonTimeSubscriber() = default;
};

MV_NAMESPACE_END
