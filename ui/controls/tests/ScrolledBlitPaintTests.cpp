// Blit scrolling of the second scrolled window in a real window (under
// xvfb-run): after line, page and large steps on both axes, moving the
// painted content and repainting only the exposed strips must leave the
// same picture as painting the whole view at the new position.

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include <wx/app.h>
#include <wx/utils.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvScrolledWindow2.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvNumberedGrid.h"
#include "ui/controls/testing/MvScreenshot.h"

using namespace KelbruEnt::Mien;

namespace
{

constexpr int kCellWidth = kMvGridCellWidth;
constexpr int kCellHeight = kMvGridCellHeight;
constexpr int kColumns = 20;
constexpr int kRows = 60;

void PaintGrid(wxDC& dc, const wxRect& visible) { MvPaintNumberedGrid(dc, visible, kColumns, kRows); }

class ScrolledBlit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
        frame = new wxFrame(nullptr, wxID_ANY, "blit scrolling", wxDefaultPosition, wxSize(500, 400));
        // On a panel: a frame's only child would fill the frame.
        wxPanel* panel = new wxPanel(frame);
        window = new MvScrolledWindow2(panel, wxID_ANY, wxPoint(0, 0), wxSize(336, 216));
        window->SetBackgroundColour(*wxWHITE);
        // The window, not the fixture: a destroyed frame is deleted when the
        // toolkit is idle, and may still paint during the next test.
        window->Bind(wxEVT_PAINT, [shown = window, painted = painted](wxPaintEvent&) {
            painted->Union(shown->GetUpdateRegion());
            wxPaintDC dc(shown);
            shown->PrepareDC(dc);
            PaintGrid(dc, VisibleOf(*shown));
        });
        window->SetVirtualSize(kColumns * kCellWidth, kRows * kCellHeight);
        frame->Show();
        // Mapping and the first exposure come through the event loop.
        Pump();
        window->Update();
    }
    void TearDown() override
    {
        if (frame)
            frame->Destroy();
        // The mapped frame's late events are handled here, not in the
        // next test.
        Pump();
    }
    static void Pump()
    {
        for (int i = 0; i < 50; ++i)
        {
            wxYield();
            wxMilliSleep(5);
        }
        wxTheApp->ProcessPendingEvents();
    }

    static wxRect VisibleOf(const MvScrolledWindow2& shown)
    {
        return wxRect(wxPoint(shown.GetScrollPos(wxHORIZONTAL), shown.GetScrollPos(wxVERTICAL)),
                      shown.GetViewSize());
    }
    wxRect Visible() const { return VisibleOf(*window); }
    // What the window shows now in its view (the bars excluded), read
    // from the display through the drawing library the toolkit has already
    // loaded: not through the toolkit's DC read-back the blit itself uses,
    // so a read-back that gives nothing cannot hide in both pictures.
    wxImage OnScreen() const
    {
        using FromWindow = void* (*)(void*, int, int, int, int);
        using Pixels = unsigned char* (*)(const void*);
        using Int = int (*)(const void*);
        using Unref = void (*)(void*);
        const auto fromWindow = reinterpret_cast<FromWindow>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_from_window"));
        const auto pixels = reinterpret_cast<Pixels>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_pixels"));
        const auto rowStride = reinterpret_cast<Int>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_rowstride"));
        const auto channels = reinterpret_cast<Int>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_n_channels"));
        const auto unref = reinterpret_cast<Unref>(dlsym(RTLD_DEFAULT, "g_object_unref"));
        const wxSize view = window->GetViewSize();
        if (!fromWindow || !pixels || !rowStride || !channels || !unref)
            return wxImage();
        void* pixbuf = fromWindow(window->GTKGetDrawingWindow(), 0, 0, view.x, view.y);
        if (!pixbuf)
            return wxImage();
        wxImage image(view.x, view.y);
        const unsigned char* data = pixels(pixbuf);
        const int stride = rowStride(pixbuf);
        const int step = channels(pixbuf);
        for (int y = 0; y < view.y; ++y)
            for (int x = 0; x < view.x; ++x)
            {
                const unsigned char* p = data + y * stride + x * step;
                image.SetRGB(x, y, p[0], p[1], p[2]);
            }
        unref(pixbuf);
        return image;
    }
    wxFrame* frame = nullptr;
    MvScrolledWindow2* window = nullptr;
    // What the owner was asked to paint, in view coordinates.
    std::shared_ptr<wxRegion> painted = std::make_shared<wxRegion>();
};

