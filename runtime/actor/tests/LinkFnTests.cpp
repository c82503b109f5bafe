/*
 * Checks the link function table and the arithmetic behind it: the thirteen entries with their
 * names, type numbers and parameter defaults, the lookups by index, name and type, and the value
 * each type computes. Tests that need a filled table hold an MvScopedActorRuntime for their whole
 * body, while the empty-state test starts from the smaller MvScopedCoreRuntime and calls Startup
 * and Shutdown itself. The formula test creates neither, because it passes type numbers straight
 * to the static ComputeValue.
 */
#include "runtime/actor/MvLinkFn.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/actor/tests/ActorTestRuntime.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvScopedActorRuntime;

TEST(LinkFnRegistry, HoldsTheThirteenFunctionsInOrder)
{
    MvScopedActorRuntime runtime;
    struct Row
    {
        const char* name;
        int32_t type;
        const char* description;
        std::vector<std::pair<const char*, float>> params;
    };
    // A row's position is the index given to GetLinkFn, and it is not the type number. "clamped
    // linear" sits at index 11 with type 10, and indices 9 and 10 share type 0.
    const Row rows[] = {
        {"linear", 1, " y = m * x + b ", {{"m", 1.0f}, {"b", 0.0f}}},
        {"quadratic", 2, " y = [a * x ^2 if x >= 0] or [-1 * a * x ^2 if x < 0] ", {{"a", 1.0f}}},
        {"cubic", 3, " y = a * x ^3 ", {{"a", 1.0f}}},
        {"square root", 4, " y = a * sqrt( x ) ", {{"a", 1.0f}}},
        {"negate", 5, " y = - x ", {}},
        {"inverse", 6, " y = 1 / x ", {}},
        {"oneclamp", 7, " y = [1 if x <= 1] or [1 / x if x > 1] ", {}},
        {"constant", 8, " y = c ", {{"c", 1.0f}}},
        {"corrective", 9, " x corrects for y ", {{"Correction Factor", 1.0f}}},
        {"custom", 0, " This link function type has been deprecated. ", {}},
        {"perlin noise", 0, " This link function type has been deprecated. ", {}},
        {"clamped linear", 10, " y = m * x ", {{"m", 1.0f}, {"clampx", 0.0f}, {"clampy", 0.0f}, {"clampdir", 1.0f}}},
        {"true quadratic", 11, " y = a * x ^2 ", {{"a", 1.0f}}},
    };
    ASSERT_EQ(MvLinkFn::GetNumLinkFns(), 13u);
    for (uint32_t i = 0; i < 13; ++i)
    {
        SCOPED_TRACE(rows[i].name);
        const MvLinkFn* fn = MvLinkFn::GetLinkFn(i);
        EXPECT_STREQ(fn->GetNameAsCstr(), rows[i].name);
        EXPECT_EQ(fn->GetType(), rows[i].type);
        EXPECT_STREQ(fn->GetDescription().GetData(), rows[i].description);
        // This has to stop the test on a mismatch, because the loop below uses the function's own
        // count to index the row's vector.
        ASSERT_EQ(fn->GetNumParams(), static_cast<int32_t>(rows[i].params.size()));
        for (int32_t p = 0; p < fn->GetNumParams(); ++p)
        {
            EXPECT_STREQ(fn->GetParamName(p).GetData(), rows[i].params[p].first);
            EXPECT_EQ(fn->GetParamDefault(p), rows[i].params[p].second);
        }
    }
    // With type 0 shared by two entries, the lookup returns the earlier one, so going from "perlin
    // noise" to its type and back ends at "custom". An unknown name gives -1 because 0 is a real
    // type.
    EXPECT_STREQ(MvLinkFn::FindLinkFnByType(0)->GetNameAsCstr(), "custom");
    EXPECT_EQ(MvLinkFn::FindLinkFnType(MvName("perlin noise")), 0);
    EXPECT_EQ(MvLinkFn::FindLinkFnType(MvName("no such function")), -1);
    EXPECT_EQ(MvLinkFn::FindLinkFnByType(12), nullptr);

    // A second Startup on a filled table must not register the functions again.
    MvLinkFn::Startup();
    EXPECT_EQ(MvLinkFn::GetNumLinkFns(), 13u);
}

TEST(LinkFnRegistry, IsEmptyOutsideStartupAndShutdown)
{
    MvTesting::MvScopedCoreRuntime core;
    EXPECT_EQ(MvLinkFn::GetNumLinkFns(), 0u);
    EXPECT_EQ(MvLinkFn::FindLinkFn(MvName("linear")), nullptr);
    MvLinkFn::Startup();
    EXPECT_EQ(MvLinkFn::GetNumLinkFns(), 13u);
    MvLinkFn::Shutdown();
    EXPECT_EQ(MvLinkFn::GetNumLinkFns(), 0u);
    EXPECT_EQ(MvLinkFn::GetLinkFn(0), nullptr);
    EXPECT_EQ(MvLinkFn::FindLinkFnByType(1), nullptr);
    EXPECT_EQ(MvLinkFn::FindLinkFnType(MvName("linear")), -1);
}

