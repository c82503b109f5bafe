/*
 * Drives the MvClass registry with four small test classes that are registered when their
 * StaticClass() is first called. All tests but the unstarted one open a scoped runtime of their
 * own, so counts and indices begin from the same three built-in entries. From there they compare
 * table order, base links and child counts, build objects by name, and read the captured log to
 * tell a quiet refusal from a reported one.
 */
#include "runtime/core/MvClass.h"

#include <gtest/gtest.h>

#include "runtime/core/MvNameEntry.h"
#include "runtime/core/MvNamedObject.h"
#include "runtime/core/MvObject.h"
#include "runtime/core/MvRefString.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvScopedCoreRuntime;

namespace {

// A small hierarchy of our own to exercise the registry.
class TestNode : public MvNamedObject
{
    MV_DECLARE_CLASS(TestNode)
};
// The last argument is the class version, which GetCurrentVersion() gives back as 2 below. Being
// abstract, the class has nothing to build, so ConstructObject() on it gives null.
MV_IMPLEMENT_ABSTRACT_CLASS(TestNode, MvNamedObject, 2)

class TestTarget : public TestNode
{
    MV_DECLARE_CLASS(TestTarget)
};
MV_IMPLEMENT_CLASS(TestTarget, TestNode, 0)

class TestMorph : public TestTarget
{
    MV_DECLARE_CLASS(TestMorph)
};
MV_IMPLEMENT_CLASS(TestMorph, TestTarget, 0)

class TestPose : public TestNode
{
    MV_DECLARE_CLASS(TestPose)
};
MV_IMPLEMENT_CLASS(TestPose, TestNode, 0)

}  // namespace

TEST(ClassRegistry, NameManagerRegistersTheNameEntryChain)
{
    MvScopedCoreRuntime runtime;
    // No StaticClass() call is needed for these three: starting the runtime registers them, root
    // first.
    ASSERT_EQ(MvClass::GetNumClasses(), 3u);
    EXPECT_STREQ(MvClass::GetClass(0)->GetName().GetAsCstr(), "MvObject");
    EXPECT_STREQ(MvClass::GetClass(1)->GetName().GetAsCstr(), "MvRefObject");
    EXPECT_STREQ(MvClass::GetClass(2)->GetName().GetAsCstr(), "MvNameEntry");
    EXPECT_EQ(MvClass::GetClass(0)->GetBase(), nullptr);
}

TEST(ClassRegistry, BasesPrecedeDerivedClassesAndChildrenAreCounted)
{
    MvScopedCoreRuntime runtime;
    // Registering the deepest class first registers the bases that are not in the table yet, so
    // this one call fills indices 3 to 6. TestPose then finds its base present and adds only
    // itself at 7.
    TestMorph::StaticClass();
    TestPose::StaticClass();
    MvRefString::StaticClass();

    const char* order[] = {"MvObject", "MvRefObject", "MvNameEntry", "MvNamedObject", "TestNode",
                           "TestTarget", "TestMorph", "TestPose", "MvRefString"};
    // Stops the test here on a short table, since the loop below uses each entry without a null
    // check.
    ASSERT_EQ(MvClass::GetNumClasses(), 9u);
    for (uint32_t i = 0; i < 9; ++i)
        EXPECT_STREQ(MvClass::GetClass(i)->GetName().GetAsCstr(), order[i]);

    // Only direct children count: TestNode has TestTarget and TestPose, while its grandchild
    // TestMorph is left out.
    EXPECT_EQ(MvObject::StaticClass()->GetNumChildren(), 2u);
    EXPECT_EQ(MvRefObject::StaticClass()->GetNumChildren(), 2u);
    EXPECT_EQ(TestNode::StaticClass()->GetNumChildren(), 2u);
    EXPECT_EQ(TestNode::StaticClass()->GetCurrentVersion(), 2);

    EXPECT_TRUE(TestMorph::StaticClass()->IsKindOf(TestNode::StaticClass()));
    EXPECT_TRUE(TestMorph::StaticClass()->IsKindOf(MvObject::StaticClass()));
    EXPECT_FALSE(TestMorph::StaticClass()->IsKindOf(TestPose::StaticClass()));
    EXPECT_TRUE(TestMorph::StaticClass()->IsExactly(TestMorph::StaticClass()));
    EXPECT_FALSE(TestMorph::StaticClass()->IsExactly(TestTarget::StaticClass()));
}

