#pragma once
// The runtime's ordered map: a binary search tree of key/value nodes.
// MvTreeBase keeps node heights but never rotates; MvAVLTree rebalances on
// every insert and remove so that the two subtrees of any node differ in
// height by at most one.
//
// Text keys (MvString and C texts) order by strcmp of their bytes; other
// keys by their less-than operator. An MvString-keyed tree can also be
// searched with a plain C text, without building a string.
//
// Iterators are (tree, node) pairs; the end iterator has no node. Stepping
// forward from the end lands on the first node.

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "runtime/core/MvMemory.h"
#include "runtime/core/MvObject.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

namespace MvTreeKeys {

template <typename T>
inline constexpr bool kIsText = std::is_same_v<T, MvString> || std::is_same_v<T, const char*> ||
                                std::is_same_v<T, char*>;

inline const char* Text(const char* text) { return text; }
inline const char* Text(const MvString& text) { return text.GetData(); }

}  // namespace MvTreeKeys

// -1, 0 or 1.
template <typename A, typename B>
inline int MvCompareTreeKeys(const A& a, const B& b)
{
    if constexpr (MvTreeKeys::kIsText<A> && MvTreeKeys::kIsText<B>)
    {
        const int order = std::strcmp(MvTreeKeys::Text(a), MvTreeKeys::Text(b));
        return (order > 0) - (order < 0);
    }
    else
    {
        return a < b ? -1 : (b < a ? 1 : 0);
    }
}

// A tree node owns its subtree: deleting it deletes both children. Nodes
// take the class description of MvObject.
template <typename K, typename V, typename Node>
class MvTreeNodeBase : public MvObject
{
public:
    using KeyType = K;
    using ValueType = V;

    MvTreeNodeBase() : left(nullptr), right(nullptr), parent(nullptr), key(), value(), height(1) {}
    template <typename KeyArg>
    MvTreeNodeBase(const KeyArg& key_, const V& value_, Node* parent_)
        : left(nullptr), right(nullptr), parent(parent_), key(key_), value(value_), height(1)
    {
    }
    MvTreeNodeBase(const MvTreeNodeBase&) = delete;
    MvTreeNodeBase& operator=(const MvTreeNodeBase&) = delete;

    ~MvTreeNodeBase() override
    {
        delete left;
        delete right;
    }

    const K& GetKey() const { return key; }
    V& GetValue() { return value; }
    const V& GetValue() const { return value; }

    // Links first, then the key: a search step touches one cache line for
    // short (inline) keys.
    Node* left;
    Node* right;
    Node* parent;
    K key;
    V value;
    int32_t height;  // a leaf is 1, a missing child counts as 0
};

template <typename K, typename V>
class MvAVLNode : public MvTreeNodeBase<K, V, MvAVLNode<K, V>>
{
public:
    using MvTreeNodeBase<K, V, MvAVLNode<K, V>>::MvTreeNodeBase;

    int16_t balance = 0;  // right height minus left height
};

template <typename Node>
class MvTreeBase : public MvUseAllocator
{
public:
    using KeyType = typename Node::KeyType;
    using ValueType = typename Node::ValueType;
    using NodeType = Node;

    template <bool IsConst>
    class IteratorT
    {
    public:
        using TreePtr = std::conditional_t<IsConst, const MvTreeBase*, MvTreeBase*>;
        using NodePtr = std::conditional_t<IsConst, const Node*, Node*>;
        using NodeRef = std::conditional_t<IsConst, const Node&, Node&>;
        using ValueRef = std::conditional_t<IsConst, const ValueType&, ValueType&>;

        IteratorT() : m_tree(nullptr), m_node(nullptr) {}
        IteratorT(TreePtr tree, NodePtr node) : m_tree(tree), m_node(node) {}
        template <bool OtherConst, typename = std::enable_if_t<IsConst && !OtherConst>>
        IteratorT(const IteratorT<OtherConst>& other) : m_tree(other.GetTree()), m_node(other.GetNode())
        {
        }

        IteratorT& operator++()
        {
            m_node = m_node ? Successor(m_node) : Leftmost(m_tree->m_root);
            return *this;
        }
        IteratorT operator++(int)
        {
            IteratorT old = *this;
            ++*this;
            return old;
        }

        bool operator==(const IteratorT& other) const { return m_tree == other.m_tree && m_node == other.m_node; }
        bool operator!=(const IteratorT& other) const { return !(*this == other); }

        NodeRef operator*() const { return *m_node; }
        NodePtr operator->() const { return m_node; }
        const KeyType& GetKey() const { return m_node->key; }
        ValueRef GetValue() const { return m_node->value; }
        TreePtr GetTree() const { return m_tree; }
        NodePtr GetNode() const { return m_node; }

    private:
        TreePtr m_tree;
        NodePtr m_node;
    };

    using Iterator = IteratorT<false>;
    using ConstIterator = IteratorT<true>;

