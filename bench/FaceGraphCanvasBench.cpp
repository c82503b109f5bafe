// The face graph canvas's costs, each as a ratio alternated in one run
// (painting needs a display: run under xvfb-run): painting 1,000 nodes
// against 100 at zoom 1 and at zoom 40, 100 nodes all off screen against
// all on screen, a link thumbnail 400 pixels wide against 200 (about 2: one
// sample per column; 200 is below the detailed mode's width, so both draw
// the thumbnail the link sheets draw per cell), and the Graphviz layout of
// 200 nodes against 50.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "bench/MvBenchRatio.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/core/testing/MvCaptureListener.h"
#include "runtime/sdk/MvSDK.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/widgets/facegraph/MvFaceGraphCanvas.h"
#include "ui/widgets/facegraph/MvFaceGraphPainter.h"
#include "ui/widgets/facegraph/MvGraphLayoutPlugin.h"
#include "ui/widgets/facegraph/MvLinkFunctionBitmap.h"
#include "workspace/MvWorkspaceManager.h"

using namespace KelbruEnt::Mien;

namespace {

// Times canvas painting into a memory bitmap, link thumbnails and the layout plug-in, alternating
// two cases of different cost. Scene ties a generated graph, a window stub, a canvas and a painter
// together; the paint benchmarks set each scene's view, then paint both through one shared device
// context. Runtime must be declared before the scenes, so that they are gone when the SDK shuts
// down. This one size serves as client area, canvas size and bitmap size.
const wxSize kClient(900, 560);

struct Runtime
{
    // The SDK is handed a pointer to log. As a member, log is built before this body and destroyed
    // after the destructor's, so it outlives the SDK.
    Runtime() { MvSDKStartup(&log, 2); }
    ~Runtime()
    {
        // Goes first, while the SDK is still up.
        MvWorkspaceManager::Destroy();
        MvSDKShutdown();
    }
    MvTesting::MvCaptureListener log;
};

// Answers the canvas without a real window: the client area is fixed, requests are dropped and
// questions get a no. Repaint does nothing, so painting happens only when a benchmark asks for it.
class NoWindow : public MvFaceGraphCanvasWindow
{
public:
    MvRect GetClientRect() const override { return MvRect{0, 0, kClient.GetWidth(), kClient.GetHeight()}; }
    void Repaint() override {}
    bool HasCapture() const override { return false; }
    void CaptureMouse() override {}
    void ReleaseMouse() override {}
    bool IsEdgeTimerRunning() const override { return false; }
    void StartEdgeTimer() override {}
    void StopEdgeTimer() override {}
    void WarpPointer(int32_t, int32_t) override {}
    void ShowMessage(const MvString&, const MvString&, bool) override {}
    bool AskNewNodeName(MvString&) override { return false; }
    void ShowMenu(const MvFaceGraphMenu&, MvPoint) override {}
    void StopTransition() override {}
    void EditLink(const MvName&, const MvName&) override {}
    void OpenOptions() override {}
    bool BuildLinkPreview(const MvFaceGraphLinkPreviewRequest&) override { return false; }
    void StartTransitionTimer() override {}
    void StopTransitionTimer() override {}
};

// count combiners in a grid of rows of 20, each fed by the one before it,
// laid out as the canvas holds them.
struct Scene
{
    explicit Scene(int count) : canvas(nullptr, window)
    {
        for (int i = 0; i < count; ++i)
        {
            auto* node = new MvCombinerNode;
            node->SetName(MvName(("node_" + std::to_string(i)).c_str()));
            graph.AddNode(node);
        }
        // A chain: count nodes give count - 1 links. The link into a row's first node crosses the
        // whole grid, as node 20 at x = 0 is fed by node 19 at x = 4180.
        for (int i = 1; i < count; ++i)
            graph.Link(graph.GetNode(i)->GetName(), graph.GetNode(i - 1)->GetName(), MvName("linear"),
                       MvArray<float>());
        canvas.GetLayout().SetFaceGraph(&graph);
        for (int i = 0; i < count; ++i)
        {
            MvFaceGraphNodeUserData* record = canvas.GetLayout().Record(graph.GetNode(i));
            // Node 45 lands in column 5 of row 2, at (1100, 360).
            record->x = (i % 20) * 220;
            record->y = (i / 20) * 180;
        }
        // Comes after the loop, so that the connectors are placed from the final node positions.
        canvas.GetLayout().PlaceConnectors();
        canvas.OnSize(kClient.GetWidth(), kClient.GetHeight());
    }
    // The layout was given a pointer to graph, so it is detached here, while the members are still
    // alive.
    ~Scene() { canvas.GetLayout().DetachFaceGraph(); }
    // The point (2200, 450) lies inside the grid of 100 nodes (5 rows, y up to 720) as well as
    // that of 1,000 (50 rows), so both views are centred on nodes.
    void Zoom(float zoom) { canvas.GetView().CentreOn(2200, 450, zoom, window.GetClientRect()); }
    void Paint(wxDC& dc) { painter.Paint(dc, kClient, canvas); }

