/*
 * Tests the search trees and the hash table whose bins are such trees. CheckTree walks a tree
 * recursively and compares its links, key order, heights and balances with values it works out
 * itself, while Keys and Shape turn a tree into something that can be compared whole. The tree
 * tests run these helpers after inserts, removals and copies, and one long random run is mirrored
 * in a std::map. The hash tests use a separately written djb2 to predict bins, then check
 * statistics, iteration order and that stored keys keep their addresses.
 */
#include "runtime/core/MvAVLTree.h"
#include "runtime/core/MvHashTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/MvString.h"

using namespace KelbruEnt::Mien;

namespace {

using IntTree = MvAVLTree<int, int>;
using IntNode = IntTree::Node;

// Checks links, order, heights and (for AVL nodes) balances of a subtree;
// returns its height and adds its nodes to count.
template <typename Node>
int32_t CheckSubtree(const Node* node, const Node* parent, bool balanced, uint32_t& count)
{
    // A missing child has height 0, which makes a leaf 1.
    if (!node)
        return 0;
    ++count;
    EXPECT_EQ(node->parent, parent);
    if (node->left)
    {
        EXPECT_LT(MvCompareTreeKeys(node->left->key, node->key), 0);
    }
    if (node->right)
    {
        EXPECT_GT(MvCompareTreeKeys(node->right->key, node->key), 0);
    }
    const int32_t left = CheckSubtree(node->left, node, balanced, count);
    const int32_t right = CheckSubtree(node->right, node, balanced, count);
    // Recomputed from the children's returned heights, so a stale stored height fails at the node
    // that holds it.
    EXPECT_EQ(node->height, std::max(left, right) + 1);
    // Balance is right height minus left height, so a node with just a right leaf has 1. Callers
    // pass false for trees that never rotate, where a chain breaks the limit of 1.
    if (balanced)
    {
        EXPECT_EQ(node->balance, right - left);
        EXPECT_LE(std::abs(right - left), 1);
    }
    return node->height;
}

// Starts below a null parent, which is what the root must store. The null is cast to the node type
// because template deduction cannot use a bare nullptr.
template <typename Tree>
void CheckTree(const Tree& tree, bool balanced = true)
{
    uint32_t count = 0;
    CheckSubtree(tree.GetRoot(), static_cast<const typename Tree::NodeType*>(nullptr), balanced, count);
    EXPECT_EQ(count, tree.GetCount());
    EXPECT_EQ(tree.IsEmpty(), count == 0);
}

// Collects keys by iterating, so the result also shows whether the iterator visits them in order.
template <typename Tree>
std::vector<typename Tree::KeyType> Keys(const Tree& tree)
{
    std::vector<typename Tree::KeyType> keys;
    for (const auto& node : tree)
        keys.push_back(node.key);
    return keys;
}

// Shape in preorder, "." for a missing child.
template <typename Node>
std::string Shape(const Node* node)
{
    // A root 2 with leaves 1 and 3 reads "(2 (1 . .) (3 . .))", so equal strings mean equal keys
    // in equal places.
    if (!node)
        return ".";
    return "(" + std::to_string(node->key) + " " + Shape(node->left) + " " + Shape(node->right) + ")";
}

}  // namespace

TEST(AVLTree, AscendingInsertsBuildAPerfectTree)
{
    // Without rotations these keys would form a chain of height 7. With them, 3, 5, 6 and 7 each
    // trigger a left rotation, and the seven nodes fill three levels exactly.
    IntTree tree;
    for (int key = 1; key <= 7; ++key)
    {
        EXPECT_NE(tree.Insert(key, key * 10), tree.End());
        CheckTree(tree);
    }
    ASSERT_NE(tree.GetRoot(), nullptr);
    EXPECT_EQ(Shape(tree.GetRoot()), "(4 (2 (1 . .) (3 . .)) (6 (5 . .) (7 . .)))");
    EXPECT_EQ(tree.GetRoot()->height, 3);
    EXPECT_EQ(tree.GetCount(), 7u);
}

TEST(AVLTree, DoubleRotations)
{
    struct Case
    {
        std::vector<int> keys;
        std::string shape;
    };
    // For 3, 1, 2 the new key hangs right of 1, which is left of 3. One right rotation at 3 would
    // put 1 on top with 3 and then 2 below it, still three levels, so 1 and 2 must be rotated
    // first. The last row needs a single rotation and reaches the same shape.
    const Case cases[] = {
        {{3, 1, 2}, "(2 (1 . .) (3 . .))"},  // left-right
        {{1, 3, 2}, "(2 (1 . .) (3 . .))"},  // right-left
        {{3, 2, 1}, "(2 (1 . .) (3 . .))"},
    };
    for (const Case& c : cases)
    {
        IntTree tree;
        for (int key : c.keys)
            tree.Insert(key, 0);
        CheckTree(tree);
        EXPECT_EQ(Shape(tree.GetRoot()), c.shape);
    }
}