TEST(ClassRegistry, ConstructByName)
{
    MvScopedCoreRuntime runtime;
    TestMorph::StaticClass();

    // The lookup by name sees registered classes only, so the StaticClass() call above has to come
    // first; otherwise this would call through a null pointer.
    MvObject* morph = MvClass::FindClassDesc("TestMorph")->ConstructObject();
    ASSERT_NE(morph, nullptr);
    EXPECT_EQ(morph->GetClassDesc(), TestMorph::StaticClass());
    EXPECT_TRUE(morph->IsKindOf(TestTarget::StaticClass()));
    // The object belongs to whoever asked for it.
    delete morph;

    // Emptied so that the next two checks prove that an abstract class answers null without
    // logging.
    runtime.capture().Clear();
    EXPECT_EQ(TestNode::StaticClass()->ConstructObject(), nullptr);
    EXPECT_TRUE(runtime.capture().lines.empty());

    // A class created without callbacks also gives null, but this time with a line at level 3.
    MvClass* noCallback = MvCreateClass("NoCallback", 0, MvObject::StaticClass(), 8, nullptr, nullptr);
    EXPECT_EQ(noCallback->ConstructObject(), nullptr);
    EXPECT_TRUE(runtime.capture().ContainsAtLevel("MvClass::ConstructObject() returning NULL.", 3));
    EXPECT_EQ(MvClass::FindClassDesc("NotAClass"), nullptr);
}

TEST(ClassRegistry, DuplicatesAreLoggedAndKeptButLookupsFindTheFirst)
{
    MvScopedCoreRuntime runtime;
    MvClass* first = TestPose::StaticClass();
    // Taken after StaticClass(), which itself adds TestPose and its bases to the table.
    uint32_t before = MvClass::GetNumClasses();
    // The second entry has another version and another base, yet lookups by text and by MvName
    // must both keep answering with the first.
    MvCreateClass("TestPose", 7, MvObject::StaticClass(), 8, nullptr, nullptr);
    EXPECT_TRUE(runtime.capture().ContainsAtLevel("Attempt to create duplicate MvClass!", 2));
    EXPECT_EQ(MvClass::GetNumClasses(), before + 1);
    EXPECT_EQ(MvClass::FindClassDesc("TestPose"), first);
    EXPECT_EQ(MvClass::FindClassDesc(MvName("TestPose")), first);
}

TEST(ClassRegistry, UseBeforeStartupIsRefused)
{
    // Captures the log without starting the runtime, so each query gives 0 or null and logs at
    // level 2.
    MvTesting::MvScopedLog log;
    EXPECT_EQ(MvClass::GetNumClasses(), 0u);
    EXPECT_EQ(MvClass::GetClass(0), nullptr);
    EXPECT_EQ(MvClass::FindClassDesc("MvObject"), nullptr);
    EXPECT_TRUE(log.capture.ContainsAtLevel("Attempt to get the number of classes before MvClass::Startup() called!", 2));
    EXPECT_TRUE(log.capture.ContainsAtLevel("Attempt to get class before MvClass::Startup() called!", 2));
    EXPECT_TRUE(log.capture.ContainsAtLevel("Attempt to find class description before MvClass::Startup() called!", 2));
}

TEST(ClassRegistry, DumpShowsNullAsTheRootsBase)
{
    MvScopedCoreRuntime runtime(4);
    MvClass::DumpClassTable();
    const auto& lines = runtime.capture().lines;
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "Class table [3 classes]:");
    // rfind(prefix, 0) can match at position 0 only, so a result of 0 means that the line starts
    // with this text. The rest of the line is left open.
    EXPECT_EQ(lines[1].text.rfind("    [0]: MvObject {null} - version 0 | 1 children | ", 0), 0u) << lines[1].text;
    EXPECT_EQ(lines[3].text.rfind("    [2]: MvNameEntry {MvRefObject} - version 0 | 0 children | ", 0), 0u);
}

TEST(ClassRegistry, RestartRegistersAnew)
{
    {
        // The inner scope ends the first runtime before the second starts. StaticClass() must then
        // register again instead of handing out its earlier result: 3 entries plus MvNamedObject,
        // TestNode, TestTarget and TestMorph make 7.
        MvScopedCoreRuntime runtime;
        TestMorph::StaticClass();
    }
    MvScopedCoreRuntime runtime;
    EXPECT_EQ(MvClass::GetNumClasses(), 3u);
    EXPECT_STREQ(TestMorph::StaticClass()->GetName().GetAsCstr(), "TestMorph");
    EXPECT_EQ(MvClass::GetNumClasses(), 7u);
}
