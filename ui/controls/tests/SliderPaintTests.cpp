// The themed slider in a real window (under xvfb-run): the two drag events
// through the toolkit, and a gallery of ranges and states.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvSlider.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvPaintTest.h"
#include "ui/controls/testing/MvScreenshot.h"

using namespace KelbruEnt::Mien;

namespace
{

class SliderPaint : public MvPaintTest
{
protected:
    SliderPaint() : MvPaintTest("sliders", wxPoint(50, 50), wxSize(400, 300), false) {}

};

TEST_F(SliderPaint, ADragSendsThumbTrackThenSliderUpdated)
{
    MvSlider slider(panel, 88, 0, -10, 10, wxPoint(0, 0), wxSize(104, 20));
    std::vector<std::pair<wxEventType, int>> received;
    panel->Bind(wxEVT_SCROLL_THUMBTRACK, [&](wxScrollEvent& e) {
        received.emplace_back(e.GetEventType(), e.GetPosition());
        EXPECT_EQ(e.GetId(), 88);
    });
    panel->Bind(wxEVT_COMMAND_SLIDER_UPDATED, [&](wxCommandEvent& e) {
        received.emplace_back(e.GetEventType(), e.GetInt());
        EXPECT_EQ(e.GetEventObject(), &slider);
    });
    slider.HandleMouse(MvSliderMouse::LeftDown, 78, true);
    slider.HandleMouse(MvSliderMouse::LeftUp, 78, false);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], std::make_pair(static_cast<wxEventType>(wxEVT_SCROLL_THUMBTRACK), 5));
    EXPECT_EQ(received[1], std::make_pair(static_cast<wxEventType>(wxEVT_COMMAND_SLIDER_UPDATED), 5));
    EXPECT_FALSE(slider.HasCapture());
    EXPECT_EQ(slider.GetThumbLength(), 4);
}

TEST_F(SliderPaint, TheGalleryMatchesItsPicture)
{
    struct Shown
    {
        const char* name;
        int value;
        int minimum;
        int maximum;
        std::function<void(MvSlider&)> set;
    };
    const std::vector<Shown> states = {
        {"idle 5 of -10..10", 5, -10, 10, [](MvSlider&) {}},
        {"pressed -10", 0, -10, 10,
         [](MvSlider& s) { s.HandleMouse(MvSliderMouse::LeftDown, 0, true); }},
        {"35 of 20..50", 35, 20, 50, [](MvSlider&) {}},
        {"-30 of -50..-20", -30, -50, -20, [](MvSlider&) {}},
        {"disabled", 5, -10, 10, [](MvSlider& s) { s.Enable(false); }},
        {"range 0", 3, 3, 3, [](MvSlider&) {}},
    };
    const int height = 10 + 30 * int(states.size());
    const wxImage picture = MvRenderToImage(300, height, [&](wxDC& dc) {
        MvFillRectangle(dc, wxRect(0, 0, 300, height), MvPaletteColour(MvPaletteEntry::UIFaceColour));
        dc.SetFont(MvTestFont(9));
        dc.SetTextForeground(MvPaletteColour(MvPaletteEntry::BaseColour8));
        int y = 6;
        for (const Shown& shown : states)
        {
            dc.DrawText(shown.name, 8, y + 2);
            MvSlider slider(panel, wxID_ANY, shown.value, shown.minimum, shown.maximum, wxPoint(0, 0),
                            wxSize(150, 20));
            shown.set(slider);
            const wxImage image = MvRenderToImage(150, 20, [&](wxDC& d) { slider.PaintTo(d); });
            dc.DrawBitmap(wxBitmap(image), 140, y);
            if (slider.HasCapture())
                slider.ReleaseMouse();
            y += 30;
        }
    });
    const MvScreenshotResult result = MvCompareScreenshot(picture, MV_REFERENCE_FOLDER, "sliders", MV_FAILURE_FOLDER);
    EXPECT_TRUE(result.matches) << result.message;
}

}  // namespace
