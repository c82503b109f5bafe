/*
 * Stores values in separately allocated nodes and links them by pointer, so adding, erasing and
 * sorting never relocate an element. PushBack and the non-const Begin, End and Find go through
 * Sentinel(), which makes the closing node on demand; const calls never allocate and read a
 * missing sentinel as an empty list. Iterators are bare node pointers, and the end iterator points
 * at the sentinel itself. Whatever links or frees an element must keep m_count in step, because
 * GetCount and IsEmpty read only that number.
 */
#pragma once
// The runtime's doubly linked list. A sentinel node (holding a default value)
// closes the ring: its next is the first element, its previous the last. The
// sentinel is created on first use and kept until the list is destroyed, so
// iterators to other nodes stay valid while elements come and go.

#include <cstdint>
#include <new>
#include <type_traits>

#include "runtime/core/MvMemory.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// The ordering Sort uses: the element type's less-than; pairs of strings
// order by their first string alone.
template <typename T>
inline bool MvListLess(const T& a, const T& b)
{
    return a < b;
}
// Overload resolution prefers this plain function to the template when T is MvStringPair, so Sort
// needs no special case.
inline bool MvListLess(const MvStringPair& a, const MvStringPair& b)
{
    // Pairs with the same first string count as equal here whatever their second string is, so
    // Sort leaves them in insertion order.
    return a.first < b.first;
}

// T needs a default constructor for the sentinel and a copy constructor for PushBack. Equality is
// needed only where Find is used, and less-than only where Sort is.
template <typename T>
class MvList
{
    struct Node
    {
        // In the sentinel this is a default-constructed T that is not an element and is not
        // counted.
        T value;
        Node* next;
        Node* previous;
    };

    template <bool IsConst>
    class IteratorT
    {
    public:
        using ValueRef = std::conditional_t<IsConst, const T&, T&>;
        using ValuePtr = std::conditional_t<IsConst, const T*, T*>;

        IteratorT() : m_node(nullptr) {}
        explicit IteratorT(Node* node) : m_node(node) {}
        // Plain iterators convert to constant ones.
        template <bool OtherConst, typename = std::enable_if_t<IsConst && !OtherConst>>
        IteratorT(const IteratorT<OtherConst>& other) : m_node(other.m_node)
        {
        }

        // The ring has no stop: stepping past the last element gives the end, and stepping on from
        // the end gives the first element again. Likewise, decrementing the end gives the last
        // element.
        IteratorT& operator++()
        {
            m_node = m_node->next;
            return *this;
        }
        IteratorT operator++(int)
        {
            IteratorT old = *this;
            m_node = m_node->next;
            return old;
        }
        IteratorT& operator--()
        {
            m_node = m_node->previous;
            return *this;
        }
        IteratorT operator--(int)
        {
            IteratorT old = *this;
            m_node = m_node->previous;
            return old;
        }
        ValueRef operator*() const { return m_node->value; }
        ValuePtr operator->() const { return &m_node->value; }
        bool operator==(const IteratorT& other) const { return m_node == other.m_node; }
        bool operator!=(const IteratorT& other) const { return m_node != other.m_node; }

    private:
        // Erase needs the node behind an iterator, and the converting constructor reads m_node of
        // the other instantiation; both friend declarations exist for that.
        friend class MvList;
        template <bool>
        friend class IteratorT;
        Node* m_node;
    };

public:
    using Iterator = IteratorT<false>;
    using ConstIterator = IteratorT<true>;

    MvList() : m_sentinel(nullptr), m_count(0) {}

    // Delegating to the default constructor first means the object counts as constructed, so if
    // copying an element throws, the destructor still frees the nodes made so far.
    MvList(const MvList& other) : MvList()
    {
        if (other.m_sentinel)
            for (Node* node = other.m_sentinel->next; node != other.m_sentinel; node = node->next)
                PushBack(node->value);
    }

    MvList& operator=(const MvList& other)
    {
        // The copy is complete before anything here changes, and the old nodes are freed when it
        // goes out of scope. Self-assignment works too, but iterators into the old contents become
        // invalid.
        MvList copy(other);
        Swap(copy);
        return *this;
    }

    ~MvList()
    {
        if (!m_sentinel)
            return;
        Clear();
        FreeNode(m_sentinel);
    }

    // Only the two sentinels and counts change hands, so iterators stay valid and now belong to
    // the other list.
    void Swap(MvList& other)
    {
        Node* sentinel = m_sentinel;
        m_sentinel = other.m_sentinel;
        other.m_sentinel = sentinel;
        uint32_t count = m_count;
        m_count = other.m_count;
        other.m_count = count;
    }

    uint32_t GetCount() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    Iterator Begin() { return Iterator(Sentinel()->next); }
    Iterator End() { return Iterator(Sentinel()); }
    // A list that never had a sentinel is empty: begin and end are both null.
    ConstIterator Begin() const { return ConstIterator(m_sentinel ? m_sentinel->next : nullptr); }
    // Null until a non-const call has created the sentinel, so a constant end taken before that
    // does not equal one taken after it.
    ConstIterator End() const { return ConstIterator(m_sentinel); }

    Iterator begin() { return Begin(); }
    Iterator end() { return End(); }
    ConstIterator begin() const { return Begin(); }
    ConstIterator end() const { return End(); }

