#include "runtime/core/MvString.h"

#include <cstring>

#include "runtime/core/MvFormat.h"
#include "runtime/core/MvMemory.h"

MV_NAMESPACE_BEGIN

namespace {

template <typename T>
uint32_t TextLength(const T* text)
{
    uint32_t length = 0;
    while (text[length])
        ++length;
    return length;
}

// memmove with a null source allowed when there is nothing to copy.
template <typename T>
void CopyChars(T* to, const T* from, uint32_t count)
{
    if (count)
        std::memmove(to, from, count * sizeof(T));
}

template <typename To, typename From>
To ConvertChar(From c)
{
    if constexpr (std::is_same_v<To, From>)
        return c;
    else if constexpr (std::is_same_v<To, char>)
        return MvNarrowChar(c);
    else
        return MvWidenChar(c);
}

template <typename T>
bool IsBlank(T c)
{
    return c == T(' ') || c == T('\t') || c == T('\r') || c == T('\n');
}

template <typename T>
const T* EmptyText()
{
    static const T empty[1] = {T(0)};
    return empty;
}

template <typename T>
int CompareUnits(const T* a, const T* b)
{
    using Unit = std::make_unsigned_t<T>;
    while (*a && *a == *b)
    {
        ++a;
        ++b;
    }
    const Unit ua = static_cast<Unit>(*a);
    const Unit ub = static_cast<Unit>(*b);
    return ua < ub ? -1 : (ua > ub ? 1 : 0);
}

// An owned copy of text converted to the width To.
template <typename To, typename From>
MvCharBufferBase<To> ConvertedBuffer(const From* text, uint32_t length)
{
    MvCharBufferBase<To> buffer(length + 1);
    To* data = buffer.GetData();
    for (uint32_t i = 0; i < length; ++i)
        data[i] = ConvertChar<To>(text[i]);
    data[length] = To(0);
    return buffer;
}

}  // namespace

// ---- MvCharBufferBase ----

template <typename T>
MvCharBufferBase<T>::MvCharBufferBase(uint32_t size)
    : m_data(static_cast<T*>(MvAlloc(size * static_cast<uint32_t>(sizeof(T))))), m_size(size)
{
}

template <typename T>
MvCharBufferBase<T>::~MvCharBufferBase()
{
    MvFree(m_data, m_size * static_cast<uint32_t>(sizeof(T)));
}

template <typename T>
MvCharBufferBase<T>& MvCharBufferBase<T>::operator=(MvCharBufferBase&& other) noexcept
{
    if (this != &other)
    {
        MvFree(m_data, m_size * static_cast<uint32_t>(sizeof(T)));
        m_data = other.m_data;
        m_size = other.m_size;
        other.m_data = nullptr;
        other.m_size = 0;
    }
    return *this;
}

// ---- MvStringBase: storage ----

template <typename T>
void MvStringBase<T>::SetUpStorage(uint32_t capacity)
{
    m_capacity = capacity;
    m_data = capacity <= kInlineSize ? m_inline
                                     : static_cast<T*>(MvAlloc(capacity * static_cast<uint32_t>(sizeof(T))));
}

template <typename T>
void MvStringBase<T>::ReleaseStorage()
{
    if (m_data && m_data != m_inline)
        MvFree(m_data, m_capacity * static_cast<uint32_t>(sizeof(T)));
}

template <typename T>
const T* MvStringBase<T>::Text() const
{
    return m_data ? m_data : EmptyText<T>();
}

// ---- construction ----

template <typename T>
MvStringBase<T>::MvStringBase() : m_data(m_inline), m_capacity(0), m_length(0)
{
    m_inline[0] = T(0);
}

template <typename T>
MvStringBase<T>::MvStringBase(const T* text, uint32_t length) : MvStringBase()
{
    if (!text)
        return;
    if (length == kNpos)
        length = TextLength(text);
    if (length == 0)
        return;
    SetUpStorage(length + 1);
    CopyChars(m_data, text, length);
    m_data[length] = T(0);
    m_length = length;
}