    MvTreeBase() : m_root(nullptr), m_count(0) {}
    MvTreeBase(const MvTreeBase& other) : MvTreeBase() { Assign(other); }
    MvTreeBase& operator=(const MvTreeBase& other)
    {
        Assign(other);
        return *this;
    }

    virtual ~MvTreeBase() { delete m_root; }

    virtual void Clear()
    {
        delete m_root;
        m_root = nullptr;
        m_count = 0;
    }

    // Copies the other tree's keys and values breadth-first (left child
    // before right), so a balanced source is rebuilt without rotations.
    virtual void Assign(const MvTreeBase& other)
    {
        if (&other == this)
            return;
        Clear();
        if (!other.m_root)
            return;
        // While a level is taken out, the queue holds its rest and the
        // children of its taken part: at most 2^(height - 1) nodes, and
        // never more than the whole tree.
        uint32_t size = other.m_count;
        const int32_t height = other.m_root->height;
        if (height <= 32 && (1u << (height - 1)) < size)
            size = 1u << (height - 1);
        const uint32_t bytes = static_cast<uint32_t>(size * sizeof(const Node*));
        const Node** ring = static_cast<const Node**>(MvAlloc(bytes));
        uint32_t head = 0;
        uint32_t queued = 1;
        ring[0] = other.m_root;
        while (queued > 0)
        {
            const Node* node = ring[head];
            head = head + 1 == size ? 0 : head + 1;
            --queued;
            Insert(node->key, node->value);
            if (node->left)
                ring[(head + queued++) % size] = node->left;
            if (node->right)
                ring[(head + queued++) % size] = node->right;
        }
        MvFree(ring, bytes);
    }

    // The new node's iterator, or the end when an equal key exists.
    virtual Iterator Insert(const KeyType& key, const ValueType& value) { return InsertWithoutRotating(key, value); }
    Iterator Insert(const char* key, const ValueType& value)
        requires std::is_same_v<KeyType, MvString>
    {
        return InsertWithoutRotating(key, value);
    }

    // Unlinks and deletes the node; false for none.
    virtual bool RemoveNode(Node* node)
    {
        if (!node)
            return false;
        for (Node* changed = Detach(node); changed; changed = changed->parent)
            UpdateHeight(changed);
        return true;
    }
    bool Remove(const KeyType& key) { return RemoveNode(Search(key)); }
    bool Remove(const char* key)
        requires std::is_same_v<KeyType, MvString>
    {
        return RemoveNode(Search(key));
    }

    Iterator Find(const KeyType& key) { return Iterator(this, Search(key)); }
    ConstIterator Find(const KeyType& key) const { return ConstIterator(this, Search(key)); }
    Iterator Find(const char* key)
        requires std::is_same_v<KeyType, MvString>
    {
        return Iterator(this, Search(key));
    }
    ConstIterator Find(const char* key) const
        requires std::is_same_v<KeyType, MvString>
    {
        return ConstIterator(this, Search(key));
    }

    uint32_t GetCount() const { return m_count; }
    bool IsEmpty() const { return m_root == nullptr; }
    Node* GetRoot() { return m_root; }
    const Node* GetRoot() const { return m_root; }

    Iterator Begin() { return Iterator(this, Leftmost(m_root)); }
    Iterator End() { return Iterator(this, nullptr); }
    ConstIterator Begin() const { return ConstIterator(this, Leftmost(m_root)); }
    ConstIterator End() const { return ConstIterator(this, nullptr); }
    Iterator begin() { return Begin(); }
    Iterator end() { return End(); }
    ConstIterator begin() const { return Begin(); }
    ConstIterator end() const { return End(); }

    static int CompareKeys(const KeyType& a, const KeyType& b) { return MvCompareTreeKeys(a, b); }

    template <typename N>
    static N* Leftmost(N* node)
    {
        if (node)
            while (node->left)
                node = node->left;
        return node;
    }

    // The in-order successor, or null after the last node.
    template <typename N>
    static N* Successor(N* node)
    {
        if (node->right)
            return Leftmost(node->right);
        while (node->parent && node == node->parent->right)
            node = node->parent;
        return node->parent;
    }

protected:
    template <typename Lookup>
    Node* Search(const Lookup& key) const
    {
        Node* node = m_root;
        while (node)
        {
            const int order = MvCompareTreeKeys(key, node->key);
            if (order == 0)
                return node;
            node = order < 0 ? node->left : node->right;
        }
        return nullptr;
    }

    // Links a new leaf for key; null when an equal key exists.
    template <typename Lookup>
    Node* Attach(const Lookup& key, const ValueType& value)
    {
        Node* parent = nullptr;
        Node** slot = &m_root;
        while (*slot)
        {
            parent = *slot;
            const int order = MvCompareTreeKeys(key, parent->key);
            if (order == 0)
                return nullptr;
            slot = order < 0 ? &parent->left : &parent->right;
        }
        Node* node = new Node(key, value, parent);
        *slot = node;
        ++m_count;
        return node;
    }

