// The main window and notebook for scripts over a fake window host: the
// error order of each method (with the "()" forms of the notebook
// errors), the tab look-ups by caption, docking with the pulse held off,
// and the plain refusal without a window or without the binding.

#include "StudioTesting.h"

#include <cstdint>

#include "python/MvPythonWindowHost.h"
#include "session/MvPulse.h"

using namespace KelbruEnt::Mien;
using MvTesting::StudioPythonTest;

namespace {

// Windows are Python objects with an integer "fake_id"; the toolkit
// pointer is that id.
class FakeWindowHost : public MvPythonWindowHost
{
public:
    bool HasBinding() override { return binding; }
    // Window 5 comes back as the string 'window 5', which lets a row check which window was
    // returned. The pointer is only a number here and must not be dereferenced.
    PyObject* WrapWindow(void* window) override
    {
        return PyUnicode_FromFormat("window %d", static_cast<int>(reinterpret_cast<intptr_t>(window)));
    }
    // An object without fake_id, such as object() or 42, is not a window. The AttributeError is
    // cleared because false is the whole answer: the caller raises its own error, and a pending
    // one would get in its way.
    bool UnwrapWindow(PyObject* object, void** window) override
    {
        PyObject* id = PyObject_GetAttrString(object, "fake_id");
        if (!id)
        {
            PyErr_Clear();
            return false;
        }
        *window = reinterpret_cast<void*>(static_cast<intptr_t>(PyLong_AsLong(id)));
        // PyObject_GetAttrString gave a new reference, so it is released here, after the number
        // has been read.
        Py_DECREF(id);
        return true;
    }
    // The main window is id 1 and the notebook below is id 2; clearing the matching flag gives the
    // null that means there is none.
    void* GetMainWindow() override { return mainWindow ? reinterpret_cast<void*>(intptr_t{1}) : nullptr; }
    void* GetNotebook() override { return notebook ? reinterpret_cast<void*>(intptr_t{2}) : nullptr; }
    int32_t GetPageCount() override { return static_cast<int32_t>(pages.size()); }
    // The index is not checked, so it must lie between 0 and GetPageCount() - 1. A selection of -1
    // has to be caught before it gets here.
    MvString GetPageText(int32_t index) override { return MvString(pages[index].second.c_str()); }
    // The page "Broken" has id 0 and so yields a null pointer, which is how a tab without a
    // readable window is played.
    void* GetPage(int32_t index) override { return reinterpret_cast<void*>(pages[index].first); }
    int32_t GetSelection() override { return selection; }
    void SetSelection(int32_t index) override { selection = index; }
    // The match is exact and minds the case: 'preview' does not find "Preview". With equal
    // captions the first page wins, and -1 means none.
    int32_t FindPage(const MvString& caption) override
    {
        for (size_t i = 0; i < pages.size(); ++i)
            if (pages[i].second == caption.GetData())
                return static_cast<int32_t>(i);
        return -1;
    }
    bool AddPage(void* window, const MvString& caption, bool select) override
    {
        // Noted before the duplicate check, so a refused docking leaves an entry too.
        pulseWhileChanging.push_back(MvPulse::Get()->IsEnabled());
        // A page is known by its window, not its caption: window 5 docked as "Mine" is refused
        // under "Again", while two windows could share a caption.
        for (const auto& page : pages)
            if (page.first == reinterpret_cast<intptr_t>(window))
                return false;
        pages.emplace_back(reinterpret_cast<intptr_t>(window), caption.GetData());
        // The new page is the last one. With four pages already there it gets index 4; without
        // select the old selection stays.
        if (select)
            selection = static_cast<int32_t>(pages.size()) - 1;
        return true;
    }
    bool RemovePage(void* window) override
    {
        // Noted whether or not the window turns out to be a page, as in AddPage.
        pulseWhileChanging.push_back(MvPulse::Get()->IsEnabled());
        for (size_t i = 0; i < pages.size(); ++i)
            if (pages[i].first == reinterpret_cast<intptr_t>(window))
            {
                // Erasing shifts the later pages down, so the loop is left at once rather than
                // continued.
                pages.erase(pages.begin() + static_cast<long>(i));
                return true;
            }
        return false;
    }

