/*
 * Exercises the narrow and wide string classes while a recording allocator watches the storage
 * behind them. The fixture starts the memory manager with RecordAllocate and RecordFree, which log
 * into the global g_record; the test body builds strings and compares contents, capacities and
 * allocation counts; TearDown shuts the manager down and then fails on wrong sizes or leftover
 * blocks. Strings must be locals of the test body, so that they are destroyed before TearDown
 * runs. Capacities are in characters and include the terminator, while recorded sizes are in
 * bytes.
 */
#include "runtime/core/MvString.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "runtime/core/MvMemory.h"

using namespace KelbruEnt::Mien;

namespace {

// Runs each test under a custom allocation policy that records every live
// block, so sizes requested, sizes freed and leaks can be checked.
struct AllocationRecord
{
    // Maps each block to the size it was requested with; RecordFree expects that same size back.
    std::map<void*, uint32_t> live;
    std::vector<uint32_t> allocations;
    int badFrees = 0;
};
// Global because the policy receives plain function pointers, which cannot carry a record of their
// own.
AllocationRecord g_record;

void* RecordAllocate(uint32_t size)
{
    void* block = ::operator new(size ? size : 1);
    g_record.live[block] = size;
    g_record.allocations.push_back(size);
    return block;
}

// A block that is not live, null included, or that comes back with another size counts as a bad
// free. A live block with the wrong size also stays in the map, so TearDown reports it a second
// time as a leak.
void RecordFree(void* block, uint32_t size)
{
    auto found = g_record.live.find(block);
    if (found == g_record.live.end() || found->second != size)
        ++g_record.badFrees;
    else
        g_record.live.erase(found);
    ::operator delete(block);
}

class StringTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Reset before Startup, so whatever the manager allocates while starting belongs to this
        // test's record.
        g_record = AllocationRecord();
        MvMemoryManager::Startup(MvAllocationPolicy(MAT_Custom, false, &RecordAllocate, &RecordAllocate, &RecordFree));
    }
    void TearDown() override
    {
        // Shutdown comes before the checks, so blocks the manager itself gives back are not
        // mistaken for leaks.
        MvMemoryManager::Shutdown();
        EXPECT_EQ(g_record.badFrees, 0) << "a block was freed with the wrong size or twice";
        EXPECT_TRUE(g_record.live.empty()) << g_record.live.size() << " block(s) leaked";
    }
    static size_t Allocations() { return g_record.allocations.size(); }
    // Needs at least one earlier allocation in the same test, since back() on an empty vector is
    // undefined.
    static uint32_t LastAllocation() { return g_record.allocations.back(); }
};

// Text is inline when its data pointer falls within the bytes of the string object itself.
template <typename T>
bool IsInline(const MvStringBase<T>& s)
{
    const auto* data = reinterpret_cast<const char*>(s.GetData());
    const auto* self = reinterpret_cast<const char*>(&s);
    return data >= self && data < self + sizeof(s);
}

// Copies by length, not up to the first NUL, so embedded NULs take part in comparisons.
std::string Str(const MvString& s) { return std::string(s.GetData(), s.Length()); }

}  // namespace