template <typename T>
MvStringBase<T>::MvStringBase(uint32_t capacity) : MvStringBase()
{
    if (capacity == 0)
        return;
    SetUpStorage(capacity + 1);
    m_data[0] = T(0);
}

template <typename T>
MvStringBase<T>::MvStringBase(const OtherCharType* text) : MvStringBase()
{
    if (!text)
        return;
    const uint32_t length = TextLength(text);
    if (length == 0)
        return;
    SetUpStorage(length + 1);
    for (uint32_t i = 0; i < length; ++i)
        m_data[i] = ConvertChar<T>(text[i]);
    m_data[length] = T(0);
    m_length = length;
}

template <typename T>
MvStringBase<T>::MvStringBase(const MvStringBase& other) : MvStringBase(other.Text(), other.m_length)
{
}

template <typename T>
MvStringBase<T>::MvStringBase(MvStringBase&& other) noexcept : MvStringBase()
{
    Swap(other);
}

template <typename T>
MvStringBase<T>::~MvStringBase()
{
    ReleaseStorage();
}

template <typename T>
void MvStringBase<T>::Deallocate()
{
    ReleaseStorage();
    m_data = nullptr;
    m_capacity = 0;
    m_length = 0;
}

// ---- assignment ----

template <typename T>
MvStringBase<T>& MvStringBase<T>::operator=(const MvStringBase& other)
{
    MvStringBase copy(other);
    Swap(copy);
    return *this;
}

template <typename T>
MvStringBase<T>& MvStringBase<T>::operator=(MvStringBase&& other) noexcept
{
    MvStringBase taken(static_cast<MvStringBase&&>(other));
    Swap(taken);
    return *this;
}

template <typename T>
MvStringBase<T>& MvStringBase<T>::operator=(const T* text)
{
    MvStringBase copy(text);
    Swap(copy);
    return *this;
}

template <typename T>
void MvStringBase<T>::Swap(MvStringBase& other) noexcept
{
    // Inline texts are copied across, so no string ever points into
    // another object's buffer.
    const bool thisInline = m_data == m_inline;
    const bool otherInline = other.m_data == other.m_inline;
    T* const thisData = m_data;
    T* const otherData = other.m_data;

    T saved[kInlineSize];
    std::memcpy(saved, m_inline, sizeof(saved));
    std::memcpy(m_inline, other.m_inline, sizeof(saved));
    std::memcpy(other.m_inline, saved, sizeof(saved));

    m_data = otherInline ? m_inline : otherData;
    other.m_data = thisInline ? other.m_inline : thisData;

    const uint32_t capacity = m_capacity;
    m_capacity = other.m_capacity;
    other.m_capacity = capacity;
    const uint32_t length = m_length;
    m_length = other.m_length;
    other.m_length = length;
}

// ---- access ----

template <typename T>
const T* MvStringBase<T>::ReclaimInlineBuffer() const
{
    // Only non-const objects can have been deallocated.
    auto* self = const_cast<MvStringBase*>(this);
    self->m_data = self->m_inline;
    self->m_capacity = kInlineSize;
    self->m_inline[0] = T(0);
    return m_data;
}

template <typename T>
void MvStringBase<T>::Clear()
{
    m_length = 0;
    if (m_data)
        m_data[0] = T(0);
}

// ---- appending ----

template <typename T>
MvStringBase<T>& MvStringBase<T>::Append(const T* text, uint32_t count)
{
    const uint32_t needed = m_length + count + 1;
    if (m_capacity < needed)
    {
        MvStringBase grown;
        grown.SetUpStorage(needed);
        CopyChars(grown.m_data, Text(), m_length);
        CopyChars(grown.m_data + m_length, text, count);
        grown.m_length = m_length;
        Swap(grown);
    }
    else
    {
        CopyChars(m_data + m_length, text, count);
    }
    m_length += count;
    m_data[m_length] = T(0);
    return *this;
}

template <typename T>
MvStringBase<T>& MvStringBase<T>::operator+=(const T* text)
{
    if (text)
        Append(text, TextLength(text));
    return *this;
}

