/*
 * Starts the console, the command engine and a session for each test and shows the timeline in a
 * frame, so that a test can drive it by command lines and look at the result. A line issued by the
 * timeline is kept by KeepingCommandEngine and then run for real, while Run goes straight to the
 * command engine and leaves no trace in that list. Session and preview meet through one mediator.
 * Much of this state is global to the process, so SetUp clears leftovers first and TearDown must
 * undo each part, or the next test would inherit it.
 */
#pragma once
// Test helper: the main timeline in a shown frame over a real session,
// console and command engine, with an actor whose animation looks like an
// analysed line (phonemes, analysis curves, a user curve with selected
// keys) built through console commands, and a stand-in 3D preview that
// offers two skeletal animations and accepts preview settings.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include "app/MvStudioApp.h"
#include "commands/MvStudioCommandProvider.h"
#include "console/MvConsole.h"
#include "console/MvVM.h"
#include "console/testing/MvCapturingConsoleView.h"
#include "runtime/core/testing/MvCaptureListener.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "runtime/sdk/MvSDK.h"
#include "session/MvColourMap.h"
#include "session/MvRenderAssetAnimationInfo.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"
#include "session/MvTimeManager.h"
#include "session/MvVMCommandExecutor.h"
#include "session/testing/MvSessionSingletons.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvScreenshot.h"
#include "ui/widgets/framework/MvWidget.h"
#include "ui/widgets/framework/MvWidgetMediator.h"
#include "ui/widgets/framework/MvWidgetMessageTranslator.h"
#include "ui/widgets/timeline/MvNewTimelineWidget.h"

namespace MvTesting {

using namespace KelbruEnt::Mien;

// Offers the render asset's animations and takes preview settings.
class StandInPreview : public MvWidget
{
public:
    explicit StandInPreview(MvWidgetMediator* mediator) : MvWidget(mediator) {}
    void OnGetRenderAssetAnimationInfo(MvNotificationSender, MvArray<MvRenderAssetAnimationInfo>& info) override
    {
        // The entries are added to the caller's array, which is not emptied first.
        for (const auto& [name, length] : animations)
            info.PushBack({MvString(name.c_str()), length});
    }
    // Keeps what each request sets, as the 3D preview does.
    void OnSetPreviewAnimationSettings(MvNotificationSender, const MvPreviewAnimationSettings& asked,
                                       bool& succeeded) override
    {
        // A field that the request does not set keeps its earlier value: a request with only a
        // start of 0.5 leaves the name, length and loop as they were. The name is not checked
        // against animations, and the request succeeds in each case.
        if (asked.IsAnimNameSet())
            current.SetAnimName(asked.GetAnimName());
        if (asked.IsStartSet())
            current.SetStart(asked.GetStart());
        if (asked.IsLengthSet())
            current.SetLength(asked.GetLength());
        if (asked.IsLoopSet())
            current.SetLoop(asked.GetLoop());
        if (asked.IsBlendModeSet())
            current.SetBlendMode(asked.GetBlendMode());
        succeeded = true;
    }
    void OnGetPreviewAnimationSettings(MvNotificationSender, MvPreviewAnimationSettings& settings) override
    {
        settings = current;
    }
    MvPreviewAnimationSettings current;
    std::vector<std::pair<std::string, float>> animations{{"wave_hello", 0.6f}, {"idle_breathe", 3.0f}};
};

// Runs every line through the console engine and keeps it.
class KeepingCommandEngine : public MvVMCommandExecutor
{
public:
    bool ExecuteCommand(const MvString& line) override
    {
        // The line is kept before it runs, so a failing command is in the list too, and onLine
        // still sees the state from before the command. It gets a reference into lines, so it must
        // copy the text before anything adds another line.
        lines.emplace_back(line.GetData());
        if (onLine)
            onLine(lines.back());
        return MvVMCommandExecutor::ExecuteCommand(line);
    }
    std::vector<std::string> lines;
    std::function<void(const std::string&)> onLine;
};

class NewTimelineWindowTest : public ::testing::Test
{
protected:
    static constexpr int kWidth = 960;

