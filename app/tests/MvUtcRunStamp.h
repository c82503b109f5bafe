#pragma once
// The 17-digit stamp a run started at `time` puts before its files' names
// (year to millisecond), as a run under TZ=UTC0 makes it: tests plant links
// at the names a coming run will use.

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

namespace MvTesting {

inline std::string MvUtcRunStamp(std::chrono::system_clock::time_point time)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    const int milliseconds =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count() % 1000);
    char stamp[96];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d%03d", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, milliseconds);
    return stamp;
}

}  // namespace MvTesting
