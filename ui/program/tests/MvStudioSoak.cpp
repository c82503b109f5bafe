/*
 * Puts the running studio through a seeded stream of random mouse and key input and checks after
 * each action that it still answers. Run loads the Python helpers, notes the windows and menu
 * titles present at the start, then repeats Act and Healthy until the targets are met or one of
 * them fails. The helpers answer in lines of text, which ParseRects turns into the named
 * rectangles the actions aim at. After its input each action goes through WaitForIdle, whose
 * CancelDialogs closes what the input opened, so the next action starts from the main window.
 * Everything is gathered in one MvSoakResult, to which MvRunStudioSoak adds the studio's state and
 * logs when the run failed.
 */
#include "ui/program/tests/MvStudioSoak.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <set>
#include <sstream>

#include "ui/mainwin/MvMainWindowMenuModel.h"
#include "ui/program/testing/MvStudioDriver.h"

namespace fs = std::filesystem;

namespace MvTesting {

namespace {

using Clock = std::chrono::steady_clock;

// Helpers defined once in the channel's namespace. Each answers with one
// line per window: a name, a TAB, then "x y width height" on the screen.
constexpr const char* kSoakPython = R"(import wx.aui

def soakLine(name, r):
    return '%s\t%d %d %d %d' % (name, r.x, r.y, r.width, r.height)

def soakTabs():
    lines = []
    for title in MvStudio.getTabsInMainWindowNotebook():
        page = MvStudio.getTabWindowInMainWindowNotebook(title)
        if page is None:
            continue
        for ctrl in page.GetParent().GetChildren():
            if not isinstance(ctrl, wx.aui.AuiTabCtrl) or not ctrl.IsShownOnScreen():
                continue
            for i in range(ctrl.GetPageCount()):
                tab = ctrl.GetPage(i)
                if tab.window and tab.window.GetId() == page.GetId() and tab.rect.width > 0:
                    at = ctrl.ClientToScreen(tab.rect.GetTopLeft())
                    lines.append(soakLine(title, wx.Rect(at, tab.rect.GetSize())))
    return '\n'.join(lines)

def soakOpenWindows():
    # The shown top-level windows (dialogs and frames) and popups.
    lines = []
    def popups(window):
        for child in window.GetChildren():
            if isinstance(child, wx.PopupWindow) and child.IsShown():
                lines.append(soakLine('popup ' + child.GetClassName(), child.GetScreenRect()))
            popups(child)
    for top in wx.GetTopLevelWindows():
        if top.IsShown():
            kind = 'dialog' if isinstance(top, wx.Dialog) else 'frame'
            lines.append(soakLine('%s %s "%s"' % (kind, top.GetClassName(), top.GetTitle()), top.GetScreenRect()))
            popups(top)
    return '\n'.join(lines)

def soakTree():
    # Every window of the shown tab, hidden ones too, for a failure's report.
    title = MvStudio.getSelectedTabInMainWindowNotebook()
    lines = [str(title)]
    def walk(window, depth):
        r = window.GetScreenRect()
        lines.append('%s%s %s shown=%s %d %d %d %d' % ('  ' * depth, window.GetClassName(), window.GetName(),
                                                     window.IsShown(), r.x, r.y, r.width, r.height))
        for child in window.GetChildren():
            walk(child, depth + 1)
    page = MvStudio.getTabWindowInMainWindowNotebook(title)
    if page is not None:
        walk(page, 0)
    return '\n'.join(lines)

def soakViews():
    title = MvStudio.getSelectedTabInMainWindowNotebook()
    page = MvStudio.getTabWindowInMainWindowNotebook(title)
    lines = [str(title)]
    if page is None:
        return lines[0]
    bounds = page.GetScreenRect()
    for w in mvWindows(page):
        if not w.IsShownOnScreen():
            continue
        r = w.GetScreenRect().Intersect(bounds)
        if r.width >= 12 and r.height >= 12:
            lines.append(soakLine(w.GetClassName(), r))
    return '\n'.join(lines)
)";

struct NamedRect
{
    std::string name;
    MvScreenRect rect;
};

// A line without a TAB is passed over, which is how the tab's title at the head of soakViews'
// answer drops out. "wxPanel\t10 20 300 40" gives the name wxPanel and the rectangle at 10, 20 of
// 300 by 40.
std::vector<NamedRect> ParseRects(const std::string& text)
{
    std::vector<NamedRect> rects;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
    {
        const size_t tab = line.find('\t');
        if (tab == std::string::npos)
            continue;
        NamedRect named;
        named.name = line.substr(0, tab);
        std::istringstream numbers(line.substr(tab + 1));
        // All four numbers have to be read and the rectangle must not be empty: ByArea takes a
        // remainder by the sum of the areas, which must not be zero.
        if (numbers >> named.rect.x >> named.rect.y >> named.rect.width >> named.rect.height && !named.rect.Empty())
            rects.push_back(named);
    }
    return rects;
}

std::string Describe(MvScreenPoint point)
{
    return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
}

// A menu row that opens a dialog, and whose cancel leaves the actor as it
// was.
struct DialogRow
{
    const char* title;
    const char* label;
};

// Title and label must equal the menu model's text, the label as far as its first TAB. MenuRow
// finds no row for a label that differs, and the pick then ends in a note instead of a dialog.
constexpr DialogRow kDialogRows[] = {
    {"File", "Open Actor..."},
    {"File", "Save Actor As..."},
    {"File", "Publish To Game..."},
    {"Edit", "Global Search And Replace Name..."},
    {"Actor", "Rename Actor..."},
    {"Actor", "Animation Manager..."},
    {"Actor", "Curve Manager..."},
    {"Actor", "Export Template..."},
    {"Actor", "Mount Animation Set..."},
    {"Actor", "Edit Default Bone Weights..."},
    {"Actor", "Change Render Asset..."},
    {"Animation", "Create Animation..."},
    {"Animation", "Change Analysis Actor..."},
    {"Animation", "Change Audio..."},
    {"Tools", "Application Options..."},
    {"Tools", "Phoneme Bar Options..."},
    {"Tools", "Audio View Options..."},
    {"Tools", "Face Graph Options..."},
    {"Help", "About Movara Studio..."},
};

// The row's index in its menu as the popup shows it (separators are rows),
// -1 when the menu has no such row.
int MenuRow(const std::string& title, const std::string& label)
{
    for (const auto& menu : KelbruEnt::Mien::MvMainWindowMenus())
    {
        if (title != menu.title)
            continue;
        // Only rows at depth 0 are counted. A submenu's own row counts before depth goes up, its
        // contents do not, and EndSubmenu is no row. For item A, submenu B holding C, then item D,
        // the row of D is 2.
        int row = 0;
        int depth = 0;
        for (const auto& entry : menu.rows)
        {
            using Kind = KelbruEnt::Mien::MvMainWindowMenuRow::Kind;
            if (entry.kind == Kind::EndSubmenu)
            {
                --depth;
                continue;
            }
            if (depth == 0)
            {
                const std::string text = entry.label;
                // Only an Item can match, so a submenu of the same label is passed over, yet rows
                // of other kinds still move the count on.
                if (entry.kind == Kind::Item && text.substr(0, text.find('\t')) == label)
                    return row;
                ++row;
            }
            if (entry.kind == Kind::Submenu)
                ++depth;
        }
    }
    return -1;
}

std::vector<std::string> MenuTitles()
{
    std::vector<std::string> titles;
    for (const auto& menu : KelbruEnt::Mien::MvMainWindowMenus())
        titles.emplace_back(menu.title);
    return titles;
}

// Gives the last lines of a text that ends in a newline; without that newline it gives one more.
std::string Tail(const std::string& text, size_t lines)
{
    // The loop looks back for one newline more than lines, as the first one found ends the last
    // line. For "a\nb\nc\n" and 2 it stops at index 1 and gives "b\nc\n". When the text has too
    // few newlines, at becomes npos and the whole text is returned.
    size_t at = text.size();
    for (size_t n = 0; n <= lines && at != std::string::npos && at > 0; ++n)
        at = text.rfind('\n', at - 1);
    return at >= text.size() ? text : text.substr(at + 1);
}

class Soak
{
public:
    Soak(MvStudioDriver& driver, const MvSoakOptions& options)
        : m_driver(driver), m_options(options), m_random(options.seed)
    {
    }

