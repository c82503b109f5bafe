/*
 * Checks the contents, capacities, links and memory use of the runtime's array and list, plus a
 * small pair type. The container tests share a fixture that starts the memory manager on a
 * tracking allocator before the test body and, once the body's own containers are gone, expects no
 * bad free and no live block. So a leak fails a test even where its body never asks about memory.
 * Small helpers build containers and copy them into std::vector, which lets a whole sequence be
 * compared at once. Lists are read in both directions, because forward and back links can break
 * separately.
 */
#include "runtime/core/MvArray.h"
#include "runtime/core/MvList.h"
#include "runtime/core/MvPair.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "runtime/core/MvMemory.h"
#include "runtime/core/MvString.h"

using namespace KelbruEnt::Mien;

namespace {

// Routes the runtime allocator through a tracker for the test's lifetime:
// every free must name a live block with its exact size, and nothing may
// be left over.
class TrackedAllocator
{
public:
    // The policy takes plain functions without a context pointer, so the books are static and
    // outlive each tracker. They are reset before Startup, or one test's totals would reach the
    // next.
    TrackedAllocator()
    {
        s_blocks.clear();
        s_badFrees = 0;
        s_allocations = 0;
        MvMemoryManager::Startup(MvAllocationPolicy(MAT_Custom, false, &Allocate, &Allocate, &Free));
    }
    ~TrackedAllocator() { MvMemoryManager::Shutdown(); }
    TrackedAllocator(const TrackedAllocator&) = delete;
    TrackedAllocator& operator=(const TrackedAllocator&) = delete;

    static size_t LiveBlocks() { return s_blocks.size(); }
    // Adds up the sizes as requested, so a zero-size block counts as 0 bytes although one byte is
    // taken for it.
    static uint32_t LiveBytes()
    {
        uint32_t bytes = 0;
        for (const auto& block : s_blocks)
            bytes += block.second;
        return bytes;
    }
    static int BadFrees() { return s_badFrees; }
    static int Allocations() { return s_allocations; }

private:
    static void* Allocate(uint32_t size)
    {
        // A request for 0 bytes still gets a real block with an address of its own, since the
        // address is the key in the map.
        void* block = ::operator new(size == 0 ? 1 : size);
        s_blocks[block] = size;
        ++s_allocations;
        return block;
    }
    // Size and address must both match the record. After a free with the wrong size the entry
    // stays in the map, so the mistake shows as a bad free and as a live block. The memory itself
    // is given back either way.
    static void Free(void* block, uint32_t size)
    {
        auto found = s_blocks.find(block);
        if (found == s_blocks.end() || found->second != size)
            ++s_badFrees;
        else
            s_blocks.erase(found);
        ::operator delete(block);
    }

    static inline std::map<void*, uint32_t> s_blocks;
    static inline int s_badFrees = 0;
    static inline int s_allocations = 0;
};

class Containers : public ::testing::Test
{
protected:
    // Runs after the locals of the test body are destroyed but before the fixture's members are,
    // so the containers have released their blocks while the tracker is still in place.
    void TearDown() override
    {
        EXPECT_EQ(TrackedAllocator::BadFrees(), 0);
        EXPECT_EQ(TrackedAllocator::LiveBlocks(), 0u);
    }
    TrackedAllocator allocator;
};

// A relocatable element that counts live instances.
struct Counted
{
    // Static, so it carries over between tests; a test that reads it must set it to 0 first.
    static inline int live = 0;
    int value;
    Counted(int v = 0) : value(v) { ++live; }
    // Declaring a copy constructor suppresses the implicit move, so temporaries are copied and
    // counted here too.
    Counted(const Counted& other) : value(other.value) { ++live; }
    // Assignment neither starts nor ends an object's life, so the count stays as it is.
    Counted& operator=(const Counted&) = default;
    ~Counted() { --live; }
    bool operator==(const Counted& other) const { return value == other.value; }
};

template <typename T>
std::vector<int> Values(const MvArray<T>& array)
{
    std::vector<int> values;
    for (const T& element : array)
        values.push_back(static_cast<int>(element));
    return values;
}

// The capacity is only where the array starts: more values than that make PushBack grow it, so
// MakeArray(0, {1, 2, 3}) ends with room for 4. Callers rely on the returned array keeping this
// capacity.
MvArray<int> MakeArray(uint32_t capacity, std::initializer_list<int> values)
{
    MvArray<int> array(capacity);
    for (int value : values)
        array.PushBack(value);
    return array;
}

// Over 15 characters, so each string owns a heap block.
MvString LongText(int i)
{
    MvString text("a text long enough for the heap #");
    // The number comes last, so two of these texts differ only at their end and a comparison has
    // to read that far.
    text.AppendInt(i);
    return text;
}

}  // namespace

