#pragma once
// Builds a wide text bit by bit in amortised linear time (a plain
// MvWString grows to the exact size on every append).

#include <cstdint>

#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvWideTextBuilder
{
public:
    explicit MvWideTextBuilder(uint32_t capacity = 0) : m_text(capacity) {}

    void Append(const char16_t* text, uint32_t count)
    {
        const uint32_t needed = m_text.Length() + count + 1;
        if (m_text.GetCapacity() < needed)
        {
            uint32_t capacity = m_text.GetCapacity() < 16 ? 32 : m_text.GetCapacity();
            while (capacity < needed)
                capacity *= 2;
            MvWString grown(capacity);
            grown.Append(m_text.GetData(), m_text.Length());
            m_text.Swap(grown);
        }
        m_text.Append(text, count);
    }
    void Append(const MvWString& text) { Append(text.GetData(), text.Length()); }
    void Append(char16_t c) { Append(&c, 1); }

    uint32_t Length() const { return m_text.Length(); }
    const MvWString& GetText() const { return m_text; }
    // The text without spare room.
    MvWString Take() const { return MvWString(m_text.GetData(), m_text.Length()); }

private:
    MvWString m_text;
};

// The text with count characters at a position replaced by another text.
inline MvWString MvReplacedText(const MvWString& text, uint32_t at, uint32_t count, const MvWString& replacement)
{
    MvWideTextBuilder result(text.Length() - count + replacement.Length() + 1);
    result.Append(text.GetData(), at);
    result.Append(replacement);
    result.Append(text.GetData() + at + count, text.Length() - at - count);
    return result.Take();
}

MV_NAMESPACE_END
