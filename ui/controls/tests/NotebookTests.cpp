// The themed notebook in a real window (under xvfb-run): pages with and
// without dock managers, tab groups after a split and a finished drag with
// a fader set each, docking only for the pages on show, hover fades, the
// selection flash, duplicate captions, and a picture of the tab art's
// active, inactive and hovered tabs.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/dcmemory.h>
#include <wx/panel.h>

#include "runtime/core/testing/MvScopedCoreRuntime.h"
#include "ui/controls/MvNotebook.h"
#include "ui/controls/MvStudioAuiDockArtProvider.h"
#include "ui/controls/MvStudioAuiTabArtProvider.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/controls/testing/MvFakeClock.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvScreenshot.h"

using namespace KelbruEnt::Mien;

namespace
{

// Adds pages to a notebook and checks that three things stay in step: the page order, the dock
// manager kept for each page, and one fader set for each strip of tabs. Time comes from a fake
// clock that stands still until a test advances it, so a fade can be read at an exact moment.
// Colours are looked up in a strip's fader by names built from the tab's caption, which ties the
// notebook, its faders and the tab art together. The tests of the art classes use them directly,
// without any pages.
wxColour Palette(MvPaletteEntry entry) { return MvPaletteColour(entry); }

// The test side owns the dock managers, and the notebook only refers to them. Page collects each
// one it makes so that TearDown can detach and delete it.
class NotebookWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
        frame = new wxFrame(nullptr, wxID_ANY, "notebook", wxDefaultPosition, wxSize(640, 400));
        // The notebook is a child of the frame and is deleted with it. It keeps the clock's
        // address, so the clock has to live longer than the frame.
        notebook = new MvNotebook(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxAUI_NB_DEFAULT_STYLE, &clock);
        frame->Show();
    }
    void TearDown() override
    {
        // The managers let go of their pages before the pages go.
        for (MvAuiManager* manager : managers)
            manager->UnInit();
        // Now, not at idle time: what it holds goes before the fixture's engine.
        delete frame;
        // Events queued while the frame went down are handled here, while the managers still
        // exist.
        wxTheApp->ProcessPendingEvents();
        // The notebook lists the managers by pointer until it is gone, so they are deleted after
        // the frame.
        for (MvAuiManager* manager : managers)
            delete manager;
    }
    // A page with a dock manager of its own when asked.
    wxWindow* Page(const wxString& caption, bool withManager, bool select = false)
    {
        // The page's parent is the inner toolkit notebook, not the MvNotebook around it.
        wxPanel* page = new wxPanel(notebook->GetNotebook());
        MvAuiManager* manager = nullptr;
        if (withManager)
        {
            manager = new MvAuiManager(page);
            managers.push_back(manager);
        }
        // A page without a manager passes null and still takes a place in the manager list, which
        // keeps the indexes equal to the pages'. EXPECT is used because ASSERT cannot return from
        // a function that gives back a value.
        EXPECT_TRUE(notebook->AddPage(page, caption, manager, select));
        return page;
    }
    // The index is the page's place in the notebook; null means that the page has no manager.
    MvAuiManager* ManagerOf(int index) const
    {
        return notebook->GetPageDockManagers().Get(static_cast<uint32_t>(index));
    }
    // Asks each strip's set whether it holds the page, so the answer follows a page into another
    // tab group. Null when no set holds it.
    MvTabFaderSet* SetOf(wxWindow* page) const
    {
        for (const auto& set : notebook->GetTabFaderSets())
            if (set->Holds(page))
                return set.get();
        return nullptr;
    }
    wxColour Fader(wxWindow* page, const wxString& caption, bool active)
    {
        // The caller must pass a page that some set holds. UpdateAll brings the colours up to the
        // clock's present time; without it the colour from before the last Advance could be read.
        MvColourFaderRedux& fader = SetOf(page)->GetFader();
        fader.UpdateAll();
        return fader.GetColour(MvStudioAuiTabArtProvider::FaderName(caption, active));
    }

    // Fader colours are names: the name table must be up.
    MvTesting::MvScopedCoreRuntime runtime;
    MvFakeClock clock;
    wxFrame* frame = nullptr;
    MvNotebook* notebook = nullptr;
    std::vector<MvAuiManager*> managers;
};

