/*
 * Breaks a clock reading into local calendar fields, prints them as one digit string and cuts the
 * date from its front.
 */
#include "app/MvLaunchTime.h"

#include <cstdio>
#include <ctime>

MV_NAMESPACE_BEGIN

MvLaunchTime MvMakeLaunchTime(std::chrono::system_clock::time_point now)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    ::localtime_r(&seconds, &local);
    char stamp[96];
    // The zero-padded widths keep the date at 8 digits: 5 March 2024, 07:08:09.045 gives
    // "20240305070809045" and today "20240305".
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d%03d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(milliseconds));
    MvLaunchTime time;
    time.stamp = stamp;
    time.today = time.stamp.substr(0, 8);
    return time;
}

MV_NAMESPACE_END
