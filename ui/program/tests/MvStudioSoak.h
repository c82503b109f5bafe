#pragma once
// Test helper: a seeded soak of the real windowed studio. Random real
// actions (tab clicks; clicks, drags and wheel turns inside the shown tab's
// views; keys; menus opened and closed; dialogs opened from a menu row and
// cancelled with Escape), each followed by a wait for the studio to come
// back to idle (a round trip through the driver's Python channel). Where
// to click comes from the program: the screen rectangles of the windows its
// Python finds, the menu titles measured with the menu bar's own font.
// Shared by the soak test and the bench tool.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace MvTesting {

class MvStudioDriver;

struct MvSoakOptions
{
    uint32_t seed = 1;
    int actions = 300;
    // When above 0, the soak also goes on until this much time has passed.
    double seconds = 0;
    // Prints each action as it starts (for a developer watching the bench).
    bool verbose = false;
    // Where the check of stderr for critical lines begins (0: the whole
    // run); a soak may leave the start's own lines to the start-up tests.
    size_t stderrCheckedFrom = 0;
};

struct MvSoakResult
{
    bool passed = true;
    // What failed; with the action list, the stderr tail and the crash log.
    std::string failure;
    // Each action, with what the soak did around it on lines of their own.
    std::vector<std::string> actions;
    int performed = 0;
    // Seconds from the end of each action's input to the idle after it.
    std::vector<double> idleSeconds;
    // Windows met after an action (dialogs, popups) and closed with Escape
    // or a click elsewhere.
    int dialogs = 0;
    // Those that stayed open all the same: the action and the windows.
    std::vector<std::string> stuck;

    double Median() const;
    double Worst() const;
    // The seed, the actions up to the failure and the failure.
    std::string Report(uint32_t seed) const;
};

// MV_SOAK_SEED when set (to replay a run), else a fresh random seed.
uint32_t MvSoakSeed();

// The driver's studio must be running (Start) on an actor.
MvSoakResult MvRunStudioSoak(MvStudioDriver& driver, const MvSoakOptions& options);

}  // namespace MvTesting
