/*
 * Calls the functions that MvStudio, MvRandom and the replaced stdout offer to Python and compares
 * the reprs of their results. Exec prepares imports, helpers and names; Eval then reads them in
 * expressions. Console variables, plugin logs and the random generator keep their state between
 * calls, so the steps inside a test depend on their order. The random test runs a C++ generator
 * beside the Python one, with the same seed and the same sequence of draws.
 */
#include "PythonTesting.h"

#include "runtime/animation/MvRandomGenerator.h"

using namespace KelbruEnt::Mien;
using MvTesting::PythonTest;

namespace {

TEST_F(PythonTest, IssueCommandAndLastResultGoInPairs)
{
    Exec("import MvStudio");
    // A tuple is evaluated from left to right, so the second item reports on the command issued by
    // the first. issueCommand returns False for an unknown command and for a failing one; only
    // getLastCommandResult tells them apart.
    const std::pair<const char*, const char*> rows[] = {
        {"(MvStudio.issueCommand('set -name py_scriptpath -value a'), MvStudio.getLastCommandResult())",
         "(True, 'Success')"},
        {"(MvStudio.issueCommand('nosuchcommand'), MvStudio.getLastCommandResult())", "(False, 'InvalidCommand')"},
        {"(MvStudio.issueCommand('[raise ValueError]'), MvStudio.getLastCommandResult())", "(False, 'Failure')"},
    };
    for (const auto& [expression, expected] : rows)
        EXPECT_EQ(Eval(expression), expected) << expression;
}

TEST_F(PythonTest, ConsoleVariablesAreReadAndSet)
{
    Exec("import MvStudio");
    // The default is read separately from the current value, which the next line changes.
    EXPECT_EQ(Eval("MvStudio.getConsoleVariableDefaultImpl('py_scriptpath')"), "'PYTHON_SHELL'");
    Exec("MvStudio.setConsoleVariableFastImpl('py_scriptpath', 'on')");
    EXPECT_EQ(Eval("MvStudio.getConsoleVariableImpl('py_scriptpath')"), "'on'");
    EXPECT_EQ(Eval("MvStudio.getConsoleVariableAsSwitchImpl('py_scriptpath')"), "True");
    // A text that is no switch word reads as False and raises nothing.
    Exec("MvStudio.setConsoleVariableFastImpl('py_scriptpath', 'maybe')");
    EXPECT_EQ(Eval("MvStudio.getConsoleVariableAsSwitchImpl('py_scriptpath')"), "False");
    // Unknown names: None, and nothing is created.
    EXPECT_EQ(Eval("MvStudio.setConsoleVariableFastImpl('no_such_var', '1')"), "None");
    // None means that the variable does not exist. That matters for the switch query, where False
    // already means off.
    EXPECT_EQ(Eval("[MvStudio.getConsoleVariableImpl('no_such_var'), MvStudio.getConsoleVariableDefaultImpl('no_such_var'),"
                   " MvStudio.getConsoleVariableAsSwitchImpl('no_such_var')]"),
              "[None, None, None]");
    EXPECT_EQ(MvVM::FindConsoleVariable(MvString("no_such_var")), nullptr);
    // The Python-side wrappers reach the same variables.
    EXPECT_EQ(Eval("MvStudio.getConsoleVariable('py_scriptpath')"), "'maybe'");
}

TEST_F(PythonTest, SearchPathsIgnoreTheCaseOfTheirNames)
{
    Exec("import MvStudio");
    // Both spellings must give the same list of folders.
    EXPECT_EQ(Eval("MvStudio.getSearchPathImpl('Scripts') == MvStudio.getSearchPathImpl('scripts')"), "True");
    // The list keeps the trailing separator that the matching sys.path entry drops.
    EXPECT_EQ(Eval("MvStudio.getSearchPathImpl('SCRIPTS')[1]"), "'" + folder.Path() + "more scripts/'");
    // This name is found only with its capital letter. The other spelling gives None, not an empty
    // list.
    EXPECT_EQ(Eval("MvStudio.getSearchPathImpl('Textures')"), "['/data/textures/']");
    EXPECT_EQ(Eval("MvStudio.getSearchPathImpl('textures')"), "None");
}

TEST_F(PythonTest, TimeRangeAndSessionQueries)
{
    Exec("import MvStudio");
    EXPECT_EQ(Eval("MvStudio.setVisibleTimeRange(0.0, 0.005)"), "False");
    // Without an animation the time manager keeps no range.
    EXPECT_EQ(Eval("MvStudio.setVisibleTimeRange(1.0, 3.0)"), "False");
    // Only the shape of the result is fixed here, not its two values, as no animation is loaded.
    EXPECT_EQ(Eval("len(MvStudio.getVisibleTimeRange())"), "2");
    EXPECT_EQ(Eval("MvStudio.isActorLoaded()"), "False");
    // Python unbinds e at the end of the except clause, so the text is copied to err for the next
    // line.
    Exec("try:\n    MvStudio.getCurrentTime()\nexcept RuntimeError as e:\n    err = str(e)\n");
    EXPECT_EQ(Eval("err"), "'getCurrentTime: no actor loaded!'");
}

TEST_F(PythonTest, PluginLogWrappersNeverDangle)
{
    // Both calls use the name 'plug', so first and second are two wrappers of one log.
    Exec("import MvStudio\n"
         "def attempt(call):\n    try:\n        return call()\n    except (RuntimeError, TypeError) as e:\n"
         "        return type(e).__name__ + ': ' + str(e)\n"
         "first = MvStudio.createPluginLog('plug', True)\nsecond = MvStudio.createPluginLog('plug', False)\n");
    // The rows run in order: second can be written to until first is destroyed, and fails
    // afterwards. None has its own text, while a value of the wrong type, such as 42, gets the
    // same text as a wrapper whose log is gone. The timestamp must be a real bool; 1 is refused
    // although bool is a kind of int in Python.
    const std::pair<const char*, const char*> rows[] = {
        {"MvStudio.writeToPluginLog(second, 'hello')", "None"},
        {"attempt(lambda: MvStudio.createPluginLog('plug', 1))",
         "'TypeError: createPluginLog: timestamp value must be of type bool!'"},
        {"attempt(lambda: MvStudio.writeToPluginLog(None, 'x'))",
         "'RuntimeError: writeToPluginLog: log object cannot be None!'"},
        {"attempt(lambda: MvStudio.writeToPluginLog(42, 'x'))",
         "'RuntimeError: writeToPluginLog: could not read log wrapper!'"},
        {"MvStudio.destroyPluginLog(first)", "True"},
        // The other wrapper of the same log fails alike instead of dangling.
        {"attempt(lambda: MvStudio.writeToPluginLog(second, 'x'))",
         "'RuntimeError: writeToPluginLog: could not read log wrapper!'"},
        {"attempt(lambda: MvStudio.destroyPluginLog(second))",
         "'RuntimeError: destroyPluginLog: could not read log wrapper!'"},
    };
    for (const auto& [expression, expected] : rows)
        EXPECT_EQ(Eval(expression), expected) << expression;
    // Destroying through one wrapper removes the log itself, so nothing is left for the other to
    // hold.
    EXPECT_TRUE(host.logs.empty());
}

TEST_F(PythonTest, StdoutTakesOnlyStr)
{
    EXPECT_EQ(Eval("__import__('sys').stdout.flush()"), "None");
    // refused is bound only in the except clause, so if the write were accepted the name would not
    // exist.
    Exec("import sys\ntry:\n    sys.stdout.write(b'x')\nexcept TypeError:\n    refused = True\n");
    EXPECT_EQ(Eval("refused"), "True");
    engine.view.messages.clear();
    // The text contains a format specifier and must come out unchanged, not be used as a format
    // string. It also has no newline, yet the line must still appear.
    Exec("import sys\nsys.stdout.write('100%d done')");
    EXPECT_TRUE(Printed("100%d done"));
}

TEST_F(PythonTest, RandomDrawsFollowTheEventTakeGenerator)
{
    // Python evaluates a list from left to right, which fixes the order in which the numbers are
    // drawn.
    Exec("import MvRandom\nMvRandom.resetSeed(1234)\n"
         "draws = [MvRandom.int32InRange(-5, 9), MvRandom.int32InCentredRange(10, 3), MvRandom.realInRange(0.5, 2.0),"
         " MvRandom.realInCentredRange(1.0, 0.25), MvRandom.bool(), MvRandom.bool(0.0), MvRandom.bool(1.0),"
         " MvRandom.int32InRange(7, 7)]");
    // Each draw may advance the generator, so the calls below repeat the Python ones one for one.
    // They are separate statements because C++ does not fix the order in which function arguments
    // are evaluated.
    MvRandomGenerator generator(1234);
    const int a = generator.IntInRange(-5, 9);
    const int b = generator.IntInCentredRange(10, 3);
    const float c = generator.RealInRange(0.5f, 2.0f);
    const float d = generator.RealInCentredRange(1.0f, 0.25f);
    // MvRandom.bool() without an argument must match a probability of one half.
    const bool e = generator.Bool(0.5f);
    const bool f = generator.Bool(0.0f);
    const bool g = generator.Bool(1.0f);
    const int h = generator.IntInRange(7, 7);
    // The slices leave out items 2 and 3, the two real numbers, whose decimal text could differ
    // between the languages.
    EXPECT_EQ(Eval("draws[0:2] + draws[4:]"), "[" + std::to_string(a) + ", " + std::to_string(b) + ", " +
                                                  (e ? "True" : "False") + ", " + (f ? "True" : "False") + ", " +
                                                  (g ? "True" : "False") + ", " + std::to_string(h) + "]");
    // Real numbers are compared through %a, which writes a double exactly in hexadecimal. Widening
    // the float to double is exact too, so a plain == is enough.
    EXPECT_EQ(Eval("draws[2] == " + std::to_string(static_cast<double>(c)).substr(0, 0) + "float.fromhex('" +
                   [&] { char buffer[64]; std::snprintf(buffer, sizeof buffer, "%a", static_cast<double>(c)); return std::string(buffer); }() +
                   "')"),
              "True");
    char hex[64];
    std::snprintf(hex, sizeof hex, "%a", static_cast<double>(d));
    EXPECT_EQ(Eval(std::string("draws[3] == float.fromhex('") + hex + "')"), "True");
    // Seed 0 behaves as seed 1.
    Exec("MvRandom.resetSeed(0)\nzero = MvRandom.int32InRange(0, 1000)\nMvRandom.resetSeed(1)\n"
         "one = MvRandom.int32InRange(0, 1000)");
    EXPECT_EQ(Eval("zero == one"), "True");
}

}  // namespace