    MvFaceGraph graph;
    // Declared before canvas, which is constructed with it, so that it also outlives the canvas.
    NoWindow window;
    MvFaceGraphCanvas canvas;
    MvFaceGraphPainter painter;
};

void PaintThousandAgainstHundred(benchmark::State& state)
{
    // Comes before any bitmap or device context is made. SkipWithError does not leave the
    // function, so the return is needed too.
    if (!MvStartGuiToolkit())
    {
        state.SkipWithError("no display");
        return;
    }
    Runtime runtime;
    Scene thousand(1000), hundred(100);
    const float zoom = static_cast<float>(state.range(0));
    thousand.Zoom(zoom);
    hundred.Zoom(zoom);
    // Declared before dc, so that the context drawing into it is destroyed first.
    wxBitmap bitmap(kClient);
    wxMemoryDC dc(bitmap);
    ReportAlternatingRatio(state, [&] { thousand.Paint(dc); }, [&] { hundred.Paint(dc); });
}

void PaintOffScreenAgainstOnScreen(benchmark::State& state)
{
    if (!MvStartGuiToolkit())
    {
        state.SkipWithError("no display");
        return;
    }
    Runtime runtime;
    Scene off(100), on(100);
    // Node coordinates are 0 or more, so this centre leaves the view far from the grid.
    off.canvas.GetView().CentreOn(-100000, -100000, 1.0f, off.window.GetClientRect());
    // The last column starts at 19 * 220 = 4180, well beyond the 900-pixel client width; zoom 5
    // brings the full rows into view.
    on.Zoom(5.0f);
    wxBitmap bitmap(kClient);
    wxMemoryDC dc(bitmap);
    ReportAlternatingRatio(state, [&] { off.Paint(dc); }, [&] { on.Paint(dc); });
}

void LinkBitmap400Against200(benchmark::State& state)
{
    if (!MvStartGuiToolkit())
    {
        state.SkipWithError("no display");
        return;
    }
    Runtime runtime;
    const float params[2] = {1.0f, 0.0f};
    auto draw = [&](int width) {
        // The height stays at 150, so only the width differs between the two cases. DoNotOptimize
        // keeps the unused bitmap from being discarded.
        benchmark::DoNotOptimize(MvCreateLinkFunctionBitmap(2, params, 2, wxSize(width, 150), -1, 1,
                                                            wxColour(170, 170, 175), -1, 1, false,
                                                            wxColour(100, 100, 100), *wxBLACK, *wxWHITE, "x", "y"));
    };
    ReportAlternatingRatio(state, [&] { draw(400); }, [&] { draw(200); });
}

void DotTwoHundredAgainstFifty(benchmark::State& state)
{
#ifdef MV_GRAPH_LAYOUT_PLUGIN
    // Nothing is painted here, so there is no display check. The graphs are chains of 199 and 49
    // links.
    Runtime runtime;
    Scene big(200), small(50);
    std::string error;
    ReportAlternatingRatio(
        state, [&] { MvRunGraphLayoutPlugin(MV_GRAPH_LAYOUT_PLUGIN, &big.graph, error); },
        [&] { MvRunGraphLayoutPlugin(MV_GRAPH_LAYOUT_PLUGIN, &small.graph, error); });
#else
    state.SkipWithError("the layout plug-in is not built");
#endif
}

}  // namespace

// The argument is the zoom, given as an integer and cast to float in the benchmark.
BENCHMARK(PaintThousandAgainstHundred)->Arg(1)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(PaintOffScreenAgainstOnScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(LinkBitmap400Against200)->Unit(benchmark::kMillisecond);
BENCHMARK(DotTwoHundredAgainstFifty)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