    // Meant to be called once per object, since the counts, the notes and the baseline build up in
    // the members.
    MvSoakResult Run()
    {
        m_driver.Python(kSoakPython);
        // Naming one of the helpers shows whether the definitions took: a reply that starts with
        // "Error" ends the run before any input is sent.
        const std::string defined = m_driver.Python("soakTabs");
        if (defined.rfind("Error", 0) == 0)
        {
            Fail("the soak's helpers did not load: " + defined);
            return m_result;
        }
        // Taken before the first input, so whatever is open now counts as the studio's own and
        // CancelDialogs leaves it alone.
        m_baseline = Windows();
        for (const std::string& title : MenuTitles())
        {
            // The titles' places are read once and used for the whole run, by OpenMenu and by the
            // click elsewhere in CancelDialogs, so the menu bar has to stay where it is.
            const MvScreenRect rect = m_driver.ScreenRect("mvMenuTitle('" + title + "')");
            if (rect.Empty())
            {
                Fail("the menu bar's title " + title + " was not found");
                return m_result;
            }
            m_menuTitles.push_back({title, rect});
        }

        // The run goes on until both the number of actions and the seconds are reached, but no
        // further than the limit on tries: 200 actions allow 700 tries, even if the seconds are
        // not up by then.
        const Clock::time_point start = Clock::now();
        // A pick can find nothing to act on (no view shown); it is tried again.
        for (int tries = 0; tries < 3 * m_options.actions + 100 &&
                            (m_result.performed < m_options.actions || Elapsed(start) < m_options.seconds);
             ++tries)
            if (!Act() || !Healthy())
                break;
        return m_result;
    }

private:
    static double Elapsed(Clock::time_point since)
    {
        return std::chrono::duration<double>(Clock::now() - since).count();
    }