template <typename T>
MvStringBase<T>& MvStringBase<T>::operator+=(float value)
    requires std::is_same_v<T, char>
{
    char digits[kMvFormatBufferSize];
    const uint32_t length = static_cast<uint32_t>(MvFormatFloat(digits, value));
    return AppendDigits(digits, length);
}

template <typename T>
MvStringBase<T>& MvStringBase<T>::AppendInt(int32_t value)
{
    char digits[kMvFormatBufferSize];
    const uint32_t length = static_cast<uint32_t>(MvFormatInt(digits, value));
    return AppendDigits(digits, length);
}

template <typename T>
MvStringBase<T>& MvStringBase<T>::AppendDigits(const char* digits, uint32_t length)
{
    T converted[kMvFormatBufferSize];
    for (uint32_t i = 0; i < length; ++i)
        converted[i] = ConvertChar<T>(digits[i]);
    return Append(converted, length);
}

// ---- searching ----

template <typename T>
uint32_t MvStringBase<T>::FindFirst(T c, uint32_t start) const
{
    for (uint32_t i = start; i < m_length; ++i)
        if (m_data[i] == c)
            return i;
    return kNpos;
}

template <typename T>
uint32_t MvStringBase<T>::FindLast(T c, uint32_t start) const
{
    if (m_length == 0)
        return kNpos;
    uint32_t i = start >= m_length ? m_length - 1 : start;
    for (;; --i)
    {
        if (m_data[i] == c)
            return i;
        if (i == 0)
            return kNpos;
    }
}

template <typename T>
uint32_t MvStringBase<T>::Find(const MvStringBase& other, uint32_t start) const
{
    if (start > m_length || other.m_length > m_length - start)
        return kNpos;
    const T* text = Text();
    const T* pattern = other.Text();
    const uint32_t last = m_length - other.m_length;
    for (uint32_t i = start; i <= last; ++i)
    {
        uint32_t k = 0;
        while (k < other.m_length && text[i + k] == pattern[k])
            ++k;
        if (k == other.m_length)
            return i;
    }
    return kNpos;
}

// ---- parts ----

template <typename T>
MvStringBase<T> MvStringBase<T>::BeforeFirst(T c) const
{
    const uint32_t at = FindFirst(c);
    return at == kNpos ? *this : MvStringBase(Text(), at);
}

template <typename T>
MvStringBase<T> MvStringBase<T>::AfterFirst(T c) const
{
    const uint32_t at = FindFirst(c);
    return at == kNpos ? MvStringBase() : MvStringBase(Text() + at + 1, m_length - at - 1);
}

template <typename T>
MvStringBase<T> MvStringBase<T>::BeforeLast(T c) const
{
    const uint32_t at = FindLast(c);
    return at == kNpos ? MvStringBase() : MvStringBase(Text(), at);
}

template <typename T>
MvStringBase<T> MvStringBase<T>::AfterLast(T c) const
{
    const uint32_t at = FindLast(c);
    return at == kNpos ? *this : MvStringBase(Text() + at + 1, m_length - at - 1);
}

template <typename T>
MvStringBase<T> MvStringBase<T>::Substring(uint32_t start, uint32_t count) const
{
    if (start >= m_length)
        return MvStringBase();
    const uint32_t rest = m_length - start;
    return MvStringBase(Text() + start, count > rest ? rest : count);
}

template <typename T>
MvStringBase<T> MvStringBase<T>::Trim() const
{
    const T* text = Text();
    uint32_t begin = 0;
    uint32_t end = m_length;
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return MvStringBase(text + begin, end - begin);
}

template <typename T>
MvStringBase<T> MvStringBase<T>::ToLower() const
{
    MvStringBase lower(Text(), m_length);
    for (uint32_t i = 0; i < m_length; ++i)
        if (lower.m_data[i] >= T('A') && lower.m_data[i] <= T('Z'))
            lower.m_data[i] = static_cast<T>(lower.m_data[i] - T('A') + T('a'));
    return lower;
}

// ---- changing in place ----

