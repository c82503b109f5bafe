/*
 * Keeps text in one buffer with a movable hole, so that replacing a run costs only the distance
 * from the previous edit plus the new text. Offsets from callers count UTF-16 units of the text
 * without the hole, and Physical turns them into buffer positions. An edit moves the gap to its
 * start, widens it over the replaced units and writes the new ones into it. Reads leave the gap
 * where it is.
 */
#include "analysis/text/MvGapBufferText.h"

#include <algorithm>

#include <unicode/utf16.h>

MV_NAMESPACE_BEGIN

MvGapBufferText::MvGapBufferText(const char16_t* text, int32_t length)
    : m_buffer(text, text + length), m_gapStart(length), m_gapEnd(length)
{
}

icu::UnicodeString MvGapBufferText::ToUnicodeString() const
{
    icu::UnicodeString result;
    extractBetween(0, getLength(), result);
    return result;
}

int32_t MvGapBufferText::getLength() const
{
    return static_cast<int32_t>(m_buffer.size()) - GapLength();
}

char16_t MvGapBufferText::getCharAt(int32_t offset) const
{
    // Out of range answers 0xFFFF, as a UnicodeString does.
    if (offset < 0 || offset >= getLength())
        return 0xFFFF;
    return m_buffer[static_cast<size_t>(Physical(offset))];
}

UChar32 MvGapBufferText::getChar32At(int32_t offset) const
{
    const char16_t unit = getCharAt(offset);
    // At the last unit the look ahead yields 0xFFFF, which is no trail surrogate, so a lone lead
    // is returned as it is.
    if (U16_IS_LEAD(unit) && U16_IS_TRAIL(getCharAt(offset + 1)))
        return U16_GET_SUPPLEMENTARY(unit, getCharAt(offset + 1));
    // An offset on the second half of a pair answers with the whole code point too.
    if (U16_IS_TRAIL(unit) && offset > 0 && U16_IS_LEAD(getCharAt(offset - 1)))
        return U16_GET_SUPPLEMENTARY(getCharAt(offset - 1), unit);
    return unit;
}

int32_t MvGapBufferText::Pinned(int32_t offset) const
{
    return std::clamp(offset, 0, getLength());
}

void MvGapBufferText::extractBetween(int32_t start, int32_t limit, icu::UnicodeString& target) const
{
    start = Pinned(start);
    limit = std::max(start, Pinned(limit));
    target.remove();
    // The range may straddle the gap, so it is taken in two pieces, either of which may be empty.
    const int32_t before = std::min(limit, m_gapStart);
    if (start < before)
        target.append(m_buffer.data() + start, before - start);
    const int32_t after = std::max(start, m_gapStart);
    if (after < limit)
        target.append(m_buffer.data() + Physical(after), limit - after);
}

void MvGapBufferText::MoveGapTo(int32_t offset)
{
    char16_t* data = m_buffer.data();
    if (offset < m_gapStart)
    {
        const int32_t count = m_gapStart - offset;
        // The units move towards higher positions and may overlap their old place, so the copy
        // runs from the back.
        std::copy_backward(data + offset, data + m_gapStart, data + m_gapEnd);
        m_gapStart -= count;
        m_gapEnd -= count;
    }
    else if (offset > m_gapStart)
    {
        const int32_t count = offset - m_gapStart;
        std::copy(data + m_gapEnd, data + m_gapEnd + count, data + m_gapStart);
        m_gapStart += count;
        m_gapEnd += count;
    }
}

void MvGapBufferText::GrowGap(int32_t needed)
{
    if (GapLength() >= needed)
        return;
    // Doubling keeps a run of insertions linear.
    const size_t tail = m_buffer.size() - static_cast<size_t>(m_gapEnd);
    // The second term covers a buffer too small for doubling to suffice, such as an empty one.
    const size_t size = std::max(m_buffer.size() * 2, m_buffer.size() + static_cast<size_t>(needed - GapLength()));
    std::vector<char16_t> grown(size);
    std::copy(m_buffer.begin(), m_buffer.begin() + m_gapStart, grown.begin());
    // The units after the gap go to the very end of the new buffer, so all the added room falls
    // into the gap.
    std::copy(m_buffer.end() - static_cast<std::ptrdiff_t>(tail), m_buffer.end(),
              grown.end() - static_cast<std::ptrdiff_t>(tail));
    m_gapEnd = static_cast<int32_t>(size - tail);
    m_buffer.swap(grown);
}

void MvGapBufferText::handleReplaceBetween(int32_t start, int32_t limit, const icu::UnicodeString& text)
{
    start = Pinned(start);
    limit = std::max(start, Pinned(limit));
    MoveGapTo(start);
    // The replaced units now lie directly after the gap, so moving its end deletes them. In
    // "abcdef" with no gap, replacing 2 to 4 with "XYZ" makes the gap 2 to 4; it grows to 2 to 10
    // in a buffer of 12, and the text then fills 2 to 4, leaving the gap at 5 to 10 and a length
    // of 7.
    m_gapEnd += limit - start;
    GrowGap(text.length());
    // The address is taken after GrowGap, which may have exchanged the storage.
    text.extract(0, text.length(), m_buffer.data() + m_gapStart);
    m_gapStart += text.length();
}

void MvGapBufferText::copy(int32_t start, int32_t limit, int32_t dest)
{
    // Taken out first, because the insertion moves the gap and may replace the buffer.
    icu::UnicodeString copied;
    extractBetween(start, limit, copied);
    handleReplaceBetween(dest, dest, copied);
}

icu::Replaceable* MvGapBufferText::clone() const
{
    const icu::UnicodeString text = ToUnicodeString();
    return new MvGapBufferText(text.getBuffer(), text.length());
}

MV_NAMESPACE_END
