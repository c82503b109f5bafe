// The seeded soak of the windowed studio: 300 random real actions over
// the README job's analysed actor (tabs, clicks, drags, wheel turns, keys,
// menus, dialogs opened and cancelled). It passes when the studio still
// runs, wrote no crash log and printed no Gdk- or Gtk-CRITICAL line. The
// seed is printed; MV_SOAK_SEED replays it. The idle times are printed,
// not checked (bench/StudioSoakBench.cpp reports them for longer runs).
// Each run ends as a user ends one, File > Exit with the save prompt
// answered No: the studio ends, whatever the actions left behind.
// It runs with no window manager and under openbox, where focus and
// activation follow the window manager.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "ui/program/testing/MvStudioDriver.h"
#include "ui/program/tests/MvStudioSoak.h"

namespace {

using MvTesting::MvRunStudioSoak;
using MvTesting::MvSoakOptions;
using MvTesting::MvSoakResult;
using MvTesting::MvStudioDriver;
using MvTesting::MvWindowManager;

class StudioSoak : public ::testing::TestWithParam<MvWindowManager>
{
};

TEST_P(StudioSoak, ThreeHundredRandomActionsLeaveTheStudioRunningWithoutCrashOrCriticalLine)
{
    const std::string why = MvStudioDriver::WhyUnavailable();
    if (!why.empty())
        GTEST_SKIP() << why;
    MvStudioDriver driver;
    driver.SetWindowManager(GetParam());
    const std::string actor = driver.HelloActor();
    ASSERT_FALSE(actor.empty()) << driver.Failure();
    ASSERT_TRUE(driver.Start(actor)) << driver.Failure();

    MvSoakOptions options;
    options.seed = MvTesting::MvSoakSeed();
    options.actions = 300;
    // Under a window manager the start's own complaints are the start-up
    // tests' subject; the soak checks what its actions bring.
    if (GetParam() == MvWindowManager::Openbox)
        options.stderrCheckedFrom = driver.Stderr().size();
    std::printf("soak seed %u (MV_SOAK_SEED=%u replays it)\n", options.seed, options.seed);
    std::fflush(stdout);
    const MvSoakResult result = MvRunStudioSoak(driver, options);

    for (const std::string& stuck : result.stuck)
        std::printf("a window stayed open after action %s\n", stuck.c_str());
    std::printf("%d actions, %d windows cancelled; from action to idle: median %.3f s, worst %.3f s\n",
                result.performed, result.dialogs, result.Median(), result.Worst());
    ASSERT_TRUE(result.passed) << result.Report(options.seed);
    EXPECT_EQ(result.performed, 300) << result.Report(options.seed);

    // File > Exit (its row 14), then No to the save prompt when one comes.
    constexpr int kExitRow = 14;
    driver.FocusMainWindow();
    driver.Click(driver.ScreenRect("mvMenuTitle('File')").Centre());
    MvTesting::MvScreenRect exit;
    for (int i = 0; i < 600 && exit.Empty() && driver.Running(); ++i)
        if (driver.Python("mvMenuRow(" + std::to_string(kExitRow) + ") is not None") == "True")
            exit = driver.ScreenRect("mvMenuRow(" + std::to_string(kExitRow) + ")");
    ASSERT_FALSE(exit.Empty()) << "the File menu did not open";
    driver.Click(exit.At(0.3, 0.5));
    for (int i = 0; i < 240 && driver.Running(); ++i)
    {
        const std::string box = driver.VisibleWindowTitled("Movara Studio");
        if (!box.empty())
            driver.KeyInWindow(box, "alt+n");
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    EXPECT_EQ(driver.WaitForExit(120), 0) << "File > Exit answered No left the studio running\n" << driver.Failure();
}

INSTANTIATE_TEST_SUITE_P(, StudioSoak, ::testing::Values(MvWindowManager::None, MvWindowManager::Openbox),
                         [](const auto& info) { return std::string(MvTesting::MvWindowManagerName(info.param)); });

}  // namespace
