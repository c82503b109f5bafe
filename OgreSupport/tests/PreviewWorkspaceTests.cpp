// A viewport's workspace: one viewport per overlay, the camera the
// workspace brings back, and node names dropped to make sliders with a
// preview while dragging and the workspace restored on cancel.

#include <map>
#include <string>
#include <vector>

#include "OgreSupport/Inc/MvOgreViewportWorkspace.h"
#include "workspace/tests/WorkspaceTesting.h"

using namespace KelbruEnt::Mien;

namespace {

// Overlays of the manager's workspaces, each drawing a copy kept in step.
class FakeOverlays : public MvOgreWorkspaceOverlayAccess, public MvWorkspaceContainer
{
public:
    // One overlay, whose address serves as the Overlay handle. A std::map does not move its
    // elements when others are added, so handles stay valid. A null owner means the overlay is
    // free, and a mode of -1 means none has been set yet.
    struct Entry
    {
        Owner owner = nullptr;
        int32_t mode = -1;
        MvWorkspace workspace;
    };

    // Copies the workspace from the manager, so it must have been added there first. Adding a name
    // again refreshes the copy and keeps the owner and mode.
    void Add(const char* name) { entries[name].workspace = MvWorkspaceManager::Get().FindWorkspace(name); }

    Overlay FindOverlay(const MvName& name) override
    {
        // Uses find because indexing the map would create an empty overlay for an unknown name,
        // which must give null.
        auto it = entries.find(name.GetAsCstr());
        return it == entries.end() ? nullptr : &it->second;
    }
    Owner GetOwner(Overlay overlay) override { return static_cast<Entry*>(overlay)->owner; }
    void SetOwner(Overlay overlay, Owner owner) override { static_cast<Entry*>(overlay)->owner = owner; }
    void SetMode(Overlay overlay, int32_t mode) override { static_cast<Entry*>(overlay)->mode = mode; }
    // Points into the entry itself. Later modifications assign over the workspace in place, so the
    // address stays the same while the contents change.
    MvWorkspace* GetWorkspace(Overlay overlay) override { return &static_cast<Entry*>(overlay)->workspace; }

    void OnWorkspaceAdded(const MvName&) override {}
    void OnWorkspacePreRemove(const MvName&) override {}
    void OnWorkspacePostRemove(const MvName&) override {}
    void OnWorkspaceRenamed(const MvName&, const MvName&) override {}
    // Brings the overlay's copy up to date with the manager's. Only the workspace is assigned, so
    // the owner and mode survive an edit.
    void OnWorkspaceModified(const MvName& name, bool) override
    {
        // Counted before the lookup, so changes to a workspace that has no overlay count as well.
        ++modifications;
        auto it = entries.find(name.GetAsCstr());
        if (it != entries.end())
            it->second.workspace = MvWorkspaceManager::Get().FindWorkspace(name);
    }
    void OnWorkspaceValuesChanged() override {}
    void OnWorkspaceUpdate() override {}
    void OnWorkspaceModeChanged(int32_t) override {}
    void OnWorkspaceOptionsChanged(bool, bool) override {}
    void OnWorkspacesCleared() override {}

    std::map<std::string, Entry> entries;
    int modifications = 0;
};

class PreviewWorkspaceTest : public MvTesting::WorkspaceFixture
{
protected:
    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        MvWorkspace lips("Lips");
        lips.SetCameraName("Close");
        MvWorkspaceElementSlider full;
        full.SetXNodeName("open");
        full.SetYNodeName("wide");
        // The distance checks below are worked out from these exact positions, so no snapping is
        // wanted.
        full.SetPosition(0.2f, 0.2f, kMvNoSnap);
        lips.AddSlider(full);
        MvWorkspaceElementSlider half;
        half.SetXNodeName("smile");
        // No y name is given, which leaves that axis free. This is the slider at index 1 that
        // drops can fill; the one at index 0 has both axes taken.
        half.SetPosition(0.6f, 0.6f, kMvNoSnap);
        lips.AddSlider(half);
        ASSERT_TRUE(manager().AddWorkspace(lips));
        ASSERT_TRUE(manager().AddWorkspace(MvWorkspace("Brows")));
        ASSERT_TRUE(manager().AddWorkspace(MvWorkspace(kMvAutoWorkspaceName)));
        overlays.Add("Lips");
        overlays.Add("Brows");
        overlays.Add(kMvAutoWorkspaceName);
        // From here on the manager reports its changes to overlays, which keeps the copies made
        // above in step.
        manager().AddContainer(&overlays);
        manager().SetMode(2, false);
    }
    void TearDown() override
    {
        // The manager is reached through a static accessor while overlays dies with the fixture,
        // so it must be taken out or the manager would keep a dangling pointer.
        manager().RemoveContainer(&overlays);
        WorkspaceFixture::TearDown();
    }
    static MvWorkspaceManager& manager() { return MvWorkspaceManager::Get(); }

