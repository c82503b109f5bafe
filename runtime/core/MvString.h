#pragma once
// The runtime's NUL-terminated strings: MvString over bytes and MvWString over
// 16-bit UTF-16 units. Texts of up to 15 characters live in an inline buffer;
// longer ones in a block from the runtime allocator, sized exactly (appends
// never over-allocate).
//
// Narrow and wide texts convert character by character as Latin-1, never
// through the C locale: a byte b widens to the unit b, a unit up to 255
// narrows to that byte and any other unit to the byte 255.

#include <cstdint>
#include <type_traits>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

inline char16_t MvWidenChar(char c) { return static_cast<char16_t>(static_cast<unsigned char>(c)); }
inline char MvNarrowChar(char16_t c) { return static_cast<char>(c <= 255 ? c : 255); }

// An owned, NUL-terminated copy of a text in a block from the runtime
// allocator. Size counts the elements of the block, terminator included.
template <typename T>
class MvCharBufferBase
{
public:
    MvCharBufferBase() : m_data(nullptr), m_size(0) {}
    explicit MvCharBufferBase(uint32_t size);
    ~MvCharBufferBase();
    MvCharBufferBase(MvCharBufferBase&& other) noexcept : m_data(other.m_data), m_size(other.m_size)
    {
        other.m_data = nullptr;
        other.m_size = 0;
    }
    MvCharBufferBase& operator=(MvCharBufferBase&& other) noexcept;
    MvCharBufferBase(const MvCharBufferBase&) = delete;
    MvCharBufferBase& operator=(const MvCharBufferBase&) = delete;

    T* GetData() { return m_data; }
    const T* GetData() const { return m_data; }
    uint32_t GetSize() const { return m_size; }

private:
    T* m_data;
    uint32_t m_size;
};

using MvCharBuffer = MvCharBufferBase<char>;
using MvWCharBuffer = MvCharBufferBase<char16_t>;

template <typename T>
class MvStringBase
{
public:
    using CharType = T;
    // The other width: the type the converting constructor takes.
    using OtherCharType = std::conditional_t<std::is_same_v<T, char>, char16_t, char>;

    // Index meaning "not found" and, as a length or count, "up to the end".
    static constexpr uint32_t kNpos = 0xFFFFFFFFu;
    static constexpr uint32_t kInlineSize = 16;

    MvStringBase();
    MvStringBase(const T* text, uint32_t length = kNpos);
    // An empty string with room for capacity characters.
    explicit MvStringBase(uint32_t capacity);
    // Narrowing or widening copy of a text of the other width.
    explicit MvStringBase(const OtherCharType* text);
    MvStringBase(const MvStringBase& other);
    MvStringBase(MvStringBase&& other) noexcept;
    ~MvStringBase();

    MvStringBase& operator=(const MvStringBase& other);
    MvStringBase& operator=(MvStringBase&& other) noexcept;
    MvStringBase& operator=(const T* text);

    void Swap(MvStringBase& other) noexcept;
    // Frees the storage; the string stays usable and reads as empty.
    void Deallocate();

    // Never null. Inline: it sits on every name lookup's path.
    const T* GetData() const { return m_data ? m_data : ReclaimInlineBuffer(); }
    uint32_t Length() const { return m_length; }
    bool IsEmpty() const { return m_length == 0; }
    // Elements requested for the current storage, terminator included.
    uint32_t GetCapacity() const { return m_capacity; }

    T& operator[](uint32_t index) { return m_data[index]; }
    const T& operator[](uint32_t index) const { return m_data[index]; }

    // Empties the text but keeps the storage.
    void Clear();

    MvStringBase& Append(const T* text, uint32_t count);
    MvStringBase& operator+=(const MvStringBase& other) { return Append(other.Text(), other.m_length); }
    MvStringBase& operator+=(const T* text);  // null is ignored
    MvStringBase& operator+=(T c) { return Append(&c, 1); }
    // "%f", locale-free. Narrow only: on a wide string a narrow character
    // literal would be ambiguous between the unit and the float.
    MvStringBase& operator+=(float value)
        requires std::is_same_v<T, char>;
    MvStringBase& AppendInt(int32_t value);