TEST(AVLTree, InsertOfAnExistingKeyIsRefused)
{
    IntTree tree;
    IntTree::Iterator first = tree.Insert(5, 50);
    EXPECT_EQ(first.GetKey(), 5);
    // A refused insert returns End and leaves the stored value alone, so 50 survives.
    EXPECT_EQ(tree.Insert(5, 99), tree.End());
    EXPECT_EQ(tree.GetCount(), 1u);
    EXPECT_EQ(tree.Find(5).GetValue(), 50);
}

TEST(AVLTree, RemoveReplacesByInOrderSuccessor)
{
    IntTree three;
    for (int key : {2, 1, 3})
        three.Insert(key, 0);
    EXPECT_TRUE(three.Remove(2));
    EXPECT_EQ(Shape(three.GetRoot()), "(3 (1 . .) .)");
    CheckTree(three);

    // The successor sits deeper than the removed node's right child.
    IntTree deep;
    // This order builds the perfect tree without any rotation. The successor of 4 is 5, the left
    // child of 6; it moves up to the root and leaves 6 with only its right child.
    for (int key : {4, 2, 6, 1, 3, 5, 7})
        deep.Insert(key, 0);
    EXPECT_TRUE(deep.Remove(4));
    EXPECT_EQ(Shape(deep.GetRoot()), "(5 (2 (1 . .) (3 . .)) (6 . (7 . .)))");
    CheckTree(deep);

    EXPECT_FALSE(deep.Remove(42));
    EXPECT_FALSE(deep.RemoveNode(nullptr));
    EXPECT_EQ(deep.GetCount(), 6u);
}

TEST(AVLTree, RandomInsertsAndRemovesMatchAnOrderedMap)
{
    // The seed is fixed and the standard defines this generator's sequence, so a failing step
    // number can be reproduced.
    std::mt19937 random(1234);
    IntTree tree;
    std::map<int, int> reference;
    for (int step = 0; step < 3000; ++step)
    {
        // Only 200 distinct keys over 3000 steps, so refused inserts and removals of absent keys
        // come up often.
        const int key = static_cast<int>(random() % 200);
        if (random() % 3 == 0)
        {
            EXPECT_EQ(tree.Remove(key), reference.erase(key) == 1) << "step " << step;
        }
        else
        {
            // Like Insert, emplace keeps the old value when the key exists, which is why the
            // values can be compared at the end as well as the keys.
            const bool fresh = reference.emplace(key, step).second;
            EXPECT_EQ(tree.Insert(key, step) != tree.End(), fresh) << "step " << step;
        }
        if (step % 50 == 0)
            CheckTree(tree);
    }
    CheckTree(tree);
    std::vector<std::pair<int, int>> contents;
    for (IntTree::Iterator it = tree.Begin(); it != tree.End(); ++it)
        contents.emplace_back(it.GetKey(), it.GetValue());
    const std::vector<std::pair<int, int>> expected(reference.begin(), reference.end());
    EXPECT_EQ(contents, expected);

    // Taking the root each time mostly removes nodes with two children, and the loop ends only if
    // the count and root are kept right.
    while (!tree.IsEmpty())
        tree.RemoveNode(tree.GetRoot());
    EXPECT_EQ(tree.GetCount(), 0u);
}

TEST(AVLTree, Iterators)
{
    IntTree tree;
    IntTree other;
    EXPECT_EQ(tree.Begin(), tree.End());
    for (int key : {20, 10, 30})
        tree.Insert(key, key);
    EXPECT_EQ(tree.Find(15), tree.End());
    EXPECT_NE(tree.End(), other.End());  // (tree, node): the tree counts

    // Incrementing End wraps around to the smallest key instead of being an error.
    IntTree::Iterator it = tree.End();
    ++it;  // from the end to the first node
    EXPECT_EQ(it.GetKey(), 10);
    it++;
    EXPECT_EQ((*it).key, 20);
    // The iterator refers to the node in the tree, so the write is visible to a later Find.
    it->value = 21;
    EXPECT_EQ(tree.Find(20).GetValue(), 21);
    ++it;
    ++it;
    EXPECT_EQ(it, tree.End());

    const IntTree& constTree = tree;
    IntTree::ConstIterator found = constTree.Find(30);
    EXPECT_EQ(found.GetValue(), 30);
    EXPECT_EQ(Keys(constTree), (std::vector<int>{10, 20, 30}));
}