TEST_F(NotebookWindow, ManagersStayAlignedWithThePages)
{
    wxWindow* first = Page("Preview", true, true);
    wxWindow* second = Page("Face Graph", false);
    wxWindow* third = Page("Curves", true);
    ASSERT_EQ(notebook->GetPageDockManagers().Length(), 3u);
    EXPECT_EQ(ManagerOf(1), nullptr);
    MvAuiManager* thirdManager = ManagerOf(2);
    ASSERT_NE(thirdManager, nullptr);
    // The list goes from manager, null, manager to null, manager, so the later entries move up
    // together with their pages. Removing the page a second time changes nothing and gives false.
    EXPECT_TRUE(notebook->RemovePage(first));
    EXPECT_FALSE(notebook->RemovePage(first));
    ASSERT_EQ(notebook->GetPageDockManagers().Length(), 2u);
    EXPECT_EQ(ManagerOf(0), nullptr);
    EXPECT_EQ(ManagerOf(1), thirdManager);
    EXPECT_EQ(notebook->GetPage(0), second);
    EXPECT_EQ(notebook->GetPage(1), third);
    EXPECT_EQ(notebook->FindPage("Curves"), 1);
    EXPECT_EQ(notebook->FindPage("curves"), -1);
    // RemovePage only detaches the window, so the test destroys it itself.
    first->Destroy();
}

TEST_F(NotebookWindow, OnlyTheShownPagesManagerAcceptsDocking)
{
    Page("Preview", true, true);
    Page("Phonemes", true);
    EXPECT_TRUE(ManagerOf(0)->IsDockingEnabled());
    EXPECT_FALSE(ManagerOf(1)->IsDockingEnabled());
    // One change of selection has to switch both managers: off for the page that is hidden, on for
    // the one that appears.
    notebook->SetSelection(1);
    EXPECT_FALSE(ManagerOf(0)->IsDockingEnabled());
    EXPECT_TRUE(ManagerOf(1)->IsDockingEnabled());
}

// A manager whose drop decision the test can ask for.
class DropProbe : public MvAuiManager
{
public:
    using MvAuiManager::MvAuiManager;
    // ProcessDockResult is protected in the toolkit's manager, so a derived class is needed to
    // call it from a test.
    bool Drop(wxAuiPaneInfo& target, const wxAuiPaneInfo& position) { return ProcessDockResult(target, position); }
};

TEST_F(NotebookWindow, AManagerWithDockingOffRefusesDrops)
{
    wxPanel* host = new wxPanel(frame);
    DropProbe probe(host);
    wxAuiPaneInfo target;
    target.Name("pane").Left();
    wxAuiPaneInfo position = target;
    position.Right();
    // Moving the pane from left to right is allowed as such, so the refusal below can come only
    // from the docking switch.
    EXPECT_TRUE(probe.Drop(target, position));
    probe.SetDockingEnabled(false);
    EXPECT_FALSE(probe.Drop(target, position));
    // The probe is a local object, while the host panel lives until the frame is deleted. It has
    // to let go of the panel before it goes out of scope.
    probe.UnInit();
}

