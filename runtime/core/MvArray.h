#pragma once
// The runtime's growable array. Storage is one block of capacity * sizeof(T)
// bytes from the runtime allocator; elements live in places 0 to length - 1.
// Appending doubles the capacity (1 when empty); Insert into a full array
// grows it by exactly one place.
//
// Insert and Remove shift elements as raw memory, so they may only be used
// with relocatable element types (pointers, numbers, plain records, names).
// MvString is not relocatable (it may point into its own inline buffer):
// string arrays only grow by PushBack, Reserve and copying.

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

#include "runtime/core/MvMemory.h"

MV_NAMESPACE_BEGIN

template <typename T>
class MvArray
{
public:
    MvArray() : m_data(nullptr), m_capacity(0), m_length(0) {}

    explicit MvArray(uint32_t capacity) : m_data(Allocate(capacity)), m_capacity(capacity), m_length(0) {}

    MvArray(const MvArray& other) : MvArray(other.m_length)
    {
        std::uninitialized_copy_n(other.m_data, other.m_length, m_data);
        m_length = other.m_length;
    }

    // Copy first, then swap: assigning an array to itself is safe.
    MvArray& operator=(const MvArray& other)
    {
        MvArray copy(other);
        Swap(copy);
        return *this;
    }

    ~MvArray() { Deallocate(); }

    void Deallocate()
    {
        std::destroy_n(m_data, m_length);
        Release(m_data, m_capacity);
        m_data = nullptr;
        m_capacity = 0;
        m_length = 0;
    }

    // Destroys the elements and frees the block.
    void Clear()
    {
        MvArray empty;
        Swap(empty);
    }

    uint32_t Length() const { return m_length; }
    uint32_t GetCapacity() const { return m_capacity; }
    bool IsEmpty() const { return m_length == 0; }
    T* GetData() { return m_data; }
    const T* GetData() const { return m_data; }

    T& operator[](uint32_t index) { return m_data[index]; }
    const T& operator[](uint32_t index) const { return m_data[index]; }
    T& Back() { return m_data[m_length - 1]; }
    const T& Back() const { return m_data[m_length - 1]; }

    T* begin() { return m_data; }
    T* end() { return m_data + m_length; }
    const T* begin() const { return m_data; }
    const T* end() const { return m_data + m_length; }

    void Swap(MvArray& other)
    {
        T* data = m_data;
        m_data = other.m_data;
        other.m_data = data;
        uint32_t capacity = m_capacity;
        m_capacity = other.m_capacity;
        other.m_capacity = capacity;
        uint32_t length = m_length;
        m_length = other.m_length;
        other.m_length = length;
    }

    // Grows to exactly n places when the capacity is below n.
    void Reserve(uint32_t n)
    {
        if (m_capacity >= n)
            return;
        MvArray grown(n);
        std::uninitialized_copy_n(m_data, m_length, grown.m_data);
        grown.m_length = m_length;
        Swap(grown);
    }

    // Appends n value-initialised elements in one step (zeroes for numbers).
    void AppendDefault(uint32_t n)
    {
        Reserve(m_length + n);
        std::uninitialized_value_construct_n(m_data + m_length, n);
        m_length += n;
    }

    // The value is copied before the old block goes, so pushing an element
    // of this array is safe.
    void PushBack(const T& value)
    {
        if (m_length < m_capacity)
        {
            ::new (static_cast<void*>(m_data + m_length)) T(value);
            ++m_length;
            return;
        }
        MvArray grown(m_capacity == 0 ? 1 : m_capacity * 2);
        std::uninitialized_copy_n(m_data, m_length, grown.m_data);
        ::new (static_cast<void*>(grown.m_data + m_length)) T(value);
        grown.m_length = m_length + 1;
        Swap(grown);
    }

    // Builds a new last element in place from args (no temporary element).
    // The arguments must not refer into this array.
    template <typename... Args>
    T& EmplaceBack(Args&&... args)
    {
        if (m_length == m_capacity)
            Reserve(m_capacity == 0 ? 1 : m_capacity * 2);
        T* place = ::new (static_cast<void*>(m_data + m_length)) T(static_cast<Args&&>(args)...);
        ++m_length;
        return *place;
    }

    // Inserts before place index; index may equal the length.
    void Insert(const T& value, uint32_t index)
    {
        if (m_length < m_capacity)
        {
            const T* source = &value;
            if (index < m_length)
            {
                // The value may be an element that is about to shift up.
                if (source >= m_data + index && source < m_data + m_length)
                    ++source;
                std::memmove(static_cast<void*>(m_data + index + 1), static_cast<const void*>(m_data + index),
                             (m_length - index) * sizeof(T));
            }
            ::new (static_cast<void*>(m_data + index)) T(*source);
            ++m_length;
            return;
        }
        MvArray grown(m_capacity + 1);
        std::uninitialized_copy_n(m_data, index, grown.m_data);
        ::new (static_cast<void*>(grown.m_data + index)) T(value);
        std::uninitialized_copy_n(m_data + index, m_length - index, grown.m_data + index + 1);
        grown.m_length = m_length + 1;
        Swap(grown);
    }

    // Later elements move down one place; the vacated last place is zeroed.
    void Remove(uint32_t index)
    {
        std::destroy_at(m_data + index);
        --m_length;
        std::memmove(static_cast<void*>(m_data + index), static_cast<const void*>(m_data + index + 1),
                     (m_length - index) * sizeof(T));
        std::memset(static_cast<void*>(m_data + m_length), 0, sizeof(T));
    }

    // The first index at or after start holding an equal element, or -1.
    int32_t Find(const T& value, uint32_t start = 0) const
    {
        for (uint32_t i = start; i < m_length; ++i)
            if (m_data[i] == value)
                return static_cast<int32_t>(i);
        return -1;
    }

private:
    static T* Allocate(uint32_t capacity)
    {
        if (capacity == 0)
            return nullptr;
        return static_cast<T*>(MvAlloc(static_cast<uint32_t>(capacity * sizeof(T))));
    }
    static void Release(T* data, uint32_t capacity)
    {
        if (data)
            MvFree(data, static_cast<uint32_t>(capacity * sizeof(T)));
    }

    T* m_data;
    uint32_t m_capacity;
    uint32_t m_length;
};

MV_NAMESPACE_END
