/*
 * Checks the window functions and the transform against values worked out by hand or by a direct
 * sum. A transform object is used in a fixed order: choose the window, set the input, transform,
 * then read elements or power. The window is applied when the input is set, which also puts the
 * values into bit-reversed order; the transform itself works on what is stored.
 */
#include "analysis/audio/MvSpectrumFFT.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

using namespace KelbruEnt::Mien;

namespace {

constexpr double kTwoPi = 6.283185307179586;

std::vector<double> Window(int type, int length)
{
    std::vector<double> w(length);
    MvFillWindow(type, w.data(), length);
    return w;
}

void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected)
{
    // The size check is fatal and leaves the helper, so the loop cannot read past the shorter
    // vector.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-12) << "at " << i;
}

}  // namespace

TEST(SpectrumFFT, TablesOfEightPoints)
{
    MvSpectrumFFT fft(8, 16000);
    EXPECT_EQ(fft.GetLength(), 8);
    EXPECT_EQ(fft.GetStageCount(), 3);
    EXPECT_EQ(fft.GetNumBins(), 4);
    EXPECT_EQ(fft.GetWindowType(), WT_Hamming);
    // Each index with its three bits reversed: 1 is 001 and becomes 100, or 4; 3 is 011 and
    // becomes 110, or 6.
    const int expected[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(fft.GetBitReversal()[i], expected[i]);
    // Bins are 16000 / 8 = 2000 Hz apart.
    EXPECT_DOUBLE_EQ(fft.GetBinFrequency(3), 6000.0);

    fft.SetLength(100);  // rounded up to a power of two
    EXPECT_EQ(fft.GetLength(), 128);
    EXPECT_EQ(fft.GetStageCount(), 7);
}

TEST(SpectrumFFT, Windows)
{
    // The windows are symmetric and reach both end points. For length 5 the centre is 2, so at
    // index 1 Bartlett gives 1 - 1/2 = 0.5 and Welch 1 - (1/2)^2 = 0.75.
    ExpectNear(Window(WT_Bartlett, 5), {0, 0.5, 1, 0.5, 0});
    ExpectNear(Window(WT_Welch, 5), {0, 0.75, 1, 0.75, 0});
    ExpectNear(Window(WT_Hamming, 3), {0.08, 1, 0.08});
    ExpectNear(Window(WT_Hann, 3), {0, 1, 0});
    ExpectNear(Window(WT_Rectangle, 3), {1, 1, 1});
    ExpectNear(Window(WT_Blackman, 3), {0.42 - 0.5 + 0.08, 0.42 + 0.5 + 0.08, 0.42 - 0.5 + 0.08});
    ExpectNear(Window(WT_BlackmanHarris, 3), {0.35875 - 0.48829 + 0.14128 - 0.01168, 0.35875 + 0.48829 + 0.14128 + 0.01168,
                                              0.35875 - 0.48829 + 0.14128 - 0.01168});
    // Types outside the known ones, above or below, fall back to Hamming.
    ExpectNear(Window(9, 3), Window(WT_Hamming, 3));
    ExpectNear(Window(-1, 3), Window(WT_Hamming, 3));

    for (double w : Window(WT_Welch, 1024))
        EXPECT_GE(w, 0.0);

    MvSpectrumFFT fft(4, 16000);
    // Changing the type has to refill the table of an existing object. The centre is 1.5 here, so
    // index 1 gives 1 - (0.5 / 1.5)^2 = 1 - 1/9.
    fft.SetWindowType(WT_Welch);
    EXPECT_NEAR(fft.GetWindow()[0], 0.0, 1e-15);
    EXPECT_NEAR(fft.GetWindow()[1], 1.0 - 1.0 / 9.0, 1e-15);
}

TEST(SpectrumFFT, PowerOfConstantsAndCosines)
{
    const int n = 1024;
    MvSpectrumFFT fft(n, 16000);
    fft.SetWindowType(WT_Rectangle);
    std::vector<double> frame(n, 1.0);
    fft.SetInput(frame.data(), n);
    fft.Transform();
    // Power is the squared magnitude without scaling: 1024 ones add up to 1024, so bin 0 holds
    // 1024 * 1024.
    EXPECT_NEAR(fft.GetPower(0), double(n) * n, 1e-6);
    for (int bin = 1; bin < fft.GetNumBins(); ++bin)
        EXPECT_NEAR(fft.GetPower(bin), 0.0, 1e-12);

    // The first bin above zero, one in between and the last one. A cosine splits evenly between
    // bin k and its mirror n - k, hence n / 2 squared.
    for (int k : {1, 37, 511})
    {
        for (int i = 0; i < n; ++i)
            frame[i] = std::cos(kTwoPi * k * i / n);
        fft.SetInput(frame.data(), n);
        fft.Transform();
        for (int bin = 0; bin < fft.GetNumBins(); ++bin)
            EXPECT_NEAR(fft.GetPower(bin), bin == k ? (n / 2.0) * (n / 2.0) : 0.0, 1e-6) << k << " " << bin;
    }
}

TEST(SpectrumFFT, MatchesTheDiscreteFourierTransform)
{
    const int n = 64;
    MvSpectrumFFT fft(n, 16000);
    std::vector<double> frame(n);
    for (int i = 0; i < n; ++i)
        frame[i] = std::sin(i * 0.7) + 0.3 * ((i * 37) % 11) - 1.0;
    fft.SetInput(frame.data(), n);
    fft.Transform();
    // The default Hamming window is in effect, so the direct sum has to apply the same weights.
    const double* w = fft.GetWindow();
    for (int k = 0; k < n; ++k)
    {
        double re = 0.0;
        double im = 0.0;
        for (int i = 0; i < n; ++i)
        {
            re += w[i] * frame[i] * std::cos(kTwoPi * k * i / n);
            im -= w[i] * frame[i] * std::sin(kTwoPi * k * i / n);
        }
        EXPECT_NEAR(fft.GetElement(k).Real(), re, 1e-10);
        EXPECT_NEAR(fft.GetElement(k).Imaginary(), im, 1e-10);
    }

    // Inverse, then forward again, gives the spectrum back.
    std::vector<MvComplex> spectrum(n);
    for (int k = 0; k < n; ++k)
        spectrum[k] = fft.GetElement(k);
    // The round trip works because neither transform applies the window again, and because the
    // pair together keeps the scale.
    fft.InverseTransform();
    fft.Transform();
    for (int k = 0; k < n; ++k)
    {
        EXPECT_NEAR(fft.GetElement(k).Real(), spectrum[k].Real(), 1e-10);
        EXPECT_NEAR(fft.GetElement(k).Imaginary(), spectrum[k].Imaginary(), 1e-10);
    }
}

TEST(SpectrumFFT, InputOfTheWrongLengthIsIgnored)
{
    MvSpectrumFFT fft(8, 16000);
    std::vector<double> frame(8, 1.0);
    fft.SetWindowType(WT_Rectangle);
    fft.SetInput(frame.data(), 8);
    // The temporary vector lives until the end of the statement, so the pointer is valid during
    // the call. The differing value 5 would reveal that the input was taken.
    fft.SetInput(std::vector<double>(7, 5.0).data(), 7);
    fft.SetInput(nullptr, 8);
    // All inputs are equal, so the bit-reversed order does not matter for this comparison.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(fft.GetElement(i).Real(), 1.0);

    // With three bits, index 1 is 001 and lands at 100, which is 4.
    fft.SetElement(1, 2.5);  // stored at its bit-reversed position
    EXPECT_EQ(fft.GetElement(4).Real(), 2.5);
}