    template <typename Lookup>
    Iterator InsertWithoutRotating(const Lookup& key, const ValueType& value)
    {
        Node* node = Attach(key, value);
        if (!node)
            return End();
        for (Node* above = node->parent; above; above = above->parent)
            UpdateHeight(above);
        return Iterator(this, node);
    }

    // Unlinks and deletes node. A node with a right child gives way to its
    // in-order successor, otherwise to its left child. Returns the lowest
    // node whose subtree changed (null when that is only the root slot).
    Node* Detach(Node* node)
    {
        Node* parent = node->parent;
        Node* replacement;
        Node* lowest;
        if (node->right)
        {
            Node* successor = Leftmost(node->right);
            if (successor == node->right)
            {
                lowest = successor;
            }
            else
            {
                lowest = successor->parent;
                lowest->left = successor->right;
                if (successor->right)
                    successor->right->parent = lowest;
                successor->right = node->right;
                node->right->parent = successor;
            }
            successor->left = node->left;
            if (node->left)
                node->left->parent = successor;
            replacement = successor;
        }
        else
        {
            replacement = node->left;
            lowest = parent;
        }
        if (replacement)
            replacement->parent = parent;
        ReplaceChild(parent, node, replacement);
        node->parent = nullptr;
        node->left = nullptr;
        node->right = nullptr;
        delete node;
        --m_count;
        return lowest;
    }

    void ReplaceChild(Node* parent, Node* child, Node* replacement)
    {
        if (!parent)
            m_root = replacement;
        else if (parent->left == child)
            parent->left = replacement;
        else
            parent->right = replacement;
    }

    static int32_t HeightOf(const Node* node) { return node ? node->height : 0; }
    static void UpdateHeight(Node* node)
    {
        const int32_t left = HeightOf(node->left);
        const int32_t right = HeightOf(node->right);
        node->height = (left > right ? left : right) + 1;
    }

    Node* m_root;
    uint32_t m_count;
};

template <typename K, typename V>
class MvAVLTree : public MvTreeBase<MvAVLNode<K, V>>
{
    using Base = MvTreeBase<MvAVLNode<K, V>>;

public:
    using Node = MvAVLNode<K, V>;
    using typename Base::ConstIterator;
    using typename Base::Iterator;

    MvAVLTree() = default;
    // The base's copy would insert without rotating.
    MvAVLTree(const MvAVLTree& other) : Base() { this->Assign(other); }
    MvAVLTree& operator=(const MvAVLTree& other)
    {
        this->Assign(other);
        return *this;
    }
    ~MvAVLTree() override = default;

    Iterator Insert(const K& key, const V& value) override { return InsertBalanced(key, value); }
    Iterator Insert(const char* key, const V& value)
        requires std::is_same_v<K, MvString>
    {
        return InsertBalanced(key, value);
    }

    bool RemoveNode(Node* node) override
    {
        if (!node)
            return false;
        Rebalance(this->Detach(node));
        return true;
    }

    // Recomputes the node's height and balance from its children.
    virtual void UpdateNode(Node* node)
    {
        const int32_t left = Base::HeightOf(node->left);
        const int32_t right = Base::HeightOf(node->right);
        node->height = (left > right ? left : right) + 1;
        node->balance = static_cast<int16_t>(right - left);
    }

private:
    template <typename Lookup>
    Iterator InsertBalanced(const Lookup& key, const V& value)
    {
        Node* node = this->Attach(key, value);
        if (!node)
            return this->End();
        Rebalance(node);
        return Iterator(this, node);
    }

    // Walks from node up to the root, restoring heights, balances and the
    // height condition.
    void Rebalance(Node* node)
    {
        while (node)
        {
            UpdateNode(node);
            if (node->balance >= 2)
            {
                if (node->right->balance < 0)
                    RotateRight(node->right);
                node = RotateLeft(node);
            }
            else if (node->balance <= -2)
            {
                if (node->left->balance > 0)
                    RotateLeft(node->left);
                node = RotateRight(node);
            }
            node = node->parent;
        }
    }

    // Each rotation returns the node that took the rotated node's place.
    Node* RotateLeft(Node* node)
    {
        Node* pivot = node->right;
        pivot->parent = node->parent;
        this->ReplaceChild(node->parent, node, pivot);
        node->right = pivot->left;
        if (pivot->left)
            pivot->left->parent = node;
        pivot->left = node;
        node->parent = pivot;
        UpdateNode(node);
        UpdateNode(pivot);
        return pivot;
    }

    Node* RotateRight(Node* node)
    {
        Node* pivot = node->left;
        pivot->parent = node->parent;
        this->ReplaceChild(node->parent, node, pivot);
        node->left = pivot->right;
        if (pivot->right)
            pivot->right->parent = node;
        pivot->right = node;
        node->parent = pivot;
        UpdateNode(node);
        UpdateNode(pivot);
        return pivot;
    }
};

MV_NAMESPACE_END
