#pragma once
// The spectrogram of one audio: frames of the window length, one per hop of
// half a window (the last completed with zeros), each cell the natural
// logarithm of a bin's power (0 where the power is 0), and the logarithm of
// the largest power as the maximum energy (negative infinity when every
// power is 0 or there is no frame).

#include <cstdint>
#include <memory>

#include "session/MvSpectrogramData.h"

MV_NAMESPACE_BEGIN

// Frames = count / hop; null when the block cannot be allocated. A window
// length that is no power of two from 16 to 16384 is refused (null).
std::unique_ptr<MvSpectrogramData> MvComputeSpectrogram(const double* samples, uint32_t count, int32_t windowLength,
                                                        int32_t windowType);

MV_NAMESPACE_END
