/*
 * Computes a windowed radix-2 FFT in place. The length is rounded to a power of two and fixes all
 * the tables, so SetLength rebuilds them and zeroes the data. SetInput applies the window and
 * stores samples in bit-reversed order, which lets Transform finish with the bins in natural
 * order. Transform overwrites its data, so each new spectrum needs SetInput first, and a new
 * window type acts from the next SetInput.
 */
#include "analysis/audio/MvSpectrumFFT.h"

#include <algorithm>

#include "runtime/core/MvTrigonometry.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr double kTwoPi = 6.283185307179586;

// 400 becomes 512, and anything below 2 becomes 2. The limit of 2^30 keeps the shift from
// overflowing an int.
int RoundUpToPowerOfTwo(int length)
{
    int rounded = 2;
    while (rounded < length && rounded < (1 << 30))
        rounded <<= 1;
    return rounded;
}

}  // namespace

MvSpectrumFFT::MvSpectrumFFT(int length, int sampleRate)
    : m_length(RoundUpToPowerOfTwo(length)), m_stageCount(0), m_windowType(WT_Hamming), m_sampleRate(sampleRate)
{
    BuildTables();
}

void MvSpectrumFFT::SetLength(int length)
{
    m_length = RoundUpToPowerOfTwo(length);
    BuildTables();
}

void MvSpectrumFFT::SetWindowType(int type)
{
    m_windowType = type;
    BuildWindow();
}

void MvSpectrumFFT::BuildWindow()
{
    if (m_window.empty())
        return;
    MvFillWindow(m_windowType, m_window.data(), m_length);
}

void MvSpectrumFFT::BuildTables()
{
    const int n = m_length;
    m_input.assign(n, 0.0);
    m_window.assign(n, 0.0);
    BuildWindow();

    m_stageCount = 0;
    // Counts the bits of n - 1, which is log2 of n: for n = 8, 7 has three bits, so three stages.
    for (unsigned rest = static_cast<unsigned>(n - 1); rest != 0; rest >>= 1)
        ++m_stageCount;

    m_bitReversal.assign(n, 0);
    m_data.assign(n, MvComplex());

    // Entry 0 stays empty so that stage s can use its number as the index.
    m_twiddles.assign(m_stageCount + 1, std::vector<MvComplex>());
    for (int s = 1; s <= m_stageCount; ++s)
    {
        const int e = 1 << s;
        std::vector<MvComplex>& table = m_twiddles[s];
        table.resize(e / 2);
        for (int j = 0; j < e / 2; ++j)
        {
            const double angle = kTwoPi * j / e;
            table[j] = MvComplex(MvCos(angle), -MvSin(angle));
        }
    }

    // Counts in reversed binary, carrying from the top bit down: n = 8 gives 0, 4, 2, 6, 1, 5, 3,
    // 7. The last index is set separately, because a carry out of all ones would bring f to 0 and
    // never leave the inner loop.
    int r = 0;
    for (int j = 0; j < n - 1; ++j)
    {
        m_bitReversal[j] = r;
        int f = n / 2;
        while (r >= f)
        {
            r -= f;
            f /= 2;
        }
        r += f;
    }
    m_bitReversal[n - 1] = n - 1;
}

void MvSpectrumFFT::SetInput(const double* samples, int count)
{
    // A count other than m_length is ignored and the former data stays.
    if (!samples || m_window.empty() || count != m_length)
        return;
    std::copy(samples, samples + count, m_input.begin());
    for (int i = 0; i < count; ++i)
        m_data[m_bitReversal[i]] = MvComplex(m_window[i] * samples[i], 0.0);
}

void MvSpectrumFFT::Transform()
{
    MvComplex* data = m_data.data();
    const int n = m_length;
    int half = 1;
    for (int s = 1; s <= m_stageCount; ++s)
    {
        const MvComplex* factors = m_twiddles[s].data();
        const int span = 2 * half;
        // Butterflies of a stage are independent: walk them group by group,
        // which touches memory in order.
        for (int group = 0; group < n; group += span)
        {
            MvComplex* low = data + group;
            MvComplex* high = low + half;
            for (int j = 0; j < half; ++j)
            {
                // high must be written before low changes, since both results need the old low.
                const MvComplex t = factors[j] * high[j];
                high[j] = low[j] - t;
                low[j] += t;
            }
        }
        half = span;
    }
}

// Uses the identity that the inverse is the conjugate of the forward transform of the conjugates,
// divided by the length.
void MvSpectrumFFT::InverseTransform()
{
    MvSpectrumFFT conjugate(m_length, m_sampleRate);
    for (int i = 0; i < m_length; ++i)
        conjugate.SetElement(i, m_data[i].Conjugate());
    conjugate.Transform();
    const MvComplex scale(1.0 / m_length, 0.0);
    for (int j = 0; j < m_length; ++j)
        SetElement(j, conjugate.GetElement(j).Conjugate() * scale);
}

double MvSpectrumFFT::GetPower(int bin) const
{
    const MvComplex& value = m_data[bin];
    if (bin == 0)
        return value.Real() * value.Real();
    return value.Real() * value.Real() + value.Imaginary() * value.Imaginary();
}

double MvSpectrumFFT::GetBinFrequency(int bin) const
{
    // The product is 64-bit because bin times rate can exceed an int. Bin 32 at 16000 Hz and
    // length 512 is 1000 Hz.
    const int64_t product = static_cast<int64_t>(bin) * m_sampleRate;
    return static_cast<double>(product) / m_length;
}

MV_NAMESPACE_END