    // The size flag picks the attribute, so a Point offered as a size, or a Size as a position,
    // fails just like an unrelated object. The caller turns that false into its "can not be
    // converted" error.
    bool ReadPair(PyObject* object, bool size, int32_t& first, int32_t& second) override
    {
        PyObject* pair = PyObject_GetAttrString(object, size ? "fake_size" : "fake_point");
        if (!pair)
        {
            PyErr_Clear();
            return false;
        }
        // PyTuple_GetItem lends its references, so only the pair itself is released, and not
        // before both numbers are read.
        first = static_cast<int32_t>(PyLong_AsLong(PyTuple_GetItem(pair, 0)));
        second = static_cast<int32_t>(PyLong_AsLong(PyTuple_GetItem(pair, 1)));
        Py_DECREF(pair);
        return true;
    }
    int32_t GetPaletteSize() override { return 3; }
    // The index must stay below GetPaletteSize(), which has to match the number of names here.
    MvString GetPaletteName(int32_t index) override
    {
        const char* names[] = {"BaseColour1", "BaseColour2", "UITextHighlightColour"};
        return MvString(names[index]);
    }
    // Repeating the index three times shows in the result which entry each colour was asked for.
    PyObject* WrapPaletteColour(int32_t index) override { return Py_BuildValue("(iii)", index, index, index); }
    // Creates nothing: the arguments become one line, such as "7 5 Go 10,20 80x24 0" for parent 7,
    // id 5, label, position, size and style. The returned id 99 shows as 'window 99'. The fixed
    // ids 99, 98 and 97 tell the three Create methods apart.
    void* CreateButton(void* parent, int32_t id, const MvString& label, int32_t x, int32_t y, int32_t width,
                       int32_t height, long style) override
    {
        buttons.push_back(std::to_string(reinterpret_cast<intptr_t>(parent)) + " " + std::to_string(id) + " " +
                          label.GetData() + " " + std::to_string(x) + "," + std::to_string(y) + " " +
                          std::to_string(width) + "x" + std::to_string(height) + " " + std::to_string(style));
        return reinterpret_cast<void*>(intptr_t{99});
    }

    void* CreateChoice(void* parent, int32_t id, int32_t x, int32_t y, int32_t width, int32_t height,
                       const std::vector<MvString>& items) override
    {
        std::string row = "choice " + std::to_string(reinterpret_cast<intptr_t>(parent)) + " " + std::to_string(id) +
                          " " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(width) + "x" +
                          std::to_string(height);
        // Each item gets its own brackets, so an empty list adds nothing after the size.
        for (const MvString& item : items)
            row += std::string(" [") + item.GetData() + "]";
        buttons.push_back(row);
        return reinterpret_cast<void*>(intptr_t{98});
    }
    void* CreateScrolledWindow(void* parent, int32_t id, int32_t x, int32_t y, int32_t width, int32_t height,
                               long style, const MvString& name, int32_t rateX, int32_t rateY) override
    {
        // The two scroll rates close the line as x/y, for example 4/16.
        buttons.push_back("scrolled " + std::to_string(reinterpret_cast<intptr_t>(parent)) + " " +
                          std::to_string(id) + " " + std::to_string(x) + "," + std::to_string(y) + " " +
                          std::to_string(width) + "x" + std::to_string(height) + " " + std::to_string(style) + " " +
                          name.GetData() + " " + std::to_string(rateX) + "/" + std::to_string(rateY));
        return reinterpret_cast<void*>(intptr_t{97});
    }

