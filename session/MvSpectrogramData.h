#pragma once
// The audio view's spectrogram block, kept in the audio cache beside the
// audio it was computed from: rows x columns doubles and the largest of
// them as an energy (the eight bytes beyond the cells).

#include <cstdint>

#include "runtime/core/MvMemory.h"

MV_NAMESPACE_BEGIN

class MvSpectrogramData : public MvUseAllocator
{
public:
    MvSpectrogramData() = default;
    ~MvSpectrogramData() { Free(); }
    MvSpectrogramData(const MvSpectrogramData&) = delete;
    MvSpectrogramData& operator=(const MvSpectrogramData&) = delete;

    // Frees any earlier block first; false (and no block) when rows x
    // columns is not below 2^29, so the byte count fits in 32 bits.
    bool Allocate(uint32_t rows, uint32_t columns);
    void Free();

    double* GetData() { return m_data; }
    const double* GetData() const { return m_data; }
    uint32_t GetRows() const { return m_rows; }
    uint32_t GetColumns() const { return m_columns; }
    double GetMaxEnergy() const { return m_maxEnergy; }
    void SetMaxEnergy(double energy) { m_maxEnergy = energy; }
    // What the block weighs in the cache.
    uint64_t GetSize() const { return static_cast<uint64_t>(m_rows) * m_columns * 8 + 8; }

private:
    double* m_data = nullptr;
    uint32_t m_rows = 0;
    uint32_t m_columns = 0;
    double m_maxEnergy = 0.0;
};

MV_NAMESPACE_END
