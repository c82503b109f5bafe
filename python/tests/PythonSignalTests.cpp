/*
 * Connects Python listeners to named signals, emits the signals from C++ and checks what the
 * listeners receive, what Emit returns and what is printed. The listeners come from a script that
 * the fixture runs first; they append to a list named calls, which the tests read back. An
 * emission is a chain: the arguments in the order of the listener's parameters, an optional
 * ResultInto, then Emit. Emit returns false when a listener fails or none is connected, but true
 * for a signal that is switched off, blocked or unknown.
 */
#include "PythonTesting.h"

#include "console/MvConsoleLog.h"
#include "python/MvPythonSignal.h"
#include "python/MvPythonTimeSubscriber.h"

using namespace KelbruEnt::Mien;
using MvTesting::PythonTest;

namespace {

// The listeners differ in the arguments they declare, which is what the connection check looks at.
// one appends its bare argument, while two and star append tuples, so the form of an entry in
// calls shows who was called. connect and disconnect return an exception as text, so that Eval can
// compare it.
constexpr const char* kListeners = R"(
import MvStudio
calls = []
def two(a, b): calls.append((a, b))
def one(a): calls.append(a)
def defaulted(a, b=1): pass
def star(*args): calls.append(args)
def raising(a, b): raise ValueError('listener failed')
def leaving(a, b): raise SystemExit
class Holder:
    def method(self, a, b): calls.append(('method', a, b))
    def __call__(self, a, b): pass
holder = Holder()
def connect(name, listener):
    try:
        return MvStudio.connectSignal(name, listener)
    except (RuntimeError, TypeError) as e:
        return type(e).__name__ + ': ' + str(e)
def disconnect(name, listener):
    try:
        return MvStudio.disconnectSignal(name, listener)
    except (RuntimeError, TypeError) as e:
        return type(e).__name__ + ': ' + str(e)
)";

class PythonSignalTest : public PythonTest
{
protected:
    // Each test gets a new fixture, and running the script again binds calls to an empty list. The
    // check is an EXPECT because the fatal ASSERT macros return from the function, which a
    // constructor does not allow.
    PythonSignalTest() { EXPECT_TRUE(Exec(kListeners)); }
};

TEST_F(PythonSignalTest, ConnectionCodesAndTexts)
{
    const std::string mismatch = "'RuntimeError: connectSignal: The listener does not match the function signature "
                                 "that the signal expects.'";
    // The rows build on each other: the first makes a connection, the second finds it again under
    // a lower-case name, and the last removes it. A parameter with a default still counts, so
    // defaulted has two where one is expected. star passes for one expected argument but not for
    // two. A method is accepted both through its class and through an instance, and the two count
    // as different connections.
    const std::pair<const char*, std::string> rows[] = {
        {"connect('PostAnalysis', two)", "True"},
        {"connect('postanalysis', two)", "'RuntimeError: connectSignal: The specified signal connection already exists.'"},
        {"connect('nosuchsignal', two)",
         "'RuntimeError: connectSignal: The specified signal name is not recognized as a valid signal.'"},
        {"connect('postxmlexport', defaulted)", mismatch},
        {"connect('postxmlexport', star)", "True"},
        {"connect('postanalysis', star)", mismatch},
        {"connect('animationselectionchanged', Holder.method)", "True"},
        {"connect('animationselectionchanged', holder.method)", "True"},
        {"connect('postxmlexport', len)", mismatch},
        {"connect('postxmlexport', Holder)", mismatch},
        {"connect('postanalysis', holder)", mismatch},
        {"connect('postanalysis', 5)", "'TypeError: connectSignal: listener parameter must be callable!'"},
        {"disconnect('postanalysis', one)",
         "'RuntimeError: disconnectSignal: The specified signal connection does not exist.'"},
        {"disconnect('postanalysis', 'x')", "'TypeError: disconnectSignal: listener parameter must be callable!'"},
        {"disconnect('PostAnalysis', two)", "True"},
    };
    for (const auto& [expression, expected] : rows)
        EXPECT_EQ(Eval(expression), expected) << expression;
}