    // Shared by all three Create methods, in call order. A call refused for its arguments never
    // gets here, so the list also proves which calls went through.
    std::vector<std::string> buttons;
    bool binding = true;
    bool mainWindow = true;
    bool notebook = true;
    // Index into pages; -1 stands for no selected tab.
    int32_t selection = 0;
    // Window id and caption of each tab, in tab order.
    std::vector<std::pair<intptr_t, std::string>> pages{{10, "Preview"}, {11, "Face Graph"}, {0, "Broken"}};
    // One entry for each AddPage or RemovePage call, telling whether the pulse was enabled at that
    // moment.
    std::vector<bool> pulseWhileChanging;
};

// Adds the pulse and the fake window host to the studio, and a few Python classes that the host
// can read as windows, points and sizes.
class StudioWindow : public StudioPythonTest
{
protected:
    void SetUp() override
    {
        // The base comes first because Exec below needs a running interpreter. The pulse has to
        // exist before any docking, since AddPage and RemovePage call through MvPulse::Get().
        StudioPythonTest::SetUp();
        MvPulse::Create();
        MvPython::SetWindowHost(&windows);
        // Point has only fake_point and Size only fake_size, so each can also serve as the wrong
        // kind of object for the other. Pair is a subclass of tuple, to show that a subclass is
        // accepted where a tuple is.
        ASSERT_TRUE(Exec("class Win:\n"
                         "    def __init__(self, i): self.fake_id = i\n"
                         "class Point:\n"
                         "    fake_point = (3, 4)\n"
                         "class Size:\n"
                         "    fake_size = (50, 60)\n"
                         "class Pair(tuple): pass\n"));
    }
    void TearDown() override
    {
        // The host is a member of this fixture, so its pointer is taken back while the interpreter
        // still runs; the base tear-down, which stops Python, comes last.
        MvPython::SetWindowHost(nullptr);
        MvPulse::Destroy();
        StudioPythonTest::TearDown();
    }

