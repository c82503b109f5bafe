// Workspace costs: mouse moves routed over a 50-slider workspace (hovering,
// and dragging a posing slider), and drawing 500 sliders against 50 as a
// ratio alternated in one run (about 10 when drawing is linear). The
// drawing part needs a display (xvfb-run).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "MvBenchStudio.h"
#include "bench/MvBenchRatio.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "workspace/MvWorkspace.h"
#include "workspace/MvWorkspaceManager.h"

using namespace KelbruEnt::Mien;

namespace {

// Studio builds an actor with 500 nodes, and Fill lays sliders for those nodes out as a grid in a
// workspace that needs no window. The mouse benchmarks feed made-up events straight to OnMouse,
// while the drawing benchmark draws two workspaces into one bitmap. They share a square view of
// this many pixels, so the event coordinates and the bitmap size depend on it. Each Studio is
// declared before its workspaces and so outlives them.
constexpr int kSide = 1000;

// A studio whose actor has 500 target nodes n0..n499.
class Studio : public MvBenchStudio
{
public:
    Studio() : MvBenchStudio(MvBenchStudioOptions{true, nullptr})
    {
        // Without the new actor there would be no graph to fill, so the run stops here.
        if (MvVM::ExecuteCommand(MvString("newactor -name \"Bench\"")) != MvCommandResult::Success)
            std::abort();
        MvFaceGraph& graph = Actor().GetFaceGraph();
        for (int i = 0; i < 500; ++i)
        {
            auto* node = new MvGenericTargetNode;
            node->SetName(("n" + std::to_string(i)).c_str());
            graph.AddNode(node);
        }
        // The check below reads the compiled graph, so this has to follow the last AddNode.
        MvSessionProxy::CompileFaceGraph();
        // The figures are for 500 nodes.
        if (Actor().GetCompiledFaceGraph().GetNumNodes() != 500)
            std::abort();
    }
    // Runs before the base destructor, so the workspace manager goes while the base studio is
    // still whole.
    ~Studio() { MvWorkspaceManager::Destroy(); }
};

// count sliders in a grid of the given columns over a square view.
void Fill(MvWorkspace& workspace, MvActor& actor, int count, int columns, int32_t mode)
{
    workspace.SetActor(&actor);
    workspace.SetMode(mode);
    workspace.SetWorkspaceRect(MvRect{1, 1, kSide, kSide});
    // Rounds up so a part-filled last row gets its own height: 51 sliders in 5 columns need 55 / 5
    // = 11 rows.
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i)
    {
        MvWorkspaceElementSlider slider;
        slider.SetXNodeName(("n" + std::to_string(i)).c_str());
        const float w = 1.0f / static_cast<float>(columns);
        const float h = 1.0f / static_cast<float>(rows);
        // Aims at the middle of the cell. With 50 sliders in 5 columns, slider 7 is in column 2,
        // row 1, at (0.5, 0.15).
        slider.SetPosition((static_cast<float>(i % columns) + 0.5f) * w, (static_cast<float>(i / columns) + 0.5f) * h,
                           kMvNoSnap);
        slider.SetSize(w * 0.9f, h * 0.5f, kMvNoSnap, kMvNoSnap);
        workspace.AddSlider(slider);
        // Looking the slider up by i works because the workspace starts empty and sliders are
        // added in order.
        workspace.GetSlider(static_cast<uint32_t>(i))->UpdateGeometry();
    }
}

void HoverMovesOverFiftySliders(benchmark::State& state)
{
    Studio studio;
    MvWorkspace workspace("Bench");
    Fill(workspace, studio.Actor(), 50, 5, 0);
    MvWorkspaceMouseEvent event;
    event.type = MvWorkspaceMouseEvent::Motion;
    int step = 0;
    for (auto _ : state)
    {
        // Neither stride shares a factor with 1,000, so the first 1,000 moves land on different
        // points: step 30 gives (111, 591).
        event.x = 1 + (step * 37) % kSide;
        event.y = 1 + (step * 53) % kSide;
        ++step;
        MvWorkspaceRefreshFlags flags = 0;
        benchmark::DoNotOptimize(workspace.OnMouse(event, flags, false));
    }
    state.SetItemsProcessed(state.iterations());
}

void DragMovesOnAPosingSlider(benchmark::State& state)
{
    Studio studio;
    MvWorkspace workspace("Bench");
    Fill(workspace, studio.Actor(), 50, 5, 1);
    MvWorkspaceMouseEvent event;
    event.type = MvWorkspaceMouseEvent::LeftDown;
    // The cells are 200 by 100 pixels and start at 1, so (101, 51) is the middle of a slider in
    // the first column. The press is sent once, outside the timed loop.
    event.x = 101;
    event.y = 51;
    event.leftIsDown = true;
    MvWorkspaceRefreshFlags flags = 0;
    workspace.OnMouse(event, flags, false);
    event.type = MvWorkspaceMouseEvent::Motion;
    int step = 0;
    for (auto _ : state)
    {
        // Runs x from 20 to 179 and jumps back. The slider is 180 pixels wide around 101, so the
        // pointer stays within its width.
        event.x = 20 + (step++ % 160);
        flags = 0;
        benchmark::DoNotOptimize(workspace.OnMouse(event, flags, false));
    }
    state.SetItemsProcessed(state.iterations());
}

void DrawFiveHundredAgainstFifty(benchmark::State& state)
{
    if (!MvStartGuiToolkit())
    {
        state.SkipWithError("no display");
        return;
    }
    Studio studio;
    MvWorkspace many("Many"), few("Few");
    // The cells are 100 by 20 pixels here and 200 by 100 below, so the sliders differ in size as
    // well as in number.
    Fill(many, studio.Actor(), 500, 10, 0);
    Fill(few, studio.Actor(), 50, 5, 0);
    wxBitmap bitmap(kSide + 2, kSide + 2);
    wxMemoryDC dc(bitmap);
    ReportAlternatingRatio(state, [&] { many.Draw(dc, false); }, [&] { few.Draw(dc, false); });
}

}  // namespace

BENCHMARK(HoverMovesOverFiftySliders);
BENCHMARK(DragMovesOnAPosingSlider);
BENCHMARK(DrawFiveHundredAgainstFifty)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
