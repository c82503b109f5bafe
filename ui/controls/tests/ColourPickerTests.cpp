// The colour picker in real windows (under xvfb-run): the change event only
// on a change, the panel's picks and margins, the button's swatch with its
// mask, the "More Colours..." box marked for a colour outside the table, a
// picture of the open panel, and a swatch picked through the X server.

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/tooltip.h>
#include <wx/utils.h>

#include "session/MvColourMap.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvScreenshot.h"
#include "ui/controls/wxColourPanel.h"
#include "ui/controls/wxColourPickerExt.h"

extern char** environ;

using namespace KelbruEnt::Mien;

namespace
{

// The centre of swatch i in panel coordinates.
wxPoint Swatch(int index)
{
    // Eight swatches to a row, 18 apart after a margin of 3. Index 13 is column 5 of row 1, with
    // its centre at (102, 30).
    return wxPoint(3 + 18 * (index % 8) + 9, 3 + 18 * (index / 8) + 9);
}

wxColour Pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// The theme's selection colour comes back from a memory DC a few steps off.
bool Near(const wxColour& a, const wxColour& b)
{
    return std::abs(a.Red() - b.Red()) <= 16 && std::abs(a.Green() - b.Green()) <= 16 &&
           std::abs(a.Blue() - b.Blue()) <= 16;
}

// Each test gets a real frame with one picker in it. The handler on the parent panel records the
// colour of each change event, so tests count events through the changes list and clear it after
// their own setup calls.
class ColourPicker : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The skip leaves SetUp before any window exists, and frame stays null.
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
        frame = new wxFrame(nullptr, wxID_ANY, "picker", wxPoint(100, 100), wxSize(400, 300));
        panel = new wxPanel(frame);
        picker = new wxColourPickerExt(panel, 77);
        picker->SetSize(20, 20, 60, 30);
        panel->Bind(MV_EVT_COLOUR_PICKER_EXT_CHANGED, [this](wxColourPickerExtEvent& event) {
            EXPECT_EQ(event.GetId(), 77);
            EXPECT_EQ(event.GetEventObject(), picker);
            changes.push_back(event.GetColour());
        });
        frame->Show();
        MvSettleEvents();
    }
    void TearDown() override
    {
        // TearDown runs after a skipped SetUp too, when there is no frame to destroy.
        if (!frame)
            return;
        // Destroy on a frame only queues the deletion, so events have to run before the next test.
        // The panel and the picker go with the frame, their parent.
        frame->Destroy();
        MvSettleEvents();
    }
    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
    wxColourPickerExt* picker = nullptr;
    std::vector<wxColour> changes;
};

TEST_F(ColourPicker, TheChangeEventComesOnlyWithANewColour)
{
    EXPECT_EQ(picker->GetColour(), *wxWHITE);
    picker->SetColour(*wxWHITE);
    EXPECT_TRUE(changes.empty());
    picker->SetColour(wxColour(255, 205, 153));
    // The same colour again must not add a second event, which the count of 1 below checks.
    picker->SetColour(wxColour(255, 205, 153));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], wxColour(255, 205, 153));
}

TEST_F(ColourPicker, PickingASwatchTheCurrentOneAndTheMargin)
{
    picker->SetColour(wxColour(255, 0, 0));
    // Setting red has sent an event of its own, which would spoil the checks for none.
    changes.clear();
    wxColourPanel* colours = picker->GetPanel();
    picker->OpenPanel();
    MvSettleEvents();
    // The panel opens with its top left corner at the picker's bottom left corner. The test that
    // moves the real pointer works out its target from this rule.
    EXPECT_EQ(colours->GetScreenPosition(), picker->ClientToScreen(wxPoint(0, picker->GetClientSize().y)));
    colours->HandleRelease(Swatch(16));  // "Red": already the colour
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(colours->IsShown());
    picker->OpenPanel();
    // (148 - 3) / 18 is 8, one past the last column. Releasing there closes the panel without a
    // pick, just as picking the current colour does.
    colours->HandleRelease(wxPoint(148, 50));  // the right margin
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(colours->IsShown());
    EXPECT_EQ(picker->GetColour(), wxColour(255, 0, 0));
    picker->OpenPanel();
    colours->HandleRelease(Swatch(23));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], wxColour(152, 153, 153)) << "Grey 40% as it stands";
}

