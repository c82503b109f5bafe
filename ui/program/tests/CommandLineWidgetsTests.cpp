// Command-line mode with the program's widgets: the message translator is
// there, first on the mediator, and every Python signal it raises reaches
// the listeners a script connected.

#include <gtest/gtest.h>

#include <string>

#include "app/MvCommandLineMode.h"
#include "app/MvStudioApp.h"
#include "app/tests/MvTempFolder.h"
#include "console/MvVM.h"
#include "python/MvPython.h"
#include "python/testing/MvPythonEvalRepr.h"
#include "runtime/core/testing/MvCaptureListener.h"
#include "runtime/sdk/MvSDK.h"
#include "session/MvActorDataChangedFlag.h"
#include "session/MvSessionProxy.h"
#include "session/testing/MvSessionSingletons.h"
#include "ui/program/MvStudioCommandLineWidgets.h"
#include "ui/widgets/framework/MvWidgetMessageTranslator.h"

using namespace KelbruEnt::Mien;

namespace {

// Sets up the process-wide state that a command-line run needs and takes it down again. Each test
// then makes its own MvCommandLineMode on `widgets`.
class CommandLineWidgets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This has to be a copy taken before the edits: the next line binds a reference to the
        // shared state, and the flags set through it would otherwise stay on for later tests in
        // the process.
        saved = MvStudioApp::GetCommandLineState();
        MvCommandLineState& state = MvStudioApp::GetCommandLineState();
        state.commandLineMode = true;
        state.batchMode = true;
        state.renderSystem = "null";
        // The SDK is given the address of `log`, a fixture member, which therefore still exists
        // when TearDown shuts the SDK down.
        MvSDKStartup(&log, 2);
        MvStudioApp::InitRun(MV_TEST_APP_DIR, documents.Path());
        MvStudioApp::CreateUserFolders();
    }
    void TearDown() override
    {
        // The session layer's process-wide objects outlive one run.
        MvShutdownSessionSingletons();
        MvSDKShutdown();
        MvStudioApp::GetCommandLineState() = saved;
    }

    MvCommandLineState saved;
    MvTesting::MvCaptureListener log;
    MvTesting::MvTempFolder documents;
    // A member, so it outlives the mode that each test creates locally with a pointer to it.
    MvStudioCommandLineWidgets widgets;
};

// Every signal's listener appends its name and arguments to a list, and
// the shut-down one also to a file, since the interpreter stops after it.
std::string ListenerScript(const std::string& shutdownFile)
{
    // `count` picks the lambda that takes that many arguments, and `record` packs name and
    // arguments into one tuple, so a time of 1.5 is kept as ('currenttimechanged', 1.5). The
    // lambdas are made inside `listen` so that each keeps its own `name`; made directly in the
    // loop, they would all report the last one. The file path goes into a raw literal, which
    // leaves backslashes alone but cannot hold a single quote.
    return "import MvStudio\n"
           "heard = []\n"
           "def record(*entry):\n"
           "    heard.append(entry)\n"
           "    if entry[0] == 'appshutdown':\n"
           "        open(r'" + shutdownFile + "', 'w').write(entry[0])\n"
           "def listen(name, count):\n"
           "    listeners = [lambda: record(name), lambda a: record(name, a), lambda a, b: record(name, a, b)]\n"
           "    MvStudio.connectSignal(name, listeners[count])\n"
           "for name, count in [('appshutdown', 0), ('actorchanged', 0), ('posteventtakecreation', 2),\n"
           "                    ('skeletalanimationtreechanged', 0), ('refresh', 0), ('currenttimechanged', 1),\n"
           "                    ('renderassetloaded', 0), ('renderassetloadfailed', 0),\n"
           "                    ('renderassetnamechanged', 0), ('previewanimationsettingschanged', 0)]:\n"
           "    listen(name, count)\n";
}