// Builtins, classes and callable instances have no argument spec: the
// check reports the failed read (its TypeError printed) rather than a
// count, and the connection is refused.
TEST_F(PythonSignalTest, ListenersWhoseArgumentsCannotBeReadReportTheFailedRead)
{
    for (const char* listener : {"len", "Holder", "holder"})
    {
        engine.view.messages.clear();
        EXPECT_EQ(Eval(std::string("connect('postxmlexport', ") + listener + ")"),
                  "'RuntimeError: connectSignal: The listener does not match the function signature that the signal "
                  "expects.'")
            << listener;
        EXPECT_TRUE(Printed("TypeError")) << listener;
        EXPECT_TRUE(Printed("arg is not a Python function")) << listener;
        EXPECT_TRUE(Printed("VerifyListenerSignature: inspect.getargspec failed!")) << listener;
        EXPECT_FALSE(PrintedContaining("takes -1 arguments")) << listener;
    }
    engine.view.messages.clear();
    // The contrast to the loop above: the arguments of one can be read, so the message names the
    // expected count and the listener, and no failed read is reported.
    EXPECT_EQ(Eval("connect('postanalysis', one)"),
              "'RuntimeError: connectSignal: The listener does not match the function signature that the signal "
              "expects.'");
    // The text stops at "at " because the repr goes on with a memory address that changes from run
    // to run.
    EXPECT_TRUE(PrintedContaining("the signal expects 2 arguments but the listener object <function one at "));
    EXPECT_FALSE(Printed("VerifyListenerSignature: inspect.getargspec failed!"));
}

TEST(PythonConnectionErrorCode, EveryCodeHasItsText)
{
    // Code 8 gets the text for an invalid code.
    const std::pair<int, const char*> rows[] = {
        {0, "No error."},
        {1, "An internal error occurred."},
        {2, "The specified signal name is not recognized as a valid signal."},
        {3, "The listener parameter is null."},
        {4, "The listener does not match the function signature that the signal expects."},
        {5, "The specified signal has no connections."},
        {6, "The specified signal connection already exists."},
        {7, "The specified signal connection does not exist."},
        {8, "Invalid ConnectionErrorCode!"},
    };
    for (const auto& [code, text] : rows)
        EXPECT_STREQ(MvPythonConnectionErrorText(static_cast<MvPythonConnectionErrorCode>(code)), text) << code;
}

TEST_F(PythonSignalTest, EmissionCallsEveryListenerEvenAfterAFailure)
{
    // two is connected after both failing listeners, so its entry in calls shows that neither of
    // them ended the round.
    Exec("connect('postanalysis', raising)\nconnect('postanalysis', leaving)\nconnect('postanalysis', two)");
    // One failing listener is enough to make the result false, even though two was called and
    // succeeded.
    EXPECT_FALSE(MvPythonSignal("postanalysis").Str(MvString("Default")).Str(MvString("hello")).Emit());
    EXPECT_EQ(Eval("calls"), "[('Default', 'hello')]");
    EXPECT_TRUE(PrintedContaining("listener failed"));
    // The listener's SystemExit did not end the program.
    EXPECT_TRUE(Printed("Ouch! Don't do that in the Python shell, please."));
    // No listeners: false, nothing else.
    EXPECT_FALSE(MvPythonSignal("refresh").Emit());
}

TEST_F(PythonSignalTest, OffOrBlockedSignalsReportTrueAndCallNobody)
{
    Exec("connect('postxmlexport', one)");
    host.autoexec = false;
    // True here does not mean that anybody was called, so callers cannot take it as proof of
    // delivery.
    EXPECT_TRUE(MvPythonSignal("postxmlexport").Str(MvString("a.xml")).Emit());
    host.autoexec = true;
    MvPythonSignalManager::BlockAll();
    EXPECT_TRUE(MvPythonSignal("postxmlexport").Str(MvString("b.xml")).Emit());
    MvPythonSignalManager::UnblockAll();
    EXPECT_TRUE(MvPythonSignal("postxmlexport").Str(MvString("c.xml")).Emit());
    // Only the third emission arrives. The first two were dropped, not kept for later.
    EXPECT_EQ(Eval("calls"), "['c.xml']");
    // An unknown name gives true, unlike a known signal without listeners, which gives false.
    EXPECT_TRUE(MvPythonSignal("nosuchsignal").Emit());
}