TEST_F(StringTest, StorageIsInlineUpTo15CharactersAndExactBeyond)
{
    // Capacity is length plus one, as in 3 + 1 = 4 for "abc", except that an empty string reports
    // 0. Sixteen characters need 17 and no longer fit the inline storage.
    struct Case
    {
        const char* text;
        uint32_t capacity;
        bool inlineStorage;
    };
    const Case cases[] = {
        {"", 0, true},
        {"abc", 4, true},
        {"123456789012345", 16, true},
        {"1234567890123456", 17, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const size_t before = Allocations();
        MvString s(c.text);
        EXPECT_EQ(s.GetCapacity(), c.capacity);
        EXPECT_EQ(IsInline(s), c.inlineStorage);
        EXPECT_EQ(Str(s), c.text);
        EXPECT_EQ(s.GetData()[s.Length()], '\0');
        if (c.inlineStorage)
            EXPECT_EQ(Allocations(), before);
        else
            EXPECT_EQ(LastAllocation(), c.capacity);
    }

    // The inline limit counts characters, not bytes: 15 wide characters stay inline although they
    // take 32 bytes with the terminator. Sixteen need 17 units of 2 bytes, and the allocator sees
    // 34.
    MvWString wide(u"1234567890123456");
    EXPECT_FALSE(IsInline(wide));
    EXPECT_EQ(LastAllocation(), 17u * 2u);
    MvWString shortWide(u"123456789012345");
    EXPECT_TRUE(IsInline(shortWide));
}

TEST_F(StringTest, ConstructionFromTextLengthAndCapacity)
{
    EXPECT_EQ(Str(MvString("abcdef", 3)), "abc");
    // As a length, kNpos means up to the terminator.
    EXPECT_EQ(Str(MvString("abcdef", MvString::kNpos)), "abcdef");
    EXPECT_EQ(MvString("abcdef", 3).GetCapacity(), 4u);
    EXPECT_TRUE(MvString(static_cast<const char*>(nullptr)).IsEmpty());
    EXPECT_TRUE(MvString("abc", 0).IsEmpty());
    EXPECT_EQ(MvString("abc", 0).GetCapacity(), 0u);

    // An unsigned argument reserves room instead of supplying text: 20 characters plus the
    // terminator give 21. Zero reserves nothing, so that capacity is 0 and not 1.
    MvString room(20u);
    EXPECT_TRUE(room.IsEmpty());
    EXPECT_EQ(room.GetCapacity(), 21u);
    EXPECT_STREQ(room.GetData(), "");
    EXPECT_EQ(MvString(0u).GetCapacity(), 0u);

    // Room reserved up front: appends within it do not allocate.
    const size_t before = Allocations();
    for (int i = 0; i < 20; ++i)
        room += 'x';
    EXPECT_EQ(Allocations(), before);
    EXPECT_EQ(room.Length(), 20u);
}

TEST_F(StringTest, AppendGrowsToExactlyTheNeededSize)
{
    MvString s("abc");
    s += 'd';
    EXPECT_EQ(s.GetCapacity(), 5u);
    EXPECT_TRUE(IsInline(s));
    EXPECT_EQ(Str(s), "abcd");

    s += "efghijklmno";  // 15 characters, capacity 16: still inline
    EXPECT_EQ(s.GetCapacity(), 16u);
    EXPECT_TRUE(IsInline(s));

    // The 16th character needs 17 places, one more than the inline storage has, so this append
    // makes the first heap block.
    s += 'p';
    EXPECT_EQ(s.GetCapacity(), 17u);
    EXPECT_EQ(LastAllocation(), 17u);
    s += "qr";
    EXPECT_EQ(s.GetCapacity(), 19u);
    EXPECT_EQ(LastAllocation(), 19u);  // the 17-byte block went back with its size
    EXPECT_EQ(Str(s), "abcdefghijklmnopqr");
    EXPECT_EQ(s.GetData()[s.Length()], '\0');

    // Clearing keeps the storage, so refilling within it does not allocate.
    s.Clear();
    EXPECT_STREQ(s.GetData(), "");
    const size_t before = Allocations();
    s += "0123456789";
    EXPECT_EQ(Allocations(), before);
    EXPECT_EQ(s.GetCapacity(), 19u);

    // Null texts are ignored; a string appended to itself survives the
    // reallocation that frees its old block.
    s += static_cast<const char*>(nullptr);
    // Doubling 10 characters needs 21 places where only 19 exist, so the block is replaced while
    // the source text still lives in it.
    s += s;
    EXPECT_EQ(Str(s), "01234567890123456789");
    s.Append("XYZ", 2);
    EXPECT_EQ(Str(s), "01234567890123456789XY");
}

TEST_F(StringTest, CopiesOwnTheirStorage)
{
    const MvString source("a text longer than sixteen");
    MvString copy(source);
    EXPECT_EQ(copy, source);
    EXPECT_NE(copy.GetData(), source.GetData());
    EXPECT_EQ(copy.GetCapacity(), source.Length() + 1);

    // The source has 21 places for 5 characters; its copy gets only 6.
    MvString built(20u);
    built += "short";
    EXPECT_EQ(MvString(built).GetCapacity(), 6u);  // length + 1, not the source's room
    EXPECT_EQ(MvString(MvString()).GetCapacity(), 0u);

    MvString assigned("another long text over sixteen");
    assigned = source;
    EXPECT_EQ(assigned, source);
    // Through the alias the string is assigned to itself; releasing the old block before copying
    // would destroy the source.
    const MvString& alias = assigned;
    assigned = alias;
    EXPECT_EQ(assigned, source);
    // Unlike Clear, assigning a short text gives up the heap block and returns to inline storage.
    assigned = "tiny";
    EXPECT_EQ(Str(assigned), "tiny");
    EXPECT_TRUE(IsInline(assigned));
    // The text may come from the string itself.
    assigned = source;
    // The source points two characters into the string's own block, past "a ", so the text must be
    // copied before that block is freed or overwritten.
    assigned = assigned.GetData() + 2;
    EXPECT_EQ(Str(assigned), "text longer than sixteen");

    // The cast selects the move constructor. The string moved from must still read as an empty,
    // terminated text.
    MvString moved(static_cast<MvString&&>(copy));
    EXPECT_EQ(moved, source);
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_STREQ(copy.GetData(), "");
}

TEST_F(StringTest, DeallocatedStringReadsEmptyAndStaysUsable)
{
    MvString s("a text longer than sixteen");
    s.Deallocate();
    EXPECT_EQ(s.Length(), 0u);
    // Must be checked before the first GetData, because that read changes the capacity.
    EXPECT_EQ(s.GetCapacity(), 0u);
    EXPECT_TRUE(g_record.live.empty());

    // Reading a deallocated string gives it usable storage again: the capacity goes from 0 to 16,
    // the inline size.
    EXPECT_STREQ(s.GetData(), "");
    EXPECT_EQ(s.GetCapacity(), 16u);
    s += "again";
    EXPECT_EQ(Str(s), "again");

    MvString t("x");
    t.Deallocate();
    // No read comes between Deallocate and this append, so the append itself has to cope with a
    // string that has no storage.
    t += "appended without a read first";
    EXPECT_EQ(Str(t), "appended without a read first");
    t.Deallocate();
    // A repeated Deallocate must do nothing; releasing the same block again would raise badFrees.
    t.Deallocate();
    MvString u;
    // Swap hands the deallocated state to u, after which both strings must still read as empty.
    u.Swap(t);
    EXPECT_STREQ(u.GetData(), "");
    EXPECT_TRUE(t == MvString());
}

TEST_F(StringTest, SwapCopiesInlineTextsAndExchangesBlocks)
{
    // Exchanging pointers alone would leave each string pointing into the other object, which the
    // IsInline checks would catch.
    MvString a("0123456789");
    MvString b("abcdefghij");
    a.Swap(b);
    EXPECT_EQ(Str(a), "abcdefghij");
    EXPECT_EQ(Str(b), "0123456789");
    EXPECT_TRUE(IsInline(a));
    EXPECT_TRUE(IsInline(b));

    MvString small("small");
    MvString large("a text longer than sixteen");
    // The block must change owner without being copied, so its address is kept. Its capacity of 26
    // + 1 moves along with it, and large takes over 5 + 1 for "small".
    const char* block = large.GetData();
    small.Swap(large);
    EXPECT_EQ(small.GetData(), block);
    EXPECT_EQ(small.GetCapacity(), 27u);
    EXPECT_TRUE(IsInline(large));
    EXPECT_EQ(Str(large), "small");
    EXPECT_EQ(large.GetCapacity(), 6u);

    // Inline text written into a temporary survives the temporary.
    {
        MvString scratch("scratch");
        large.Swap(scratch);
    }
    EXPECT_EQ(Str(large), "scratch");
}

TEST_F(StringTest, EqualityAndOrdering)
{
    const MvString abc("abc");
    // A typed variable, because a bare nullptr would not say which character type is meant.
    const char* null = nullptr;
    EXPECT_FALSE(abc == null);
    EXPECT_TRUE(abc != null);
    EXPECT_TRUE(null != abc);
    EXPECT_FALSE(MvStringEquals(null, abc));

    EXPECT_TRUE(abc == "abc");
    EXPECT_TRUE("abc" == abc);
    EXPECT_TRUE(MvStringEquals("abc", abc));
    // A shorter and a longer text sharing a prefix are both tried, since a comparison that stops
    // at the shorter end would accept them.
    EXPECT_FALSE(abc == "ab");
    EXPECT_FALSE(abc == "abcd");
    EXPECT_TRUE(abc != "abd");
    EXPECT_FALSE(abc == MvString("ab"));
    EXPECT_TRUE(MvString() == "");

    // Equality covers the whole length, embedded NULs included.
    const MvString withNul("ab\0c", 4);
    EXPECT_NE(withNul, MvString("ab\0d", 4));
    EXPECT_FALSE(withNul == "ab");

    EXPECT_TRUE(MvString("abc") < MvString("abd"));
    EXPECT_TRUE(MvString("ab") < MvString("abc"));
    EXPECT_TRUE(MvString("\xe9") > MvString("z"));  // bytes order as unsigned
    EXPECT_FALSE(abc < abc);
    EXPECT_LT(MvStrcmp("a", "b"), 0);
    EXPECT_EQ(MvCompareStrings("same", "same"), 0);

    EXPECT_TRUE(MvWString(u"abc") == u"abc");
    EXPECT_TRUE(MvWString(u"abc") != MvWString(u"abC"));
    // Units compare by value, 0x4e2d against 0x7a. Comparing raw bytes on a little-endian machine
    // would start with 0x2d against 0x7a and reverse the result.
    EXPECT_TRUE(MvWString(u"\u4e2d") > MvWString(u"z"));
    EXPECT_FALSE(MvWString(u"x") == static_cast<const char16_t*>(nullptr));
}

TEST_F(StringTest, Searching)
{
    const MvString path("a/b/c");
    const uint32_t npos = MvString::kNpos;
    struct Case
    {
        uint32_t found;
        uint32_t expected;
    };
    // The slashes sit at 1 and 3 in a text of length 5. A FindFirst start of 2 skips the first
    // slash, and a start equal to the length finds nothing instead of failing. For FindLast the
    // second argument is an upper bound, so 2 leaves only the slash at 1. In the "aab" row the
    // match begun at 0 fails on its second character, and the search has to resume at 1.
    const Case cases[] = {
        {path.FindFirst('/'), 1},
        {path.FindFirst('/', 2), 3},
        {path.FindFirst('/', 4), npos},
        {path.FindFirst('/', 5), npos},
        {path.FindFirst('x'), npos},
        {MvString().FindFirst('a'), npos},
        {path.FindLast('/'), 3},
        {path.FindLast('/', 2), 1},
        {path.FindLast('a'), 0},
        {path.FindLast('/', 0), npos},
        {MvString().FindLast('a'), npos},
        {path.Find(MvString("b/c")), 2},
        {path.Find(MvString("/"), 2), 3},
        {path.Find(MvString("c")), 4},
        {path.Find(MvString("c/")), npos},
        {path.Find(MvString("a/b/c/d")), npos},
        {path.Find(MvString("b"), 3), npos},
        {MvString("aab").Find(MvString("ab")), 1},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
        EXPECT_EQ(cases[i].found, cases[i].expected) << "case " << i;
}

TEST_F(StringTest, PartsAroundACharacter)
{
    const MvString s("dir/sub/file.ext");
    EXPECT_EQ(Str(s.BeforeFirst('/')), "dir");
    EXPECT_EQ(Str(s.AfterFirst('/')), "sub/file.ext");
    EXPECT_EQ(Str(s.BeforeLast('/')), "dir/sub");
    EXPECT_EQ(Str(s.AfterLast('/')), "file.ext");

    // Absent character: the "before first" and "after last" sides keep the
    // whole text, the other two are empty.
    EXPECT_EQ(Str(s.BeforeFirst('#')), "dir/sub/file.ext");
    EXPECT_EQ(Str(s.AfterLast('#')), "dir/sub/file.ext");
    EXPECT_TRUE(s.AfterFirst('#').IsEmpty());
    EXPECT_TRUE(s.BeforeLast('#').IsEmpty());

    // A character found at the very end or start leaves an empty part, unlike an absent one, which
    // would return the whole text here.
    EXPECT_TRUE(MvString("x/").AfterLast('/').IsEmpty());
    EXPECT_TRUE(MvString("/x").BeforeFirst('/').IsEmpty());
}

TEST_F(StringTest, SubstringTrimAndLowerCase)
{
    const MvWString w(u"Hello world");
    EXPECT_TRUE(w.Substring(6) == u"world");
    EXPECT_TRUE(w.Substring(0, 5) == u"Hello");
    // The arguments are start and count: three characters from index 4 are "o w". A start at the
    // length, 11, or beyond it gives an empty string.
    EXPECT_TRUE(w.Substring(4, 3) == u"o w");
    EXPECT_TRUE(w.Substring(11).IsEmpty());
    EXPECT_TRUE(w.Substring(40, 2).IsEmpty());

    EXPECT_TRUE(MvWString(u" \t\r\nword  two\n ").Trim() == u"word  two");
    EXPECT_TRUE(MvWString(u" \t\r\n").Trim().IsEmpty());
    EXPECT_TRUE(MvWString().Trim().IsEmpty());
    EXPECT_TRUE(MvWString(u"\u00a0x\u00a0").Trim() == u"\u00a0x\u00a0");  // only the four blanks

    // The signs @ [ ` { are the direct neighbours of the two letter ranges, so a bound that is off
    // by one would change them. The byte 0xC9 stays as it is because only ASCII letters are
    // lowered.
    EXPECT_EQ(Str(MvString("AZaz09@[`{\xc9").ToLower()), "azaz09@[`{\xc9");
}

TEST_F(StringTest, ReplaceAllNeverRescansReplacements)
{
    struct Case
    {
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
        bool replaced;
    };
    // Rescanning would never finish on the first row, and would shrink "aaaa" to "a"; matching at
    // 0 and 2 and moving on gives "aa". The last row grows 5 inline characters into 33 on the
    // heap. The result tells whether anything was replaced.
    const Case cases[] = {
        {"aaa", "a", "aa", "aaaaaa", true},
        {"abab", "ab", "", "", true},
        {"x.y.z", ".", "::", "x::y::z", true},
        {"aaaa", "aa", "a", "aa", true},
        {"nothing here", "#", "x", "nothing here", false},
        {"", "a", "b", "", false},
        {"short", "short", "a replacement longer than sixteen", "a replacement longer than sixteen", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        MvString s(c.text);
        EXPECT_EQ(s.ReplaceAll(MvString(c.from), MvString(c.to)), c.replaced);
        EXPECT_EQ(Str(s), c.expected);
        EXPECT_EQ(s.GetData()[s.Length()], '\0');
    }
}

TEST_F(StringTest, NumbersAppendAsDecimalText)
{
    struct Case
    {
        int32_t value;
        const char* text;
    };
    // INT_MIN is the hard case: its magnitude 2147483648 does not fit in an int32_t, so negating
    // the value first would overflow.
    const Case cases[] = {
        {INT_MIN, "-2147483648"}, {INT_MAX, "2147483647"}, {99999999, "99999999"}, {0, "0"}, {-7, "-7"},
    };
    for (const Case& c : cases)
    {
        MvString s("n=");
        s.AppendInt(c.value);
        EXPECT_EQ(Str(s), std::string("n=") + c.text);
    }
    MvWString w(u"n=");
    w.AppendInt(-12);
    EXPECT_TRUE(w == u"n=-12");

    MvString f;
    // Floats are written with six decimals, trailing zeros included.
    f += 1.5f;
    f += ' ';
    f += -0.25f;
    EXPECT_EQ(Str(f), "1.500000 -0.250000");
}

TEST_F(StringTest, ConcatenationBuildsExactStrings)
{
    const MvString left("left ");
    const MvString sum = left + MvString("right");
    EXPECT_EQ(Str(sum), "left right");
    // 5 + 5 characters plus the terminator: the result is sized for both parts with no slack.
    EXPECT_EQ(sum.GetCapacity(), 11u);
    EXPECT_EQ(Str(left + "text"), "left text");
    EXPECT_EQ(Str("text " + left), "text left ");
    EXPECT_EQ(Str(left + static_cast<const char*>(nullptr)), "left ");
    EXPECT_TRUE(MvWString(u"a") + u"b" == u"ab");
}

TEST_F(StringTest, WideAndNarrowConvertAsLatin1)
{
    // Bytes above 127 widen to the same code point, not sign-extended.
    const MvWString widened("A\xe9\xff");
    ASSERT_EQ(widened.Length(), 3u);
    EXPECT_EQ(widened[0], u'A');
    EXPECT_EQ(widened[1], u'\u00e9');
    EXPECT_EQ(widened[2], u'\u00ff');

    // Units above 255 narrow to the byte 255; the length is kept.
    const MvString narrowed(u"A\u00e9\u4e2d\U0001F600");
    EXPECT_EQ(Str(narrowed), "A\xe9\xff\xff\xff");

    EXPECT_TRUE(MvString(static_cast<const char16_t*>(nullptr)).IsEmpty());
    EXPECT_TRUE(MvWString(static_cast<const char*>(nullptr)).IsEmpty());

    // The source string is a temporary that ends with this statement, so the buffer must hold its
    // own characters. Its size includes the terminator, 3 + 1, and the memcmp over 4 bytes covers
    // it.
    const MvCharBuffer narrowBuffer = MvWString(u"x\u00e9\u4e2d").GetCharBuffer();
    ASSERT_EQ(narrowBuffer.GetSize(), 4u);
    EXPECT_EQ(std::memcmp(narrowBuffer.GetData(), "x\xe9\xff", 4), 0);

    const MvCharBuffer copyBuffer = MvString("copy").GetCharBuffer();
    ASSERT_EQ(copyBuffer.GetSize(), 5u);
    EXPECT_STREQ(copyBuffer.GetData(), "copy");

    // For wide buffers the size counts units, not bytes.
    const MvWCharBuffer wideBuffer = MvString("w\xe9").ToWideBuffer();
    ASSERT_EQ(wideBuffer.GetSize(), 3u);
    EXPECT_EQ(wideBuffer.GetData()[0], u'w');
    EXPECT_EQ(wideBuffer.GetData()[1], u'\u00e9');
    EXPECT_EQ(wideBuffer.GetData()[2], u'\0');
}

TEST_F(StringTest, StringPairHoldsTwoStrings)
{
    // One text is inline and the other on the heap. If the copied pair shared the heap block, its
    // second release would show up in badFrees.
    MvStringPair pair(MvString("key"), MvString("a value longer than sixteen"));
    MvStringPair copy = pair;
    EXPECT_EQ(Str(copy.first), "key");
    EXPECT_EQ(Str(copy.second), "a value longer than sixteen");
}