// Raises the signals one by one from C++ and reads back what the Python listeners recorded. The
// shut-down signal is checked through its file after the mode has ended.
TEST_F(CommandLineWidgets, TheTranslatorRaisesEveryPythonSignalOfTheRun)
{
    const std::string shutdownFile = documents.Path() + "shutdown.txt";
    {
        MvCommandLineMode mode(&widgets);
        ASSERT_TRUE(mode.Init());
        MvWidgetMessageTranslator* translator = MvWidgetMessageTranslator::Get();
        ASSERT_NE(translator, nullptr);
        int typedRefresh = 0;
        // Connects a C++ listener to the translator's own refresh signal, to show that it fires as
        // well as the Python one.
        translator->RefreshSignal.connect([&] { ++typedRefresh; });
        ASSERT_TRUE(MvPython::ExecuteScript(MvString(ListenerScript(shutdownFile).c_str())));

        // The raisers are plain function pointers, so their lambdas can capture nothing. The time
        // is 1.5 because a float holds it exactly; 1.1f would reach Python as 1.100000023841858
        // and not match a short text.
        const struct
        {
            const char* what;
            void (*raise)();
            const char* heard;
        } cases[] = {
            {"new actor", [] { MvVM::ExecuteCommand(MvString("newactor -name \"Hero\";")); }, "('actorchanged',)"},
            {"take", [] { MvSessionProxy::ActorInternalDataChanged(ADCF_Take); }, "('posteventtakecreation', 'Default', '')"},
            {"new take", [] { MvSessionProxy::ActorInternalDataChanged(ADCF_NewTake); },
             "('posteventtakecreation', 'Default', '')"},
            {"tree", [] { MvSessionProxy::ActorInternalDataChanged(ADCF_AnimTree); },
             "('skeletalanimationtreechanged',)"},
            {"refresh", [] { MvSessionProxy::Refresh(); }, "('refresh',)"},
            {"time", [] { MvSessionProxy::SetCurrentTime(1.5f, true); }, "('currenttimechanged', 1.5)"},
            {"loaded", [] { MvSessionProxy::RenderAssetLoaded(); }, "('renderassetloaded',)"},
            {"load failed", [] { MvSessionProxy::RenderAssetLoadFailed(); }, "('renderassetloadfailed',)"},
            {"name", [] { MvSessionProxy::SetRenderAssetName(MvString("face.fbx")); },
             "('renderassetnamechanged',)"},
            {"preview", [] { MvSessionProxy::GetSession()->OnPreviewAnimationSettingsChanged(nullptr, {}); },
             "('previewanimationsettingschanged',)"},
        };
        for (const auto& c : cases)
        {
            // Without clearing, "new take" would pass on the entry left by "take", since both
            // expect the same text. "None" is the repr of what clear() returns.
            ASSERT_EQ(MvTesting::EvalPythonRepr("heard.clear()"), "None");
            c.raise();
            // A search within the list's repr, so further signals raised by the same action do not
            // fail the case: [('refresh',), ('actorchanged',)] still satisfies "new actor".
            EXPECT_NE(MvTesting::EvalPythonRepr("heard").find(c.heard), std::string::npos)
                << c.what << ": " << MvTesting::EvalPythonRepr("heard");
        }
        // At least one, not exactly one, because other cases may cause a refresh too.
        EXPECT_GE(typedRefresh, 1);
        mode.Shutdown();
    }
    // Read from disk because the `heard` list is gone with the interpreter.
    EXPECT_EQ(MvTesting::MvTempFolder::Read(shutdownFile), "appshutdown");
    EXPECT_EQ(MvWidgetMessageTranslator::Get(), nullptr);
    EXPECT_TRUE(MvWidgetMessageTranslator::IsDestroyed());
}

// Checks that Init creates both the translator and the analysis widget, that a second translator
// is refused, and that Shutdown removes the first.
TEST_F(CommandLineWidgets, OneTranslatorBesideTheAnalysisWidgetUntilShutDown)
{
    MvCommandLineMode mode(&widgets);
    ASSERT_TRUE(mode.Init());
    MvWidgetMessageTranslator* translator = MvWidgetMessageTranslator::Get();
    ASSERT_NE(translator, nullptr);
    ASSERT_NE(widgets.GetAnalysisWidget(), nullptr);
    // Only one translator per process, whoever asks.
    EXPECT_FALSE(MvWidgetMessageTranslator::Create(nullptr));
    // Called explicitly, because `mode` is still in scope at the check below and its destructor
    // has not yet run.
    mode.Shutdown();
    EXPECT_EQ(MvWidgetMessageTranslator::Get(), nullptr);
}

}  // namespace
