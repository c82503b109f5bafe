/*
 * Checks which actors an animation set remembers, what its destructor reports, and how sets go
 * through files and memory. MakeSet builds the sample set that the reference and archive tests
 * share, while LegacySetWriter emits the older layout by hand so that RoundTrip can feed it to the
 * current loader. The scoped runtime comes first in each test, because it registers the classes
 * and captures the log lines that HasLine searches.
 */
#include "runtime/animation/MvAnimSet.h"

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "runtime/animation/tests/AnimationTesting.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/testing/MvPrivateTempDir.h"

using namespace KelbruEnt::Mien;
using MvTesting::HasLine;
using MvTesting::MvScopedAnimationRuntime;

namespace {

// HasLine compares the whole text after the leading spaces, so this has to match the logged
// message character for character.
const char* const kUnpublished = "Loaded an unpublished animation set (this causes DECREASED IN-GAME PERFORMANCE and "
                                 "INCREASED IN-GAME MEMORY USAGE). Please PUBLISH your animation set.";

// A reference that is only an identity, never looked into.
MvActorLookup* FakeActor(uintptr_t id)
{
    return reinterpret_cast<MvActorLookup*>(id);
}

// The set and its group share the name "Walks", and nothing here deletes the animation once
// AddAnim has been handed the pointer.
MvAnimSet MakeSet()
{
    MvAnimSet set;
    set.SetName("Walks");
    set.SetActorName("Bob");
    MvAnimGroup group;
    group.SetName("Walks");
    MvAnim* anim = new MvAnim();
    anim->SetName("stroll");
    group.AddAnim(anim);
    set.SetAnimGroup(group);
    return set;
}

// A version-0 set: no published flag.
class LegacySetWriter : public MvNamedObject
{
public:
    void Serialize(MvArchive& archive) override
    {
        MvNamedObject::Serialize(archive);
        archive.SerializeClassVersion("MvAnimSet", true, 0);
        MvName actor("Bob");
        archive << actor;
        MvAnimGroup group;
        group.SetName("Walks");
        group.Serialize(archive);
    }
};

}  // namespace

TEST(AnimSet, ReferencesAreNotCopied)
{
    MvScopedAnimationRuntime runtime;
    MvAnimSet set = MakeSet();
    set.AddReference(FakeActor(0x10));
    set.AddReference(FakeActor(0x20));
    // The third call repeats 0x10, so it logs a line of level 2 and the count stays at 2.
    set.AddReference(FakeActor(0x10));
    EXPECT_EQ(set.GetNumReferences(), 2u);
    EXPECT_TRUE(HasLine(runtime.capture(), "MvAnimSet::AddReference: duplicate reference detected", 2));
    set.RemoveReference(FakeActor(0x30));
    EXPECT_TRUE(HasLine(runtime.capture(), "MvAnimSet::RemoveReference: invalid reference detected", 2));

    MvAnimSet copy(set);
    EXPECT_EQ(copy.GetNumReferences(), 0u);
    EXPECT_TRUE(copy.GetAnimGroup() == set.GetAnimGroup());
    MvAnimSet assigned;
    assigned.AddReference(FakeActor(0x40));
    assigned = set;
    // Assignment copies the content but leaves the target's own references alone: 0x40 stays, and
    // the two of the source do not come over.
    ASSERT_EQ(assigned.GetNumReferences(), 1u);
    EXPECT_TRUE(*assigned.GetReferences().Begin() == FakeActor(0x40));
    // A set destroyed while still mounted reports its actors with their names, so made-up pointers
    // are taken out before the set goes out of scope.
    assigned.RemoveReference(FakeActor(0x40));

    set.RemoveReference(FakeActor(0x20));
    EXPECT_EQ(set.GetNumReferences(), 1u);
    runtime.capture().Clear();
    // Declared outside the block because the text is compared after the actors are gone, while
    // their addresses can only be taken inside it.
    char secondLine[64];
    {
        MvTesting::MvFakeActor first, second;  // both named Bob
        MvAnimSet* mounted = new MvAnimSet(MakeSet());
        mounted->AddReference(first.Get());
        mounted->AddReference(second.Get());
        // References are numbered from 0 in the order they were added, so the second actor is
        // number 1.
        std::snprintf(secondLine, sizeof secondLine, "Reference 1: actor %p named \"Bob\"",
                      static_cast<const void*>(second.Get()));
        // The set has to go while both actors still exist, since its report is about them.
        delete mounted;
    }
    EXPECT_TRUE(HasLine(runtime.capture(),
                        "Animation set named \"Walks\" is being destroyed but is still mounted in 2 actors!", 1));
    EXPECT_TRUE(HasLine(runtime.capture(), secondLine, 1));
    set.RemoveReference(FakeActor(0x10));
}

TEST(AnimSetArchive, LoadsAndSavesAsItsOwnArchive)
{
    MvScopedAnimationRuntime runtime;
    MvAnimSet set = MakeSet();
    set.SetPublished(true);
    const MvTesting::MvPrivateTempDir folder;
    const std::string path = folder.File("walks.animset");
    ASSERT_EQ(MvSaveAnimSetToFile(set, path.c_str()), 0);
    MvAnimSet fromFile;
    ASSERT_EQ(MvLoadAnimSetFromFile(fromFile, path.c_str()), 0);
    EXPECT_TRUE(fromFile.IsPublished());
    EXPECT_TRUE(fromFile.GetActorName() == "Bob");
    EXPECT_TRUE(fromFile.GetAnimGroup() == set.GetAnimGroup());
    // The capture is not cleared in between, so this check has to run before the unpublished set
    // is loaded.
    EXPECT_FALSE(HasLine(runtime.capture(), kUnpublished, 3));

    void* data = nullptr;
    uint32_t size = 0;
    set.SetPublished(false);
    ASSERT_EQ(MvSaveAnimSetToMemory(set, data, size, 1), 0);
    MvAnimSet fromMemory;
    ASSERT_EQ(MvLoadAnimSetFromMemory(fromMemory, data, size), 0);
    // The save allocated this block, and the caller returns it with the same size; the checks that
    // follow read only the loaded set.
    MvFree(data, size);
    EXPECT_FALSE(fromMemory.IsPublished());
    EXPECT_NE(fromMemory.GetAnimGroup().FindAnim("stroll"), nullptr);
    EXPECT_TRUE(HasLine(runtime.capture(), kUnpublished, 3));

    // A group is not a set: the set loader refuses it.
    MvAnimGroup group;
    MvTesting::MvSavedBytes groupBytes;
    MvTesting::Save(group, groupBytes);
    MvAnimSet refused;
    EXPECT_EQ(MvLoadAnimSetFromMemory(refused, groupBytes.data, groupBytes.size), MV_ERROR_WRONG_OBJECT_TYPE);
}

TEST(AnimSetArchive, VersionZeroIsUnpublished)
{
    MvScopedAnimationRuntime runtime;
    LegacySetWriter writer;
    writer.SetName("Walks");
    MvAnimSet loaded;
    ASSERT_EQ(MvTesting::RoundTrip(writer, loaded), 0);
    // The old layout has no flag to read, so the loader must settle on unpublished and log the
    // same line as for a flag saved as false.
    EXPECT_FALSE(loaded.IsPublished());
    EXPECT_TRUE(loaded.GetActorName() == "Bob");
    EXPECT_STREQ(loaded.GetAnimGroup().GetNameAsCstr(), "Walks");
    EXPECT_TRUE(HasLine(runtime.capture(), kUnpublished, 3));
}