TEST(AVLTree, TextKeysCompareByBytes)
{
    // The result is exactly -1, 0 or 1, not just a value of the right sign.
    EXPECT_EQ(IntTree::CompareKeys(1, 2), -1);
    using StringTree = MvAVLTree<MvString, int>;
    EXPECT_EQ(StringTree::CompareKeys(MvString("b"), MvString("a")), 1);
    EXPECT_EQ(StringTree::CompareKeys(MvString("b"), MvString("b")), 0);

    StringTree strings;
    // Each text is stored with its array index as value, so "alpha" is expected to give 2 and "z"
    // 6. The empty text is an ordinary key.
    const char* texts[] = {"beta", "Alpha", "alpha", "\xe9t\xe9", "", "alphabet", "z"};
    for (int i = 0; i < 7; ++i)
        strings.Insert(MvString(texts[i]), i);
    CheckTree(strings);
    std::vector<std::string> order;
    for (const auto& node : strings)
        order.push_back(node.key.GetData());
    // Bytes above 127 order after ASCII, as strcmp does.
    EXPECT_EQ(order, (std::vector<std::string>{"", "Alpha", "alpha", "alphabet", "beta", "z", "\xe9t\xe9"}));

    EXPECT_EQ(strings.Find("alpha").GetValue(), 2);  // a plain text, no string built
    EXPECT_EQ(strings.Find(MvString("z")).GetValue(), 6);
    // A prefix of stored keys is not a match.
    EXPECT_EQ(strings.Find("alph"), strings.End());
    EXPECT_NE(strings.Insert("gamma", 7), strings.End());
    EXPECT_EQ(strings.Insert("gamma", 8), strings.End());
    EXPECT_TRUE(strings.Remove("beta"));
    EXPECT_FALSE(strings.Remove("beta"));
    CheckTree(strings);

    // C-text keys compare by their texts, not by their addresses.
    char first[] = "key";
    char second[] = "key";
    MvAVLTree<const char*, int> cTexts;
    cTexts.Insert(first, 1);
    EXPECT_EQ(cTexts.Insert(second, 2), cTexts.End());
    EXPECT_EQ(cTexts.Find(second).GetValue(), 1);
}

TEST(AVLTree, AssignCopiesBreadthFirstAndDeeply)
{
    IntTree source;
    // Keys can repeat and repeats are refused, so the source may hold fewer than 100 nodes.
    std::mt19937 random(99);
    for (int i = 0; i < 100; ++i)
        source.Insert(static_cast<int>(random() % 1000), i);

    IntTree copy(source);
    CheckTree(copy);
    // The copy must repeat the structure, not merely hold the same keys.
    EXPECT_EQ(Shape(copy.GetRoot()), Shape(source.GetRoot()));
    EXPECT_EQ(copy.GetCount(), source.GetCount());

    // Inserted values are never negative, so finding -1 in the copy would mean that the trees
    // share nodes.
    source.Find(Keys(source)[0]).GetValue() = -1;
    EXPECT_NE(copy.Find(Keys(source)[0]).GetValue(), -1);

    IntTree assigned;
    // This key lies outside the source's range of 0 to 999, so it would show up in Keys if
    // assignment kept old contents.
    assigned.Insert(5000, 0);
    assigned = copy;
    EXPECT_EQ(Keys(assigned), Keys(copy));
    // Clearing the target before copying would empty the source too.
    const auto& self = assigned;  // self-assignment, through a reference
    assigned = self;
    EXPECT_EQ(Keys(assigned), Keys(copy));
    CheckTree(assigned);

    // A perfect tree: its widest level fills the copy's queue.
    IntTree perfect;
    // The 31 keys settle into five full levels, the last one 16 nodes wide.
    for (int key = 1; key <= 31; ++key)
        perfect.Insert(key, key);
    IntTree perfectCopy(perfect);
    EXPECT_EQ(Shape(perfectCopy.GetRoot()), Shape(perfect.GetRoot()));

    IntTree empty;
    assigned = empty;
    EXPECT_TRUE(assigned.IsEmpty());
}

