// The animated pan and zoom on a hand-moved clock.

#include <gtest/gtest.h>

#include "ui/controls/testing/MvFakeClock.h"
#include "ui/widgets/facegraph/MvFaceGraphTransition.h"
#include "ui/widgets/facegraph/MvFaceGraphView.h"

using namespace KelbruEnt::Mien;

namespace {

// Its middle, (400, 300), is the screen point Centre() converts back to the graph.
const MvRect kClient{0, 0, 800, 600};

// Counts the ticks that report a running transition; the last one, which returns false, is not
// counted. The cap of 10000 turns a transition that never ends into a wrong count instead of a
// hang.
int RunToEnd(MvFaceGraphTransition& transition, MvFaceGraphView& view, MvFakeClock& clock, int stepMs)
{
    int ticks = 0;
    while (transition.Tick(view, kClient) && ticks < 10000)
    {
        clock.Advance(stepMs);
        ++ticks;
    }
    return ticks;
}

MvPoint Centre(const MvFaceGraphView& view)
{
    return view.ScreenToGraph({400, 300});
}

TEST(FaceGraphTransition, OneNodeEndsCentredAtZoomOneAfterAboutEightTenths)
{
    MvFakeClock clock;
    MvFaceGraphTransition transition(clock);
    MvFaceGraphView view;
    view.SetZoom(3.0f);
    view.OnSize(800, 600);
    // The box's middle is 5000 + 50 and 4000 + 25, hence the 5050 and 4025 below.
    transition.PanTo(MvRect{5000, 4000, 101, 51}, 1, view, kClient, true);
    ASSERT_TRUE(transition.IsRunning());
    const int ticks = RunToEnd(transition, view, clock, 10);
    EXPECT_NEAR(ticks, 81, 2);  // 0.8 s at 10 ms
    EXPECT_FLOAT_EQ(view.GetZoom(), 1.0f);
    EXPECT_NEAR(Centre(view).x, 5050, 1);
    EXPECT_NEAR(Centre(view).y, 4025, 1);
}

TEST(FaceGraphTransition, ZoomsOutFirstWhenTheSelectionIsOutOfView)
{
    MvFakeClock clock;
    MvFaceGraphTransition transition(clock);
    MvFaceGraphView view;
    view.OnSize(800, 600);
    transition.PanTo(MvRect{10000, 0, 100, 100}, 2, view, kClient, true);
    const MvAnimCurve& zoom = transition.GetZoomCurve();
    ASSERT_EQ(zoom.GetNumKeys(), 4u);
    // Zoom is graph units per pixel, so a larger value is farther out: at 20 the 800 pixels span
    // 16000 units, enough for both the start and the selection at 10000.
    EXPECT_GT(zoom.GetKey(1).GetValue(), 20.0f);
    EXPECT_EQ(transition.GetCentreXCurve().GetKey(0).GetTime(), 0.2f);
    // Nearby and already in view at the same zoom: the pan takes the whole time.
    MvFaceGraphView near;
    near.OnSize(800, 600);
    // The first run is still going here. Two keys instead of four show that a new PanTo replaces
    // the old curves.
    transition.PanTo(MvRect{100, 100, 50, 50}, 1, near, kClient, true);
    ASSERT_EQ(transition.GetZoomCurve().GetNumKeys(), 2u);
    EXPECT_EQ(transition.GetCentreXCurve().GetKey(0).GetTime(), 0.0f);
    EXPECT_EQ(transition.GetCentreXCurve().GetKey(1).GetTime(), 1.0f);
}

TEST(FaceGraphTransition, WithoutAnimationTheViewJumps)
{
    MvFakeClock clock;
    MvFaceGraphTransition transition(clock);
    MvFaceGraphView view;
    view.OnSize(800, 600);
    transition.PanTo(MvRect{0, 0, 1601, 601}, 3, view, kClient, false);
    EXPECT_FALSE(transition.IsRunning());
    // 1600 / 800 = 2 beats 600 / 600 = 1, and a hundredth is added.
    EXPECT_FLOAT_EQ(view.GetZoom(), 2.01f);
    EXPECT_NEAR(Centre(view).x, 800, 2);
}

TEST(FaceGraphTransition, ARestartAfterAnInterruptionRunsItsWholeCourse)
{
    MvFakeClock clock;
    MvFaceGraphTransition transition(clock);
    MvFaceGraphView view;
    view.OnSize(800, 600);
    transition.PanTo(MvRect{3000, 0, 100, 100}, 1, view, kClient, true);
    // 50 ticks of 10 ms stop the run at about 0.5 s of its 0.8 s.
    for (int i = 0; i < 50; ++i)
    {
        transition.Tick(view, kClient);
        clock.Advance(10);
    }
    transition.Stop();  // a mouse press
    clock.Advance(5000);
    transition.PanTo(MvRect{-3000, 0, 100, 100}, 1, view, kClient, true);
    transition.Tick(view, kClient);
    clock.Advance(10);
    transition.Tick(view, kClient);
    // 10 ms of 800 is about 0.013; time counted from the stopped run would be far past the limit.
    EXPECT_LT(transition.GetProgress(), 0.05f);  // not carried over from the stopped run
    const int ticks = RunToEnd(transition, view, clock, 10);
    // Slightly under the 81 of a full run, because two ticks were made above.
    EXPECT_NEAR(ticks, 79, 3);
    EXPECT_NEAR(Centre(view).x, -2950, 1);
}

TEST(FaceGraphTransition, NothingToFindDoesNothing)
{
    MvFakeClock clock;
    MvFaceGraphTransition transition(clock);
    MvFaceGraphView view;
    // A count of 0 starts nothing, even with a box that has a size and animation asked for.
    transition.PanTo(MvRect{0, 0, 10, 10}, 0, view, kClient, true);
    EXPECT_FALSE(transition.IsRunning());
    EXPECT_FALSE(transition.Tick(view, kClient));
}

}  // namespace