TEST_F(Containers, ArrayGrowsByDoublingFromOne)
{
    MvArray<int> array(0);
    // Capacity 0 takes no block at all, which the allocation count confirms.
    EXPECT_EQ(array.GetData(), nullptr);
    EXPECT_EQ(TrackedAllocator::Allocations(), 0);

    // Capacity after each push: a full array doubles, so the fifth push goes from 4 to 8 and the
    // ninth from 8 to 16.
    const uint32_t expected[] = {1, 2, 4, 4, 8, 8, 8, 8, 16};
    for (int i = 0; i < 9; ++i)
    {
        array.PushBack(i * 10);
        EXPECT_EQ(array.GetCapacity(), expected[i]) << "after push " << i;
        EXPECT_EQ(array.Length(), static_cast<uint32_t>(i + 1));
        // Also shows that growth frees the old block: after the fifth push 8 * 4 = 32 bytes are
        // live, not 16 + 32.
        EXPECT_EQ(TrackedAllocator::LiveBytes(), expected[i] * sizeof(int));
    }
    EXPECT_EQ(Values(array), (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80}));
    EXPECT_EQ(array.Back(), 80);
}

TEST_F(Containers, ArrayAppendDefaultAddsZeroesGrowingOnceToTheExactLength)
{
    struct Case
    {
        uint32_t capacity;
        uint32_t appended;
        uint32_t capacityAfter;
    };
    // With room for 2 and 3 more appended the length is 5, and the capacity becomes 5, where
    // doubling would give 8. Enough room, or nothing to append, leaves the capacity alone.
    for (const Case& c : {Case{2, 3, 5}, Case{8, 3, 8}, Case{2, 0, 2}})
    {
        MvArray<int> array = MakeArray(c.capacity, {5, 6});
        array.AppendDefault(c.appended);
        std::vector<int> expected{5, 6};
        expected.resize(2 + c.appended, 0);
        EXPECT_EQ(Values(array), expected) << c.capacity << " + " << c.appended;
        EXPECT_EQ(array.GetCapacity(), c.capacityAfter) << c.capacity << " + " << c.appended;
    }
}

TEST_F(Containers, ArrayPushingItsOwnElementWhileFullIsSafe)
{
    MvArray<MvString> strings;
    for (int i = 0; i < 4; ++i)
        strings.PushBack(LongText(i));
    // Guards the premise: four pushes end exactly at capacity 4, so the next one has to grow while
    // its argument still refers into the old block.
    ASSERT_EQ(strings.GetCapacity(), strings.Length());
    strings.PushBack(strings[0]);  // the source block is freed by the growth
    ASSERT_EQ(strings.Length(), 5u);
    EXPECT_EQ(strings[4], LongText(0));
    EXPECT_EQ(strings[0], LongText(0));
}

TEST_F(Containers, ArrayInsert)
{
    struct Case
    {
        uint32_t capacity;
        std::initializer_list<int> before;
        uint32_t index;
        std::vector<int> after;
        uint32_t capacityAfter;
    };
    const Case cases[] = {
        {4, {1, 2, 3, 4}, 0, {9, 1, 2, 3, 4}, 5},  // full: one more place, not twice
        {4, {1, 2, 3, 4}, 2, {1, 2, 9, 3, 4}, 5},
        {4, {1, 2, 3, 4}, 4, {1, 2, 3, 4, 9}, 5},
        {8, {1, 2, 3}, 0, {9, 1, 2, 3}, 8},
        {8, {1, 2, 3}, 1, {1, 9, 2, 3}, 8},
        {8, {1, 2, 3}, 3, {1, 2, 3, 9}, 8},
        {0, {}, 0, {9}, 1},
    };
    for (const Case& c : cases)
    {
        MvArray<int> array = MakeArray(c.capacity, c.before);
        // An index equal to the length is valid and appends, also for the empty array without a
        // block.
        array.Insert(9, c.index);
        EXPECT_EQ(Values(array), c.after) << "capacity " << c.capacity << ", index " << c.index;
        EXPECT_EQ(array.GetCapacity(), c.capacityAfter);
    }
}

