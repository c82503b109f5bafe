/*
 * Tests a console variable first by itself, then inside the engine's list. Its text is the value;
 * integer, float, boolean and switch readings are taken from that text. The callbacks are free
 * functions, so they report through one static CallbackLog, which the fixture resets for each
 * test. Make builds a variable that records its changes and has no getter, while the getter tests
 * build theirs with MirrorState. Set calls notify the callback, assign calls do not, and reset and
 * restore do so on request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/MvConsoleLog.h"
#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "console/testing/MvScopedConsoleEngine.h"

using namespace KelbruEnt::Mien;

namespace {

// What the callbacks saw, shared by the free functions below.
struct CallbackLog
{
    std::vector<std::string> changes;  // the value text at each on-change call
    int getterCalls = 0;
    std::string mirrored = "mirrored";
};

// One static log serves the whole program, so its contents would carry over between tests if the
// fixture did not replace it.
CallbackLog& Calls()
{
    static CallbackLog log;
    return log;
}

void RecordChange(MvConsoleVariable& variable) { Calls().changes.push_back(variable.GetString().GetData()); }

// Stands in for state held elsewhere: it writes the mirrored text into the variable through the
// proxy, so the read that triggered it returns that text and not the stored one.
void MirrorState(MvConsoleVariableGetterProxy& proxy)
{
    ++Calls().getterCalls;
    proxy.SetValue(MvString(Calls().mirrored.c_str()));
}

class ConsoleVariableTest : public ::testing::Test
{
protected:
    // Runs after the engine member is built, so changes reported during engine setup are wiped
    // too.
    ConsoleVariableTest() { Calls() = CallbackLog(); }

    MvConsoleVariable Make(const char* defaultValue, int32_t flags = 0)
    {
        return MvConsoleVariable(MvName("test_var"), MvString(defaultValue), flags, RecordChange,
                                 MvConsoleVariableGetter());
    }

    MvTesting::MvScopedConsoleEngine engine;
};

TEST_F(ConsoleVariableTest, ConstructionTakesTheDefaultAndItsNumbers)
{
    struct Row
    {
        const char* text;
        int32_t integer;
        float real;
    };
    // Numbers are read from the start of the text: " -12abc" skips the space and stops at "a",
    // giving -12. "0.5" is 0 as an integer, and "99999999999" is held at INT32_MAX while the float
    // keeps its size.
    const Row rows[] = {{"600.0", 600, 600.0f}, {"0.5", 0, 0.5f}, {"on", 0, 0.0f}, {" -12abc", -12, -12.0f},
                        {"", 0, 0.0f}, {"99999999999", INT32_MAX, 99999999999.0f}};
    for (const Row& row : rows)
    {
        MvConsoleVariable variable = Make(row.text);
        EXPECT_EQ(variable.GetString(), row.text);
        EXPECT_EQ(variable.GetDefault(), row.text);
        EXPECT_EQ(variable.GetPrevious(), "");
        EXPECT_EQ(variable.GetInt(), row.integer) << row.text;
        EXPECT_EQ(variable.GetFloat(), row.real) << row.text;
    }
    EXPECT_TRUE(Calls().changes.empty()) << "construction does not notify";
}

TEST_F(ConsoleVariableTest, SetAlwaysNotifiesAndAssignNever)
{
    MvConsoleVariable variable = Make("a");
    // Setting the value it already has still counts as a change: the callback runs and the
    // previous text becomes "a".
    EXPECT_TRUE(variable.SetString(MvString("a")));
    EXPECT_EQ(variable.GetPrevious(), "a");
    EXPECT_TRUE(variable.SetFloat(1.5f));
    // Floats are stored as text with six decimals, and the integer reading of "1.500000" stops at
    // the point, giving 1.
    EXPECT_EQ(variable.GetString(), "1.500000");
    EXPECT_EQ(variable.GetInt(), 1);
    EXPECT_EQ(variable.GetFloat(), 1.5f);
    EXPECT_TRUE(variable.SetInt(-3));
    EXPECT_EQ(variable.GetString(), "-3");
    EXPECT_EQ(variable.GetFloat(), -3.0f);
    EXPECT_EQ(Calls().changes, (std::vector<std::string>{"a", "1.500000", "-3"}));

    variable.AssignString(MvString("quiet"));
    variable.AssignInt(7);
    variable.AssignFloat(-2.75f);
    EXPECT_EQ(variable.GetString(), "-2.750000");
    EXPECT_EQ(variable.GetInt(), -2);
    // Assigning skips the callback but still moves the old text along: "quiet", then "7", then
    // "-2.750000", which leaves "7" as the previous text. The integer reading drops the fraction,
    // so -2.75 gives -2 and not -3.
    EXPECT_EQ(variable.GetPrevious(), "7");
    EXPECT_EQ(Calls().changes.size(), 3u);
}

TEST_F(ConsoleVariableTest, ResetAndRestoreNotifyOnlyWhenAsked)
{
    MvConsoleVariable fresh = Make("d");
    EXPECT_TRUE(fresh.RestorePreviousValue(false));
    EXPECT_EQ(fresh.GetString(), "") << "the previous text starts empty";

    MvConsoleVariable variable = Make("d");
    variable.SetString(MvString("one"));
    variable.SetString(MvString("two"));
    // After the two sets the text is "two" and the previous one "one". Resetting brings back "d"
    // but does not store "two", so a restore still leads to "one".
    EXPECT_TRUE(variable.ResetToDefault(false));
    EXPECT_EQ(variable.GetString(), "d");
    EXPECT_EQ(variable.GetPrevious(), "one") << "a reset keeps the previous text";
    EXPECT_TRUE(variable.RestorePreviousValue(true));
    EXPECT_EQ(variable.GetString(), "one");
    EXPECT_TRUE(variable.RestorePreviousValue(false));
    EXPECT_EQ(variable.GetString(), "one") << "a second restore changes nothing more";
    // The last "one" comes from the restore that asked to notify. The silent reset and the second
    // restore add nothing.
    EXPECT_EQ(Calls().changes, (std::vector<std::string>{"one", "two", "one"}));
}

TEST_F(ConsoleVariableTest, ReadOnlyRefusesSetResetAndRestoreButNotAssign)
{
    MvConsoleVariable variable(MvName("ro"), MvString("fixed"), MvConsoleVariableReadOnly, RecordChange, MirrorState);
    EXPECT_FALSE(variable.SetString(MvString("x")));
    EXPECT_FALSE(variable.SetInt(1));
    EXPECT_FALSE(variable.SetFloat(1.0f));
    // Passing true asks for a notification, but a refused call must not send one either.
    EXPECT_FALSE(variable.ResetToDefault(true));
    EXPECT_FALSE(variable.RestorePreviousValue(true));
    EXPECT_TRUE(Calls().changes.empty());
    EXPECT_EQ(variable.GetString(), "mirrored") << "the getter's proxy writes regardless";
    variable.AssignInt(5);
    // With the getter in place a read would return "mirrored" again. Removing it exposes the 5
    // that the assignment stored in spite of the read-only flag.
    variable.SetGetter(MvConsoleVariableGetter());
    EXPECT_EQ(variable.GetInt(), 5);
}

TEST_F(ConsoleVariableTest, SwitchAndBoolReadTheTextDifferently)
{
    struct Row
    {
        const char* text;
        bool asSwitch;
        bool asBool;
        bool warns;
    };
    // GetSwitch matches whole words in any case, so " on" with its space is not recognized.
    // GetBool goes by the number: "on" is false and "2" is true, although "2" is an unrecognized
    // switch that warns and reads as off.
    const Row rows[] = {
        {"on", true, false, false},      {"ON", true, false, false},     {"YeS", true, false, false},
        {"Enabled", true, false, false}, {"enable", true, false, false}, {"TRUE", true, false, false},
        {"1", true, true, false},        {"off", false, false, false},   {"No", false, false, false},
        {"disabled", false, false, false}, {"DISABLE", false, false, false}, {"false", false, false, false},
        {"0", false, false, false},      {"2", false, true, true},       {" on", false, false, true},
        {"", false, false, true},
    };
    for (const Row& row : rows)
    {
        engine.view.messages.clear();
        MvConsoleVariable variable(MvName("g_switch"), MvString(row.text), 0, MvConsoleVariableOnChange(),
                                   MvConsoleVariableGetter());
        EXPECT_EQ(variable.GetSwitch(), row.asSwitch) << row.text;
        EXPECT_EQ(variable.GetBool(), row.asBool) << row.text;
        if (!row.warns)
        {
            EXPECT_TRUE(engine.view.messages.empty()) << row.text;
            continue;
        }
        // Both readings have been taken by now, so exactly one message means that GetBool adds no
        // warning of its own.
        ASSERT_EQ(engine.view.messages.size(), 1u) << row.text;
        EXPECT_EQ(engine.view.messages[0].level, MvConsoleLevel::Warning);
        EXPECT_EQ(engine.view.messages[0].text, std::string("Console variable \"g_switch\" treated as switch but set to "
                                                            "unrecognized value \"") +
                                                    row.text + "\"; treating as disabled.");
    }
}

// Reads its own variable while it is being notified.
void ReadOwnValue(MvConsoleVariable& variable) { Calls().changes.push_back(variable.GetString().GetData()); }

TEST_F(ConsoleVariableTest, TheGetterRunsOnEveryReadExceptDuringTheOnChangeCallback)
{
    MvConsoleVariable variable(MvName("mirror"), MvString("d"), 0, ReadOwnValue, MirrorState);
    EXPECT_EQ(variable.GetString(), "mirrored");
    // The results are ignored on purpose: these four reads and the GetString above bring the
    // getter count to 5.
    variable.GetInt();
    variable.GetFloat();
    variable.GetBool();
    variable.GetSwitch();
    EXPECT_EQ(Calls().getterCalls, 5);
    EXPECT_EQ(variable.GetDefault(), "d") << "no getter call";
    EXPECT_EQ(Calls().getterCalls, 5);

    variable.SetString(MvString("set"));
    // ReadOwnValue calls GetString during the notification. If the getter ran there, it would
    // overwrite the new text and "mirrored" would be recorded.
    EXPECT_EQ(Calls().changes, (std::vector<std::string>{"set"})) << "the callback sees the value just set";
    EXPECT_EQ(Calls().getterCalls, 5);
}

TEST_F(ConsoleVariableTest, CopiesOwnTheirCallbacks)
{
    MvConsoleVariable original = Make("x");
    MvConsoleVariable copy(original);
    // Clearing the original's callback must not reach the copy, so only the copy's "y" is recorded
    // and "z" goes unnoticed.
    original.SetOnChange(MvConsoleVariableOnChange());
    copy.SetString(MvString("y"));
    original.SetString(MvString("z"));
    EXPECT_EQ(Calls().changes, (std::vector<std::string>{"y"}));
    EXPECT_EQ(copy.GetName(), original.GetName());
}

TEST_F(ConsoleVariableTest, TheEngineKeepsVariablesByExactNameInRegistrationOrder)
{
    // The engine may already hold variables, so the counts and positions below are relative to
    // this number.
    const uint32_t before = MvVM::GetNumConsoleVariables();
    EXPECT_TRUE(MvVM::RegisterConsoleVariable(MvString("t_one"), MvString("1"), 0));
    EXPECT_TRUE(MvVM::RegisterConsoleVariable(MvString("t_two"), MvString("2"), MvConsoleVariableHidden,
                                              RecordChange));
    // A name already taken is refused, and the first variable keeps its text "1".
    EXPECT_FALSE(MvVM::RegisterConsoleVariable(MvString("t_one"), MvString("other"), 0));
    EXPECT_EQ(MvVM::FindConsoleVariable(MvString("T_ONE")), nullptr);
    MvConsoleVariable* one = MvVM::FindConsoleVariable(MvString("t_one"));
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->GetString(), "1");
    EXPECT_EQ(MvVM::GetNumConsoleVariables(), before + 2);
    // The hidden variable adds to the total but not to the visible count, hence plus 1 here and
    // plus 2 above.
    EXPECT_EQ(MvVM::GetNumVisibleConsoleVariables(), before + 1);
    EXPECT_EQ(MvVM::GetConsoleVariableAt(before + 1)->GetNameAsString(), "t_two");
    MvVM::FindConsoleVariable(MvString("t_two"))->SetString(MvString("changed"));
    EXPECT_EQ(Calls().changes, (std::vector<std::string>{"changed"})) << "the list's copy keeps the callback";

    EXPECT_TRUE(MvVM::UnregisterConsoleVariable(MvString("t_one")));
    EXPECT_FALSE(MvVM::UnregisterConsoleVariable(MvString("t_one")));
    // Looked up afresh after the removal. The remaining variable must keep its changed text when
    // an earlier one leaves the list.
    EXPECT_EQ(MvVM::FindConsoleVariable(MvString("t_two"))->GetString(), "changed");
}

TEST_F(ConsoleVariableTest, TheClassIsRegisteredButCannotBeConstructedByName)
{
    MvClass* desc = MvConsoleVariable::StaticClass();
    EXPECT_EQ(desc->GetName(), "MvConsoleVariable");
    EXPECT_EQ(desc->GetCurrentVersion(), 0);
    EXPECT_EQ(desc->GetBase(), MvNamedObject::StaticClass());
    // The class can be looked up and names its base, but creating an object through it gives null,
    // so callers must check the result.
    EXPECT_EQ(desc->ConstructObject(), nullptr);
}

}  // namespace
