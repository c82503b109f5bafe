/*
 * Tests MvFunctor with free functions, bound member functions, copies, moves and empty functors.
 * The fixture starts the memory manager with recording callbacks, so each handler a functor
 * allocates is entered in a table and taken out when freed. After each test the table must be
 * empty and no free may have mismatched, which checks ownership even in tests that look only at
 * call results.
 */
#include "runtime/core/MvFunctor.h"

#include <gtest/gtest.h>

#include <map>

#include "runtime/core/MvMemory.h"
#include "runtime/core/MvString.h"

using namespace KelbruEnt::Mien;

namespace {

// Handlers come from the runtime allocator; this policy checks that each is
// freed once, with the size it was allocated with.
std::map<void*, uint32_t> g_live;
int g_allocations = 0;
int g_badFrees = 0;

// Serves both allocation entries of the policy and notes the size for the later comparison.
void* RecordAllocate(uint32_t size)
{
    void* block = ::operator new(size);
    g_live[block] = size;
    ++g_allocations;
    return block;
}

// A block that is unknown, or comes back with another size, counts as a bad free. With a wrong
// size its entry also stays in the table, so it is reported as a leak too.
void RecordFree(void* block, uint32_t size)
{
    auto found = g_live.find(block);
    if (found == g_live.end() || found->second != size)
        ++g_badFrees;
    else
        g_live.erase(found);
    ::operator delete(block);
}

class FunctorTest : public ::testing::Test
{
protected:
    // The counters and the table are globals that outlive a test, so they start afresh here.
    void SetUp() override
    {
        g_live.clear();
        g_allocations = 0;
        g_badFrees = 0;
        MvMemoryManager::Startup(MvAllocationPolicy(MAT_Custom, false, &RecordAllocate, &RecordAllocate, &RecordFree));
    }
    void TearDown() override
    {
        // The locals of the test body are gone by now, so what is still in the table was never
        // freed.
        MvMemoryManager::Shutdown();
        EXPECT_EQ(g_badFrees, 0) << "a handler was freed with the wrong size or twice";
        EXPECT_TRUE(g_live.empty()) << g_live.size() << " handler(s) leaked";
    }
};

int g_calls = 0;
int Seven()
{
    // Counts calls so that a test can see the function ran even when its result is dropped.
    ++g_calls;
    return 7;
}
int Twice(int x) { return 2 * x; }
int Sum(int a, int b) { return a + b; }
void Increment(int& counter) { ++counter; }

struct Counter
{
    int total = 0;
    void Add(int amount) { total += amount; }
    int Get() const { return total; }
    // Answers true when the requested name is known, else names the fallback.
    bool Select(const MvString& requested, MvString& applied)
    {
        // Writes through the reference, which shows that a functor passes on the caller's string
        // and not a copy.
        applied = requested == "known" ? requested : MvString("fallback");
        return requested == "known";
    }
};

}  // namespace

TEST_F(FunctorTest, FreeFunctionsOfEachArity)
{
    MvFunctor<int> none(&Seven);
    MvFunctor<int, int> one(Twice);
    MvFunctor<int, int, int> two(&Sum);
    EXPECT_EQ(none(), 7);
    EXPECT_EQ(one(21), 42);
    EXPECT_EQ(two(2, 3), 5);

    // Reference arguments reach the caller's object.
    int counter = 0;
    MvFunctor<void, int&> increment(&Increment);
    increment(counter);
    increment(counter);
    EXPECT_EQ(counter, 2);

    // A void functor may hold a function with a result.
    g_calls = 0;
    MvFunctor<void> dropped(&Seven);
    dropped();
    EXPECT_EQ(g_calls, 1);
}

TEST_F(FunctorTest, MemberFunctionsCallTheBoundObject)
{
    Counter counter;
    MvFunctor<void, int> add(&counter, &Counter::Add);
    add(5);
    add(-2);
    EXPECT_EQ(counter.total, 3);

    // Through the const view only a const member function can be bound, which is what Get() is.
    const Counter& view = counter;
    MvFunctor<int> get(&view, &Counter::Get);
    EXPECT_EQ(get(), 3);

    MvFunctor<bool, const MvString&, MvString&> select(&counter, &Counter::Select);
    MvString applied;
    EXPECT_TRUE(select(MvString("known"), applied));
    EXPECT_TRUE(applied == "known");
    EXPECT_FALSE(select(MvString("other"), applied));
    EXPECT_TRUE(applied == "fallback");
}

TEST_F(FunctorTest, CopiesCloneTheHandler)
{
    Counter counter;
    // Lives on the heap so that it can be deleted before the copy is called; a shared handler
    // would then be gone.
    auto* original = new MvFunctor<void, int>(&counter, &Counter::Add);
    const int before = g_allocations;
    MvFunctor<void, int> copy(*original);
    EXPECT_EQ(g_allocations, before + 1);
    delete original;

    copy(4);
    EXPECT_EQ(counter.total, 4);

    // Assignment clones the source and frees the old handler, also onto
    // itself and from an empty functor.
    MvFunctor<void, int> other(&counter, &Counter::Add);
    other = copy;
    // Makes the functor both source and target. The clone must be made before the old handler is
    // freed, or the call below would have nothing left to run.
    const MvFunctor<void, int>& alias = other;
    other = alias;
    other(1);
    EXPECT_EQ(counter.total, 5);
    other = MvFunctor<void, int>();
    EXPECT_TRUE(other.IsEmpty());
    EXPECT_FALSE(copy.IsEmpty());
    EXPECT_TRUE(static_cast<bool>(copy));

    // The cast turns the copy into a move source: the handler changes hands, the source ends up
    // empty, and the total goes from 5 to 6.
    MvFunctor<void, int> moved(static_cast<MvFunctor<void, int>&&>(copy));
    EXPECT_TRUE(copy.IsEmpty());
    moved(1);
    EXPECT_EQ(counter.total, 6);
}

TEST_F(FunctorTest, EmptyFunctorsStayEmpty)
{
    MvFunctor<void, bool> empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(static_cast<bool>(empty));
    MvFunctor<void, bool> copy(empty);
    EXPECT_TRUE(copy.IsEmpty());
    // Neither creating nor copying an empty functor allocates a handler.
    EXPECT_EQ(g_allocations, 0);
}