TEST_F(PythonSignalTest, UnicastResultsReplaceTheCallersValueOnlyWhenStr)
{
    // These give the three kinds of result to tell apart: a str, None and bytes. text shows that
    // the result is made from the arguments passed in.
    Exec("def first(a, b): return 'first'\ndef none(a, b): return None\ndef raw(a, b): return b'bytes'\n"
         "def text(t, language): return t.upper() + ' ' + language\n");
    Exec("connect('preloadaudio', first)");
    engine.view.messages.clear();
    // A unicast signal has one listener. The new connection prints this notice and takes the place
    // of the old one, as the emission below shows: path does not become 'first'.
    Exec("connect('preloadaudio', none)");
    EXPECT_TRUE(PrintedContaining("this signal is declared unicast and already has a connection"));
    MvString path("/audio/a.wav");
    // path is both an argument and the target of the result. As the listener returns None, Emit
    // gives false and path keeps its value, so the caller can go on with it.
    EXPECT_FALSE(MvPythonSignal("preloadaudio").Str(MvString("a.wav")).Str(path).ResultInto(&path).Emit());
    EXPECT_STREQ(path.GetData(), "/audio/a.wav");
    Exec("connect('preloadaudio', raw)");
    // bytes are refused like None; they are not decoded into the path.
    EXPECT_FALSE(MvPythonSignal("preloadaudio").Str(MvString("a.wav")).Str(path).ResultInto(&path).Emit());
    EXPECT_STREQ(path.GetData(), "/audio/a.wav");
    Exec("connect('preloadaudio', first)");
    EXPECT_TRUE(MvPythonSignal("preloadaudio").Str(MvString("a.wav")).Str(path).ResultInto(&path).Emit());
    EXPECT_STREQ(path.GetData(), "first");
    Exec("connect('analysistextpreprocessor', text)");
    // The accented letter tests the conversion both ways: U+00E9 goes out to Python and upper()
    // sends back U+00C9.
    MvWString analysisText(u"h\u00e9llo");
    EXPECT_TRUE(MvPythonSignal("analysistextpreprocessor").Unicode(analysisText).Str(MvString("USEnglish"))
                    .ResultInto(&analysisText).Emit());
    EXPECT_TRUE(analysisText == MvWString(u"H\u00c9LLO USEnglish"));
}

TEST_F(PythonSignalTest, MessageLoggedHearsEveryConsoleLine)
{
    // The listener cuts the line after its first ': ', which removes the prefix before the
    // message. The warning keeps its own 'Warning: ' because only the first match is used.
    Exec("def logged(level, line): calls.append((level, line[line.index(': ') + 2:]))\n"
         "connect('messagelogged', logged)");
    MvConsoleWarn("careful %d", 3);
    MvConsoleMsg("plain");
    // Disconnects before the result is read, so that later console lines are not added. The slice
    // then compares just the two lines logged above.
    Exec("MvStudio.disconnectSignal('messagelogged', logged)");
    EXPECT_EQ(Eval("calls[:2]"), "[('Warning', 'Warning: careful 3'), ('Info', 'plain')]");
}

TEST_F(PythonSignalTest, TextSeamsMarshalTimesAndDroppedFiles)
{
    Exec("connect('currenttimechanged', one)\nconnect('filesdroppedonviewport', one)");
    // The caller hands over texts, and the signal decides their Python form: "1.5" arrives as the
    // float 1.5, while the two file names arrive together as one list.
    EXPECT_TRUE(MvPythonRaiseSignal("currenttimechanged", MvTesting::TestPythonHost::Strings({"1.5"})));
    EXPECT_TRUE(MvPythonRaiseSignal("filesdroppedonviewport", MvTesting::TestPythonHost::Strings({"/a.fbx", "/b.wav"})));
    EXPECT_EQ(Eval("calls"), "[1.5, ['/a.fbx', '/b.wav']]");
}

TEST_F(PythonSignalTest, VisibleTimeRangeChangesReachListeners)
{
    Exec("connect('visibletimerangechanged', two)");
    MvPythonTimeSubscriber subscriber;
    subscriber.OnNotifyTimeChange();
    // The type is tested with is, so an int would not pass even where its value is equal. The
    // values themselves are left open.
    EXPECT_EQ(Eval("len(calls) == 1 and all(type(t) is float for t in calls[0])"), "True");
    EXPECT_EQ(subscriber.GetPriority(), 42);
}

}  // namespace
