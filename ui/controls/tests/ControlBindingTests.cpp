// The themed controls' run-time bindings (under xvfb-run): each control's
// class-information name and base, creation by name through the toolkit,
// the colour picker's own event type, and the spin field's two arrow
// triangles in a picture.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/utils.h>

#include "ui/controls/MvTextSpinCtrl.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvScreenshot.h"
#include "ui/controls/wxColourPickerExt.h"

using namespace KelbruEnt::Mien;

namespace
{

// Checks what the toolkit learns about the controls at run time, and how one of them paints. The
// class tests look controls up in the toolkit's class table by name and build them under the
// fixture's panel, as code that knows only the name would. The event test needs no control, and
// the arrow test paints into an image, first probing single pixels and then comparing the whole
// picture.
class ControlBindings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
        frame = new wxFrame(nullptr, wxID_ANY, "bindings", wxPoint(50, 50), wxSize(300, 200));
        panel = new wxPanel(frame);
        frame->Show();
    }
    void TearDown() override
    {
        // TearDown also runs after a skipped SetUp, when there is no frame to destroy.
        if (!frame)
            return;
        frame->Destroy();
        // Destroy only schedules a top-level window for deletion; handling the pending events here
        // deletes it before the next test, together with the panel and anything still on it.
        wxTheApp->ProcessPendingEvents();
    }
    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
};

struct ClassCase
{
    const char* name;
    const char* base;
};

TEST_F(ControlBindings, EachControlIsCreatedByItsClassName)
{
    const std::vector<ClassCase> cases = {
        {"MvNotebook", "wxWindow"}, {"MvScrollBar", "wxWindow"}, {"MvScrolledWindow", "wxPanel"},
        {"MvSlider", "wxWindow"},   {"MvTextSpinCtrl", "wxWindow"}, {"MvMenubar", "wxWindow"},
        {"MvScrolledWindow2", "wxPanel"},
    };
    for (const ClassCase& c : cases)
    {
        const wxClassInfo* info = wxClassInfo::FindClass(c.name);
        ASSERT_NE(info, nullptr) << c.name;
        EXPECT_EQ(wxString(info->GetBaseClassName1()), wxString(c.base)) << c.name;
        EXPECT_TRUE(info->IsDynamic()) << c.name;
        // Calls the class's default constructor, which makes the C++ object but no native window
        // yet. That second step is the Create call below.
        wxObject* object = info->CreateObject();
        ASSERT_NE(object, nullptr) << c.name;
        wxWindow* window = wxDynamicCast(object, wxWindow);
        ASSERT_NE(window, nullptr) << c.name;
        EXPECT_TRUE(window->IsKindOf(info));
        // The bare toolkit window under the control: what a resource loader
        // does with a class made by name.
        ASSERT_TRUE(window->wxWindow::Create(panel, wxID_ANY, wxPoint(0, 0), wxSize(60, 20))) << c.name;
        EXPECT_EQ(window->GetParent(), panel);
        // The object came from CreateObject as a raw pointer, so it is freed here instead of
        // staying on the panel for the later cases.
        window->Destroy();
    }
}

TEST_F(ControlBindings, TheTextControlThatForwardsTheWheelIsKnownButNotMadeByName)
{
    const wxClassInfo* info = wxClassInfo::FindClass("MvTextControlThatForwardsMouseWheelToParent");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(wxString(info->GetBaseClassName1()), "wxTextCtrl");
    EXPECT_FALSE(info->IsDynamic());
    // A class registered without a constructor function can be found and asked for its base, but
    // CreateObject gives null for it.
    EXPECT_EQ(info->CreateObject(), nullptr);
}

TEST_F(ControlBindings, ThePickersEventTypeIsItsOwnAndCarriesTheColour)
{
    EXPECT_NE(MV_EVT_COLOUR_PICKER_EXT_CHANGED, wxEVT_NULL);
    EXPECT_NE(static_cast<wxEventType>(MV_EVT_COLOUR_PICKER_EXT_CHANGED), static_cast<wxEventType>(wxEVT_BUTTON));
    wxColourPickerExtEvent event(MV_EVT_COLOUR_PICKER_EXT_CHANGED, 12, wxColour(1, 2, 3));
    // The toolkit clones an event to queue it for later. If Clone were inherited from a base
    // event, the cast below would give null and the colour would be lost.
    std::unique_ptr<wxEvent> copy(event.Clone());
    auto* picked = dynamic_cast<wxColourPickerExtEvent*>(copy.get());
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->GetColour(), wxColour(1, 2, 3));
    EXPECT_EQ(picked->GetId(), 12);
    EXPECT_EQ(picked->GetEventType(), MV_EVT_COLOUR_PICKER_EXT_CHANGED);
}

TEST_F(ControlBindings, TheSpinArrowsAreTwoFilledTriangles)
{
    // The field lives on the stack although the panel is its parent: it is destroyed at the end of
    // the test and takes itself off the panel before TearDown destroys the frame.
    MvTextSpinCtrl field(panel, 606, 3.0f, 0.0f, 10.0f, 3, wxPoint(0, 0), wxSize(60, 20));
    const wxRect spin = field.GetSpinArea();
    const wxImage picture = MvRenderToImage(60, 20, [&](wxDC& dc) { field.PaintTo(dc); });
    const wxColour arrow = MvPaletteColour(MvPaletteEntry::PrimaryColourDark);
    auto at = [&](int x, int y) { return wxColour(picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y)); };
    // Both arrows share their columns: the bases cover x0 + 1 to x0 + 5, so x0 + 3 is the middle
    // column, where the tips lie. The up arrow's base is at upY + 3, below its tip; the down
    // arrow's base is at downY, above its tip.
    const int x0 = spin.GetLeft() + 5;
    const int upY = spin.GetTop() + 3;
    const int downY = spin.GetBottom() - 6;
    // The bases are whole rows; the tips are single, smoothed pixels.
    for (int x = x0 + 1; x <= x0 + 5; ++x)
    {
        EXPECT_EQ(at(x, upY + 3), arrow) << "the up arrow's base at " << x;
        EXPECT_EQ(at(x, downY), arrow) << "the down arrow's base at " << x;
    }
    EXPECT_NE(at(x0 + 3, upY - 1), arrow) << "nothing above the up tip";
    EXPECT_NE(at(x0 + 3, downY + 4), arrow) << "nothing below the down tip";
    // Four times as large, so that each pixel of the triangles shows.
    const wxImage large = picture.Scale(240, 80, wxIMAGE_QUALITY_NEAREST);
    const MvScreenshotResult result = MvCompareScreenshot(large, MV_REFERENCE_FOLDER, "spin-arrows", MV_FAILURE_FOLDER);
    EXPECT_TRUE(result.matches) << result.message;
}

}  // namespace
