/*
 * Starts and stops the whole runtime in each start-up test and checks what can be seen from
 * outside: the log transcript, the class table, name handling and the lifetime of the managers. A
 * capture listener collects the log lines, whose text includes four spaces per indent level. Every
 * start is paired with a shut-down in the same test, because the runtime is process-wide and the
 * next test starts it again. The version text test is the exception and runs without a start.
 */
#include "runtime/sdk/MvSDK.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvResourceManager.h"
#include "runtime/animation/MvActorLookup.h"
#include "runtime/core/MvClass.h"
#include "runtime/core/MvError.h"
#include "runtime/core/MvName.h"
#include "runtime/core/testing/MvCaptureListener.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvCaptureListener;

// Compares the full transcript of one start and stop, so both the wording of the lines and the
// order of the managers are fixed by it.
TEST(RuntimeStartup, TranscriptAtDetailLevel)
{
    MvCaptureListener listener;
    MvSDKStartup(&listener, 5);
    MvSDKShutdown();

    // Class registration, the resource manager, the link functions and the event system also run
    // but add no line at this level. A new log line at level 5 or below in any of them would have
    // to be added here.
    const std::vector<std::string> expected = {
        "Starting up Movara SDK...",
        "    Starting up memory manager...",
        "        The allocation type is set to MAT_FreeStore.",
        "        Memory pooling disabled.",
        "    Memory manager startup complete.",
        "    version: 2015",
        "    build_id: 2150101584",
        "    licensee version: 1000",
        "    file format version: 12",
        "    Starting up class manager...",
        "    Class manager startup complete.",
        "    Starting up name manager...",
        "    Name manager startup complete.",
        "    Starting up archive manager...",
        "    Archive manager startup complete.",
        "Movara SDK startup complete.",
        "Shutting down Movara SDK...",
        "    Shutting down archive manager...",
        "    Archive manager shutdown complete.",
        "    Shutting down name manager...",
        "    Name manager shutdown complete.",
        "    Shutting down class manager...",
        "    Class manager shutdown complete.",
        "    Shutting down memory manager...",
        "    Memory manager shutdown complete.",
        "Movara SDK shutdown complete.",
    };
    EXPECT_EQ(listener.Texts(), expected);
    for (const auto& line : listener.lines)
        EXPECT_LE(line.level, 5) << line.text;
}

// Level 6 lets the build settings through, and they precede the banner because they are logged
// before it.
TEST(RuntimeStartup, VerboseLevelAddsBuildSettingsFirst)
{
    MvCaptureListener listener;
    MvSDKStartup(&listener, 6);
    MvSDKShutdown();
    // At least seven lines must exist before the range of begin() + 7 below is formed; ASSERT
    // rather than EXPECT ends the test otherwise.
    ASSERT_GT(listener.lines.size(), 6u);
    const std::vector<std::string> head = {
        "MV_ENABLE_LOGGING is 1.",
        "MV_ENABLE_LOGGING_AUTO_TABS is 1.",
        "MV_ENABLE_AUTO_DEBUG_LOGGING is 0.",
        "MV_MAX_LOGGING_LEVEL is Logging::Verbose.",
        "Build type is KELBRU_INTERNAL_BUILD.",
        "MV_LITTLE_ENDIAN is defined.",
        "Starting up Movara SDK...",
    };
    const auto texts = listener.Texts();
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 7), head);
    // Eight spaces are two indent levels: one from MvSDKStartup and one from the manager that is
    // starting.
    EXPECT_TRUE(listener.Contains("        MV_ALLOW_SPACES_IN_NAMES is 1."));
    EXPECT_TRUE(listener.Contains("        MV_MAX_NAME_LENGTH is 512."));
}

TEST(RuntimeStartup, LevelZeroWritesNothing)
{
    MvCaptureListener listener;
    MvSDKStartup(&listener, 0);
    MvSDKShutdown();
    EXPECT_TRUE(listener.lines.empty());
}

// Logging must work with no listener attached, and the log manager must exist exactly between
// start-up and shut-down.
TEST(RuntimeStartup, NullListenerAndRestart)
{
    MvSDKStartup(nullptr, 5);
    EXPECT_NE(Logging::MvLogManager::Instance(), nullptr);
    MvSDKShutdown();
    EXPECT_EQ(Logging::MvLogManager::Instance(), nullptr);

    // A second start in the same process registers the classes anew.
    MvCaptureListener listener;
    MvSDKStartup(&listener, 5);
    EXPECT_NE(MvClass::FindClassDesc("MvNamedObject"), nullptr);
    // Two names built separately from the same text must compare equal in the restarted name
    // manager too.
    EXPECT_EQ(MvName("Default"), MvName("Default"));
    MvSDKShutdown();
}

// A custom policy without its callbacks is reported at level 1, one line per missing pointer, but
// does not stop the start.
TEST(RuntimeStartup, BadPolicyIsReportedAndStartupGoesOn)
{
    MvCaptureListener listener;
    MvSDKStartup(MvAllocationPolicy(MAT_Custom, false, nullptr, nullptr, nullptr), &listener, 5);
    EXPECT_TRUE(listener.ContainsAtLevel("        The allocation policy's userAllocate pointer is null!", 1));
    EXPECT_TRUE(listener.ContainsAtLevel("        The allocation policy's userAllocateDebug pointer is null!", 1));
    EXPECT_TRUE(listener.ContainsAtLevel("        The allocation policy's userFree pointer is null!", 1));
    EXPECT_TRUE(listener.Contains("Movara SDK startup complete."));
    // The runtime still allocates: the policy fell back to the free store.
    EXPECT_STREQ(MvName("still usable").GetAsCstr(), "still usable");
    MvSDKShutdown();
}

