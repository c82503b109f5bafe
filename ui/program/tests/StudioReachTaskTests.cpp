// What the running studio offers a script or a user beyond its views: every
// class the code registers for creation by name is found by name and
// created, the Unicode font option names a font this platform has, a
// running studio's logs outlive the pruning of a studio started the next
// day, and the managers' lists sort by name on a header click.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/MvLogPruning.h"
#include "ui/program/testing/MvStudioTask.h"

namespace {

namespace fs = std::filesystem;
using KelbruEnt::Mien::MvAreRunLogsHeld;
using KelbruEnt::Mien::MvPruneOldLogs;

class StudioReachTask : public MvTesting::MvStudioTask
{
};

// The classes the sources register with wxIMPLEMENT_DYNAMIC_CLASS, tests
// aside: read from the sources, so that a class added later is asked for
// too.
std::set<std::string> DynamicClassNames()
{
    std::set<std::string> names;
    const std::regex registration(R"(wxIMPLEMENT_DYNAMIC_CLASS\(\s*(\w+)\s*,)");
    for (const char* top : {"app", "ui", "workspace", "OgreSupport"})
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::path(MV_SOURCE_ROOT) / top))
        {
            const std::string path = entry.path().string();
            if (!entry.is_regular_file() || entry.path().extension() != ".cpp" ||
                path.find("/tests/") != std::string::npos || path.find("/testing/") != std::string::npos)
                continue;
            std::ifstream in(path);
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (std::sregex_iterator it(source.begin(), source.end(), registration), end; it != end; ++it)
                names.insert((*it)[1].str());
        }
    return names;
}

TEST_F(StudioReachTask, EveryClassRegisteredByNameIsFoundAndCreatedByName)
{
    const std::set<std::string> names = DynamicClassNames();
    // The ones a user met missing, and one that was always there.
    for (const char* name : {"MvTimelineWidget", "MvSlider", "MvCurrentTimeCtrl", "MvTimeWindowCtrl", "MvButton"})
        ASSERT_TRUE(names.count(name)) << name << " is no longer registered in the sources";
    for (const std::string& name : names)
    {
        const std::string info = "wx.ClassInfo.FindClass('" + name + "')";
        EXPECT_EQ(studio.Python(info + " is not None"), "True") << name << " is not found by name";
        // Created as the toolkit creates it by name (its default
        // constructor), then destroyed again.
        const std::string created = "(lambda o: (o.GetClassName(), "
                                    "o.Destroy() if isinstance(o, wx.Window) else None)[0])(" +
                                    info + ".CreateObject())";
        EXPECT_EQ(studio.Python(created), name)
            << name;
    }
    EXPECT_EQ(studio.Quit(), 0) << studio.Failure();
}

TEST_F(StudioReachTask, TheUnicodeFontIsOneThisPlatformHas)
{
    EXPECT_EQ(studio.Python("MvStudio.getUnicodeFontName()"), "DejaVu Sans");
    EXPECT_EQ(studio.Python("MvStudio.getUnicodeFontName() in wx.FontEnumerator.GetFacenames()"), "True");
    // The face the program's own controls draw with.
    EXPECT_EQ(studio.Python("wx.Font(wx.FontInfo(8).FaceName(MvStudio.getUnicodeFontName())).GetFaceName()"),
              "DejaVu Sans");
    EXPECT_EQ(studio.Quit(), 0) << studio.Failure();
}