    // Builds a viewport whose callbacks log each camera name and count redraws in this fixture.
    // Viewports made in the same test share both records, as well as the overlays they compete
    // for.
    MvOgreViewportWorkspace Viewport(const void* owner)
    {
        return MvOgreViewportWorkspace(&overlays, owner, [this](const MvName& camera) {
            cameras.push_back(camera.GetAsCstr());
        }, [this] { ++redraws; });
    }

    // Lists the sliders stored in the manager, not the overlay's copy, as x/y names. A free axis
    // leaves its side empty, as in "smile/".
    std::vector<std::string> Names(const char* workspace)
    {
        std::vector<std::string> names;
        const MvWorkspace& stored = manager().FindWorkspace(workspace);
        for (uint32_t i = 0; i < stored.GetNumSliders(); ++i)
            names.push_back(std::string(stored.GetSlider(i)->GetXNodeName().GetData()) + "/" +
                            stored.GetSlider(i)->GetYNodeName().GetData());
        return names;
    }

    FakeOverlays overlays;
    std::vector<std::string> cameras;
    int redraws = 0;
    // Just the addresses of these two are used, to tell one owner from another; their values play
    // no part.
    const int first = 1;
    const int second = 2;
};

TEST_F(PreviewWorkspaceTest, AnOverlayShowsInOneViewportAtATime)
{
    MvOgreViewportWorkspace a = Viewport(&first);
    MvOgreViewportWorkspace b = Viewport(&second);
    EXPECT_STREQ(a.GetWorkspaceName().GetAsCstr(), "<No Workspace>");
    ASSERT_TRUE(a.SelectWorkspace("Lips"));
    EXPECT_EQ(overlays.entries["Lips"].owner, &first);
    EXPECT_EQ(overlays.entries["Lips"].mode, 2) << "the overlay takes the manager's mode";
    EXPECT_EQ(cameras, std::vector<std::string>{"Close"}) << "the workspace brings its camera back";

    ASSERT_TRUE(b.SelectWorkspace("Brows"));
    // Lips still belongs to the first viewport, so the second is refused and keeps Brows.
    EXPECT_FALSE(b.SelectWorkspace("Lips"));
    EXPECT_STREQ(b.GetWorkspaceName().GetAsCstr(), "Brows") << "the refused choice changes nothing";
    EXPECT_EQ(overlays.entries["Lips"].owner, &first);
    EXPECT_EQ(overlays.entries["Brows"].owner, &second);

    // Moving on releases the previous overlay, which another viewport may take.
    ASSERT_TRUE(a.SelectWorkspace(kMvAutoWorkspaceName));
    EXPECT_EQ(overlays.entries["Lips"].owner, nullptr);
    // The two calls come from Lips and Brows, although Brows was given no camera name. Neither the
    // refused choice nor the auto workspace adds a third.
    EXPECT_EQ(cameras.size(), 2u) << "the auto workspace brings no camera";
    // The same choice that was refused above now succeeds, and it frees Brows in turn.
    EXPECT_TRUE(b.SelectWorkspace("Lips"));
    EXPECT_EQ(overlays.entries["Brows"].owner, nullptr);
}

