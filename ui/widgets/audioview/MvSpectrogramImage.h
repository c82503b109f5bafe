#pragma once
// The spectrogram picture: for each column inside the audio, the time's
// frame and each row's frequency bin sampled bilinearly from the stored
// matrix and coloured by the colour table; frequency runs upwards. The
// matrix is read by its own row and column counts (a spectrogram kept from
// another window length maps by its own hop); without one, or without a
// frame, the picture keeps the low-energy colour.

#include <cstdint>

#include "session/MvSpectrogramData.h"
#include "ui/widgets/audioview/MvAudioViewTimeAxis.h"
#include "ui/widgets/audioview/MvSpectralColourTable.h"

MV_NAMESPACE_BEGIN

struct MvSpectrogramPicture
{
    uint8_t* rgb = nullptr;  // width x height x 3 bytes, rows top down
    int32_t width = 0;
    int32_t height = 0;
};

void MvDrawSpectrogramPixels(const MvSpectrogramPicture& picture, const MvAudioViewTimeAxis& axis, double duration,
                             const MvSpectrogramData* spectrogram, const MvSpectralColourTable& colours,
                             const MvRgbBytes& lowEnergy);

MV_NAMESPACE_END