// A second studio with the same HOME started after midnight prunes the
// earlier days' logs: those of the studio still running stay.
TEST_F(StudioReachTask, ARunningStudiosLogsOutliveTheNextDaysPruning)
{
    const std::string logs = studio.UserFolder() + "/Logs/";
    std::string stamp;
    std::set<std::string> runLogs;
    for (const fs::directory_entry& entry : fs::directory_iterator(logs))
    {
        const std::string name = entry.path().filename().string();
        if (name.ends_with("-studio-log.txt"))
            stamp = std::max(stamp, name.substr(0, 17));
    }
    ASSERT_EQ(stamp.size(), 17u) << "no studio log in " << logs;
    for (const fs::directory_entry& entry : fs::directory_iterator(logs))
        if (entry.path().filename().string().starts_with(stamp + "-"))
            runLogs.insert(entry.path().filename().string());
    ASSERT_TRUE(runLogs.count(stamp + "-studio-log.txt"));
    ASSERT_TRUE(runLogs.count(stamp + "-vm-log.txt"));
    EXPECT_TRUE(MvAreRunLogsHeld(logs, stamp));

    // "The next day" is any day after the stamp's.
    const std::string tomorrow = "99991231";
    MvPruneOldLogs(logs, tomorrow);
    for (const std::string& name : runLogs)
        EXPECT_TRUE(fs::exists(logs + name)) << name << " was pruned while its studio ran";
    EXPECT_EQ(studio.Python("'still logging'"), "still logging");

    EXPECT_EQ(studio.Quit(), 0) << studio.Failure();
    EXPECT_FALSE(MvAreRunLogsHeld(logs, stamp));
    EXPECT_FALSE(fs::exists(logs + "." + stamp + ".lock"));
    MvPruneOldLogs(logs, tomorrow);
    for (const std::string& name : runLogs)
        EXPECT_FALSE(fs::exists(logs + name)) << name << " was kept after its studio ended";
}

// Actor > Animation Manager: a click on a list's column header sorts the
// group's animations by name ignoring case, the next click the other way.
TEST_F(StudioReachTask, TheAnimationManagerSortsAListOnAHeaderClick)
{
    for (const char* name : {"beta", "Alpha", "gamma"})
        Command(std::string("anim -add -group \"Greetings\" -name \"") + name + "\"");
    ChooseFromMenu("Actor", 2);  // Animation Manager...
    const std::string dialog =
        "[w for w in wx.GetTopLevelWindows() if w.IsShown() and w.GetTitle() == 'Animation Manager']";
    ASSERT_TRUE(WaitForPython("len(" + dialog + ")", "1")) << last;
    const std::string texts = "(lambda l: [l.GetItemText(i) for i in range(l.GetItemCount())])";
    const std::string list = "[l for l in mvWindows(" + dialog + "[0]) if isinstance(l, wx.ListCtrl) and 'Wave' in " +
                             texts + "(l)][0]";
    ASSERT_TRUE(WaitForPython("len(" + texts + "(" + list + "))", "4")) << last;
    // The list's header is its child at the top, the rows' window below it,
    // once the dialog is laid out.
    const std::string laidOut = "(lambda l: len(l.GetChildren()) == 2 and "
                                "len(set(c.GetScreenPosition().y for c in l.GetChildren())) == 2 and "
                                "min(c.GetSize().height for c in l.GetChildren()) > 0)(" + list + ")";
    const std::string rects = "[str(w.GetScreenRect()) for w in mvWindows(" + list + ")]";
    ASSERT_TRUE(WaitForPython(laidOut, "True")) << studio.Python(rects);
    const std::string header = "min(" + list + ".GetChildren(), key=lambda c: c.GetScreenPosition().y)";
    const MvTesting::MvScreenRect column = studio.ScreenRect(header);
    ASSERT_FALSE(column.Empty()) << studio.Python(rects);
    ASSERT_LT(column.height, studio.ScreenRect(list).height / 2) << "not the header";

    studio.Click(column.At(0.1, 0.5));
    EXPECT_TRUE(WaitForPython(texts + "(" + list + ")", "['Alpha', 'beta', 'gamma', 'Wave']")) << last;
    // Well away from the first click: the toolkit takes no double click.
    studio.Click(column.At(0.4, 0.5));
    EXPECT_TRUE(WaitForPython(texts + "(" + list + ")", "['Wave', 'gamma', 'beta', 'Alpha']")) << last;

    studio.Python(dialog + "[0].EndModal(wx.ID_CANCEL)");
    EXPECT_TRUE(WaitForPython("len(" + dialog + ")", "0")) << last;
    EXPECT_EQ(studio.Quit(), 0) << studio.Failure();
}

}  // namespace