    void SetUp() override
    {
        // Skipping leaves session null, and TearDown still runs after a skip; that is why it tests
        // session first.
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
        // The program folder holds the generated button icons.
        MvStudioApp::InitRun(MV_PROGRAM_FOLDER, temp.Path());
        MvSDKStartup(&log, 6);
        MvRegisterSessionClasses();
        MvRegisterStudioCommandClasses();
        // Closes what an earlier test in the same process may have left open before the console
        // and engine are started anew.
        MvConsole::Close();
        MvVM::DestroyEngine();
        MvConsole::Open(MvString("/nonexistent-console-dir/"), MvString("log"), &view);
        MvVM::SetHooks(new MvStudioCommandHooks);
        MvVM::Startup();
        MvTimeManager::Startup();
        session = new MvStudioSession;
        // A question about unsaved changes would wait for an answer that no one gives in a test.
        session->SetPromptToSave(false);
        MvSessionProxy::SetSession(session);
        session->SetForwarder(&mediator);
        ASSERT_TRUE(MvWidgetMessageTranslator::Create(&mediator));
        preview = new StandInPreview(&mediator);
        frame = new wxFrame(nullptr, wxID_ANY, "Timeline", wxPoint(20, 20), wxSize(kWidth, 200));
        // The timeline is a child of the frame and is destroyed with it, so TearDown does not
        // delete it.
        timeline = new MvNewTimelineWidget(frame, &session->GetAnimController(), &engine);
        frame->SetClientSize(kWidth, timeline->GetBestSize().GetHeight());
        timeline->SetSize(frame->GetClientSize());
        frame->Show();
        MvSettleEvents();
    }
    void TearDown() override
    {
        if (!session)
            return;
        if (frame)
            frame->Destroy();
        // Destroy only marks a frame for deletion, and the deletion comes with later event
        // handling. The events must run before preview and session are deleted, because the
        // timeline was built on the session's anim controller.
        wxTheApp->ProcessPendingEvents();
        MvSettleEvents(2);
        delete preview;
        MvWidgetMessageTranslator::Destroy();
        MvVM::Shutdown();
        MvVM::DestroyEngine();
        MvConsole::Close();
        delete session;
        MvSessionProxy::SetSession(nullptr);
        // These two switches belong to the proxy and not to the session, so they would outlast it
        // and silence messages in the next test.
        MvSessionProxy::SetNoRefreshMessages(false);
        MvSessionProxy::SetNoActorDataChangedMessages(false);
        MvTimeManager::Shutdown();
        MvShutdownSessionSingletons();
        MvSDKShutdown();
    }

    MvCommandResult Run(const std::string& line) { return MvVM::ExecuteCommand(MvString(line.c_str())); }
    void RunAll(const std::vector<std::string>& lines)
    {
        // A failed assertion leaves only this function; the caller carries on with its next
        // statement.
        for (const std::string& line : lines)
            ASSERT_EQ(Run(line), MvCommandResult::Success) << line;
    }