    // A number from 0 to count - 1, and 0 without a draw when count is 0. The output of mt19937 is
    // fixed by the standard while that of the library's distributions is not, so the remainder
    // gives the same picks for a seed with any standard library.
    uint32_t Pick(uint32_t count) { return count ? m_random() % count : 0; }

    MvScreenPoint PointIn(const MvScreenRect& rect)
    {
        // Two pixels in from each edge: the frame is the neighbour's.
        const int width = std::max(rect.width - 4, 1);
        // A height of 20 leaves 16 choices, y + 2 to y + 17. The lower bound of 1 keeps a choice
        // for a rectangle of four pixels or less.
        const int height = std::max(rect.height - 4, 1);
        // A braced list is evaluated from left to right, so x is drawn before y. Another order of
        // draws changes what a given seed does.
        return {rect.x + 2 + static_cast<int>(Pick(static_cast<uint32_t>(width))),
                rect.y + 2 + static_cast<int>(Pick(static_cast<uint32_t>(height)))};
    }

    std::set<std::string> Windows()
    {
        const std::vector<std::string> windows = m_driver.VisibleWindows();
        return std::set<std::string>(windows.begin(), windows.end());
    }

    // Returns false so that a caller can report and give up in one statement.
    bool Fail(const std::string& why)
    {
        m_result.passed = false;
        m_result.failure = why;
        return false;
    }

    // Called before the input is sent, so when the studio breaks, the last numbered line names the
    // action that did it. It also raises the count Run waits for; a pick that only calls Note does
    // not.
    void Record(const std::string& action)
    {
        Note(std::to_string(++m_result.performed) + " " + action);
    }

    // A line of the list that is not an action of its own.
    void Note(const std::string& line)
    {
        m_result.actions.push_back(line);
        if (m_options.verbose)
            std::cout << line << std::endl;
    }

    // One random action, then the wait for idle; false on a failure.
    bool Act()
    {
        // The gaps between the limits are the weights in percent: 10 tab switches, 20 clicks, 15
        // drags, 10 wheel turns, 20 keys, 13 menus and 12 dialogs. A draw of 57 presses a key.
        const uint32_t kind = Pick(100);
        if (kind < 10)
            TabSwitch();
        else if (kind < 30)
            ClickInView();
        else if (kind < 45)
            DragInView();
        else if (kind < 55)
            WheelInView();
        else if (kind < 75)
            PressKey();
        else if (kind < 88)
            OpenAndCloseMenu();
        else
            OpenAndCancelDialog();
        // The round trip is made even when the pick found nothing to act on, so idleSeconds can
        // hold more entries than there were performed actions.
        return m_result.passed && WaitForIdle(true);
    }