TEST(RuntimeStartup, PooledPolicyRunsTheWholeRuntime)
{
    MvCaptureListener listener;
    MvSDKStartup(MvAllocationPolicy(MAT_Heap, true, nullptr, nullptr, nullptr), &listener, 5);
    EXPECT_TRUE(listener.Contains("        Memory pooling enabled [16 fixed size allocators]."));
    {
        // The inner scope destroys both names before the shut-down below, which requires that no
        // runtime object is left.
        MvName a("pooled name");
        MvName b("pooled name");
        EXPECT_EQ(a, b);
    }
    MvSDKShutdown();
}

// Needs no started runtime: the version helpers are called directly here.
TEST(RuntimeVersions, Texts)
{
    EXPECT_EQ(MvSDKGetVersion(), 2150u);
    EXPECT_EQ(MvSDKGetLicenseeVersion(), 1000u);
    EXPECT_STREQ(MvSDKGetBuildId().GetData(), "2150101584");
    EXPECT_STREQ(MvSDKGetLicenseeVersionString().GetData(), "1000");
    // The last decimal digit becomes a suffix unless it is 0, and a 0 is put after the first digit
    // of the rest. So 2151 splits into 2, 15 and 1 and gives 2015.1, while 2001 splits into 2, 00
    // and 1 and gives 2000.1.
    struct Case { uint32_t version; const char* text; } cases[] = {
        {2150, "2015"}, {1720, "1072"}, {2151, "2015.1"}, {2001, "2000.1"}, {0, "0000"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(MvFormatVersionString(c.version).GetData(), c.text) << c.version;
}

// Checks the table by index and then a few properties of the registered classes: child count,
// ancestry and whether an object can be constructed from the description.
TEST(RuntimeStartup, RegistersTheRuntimeClassesInTableOrder)
{
    MvSDKStartup(nullptr, 0);
    // The first three entries are not named in MvRegisterRuntimeClasses; the other 30 follow the
    // order of its calls. The list has to change together with that function.
    const char* order[] = {
        "MvObject", "MvRefObject", "MvNameEntry", "MvRefString", "MvNamedObject", "MvBone",
        "MvFaceGraphNode", "MvFaceGraphNodeUserProperty", "MvFaceGraphNodeLink", "MvBonePoseNode",
        "MvCombinerNode", "MvCurrentTimeNode", "MvDeltaNode", "MvBoneWeightNode", "MvGenericTargetNode",
        "MvMorphTargetNode", "MvMaterialParameterNode", "FUnrealMovaraNode",
        "FUnrealMovaraMaterialParameterNode", "FUnrealMovaraMorphNode", "MvFaceGraph", "MvAnimCurve",
        "MvCompressedAnimCurve", "MvAnimGroup", "MvAnimSet", "MvAnim", "MvActor", "MvActorInstance", "MvPhonemeMap", "MvPhonWordList",
        "MvPreviewAnimationSettings", "MvSkeletalAnimationEventDefinition", "MvAnimEditorOnlyData",
    };
    // Further classes may follow the listed ones, but a shorter table must end the test here,
    // before the loop indexes past it.
    ASSERT_GE(MvClass::GetNumClasses(), static_cast<uint32_t>(std::size(order)));
    for (uint32_t i = 0; i < std::size(order); ++i)
        EXPECT_STREQ(MvClass::GetClass(i)->GetName().GetAsCstr(), order[i]) << i;
    EXPECT_EQ(MvClass::FindClassDesc("MvFaceGraphNode")->GetNumChildren(), 7u);
    // A null result means the class is registered but cannot be constructed through its
    // description, as with MvActorInstance below.
    EXPECT_EQ(MvClass::FindClassDesc("MvFaceGraphNode")->ConstructObject(), nullptr);
    EXPECT_TRUE(MvClass::FindClassDesc("FUnrealMovaraMorphNode")->IsKindOf(MvClass::FindClassDesc("MvGenericTargetNode")));
    EXPECT_FALSE(MvClass::FindClassDesc("FUnrealMovaraMorphNode")->IsKindOf(MvClass::FindClassDesc("MvBonePoseNode")));
    MvObject* actor = MvClass::FindClassDesc("MvActor")->ConstructObject();
    EXPECT_NE(actor, nullptr);
    // ConstructObject hands the new object to the caller, and it has to go before the shut-down.
    delete actor;
    EXPECT_EQ(MvClass::FindClassDesc("MvActorInstance")->ConstructObject(), nullptr);
    MvSDKShutdown();
}

// Checks that the resource manager instance exists only while the runtime is up, and that lookups
// made through a created actor reach real data.
TEST(RuntimeStartup, ManagersAreRealBetweenStartupAndShutdown)
{
    MvSDKStartup(nullptr, 0);
    ASSERT_NE(MvResourceManager::Instance(), nullptr);
    // The actor lookups the animation library uses are installed.
    MvActor* actor = MvResourceManager::Instance()->CreateActor(MvString("a")).GetActor();
    // The text passed to CreateActor is not the actor's own name, which is still NewActor.
    EXPECT_STREQ(MvActorNameForLog(actor), "NewActor");
    // Addresses are compared, so the lookup has to return the actor's own group at index 0 and not
    // an equal copy.
    EXPECT_EQ(MvFindActorAnimGroup(actor, MvName("Default")), &actor->GetAnimGroup(0));
    MvSDKShutdown();
    EXPECT_EQ(MvResourceManager::Instance(), nullptr);
}