TEST_F(NotebookWindow, EachTabGroupGetsItsOwnFaderSetAfterADrag)
{
    wxWindow* preview = Page("Preview", true, true);
    wxWindow* graph = Page("Face Graph", true);
    wxWindow* curves = Page("Curves", true);
    ASSERT_EQ(notebook->GetTabFaderSets().size(), 1u);
    // A drag that ends in a new group: the toolkit's split, then its event.
    notebook->GetNotebook()->Split(2, wxRIGHT);
    wxAuiNotebookEvent done(wxEVT_AUINOTEBOOK_DRAG_DONE, notebook->GetNotebook()->GetId());
    done.SetEventObject(notebook->GetNotebook());
    notebook->GetNotebook()->GetEventHandler()->ProcessEvent(done);
    ASSERT_EQ(notebook->GetTabFaderSets().size(), 2u);
    MvTabFaderSet* left = SetOf(preview);
    MvTabFaderSet* right = SetOf(curves);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_NE(left, right);
    EXPECT_EQ(SetOf(graph), left);
    // Each group's art has its own group's fader.
    auto* rightArt = dynamic_cast<MvStudioAuiTabArtProvider*>(right->GetTabCtrl()->GetArtProvider());
    ASSERT_NE(rightArt, nullptr);
    // The addresses are compared, since art that pointed to the other group's fader would show
    // that group's colours.
    EXPECT_EQ(rightArt->GetFader(), &right->GetFader());
    // A set holds names only for its own tabs: Curves has moved here, and Preview has stayed on
    // the left.
    EXPECT_TRUE(right->GetFader().HasColour("Curves_activeFader"));
    EXPECT_FALSE(right->GetFader().HasColour("Preview_activeFader"));
    // The selected page of each group docks; the hidden one does not.
    const int previewIndex = notebook->GetNotebook()->GetPageIndex(preview);
    const int graphIndex = notebook->GetNotebook()->GetPageIndex(graph);
    const int curvesIndex = notebook->GetNotebook()->GetPageIndex(curves);
    // The split decides which of the two left pages is on show, so the test asks the strip. Both
    // indexes here count within that strip, not within the whole notebook.
    const bool previewShown = left->GetTabCtrl()->GetActivePage() == left->GetTabCtrl()->GetIdxFromWindow(preview);
    EXPECT_EQ(ManagerOf(previewIndex)->IsDockingEnabled(), previewShown);
    EXPECT_EQ(ManagerOf(graphIndex)->IsDockingEnabled(), !previewShown);
    // Curves is alone in its group, so it must be the page on show there.
    EXPECT_TRUE(ManagerOf(curvesIndex)->IsDockingEnabled());
}