    uint32_t FindFirst(T c, uint32_t start = 0) const;
    uint32_t FindLast(T c, uint32_t start = kNpos) const;
    uint32_t Find(const MvStringBase& other, uint32_t start = 0) const;

    MvStringBase BeforeFirst(T c) const;
    MvStringBase AfterFirst(T c) const;
    MvStringBase BeforeLast(T c) const;
    MvStringBase AfterLast(T c) const;
    MvStringBase Substring(uint32_t start, uint32_t count = kNpos) const;
    // Without leading and trailing spaces, tabs, carriage returns and line feeds.
    MvStringBase Trim() const;
    // A to Z become a to z; everything else is kept.
    MvStringBase ToLower() const;

    // Replaces every occurrence of from, left to right; replacement text is
    // never searched again. True when something was replaced.
    bool ReplaceAll(const MvStringBase& from, const MvStringBase& to);

    // A narrow copy of the text (narrowed for a wide string).
    MvCharBuffer GetCharBuffer() const;
    // A wide copy of the text (widened for a narrow string).
    MvWCharBuffer ToWideBuffer() const;

private:
    // A deallocated string takes up its inline buffer again.
    const T* ReclaimInlineBuffer() const;
    // Storage for capacity elements on an object that holds none.
    void SetUpStorage(uint32_t capacity);
    void ReleaseStorage();
    // Appends a formatted number of at most kMvFormatBufferSize characters.
    MvStringBase& AppendDigits(const char* digits, uint32_t length);
    // The text for reading, without restoring a deallocated string.
    const T* Text() const;

    T m_inline[kInlineSize];
    T* m_data;
    uint32_t m_capacity;
    uint32_t m_length;
};

using MvString = MvStringBase<char>;
using MvWString = MvStringBase<char16_t>;

extern template class MvCharBufferBase<char>;
extern template class MvCharBufferBase<char16_t>;
extern template class MvStringBase<char>;
extern template class MvStringBase<char16_t>;

struct MvStringPair
{
    MvStringPair() = default;
    MvStringPair(const MvString& first_, const MvString& second_) : first(first_), second(second_) {}

    MvString first;
    MvString second;
};

// strcmp of two NUL-terminated texts (wide: unit by unit).
int MvCompareStrings(const char* a, const char* b);
int MvCompareStrings(const char16_t* a, const char16_t* b);
int MvStrcmp(const char* a, const char* b);
int MvStrcmp(const char16_t* a, const char16_t* b);

// Equal lengths and characters; false for a null text.
template <typename T>
bool MvStringEquals(const T* text, const MvStringBase<T>& string);

template <typename T>
bool operator==(const MvStringBase<T>& a, const MvStringBase<T>& b);
template <typename T>
bool operator==(const MvStringBase<T>& a, const T* b)
{
    return MvStringEquals(b, a);
}
template <typename T>
bool operator==(const T* a, const MvStringBase<T>& b)
{
    return MvStringEquals(a, b);
}
template <typename T>
bool operator!=(const MvStringBase<T>& a, const MvStringBase<T>& b)
{
    return !(a == b);
}
template <typename T>
bool operator!=(const MvStringBase<T>& a, const T* b)
{
    return !MvStringEquals(b, a);
}
template <typename T>
bool operator!=(const T* a, const MvStringBase<T>& b)
{
    return !MvStringEquals(a, b);
}

// Ordering of the NUL-terminated texts, as strcmp.
template <typename T>
bool operator<(const MvStringBase<T>& a, const MvStringBase<T>& b)
{
    return MvCompareStrings(a.GetData(), b.GetData()) < 0;
}
template <typename T>
bool operator>(const MvStringBase<T>& a, const MvStringBase<T>& b)
{
    return MvCompareStrings(a.GetData(), b.GetData()) > 0;
}

template <typename T>
MvStringBase<T> operator+(const MvStringBase<T>& a, const MvStringBase<T>& b);
template <typename T>
MvStringBase<T> operator+(const MvStringBase<T>& a, const T* b);
template <typename T>
MvStringBase<T> operator+(const T* a, const MvStringBase<T>& b);

MV_NAMESPACE_END
