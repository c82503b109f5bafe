#pragma once
// The power spectrum of one frame of samples: the frame times a window, a
// radix-2 decimation-in-time FFT of a fixed length N, and the power of each
// bin. Every table (window, bit reversal, twiddle factors) is built once per
// length, so a transform runs in place without allocation or trigonometry.
// Lengths are powers of two; any other length is rounded up to one (at least 2).

#include <cstdint>
#include <vector>

#include "runtime/core/MvComplex.h"
#include "analysis/audio/MvWindowType.h"
#include "runtime/core/MvMemory.h"

MV_NAMESPACE_BEGIN

class MvSpectrumFFT : public MvUseAllocator
{
public:
    MvSpectrumFFT(int length, int sampleRate);

    int GetLength() const { return m_length; }
    // Rebuilds every table for the new length.
    void SetLength(int length);
    int GetStageCount() const { return m_stageCount; }
    int GetWindowType() const { return m_windowType; }
    void SetWindowType(int type);
    const double* GetWindow() const { return m_window.data(); }
    const int* GetBitReversal() const { return m_bitReversal.data(); }

    // The windowed frame, stored in bit-reversed order; ignored unless
    // samples is not null and count equals the length.
    void SetInput(const double* samples, int count);
    // Forward transform in place: afterwards element k is
    // sum over n of x[n] e^(-2 pi i k n / N), in natural order.
    void Transform();
    // Leaves the time signal in bit-reversed order, so that Transform gives
    // the spectrum back.
    void InverseTransform();

    int GetNumBins() const { return m_length / 2; }
    // Bin 0 counts its real part only.
    double GetPower(int bin) const;
    MvComplex GetElement(int index) const { return m_data[index]; }
    double GetBinFrequency(int bin) const;
    // Stores at the bit-reversed position of index.
    void SetElement(int index, const MvComplex& value) { m_data[m_bitReversal[index]] = value; }
    void SetElement(int index, double value) { SetElement(index, MvComplex(value)); }

private:
    void BuildTables();
    void BuildWindow();

    int m_length;
    int m_stageCount;
    int m_windowType;
    std::vector<double> m_window;
    std::vector<int> m_bitReversal;
    std::vector<MvComplex> m_data;
    // Stage s (1..stage count) uses the 2^(s-1) factors e^(-2 pi i j / 2^s).
    std::vector<std::vector<MvComplex>> m_twiddles;
    std::vector<double> m_input;
    int m_sampleRate;
};

MV_NAMESPACE_END
