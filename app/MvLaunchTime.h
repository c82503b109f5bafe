#pragma once
// The run's time stamp: the local time of start-up as 17 digits (year,
// month, day, hour, minute, second, millisecond), the prefix of every file
// of the run, and today's date as its first 8.

#include <chrono>
#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvLaunchTime
{
    std::string stamp;
    std::string today;
};

MvLaunchTime MvMakeLaunchTime(std::chrono::system_clock::time_point now);

MV_NAMESPACE_END