TEST(TreeBase, KeepsHeightsWithoutRotating)
{
    using PlainTree = MvTreeBase<IntNode>;
    // With no rotation each larger key becomes the right child of the one before, so the height
    // equals the count.
    PlainTree chain;
    for (int key = 1; key <= 40; ++key)
        chain.Insert(key, key);
    CheckTree(chain, false);
    EXPECT_EQ(chain.GetRoot()->key, 1);
    EXPECT_EQ(chain.GetRoot()->height, 40);

    // A chain taller than 32 levels copies as well.
    PlainTree copy(chain);
    CheckTree(copy, false);
    EXPECT_EQ(copy.GetRoot()->height, 40);

    // The first removal takes the root, so 2 moves up. The second takes an inner node, and the
    // heights above it must drop as well, giving 40 - 2 = 38.
    EXPECT_TRUE(chain.Remove(1));
    EXPECT_TRUE(chain.Remove(20));
    CheckTree(chain, false);
    EXPECT_EQ(chain.GetRoot()->key, 2);
    EXPECT_EQ(chain.GetRoot()->height, 38);

    // Through the base, the balanced tree still rebalances.
    IntTree balanced;
    // A plain chain would keep 1 at the root; finding 4 there shows that Insert called through the
    // base reference still reaches the derived rebalancing.
    PlainTree& base = balanced;
    for (int key = 1; key <= 7; ++key)
        base.Insert(key, 0);
    EXPECT_EQ(balanced.GetRoot()->key, 4);
    base.Clear();
    EXPECT_TRUE(balanced.IsEmpty());
    EXPECT_EQ(balanced.GetCount(), 0u);
}

namespace {

// Independent djb2 over signed bytes, in 64-bit arithmetic.
uint32_t ReferenceHash(const std::string& text)
{
    int64_t hash = 5381;
    for (unsigned char byte : text)
    {
        // Maps a byte to its signed value, so 255 gives -1. The mask on the next line then wraps
        // the sum to 32 bits, negative values included.
        const int value = byte < 128 ? byte : byte - 256;
        hash = (hash * 33 + value) & 0xFFFFFFFFll;
        if (hash < 0)
            hash += 0x100000000ll;
    }
    return static_cast<uint32_t>(hash);
}

using NameTable = MvHashTable<MvString, int, 12, const char*>;

}  // namespace

TEST(HashText, IsDjb2OverSignedBytes)
{
    struct Case
    {
        const char* text;
        uint32_t hash;
    };
    const Case cases[] = {
        {"", 5381u},
        {"a", 5381u * 33u + 97u},
        {"\xff", 5381u * 33u - 1u},    // 255 counts as -1
        {"\x80", 5381u * 33u - 128u},  // 128 counts as -128
    };
    for (const Case& c : cases)
        EXPECT_EQ(MvHashText(c.text), c.hash) << c.text;
    // A null text hashes like an empty one.
    EXPECT_EQ(MvHashText(nullptr), 5381u);

    for (const std::string text : {"Default", "NewActor", "MvObject", "a much longer text that wraps around",
                                   "caf\xc3\xa9 \xe2\x82\xac"})
        EXPECT_EQ(MvHashText(text.c_str()), ReferenceHash(text)) << text;

    // The bin is the low bits of the hash: with 12 bits, 5381 & 4095 = 1285. A plain text and an
    // MvString must land in the same bin, or lookups by text would miss stored keys.
    EXPECT_EQ(NameTable::GetBinIndex(""), 1285u);
    EXPECT_EQ(NameTable::GetBinIndex(MvString("Default")), ReferenceHash("Default") & 0xfffu);
    EXPECT_EQ((MvHashTable<MvString, int, 7>::GetBinIndex("Default")), ReferenceHash("Default") & 0x7fu);
}

TEST(HashTable, StatisticsCountInsertsCollisionsProbesAndRemovals)
{
    // Zero bits give one bin. The inserts of "b" and "c" find it occupied, which makes two
    // collisions.
    MvHashTable<MvString, int, 0> one;  // a single bin: every later insert collides
    struct Step
    {
        char op;  // i insert, f find, r remove
        const char* key;
        bool succeeds;
    };
    const Step steps[] = {
        {'i', "a", true}, {'i', "b", true}, {'i', "c", true}, {'i', "b", false},
        {'f', "a", true}, {'f', "x", false}, {'r', "b", true}, {'r', "b", false},
    };
    for (const Step& step : steps)
    {
        bool result = false;
        if (step.op == 'i')
            result = one.Insert(step.key, 1) != one.End();
        else if (step.op == 'f')
            result = one.Find(step.key) != one.End();
        else
            result = one.Remove(step.key);
        EXPECT_EQ(result, step.succeeds) << step.op << " " << step.key;
    }
    const MvHashTableStats& stats = one.GetStats();
    EXPECT_EQ(stats.entries, 2u);
    EXPECT_EQ(stats.inserts, 3u);
    EXPECT_EQ(stats.collisions, 2u);
    // The failed find of "x" and both removals leave this count unchanged.
    EXPECT_EQ(stats.probes, 2u);  // the found lookup and the refused insert
    EXPECT_EQ(stats.removals, 1u);
    EXPECT_EQ(one.GetNumEntries(), 2u);

    one.Clear();
    EXPECT_EQ(one.GetNumEntries(), 0u);
    EXPECT_EQ(one.Begin(), one.End());
    // Clear drops the entries but keeps the running totals.
    EXPECT_EQ(one.GetStats().inserts, 3u);
}