TEST_F(PreviewWorkspaceTest, SelectingTheShownOrAnUnknownWorkspace)
{
    MvOgreViewportWorkspace a = Viewport(&first);
    ASSERT_TRUE(a.SelectWorkspace("Lips"));
    const int redrawsBefore = redraws;
    EXPECT_TRUE(a.SelectWorkspace("Lips"));
    EXPECT_EQ(redraws, redrawsBefore) << "the same workspace changes nothing";
    EXPECT_EQ(cameras.size(), 1u);
    // An unknown name is not refused like a taken one: it counts as choosing no workspace and
    // releases the overlay held so far.
    EXPECT_TRUE(a.SelectWorkspace("Nowhere"));
    EXPECT_STREQ(a.GetWorkspaceName().GetAsCstr(), "<No Workspace>");
    EXPECT_EQ(overlays.entries["Lips"].owner, nullptr);
    EXPECT_FALSE(a.ShowsWorkspace());
}

TEST_F(PreviewWorkspaceTest, FindSliderNearTakesTheFirstCloseSliderWithAFreeAxis)
{
    const MvWorkspace& lips = manager().FindWorkspace("Lips");
    struct Row
    {
        float x, y;
        int32_t index;
    };
    // Distances are from the half-filled slider at 0.6, 0.6. For 0.649 on both axes the square is
    // 2 x 0.049 x 0.049 = 0.0048, inside 0.005; for 0.66 on both it is 0.0072, outside; with 0.66
    // on x alone it is 0.0036, inside again.
    const Row rows[] = {
        {0.2f, 0.2f, -1},    // both axes taken
        {0.6f, 0.6f, 1},
        {0.649f, 0.649f, 1},  // just inside a squared distance of 0.005
        {0.66f, 0.66f, -1},
        {0.66f, 0.6f, 1},
        {0.9f, 0.9f, -1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(MvOgreViewportWorkspace::FindSliderNear(lips, row.x, row.y), row.index) << row.x << "," << row.y;
}

TEST_F(PreviewWorkspaceTest, DroppedNamesFillAFreeAxisNearByOrMakeANewSlider)
{
    struct Row
    {
        float x, y;
        std::vector<std::string> after;
    };
    const Row rows[] = {
        {0.61f, 0.6f, {"open/wide", "smile/jaw"}},               // a free y axis takes the name
        {0.9f, 0.1f, {"open/wide", "smile/", "jaw/"}},             // far away: a new slider
        {0.2f, 0.21f, {"open/wide", "smile/", "jaw/"}},            // full sliders take nothing
    };
    for (const Row& row : rows) {
        // WithDrop returns a changed copy and leaves the stored workspace alone, so each row
        // starts from the same two sliders.
        const MvWorkspace result =
            MvOgreViewportWorkspace::WithDrop(manager().FindWorkspace("Lips"), row.x, row.y, MvString("jaw"));
        std::vector<std::string> names;
        for (uint32_t i = 0; i < result.GetNumSliders(); ++i)
            names.push_back(std::string(result.GetSlider(i)->GetXNodeName().GetData()) + "/" +
                            result.GetSlider(i)->GetYNodeName().GetData());
        EXPECT_EQ(names, row.after) << row.x << "," << row.y;
        // Three names mean that a slider was appended at index 2, and it must sit exactly where
        // the name was dropped.
        if (row.after.size() == 3) {
            EXPECT_FLOAT_EQ(result.GetSlider(2)->GetPosition().x, row.x);
            EXPECT_FLOAT_EQ(result.GetSlider(2)->GetPosition().y, row.y);
        }
    }

    // Only an x axis free: the name goes there.
    MvWorkspace yOnly("YOnly");
    MvWorkspaceElementSlider slider;
    slider.SetYNodeName("up");
    slider.SetPosition(0.5f, 0.5f, kMvNoSnap);
    yOnly.AddSlider(slider);
    const MvWorkspace filled = MvOgreViewportWorkspace::WithDrop(yOnly, 0.5f, 0.5f, MvString("side"));
    // Still one slider, so the name joined the existing one. This workspace was never given to the
    // manager; WithDrop works on whatever it is passed.
    ASSERT_EQ(filled.GetNumSliders(), 1u);
    EXPECT_STREQ(filled.GetSlider(0)->GetXNodeName().GetData(), "side");
}

TEST_F(PreviewWorkspaceTest, TheDragPreviewShrinksOverAFreeSliderAndCommitsOnDrop)
{
    MvOgreViewportWorkspace a = Viewport(&first);
    ASSERT_TRUE(a.SelectWorkspace("Lips"));
    // Adds a slider to the stored workspace after the two real ones, which is why the checks below
    // look at index 2.
    a.BeginDropPreview(0.9f, 0.9f, MvString());
    ASSERT_EQ(Names("Lips").size(), 3u) << "the preview slider is in the stored workspace";
    MvWorkspace* shown = a.GetOverlayWorkspace();
    ASSERT_NE(shown, nullptr);

    // Only 0.01 away from the half-filled slider, so a drop here would fill its free y axis.
    a.MoveDropPreview(0.61f, 0.6f);
    const MvWorkspaceElementSlider* preview = shown->GetSlider(2);
    EXPECT_FLOAT_EQ(preview->GetPosition().x, 0.61f);
    EXPECT_FLOAT_EQ(preview->GetSize().x, 0.0f) << "over a slider with a free axis";
    EXPECT_FLOAT_EQ(preview->GetSize().y, 0.0f);
    // The squared distance is 0.37 to the first slider and 0.13 to the second, both far above
    // 0.005, so the preview goes back to full size.
    a.MoveDropPreview(0.3f, 0.8f);
    // The slider is fetched again because the move may have replaced the overlay's contents, and
    // with them the slider that preview pointed to.
    EXPECT_FLOAT_EQ(shown->GetSlider(2)->GetSize().x, 0.1f) << "elsewhere";
    EXPECT_FLOAT_EQ(shown->GetSlider(2)->GetSize().y, 0.1f);

    a.CommitDrop(0.61f, 0.6f, MvString("jaw"));
    // The preview has to be gone before the name is placed; had it stayed, there would be a third
    // entry here.
    EXPECT_EQ(Names("Lips"), (std::vector<std::string>{"open/wide", "smile/jaw"})) << "no preview left behind";
}

TEST_F(PreviewWorkspaceTest, CancellingPutsTheWorkspaceBackExactly)
{
    MvOgreViewportWorkspace a = Viewport(&first);
    ASSERT_TRUE(a.SelectWorkspace("Lips"));
    const std::vector<std::string> before = Names("Lips");
    a.BeginDropPreview(0.5f, 0.1f, MvString());
    a.MoveDropPreview(0.4f, 0.4f);
    a.CancelDropPreview();
    EXPECT_EQ(Names("Lips"), before);
    // Names covers the node names alone, so the camera and a slider position are checked
    // separately.
    EXPECT_STREQ(manager().FindWorkspace("Lips").GetCameraName().GetAsCstr(), "Close");
    EXPECT_FLOAT_EQ(manager().FindWorkspace("Lips").GetSlider(1)->GetPosition().x, 0.6f);

    // A cancel or a drop with no preview begun neither wipes nor loses sliders.
    a.CancelDropPreview();
    EXPECT_EQ(Names("Lips"), before);
    // A drop does not need a preview first. The point is far from both sliders, so the name
    // becomes a third one.
    a.CommitDrop(0.9f, 0.9f, MvString("jaw"));
    EXPECT_EQ(Names("Lips").size(), 3u);
}

TEST_F(PreviewWorkspaceTest, DropsDoNothingWithoutAShownWorkspace)
{
    MvOgreViewportWorkspace a = Viewport(&first);
    // Compared with a starting count, so changes reported during SetUp do not matter.
    const int before = overlays.modifications;
    a.BeginDropPreview(0.5f, 0.5f, MvString());
    a.MoveDropPreview(0.5f, 0.5f);
    a.CommitDrop(0.5f, 0.5f, MvString("jaw"));
    a.CancelDropPreview();
    // None of the four calls may reach the manager while the viewport shows no workspace, not even
    // the commit that carries a name.
    EXPECT_EQ(overlays.modifications, before);
    EXPECT_EQ(Names("Lips").size(), 2u);
}

}  // namespace
