/*
 * Computes a window sample by sample from closed formulas over positions 0 to length - 1, so the
 * first and last samples mirror each other.
 */
#include "analysis/audio/MvWindowType.h"

#include "runtime/core/MvTrigonometry.h"

MV_NAMESPACE_BEGIN

namespace {
constexpr double kTwoPi = 6.283185307179586;
}

void MvFillWindow(int type, double* window, int length)
{
    if (!window || length <= 0)
        return;
    // The formulas divide by length - 1, which would be zero for a single sample.
    if (length == 1)
    {
        window[0] = 1.0;
        return;
    }
    const double last = static_cast<double>(length - 1);
    const double b = kTwoPi / last;
    for (int i = 0; i < length; ++i)
    {
        const double x = static_cast<double>(i);
        double w;
        switch (type)
        {
        case WT_Bartlett:
        {
            // For length 5, a is 0.5: samples 0 to 2 rise 0, 0.5, 1 and samples 3 and 4 fall 0.5,
            // 0.
            const double a = 2.0 / last;
            w = i <= (length - 1) / 2 ? a * x : 2.0 - a * x;
            break;
        }
        case WT_Blackman:
            w = 0.42 - 0.5 * MvCos(b * x) + 0.08 * MvCos(2.0 * b * x);
            break;
        case WT_BlackmanHarris:
            w = 0.35875 - 0.48829 * MvCos(b * x) + 0.14128 * MvCos(2.0 * b * x) - 0.01168 * MvCos(3.0 * b * x);
            break;
        case WT_Hann:
            w = 0.5 - 0.5 * MvCos(b * x);
            break;
        case WT_Rectangle:
            w = 1.0;
            break;
        case WT_Welch:
        {
            // The parabola: 0 at both ends, 1 in the middle, never negative.
            const double half = last / 2.0;
            const double u = (x - half) / half;
            w = 1.0 - u * u;
            break;
        }
        // WT_Hamming has no case of its own and lands here with the unknown types; its ends are
        // 0.08, not 0.
        default:
            w = 0.54 - 0.46 * MvCos(b * x);
            break;
        }
        window[i] = w;
    }
}

MV_NAMESPACE_END