    // The round trip through the channel after an action: it is answered
    // once the main loop has handled the input. A dialog the action opened
    // is cancelled first (its own loop may hold the channel).
    bool WaitForIdle(bool timed)
    {
        // Started once for all attempts: when a dialog held up the first reply, the time measured
        // includes that wait and the closing of the dialog.
        const Clock::time_point start = Clock::now();
        for (int attempt = 0; attempt < 4; ++attempt)
        {
            const std::string reply = m_driver.Python("1", attempt == 0 ? 60 : 30);
            if (reply == "1")
            {
                // The time is taken before the dialogs are cancelled, so closing them after a
                // prompt reply does not count as the studio being slow.
                if (timed)
                    m_result.idleSeconds.push_back(Elapsed(start));
                return CancelDialogs();
            }
            // An exit is told apart from a studio that hangs, since waiting through the other
            // attempts would be no use once the process is gone.
            if (!m_driver.Running())
                return Fail("the studio exited (status " + std::to_string(m_driver.WaitForExit(5)) + ")");
            if (!CancelDialogs())
                return false;
        }
        return Fail("the studio did not come back to idle");
    }

    // Escape in each window the studio shows beyond those it had at the
    // start, until none is left. A frame it opened (a pane a drag tore off
    // the window) is no dialog: once the studio's Python shows no dialog
    // and no popup open, it stays and joins those it had.
    bool CancelDialogs()
    {
        // The last answer of soakOpenWindows, kept beyond the loop for the report on windows that
        // would not close.
        std::string open;
        for (int attempt = 0; attempt < 6; ++attempt)
        {
            // Listed afresh at each attempt, as closing one window can uncover or open another.
            // The attempts are Escape in the window twice, Escape in the main window, a click
            // elsewhere, Escape in the window again and a last click.
            const std::vector<std::string> extra = ExtraWindows();
            if (extra.empty())
                return true;
            // Counts the calls that found something open, not the windows.
            if (attempt == 0)
                ++m_result.dialogs;
            else
            {
                // Asked only from the second attempt on, after one Escape has had its chance. An
                // error reply proves nothing about dialogs, so the attempts then go on.
                open = m_driver.Python("soakOpenWindows()", 10);
                if (open.rfind("Error", 0) != 0 && open.find("dialog ") == std::string::npos &&
                    open.find("popup ") == std::string::npos)
                {
                    for (const std::string& window : extra)
                    {
                        Note("   the window " + window + " (" + m_driver.WindowTitle(window) +
                             ") is no dialog; it stays");
                        // From here on ExtraWindows passes over it; otherwise each later action
                        // would try to close it again.
                        m_baseline.insert(window);
                    }
                    return true;
                }
            }
            const std::string what = extra.back() + " (" + m_driver.WindowTitle(extra.back()) + ")";
            // A popup list that takes no keys closes as a user closes it:
            // with a click elsewhere (on the menu bar past its titles).
            if (attempt == 3 || attempt == 5)
            {
                const MvScreenRect& last = m_menuTitles.back().rect;
                // 200 pixels to the right of the last title, at half its height: a title at x 300
                // that is 40 wide gives x 540.
                const MvScreenPoint at{last.x + last.width + 200, last.y + last.height / 2};
                Note("   click elsewhere, at " + Describe(at) + ", for the window " + what);
                m_driver.Click(at);
            }
            else if (attempt == 2)
            {
                Note("   escape in the main window for the window " + what);
                m_driver.Key("Escape");
            }
            else
            {
                Note("   escape in the window " + what);
                m_driver.KeyInWindow(extra.back(), "Escape");
            }
            // The reply is not looked at. The call gives the studio the chance to handle the input
            // before the windows are listed again.
            m_driver.Python("1", 10);
        }
        // Not a failure of the soak (the studio runs on), but worth a look.
        for (const std::string& window : ExtraWindows())
        {
            const std::string line = std::to_string(m_result.performed) + ": the window " + window + " (" +
                                     m_driver.WindowTitle(window) + ") stayed open after Escape and a click " +
                                     "elsewhere; the studio's windows:\n" + open;
            Note("   " + line);
            m_result.stuck.push_back(line);
            // Without this each later action would go through all six attempts for the same
            // window.
            m_baseline.insert(window);
        }
        // The result is true on each path, so a window that stays open is listed in stuck but does
        // not end the run.
        return true;
    }