TEST(HashTable, IteratesBinsInOrderThenKeysInByteOrder)
{
    NameTable table;
    EXPECT_EQ(table.Begin(), table.End());

    std::vector<std::pair<uint32_t, std::string>> expected;
    for (int i = 0; i < 3000; ++i)
    {
        // 3001 is prime and does not divide 7919, so i * 7919 % 3001 is different for every i
        // below 3001: 3000 distinct names in scattered order.
        std::string text = "node" + std::to_string(i * 7919 % 3001);
        table.Insert(text.c_str(), i);
        expected.emplace_back(ReferenceHash(text) & 0xfffu, text);
    }
    // Predicts the visiting order: bins ascending, and within a bin the byte order of its tree.
    std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : std::strcmp(a.second.c_str(), b.second.c_str()) < 0;
    });

    std::vector<std::pair<uint32_t, std::string>> visited;
    for (NameTable::Iterator it = table.Begin(); it != table.End(); ++it)
        visited.emplace_back(static_cast<uint32_t>(it.GetBinIndex()), it.GetKey().GetData());
    EXPECT_EQ(visited, expected);
    EXPECT_GT(table.GetStats().collisions, 0u);

    // The bins are readable for statistics.
    uint32_t total = 0;
    uint32_t used = 0;
    for (uint32_t bin = 0; bin < NameTable::GetNumBins(); ++bin)
    {
        total += table.GetBin(bin).GetCount();
        used += table.GetBin(bin).IsEmpty() ? 0 : 1;
    }
    EXPECT_EQ(NameTable::GetNumBins(), 4096u);
    EXPECT_EQ(total, 3000u);
    // An insert into an empty bin is not a collision and nothing was removed, so the inserts that
    // did not collide number the same as the occupied bins.
    EXPECT_EQ(used, table.GetNumEntries() - table.GetStats().collisions);

    const NameTable& constTable = table;
    uint32_t constCount = 0;
    for (const auto& node : constTable)
        constCount += node.value >= 0 ? 1 : 0;
    EXPECT_EQ(constCount, 3000u);
}

TEST(HashTable, StoredKeysStayInPlace)
{
    // The name table points its entries at the keys inside the nodes.
    NameTable table;
    // Later inserts rotate the trees and removals restructure them, yet this address must stay
    // valid. Removal therefore has to relink the successor node, not copy its key into another
    // one.
    const MvString* key = &table.Insert("stays", 1).GetKey();
    for (int i = 0; i < 2000; ++i)
        table.Insert(("other" + std::to_string(i)).c_str(), i);
    for (int i = 0; i < 2000; i += 2)
        table.Remove(("other" + std::to_string(i)).c_str());
    EXPECT_EQ(&table.Find("stays").GetKey(), key);
    EXPECT_EQ(*key, MvString("stays"));
}

TEST(HashTable, IntegerKeys)
{
    MvHashTable<uint32_t, int, 7> table;
    // Multiples of 128 have their low seven bits clear, so masking the raw key would put all 1000
    // into bin 0 of the 128.
    for (uint32_t key = 0; key < 1000; ++key)
        table.Insert(key * 128u, static_cast<int>(key));  // all equal in the low bits
    uint32_t used = 0;
    for (uint32_t bin = 0; bin < table.GetNumBins(); ++bin)
        used += table.GetBin(bin).IsEmpty() ? 0 : 1;
    EXPECT_GT(used, 100u);  // the mix spreads them over the bins
    EXPECT_EQ(table.Find(128u * 500u).GetValue(), 500);
    EXPECT_EQ(table.Find(1u), table.End());
    for (uint32_t key = 0; key < 1000; ++key)
        EXPECT_TRUE(table.Remove(key * 128u));
    EXPECT_EQ(table.GetNumEntries(), 0u);
    EXPECT_EQ(table.Begin(), table.End());

    int a = 0;
    // Pointer keys are found by address, here in a table of 2^9 = 512 bins.
    MvHashTable<int*, char, 9> pointers;
    pointers.Insert(&a, 'a');
    EXPECT_EQ(pointers.Find(&a).GetValue(), 'a');
}