TEST_F(ScrolledBlit, BlitStepsLeaveTheSamePictureAsAFullRepaint)
{
    ASSERT_TRUE(window->GetVerticalBar()->IsShown());
    ASSERT_TRUE(window->GetHorizontalBar()->IsShown());
    const wxSize view = window->GetViewSize();
    ASSERT_EQ(view, wxSize(320, 200));
    struct Step
    {
        const char* name;
        int orientation;
        int change;
    };
    // Lines, pages, back again, part of a cell, and steps of the view's
    // size or more (nothing kept).
    const std::vector<Step> steps = {
        {"one line down", wxVERTICAL, kCellHeight},
        {"three lines down", wxVERTICAL, 3 * kCellHeight},
        {"a page down", wxVERTICAL, view.y},
        {"two lines up", wxVERTICAL, -2 * kCellHeight},
        {"seven pixels down", wxVERTICAL, 7},
        {"one column right", wxHORIZONTAL, kCellWidth},
        {"a page right", wxHORIZONTAL, view.x},
        {"half a column left", wxHORIZONTAL, -kCellWidth / 2},
        {"two pages down", wxVERTICAL, 2 * view.y},
        {"a page up", wxVERTICAL, -view.y},
        {"more than the view left", wxHORIZONTAL, -(view.x + 40)},
        {"three columns right", wxHORIZONTAL, 3 * kCellWidth},
    };
    for (const Step& step : steps)
    {
        MvScrollBar* bar = step.orientation == wxVERTICAL ? window->GetVerticalBar() : window->GetHorizontalBar();
        const int before = bar->GetThumbPosition();
        painted->Clear();
        bar->SetThumbPosition(before + step.change);
        ASSERT_EQ(bar->GetThumbPosition(), before + step.change) << step.name << ": stays inside the range";
        window->Update();
        // In the view only the strip the content moved away from is painted
        // again (the toolkit also has the owner paint under the bars it
        // redraws).
        const bool vertical = step.orientation == wxVERTICAL;
        const int moved = std::min(std::abs(step.change), vertical ? view.y : view.x);
        const int keptLength = (vertical ? view.y : view.x) - moved;
        const wxRect exposed = vertical ? wxRect(0, step.change > 0 ? keptLength : 0, view.x, moved)
                                        : wxRect(step.change > 0 ? keptLength : 0, 0, moved, view.y);
        wxRegion paintedInView(*painted);
        paintedInView.Intersect(wxRect(view));
        EXPECT_EQ(paintedInView.GetBox(), exposed) << step.name;
        const wxImage blitted = OnScreen();
        // The same window painted whole at the same position: the same
        // drawing path, so the pictures must agree to the pixel.
        window->Refresh(true);
        window->Update();
        const wxImage repainted = OnScreen();
        ASSERT_TRUE(blitted.IsOk()) << "the display cannot be read";
        ASSERT_EQ(blitted.GetSize(), repainted.GetSize());
        long differing = 0;
        for (int y = 0; y < blitted.GetHeight(); ++y)
            for (int x = 0; x < blitted.GetWidth(); ++x)
                differing += blitted.GetRed(x, y) != repainted.GetRed(x, y) ||
                             blitted.GetGreen(x, y) != repainted.GetGreen(x, y) ||
                             blitted.GetBlue(x, y) != repainted.GetBlue(x, y);
        EXPECT_EQ(differing, 0) << step.name << " at " << Visible().x << "," << Visible().y;
        if (differing != 0)
        {
            blitted.SaveFile(std::string(MV_FAILURE_FOLDER) + "/blit-" + step.name + ".png", wxBITMAP_TYPE_PNG);
            repainted.SaveFile(std::string(MV_FAILURE_FOLDER) + "/repaint-" + step.name + ".png", wxBITMAP_TYPE_PNG);
        }
    }
    // Where the steps end: rows 20 to 28, columns 4 to 7, after the
    // last blit.
    ASSERT_EQ(Visible().GetPosition(), wxPoint(240, 455));
    const MvScreenshotResult result =
        MvCompareScreenshot(OnScreen(), MV_REFERENCE_FOLDER, "scrolled-blit", MV_FAILURE_FOLDER);
    EXPECT_TRUE(result.matches) << result.message;
}

}  // namespace
