/*
 * Puts the phoneme bar's editor between recorders, so a test can feed it mouse positions and
 * commands and then compare plain strings, lists and counters. A test fills the animation's list
 * with Build and Word, drives the editor, and reads the outcome back through Words, Phonemes,
 * Selected and UndoPoints. What the editor asks of its window lands in host, its console lines in
 * engine, and its notices to other views in watcher, which is attached to the same mediator. The
 * list belongs to the animation, so helpers and editor work on the same data and no copy has to be
 * kept in step.
 */
#pragma once
// Test helper: the command engine, a session with animation "talk"
// selected, time group 0 over 0 to 1 s on a 1024 x 60 bar (one second is
// 1024 pixels, so sixteenths of a second fall on whole pixels), and the
// phoneme bar's editor over the animation's own list with a host and a
// watching view that record what they are asked.

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commands/tests/CommandsTesting.h"
#include "runtime/animation/MvPhonWordList.h"
#include "runtime/core/MvUtf8.h"
#include "session/MvTimeManager.h"
#include "ui/controls/MvMenu.h"
#include "ui/controls/testing/MvRecordingCommandEngine.h"
#include "ui/widgets/framework/MvWidgetMediator.h"
#include "ui/widgets/phonemebar/MvPhonemeBarEditor.h"
#include "ui/widgets/phonemebar/MvPhonemeClipboard.h"

namespace MvTesting {

// Most requests go into the one calls list, so a test can check their order as well as their
// presence, for example "capture" before "release". Repaints and updates are merely counted, and
// the cursor keeps its last value.
class FakeBarHost : public MvPhonemeBarHost
{
public:
    void Repaint() override { ++repaints; }
    void UpdateNow() override { ++updates; }
    bool IsShownOnScreen() const override { return true; }
    void TakeFocus() override { calls.push_back("focus"); }
    bool HasCapture() const override { return captured; }
    void CaptureMouse() override
    {
        // The flag is kept beside the log so that HasCapture answers as a window would between
        // capture and release.
        captured = true;
        calls.push_back("capture");
    }
    void ReleaseMouse() override
    {
        captured = false;
        calls.push_back("release");
    }
    void ShowCursor(MvPhonemeBarCursor shown) override { cursor = shown; }
    // Keeps the address, not a copy, so a test may look into the menu just as long as its owner
    // keeps it alive.
    void ShowContextMenu(MvMenu& menu) override { shownMenu = &menu; }
    bool AskChangePhoneme(int32_t& phoneme) override
    {
        calls.push_back("change dialog");
        // The phoneme is written even when the answer is a refusal, so an editor that used it
        // after a cancel would show in the list.
        phoneme = changeTo;
        return changeOk;
    }
    void ShowOptions() override { calls.push_back("options"); }
    bool AskReanalyzeText(MvWString& text) override
    {
        reanalyzeAsked.push_back(MvWideToUtf8(text).GetData());
        // Runs after the text is recorded and before the answer goes back, so a test can change
        // the session while the question is still open.
        if (onReanalyzeAsked)
            onReanalyzeAsked();
        return reanalyzeOk;
    }
    void ShowHelp() override { calls.push_back("help"); }
    void PlayRange(float start, float end) override
    {
        // std::to_string prints six decimals: a range of 0.25 to 0.5 reads "play 0.250000
        // 0.500000".
        calls.push_back("play " + std::to_string(start) + " " + std::to_string(end));
    }
    void PlayFromCurrentTime() override { calls.push_back("play from current time"); }

    int repaints = 0;
    int updates = 0;
    bool captured = false;
    MvPhonemeBarCursor cursor = MvPhonemeBarCursor::Arrow;
    MvMenu* shownMenu = nullptr;
    int32_t changeTo = 0;
    bool changeOk = true;
    bool reanalyzeOk = true;
    std::function<void()> onReanalyzeAsked;
    std::vector<std::string> reanalyzeAsked;
    std::vector<std::string> calls;
};

// Another view: what the bar tells the others.
class WatchingView : public MvWidget
{
public:
    explicit WatchingView(MvWidgetMediator* mediator) : MvWidget(mediator) {}
    void OnAnimPhonemeListChanged(MvNotificationSender sender, MvAnim*, MvPhonWordList* list) override
    {
        ++listChanges;
        // List and time notices share lastSender, so it names the sender of whichever came last; a
        // reanalyze notice leaves it alone.
        lastSender = sender;
        lastList = list;
    }
    void OnTimeChanged(MvNotificationSender sender, float time, bool) override
    {
        times.push_back(time);
        lastSender = sender;
    }
    void OnReanalyzeRange(MvNotificationSender, MvAnim* anim, float start, float end,
                          const MvWString& text) override
    {
        reanalyzed.push_back(std::to_string(start) + " " + std::to_string(end) + " " +
                             MvWideToUtf8(text).GetData());
        reanalyzedAnim = anim;
    }
    int listChanges = 0;
    MvNotificationSender lastSender = nullptr;
    MvPhonWordList* lastList = nullptr;
    std::vector<float> times;
    std::vector<std::string> reanalyzed;
    MvAnim* reanalyzedAnim = nullptr;
};

// Whole sixteenths are exact in binary floating point, so times built from them can be compared
// without a tolerance.
struct PhonemeRow
{
    MvPhoneme phoneme;
    int startSixteenths;
    int endSixteenths;
};

class PhonemeBarFixture : public CommandsFixture
{
protected:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 60;
    static constexpr int kPhonemeRowY = 10;
    static constexpr int kWordRowY = 45;

