// The face graph side panels' costs, each as a ratio alternated in one run
// (they paint: run under xvfb-run): a link sheet's 20 curve cells against
// the same 20 rows drawn as plain text, the mapping grid's rebuild with 100
// targets against 10 (about 10: one cell per phoneme and target), and the
// node list's paint with 10,000 names against 100 (about 1: only the rows
// in view are drawn).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "bench/MvBenchRatio.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "runtime/core/testing/MvCaptureListener.h"
#include "runtime/sdk/MvSDK.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/widgets/facegraphpanels/MvNodeLinkPropertiesWidget.h"
#include "ui/widgets/facegraphpanels/MvNodeListControl.h"
#include "ui/widgets/mapping/MvMappingWidget.h"

using namespace KelbruEnt::Mien;

namespace {

// Ties the SDK's lifetime to a scope. The log is a member, so it exists before startup receives
// its address and is destroyed only after the shutdown in the destructor. Each benchmark declares
// this before its graph, maps and windows, so those go out of scope first.
struct Runtime
{
    Runtime() { MvSDKStartup(&log, 2); }
    ~Runtime() { MvSDKShutdown(); }
    MvTesting::MvCaptureListener log;
};

// Owns a top-level window through wxWidgets' own Destroy() instead of delete. Windows created with
// it as parent belong to it, which is why the grid, widgets and lists made with new below have no
// matching delete.
struct Frame
{
    Frame() : frame(new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(900, 700))) {}
    ~Frame() { frame->Destroy(); }
    wxFrame* frame;
};

void LinkSheetCurvesAgainstPlainRows(benchmark::State& state)
{
    // Must come before any window, bitmap or device context is made. On failure the benchmark is
    // marked as skipped and returns before its timing loop.
    if (!MvStartGuiToolkit())
    {
        state.SkipWithError("no display");
        return;
    }
    Runtime runtime;
    MvFaceGraph graph;
    auto* source = new MvCombinerNode;
    source->SetName(MvName("driver"));
    graph.AddNode(source);
    const char* functions[] = {"linear", "quadratic", "cubic", "negate", "corrective"};
    // The functions repeat every five rows, so each of the five shapes is drawn on four of the 20
    // rows. Target 7 gets index 7 % 5 = 2, "cubic".
    for (int i = 0; i < 20; ++i)
    {
        auto* target = new MvMorphTargetNode;
        target->SetName(MvName(("target_" + std::to_string(i)).c_str()));
        graph.AddNode(target);
        graph.Link(target->GetName(), source->GetName(), MvName(functions[i % 5]), MvArray<float>());
    }
    Frame frame;
    wxGrid* grid = new wxGrid(frame.frame, wxID_ANY);
    grid->CreateGrid(20, 2);
    // The cell text joins the two names of a link made above, target first: row 7 reads
    // "target_7?driver". Both renderers draw from these same cells.
    for (int i = 0; i < 20; ++i)
        grid->SetCellValue(i, 1, wxString::Format("target_%d?driver", i));
    // Both renderers live on the stack and are passed straight to Draw. They are never set on the
    // grid, whose reference counting would otherwise delete them.
    MvLinkFnRenderer curves(&graph);
    wxGridCellStringRenderer text;
    // This returns a counted reference, released by the DecRef after the timing. One attribute
    // serves all 20 rows, so attribute look-ups stay out of the measured time.
    wxGridCellAttr* attributes = grid->GetOrCreateCellAttr(0, 1);
    wxBitmap bitmap(300, 30 * 20);
    wxMemoryDC dc(bitmap);
    // Both sides of the ratio go through this one lambda with the same rectangles, so only the
    // renderer differs. Row 19 covers y 570 to 600, just inside the bitmap.
    const auto paint = [&](wxGridCellRenderer& renderer) {
        for (int row = 0; row < 20; ++row)
            renderer.Draw(*grid, *attributes, dc, wxRect(0, row * 30, 296, 30), row, 1, false);
    };
    ReportAlternatingRatio(state, [&] { paint(curves); }, [&] { paint(text); });
    attributes->DecRef();
}

void MappingRebuildHundredAgainstTen(benchmark::State& state)
{
    if (!MvStartGuiToolkit())
    {
        state.SkipWithError("no display");
        return;
    }
    Runtime runtime;
    const auto makeMap = [](int targets) {
        MvPhonemeMap map;
        // Phonemes 1, 4, ... 64 make 22 per target, so the large map holds 2,200 amounts and the
        // small one 220. Amounts run from 0.25 (phoneme 7) to 0.31 (phoneme 13), so none is zero.
        for (int t = 0; t < targets; ++t)
            for (int phoneme = 1; phoneme <= 64; phoneme += 3)
                map.SetMappingAmount(static_cast<MvPhoneme>(phoneme), ("target_" + std::to_string(t)).c_str(),
                                     0.25f + 0.01f * static_cast<float>(phoneme % 7));
        return map;
    };
    // The widgets' models are given the addresses of these maps, so both must stay alive and in
    // place through every Rebuild.
    const MvPhonemeMap hundredMap = makeMap(100);
    const MvPhonemeMap tenMap = makeMap(10);
    Frame frame;
    MvMappingWidget* hundred = new MvMappingWidget(frame.frame, nullptr);
    MvMappingWidget* ten = new MvMappingWidget(frame.frame, nullptr);
    hundred->GetModel().SetMap(&hundredMap);
    ten->GetModel().SetMap(&tenMap);
    ReportAlternatingRatio(state, [&] { hundred->Rebuild(); }, [&] { ten->Rebuild(); });
}

void NodeListTenThousandAgainstHundred(benchmark::State& state)
{
    if (!MvStartGuiToolkit())
    {
        state.SkipWithError("no display");
        return;
    }
    Runtime runtime;
    Frame frame;
    // Both lists have the same size, so they have the same room for rows and differ only in how
    // many names they hold.
    MvNodeListControl* large = new MvNodeListControl(frame.frame, wxID_ANY, wxPoint(0, 0), wxSize(220, 600));
    MvNodeListControl* small = new MvNodeListControl(frame.frame, wxID_ANY, wxPoint(230, 0), wxSize(220, 600));
    for (int i = 0; i < 10000; ++i)
        large->Append(wxString::Format("node_%05d", i));
    for (int i = 0; i < 100; ++i)
        small->Append(wxString::Format("node_%05d", i));
    // Selecting every third row (3,334 of the 10,000, 34 of the 100) gives both lists the same
    // pattern of selected and plain rows at the top.
    for (int i = 0; i < 10000; i += 3)
        large->SetSelected(i, true);
    for (int i = 0; i < 100; i += 3)
        small->SetSelected(i, true);
    wxBitmap bitmap(220, 600);
    wxMemoryDC dc(bitmap);
    ReportAlternatingRatio(state, [&] { large->PaintTo(dc); }, [&] { small->PaintTo(dc); });
}

}  // namespace

BENCHMARK(LinkSheetCurvesAgainstPlainRows)->Unit(benchmark::kMillisecond);
BENCHMARK(MappingRebuildHundredAgainstTen)->Unit(benchmark::kMillisecond);
BENCHMARK(NodeListTenThousandAgainstHundred)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