TEST_F(ColourPicker, TheHoveredSwatchAndTheMoreBox)
{
    wxColourPanel* colours = picker->GetPanel();
    // The handlers are called directly, so hovering is tested without opening the panel or moving
    // a pointer.
    colours->HandleMotion(Swatch(9));
    EXPECT_EQ(colours->GetHoverColour(), wxColour(255, 102, 0));
    ASSERT_NE(colours->GetToolTip(), nullptr);
    EXPECT_EQ(colours->GetToolTip()->GetTip(), "Orange");
    colours->HandleMotion(wxPoint(70, 110));
    EXPECT_TRUE(colours->IsOverMore());
    // The box and the swatches exclude each other: moving onto the box clears the hovered colour,
    // or both would seem to be under the pointer.
    EXPECT_FALSE(colours->GetHoverColour().IsOk());
    EXPECT_EQ(colours->GetToolTip()->GetTip(), "More colours");
    colours->HandleLeave();
    EXPECT_FALSE(colours->IsOverMore());
}

TEST_F(ColourPicker, AColourOutsideTheTableMarksTheMoreBox)
{
    wxColourPanel* colours = picker->GetPanel();
    const wxSize size = colours->GetClientSize();
    const wxColour system = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    // Only the three colour channels are kept, as Near compares no others.
    const wxColour highlight(system.Red(), system.Green(), system.Blue());
    colours->SetSelectedColour(wxColour(1, 2, 3));
    const wxImage outside = MvRenderToImage(size.x, size.y, [&](wxDC& dc) { colours->PaintTo(dc); });
    EXPECT_TRUE(Near(Pixel(outside, 6, 96), highlight)) << "the box's outline";
    colours->SetSelectedColour(wxColour(0, 128, 0));
    const wxImage inside = MvRenderToImage(size.x, size.y, [&](wxDC& dc) { colours->PaintTo(dc); });
    EXPECT_FALSE(Near(Pixel(inside, 6, 96), highlight)) << "no box when a swatch matched";
    // Green is index 11, column 3 of row 1, so its cell has its corner at (57, 21), and the
    // selection's outline passes through that corner.
    EXPECT_TRUE(Near(Pixel(inside, 3 + 18 * 3, 3 + 18), highlight)) << "the Green swatch's box";
}

TEST_F(ColourPicker, AMagentaColourStillShowsOnTheButton)
{
    wxColour mask;
    // Magenta is normally the mask, the colour drawn as transparent. When the swatch itself is
    // magenta, the mask must be another colour or the swatch would vanish, so grey is handed back
    // through the last argument.
    const wxImage magenta = MvColourPickerSwatchImage(wxSize(60, 30), wxColour(255, 0, 255), false, &mask);
    EXPECT_EQ(mask, wxColour(192, 192, 192));
    EXPECT_EQ(Pixel(magenta, 5, 5), wxColour(255, 0, 255));
    EXPECT_EQ(Pixel(magenta, 0, 5), *wxBLACK) << "border";
    EXPECT_EQ(Pixel(magenta, 60 - 16, (30 - 14) / 2), *wxBLACK) << "the arrow";
    const wxImage plain = MvColourPickerSwatchImage(wxSize(60, 30), wxColour(10, 20, 30), false, &mask);
    EXPECT_EQ(mask, wxColour(255, 0, 255));
    // The image is 10 smaller than the button each way. For the button of 8 that would give -2, so
    // the size is held to at least 1.
    EXPECT_EQ(plain.GetWidth(), 50);
    EXPECT_EQ(plain.GetHeight(), 20);
    const wxImage tiny = MvColourPickerSwatchImage(wxSize(8, 8), *wxRED, false);
    EXPECT_EQ(tiny.GetWidth(), 1);
    const wxImage disabled = MvColourPickerSwatchImage(wxSize(60, 30), wxColour(10, 20, 30), true, &mask);
    // The pixel equals the mask, so the swatch area is left transparent on a disabled button.
    EXPECT_EQ(Pixel(disabled, 5, 5), wxColour(255, 0, 255)) << "no colour in the disabled variant";
}

