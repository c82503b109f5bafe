#pragma once
// Text that ICU transliterators edit in place, kept in a gap buffer.
//
// A transliterator replaces runs from the start of the text to its end. In a
// plain string each replacement moves everything after it, so a text with
// many runs costs time quadratic in its length; here the gap follows the
// edits and a left-to-right pass costs time linear in the length.

#include <cstdint>
#include <vector>

#include <unicode/rep.h>
#include <unicode/unistr.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvGapBufferText : public icu::Replaceable
{
public:
    MvGapBufferText(const char16_t* text, int32_t length);

    // The text, gap closed.
    icu::UnicodeString ToUnicodeString() const;

    void extractBetween(int32_t start, int32_t limit, icu::UnicodeString& target) const override;
    void handleReplaceBetween(int32_t start, int32_t limit, const icu::UnicodeString& text) override;
    void copy(int32_t start, int32_t limit, int32_t dest) override;
    icu::Replaceable* clone() const override;
    // Like a UnicodeString: nothing beside the characters to carry along.
    UBool hasMetaData() const override { return false; }

protected:
    int32_t getLength() const override;
    char16_t getCharAt(int32_t offset) const override;
    UChar32 getChar32At(int32_t offset) const override;

private:
    int32_t GapLength() const { return m_gapEnd - m_gapStart; }
    // Units before the offset come first in the buffer, the rest after the gap.
    int32_t Physical(int32_t offset) const { return offset < m_gapStart ? offset : offset + GapLength(); }
    int32_t Pinned(int32_t offset) const;
    void MoveGapTo(int32_t offset);
    void GrowGap(int32_t needed);

    std::vector<char16_t> m_buffer;
    int32_t m_gapStart;
    int32_t m_gapEnd;
};

MV_NAMESPACE_END
