#pragma once
// The lines entered in one console input line during the run, oldest
// first, with the entry Up and Down show. Every non-empty line is kept,
// duplicates too; nothing is saved.

#include "runtime/core/MvArray.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvCommandHistory
{
public:
    // False for an empty line, which is neither run nor kept; otherwise
    // kept, and the index goes one past the newest entry.
    bool Enter(const MvString& line);
    // Up steps towards the oldest, Down towards the newest and stops there
    // (never back to the empty line after Enter). The entry now shown, or
    // null when the index names none.
    const MvString* Navigate(bool up);

    uint32_t GetLength() const { return m_lines.Length(); }
    int32_t GetIndex() const { return m_index; }
    const MvString& GetLine(uint32_t index) const { return m_lines[index]; }

private:
    MvArray<MvString> m_lines;
    int32_t m_index = 0;
};

MV_NAMESPACE_END