TEST_F(ColourPicker, TheOpenPanelWithItsSelectedAndHoveredSwatches)
{
    wxColourPanel* colours = picker->GetPanel();
    colours->SetSelectedColour(wxColour(51, 153, 102));
    colours->HandleMotion(Swatch(29));
    const wxSize size = colours->GetClientSize();
    // The size is fixed first, because a panel of another size can't match the stored picture and
    // the rest of the test would say little.
    ASSERT_EQ(size, wxSize(150, 125));
    const wxImage picture = MvRenderToImage(size.x, size.y, [&](wxDC& dc) { colours->PaintTo(dc); });
    const MvScreenshotResult result =
        MvCompareScreenshot(picture, MV_REFERENCE_FOLDER, "colour-panel", MV_FAILURE_FOLDER);
    EXPECT_TRUE(result.matches) << result.message;
}

TEST_F(ColourPicker, APersonOpensThePanelAndPicksASwatch)
{
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no xdotool";
    frame->Raise();
    MvSettleEvents(20);
    const wxPoint button = picker->ClientToScreen(wxPoint(20, 15));
    // The panel isn't open yet, so the target is worked out from where it will appear, under the
    // picker's bottom left corner.
    const wxPoint swatch = picker->ClientToScreen(wxPoint(0, picker->GetClientSize().y)) + Swatch(13);
    // The pauses give the panel time to open and to see the pointer before the second click.
    const std::string line = "xdotool mousemove " + std::to_string(button.x) + " " + std::to_string(button.y) +
                             " sleep 0.3 click 1 sleep 0.8 mousemove " + std::to_string(swatch.x) + " " +
                             std::to_string(swatch.y) + " sleep 0.4 click 1";
    const char* argv[] = {"timeout", "30", "sh", "-c", line.c_str(), nullptr};
    pid_t pid = -1;
    ASSERT_EQ(posix_spawnp(&pid, "timeout", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    int status = 0;
    // The clicks are aimed at this process, so it has to keep handling events while the helper
    // runs. A blocking wait would leave the panel closed until the helper had finished.
    while (waitpid(pid, &status, WNOHANG) == 0)
        MvSettleEvents(1);
    // The last click may still be queued when the helper exits.
    MvSettleEvents(30);
    // If the helper overruns its 30 seconds, timeout ends it with a status other than 0, and the
    // test stops here.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], wxColour(0, 0, 255)) << "Blue";
}

TEST_F(ColourPicker, CancellingTheColourDialogKeepsTheColour)
{
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no xdotool";
    picker->SetColour(wxColour(12, 34, 56));
    changes.clear();
    MvRgbaColour* custom = MvColourMap::GetCustomColours();
    // The pointer leads into the shared custom colours and not a copy, so this sets up what the
    // dialog is given and the check at the end reads the same slot.
    custom[0] = MvRgbaColour(200, 100, 50);
    wxColourPanel* colours = picker->GetPanel();
    picker->OpenPanel();
    MvSettleEvents();
    // Escape reaches whatever window has the focus: the dialog once it shows.
    const char* line = "sleep 2; xdotool key Escape; sleep 1; xdotool key Escape";
    const char* argv[] = {"timeout", "30", "sh", "-c", line, nullptr};
    pid_t pid = -1;
    // The helper has to start before the release below, since that call doesn't return while the
    // dialog is open and nothing else would close it.
    ASSERT_EQ(posix_spawnp(&pid, "timeout", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    colours->HandleRelease(wxPoint(70, 110));  // modal until the helper's Escape
    int status = 0;
    // The dialog may close at the first Escape while the helper still sleeps before its second, so
    // its end is awaited here.
    while (waitpid(pid, &status, WNOHANG) == 0)
        MvSettleEvents(1);
    MvSettleEvents(20);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(picker->GetColour(), wxColour(12, 34, 56));
    EXPECT_EQ(custom[0], MvRgbaColour(200, 100, 50)) << "the custom colours come back as the dialog had them";
}

}  // namespace
