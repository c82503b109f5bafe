#pragma once
// The spacing of the Python "idle" signal: at most one emission every
// py_idle_signal_max_frequency seconds (6 by default; 0 emits on every
// idle event), and none while the program is in the background. The
// clock starts at the first idle event.

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvIdleSignalThrottle
{
public:
    static constexpr int32_t kDefaultSpacingSeconds = 6;

    // True when the signal should go out now; then the clock restarts.
    bool ShouldEmit(double nowSeconds, bool active);

    void SetSpacing(int32_t seconds) { m_spacing = seconds < 0 ? 0 : seconds; }
    int32_t GetSpacing() const { return m_spacing; }
    // A whole number of seconds (surrounding blanks allowed) is taken;
    // anything else keeps the current spacing. True when taken.
    bool SetSpacingText(const std::string& text);

    // The whole number a variable's text holds, none for any other text.
    static std::optional<int32_t> ParseSpacing(const std::string& text);

private:
    int32_t m_spacing = kDefaultSpacingSeconds;
    std::optional<double> m_last;
};

MV_NAMESPACE_END