TEST_F(Containers, ArrayInsertOfItsOwnElement)
{
    MvArray<int> roomy = MakeArray(8, {1, 2, 3});
    // There is room, so the elements shift within the block. After the shift place 1 holds the old
    // 1, and reading the argument only then would insert 1 instead of 2.
    roomy.Insert(roomy[1], 0);
    EXPECT_EQ(Values(roomy), (std::vector<int>{2, 1, 2, 3}));

    MvArray<int> full = MakeArray(3, {1, 2, 3});
    // Here the array is full, so the argument refers into a block that growth replaces.
    full.Insert(full[2], 0);
    EXPECT_EQ(Values(full), (std::vector<int>{3, 1, 2, 3}));
}

TEST_F(Containers, ArrayRemoveShiftsDownAndZeroesTheVacatedPlace)
{
    struct Case
    {
        uint32_t index;
        std::vector<int> after;
    };
    for (const Case& c : {Case{0, {2, 3}}, Case{1, {1, 3}}, Case{2, {1, 2}}})
    {
        MvArray<int> array = MakeArray(4, {1, 2, 3});
        array.Remove(c.index);
        EXPECT_EQ(Values(array), c.after) << "index " << c.index;
        EXPECT_EQ(array.GetCapacity(), 4u);
        // Place 2 lies past the new length of 2, so it is read through the raw pointer. It must be
        // zero also when the last element is removed and nothing shifts.
        EXPECT_EQ(array.GetData()[2], 0);
    }

    MvArray<void*> pointers;
    // Only the addresses are used, never the values.
    int a, b, c;
    pointers.PushBack(&a);
    pointers.PushBack(&b);
    pointers.PushBack(&c);
    pointers.Remove(0);
    EXPECT_EQ(pointers[0], &b);
    EXPECT_EQ(pointers[1], &c);
    EXPECT_EQ(pointers.GetData()[2], nullptr);
}

TEST_F(Containers, ArrayElementLifetimes)
{
    Counted::live = 0;
    {
        MvArray<Counted> array;
        for (int i = 0; i < 5; ++i)
            array.PushBack(Counted(i));
        // The temporaries are gone by now, and the three spare places of the capacity of 8 hold no
        // counted objects.
        EXPECT_EQ(Counted::live, 5);
        array.Reserve(20);
        EXPECT_EQ(Counted::live, 5);
        // From 0 1 2 3 4 the insert makes 0 1 7 2 3 4 and the removal 1 7 2 3 4, so 7 is found at
        // index 1.
        array.Insert(Counted(7), 2);
        array.Remove(0);
        EXPECT_EQ(Counted::live, 5);
        EXPECT_EQ(array.Find(Counted(7)), 1);

        MvArray<Counted> copy(array);
        EXPECT_EQ(Counted::live, 10);
        const auto& self = copy;  // self-assignment, through a reference
        copy = self;
        EXPECT_EQ(Counted::live, 10);
        // Clearing the copy ends its own 5 elements and leaves the 5 of the source.
        copy.Clear();
        EXPECT_EQ(Counted::live, 5);
    }
    EXPECT_EQ(Counted::live, 0);
}