    // The set is sorted by the window's text, so the last entry, which CancelDialogs works on, is
    // not necessarily the newest window.
    std::vector<std::string> ExtraWindows()
    {
        std::vector<std::string> extra;
        for (const std::string& window : Windows())
            if (!m_baseline.count(window))
                extra.push_back(window);
        return extra;
    }

    std::vector<NamedRect> Views(std::string& tab)
    {
        // The first line of the reply is the shown tab's title, alone when the tab has no page; it
        // goes to the caller through tab, and the rest become the views.
        const std::string reply = m_driver.Python("soakViews()");
        tab = reply.substr(0, reply.find('\n'));
        return ParseRects(reply);
    }

    void TabSwitch()
    {
        const std::vector<NamedRect> tabs = ParseRects(m_driver.Python("soakTabs()"));
        // A pick that finds no tab is noted but not counted, so Run tries another.
        if (tabs.empty())
            return Note("tab switch: no tab found");
        const NamedRect& tab = tabs[Pick(static_cast<uint32_t>(tabs.size()))];
        const MvScreenPoint at = PointIn(tab.rect);
        Record("click the tab " + tab.name + " at " + Describe(at));
        m_driver.Click(at);
    }

    // Half the picks by area, so the big views get most of the input
    // though the tool bars have many small buttons.
    const NamedRect& ByArea(const std::vector<NamedRect>& views)
    {
        // Each view owns a stretch as long as its area, and the draw falls into one of them. With
        // areas 300 and 100, a draw of 250 takes the first view, and 350 leaves 50, which lies in
        // the second. The list must not be empty.
        uint64_t total = 0;
        for (const NamedRect& view : views)
            total += static_cast<uint64_t>(view.rect.width) * static_cast<uint64_t>(view.rect.height);
        // Two draws make one 64-bit number, so that the remainder is spread evenly even over a
        // large total.
        uint64_t at = (static_cast<uint64_t>(m_random()) << 32 | m_random()) % total;
        for (const NamedRect& view : views)
        {
            const uint64_t area = static_cast<uint64_t>(view.rect.width) * static_cast<uint64_t>(view.rect.height);
            if (at < area)
                return view;
            at -= area;
        }
        return views.back();
    }

    bool PickView(const char* what, NamedRect& view)
    {
        std::string tab;
        const std::vector<NamedRect> views = Views(tab);
        if (views.empty())
        {
            Note(std::string(what) + ": no view shown in " + tab);
            return false;
        }
        // ByArea returns a reference into the local list, so the view is copied out here before
        // the list goes away.
        view = Pick(2) == 0 ? views[Pick(static_cast<uint32_t>(views.size()))] : ByArea(views);
        view.name = tab + " " + view.name;
        return true;
    }

    void ClickInView()
    {
        NamedRect view;
        if (!PickView("click", view))
            return;
        const MvScreenPoint at = PointIn(view.rect);
        // Six in ten are plain clicks, two right clicks and two double clicks.
        const uint32_t how = Pick(10);
        if (how < 6)
        {
            Record("click in " + view.name + " at " + Describe(at));
            m_driver.Click(at);
        }
        else if (how < 8)
        {
            Record("right click in " + view.name + " at " + Describe(at));
            m_driver.Click(at, 3);
        }
        else
        {
            Record("double click in " + view.name + " at " + Describe(at));
            m_driver.DoubleClick(at);
        }
    }

    void DragInView()
    {
        NamedRect view;
        if (!PickView("drag", view))
            return;
        const MvScreenPoint from = PointIn(view.rect);
        // Both ends lie in the same view, though the way between them may cross others on top of
        // it.
        const MvScreenPoint to = PointIn(view.rect);
        const int button = Pick(5) == 0 ? 3 : 1;
        Record("drag (button " + std::to_string(button) + ") in " + view.name + " from " + Describe(from) + " to " +
               Describe(to));
        // The third argument is drawn from 2 to 11.
        m_driver.Drag(from, to, 2 + static_cast<int>(Pick(10)), button);
    }

    void WheelInView()
    {
        NamedRect view;
        if (!PickView("wheel", view))
            return;
        const MvScreenPoint at = PointIn(view.rect);
        const bool up = Pick(2) == 0;
        const int count = 1 + static_cast<int>(Pick(3));
        Record(std::string("wheel ") + (up ? "up" : "down") + " x" + std::to_string(count) + " in " + view.name +
               " at " + Describe(at));
        m_driver.Wheel(at, up, count);
    }

