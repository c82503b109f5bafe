// The windowed studio's soak for as long as a developer likes: random real
// actions over the README job's analysed actor, then the time from each
// action to the idle after it (median, 90th percentile, worst; the target
// is a worst under 0.5 s). Usage, on a display or under xvfb-run:
//   mv_studio_soak_bench [actions] [minutes]
// (defaults 1000 actions, no time limit; with minutes it goes on until
// both are reached). MV_SOAK_SEED replays a seed; -v prints each action.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ui/program/testing/MvStudioDriver.h"
#include "ui/program/tests/MvStudioSoak.h"

int main(int argc, char** argv)
{
    using namespace MvTesting;
    MvSoakOptions options;
    options.actions = 1000;
    std::vector<const char*> numbers;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "-v") == 0)
            options.verbose = true;
        else
            numbers.push_back(argv[i]);
    }
    if (numbers.size() > 0)
        options.actions = std::atoi(numbers[0]);
    if (numbers.size() > 1)
        options.seconds = std::atof(numbers[1]) * 60;

    const std::string why = MvStudioDriver::WhyUnavailable();
    if (!why.empty())
    {
        std::fprintf(stderr, "cannot run: %s\n", why.c_str());
        return 2;
    }
    MvStudioDriver driver;
    const std::string actor = driver.HelloActor();
    if (actor.empty() || !driver.Start(actor))
    {
        std::fprintf(stderr, "the studio did not start: %s\n", driver.Failure().c_str());
        return 2;
    }
    options.seed = MvSoakSeed();
    std::printf("seed %u (MV_SOAK_SEED=%u replays it)\n", options.seed, options.seed);
    std::fflush(stdout);
    const MvSoakResult result = MvRunStudioSoak(driver, options);

    std::vector<double> sorted = result.idleSeconds;
    std::sort(sorted.begin(), sorted.end());
    const double p90 = sorted.empty() ? 0 : sorted[sorted.size() * 9 / 10];
    for (const std::string& stuck : result.stuck)
        std::printf("a window stayed open after action %s\n", stuck.c_str());
    std::printf("%d actions, %d windows cancelled with Escape\n", result.performed, result.dialogs);
    std::printf("action to idle: median %.3f s, 90%% %.3f s, worst %.3f s (target: worst under 0.500 s: %s)\n",
                result.Median(), p90, result.Worst(), result.Worst() < 0.5 ? "met" : "missed");
    if (!result.passed)
    {
        std::printf("%s", result.Report(options.seed).c_str());
        return 1;
    }
    const int status = driver.Quit();
    std::printf("quit: status %d\n", status);
    return status == 0 ? 0 : 1;
}