    FakeWindowHost windows;
};

// The look-ups report the missing window even for a caption that would exist. Docking and
// undocking read their window argument first, so they fail on that and never reach the main window
// check.
TEST_F(StudioWindow, CommandLineModeHasNoMainWindowForAnyMethod)
{
    // Takes back the host that SetUp installed.
    MvPython::SetWindowHost(nullptr);
    ExpectRows({
        {"attempt(MvStudio.getMainWindow)", "'RuntimeError: getMainWindow: no main window!'"},
        {"attempt(MvStudio.getMainWindowNotebook)", "'RuntimeError: getMainWindowNotebook: no main window!'"},
        {"attempt(MvStudio.getTabsInMainWindowNotebook)",
         "'RuntimeError: getTabsInMainWindowNotebook: no main window!'"},
        {"attempt(MvStudio.getSelectedTabInMainWindowNotebook)",
         "'RuntimeError: getSelectedTabInMainWindowNotebook: no main window!'"},
        {"attempt(lambda: MvStudio.selectTabInMainWindowNotebook('Preview'))",
         "'RuntimeError: selectTabInMainWindowNotebook: no main window!'"},
        {"attempt(lambda: MvStudio.getTabWindowInMainWindowNotebook('Preview'))",
         "'RuntimeError: getTabWindowInMainWindowNotebook: no main window!'"},
        // Without the binding no window can be read; None needs none.
        {"attempt(lambda: MvStudio.dockInMainWindowNotebook(Win(5), 'Mine'))",
         "'RuntimeError: dockInMainWindowNotebook: wxPython is not available!'"},
        {"attempt(lambda: MvStudio.undockFromMainWindowNotebook(None))",
         "'RuntimeError: undockFromMainWindowNotebook: pWindow is NULL!'"},
    });
}

// For docking the order is the type of select, then the window, then null, then the notebook.
// object() together with select=1 therefore gives the TypeError, as 1 is an int and not a bool.
// Errors about the notebook or a tab carry "()" after the method name; those about arguments or
// the binding do not.
TEST_F(StudioWindow, NotebookErrorsComeInTheirOrderWithTheirParenthesisedForms)
{
    ExpectRows({
        {"attempt(lambda: MvStudio.dockInMainWindowNotebook(Win(5), 'Mine', 1))",
         "'TypeError: dockInMainWindowNotebook: select must be of type bool!'"},
        {"attempt(lambda: MvStudio.dockInMainWindowNotebook(object(), 'Mine', 1))",
         "'TypeError: dockInMainWindowNotebook: select must be of type bool!'"},
        {"attempt(lambda: MvStudio.dockInMainWindowNotebook(object(), 'Mine'))",
         "'RuntimeError: dockInMainWindowNotebook: passed in window was not a wx.Window!'"},
        {"attempt(lambda: MvStudio.dockInMainWindowNotebook(None, 'Mine'))",
         "'RuntimeError: dockInMainWindowNotebook: pWindow is NULL!'"},
        {"attempt(lambda: MvStudio.undockFromMainWindowNotebook(42))",
         "'RuntimeError: undockFromMainWindowNotebook: passed in window was not a wx.Window!'"},
        {"attempt(lambda: MvStudio.selectTabInMainWindowNotebook('preview'))",
         "'RuntimeError: selectTabInMainWindowNotebook(): tab does not exist!'"},
        {"attempt(lambda: MvStudio.getTabWindowInMainWindowNotebook('Nope'))",
         "'RuntimeError: getTabWindowInMainWindowNotebook(): tab does not exist!'"},
        {"attempt(lambda: MvStudio.getTabWindowInMainWindowNotebook('Broken'))",
         "'RuntimeError: getTabWindowInMainWindowNotebook(): could not get window for tab!'"},
    });
    // The pages are still there, so the error comes from the selection alone.
    windows.selection = -1;
    EXPECT_EQ(Eval("attempt(MvStudio.getSelectedTabInMainWindowNotebook)"),
              "'RuntimeError: getSelectedTabInMainWindowNotebook(): no tab is selected!'");
    // Only the notebook goes: getMainWindow still answers, and Win(5) passes the argument checks
    // so that the calls get as far as the notebook.
    windows.notebook = false;
    ExpectRows({
        {"attempt(MvStudio.getMainWindow)", "'window 1'"},
        {"attempt(MvStudio.getMainWindowNotebook)",
         "'RuntimeError: getMainWindowNotebook(): no notebook in main window!'"},
        {"attempt(lambda: MvStudio.dockInMainWindowNotebook(Win(5), 'Mine'))",
         "'RuntimeError: dockInMainWindowNotebook(): no notebook in main window!'"},
        {"attempt(lambda: MvStudio.undockFromMainWindowNotebook(Win(5)))",
         "'RuntimeError: undockFromMainWindowNotebook(): no notebook in main window!'"},
        {"attempt(MvStudio.getTabsInMainWindowNotebook)",
         "'RuntimeError: getTabsInMainWindowNotebook(): no notebook in main window!'"},
    });
    // The notebook is put back so that the missing binding is the only thing left to complain
    // about.
    windows.binding = false;
    windows.notebook = true;
    EXPECT_EQ(Eval("attempt(MvStudio.getMainWindowNotebook)"),
              "'RuntimeError: getMainWindowNotebook: wxPython is not available!'");
    // None of the refused calls reached AddPage or RemovePage, and none of them left the pulse
    // switched off.
    EXPECT_TRUE(windows.pulseWhileChanging.empty());
    EXPECT_TRUE(MvPulse::Get()->IsEnabled());
}

TEST_F(StudioWindow, DockedTabsAreListedSelectedAndUndockedWithThePulseOff)
{
    ExpectRows({
        {"MvStudio.dockInMainWindowNotebook(Win(5), 'Mine')", "True"},
        {"MvStudio.getSelectedTabInMainWindowNotebook()", "'Preview'"},
        // The notebook decides about a window that is a tab already.
        {"MvStudio.dockInMainWindowNotebook(window=Win(5), caption='Again', select=True)", "False"},
        {"MvStudio.dockInMainWindowNotebook(Win(6), 'Caf\\u00e9', True)", "True"},
        {"MvStudio.getSelectedTabInMainWindowNotebook()", "'Caf\xC3\xA9'"},
        {"MvStudio.getTabsInMainWindowNotebook()", "['Preview', 'Face Graph', 'Broken', 'Mine', 'Caf\xC3\xA9']"},
        {"MvStudio.selectTabInMainWindowNotebook('Mine')", "None"},
        {"MvStudio.getSelectedTabInMainWindowNotebook()", "'Mine'"},
        {"MvStudio.getTabWindowInMainWindowNotebook('Mine')", "'window 5'"},
        {"MvStudio.undockFromMainWindowNotebook(Win(5))", "True"},
        {"MvStudio.undockFromMainWindowNotebook(Win(5))", "False"},
        {"MvStudio.getTabsInMainWindowNotebook()", "['Preview', 'Face Graph', 'Broken', 'Caf\xC3\xA9']"},
    });
    // Five entries: three dockings, with the refused 'Again' among them, and two undockings, the
    // second of which found nothing. Each saw the pulse disabled, and it must be enabled again
    // afterwards.
    EXPECT_EQ(windows.pulseWhileChanging, std::vector<bool>(5, false));
    EXPECT_TRUE(MvPulse::Get()->IsEnabled());
}

// A tuple is judged by its length and its items; anything else is left to the host's ReadPair.
// That is why the list [10, 20] fails as not convertible rather than for its items. True passes as
// the integer 1, while 2**40 does not fit 32 bits and gets the same message as a string.
TEST_F(StudioWindow, PositionsAndSizesAreTuplesOfTwoIntsOrTheirToolkitObjects)
{
    // Two brackets stay open here, the call's and attempt's; each row closes both after its own
    // arguments.
    const std::string call = "attempt(lambda: MvStudio.createStyledButton(Win(7), 5, 'Go', ";
    const std::string prefix = "'RuntimeError: createStyledButton: ";
    ExpectRows({
        {call + "(10, 20), (80, 24)))", "'window 99'"},
        {call + "Pair((1, 2)), Size(), 3))", "'window 99'"},
        {call + "Point(), None))", "'window 99'"},
        {call + "(True, 0), (80, 24)))", "'window 99'"},
        {call + "[10, 20], (80, 24)))", prefix + "passed in pos can not be converted to wxPoint!'"},
        {call + "Size(), (80, 24)))", prefix + "passed in pos can not be converted to wxPoint!'"},
        {call + "(10, 20, 30), (80, 24)))", prefix + "pos tuple was not exactly 2 items in size!'"},
        {call + "(10, '20'), (80, 24)))", prefix + "pos tuple must contain integer values!'"},
        {call + "(10, 2**40), (80, 24)))", prefix + "pos tuple must contain integer values!'"},
        {call + "(10, 20), (80, 24, 1)))", prefix + "size tuple was not exactly 2 items in size!'"},
        {call + "(10, 20), (80.0, 24)))", prefix + "size tuple must contain integer values!'"},
        {call + "(10, 20), Point()))", prefix + "passed in size can not be converted to wxSize!'"},
        // The parent comes first, then the position, then the size.
        {"attempt(lambda: MvStudio.createStyledButton(object(), 5, 'Go', [1], (1,)))",
         prefix + "passed in window was not a wx.Window!'"},
        {"attempt(lambda: MvStudio.createStyledButton(None, 5, 'Go', [1], (1,)))",
         prefix + "convertedParent is NULL!'"},
        {"attempt(lambda: MvStudio.createStyledButton(Win(7), 5, 'Go', [1], (1,)))",
         prefix + "passed in pos can not be converted to wxPoint!'"},
        {"attempt(lambda: MvStudio.createStyledButton(parent=Win(7), id=6))", "'window 99'"},
    });
    // Five lines for the five rows that gave 'window 99'; the refused ones left none. A position
    // or size that is None or left out arrives as -1,-1 or -1x-1, and a missing label is empty,
    // hence the two spaces after "7 6".
    EXPECT_EQ(windows.buttons, (std::vector<std::string>{"7 5 Go 10,20 80x24 0", "7 5 Go 1,2 50x60 3",
                                                         "7 5 Go 3,4 -1x-1 0", "7 5 Go 1,0 80x24 0",
                                                         "7 6  -1,-1 -1x-1 0"}));
}

// Each row with several bad arguments shows which one is read first. For the scrolled window the
// size goes before the scroll rate: a size of three items is reported although the rate 5 is wrong
// too.
TEST_F(StudioWindow, ChoicesAndScrolledWindowsReadTheirArgumentsInTheButtonsOrder)
{
    const std::string choice = "attempt(lambda: MvStudio.createStyledChoice(";
    const std::string scrolled = "attempt(lambda: MvStudio.createStyledScrolledWindow(";
    const std::string choicePrefix = "'RuntimeError: createStyledChoice: ";
    const std::string scrolledPrefix = "'RuntimeError: createStyledScrolledWindow: ";
    // A subclass of list is accepted as choices, while a tuple is not.
    ASSERT_TRUE(Exec("class Names(list): pass\n"));
    ExpectRows({
        {choice + "Win(7), 3, (1, 2), (90, 20), ['One', 'Caf\\u00e9']))", "'window 98'"},
        {choice + "Win(7), 3))", "'window 98'"},
        {choice + "parent=Win(7), id=4, choices=Names(['A'])))", "'window 98'"},
        {choice + "Win(7), 3, None, None, ('A',)))", "'TypeError: createStyledChoice: choices must be of type list!'"},
        {choice + "Win(7), 3, None, None, ['A', 1]))",
         "'TypeError: createStyledChoice: choice list items must be of type string!'"},
        {choice + "Win(7), 3, None, None, [b'A']))",
         "'TypeError: createStyledChoice: choice list items must be of type string!'"},
        // The window, the position and the size are read before the list.
        {choice + "object(), 3, [1], (1,), 5))", choicePrefix + "passed in window was not a wx.Window!'"},
        {choice + "None, 3, [1], (1,), 5))", choicePrefix + "convertedParent is NULL!'"},
        {choice + "Win(7), 3, [1], (1,), 5))", choicePrefix + "passed in pos can not be converted to wxPoint!'"},
        {choice + "Win(7), 3, (1, 2), (1,), 5))", choicePrefix + "size tuple was not exactly 2 items in size!'"},
        {scrolled + "Win(7)))", "'window 97'"},
        {scrolled + "Win(7), 8, (0, 0), (200, 100), 3, 'Mine', (4, 16)))", "'window 97'"},
        {scrolled + "Win(7), scroll_rate=Size()))", "'window 97'"},
        {scrolled + "Win(7), scroll_rate=None))", "'window 97'"},
        {scrolled + "Win(7), 8, None, None, 0, 'Mine', (4, 16, 1)))",
         scrolledPrefix + "size tuple was not exactly 2 items in size!'"},
        {scrolled + "Win(7), 8, None, None, 0, 'Mine', (4.0, 16)))",
         scrolledPrefix + "size tuple must contain integer values!'"},
        {scrolled + "Win(7), 8, None, None, 0, 'Mine', Point()))",
         scrolledPrefix + "passed in size can not be converted to wxSize!'"},
        {scrolled + "Win(7), 8, None, (1, 2, 3), 0, 'Mine', 5))",
         scrolledPrefix + "size tuple was not exactly 2 items in size!'"},
        {scrolled + "None))", scrolledPrefix + "convertedParent is NULL!'"},
    });
    // Three choices, then four scrolled windows. Without choices the line ends at the size. The
    // scroll rate is read like a size, so Size() gives 50/60 and its errors speak of the size;
    // None or no rate gives 1/1. The default id is -1 and the default name MvScrolledWindow.
    EXPECT_EQ(windows.buttons, (std::vector<std::string>{
                                   "choice 7 3 1,2 90x20 [One] [Caf\xC3\xA9]",
                                   "choice 7 3 -1,-1 -1x-1",
                                   "choice 7 4 -1,-1 -1x-1 [A]",
                                   "scrolled 7 -1 -1,-1 -1x-1 0 MvScrolledWindow 1/1",
                                   "scrolled 7 8 0,0 200x100 3 Mine 4/16",
                                   "scrolled 7 -1 -1,-1 -1x-1 0 MvScrolledWindow 50/60",
                                   "scrolled 7 -1 -1,-1 -1x-1 0 MvScrolledWindow 1/1",
                               }));
}

// The items are compared as a list because two dictionaries are equal whatever their order, so
// comparing the dictionary itself would not check it.
TEST_F(StudioWindow, ThePaletteIsADictionaryInPaletteOrder)
{
    ExpectRows({
        {"list(MvStudio.getColorPalette().items())",
         "[('BaseColour1', (0, 0, 0)), ('BaseColour2', (1, 1, 1)), ('UITextHighlightColour', (2, 2, 2))]"},
    });
    // Without the binding the palette and the button creation name it as the cause, but setting
    // the toggle value reports the button wrapper instead.
    windows.binding = false;
    ExpectRows({
        {"attempt(MvStudio.getColorPalette)", "'RuntimeError: getColorPalette: wxPython is not available!'"},
        {"attempt(lambda: MvStudio.createStyledButton(Win(7), 5))",
         "'RuntimeError: createStyledButton: wxPython is not available!'"},
        {"attempt(lambda: MvStudio.styledButtonSetToggleValue(Win(7), 1))",
         "'RuntimeError: styledButtonSetToggleValue: could not read button wrapper!'"},
    });
    // A window that is not the studio's button, before the value is looked at.
    windows.binding = true;
    // Win(7) has a fake_id and passes as a window elsewhere, yet it is refused here. The message
    // is the same as without the binding, so the caller can't tell the two cases apart.
    EXPECT_EQ(Eval("attempt(lambda: MvStudio.styledButtonSetToggleValue(Win(7), 1))"),
              "'RuntimeError: styledButtonSetToggleValue: could not read button wrapper!'");
}

}  // namespace
