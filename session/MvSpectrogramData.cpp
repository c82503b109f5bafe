/*
 * Allocates and frees the block of cells, keeping its dimensions and largest energy in step with
 * it.
 */
#include "session/MvSpectrogramData.h"

#include <new>

MV_NAMESPACE_BEGIN

bool MvSpectrogramData::Allocate(uint32_t rows, uint32_t columns)
{
    Free();
    // Widened before multiplying: 65536 x 65536 gives 2^32 here, where 32 bits would wrap to 0.
    const uint64_t count = static_cast<uint64_t>(rows) * columns;
    if (count >= (uint64_t{1} << 29))
        return false;
    // The trailing parentheses set the cells to 0.0.
    m_data = new (std::nothrow) double[count]();
    if (!m_data && count > 0)
        return false;
    m_rows = rows;
    m_columns = columns;
    return true;
}

void MvSpectrogramData::Free()
{
    delete[] m_data;
    m_data = nullptr;
    m_rows = 0;
    m_columns = 0;
    m_maxEnergy = 0.0;
}

MV_NAMESPACE_END
