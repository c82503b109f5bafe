// A long analysis inside the windowed studio (needs a display: xvfb-run, and
// xdotool): the analyze command, as typed in the console or run by a
// script, keeps the main thread while the library runs on a thread of its
// own. Figures, in seconds: the longest time without a repaint of the main
// window over the whole command, while a window is moved across it every
// 30 ms (by xdotool, as a user drags one; each move uncovers some of it),
// at most 0.2; the longest without a repaint of the analysis's progress
// display while it is up; and, as "ratio", the command's time with the
// main window against the same command without one (command-line mode),
// alternated, at most 1.1.
//
// MV_BENCH_REPAINT_SECONDS sets the clip's length (180 s by default).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <wx/dcclient.h>
#include <wx/frame.h>

#include "MvBenchFolder.h"
#include "MvBenchStudio.h"
#include "analysis/audio/MvAudioFile.h"
#include "analysis/audio/testing/MvTestWav.h"
#include "analysis/audio/MvAudioLibOutput.h"
#include "analysis/recognition/testing/MvSynthesizedSpeech.h"
#include "runtime/core/MvUtf8.h"
#include "session/MvSessionHost.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/mainwin/MvProgressDialogs.h"
#include "ui/widgets/analysis/MvAnalysisWidget.h"
#include "ui/widgets/framework/MvWidgetMediator.h"

using namespace KelbruEnt::Mien;