TEST(LinkFnRegistry, RenamesRefuseFunctionAndParameterNamesWhileRegistered)
{
    MvScopedActorRuntime runtime;
    MvName function("linear");
    MvName parameter("clampx");
    MvName plain("jaw");
    EXPECT_FALSE(function.Rename("linear2"));
    EXPECT_FALSE(parameter.Rename("clampx2"));
    EXPECT_TRUE(plain.Rename("jaw2"));
    // The refusal lasts only as long as the registration: the rename that failed above succeeds
    // once the table is shut down.
    MvLinkFn::Shutdown();
    EXPECT_TRUE(parameter.Rename("clampx2"));
}

TEST(LinkFnValues, FollowTheFormulaOfEachType)
{
    struct Case
    {
        int32_t type;
        float x;
        // Parameters go by position, in the order the registry lists them. For type 10 that is m,
        // clampx, clampy, clampdir.
        float p[4];
        float invMin, invMax;
        float expected;
    };
    // Edge cases matter most here. Type 2 keeps the sign of x, so -2 with a = 0.5 gives -2, and
    // type 4 turns -4 into -2 instead of NaN. Type 6 returns 0 at x = 0. For type 10 a clampdir of
    // 1 flattens the negative side to clampy, and 0 flattens the positive side. Types outside the
    // table, -1 and 12, yield 0.
    const Case cases[] = {
        {0, 3.0f, {1, 0, 0, 1}, 1, 1, 0.0f},
        {1, 2.0f, {3, 1, 0, 1}, 1, 1, 7.0f},
        {2, -2.0f, {0.5f, 0, 0, 1}, 1, 1, -2.0f},
        {2, 0.0f, {0.5f, 0, 0, 1}, 1, 1, 0.0f},
        {3, -2.0f, {1, 0, 0, 1}, 1, 1, -8.0f},
        {4, -4.0f, {1, 0, 0, 1}, 1, 1, -2.0f},
        {4, 0.0f, {1, 0, 0, 1}, 1, 1, 0.0f},
        {5, 0.25f, {1, 0, 0, 1}, 1, 1, -0.25f},
        {6, 0.0f, {1, 0, 0, 1}, 1, 1, 0.0f},
        {6, 4.0f, {1, 0, 0, 1}, 1, 1, 0.25f},
        {7, 1.0f, {1, 0, 0, 1}, 1, 1, 1.0f},
        {7, 4.0f, {1, 0, 0, 1}, 1, 1, 0.25f},
        {8, 9.0f, {0.5f, 0, 0, 1}, 1, 1, 0.5f},
        // Corrective, source min 0 (inverse 1) and max 0.5 (inverse 2).
        {9, 0.25f, {1, 0, 0, 1}, 1, 2, 0.5f},
        {9, -0.25f, {1, 0, 0, 1}, 1, 2, 0.25f},
        {10, 0.5f, {1, 0, 0, 1}, 1, 1, 0.5f},
        {10, -0.5f, {1, 0, 0, 1}, 1, 1, 0.0f},
        {10, 0.0f, {1, 0, 0, 1}, 1, 1, 0.0f},
        {10, -0.5f, {1, 0, 0, 0}, 1, 1, -0.5f},
        {10, 0.5f, {1, 0, 0, 0}, 1, 1, 0.0f},
        {11, -3.0f, {2, 0, 0, 1}, 1, 1, 18.0f},
        {-1, 3.0f, {1, 0, 0, 1}, 1, 1, 0.0f},
        {12, 3.0f, {1, 0, 0, 1}, 1, 1, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " x " << c.x);
        EXPECT_FLOAT_EQ(MvLinkFn::ComputeValue(c.type, c.x, c.p, c.invMin, c.invMax), c.expected);
    }
}

TEST(LinkFnRegistry, FunctionClassesFollowTheNodeClassesAndCannotBeMadeByName)
{
    MvScopedActorRuntime runtime;
    const MvClass* linear = MvClass::FindClassDesc("MvLinearLinkFn");
    ASSERT_NE(linear, nullptr);
    EXPECT_TRUE(linear->IsKindOf(MvLinkFn::StaticClass()));
    // Emptied first so that the warning found below can only come from this ConstructObject call.
    runtime.capture().Clear();
    EXPECT_EQ(linear->ConstructObject(), nullptr);
    EXPECT_TRUE(runtime.capture().ContainsAtLevel("MvClass::ConstructObject() returning NULL.", Logging::Warning));
    // Zero also stands for "not found", so the check after the loop fails both when the class is
    // absent and when nothing is registered ahead of it.
    uint32_t first = 0;
    for (uint32_t i = 0; i < MvClass::GetNumClasses(); ++i)
        if (MvClass::GetClass(i) == MvLinkFn::StaticClass())
            first = i;
    EXPECT_GT(first, 0u);
    EXPECT_STREQ(MvClass::GetClass(first + 1)->GetName().GetAsCstr(), "MvNullLinkFn");
    EXPECT_STREQ(MvClass::GetClass(first + 2)->GetName().GetAsCstr(), "MvLinearLinkFn");
}
