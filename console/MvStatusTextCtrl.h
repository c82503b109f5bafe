#pragma once
// The console's one-line result display as the engine sees it. The command
// panel attaches its text control through an adapter; the engine sets the
// foreground colour, then the background colour, then the text.

#include <cstdint>

#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

struct MvStatusColour
{
    uint8_t red;
    uint8_t green;
    uint8_t blue;

    bool operator==(const MvStatusColour& other) const = default;
};

inline constexpr MvStatusColour kMvStatusRed{255, 0, 0};
inline constexpr MvStatusColour kMvStatusGreen{0, 255, 0};
inline constexpr MvStatusColour kMvStatusYellow{255, 255, 0};
inline constexpr MvStatusColour kMvStatusBlack{0, 0, 0};
// The UI palette's first colour before a theme replaces it.
inline constexpr MvStatusColour kMvDefaultBaseColour1{30, 30, 30};

class MvStatusTextCtrl
{
public:
    virtual ~MvStatusTextCtrl() = default;
    virtual void SetForegroundColour(const MvStatusColour& colour) = 0;
    virtual void SetBackgroundColour(const MvStatusColour& colour) = 0;
    virtual void SetValue(const MvWString& text) = 0;
};

MV_NAMESPACE_END