template <typename T>
bool MvStringBase<T>::ReplaceAll(const MvStringBase& from, const MvStringBase& to)
{
    if (from.m_length == 0)
        return false;
    // Occurrences in the original text, left to right, without overlap:
    // the same as resuming after each inserted replacement.
    uint32_t count = 0;
    for (uint32_t at = Find(from); at != kNpos; at = Find(from, at + from.m_length))
        ++count;
    if (count == 0)
        return false;

    const uint64_t newLength = uint64_t(m_length) + uint64_t(count) * to.m_length - uint64_t(count) * from.m_length;
    MvStringBase result(static_cast<uint32_t>(newLength));
    uint32_t done = 0;
    for (uint32_t at = Find(from); at != kNpos; at = Find(from, at + from.m_length))
    {
        result.Append(Text() + done, at - done);
        result.Append(to.Text(), to.m_length);
        done = at + from.m_length;
    }
    result.Append(Text() + done, m_length - done);
    Swap(result);
    return true;
}

// ---- conversion ----

template <typename T>
MvCharBuffer MvStringBase<T>::GetCharBuffer() const
{
    return ConvertedBuffer<char>(Text(), m_length);
}

template <typename T>
MvWCharBuffer MvStringBase<T>::ToWideBuffer() const
{
    return ConvertedBuffer<char16_t>(Text(), m_length);
}

// ---- free functions ----

int MvCompareStrings(const char* a, const char* b) { return std::strcmp(a, b); }
int MvCompareStrings(const char16_t* a, const char16_t* b) { return CompareUnits(a, b); }
int MvStrcmp(const char* a, const char* b) { return std::strcmp(a, b); }
int MvStrcmp(const char16_t* a, const char16_t* b) { return CompareUnits(a, b); }

template <typename T>
bool MvStringEquals(const T* text, const MvStringBase<T>& string)
{
    if (!text || TextLength(text) != string.Length())
        return false;
    const T* chars = string.GetData();
    for (uint32_t i = 0; i < string.Length(); ++i)
        if (text[i] != chars[i])
            return false;
    return true;
}

template <typename T>
bool operator==(const MvStringBase<T>& a, const MvStringBase<T>& b)
{
    if (a.Length() != b.Length())
        return false;
    const T* x = a.GetData();
    const T* y = b.GetData();
    for (uint32_t i = 0; i < a.Length(); ++i)
        if (x[i] != y[i])
            return false;
    return true;
}

template <typename T>
MvStringBase<T> operator+(const MvStringBase<T>& a, const MvStringBase<T>& b)
{
    MvStringBase<T> sum(a.Length() + b.Length());
    sum.Append(a.GetData(), a.Length());
    sum.Append(b.GetData(), b.Length());
    return sum;
}

template <typename T>
MvStringBase<T> operator+(const MvStringBase<T>& a, const T* b)
{
    const uint32_t length = b ? TextLength(b) : 0;
    MvStringBase<T> sum(a.Length() + length);
    sum.Append(a.GetData(), a.Length());
    sum.Append(b, length);
    return sum;
}

template <typename T>
MvStringBase<T> operator+(const T* a, const MvStringBase<T>& b)
{
    const uint32_t length = a ? TextLength(a) : 0;
    MvStringBase<T> sum(length + b.Length());
    sum.Append(a, length);
    sum.Append(b.GetData(), b.Length());
    return sum;
}

template class MvCharBufferBase<char>;
template class MvCharBufferBase<char16_t>;
template class MvStringBase<char>;
template class MvStringBase<char16_t>;

#define MV_INSTANTIATE_STRING_FUNCTIONS(T)                                          \
    template bool MvStringEquals<T>(const T*, const MvStringBase<T>&);              \
    template bool operator==<T>(const MvStringBase<T>&, const MvStringBase<T>&);    \
    template MvStringBase<T> operator+<T>(const MvStringBase<T>&, const MvStringBase<T>&); \
    template MvStringBase<T> operator+<T>(const MvStringBase<T>&, const T*);        \
    template MvStringBase<T> operator+<T>(const T*, const MvStringBase<T>&);

MV_INSTANTIATE_STRING_FUNCTIONS(char)
MV_INSTANTIATE_STRING_FUNCTIONS(char16_t)

#undef MV_INSTANTIATE_STRING_FUNCTIONS

MV_NAMESPACE_END