    void PressKey()
    {
        static const char* const keys[] = {"Left", "Right", "Up", "Down", "Delete", "ctrl+z", "ctrl+y", "space"};
        // The count follows the list, so a key can be added without touching this line, but that
        // changes what a given seed does.
        const char* key = keys[Pick(sizeof keys / sizeof *keys)];
        Record(std::string("key ") + key);
        m_driver.Key(key);
    }

    // The pointer goes into m_menuTitles and holds because Run fills that list before the first
    // action and nothing changes it afterwards.
    const NamedRect* MenuTitle(const std::string& title) const
    {
        for (const NamedRect& entry : m_menuTitles)
            if (entry.name == title)
                return &entry;
        return nullptr;
    }

    // Opens the menu by a click on its title; the popup's rectangle, empty
    // when none opened.
    MvScreenRect OpenMenu(const NamedRect& title)
    {
        const MvScreenPoint at = PointIn(title.rect);
        // Opening the menu is the counted action; what is then done with it is only noted, so a
        // menu or a dialog counts once.
        Record("open the menu " + title.name + " at " + Describe(at));
        m_driver.Click(at);
        // The first row's rectangle is as wide as the open menu.
        return m_driver.ScreenRect("mvMenuRow(0)");
    }

    void OpenAndCloseMenu()
    {
        const NamedRect& title = m_menuTitles[Pick(static_cast<uint32_t>(m_menuTitles.size()))];
        const MvScreenRect popup = OpenMenu(title);
        if (popup.Empty())
            return Note("the menu " + title.name + " did not open");
        if (Pick(2) == 0)
        {
            Note("   escape");
            m_driver.Key("Escape");
            return;
        }
        NamedRect view;
        std::string tab;
        // Asked while the menu is open, so the points are taken from the views as they lie around
        // it.
        const std::vector<NamedRect> views = Views(tab);
        // A point of the shown tab off the menu (below its first row, as
        // wide as it, is taken as the menu's).
        for (int attempt = 0; attempt < 10 && !views.empty(); ++attempt)
        {
            const NamedRect& pick = views[Pick(static_cast<uint32_t>(views.size()))];
            const MvScreenPoint at = PointIn(pick.rect);
            // The width is known but not the height, so the whole band below the first row is
            // refused. With a row at 100, 50 that is 200 wide, 150, 400 is refused and 350, 400
            // taken.
            if (at.x >= popup.x && at.x < popup.x + popup.width && at.y >= popup.y)
                continue;
            Note("   click elsewhere: in " + tab + " " + pick.name + " at " + Describe(at));
            m_driver.Click(at);
            return;
        }
        // Reached when no view is shown or all ten points fell on the menu: Escape closes it
        // instead.
        Note("   escape");
        m_driver.Key("Escape");
    }

    // Leaves the dialog open. The WaitForIdle that Act calls next is what cancels it, through
    // CancelDialogs.
    void OpenAndCancelDialog()
    {
        const DialogRow& row = kDialogRows[Pick(sizeof kDialogRows / sizeof *kDialogRows)];
        const NamedRect* title = MenuTitle(row.title);
        const int index = MenuRow(row.title, row.label);
        if (!title || index < 0)
            return Note(std::string("no menu row ") + row.title + " > " + row.label);
        if (OpenMenu(*title).Empty())
            return Note("the menu " + title->name + " did not open");
        // Read only now, since the row has a place on the screen only while its menu is open.
        const MvScreenRect rect = m_driver.ScreenRect("mvMenuRow(" + std::to_string(index) + ")");
        if (rect.Empty())
            return Note("the menu " + title->name + " closed before its row was chosen");
        const MvScreenPoint at = rect.Centre();
        Note(std::string("   choose ") + row.title + " > " + row.label + " at " + Describe(at));
        m_driver.Move(at);
        // The row is highlighted by the move before the click takes it.
        m_driver.Python("1");
        m_driver.Click(at);
    }