namespace {

using Clock = std::chrono::steady_clock;

std::string LongText(double seconds)
{
    static const char* const kSentences[] = {
        "the quick brown fox jumps over the lazy dog near the river bank",
        "we walked home after the long meeting and talked about the weather",
        "she sells sea shells by the sea shore every summer morning",
        "the big dog barked loudly at the gate when the mail arrived",
        "please bring the red book and the blue pen to the office tomorrow",
    };
    std::string text;
    // espeak-ng speaks about 3.7 of these words a second at its default rate.
    for (int s = 0, words = 0; words < seconds * 3.7; ++s, words += 12)
        text += std::string(kSentences[s % 5]) + ". ";
    return text;
}

class WindowHost : public MvSessionHost
{
public:
    bool HasMainWindow() const override { return window; }
    bool window = true;
};

std::string FirstLineOf(const std::string& command)
{
    std::string line;
    if (FILE* pipe = ::popen(command.c_str(), "r"))
    {
        char buffer[256];
        if (std::fgets(buffer, sizeof buffer, pipe))
            line = buffer;
        ::pclose(pipe);
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return line;
}

// Moves the X window to and fro over the main window every 30 ms from a
// thread of its own, through xdotool, until stopped.
class WindowMover
{
public:
    explicit WindowMover(std::string window) : m_window(std::move(window)) {}
    ~WindowMover() { Stop(); }
    void Start()
    {
        m_stop = false;
        m_thread = std::thread([this] {
            for (int step = 0; !m_stop; ++step)
            {
                const int x = 50 + 37 * (step % 12), y = 80 + 23 * (step % 9);
                std::system(("xdotool windowmove " + m_window + " " + std::to_string(x) + " " + std::to_string(y) +
                             " >/dev/null 2>&1")
                                .c_str());
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
            }
        });
    }
    void Stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::string m_window;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// What the displays showed: each repaint, and when they were up.
struct DisplayTimes
{
    std::vector<Clock::time_point> paints;
    Clock::time_point begin, end;
};

// The studio's displays, each of whose repaints is noted.
class NotedDisplays : public MvAudioProgressDisplayFactory
{
public:
    explicit NotedDisplays(DisplayTimes& times) : m_times(times) {}
    MvAudioProgressDisplay* Create() override { return new Display(m_times); }

private:
    class Display : public MvStudioAudioProgressDisplay
    {
    public:
        explicit Display(DisplayTimes& times) : m_times(times) {}
        void Begin(const MvWString& title) override
        {
            m_times.begin = Clock::now();
            MvStudioAudioProgressDisplay::Begin(title);
            if (wxWindow* window = wxTopLevelWindows.GetLast() ? wxTopLevelWindows.GetLast()->GetData() : nullptr)
                window->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
                    m_times.paints.push_back(Clock::now());
                    event.Skip();
                });
        }
        void End() override
        {
            MvStudioAudioProgressDisplay::End();
            m_times.end = Clock::now();
        }

    private:
        DisplayTimes& m_times;
    };
    DisplayTimes& m_times;
};

double LongestGap(std::vector<Clock::time_point> times, Clock::time_point start, Clock::time_point end)
{
    times.erase(std::remove_if(times.begin(), times.end(), [&](Clock::time_point t) { return t < start || t > end; }),
                times.end());
    times.insert(times.begin(), start);
    times.push_back(end);
    std::sort(times.begin(), times.end());
    double longest = 0.0;
    for (size_t i = 1; i < times.size(); ++i)
        longest = std::max(longest, std::chrono::duration<double>(times[i] - times[i - 1]).count());
    return longest;
}

void BM_LongestRepaintGapDuringAnAnalysis(benchmark::State& state)
{
    const char* length = std::getenv("MV_BENCH_REPAINT_SECONDS");
    const double seconds = length && std::atof(length) > 0 ? std::atof(length) : 180.0;
    MvBenchFolder bench(std::filesystem::temp_directory_path().string(), "movara-repaint-bench");
    if (!MvStartGuiToolkit() || bench.Path().empty() || !std::filesystem::exists(MvBenchAnalysisDataFile()))
    {
        state.SkipWithError("no display, no folder for the clip or no analysis data archive");
        return;
    }
    const std::string wav = bench.Path() + "/long.wav";
    const MvTesting::MvSynthesizedSpeech speech = MvTesting::MvSynthesizeSpeech(LongText(seconds));
    MvWriteTestWav(wav, speech.samples);

    std::vector<Clock::time_point> windowPaints;
    DisplayTimes display;
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Movara Studio", wxPoint(0, 0), wxSize(1000, 700));
    wxWindow* probe = new wxWindow(frame, wxID_ANY, wxPoint(0, 0), wxSize(1000, 700));
    probe->Bind(wxEVT_PAINT, [&](wxPaintEvent&) {
        wxPaintDC dc(probe);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        windowPaints.push_back(Clock::now());
    });
    frame->Show();
    // The window a user drags across the studio.
    wxFrame* cover = new wxFrame(nullptr, wxID_ANY, "Movara Repaint Bench Cover", wxPoint(50, 80), wxSize(300, 200));
    cover->Show();
    for (int round = 0; round < 400 && windowPaints.empty(); ++round)
        MvSettleEvents(1);
    MvSettleEvents(20);
    const std::string coverId =
        FirstLineOf("xdotool search --onlyvisible --name '^Movara Repaint Bench Cover$' 2>/dev/null");
    if (coverId.empty())
    {
        frame->Destroy();
        cover->Destroy();
        state.SkipWithError("no xdotool, or the window to move did not show");
        return;
    }
    WindowMover mover(coverId);

    MvWidgetMediator mediator;
    MvBenchStudio studio({.muteConsole = true, .forwarder = &mediator});
    MvAudioLibState::Install(new NotedDisplays(display), nullptr);
    WindowHost host;
    MvAnalysisWidgetPaths paths;
    paths.analysisDataPath = MvUtf8ToWide(MvString(MvBenchAnalysisDataFile().c_str()));
    MvAnalysisWidget widget(&mediator, paths, &host);
    widget.SetAnimController(&studio.Session().GetAnimController());
    double windowGap = 0.0;
    double displayGap = 0.0;
    double windowedSeconds = 0.0;
    double commandLineSeconds = 0.0;
    bool ok = true;
    const auto analyze = [&] {
        ok = MvVM::ExecuteCommand(MvString("newactor -name \"Long\"")) == MvCommandResult::Success && ok;
        const Clock::time_point start = Clock::now();
        ok = MvVM::ExecuteCommand(MvString(("analyze -audio \"" + wav +
                                            "\" -language \"USEnglish\" -analysisactor \"<None>\" -overwrite")
                                               .c_str())) == MvCommandResult::Success &&
             ok;
        return std::make_pair(start, Clock::now());
    };
    for (auto _ : state)
    {
        host.window = true;
        mover.Start();
        const auto [start, end] = analyze();
        mover.Stop();
        windowedSeconds += std::chrono::duration<double>(end - start).count();
        windowGap = std::max(windowGap, LongestGap(windowPaints, start, end));
        // The display's own gaps while it is up; the window's over the whole command.
        displayGap = std::max(displayGap, LongestGap(display.paints, display.begin, display.end));
        host.window = false;
        const auto [plainStart, plainEnd] = analyze();
        commandLineSeconds += std::chrono::duration<double>(plainEnd - plainStart).count();
    }
    widget.OnAppShutdown(nullptr);
    MvAudioLibState::Remove();
    frame->Destroy();
    cover->Destroy();
    MvSettleEvents();
    if (!ok)
        state.SkipWithError("the analysis failed");
    const double runs = static_cast<double>(state.iterations());
    state.counters["audio_seconds"] = static_cast<double>(speech.samples.size()) / 16000.0;
    state.counters["windowed_seconds"] = windowedSeconds / runs;
    state.counters["command_line_seconds"] = commandLineSeconds / runs;
    state.counters["ratio"] = windowedSeconds / commandLineSeconds;
    state.counters["longest_window_gap_s"] = windowGap;
    state.counters["longest_display_gap_s"] = displayGap;
}
BENCHMARK(BM_LongestRepaintGapDuringAnAnalysis)->Unit(benchmark::kSecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
