/*
 * Stores entered lines and moves an index over them, which rests one past the newest after each
 * entry.
 */
#include "ui/controls/MvCommandHistory.h"

MV_NAMESPACE_BEGIN

bool MvCommandHistory::Enter(const MvString& line)
{
    if (line.Length() == 0)
        return false;
    m_lines.PushBack(line);
    m_index = static_cast<int32_t>(m_lines.Length());
    return true;
}

// After entering a and b the index is 2: Up gives b, then a, and stays on a; Down then gives b and
// stays there. Down straight after Enter finds index 2 outside the list and gives null.
const MvString* MvCommandHistory::Navigate(bool up)
{
    const int32_t length = static_cast<int32_t>(m_lines.Length());
    if (up)
    {
        if (m_index > 0)
            --m_index;
    }
    else if (m_index < length - 1)
        ++m_index;
    if (m_index >= 0 && m_index < length)
        return &m_lines[static_cast<uint32_t>(m_index)];
    return nullptr;
}

MV_NAMESPACE_END