    // The studio runs, no crash log, no critical toolkit line.
    bool Healthy()
    {
        if (!m_driver.Running())
            return Fail("the studio exited (status " + std::to_string(m_driver.WaitForExit(5)) + ")");
        // The search starts at stderrCheckedFrom, so what was written before that offset does not
        // fail the run.
        const std::string stderrText = m_driver.Stderr();
        for (const char* critical : {"Gdk-CRITICAL", "Gtk-CRITICAL"})
            if (stderrText.find(critical, m_options.stderrCheckedFrom) != std::string::npos)
                return Fail(std::string("stderr holds a ") + critical + " line");
        const std::string crashLog = CrashLog();
        if (!crashLog.empty())
            return Fail("a crash log was written");
        return true;
    }

    // Lists the crash files, one path to a line, empty when there are none. In Logs only names
    // holding crash-log.txt count, in Crash Reports any entry does, so both must be free of them
    // at the start or the first check fails.
    std::string CrashLog() const
    {
        std::string found;
        // With an error code a folder that does not exist gives an empty listing instead of an
        // exception.
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(m_driver.UserFolder() + "/Logs", ignored))
            if (entry.path().filename().string().find("crash-log.txt") != std::string::npos)
                found += entry.path().string() + "\n";
        for (const auto& entry : fs::directory_iterator(m_driver.UserFolder() + "/Crash Reports", ignored))
            found += entry.path().string() + "\n";
        return found;
    }

    // Held by reference: the driver has to outlive the soak.
    MvStudioDriver& m_driver;
    MvSoakOptions m_options;
    // The one source of all picks. An added or dropped draw shifts each later one, so a seed
    // repeats a run only with the same code and the same answers from the studio.
    std::mt19937 m_random;
    std::vector<NamedRect> m_menuTitles;
    // The windows CancelDialogs leaves alone. It only grows: torn off panes and windows that would
    // not close join it.
    std::set<std::string> m_baseline;
    MvSoakResult m_result;
};

}  // namespace

double MvSoakResult::Median() const
{
    if (idleSeconds.empty())
        return 0;
    // Sorted as a copy, so idleSeconds keeps the order of the actions.
    std::vector<double> sorted = idleSeconds;
    std::sort(sorted.begin(), sorted.end());
    // For an even count this is the upper of the two middle values: of four entries, the third
    // smallest.
    return sorted[sorted.size() / 2];
}

double MvSoakResult::Worst() const
{
    // max_element on an empty list returns its end, which must not be read, hence the test first.
    return idleSeconds.empty() ? 0 : *std::max_element(idleSeconds.begin(), idleSeconds.end());
}

std::string MvSoakResult::Report(uint32_t seed) const
{
    // Writes the seed in the form MvSoakSeed reads back from the environment.
    std::string report = "seed " + std::to_string(seed) + " (replay with MV_SOAK_SEED=" + std::to_string(seed) + ")\n";
    report += "actions:\n";
    for (const std::string& action : actions)
        report += "  " + action + "\n";
    if (!passed)
        report += "failed: " + failure + "\n";
    return report;
}

uint32_t MvSoakSeed()
{
    // A variable that is set but holds no number gives seed 0, not a random one.
    if (const char* given = std::getenv("MV_SOAK_SEED"))
        return static_cast<uint32_t>(std::strtoul(given, nullptr, 10));
    return std::random_device()();
}

MvSoakResult MvRunStudioSoak(MvStudioDriver& driver, const MvSoakOptions& options)
{
    MvSoakResult result = Soak(driver, options).Run();
    if (!result.passed)
    {
        // The tree is asked for only while the process runs, and with a short limit, as a studio
        // that failed may not answer at all.
        if (driver.Running())
            result.failure += "\n--- the shown tab's windows ---\n" + driver.Python("soakTree()", 10);
        // The report is put together here, after the run, so the first line of failure stays the
        // reason Fail was given.
        result.failure += "\n--- stderr (tail) ---\n" + Tail(driver.Stderr(), 60);
        std::error_code ignored;
        for (const char* folder : {"/Logs", "/Crash Reports"})
            for (const auto& entry : fs::directory_iterator(driver.UserFolder() + folder, ignored))
                if (entry.path().filename().string().find("crash-log.txt") != std::string::npos)
                    result.failure += "\n--- " + entry.path().string() + " ---\n" +
                                      MvTempFolder::Read(entry.path().string());
        result.failure += "\n" + driver.Failure();
    }
    return result;
}

}  // namespace MvTesting
