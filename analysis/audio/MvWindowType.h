#pragma once
// The window functions of the spectrum analysis, by number; the names are
// also the texts of the audio view's window-function choice, in this order.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

enum MvWindowType
{
    WT_Bartlett = 0,
    WT_Blackman = 1,
    WT_BlackmanHarris = 2,
    WT_Hamming = 3,
    WT_Hann = 4,
    WT_Rectangle = 5,
    WT_Welch = 6
};

// Fills window[0..length-1] with the window of that type; a type outside
// 0..6 gives Hamming. A window of one sample is 1.
void MvFillWindow(int type, double* window, int length);

MV_NAMESPACE_END
