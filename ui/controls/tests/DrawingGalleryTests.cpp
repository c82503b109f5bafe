// The drawing helpers on a real DC (under xvfb-run): pens and brushes come
// back as they were, the gradient bands have their sizes, a saved pixel
// column restores what was under a marker, and a gallery of every routine
// and of the float grid matches its committed picture.

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/grid.h>

#include "ui/controls/MvButtonIcons.h"
#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvGridCellFloatRenderer.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvScreenshot.h"

using namespace KelbruEnt::Mien;

namespace
{

// Tests the drawing routines by painting into an off-screen image and reading it back, so no
// window has to be shown. Small cases check single promises, such as the kept pen or the exact
// band rows, at chosen pixels. PaintGallery then puts the routines into one picture, which is
// compared with a reference. Its positions build on each other from top to bottom, so a change in
// one row moves the rows after it.
class DrawingGallery : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
    }
};

wxColour PixelAt(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

TEST_F(DrawingGallery, RoutinesLeaveThePenAndBrushAsTheyFoundThem)
{
    MvRenderToImage(64, 64, [](wxDC& dc) {
        // An unusual width and colours that nothing else here uses, so a pen or brush left behind
        // by a routine shows up in the checks.
        const wxPen pen(wxColour(1, 2, 3), 3);
        const wxBrush brush(wxColour(4, 5, 6));
        dc.SetPen(pen);
        dc.SetBrush(brush);
        const wxRect rect(2, 2, 40, 40);
        MvFillRectangle(dc, rect, *wxRED);
        MvDrawCurrentTimeLine(dc, rect, 10);
        MvDrawGradientEdges(dc, rect, *wxRED, *wxGREEN, *wxBLUE, 5, -1, wxVERTICAL);
        MvDrawToolbarStrip(dc, rect);
        MvDrawToolbarBackground(dc, rect);
        MvDrawSideToolbarBackground(dc, rect);
        // Checked inside the callback, while the DC that was drawn on still exists.
        EXPECT_EQ(dc.GetPen().GetColour(), pen.GetColour());
        EXPECT_EQ(dc.GetPen().GetWidth(), 3);
        EXPECT_EQ(dc.GetBrush().GetColour(), brush.GetColour());
    });
}

TEST_F(DrawingGallery, GradientEndBandsHaveTheirSizesAndTheEndOneIsAPixelLonger)
{
    const wxColour start(250, 0, 0), middle(0, 0, 250), end(0, 250, 0);
    const wxImage image = MvRenderToImage(20, 40, [&](wxDC& dc) {
        // The end size of -1 makes the end band follow the start size of 6. The last row is 39, so
        // the end band covers rows 33 to 39.
        MvDrawGradientEdges(dc, wxRect(0, 0, 20, 40), start, middle, end, 6, -1, wxVERTICAL);
    });
    EXPECT_GT(PixelAt(image, 10, 0).Red(), 200) << "the start band begins in the start colour";
    EXPECT_EQ(PixelAt(image, 10, 20), middle);
    // End band over bottom - 6 .. bottom (7 rows): row 32 is still the middle.
    EXPECT_EQ(PixelAt(image, 10, 32), middle);
    EXPECT_NE(PixelAt(image, 10, 33), middle);
    EXPECT_GT(PixelAt(image, 10, 39).Green(), 200);
}

TEST_F(DrawingGallery, ASavedColumnRestoresWhatWasUnderTheMarker)
{
    const wxImage image = MvRenderToImage(30, 30, [](wxDC& dc) {
        MvFillRectangle(dc, wxRect(0, 0, 30, 30), wxColour(40, 80, 120));
        MvSavedColumn saved;
        // The caller supplies the bitmap: one pixel wide and 30 high, enough for the 20 rows of
        // the rectangle below.
        saved.bitmap = wxBitmap(1, 30, 24);
        const wxRect rect(0, 5, 30, 20);
        // Has to come before the marker is drawn, or the restore would put the marker itself back.
        MvSavePixelColumn(dc, rect, 12, saved);
        EXPECT_EQ(saved.x, 12);
        EXPECT_EQ(saved.y, 5);
        MvDrawCurrentTimeLine(dc, rect, 12);
        MvRestorePixelColumn(dc, saved);
    });
    // The rectangle starts at 5 and is 20 high, so its rows are 5 to 24.
    for (int y = 5; y < 25; ++y)
        ASSERT_EQ(PixelAt(image, 12, y), wxColour(40, 80, 120)) << "row " << y;
}

// Every routine with its name beside it, and a row of grid cells from -1
// to 1 through the float renderer.
void PaintGallery(wxDC& dc, wxGrid& grid)
{
    const MvUiPalette& palette = MvUiPalette::Current();
    MvFillRectangle(dc, wxRect(0, 0, 560, 320), palette.Get(MvPaletteEntry::UIWorkspaceColour));
    dc.SetFont(MvTestFont(9));
    dc.SetTextForeground(palette.Get(MvPaletteEntry::BaseColour8));
    const int lineHeight = dc.GetCharHeight();
    // The top of the next free row. The label lambda captures it by reference and moves it on, so
    // each block is drawn at the y its label leaves behind.
    int y = 10;
    auto label = [&](const wxString& text) {
        dc.DrawText(text, 10, y);
        y += lineHeight + 2;
    };

    label("Toolbar strip, background and side background");
    MvDrawToolbarStrip(dc, wxRect(10, y, 160, 24));
    MvDrawToolbarBackground(dc, wxRect(180, y, 160, 24));
    MvDrawSideToolbarBackground(dc, wxRect(350, y, 160, 24));
    y += 34;

    label("Gradient edges: vertical, horizontal");
    MvDrawGradientEdges(dc, wxRect(10, y, 160, 48), palette.Get(MvPaletteEntry::AccentColourVeryLight),
                        palette.Get(MvPaletteEntry::AccentColourMedium), palette.Get(MvPaletteEntry::AccentColourVeryDark),
                        12, -1, wxVERTICAL);
    MvDrawGradientEdges(dc, wxRect(180, y, 160, 48), palette.Get(MvPaletteEntry::PrimaryColourVeryLight),
                        palette.Get(MvPaletteEntry::PrimaryColourMedium), palette.Get(MvPaletteEntry::PrimaryColourDark),
                        30, 10, wxHORIZONTAL);
    MvFillRectangle(dc, wxRect(350, y, 160, 48), palette.Get(MvPaletteEntry::UIFaceColour));
    // The position is an x of the DC, not an offset into the rectangle: 430 is 80 pixels into the
    // box that starts at 350, its middle.
    MvDrawCurrentTimeLine(dc, wxRect(350, y, 160, 48), 430);
    y += 58;

    label("Colour steps of the accent colour: 0 to 200");
    // Eleven boxes, 40 pixels apart and 38 wide, which leaves gaps of 2. Step 0 gives black, 100
    // the colour itself and 200 white.
    for (int step = 0; step <= 200; step += 20)
        MvFillRectangle(dc, wxRect(10 + step * 2, y, 38, 24),
                        MvStepColour(palette.Get(MvPaletteEntry::AccentColourMedium), step));
    y += 34;

    label("Float grid cells: -1 to 1, selected 0");
    MvGridCellFloatRenderer renderer(6, 2);
    for (int column = 0; column < 9; ++column)
    {
        wxGridCellAttr* attributes = grid.GetOrCreateCellAttr(0, column);
        // The renderer is called directly, so the grid supplies values and attributes but does not
        // paint itself. Only the last column is drawn as selected.
        renderer.Draw(grid, *attributes, dc, wxRect(10 + column * 58, y, 56, 22), 0, column, column == 8);
        // GetOrCreateCellAttr returns a counted reference, which has to be given back or the
        // attribute leaks.
        attributes->DecRef();
    }
    y += 32;

    label("Button icons, enabled over disabled");
    const char* icons[] = {"play", "stop", "rewind", "fastforward", "previous", "next", "back", "loop", "check",
                           "help", "comment", "magnet", "link", "addcurve", "folder_add", "folder_delete", "folder_go"};
    int x = 10;
    for (const char* name : icons)
    {
        wxIcon enabled;
        wxIcon disabled;
        if (MvLoadIconPair(MV_ICON_FOLDER, name, 24, enabled, disabled))
        {
            dc.DrawIcon(enabled, x, y);
            dc.DrawIcon(disabled, x, y + 28);
        }
        // Moves on even when an icon fails to load, so a missing one leaves a gap and the others
        // keep their places.
        x += 30;
    }
}

TEST_F(DrawingGallery, TheGalleryMatchesItsPicture)
{
    wxFrame frame(nullptr, wxID_ANY, "gallery");
    wxGrid* grid = new wxGrid(&frame, wxID_ANY);
    grid->CreateGrid(1, 9);
    grid->SetDefaultCellFont(MvTestFont(9));
    // One text for each of the nine columns that PaintGallery draws. The last is a second zero,
    // drawn selected, to show beside the plain one.
    const char* values[] = {"-1", "-0.75", "-0.5", "-0.25", "0", "0.25", "0.5", "1", "0"};
    for (int column = 0; column < 9; ++column)
        grid->SetCellValue(0, column, values[column]);
    // A fixed colour, because the default comes from the desktop theme and would change the
    // picture.
    grid->SetSelectionBackground(wxColour(60, 90, 140));

    const wxImage picture = MvRenderToImage(560, 320, [&](wxDC& dc) { PaintGallery(dc, *grid); });
    const MvScreenshotResult result =
        MvCompareScreenshot(picture, MV_REFERENCE_FOLDER, "drawing-gallery", MV_FAILURE_FOLDER);
    EXPECT_TRUE(result.matches) << result.message;
}

}  // namespace