TEST_F(NotebookWindow, HoveringFadesATabAndLeavingRestoresIt)
{
    Page("Preview", false, true);
    wxWindow* graph = Page("Face Graph", false);
    wxAuiTabCtrl* tabs = notebook->GetTabFaderSets().front()->GetTabCtrl();
    ASSERT_NE(tabs, nullptr);
    // Painting lays the tabs out.
    for (int i = 0; i < 50 && tabs->GetPage(1).rect.IsEmpty(); ++i)
    {
        tabs->Refresh();
        tabs->Update();
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    const wxRect rect = tabs->GetPage(1).rect;
    ASSERT_FALSE(rect.IsEmpty());
    notebook->GetNotebook()->TabPointerMoved(tabs, rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    // 100 on the clock completes the fade in. Both of the tab's colours change, the one for its
    // active look and the one for its inactive look, whichever is being drawn.
    clock.Advance(100);
    EXPECT_EQ(Fader(graph, "Face Graph", true), Palette(MvPaletteEntry::AccentColourMedium));
    EXPECT_EQ(Fader(graph, "Face Graph", false), Palette(MvPaletteEntry::PrimaryColourMedium));
    notebook->GetNotebook()->TabPointerLeft(tabs);
    // Fading back takes twice as long: after 100 the colour is still on its way, and after 200 it
    // has arrived.
    clock.Advance(100);
    EXPECT_NE(Fader(graph, "Face Graph", false), Palette(MvPaletteEntry::PrimaryColourDark));
    clock.Advance(100);
    EXPECT_EQ(Fader(graph, "Face Graph", true), Palette(MvPaletteEntry::AccentColourLight));
    EXPECT_EQ(Fader(graph, "Face Graph", false), Palette(MvPaletteEntry::PrimaryColourDark));
}

TEST_F(NotebookWindow, SelectingATabFlashesItAndSettlesBack)
{
    Page("Preview", false, true);
    wxWindow* events = Page("Events", false);
    // The change of selection starts the flash: the very light colour is reached after 100 and the
    // normal one again 200 later.
    notebook->SetSelection(1);
    clock.Advance(100);
    EXPECT_EQ(Fader(events, "Events", true), Palette(MvPaletteEntry::AccentColourVeryLight));
    clock.Advance(200);
    EXPECT_EQ(Fader(events, "Events", true), Palette(MvPaletteEntry::AccentColourLight));
}

TEST_F(NotebookWindow, DuplicateCaptionsShareOnePairOfColours)
{
    Page("Mapping", false, true);
    wxWindow* twin = Page("Mapping", false);
    // With equal captions the first page is found.
    EXPECT_EQ(notebook->FindPage("Mapping"), 0);
    // Colour names are made from the caption alone, so both tabs lead to the same two entries.
    MvColourFaderRedux& fader = SetOf(twin)->GetFader();
    EXPECT_TRUE(fader.HasColour("Mapping_activeFader"));
    EXPECT_TRUE(fader.HasColour("Mapping_inactiveFader"));
    notebook->SetSelection(1);
    clock.Advance(100);
    // The flash of the second shows on the pair both tabs read.
    EXPECT_EQ(Fader(twin, "Mapping", true), Palette(MvPaletteEntry::AccentColourVeryLight));
}

TEST_F(NotebookWindow, TheDockArtTakesThePalette)
{
    MvStudioAuiDockArtProvider art;
    EXPECT_EQ(art.GetMetric(wxAUI_DOCKART_CAPTION_SIZE), 17);
    EXPECT_EQ(art.GetMetric(wxAUI_DOCKART_SASH_SIZE), 4);
    EXPECT_EQ(art.GetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE), 1);
    EXPECT_EQ(art.GetMetric(wxAUI_DOCKART_GRIPPER_SIZE), 9);
    EXPECT_EQ(art.GetMetric(wxAUI_DOCKART_PANE_BUTTON_SIZE), 14);
    EXPECT_EQ(art.GetColour(wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR), Palette(MvPaletteEntry::AccentColourLight));
    // Both ends of the active caption's gradient have the same colour, so the caption looks flat
    // although the gradient type is vertical.
    EXPECT_EQ(art.GetColour(wxAUI_DOCKART_ACTIVE_CAPTION_GRADIENT_COLOUR), Palette(MvPaletteEntry::AccentColourLight));
    EXPECT_EQ(art.GetColour(wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR), Palette(MvPaletteEntry::AccentColourMedium));
    EXPECT_EQ(art.GetColour(wxAUI_DOCKART_ACTIVE_CAPTION_TEXT_COLOUR), Palette(MvPaletteEntry::BaseColour1));
    EXPECT_EQ(art.GetColour(wxAUI_DOCKART_INACTIVE_CAPTION_TEXT_COLOUR), Palette(MvPaletteEntry::BaseColour9));
    EXPECT_EQ(art.GetColour(wxAUI_DOCKART_BACKGROUND_COLOUR), Palette(MvPaletteEntry::UIShadowColour));
    EXPECT_EQ(art.GetMetric(wxAUI_DOCKART_GRADIENT_TYPE), wxAUI_GRADIENT_VERTICAL);
}

TEST_F(NotebookWindow, TabFillsComeFromTheFaderOrTheDefaults)
{
    MvStudioAuiTabArtProvider art;
    wxColour colour;
    // With no fader set the art offers no fill of its own, and false tells the caller so.
    EXPECT_FALSE(art.TabFillColour("Preview", true, colour));
    MvColourFaderRedux fader(std::function<void()>(), &clock);
    fader.AddColour("Preview_activeFader", wxColour(1, 2, 3));
    art.SetFader(&fader);
    ASSERT_TRUE(art.TabFillColour("Preview", true, colour));
    EXPECT_EQ(colour, wxColour(1, 2, 3));
    // The fader has only Preview's active colour. A name it lacks falls back to the palette, dark
    // for an inactive tab and the light accent for an active one.
    ASSERT_TRUE(art.TabFillColour("Preview", false, colour));
    EXPECT_EQ(colour, Palette(MvPaletteEntry::PrimaryColourDark));
    ASSERT_TRUE(art.TabFillColour("Other", true, colour));
    EXPECT_EQ(colour, Palette(MvPaletteEntry::AccentColourLight));
    std::unique_ptr<wxAuiTabArt> clone(art.Clone());
    // A clone starts without a fader, so whoever makes one for a new strip has to set that strip's
    // fader on it.
    EXPECT_EQ(static_cast<MvStudioAuiTabArtProvider*>(clone.get())->GetFader(), nullptr);
    // With no pages to offer nothing can be chosen, which is given as -1.
    EXPECT_EQ(art.ShowDropDown(nullptr, wxAuiNotebookPageArray(), 0), -1);
}

// One strip of tabs drawn by the art: the active first, the hovered second.
void PaintStrip(wxDC& dc, MvStudioAuiTabArtProvider& art, const wxRect& strip, const std::vector<wxString>& captions,
                int active)
{
    art.DrawBackground(dc, nullptr, strip);
    int x = strip.x + 4;
    for (size_t i = 0; i < captions.size(); ++i)
    {
        wxAuiNotebookPage page;
        page.window = nullptr;
        page.caption = captions[i];
        page.active = static_cast<int>(i) == active;
        // The flag stays off even for the tab shown as hovered; that look comes only from the
        // colour in the fader.
        page.hover = false;
        wxRect tab, button;
        int extent = 0;
        // Each tab is offered the rest of the strip to the right of x. The art reports in extent
        // how far it went, and the next tab starts there.
        art.DrawTab(dc, nullptr, page, wxRect(x, strip.y, strip.GetRight() - x, strip.height),
                    wxAUI_BUTTON_STATE_HIDDEN, &tab, &button, &extent);
        x += extent;
    }
}

TEST_F(NotebookWindow, TheTabArtsActiveInactiveAndHoveredTabs)
{
    MvColourFaderRedux fader(std::function<void()>(), &clock);
    // Every caption used in the three strips is listed, the empty one too, because they all share
    // this one fader.
    const char* captions[] = {"Preview", "Face Graph", "Curves", "Phonemes", "Events and Gestures of the Take", "",
                              "Mapping", "Events"};
    for (const char* caption : captions)
    {
        fader.AddColour(MvStudioAuiTabArtProvider::FaderName(caption, true), Palette(MvPaletteEntry::AccentColourLight));
        fader.AddColour(MvStudioAuiTabArtProvider::FaderName(caption, false), Palette(MvPaletteEntry::PrimaryColourDark));
    }
    // "Face Graph" under the pointer, faded all the way.
    fader.FadeColour("Face Graph_inactiveFader", Palette(MvPaletteEntry::PrimaryColourMedium), 100);
    clock.Advance(100);
    fader.UpdateAll();

    // The arts keep only a pointer to the fader declared above, which outlives them. Tabs are
    // measured in the bold font, the one used for the selected tab.
    auto makeArt = [&](unsigned int flags, int width, int count) {
        auto art = std::make_unique<MvStudioAuiTabArtProvider>();
        art->SetNormalFont(MvTestFont(9));
        art->SetSelectedFont(MvTestFont(9, wxFONTWEIGHT_BOLD));
        art->SetMeasuringFont(MvTestFont(9, wxFONTWEIGHT_BOLD));
        art->SetFlags(flags);
        art->SetSizingInfo(wxSize(width, 26), static_cast<size_t>(count));
        art->SetFader(&fader);
        return art;
    };
    auto top = makeArt(wxAUI_NB_TOP, 480, 4);
    // Set up for two tabs in 240 pixels, although the strip painted with it is wider and has
    // three.
    auto fixed = makeArt(wxAUI_NB_TOP | wxAUI_NB_TAB_FIXED_WIDTH, 240, 2);
    auto bottom = makeArt(wxAUI_NB_BOTTOM, 480, 3);
    // Three strips of 26 pixels start at 0, 32 and 64. The active tab is the first, second and
    // third in turn, and the middle strip adds a long caption and an empty one that is active.
    const wxImage picture = MvRenderToImage(480, 92, [&](wxDC& dc) {
        PaintStrip(dc, *top, wxRect(0, 0, 480, 26), {"Preview", "Face Graph", "Curves", "Phonemes"}, 0);
        PaintStrip(dc, *fixed, wxRect(0, 32, 480, 26), {"Events and Gestures of the Take", "", "Curves"}, 1);
        PaintStrip(dc, *bottom, wxRect(0, 64, 480, 26), {"Mapping", "Events", "Curves"}, 2);
    });
    const MvScreenshotResult result = MvCompareScreenshot(picture, MV_REFERENCE_FOLDER, "notebook-tabs", MV_FAILURE_FOLDER);
    EXPECT_TRUE(result.matches) << result.message;
}

}  // namespace