TEST_F(Containers, ArrayFind)
{
    MvArray<int> array = MakeArray(0, {5, 7, 5, 9});
    struct Case
    {
        int value;
        uint32_t start;
        int32_t expected;
    };
    // The result counts from the front of the array, not from the start: searching 5 from index 1
    // gives 2. A start at or past the length of 4 finds nothing.
    const Case cases[] = {
        {5, 0, 0}, {5, 1, 2}, {5, 3, -1}, {9, 3, 3}, {8, 0, -1}, {9, 4, -1}, {5, 100, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(array.Find(c.value, c.start), c.expected) << c.value << " from " << c.start;

    MvArray<MvString> strings;
    strings.PushBack(MvString("alpha"));
    strings.PushBack(LongText(1));
    EXPECT_EQ(strings.Find(LongText(1)), 1);  // by text, not by address
    // A text that is only the beginning of an element is no match.
    EXPECT_EQ(strings.Find(MvString("alph")), -1);
}

TEST_F(Containers, ArrayCopyIsDeepAndExact)
{
    MvArray<MvString> source(16);
    for (int i = 0; i < 3; ++i)
        source.PushBack(LongText(i));

    MvArray<MvString> copy(source);
    // A copy takes the length as its capacity, 3, and not the 16 of its source.
    EXPECT_EQ(copy.GetCapacity(), 3u);
    source[0] = "changed";
    EXPECT_EQ(copy[0], LongText(0));

    MvArray<MvString> assigned;
    assigned.PushBack(MvString("old"));
    // The target already owns a string and a block; if either were not released, TearDown would
    // find it.
    assigned = copy;
    ASSERT_EQ(assigned.Length(), 3u);
    EXPECT_EQ(assigned[2], LongText(2));
    const auto& self = assigned;  // self-assignment, through a reference
    // Releasing the target before reading the source would lose the texts here, as both are the
    // same array.
    assigned = self;
    EXPECT_EQ(assigned[2], LongText(2));

    MvArray<int> empty;
    MvArray<int> emptyCopy(empty);
    EXPECT_EQ(emptyCopy.GetData(), nullptr);
}

TEST_F(Containers, ArrayReserveClearDeallocateSwap)
{
    MvArray<int> array = MakeArray(0, {1, 2, 3});
    // Three pushes from nothing left a capacity of 4. Reserve raises it to exactly 10, and a
    // smaller request never shrinks it.
    array.Reserve(10);
    EXPECT_EQ(array.GetCapacity(), 10u);
    array.Reserve(5);
    EXPECT_EQ(array.GetCapacity(), 10u);
    EXPECT_EQ(Values(array), (std::vector<int>{1, 2, 3}));

    MvArray<int> other = MakeArray(2, {8, 9});
    array.Swap(other);
    EXPECT_EQ(Values(array), (std::vector<int>{8, 9}));
    EXPECT_EQ(array.GetCapacity(), 2u);
    EXPECT_EQ(other.GetCapacity(), 10u);

    // Clear gives the block back as well as ending the elements, so the capacity drops to 0.
    other.Clear();
    EXPECT_EQ(other.GetCapacity(), 0u);
    EXPECT_EQ(other.Length(), 0u);
    EXPECT_EQ(other.GetData(), nullptr);

    array.Deallocate();
    EXPECT_EQ(array.GetData(), nullptr);
    // Both arrays have let go of their blocks at this point, which is why the total must be 0.
    EXPECT_EQ(TrackedAllocator::LiveBlocks(), 0u);
    array.PushBack(4);  // usable again
    EXPECT_EQ(array.GetCapacity(), 1u);
}

TEST(MvPair, HoldsTwoWords)
{
    // Two 32-bit words without padding; the test needs no tracked allocator.
    static_assert(sizeof(MvPair) == 8);
    MvPair pair(1, 0xFFFFFFFFu);
    EXPECT_EQ(pair.first, 1u);
    EXPECT_EQ(pair.second, 0xFFFFFFFFu);
    EXPECT_EQ(MvPair(), MvPair(0, 0));
    EXPECT_NE(pair, MvPair(1, 0));
}

namespace {

std::vector<int> Forward(MvList<int>& list)
{
    std::vector<int> values;
    for (int value : list)
        values.push_back(value);
    return values;
}

// Walks the previous links from the end, so broken back links show.
std::vector<int> Backward(MvList<int>& list)
{
    std::vector<int> values;
    // Decrements before reading, since End holds no value. Each value goes in at the front, so the
    // result is in list order and compares with the same vector as Forward. An empty list never
    // enters the loop.
    for (MvList<int>::Iterator it = list.End(); it != list.Begin();)
        values.insert(values.begin(), *--it);
    return values;
}

MvList<int> MakeList(std::initializer_list<int> values)
{
    MvList<int> list;
    for (int value : values)
        list.PushBack(value);
    return list;
}

}  // namespace

TEST_F(Containers, ListPushBackAndIterateBothWays)
{
    MvList<int> list;
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(TrackedAllocator::Allocations(), 0);  // no sentinel yet
    EXPECT_TRUE(list.Begin() == list.End());
    // The const Begin and End must agree on an empty list as well, and no node exists yet for them
    // to point at.
    const MvList<int>& constEmpty = list;
    EXPECT_TRUE(constEmpty.Begin() == constEmpty.End());

    for (int i = 1; i <= 4; ++i)
        list.PushBack(i);
    EXPECT_EQ(list.GetCount(), 4u);
    EXPECT_FALSE(list.IsEmpty());
    EXPECT_EQ(Forward(list), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Backward(list), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(Containers, ListFindAndErase)
{
    MvList<int> list = MakeList({1, 2, 3, 4});
    EXPECT_EQ(*list.Find(3), 3);
    EXPECT_TRUE(list.Find(7) == list.End());

    // Erase returns the place after the erased element, here the 3.
    MvList<int>::Iterator next = list.Erase(list.Find(2));
    EXPECT_EQ(*next, 3);
    list.Erase(list.Begin());
    list.Erase(list.Find(4));
    // Erasing End does nothing: of 1 2 3 4 the 2, the 1 and the 4 are gone, and the count stays 1.
    list.Erase(list.End());
    EXPECT_EQ(list.GetCount(), 1u);
    EXPECT_EQ(Forward(list), (std::vector<int>{3}));
    EXPECT_EQ(Backward(list), (std::vector<int>{3}));

    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_TRUE(list.Begin() == list.End());
    list.PushBack(5);
    EXPECT_EQ(Forward(list), (std::vector<int>{5}));
}

TEST_F(Containers, ListCopyIsDeep)
{
    MvList<MvString> source;
    source.PushBack(LongText(1));
    source.PushBack(LongText(2));
    MvList<MvString> copy(source);
    *source.Begin() = "changed";
    EXPECT_EQ(*copy.Begin(), LongText(1));
    EXPECT_EQ(copy.GetCount(), 2u);

    const auto& self = copy;  // self-assignment, through a reference
    copy = self;
    // Assigns over a list that already holds two strings, which must be replaced and not added to.
    copy = source;
    EXPECT_EQ(*copy.Begin(), MvString("changed"));
}

namespace {

// Sorted by key only; seq tells equal keys apart.
struct Keyed
{
    int key;
    int seq;
    bool operator<(const Keyed& other) const { return key < other.key; }
    // Equal keys compare equal whatever their seq, so the sort test compares seq itself.
    bool operator==(const Keyed& other) const { return key == other.key; }
};

}  // namespace

TEST_F(Containers, ListSortIsStableAndRelinksBothWays)
{
    MvList<int> never;
    never.Sort();  // without a sentinel: nothing to do
    EXPECT_EQ(TrackedAllocator::Allocations(), 0);

    // A fixed seed gives the same keys on every run.
    std::mt19937 random(7);
    // Lengths at and next to powers of two, along with 0 and 1, where there is nothing to reorder.
    for (int length : {0, 1, 2, 3, 4, 5, 7, 8, 9, 16, 17, 31, 33, 64, 100})
    {
        std::vector<Keyed> expected;
        MvList<Keyed> list;
        for (int i = 0; i < length; ++i)
        {
            // Only five different keys, so longer lists are full of ties, and seq records the
            // order of insertion among them.
            Keyed element{static_cast<int>(random() % 5), i};
            expected.push_back(element);
            list.PushBack(element);
        }
        std::stable_sort(expected.begin(), expected.end());

        const int allocations = TrackedAllocator::Allocations();
        list.Sort();
        // Sorting must relink the existing nodes: it may not allocate, not even for a while.
        EXPECT_EQ(TrackedAllocator::Allocations(), allocations);

        std::vector<Keyed> forward;
        for (const Keyed& element : list)
            forward.push_back(element);
        std::vector<Keyed> backward;
        for (MvList<Keyed>::Iterator it = list.End(); it != list.Begin();)
            backward.insert(backward.begin(), *--it);
        // Stops here on a wrong size, because the loop below indexes all three vectors by the
        // expected length.
        ASSERT_EQ(forward.size(), expected.size()) << "length " << length;
        ASSERT_EQ(backward.size(), expected.size()) << "length " << length;
        for (size_t i = 0; i < expected.size(); ++i)
        {
            EXPECT_EQ(forward[i].seq, expected[i].seq) << "length " << length << " place " << i;
            EXPECT_EQ(backward[i].seq, expected[i].seq) << "length " << length << " place " << i;
        }
        EXPECT_EQ(list.GetCount(), static_cast<uint32_t>(length));
    }
}

TEST_F(Containers, ListSortOfStringPairsOrdersByFirstString)
{
    MvList<MvStringPair> pairs;
    const char* input[][2] = {{"b", "1"}, {"a", "2"}, {"b", "3"}, {"a", "4"}};
    for (const auto& pair : input)
        pairs.PushBack(MvStringPair(pair[0], pair[1]));
    pairs.Sort();

    std::vector<std::string> sorted;
    for (const MvStringPair& pair : pairs)
        sorted.push_back(std::string(pair.first.GetData()) + "-" + pair.second.GetData());
    // Pairs with the same first string stay in the order they were pushed: a-2 before a-4, b-1
    // before b-3.
    EXPECT_EQ(sorted, (std::vector<std::string>{"a-2", "a-4", "b-1", "b-3"}));
}
