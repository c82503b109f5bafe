#pragma once
// The control bytes of the launcher channel. The GUI program frames every
// message with a colour selection and every transient progress line with a
// progress frame; everything else in the stream is text.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

enum class MvChannelByte : unsigned char
{
    ProgressStart = 0x02,
    ProgressEnd = 0x03,
    Backspace = 0x08,
    SelectionStart = 0x11,  // a colour letter follows
    SelectionEnd = 0x12
};

constexpr unsigned char MvByte(MvChannelByte byte) { return static_cast<unsigned char>(byte); }

MV_NAMESPACE_END