    // Links the new node between the old last node and the sentinel. In an empty list
    // sentinel->previous is the sentinel itself, so the same four assignments also set the first
    // element. The value may refer to an element of this list, since existing nodes do not move.
    void PushBack(const T& value)
    {
        Node* sentinel = Sentinel();
        Node* node = static_cast<Node*>(MvAlloc(sizeof(Node)));
        ::new (static_cast<void*>(&node->value)) T(value);
        node->next = sentinel;
        node->previous = sentinel->previous;
        sentinel->previous->next = node;
        sentinel->previous = node;
        ++m_count;
    }

    // Linear search for the first equal element; the result equals End() when there is none.
    Iterator Find(const T& value)
    {
        Node* sentinel = Sentinel();
        Node* node = sentinel->next;
        while (node != sentinel && !(node->value == value))
            node = node->next;
        return Iterator(node);
    }
    ConstIterator Find(const T& value) const
    {
        if (!m_sentinel)
            return End();
        Node* node = m_sentinel->next;
        while (node != m_sentinel && !(node->value == value))
            node = node->next;
        return ConstIterator(node);
    }

    // Returns the node after the erased one. Erasing the end does nothing.
    Iterator Erase(Iterator position)
    {
        // The iterator must come from this list: only this list's sentinel is recognised as the
        // end, and m_count drops by one for the freed node.
        Node* node = position.m_node;
        if (!node || node == m_sentinel)
            return position;
        Node* next = node->next;
        node->previous->next = next;
        next->previous = node->previous;
        FreeNode(node);
        --m_count;
        return Iterator(next);
    }

    // Erases every element; the sentinel stays.
    void Clear()
    {
        if (!m_sentinel)
            return;
        Node* node = m_sentinel->next;
        while (node != m_sentinel)
        {
            // The successor has to be read before the node is freed.
            Node* next = node->next;
            FreeNode(node);
            node = next;
        }
        m_sentinel->next = m_sentinel;
        m_sentinel->previous = m_sentinel;
        m_count = 0;
    }

    // Stable ascending sort: bottom-up merge sort that relinks the nodes and
    // allocates nothing. A node of the left run goes first unless the right
    // run's node is less, so equal elements keep their order.
    void Sort()
    {
        if (!m_sentinel || m_count == 0)
            return;
        Node* head = m_sentinel->next;
        // Opens the ring into a null-terminated chain for the passes below. The previous links and
        // the sentinel are put right only at the end.
        m_sentinel->previous->next = nullptr;
        Node* tail = nullptr;
        // Each pass merges neighbouring runs of runLength nodes and doubles the length. For 3, 1,
        // 2 the first pass gives 1, 3, 2 with two merges, and the second merges 1, 3 with 2 into
        // 1, 2, 3 with one merge, which ends the loop.
        for (uint32_t runLength = 1;; runLength *= 2)
        {
            Node* left = head;
            head = nullptr;
            tail = nullptr;
            uint32_t merges = 0;
            while (left)
            {
                ++merges;
                Node* right = left;
                uint32_t leftSize = 0;
                while (leftSize < runLength && right)
                {
                    ++leftSize;
                    right = right->next;
                }
                // An upper bound only: the last right run may be shorter or missing, which is why
                // right is also tested for null.
                uint32_t rightSize = runLength;
                while (leftSize > 0 || (rightSize > 0 && right))
                {
                    Node* taken;
                    if (leftSize == 0)
                    {
                        taken = right;
                        right = right->next;
                        --rightSize;
                    }
                    else if (rightSize == 0 || !right || !MvListLess(right->value, left->value))
                    {
                        taken = left;
                        left = left->next;
                        --leftSize;
                    }
                    else
                    {
                        taken = right;
                        right = right->next;
                        --rightSize;
                    }
                    if (tail)
                        tail->next = taken;
                    else
                        head = taken;
                    taken->previous = tail;
                    tail = taken;
                }
                // By now right has moved past both merged runs, so it is the start of the next
                // pair.
                left = right;
            }
            // The last node taken may still point at one placed before it. For 3, 1 the 3 is taken
            // last while its next is still 1, and without this line the chain would loop.
            tail->next = nullptr;
            if (merges <= 1)
                break;
        }
        m_sentinel->next = head;
        head->previous = m_sentinel;
        m_sentinel->previous = tail;
        tail->next = m_sentinel;
    }

private:
    // Everything that needs a ring to link into calls this. The new sentinel points to itself both
    // ways, which is what an empty list looks like.
    Node* Sentinel()
    {
        if (!m_sentinel)
        {
            m_sentinel = static_cast<Node*>(MvAlloc(sizeof(Node)));
            ::new (static_cast<void*>(&m_sentinel->value)) T();
            m_sentinel->next = m_sentinel;
            m_sentinel->previous = m_sentinel;
        }
        return m_sentinel;
    }

    // Values are built with placement new, so they are destroyed by hand before the memory goes
    // back with the same size it was allocated with. The sentinel holds a T as well and is freed
    // this way too.
    static void FreeNode(Node* node)
    {
        node->value.~T();
        MvFree(node, sizeof(Node));
    }

    Node* m_sentinel;
    uint32_t m_count;
};

MV_NAMESPACE_END