    // "Mara" saying "hello world": phonemes over 2.4 s, the analysis's jaw
    // and lip curves keyed on every phoneme, and the animator's own blink
    // and brow curves, all shown, with the brow keys around 1.2 s selected.
    void BuildAnalysedLine()
    {
        RunAll({"newactor -name \"Mara\"", "anim -add -group \"Default\" -name \"hello_world\"",
                "select -type \"anim\" -group \"Default\" -names \"hello_world\""});
        const char* phonemes[] = {"SIL", "HH", "EH", "L", "OW", "W", "ER", "L", "D", "SIL"};
        // Eleven times bound ten phonemes: each ends where the next begins, so "HH" runs from 0.18
        // to 0.3 s.
        const float times[] = {0.0f, 0.18f, 0.3f, 0.46f, 0.58f, 0.9f, 1.05f, 1.4f, 1.56f, 1.78f, 2.4f};
        std::vector<std::string> lines{"phonlist -clear"};
        for (int i = 0; i < 10; ++i)
            lines.push_back(std::string("phonlist -append -phoneme \"") + phonemes[i] + "\" -startTime " +
                            std::to_string(times[i]) + " -endTime " + std::to_string(times[i + 1]));
        const char* curves[] = {"Jaw", "LipsWide", "Blink", "BrowUp"};
        for (const char* curve : curves)
            lines.push_back(std::string("curve -add -group \"Default\" -anim \"hello_world\" -name \"") + curve +
                            "\" -owner \"user\"");
        lines.push_back("select -type \"curve\" -names \"Jaw|LipsWide|Blink|BrowUp\"");
        for (int i = 0; i < 11; ++i)
        {
            // The key sits in the middle of its phoneme, the first at 0.09 s; the eleventh has no
            // phoneme and sits at the very end, 2.4 s. The remainder keeps the value to one digit,
            // 0.1 to 0.7. LipsWide follows 0.03 s later, but 0.05 s earlier at the end, so as not
            // to pass 2.4 s.
            const float t = times[i] + (i < 10 ? (times[i + 1] - times[i]) * 0.5f : 0.0f);
            lines.push_back("key -insert -curveName \"Jaw\" -time " + std::to_string(t) + " -value 0." +
                            std::to_string(i % 7 + 1));
            lines.push_back("key -insert -curveName \"LipsWide\" -time " + std::to_string(t + (i < 10 ? 0.03f : -0.05f)) +
                            " -value 0.4");
        }
        for (float t : {0.2f, 0.34f, 1.9f, 2.02f})
            lines.push_back("key -insert -curveName \"Blink\" -time " + std::to_string(t) + " -value 1");
        for (float t : {0.5f, 1.1f, 1.2f, 1.32f, 2.2f})
            lines.push_back("key -insert -curveName \"BrowUp\" -time " + std::to_string(t) + " -value 0.5");
        // All curves are user-owned while their keys go in; these two change owner only
        // afterwards.
        lines.push_back("curve -edit -group \"Default\" -anim \"hello_world\" -name \"Jaw\" -owner \"analysis\"");
        lines.push_back("curve -edit -group \"Default\" -anim \"hello_world\" -name \"LipsWide\" -owner \"analysis\"");
        // The span takes in the brow keys at 1.1, 1.2 and 1.32 s and no blink key. Jaw and
        // LipsWide have keys in it as well, at 1.225 and 1.255 s, but belong to the analysis by
        // now.
        lines.push_back("key -select -minTime 1.05 -maxTime 1.35");
        lines.push_back("currentTime -new 1.25");
        RunAll(lines);
        MvColourMap::SetColour(MvName("Jaw"), MvRgbaColour(230, 160, 60));
        MvColourMap::SetColour(MvName("LipsWide"), MvRgbaColour(110, 190, 230));
        MvColourMap::SetColour(MvName("Blink"), MvRgbaColour(150, 220, 120));
        MvColourMap::SetColour(MvName("BrowUp"), MvRgbaColour(240, 110, 150));
        // Announces a render asset although none is loaded; the animations on offer are those of
        // StandInPreview.
        session->OnRenderAssetLoaded(nullptr);
        MvSettleEvents();
    }

    // The frame takes the height the timeline asks for, as the main
    // window's sizer does.
    wxImage Picture()
    {
        frame->SetClientSize(kWidth, timeline->GetBestSize().GetHeight());
        // The new size has to be handled before the repaint is asked for, and the repaint before
        // the capture, hence the two rounds of events.
        MvSettleEvents();
        timeline->Refresh();
        MvSettleEvents();
        return MvCaptureShownWindow(*timeline);
    }

    MvPrivateTempDir temp;
    MvCaptureListener log;
    MvCapturingConsoleView view;
    // The raw pointers start as null, so that TearDown can run after a SetUp that stopped part of
    // the way.
    MvStudioSession* session = nullptr;
    MvWidgetMediator mediator;
    StandInPreview* preview = nullptr;
    KeepingCommandEngine engine;
    wxFrame* frame = nullptr;
    MvNewTimelineWidget* timeline = nullptr;
};

}  // namespace MvTesting
