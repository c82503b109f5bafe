/*
 * Checks the table behind MvName: how text is changed on the way in, how handles share and count
 * an entry, and when a rename is allowed. Handles with equal text point to one entry, so renaming
 * through one handle shows in the others. Names need a running core runtime, which most tests
 * create first; one test covers handles made before start-up or destroyed after shut-down.
 */
#include "runtime/core/MvName.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/core/MvNameEntry.h"
#include "runtime/core/MvNamedObject.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvScopedCoreRuntime;

TEST(Names, EqualTextsShareOneEntryThatDiesWithItsLastHandle)
{
    MvScopedCoreRuntime runtime;
    {
        MvName a("Jaw_Open");
        MvName b("Jaw_Open");
        EXPECT_EQ(a.GetEntry(), b.GetEntry());
        EXPECT_EQ(a.GetRefCount(), 2u);
        MvName c(a);
        // Copying a handle adds a reference just as creating one from equal text does.
        EXPECT_EQ(a.GetRefCount(), 3u);
        EXPECT_TRUE(MvName::Exists("Jaw_Open"));
    }
    EXPECT_FALSE(MvName::Exists("Jaw_Open"));
}

TEST(Names, TextRules)
{
    MvScopedCoreRuntime runtime;
    // A bar becomes an underscore and a double quote a single one. 511 characters is the longest
    // text kept; at 512 the name is not cut but becomes empty.
    struct Case { std::string text; std::string expected; } cases[] = {
        {"a|b\"c", "a_b'c"},
        {"with spaces", "with spaces"},
        {std::string(511, 'x'), std::string(511, 'x')},
        {std::string(512, 'x'), ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(MvName(c.text.c_str()).GetAsCstr()), c.expected) << c.text.size();

    // Exists looks the text up as given.
    MvName mapped("left|right");
    // Creation maps the bar but the lookup does not, so callers must ask for the mapped form.
    EXPECT_TRUE(MvName::Exists("left_right"));
    EXPECT_FALSE(MvName::Exists("left|right"));
}

TEST(Names, BuiltInNamesAndComparisons)
{
    MvScopedCoreRuntime runtime;
    EXPECT_TRUE(MvName::Exists(""));
    EXPECT_TRUE(MvName::Exists("Default"));
    EXPECT_TRUE(MvName::Exists("NewActor"));
    MvName empty;
    EXPECT_EQ(empty, MvName(""));
    EXPECT_TRUE(MvName("b") > MvName("a"));
    // Comparison goes by character code, where B (66) comes before a (97), and not alphabetically.
    EXPECT_TRUE(MvName("B") < MvName("a"));
    EXPECT_TRUE(MvName("abc") == "abc");
    EXPECT_FALSE(MvName("abc") == nullptr);
    EXPECT_TRUE(MvName("abc") != nullptr);

    MvName assigned("first");
    const auto& self = assigned;  // self-assignment, through a reference
    // This is the only handle to its entry, so releasing it before taking the new reference would
    // destroy the name being assigned.
    assigned = self;
    EXPECT_EQ(assigned, "first");
    assigned = "second";
    EXPECT_EQ(assigned, "second");
    EXPECT_FALSE(MvName::Exists("first"));
    // The pointer leads into text that this handle keeps alive, so the old entry must not be
    // released before that text has been used.
    assigned = assigned.GetAsCstr();  // its own text
    EXPECT_EQ(assigned, "second");
}

TEST(Names, RenameChangesEveryHolder)
{
    MvScopedCoreRuntime runtime;
    MvName node("Smile");
    MvName copy(node);
    ASSERT_TRUE(node.Rename("Grin|Wide"));
    EXPECT_EQ(copy, "Grin_Wide");
    // The entry is changed in place: both handles stay on it and the count does not move.
    EXPECT_EQ(copy.GetRefCount(), 2u);
    EXPECT_FALSE(MvName::Exists("Smile"));
    // A lookup by the new text must find the same entry, not create a second one.
    EXPECT_EQ(MvName("Grin_Wide"), node);
}

TEST(Names, RenameRefusals)
{
    MvScopedCoreRuntime runtime;
    MvNamedObject::StaticClass();
    MvName other("Taken");
    MvName node("Free");
    MvName defaultName("Default");
    MvName emptyName("");
    MvName className("MvNamedObject");

    EXPECT_FALSE(node.Rename("Taken"));
    // Its own current text counts as taken too.
    EXPECT_FALSE(node.Rename("Free"));
    EXPECT_FALSE(defaultName.Rename("Other"));
    EXPECT_FALSE(emptyName.Rename("Other"));
    EXPECT_FALSE(className.Rename("Other"));
    EXPECT_EQ(node, "Free");

    // The guard blocks renaming, not creation: the handle on the next line is made normally.
    MvName::SetReservedTextGuard([](const char* text) { return std::string(text) == "linear"; });
    MvName linear("linear");
    EXPECT_FALSE(linear.Rename("curved"));
    // The guard is not tied to one name, so it is removed before going on. The same rename then
    // succeeds, which shows that only the guard stood in the way.
    MvName::SetReservedTextGuard(nullptr);
    EXPECT_TRUE(linear.Rename("curved"));

    // A named object whose new name is taken keeps its name.
    MvNamedObject object(MvName("Brow"));
    // The handle named other still holds this text.
    EXPECT_FALSE(object.Rename("Taken"));
    EXPECT_STREQ(object.GetNameAsCstr(), "Brow");
}

TEST(Names, HandlesBeforeStartupAndAfterShutdown)
{
    MvTesting::MvScopedLog log;
    // There is no table yet, so creation logs an error and leaves a handle that reads as empty
    // text.
    MvName early("too early");
    EXPECT_TRUE(log.capture.ContainsAtLevel("Attempt to create name too early before MvName::Startup() called!", 1));
    EXPECT_STREQ(early.GetAsCstr(), "");

    MvName* leftover = nullptr;
    {
        MvScopedCoreRuntime runtime;
        // Placed on the heap so that it outlives the runtime. Its destructor then runs without a
        // table to release into.
        leftover = new MvName("survivor");
    }
    delete leftover;  // inert after shut-down
}

TEST(Names, DumpsListTheTable)
{
    MvScopedCoreRuntime runtime(4);
    // Two handles but one entry, so alpha adds 1 to the seven names and shows 2 references.
    MvName a("alpha"), b("alpha");
    MvName::DumpNameTable();
    const auto& lines = runtime.capture().lines;
    ASSERT_FALSE(lines.empty());
    // The built-in names, the three registered class names and alpha.
    EXPECT_EQ(lines[0].text, "Name table [7 names]:");
    bool found = false;
    // Searches for a fragment, so the test does not depend on where in the table alpha lands.
    for (const auto& line : lines)
        if (line.text.find("]: alpha (2 references)") != std::string::npos)
            found = true;
    EXPECT_TRUE(found);

    runtime.capture().Clear();
    MvName::DumpStats();
    EXPECT_EQ(runtime.capture().lines[0].text, "Name table stats:");
    EXPECT_EQ(runtime.capture().lines[1].text, "    7 unique names");
    EXPECT_EQ(runtime.capture().lines[6].text, "    minimum bin size: 0");
    // 49152 + 7 * 89 + the text lengths 0, 7, 8, 5, 8, 11 and 11
    EXPECT_EQ(runtime.capture().lines[9].text, "    49825 bytes used");
}