    void SetUp() override
    {
        CommandsFixture::SetUp();
        MakeActor();
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnimGroup(MvName("Default")));
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnim(MvName("talk")));
        MvTimeManager::Startup();
        ASSERT_TRUE(MvTimeManager::SetTimeRange(0.0f, 1.0f, 0));
        MvPhonemeClipboard::Get().Clear();
        // Made last, once the selection, the time range and an empty clipboard are in place for it
        // to start from.
        editor = std::make_unique<MvPhonemeBarEditor>(host, &engine, &mediator, &self);
        editor->SetClientSize(kWidth, kHeight);
        editor->SetAnim(&Talk());
        editor->ReadVisibleRange();
    }
    void TearDown() override
    {
        // The editor goes first, while the time manager and the animation it was given still
        // exist. The clipboard is shared by the whole process, so it is emptied to keep one test's
        // copy out of the next.
        editor.reset();
        MvPhonemeClipboard::Get().Clear();
        MvTimeManager::Shutdown();
        CommandsFixture::TearDown();
    }

    // Looked up afresh at each call instead of being stored; the animation must exist, since the
    // pointer is used directly.
    MvAnim& Talk()
    {
        MvAnim* anim = nullptr;
        MvSessionProxy::GetAnim(MvName("Default"), MvName("talk"), anim);
        return *anim;
    }
    MvPhonWordList& List() { return Talk().GetPhonWordList(); }

    static float Sixteenths(int n) { return static_cast<float>(n) / 16.0f; }
    // Multiplies before dividing so nothing is lost to integer division: X(3) is 3072 / 16 = 192.
    static int X(int sixteenths) { return sixteenths * kWidth / 16; }

    // Writes to the list directly and not through engine, so building a line adds nothing to
    // UndoPoints.
    void Build(const std::vector<PhonemeRow>& rows)
    {
        MvPhonWordList& list = List();
        list.Clear();
        for (const PhonemeRow& row : rows)
            list.AppendPhoneme(row.phoneme, Sixteenths(row.startSixteenths), Sixteenths(row.endSixteenths));
    }
    // Both indices are inclusive and refer to phonemes already in the list, so Build has to come
    // first.
    void Word(const char* text, int first, int last)
    {
        List().GroupPhonemes(MvUtf8ToWide(MvString(text)), first, last);
    }
    // "hello world": SIL HH EH L OW | SIL | W ER L D, words 1-4 and 6-9.
    void BuildHelloWorld()
    {
        Build({{PHONEME_SIL, 0, 2},
               {PHONEME_HH, 2, 4},
               {PHONEME_EH, 4, 5},
               {PHONEME_L, 5, 6},
               {PHONEME_OW, 6, 8},
               {PHONEME_SIL, 8, 9},
               {PHONEME_W, 9, 10},
               {PHONEME_ER, 10, 12},
               {PHONEME_L, 12, 13},
               {PHONEME_D, 13, 14}});
        Word("hello", 1, 4);
        Word("world", 6, 9);
    }
    // Clears first, so exactly the given phonemes end up selected; an empty list selects none.
    void Select(std::initializer_list<int> phonemes)
    {
        List().ClearSelection();
        for (int i : phonemes)
            List().SetPhonemeSelected(i, true);
    }
    std::vector<int> Selected()
    {
        std::vector<int> selected;
        for (int i = 0; i < static_cast<int>(List().GetNumPhonemes()); ++i)
            if (List().IsPhonemeSelected(i))
                selected.push_back(i);
        return selected;
    }
    // For the line of BuildHelloWorld this gives "hello(1-4) world(6-9)".
    std::string Words()
    {
        std::string text;
        for (int w = 0; w < static_cast<int>(List().GetNumWords()); ++w)
            text += std::string(text.empty() ? "" : " ") + MvWideToUtf8(List().GetWordText(w)).GetData() + "(" +
                    std::to_string(List().GetWordFirstPhoneme(w)) + "-" +
                    std::to_string(List().GetWordLastPhoneme(w)) + ")";
        return text;
    }
    std::string Phonemes()
    {
        std::string text;
        for (int i = 0; i < static_cast<int>(List().GetNumPhonemes()); ++i)
        {
            char buffer[64];
            // Each phoneme prints as its enum number and its times in sixteenths, so one from
            // 0.125 to 0.25 s ends in ":2-4"; %g drops trailing zeros but still shows a fraction
            // such as 2.5.
            std::snprintf(buffer, sizeof(buffer), "%s%d:%g-%g", text.empty() ? "" : " ",
                          static_cast<int>(List().GetPhoneme(i)), List().GetPhonemeStartTime(i) * 16.0f,
                          List().GetPhonemeEndTime(i) * 16.0f);
            text += buffer;
        }
        return text;
    }
    int UndoPoints() const
    {
        int count = 0;
        // The comparison adds 1 for a line that matches in full, including case; other commands
        // add 0.
        for (const std::string& line : engine.lines)
            count += line == "phonList -p";
        return count;
    }
    static MvPhonemeBarMouse At(int x, int y, bool shift = false, bool control = false)
    {
        MvPhonemeBarMouse mouse;
        mouse.x = x;
        mouse.y = y;
        mouse.shift = shift;
        mouse.control = control;
        return mouse;
    }
    static MvPhonemeBarMouse Dragging(int x, int y, bool control = false)
    {
        MvPhonemeBarMouse mouse = At(x, y, false, control);
        mouse.leftDown = true;
        return mouse;
    }

    FakeBarHost host;
    MvRecordingCommandEngine engine;
    // Order matters here: members are destroyed in reverse, so the editor and the watching view go
    // before the mediator, host and engine they point to.
    MvWidgetMediator mediator;
    WatchingView watcher{&mediator};
    WatchingView self{nullptr};
    std::unique_ptr<MvPhonemeBarEditor> editor;
};

}  // namespace MvTesting
