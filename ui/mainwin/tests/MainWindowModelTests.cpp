// The main window's plain rules without a window: menus, tool row,
// accelerators, update-UI, title, placement and the idle spacing.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <wx/accel.h>

#include "ui/controls/MvMenu.h"
#include "ui/mainwin/MvIdleSignalThrottle.h"
#include "ui/mainwin/MvMainWindowAccelerators.h"
#include "ui/mainwin/MvMainWindowCommandIds.h"
#include "ui/mainwin/MvMainWindowMenuModel.h"
#include "ui/mainwin/MvMainWindowPlacement.h"
#include "ui/mainwin/MvMainWindowTitle.h"
#include "ui/mainwin/MvMainWindowToolBarModel.h"
#include "ui/mainwin/MvMainWindowUpdateUI.h"

namespace {

using namespace KelbruEnt::Mien;

// Owns the menus of one build made without an icon callback. The tests put them in no menu bar, so
// the destructor has to delete them. It deletes the entries of built.menus and leaves the separate
// submenu pointers alone. A copy would hold the same pointers and delete them a second time, so
// keep it a plain local.
struct BuiltMenus
{
    MvMainWindowBuiltMenus built = MvBuildMainWindowMenus(nullptr);
    ~BuiltMenus()
    {
        for (auto& entry : built.menus)
            delete entry.second;
    }
    // Walks the list and returns the first menu whose title matches exactly, or null when there is
    // none. The pointer is good only as long as this struct lives.
    MvMenu* Menu(const std::string& title) const
    {
        for (const auto& entry : built.menus)
            if (entry.first == title)
                return entry.second;
        return nullptr;
    }
};

TEST(MainWindowMenus, TitlesComeInTheirOrder)
{
    BuiltMenus menus;
    std::vector<std::string> titles;
    for (const auto& entry : menus.built.menus)
        titles.push_back(entry.first);
    // Comparing the whole vector makes a missing, extra or moved title fail alike.
    EXPECT_EQ(titles, (std::vector<std::string>{"File", "Edit", "View", "Actor", "Animation", "Tools", "Help"}));
}

TEST(MainWindowMenus, RowsCarryTheirIdsLabelsAcceleratorTextsAndStartingState)
{
    struct Case
    {
        const char* menu;
        int id;
        const char* label;
        const char* accelerator;
        bool enabled;
    };
    // Ids tell the rows apart, not labels: 6008 and 6009 both read "XML Actor...", one from the
    // import submenu and one from the export side. The enabled column is the state straight after
    // building, before any update-UI decision has been applied.
    const Case cases[] = {
        {"File", 6000, "New Actor...", "Ctrl+N", true},
        {"File", 6001, "Open Actor...", "Ctrl+O", true},
        {"File", 6002, "Close Actor", "", false},
        {"File", 6004, "Save Actor", "Ctrl+S", false},
        {"File", 6005, "Save Actor As...", "", false},
        {"File", 6012, "Publish To Game...", "", true},
        {"File", 6008, "XML Actor...", "", true},
        {"File", 6009, "XML Actor...", "", true},
        {"File", 6010, "FBX Animation (Movara Bones)...", "", true},
        {"File", 6011, "FBX Animation (Full Skeleton)...", "", true},
        {"File", 5006, "Exit", "", true},
        {"Edit", 6013, "Global Search And Replace Name...", "", false},
        {"Edit", 6015, "Undo", "Ctrl+Z", false},
        {"Edit", 6017, "Redo", "Ctrl+Y", false},
        {"View", 6019, "Full Screen", "F11", true},
        {"View", 6020, "Reset View", "Ctrl+R", false},
        {"View", 6021, "Show Curve Select Widget", "", true},
        {"View", 6022, "Show Face Graph Select Widget", "", true},
        {"View", 6024, "Add Viewport", "", true},
        {"Actor", 6025, "Rename Actor...", "", false},
        {"Actor", 6027, "Animation Manager...", "", false},
        {"Actor", 6028, "Curve Manager...", "", false},
        {"Actor", 6030, "Export Template...", "", true},
        {"Actor", 6031, "Sync to Template...", "", true},
        {"Actor", 6032, "Mount Animation Set...", "", true},
        {"Actor", 6033, "Unmount Animation Set...", "", true},
        {"Actor", 6034, "Import Animation Set...", "", true},
        {"Actor", 6035, "Export Animation Set...", "", true},
        {"Actor", 6036, "Edit Default Bone Weights...", "", true},
        {"Actor", 6037, "Change Render Asset...", "", true},
        {"Actor", 6038, "Change Default Analysis Actor...", "", true},
        {"Animation", 6045, "Create Animation...", "", true},
        {"Animation", 6042, "Change Analysis Actor...", "", true},
        {"Animation", 6043, "Change Audio...", "", true},
        {"Animation", 6044, "Remove Audio", "", true},
        {"Animation", 6046, "Reanalyze Audio and Text Files", "", true},
        {"Tools", 6047, "Application Options...", "", true},
        {"Tools", 6055, "Phoneme Bar Options...", "", true},
        {"Tools", 6056, "Audio View Options...", "", true},
        {"Tools", 6057, "Face Graph Options...", "", true},
        {"Help", 6050, "Movara Studio Help", "F1", true},
        {"Help", 6051, "Check For Updates...", "", true},
        {"Help", 6052, "Movara Forums", "", true},
        {"Help", 6049, "About Movara Studio...", "", true},
    };
    BuiltMenus menus;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        MvMenu* menu = menus.Menu(c.menu);
        ASSERT_NE(menu, nullptr);
        // The lookup starts at the top-level menu, yet 6008 is also found in the import submenu by
        // the next test, so FindItem has to reach into submenus for these cases to pass.
        MvMenuItem* item = menu->FindItem(c.id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetLabel().ToStdString(), c.label);
        EXPECT_EQ(item->GetAccelerator().ToStdString(), c.accelerator);
        EXPECT_EQ(item->IsEnabled(), c.enabled);
    }
    // Makes the table exhaustive. Its 44 ids are all different and were all found above, so a row
    // added to the model without a case here fails on the count.
    EXPECT_EQ(MvMainWindowMenuItems().size(), std::size(cases));
}

TEST(MainWindowMenus, SubmenusHoldTheirRowsAndTheRecentFilesStartEmpty)
{
    BuiltMenus menus;
    ASSERT_NE(menus.built.importMenu, nullptr);
    ASSERT_NE(menus.built.exportMenu, nullptr);
    ASSERT_NE(menus.built.recentFilesMenu, nullptr);
    // The two XML rows share a label, so the pair of checks on 6008 and 6009 proves that the
    // import submenu got its own row and not the export one.
    EXPECT_NE(menus.built.importMenu->FindItem(6008), nullptr);
    EXPECT_EQ(menus.built.importMenu->FindItem(6009), nullptr);
    EXPECT_EQ(menus.built.exportMenu->GetItems().Length(), 3u);
    EXPECT_EQ(menus.built.recentFilesMenu->GetItems().Length(), 0u);
    // File: 10 rows of its own between the separators, Exit last.
    const MvMenu* file = menus.Menu("File");
    const auto& rows = file->GetItems();
    // Stops the test on an empty list, where Length() - 1 below would be no valid index.
    ASSERT_GT(rows.Length(), 0u);
    EXPECT_EQ(rows[rows.Length() - 1]->GetId(), 5006);
    EXPECT_TRUE(rows[rows.Length() - 2]->IsSeparator());
}

TEST(MainWindowMenus, IconsAreAskedForTheNamedRowsOnly)
{
    std::set<std::string> asked;
    BuiltMenus menus;
    // The callback gets each row together with two icons to fill. This one leaves both icons as
    // they are and just notes which names were requested, so no image has to be loaded.
    MvMainWindowBuiltMenus built = MvBuildMainWindowMenus([&](const MvMainWindowMenuRow& row, wxIcon&, wxIcon&) {
        // Tests the first character, so a row without an icon must carry an empty string and not a
        // null pointer. The suffix records iconIsFile, which lets the comparison below catch a
        // name looked up in the wrong way.
        if (*row.icon)
            asked.insert(std::string(row.icon) + (row.iconIsFile ? " (file)" : ""));
    });
    // This build is not held by a BuiltMenus, so its menus are deleted by hand.
    for (auto& entry : built.menus)
        delete entry.second;
    // A set ignores order and repeats: an icon shared by several rows appears once, and a changed
    // row order does not fail here.
    EXPECT_EQ(asked, (std::set<std::string>{"new", "load", "save", "controller", "scriptcode", "undo", "redo",
                                            "resetview", "image_add", "animationmanager", "curvemanager", "add",
                                            "help.ico (file)", "comment.ico (file)"}));
}

TEST(MainWindowToolRow, ButtonsAndPlacesInTheirOrder)
{
    using Kind = MvMainWindowToolRow::Kind;
    struct Expected
    {
        Kind kind;
        int id;
        const char* text;
        const char* toolTip;
        int width;
        int spacer;
    };
    // Rows that are not buttons carry -1 as id, empty texts and width 0. The spacer is the gap
    // after the row: 2 inside a group and 7 at a group's end, as after Save, Redo and Curve
    // Manager. The last row has 0.
    const Expected expected[] = {
        {Kind::Button, 6000, "NA", "Create new actor", 20, 2},
        {Kind::DropButton, 6001, "LA", "Load actor", 30, 2},
        {Kind::Button, 6003, "SA", "Save actor", 20, 7},
        {Kind::Button, 6015, "U", "Undo", 20, 2},
        {Kind::Button, 6017, "R", "Redo", 20, 7},
        {Kind::Button, 6027, "AM", "Animation Manager...", 20, 2},
        {Kind::Button, 6028, "CM", "Curve Manager...", 20, 7},
        {Kind::AnimationSelector, -1, "", "", 0, 2},
        {Kind::Button, 6045, "NA", "New animation...", 20, 7},
        {Kind::Button, 6029, "AT", "Create a new take with the analysis actor", 20, 7},
        {Kind::Button, 6046, "RA", "Reanalyze Audio and Text Files...", 20, 7},
        {Kind::WorkspaceToolbar, -1, "", "", 0, 0},
    };
    const auto& rows = MvMainWindowToolRows();
    // Must be an assertion that ends the test, because the loop runs over rows and would read past
    // the end of expected if the model had grown.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].kind, expected[i].kind);
        EXPECT_EQ(rows[i].id, expected[i].id);
        // The texts are C strings, so they are compared by content; EXPECT_EQ would compare the
        // pointers.
        EXPECT_STREQ(rows[i].text, expected[i].text);
        EXPECT_STREQ(rows[i].toolTip, expected[i].toolTip);
        EXPECT_EQ(rows[i].width, expected[i].width);
        EXPECT_EQ(rows[i].spacerAfter, expected[i].spacer);
    }
}

TEST(MainWindowAccelerators, TwentyTwoEntriesEachKeyOnce)
{
    const auto& table = MvMainWindowAccelerators();
    // The next test finds twelve keys that are not digits, which leaves ten entries for the digit
    // keys.
    EXPECT_EQ(table.size(), 22u);
    std::set<std::pair<int, int>> keys;
    // Uniqueness is judged on flags and key together, so Ctrl+Z and Ctrl+Shift+Z count as two
    // keys. The insert reports false when the same pair comes a second time.
    for (const auto& entry : table)
        EXPECT_TRUE(keys.insert({entry.flags, entry.keyCode}).second) << entry.keyCode;
}

TEST(MainWindowAccelerators, KeysReachTheirCommandsAndTheQuickLaunchButtons)
{
    struct Case
    {
        int flags;
        int key;
        int command;
        int quickLaunch;
    };
    // The digits run 1 to 9 and then 0: '1' gives 6059, '5' gives 6063, '9' gives 6067 and '0'
    // gives 6068. Each quick-launch button lies ten above its command, so 6063 leads to 6073.
    // Undo, redo and save go to 6014, 6016 and 6003, which are not the ids of their menu rows
    // (6015, 6017 and 6004). Several keys may share one command, as the three for 6019 do.
    const Case cases[] = {
        {wxACCEL_CTRL, '5', 6063, 6073},
        {wxACCEL_CTRL, '1', 6059, 6069},
        {wxACCEL_CTRL, '9', 6067, 6077},
        {wxACCEL_CTRL, '0', 6068, 6078},
        {wxACCEL_CTRL | wxACCEL_SHIFT, 'Z', 6016, -1},
        {wxACCEL_CTRL, 'Y', 6016, -1},
        {wxACCEL_CTRL, 'Z', 6014, -1},
        {wxACCEL_CTRL, 'S', 6003, -1},
        {wxACCEL_CTRL, 'O', 6001, -1},
        {wxACCEL_CTRL, 'N', 6000, -1},
        {wxACCEL_NORMAL, WXK_F10, 6018, -1},
        {wxACCEL_NORMAL, WXK_F11, 6019, -1},
        {wxACCEL_ALT, WXK_RETURN, 6019, -1},
        {wxACCEL_ALT | wxACCEL_SHIFT, WXK_RETURN, 6019, -1},
        {wxACCEL_NORMAL, WXK_PAGEDOWN, 6039, -1},
        {wxACCEL_NORMAL, WXK_PAGEUP, 6040, -1},
        // Labels only: no entry.
        {wxACCEL_CTRL, 'R', -1, -1},
        {wxACCEL_NORMAL, WXK_F1, -1, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.key);
        // A key without an entry gives -1, and that value is passed on below, so the button lookup
        // must accept -1 and answer -1 as well.
        const int command = MvFindAcceleratorCommand(c.flags, c.key);
        EXPECT_EQ(command, c.command);
        EXPECT_EQ(MvQuickLaunchButtonForCommand(command), c.quickLaunch);
    }
    // Both sides of the range: 6058 lies just below the first digit command, and 6069 is itself a
    // button id, which must not be mapped once more.
    EXPECT_EQ(MvQuickLaunchButtonForCommand(6058), -1);
    EXPECT_EQ(MvQuickLaunchButtonForCommand(6069), -1);
}

// Sets the two session flags and leaves the other fields at their defaults. The tests rely on
// those being false, for example canRedo and closing.
MvMainWindowUiState State(bool actor, bool anim = false)
{
    MvMainWindowUiState state;
    state.actorLoaded = actor;
    state.animSelected = anim;
    return state;
}

TEST(MainWindowUpdateUI, EnableRulesOverTheSession)
{
    // Three groups of ids by what they need: a loaded actor, a selected animation as well, and the
    // save and export commands, which follow the actor alone in the states below.
    const std::vector<int> actorOnly = {6002, 6013, 6020, 6025, 6027, 6028, 6031, 6032, 6034, 6036, 6037, 6038, 6045};
    const std::vector<int> actorAndAnim = {6029, 6042, 6043, 6044, 6046, 6010, 6011};
    const std::vector<int> saveAndExport = {6003, 6004, 6005, 6007, 6009, 6012, 6030, 6035};
    struct Case
    {
        const char* name;
        MvMainWindowUiState state;
        bool actorOnlyEnabled;
        bool animEnabled;
    };
    const Case cases[] = {
        {"no actor", State(false), false, false},
        {"actor without animation", State(true), true, false},
        {"actor and animation", State(true, true), true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (int id : actorOnly)
        {
            // The last argument says that the command has a handler. With false the outcome is
            // different, as a later test shows.
            const MvUpdateUIDecision d = MvDecideUpdateUI(id, c.state, true);
            EXPECT_TRUE(d.touch) << id;
            // The enable field is optional, so an unset value equals neither true nor false.
            // Expecting false therefore demands a decision to grey the item, not the lack of one.
            EXPECT_EQ(d.enable, c.actorOnlyEnabled) << id;
        }
        for (int id : saveAndExport)
            EXPECT_EQ(MvDecideUpdateUI(id, c.state, true).enable, c.actorOnlyEnabled) << id;
        for (int id : actorAndAnim)
            EXPECT_EQ(MvDecideUpdateUI(id, c.state, true).enable, c.animEnabled) << id;
        // Outside the ruled range, or in it without a rule: untouched.
        for (int id : {6000, 6001, 6008, 6019, 6024, 6047, 6050})
            EXPECT_FALSE(MvDecideUpdateUI(id, c.state, true).touch) << id;
    }
}

TEST(MainWindowUpdateUI, UndoRedoUnmountAndPaneChecks)
{
    // One state is changed step by step, so each expectation depends on the assignments above it
    // and the order of the blocks matters.
    MvMainWindowUiState state = State(true, true);
    state.canUndo = true;
    EXPECT_EQ(MvDecideUpdateUI(6015, state, true).enable, true);
    // Redo stays grey while undo is possible: each of the two follows its own flag.
    EXPECT_EQ(MvDecideUpdateUI(6017, state, true).enable, false);
    state.canRedo = true;
    EXPECT_EQ(MvDecideUpdateUI(6017, state, true).enable, true);

    // Only a mounted set's group can be unmounted; one of the actor's own
    // groups cannot.
    EXPECT_EQ(MvDecideUpdateUI(6033, state, true).enable, false);
    state.selectedGroupIsMountedSet = true;
    EXPECT_EQ(MvDecideUpdateUI(6033, state, true).enable, true);
    // The mounted-set flag is still true here, which shows that it does not suffice without a
    // loaded actor.
    state.actorLoaded = false;
    EXPECT_EQ(MvDecideUpdateUI(6033, state, true).enable, false);

    state.curveSelectShown = true;
    state.faceGraphSelectShown = false;
    const MvUpdateUIDecision curve = MvDecideUpdateUI(6021, state, true);
    EXPECT_EQ(curve.check, true);
    // With a handler present a pane item gets a check mark and no enable decision, even though no
    // actor is loaded at this point.
    EXPECT_FALSE(curve.enable.has_value());
    EXPECT_EQ(MvDecideUpdateUI(6022, state, true).check, false);
}

TEST(MainWindowUpdateUI, WithoutAHandlerEverythingIsGreyedAndClosingTouchesNothing)
{
    // Includes ids such as 6000, 6019 and 6047, which the rules leave untouched when a handler
    // exists. Without one they must be touched and greyed, even with an actor and an animation at
    // hand.
    for (int id : {5006, 5051, 6000, 6001, 6019, 6047, 6050, 6052, 6055})
    {
        const MvUpdateUIDecision d = MvDecideUpdateUI(id, State(true, true), false);
        EXPECT_TRUE(d.touch) << id;
        EXPECT_EQ(d.enable, false) << id;
    }
    // The pane items keep their check marks even while greyed.
    MvMainWindowUiState panes = State(false);
    panes.curveSelectShown = true;
    // Here one decision carries both parts, the check mark from the pane's state and the greying
    // from the absent handler.
    const MvUpdateUIDecision pane = MvDecideUpdateUI(6021, panes, false);
    EXPECT_EQ(pane.check, true);
    EXPECT_EQ(pane.enable, false);

    // The state would enable 6002, and an absent handler would grey it. Closing has to be tested
    // before both of these, since neither value of the last argument may lead to a touch.
    MvMainWindowUiState closing = State(true, true);
    closing.closing = true;
    for (int id : {6002, 6015, 6021, 6050})
    {
        EXPECT_FALSE(MvDecideUpdateUI(id, closing, true).touch) << id;
        EXPECT_FALSE(MvDecideUpdateUI(id, closing, false).touch) << id;
    }
}

TEST(MainWindowUpdateUI, TheForwardingIdsAndTheWrittenCommandsAreTheFramesOwnHandlers)
{
    // The range takes in the ten digit-key commands, 6059 to 6068. The quick-launch buttons start
    // right after it, and 6069 is expected to be unhandled below.
    for (int id = 6054; id <= 6068; ++id)
        EXPECT_TRUE(MvIsMainWindowCommandHandled(id)) << id;
    for (int id : {5006, 6000, 6001, 6002, 6003, 6004, 6005, 6008, 6009, 6010, 6011, 6013, 6014, 6015, 6016, 6017,
                   6018, 6019, 6020, 6021, 6022, 6024, 6025, 6026, 6027, 6028, 6029, 6030, 6031, 6032, 6033, 6034,
                   6035, 6036, 6037, 6038, 6039, 6040, 6041, 6042, 6043, 6044, 6045, 6046, 6047, 6049, 6050, 6051, 6052, 6012})
        EXPECT_TRUE(MvIsMainWindowCommandHandled(id)) << id;
    // The recent files' rows (they were greyed out for want of a handler).
    for (int id = 5051; id <= 5059; ++id)
        EXPECT_TRUE(MvIsMainWindowCommandHandled(id)) << id;
    // The submenus, the notebook and the quick-launch buttons are no
    // commands.
    for (int id : {6006, 6007, 6023, 6048, 6053, 6069})
        EXPECT_FALSE(MvIsMainWindowCommandHandled(id)) << id;
}

TEST(MainWindowTitle, FollowsTheActor)
{
    struct Case
    {
        const char* name;
        MvMainWindowTitleInput input;
        const char* title;
    };
    // Fills the input in the order path, loaded, name, undo stack empty, unsaved flag. The two
    // neighbouring flags at the end have opposite senses: an unchanged actor is true, false.
    auto input = [](std::string path, bool loaded, std::string name, bool undoEmpty, bool unsaved) {
        MvMainWindowTitleInput in;
        in.actorPath = std::move(path);
        in.actorLoaded = loaded;
        in.actorName = std::move(name);
        in.undoStackEmpty = undoEmpty;
        in.unsavedChanges = unsaved;
        in.productName = "Movara Studio";
        return in;
    };
    // A path wins over the actor's name and is cut after its last slash, so
    // "/home/u/actors/face.movara" shows as "face.movara". Without a path the name is used, and an
    // empty name falls back to the text for no actor. The star appears when the undo stack is not
    // empty or the unsaved flag is set; either one is enough.
    const Case cases[] = {
        {"no actor", input("", false, "", true, false), "[No Actor Loaded] - Movara Studio"},
        {"new actor with an undo step", input("", true, "Face", false, false), "Face* - Movara Studio"},
        {"new actor, unsaved flag", input("", true, "Face", true, true), "Face* - Movara Studio"},
        {"loaded actor", input("/home/u/actors/face.movara", true, "Face", true, false),
         "face.movara - Movara Studio"},
        {"relative file name", input("face.movara", true, "Face", true, false), "face.movara - Movara Studio"},
        {"a backslash is part of the name here", input("/a/b\\face.movara", true, "Face", true, false),
         "b\\face.movara - Movara Studio"},
        {"actor with an empty name", input("", true, "", true, false), "[No Actor Loaded] - Movara Studio"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MvMainWindowTitle(c.input), c.title) << c.name;
}

TEST(MainWindowPlacement, StoredRectangleKeptOnTheScreen)
{
    // The first rectangle is the whole monitor and the second its work area. They are equal here,
    // so no panel affects the numbers.
    const std::vector<MvMonitorArea> screen = {{wxRect(0, 0, 1600, 1200), wxRect(0, 0, 1600, 1200)}};
    struct Case
    {
        const char* name;
        wxRect stored;
        bool maximized;
        bool safeMode;
        std::optional<wxRect> rect;
        bool maximize;
    };
    // An origin beyond the screen goes to 0 on that axis: left 5000 becomes 0, although 500 would
    // also fit. A frame that starts on the screen and sticks out moves just far enough: 798 + 1024
    // passes 1600, so left becomes 1600 - 1024 = 576, and top becomes 1200 - 768 = 432. A stored
    // left of 0 counts as nothing stored, and a maximised frame yields the flag without a
    // rectangle.
    const Case cases[] = {
        {"applied as stored", wxRect(40, 30, 1100, 800), false, false, wxRect(40, 30, 1100, 800), false},
        {"safe mode restores nothing", wxRect(40, 30, 1100, 800), true, true, std::nullopt, false},
        {"maximised frame: rectangle left, maximised", wxRect(-8, -8, 1616, 1216), true, false, std::nullopt, true},
        {"off to the right: left pulled back", wxRect(5000, 30, 1100, 800), false, false, wxRect(0, 30, 1100, 800),
         false},
        {"off below: top pulled back", wxRect(40, 1200, 1100, 800), false, false, wxRect(40, 0, 1100, 800), false},
        {"off every screen", wxRect(9000, 9000, 1100, 800), false, false, wxRect(0, 0, 1100, 800), false},
        {"lower rows below the edge: moved up", wxRect(798, 600, 1024, 768), false, false,
         wxRect(576, 432, 1024, 768), false},
        {"larger than the screen: made as large", wxRect(20, 20, 1900, 1400), false, false, wxRect(0, 0, 1600, 1200),
         false},
        {"empty rectangle ignored", wxRect(40, 30, 0, 0), false, false, std::nullopt, false},
        {"left at 0 ignored", wxRect(0, 30, 1100, 800), false, false, std::nullopt, false},
        {"nothing stored", wxRect(), false, false, std::nullopt, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const MvMainWindowPlacement placement = MvRestoredPlacement(c.stored, c.maximized, screen, c.safeMode);
        // Compares optionals, so the cases with nullopt require that no rectangle comes back at
        // all, not an empty one.
        EXPECT_EQ(placement.rect, c.rect);
        EXPECT_EQ(placement.maximize, c.maximize);
    }
}

TEST(FrameOnScreen, WhollyOnTheNearestMonitorsWorkArea)
{
    // Two monitors side by side; the left one has a panel along its top.
    const std::vector<MvMonitorArea> two = {{wxRect(0, 0, 1600, 1200), wxRect(0, 30, 1600, 1170)},
                                            {wxRect(1600, 0, 1280, 1024), wxRect(1600, 0, 1280, 1024)}};
    struct Case
    {
        const char* name;
        wxRect frame;
        wxRect placed;
    };
    // The third frame spans 1500 to 2524, with 100 columns on the first monitor and 924 on the
    // second, so the second is chosen: left becomes 1600 and top 1024 - 768 = 256. The fourth is
    // pushed back to the second's far corner, 2880 - 400 = 2480 and 1024 - 300 = 724. The last is
    // taller than the 1170 rows below the panel, so its height is cut while its left and width
    // stay.
    const Case cases[] = {
        {"on the first monitor", wxRect(100, 100, 1024, 768), wxRect(100, 100, 1024, 768)},
        {"under the panel", wxRect(100, 0, 1024, 768), wxRect(100, 30, 1024, 768)},
        {"mostly on the second", wxRect(1500, 500, 1024, 768), wxRect(1600, 256, 1024, 768)},
        {"beyond the second", wxRect(5000, 5000, 400, 300), wxRect(2480, 724, 400, 300)},
        {"higher than the work area", wxRect(10, 10, 800, 1200), wxRect(10, 30, 800, 1170)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MvFrameOnScreen(c.frame, two), c.placed) << c.name;
    // With no monitors there is nothing to fit to, and the frame comes back unchanged.
    EXPECT_EQ(MvFrameOnScreen(wxRect(5000, 5000, 400, 300), {}), wxRect(5000, 5000, 400, 300)) << "no monitors";
    // Centred in the first monitor's work area, not its whole area: (1600 - 1024) / 2 = 288, and
    // 30 + (1170 - 768) / 2 = 231.
    EXPECT_EQ(MvFrameCentredOnScreen(wxSize(1024, 768), two), wxRect(288, 231, 1024, 768));
    EXPECT_EQ(MvFrameCentredOnScreen(wxSize(1024, 768), {}), wxRect(0, 0, 1024, 768));
}

// Idle events every quarter second for a minute.
int Emissions(MvIdleSignalThrottle& throttle, double seconds, bool active = true)
{
    int count = 0;
    // Both ends are included, so 10 seconds make 41 events and 60 seconds make 241. The step of
    // 0.25 is exact in binary, so the sum does not drift and the last event is not lost.
    for (double now = 1000.0; now <= 1000.0 + seconds; now += 0.25)
        count += throttle.ShouldEmit(now, active) ? 1 : 0;
    return count;
}

TEST(IdleSignalThrottle, SpacingLimitsTheEmissions)
{
    {
        MvIdleSignalThrottle throttle;
        EXPECT_EQ(throttle.GetSpacing(), 6);
        // The first event merely starts the clock. Emissions follow at 1006, 1012 and so on up to
        // 1060, which makes 10; an emission at 1000 would make it 11.
        EXPECT_EQ(Emissions(throttle, 60.0), 10);
    }
    {
        MvIdleSignalThrottle throttle;
        throttle.SetSpacing(0);
        EXPECT_EQ(Emissions(throttle, 10.0), 41);  // every idle event
    }
    {
        MvIdleSignalThrottle throttle;
        // Times are passed in, so no real waiting is needed. The second interval counts from the
        // emission at 6.0, which is why 11.9 is still too early and 12.0 is due.
        EXPECT_FALSE(throttle.ShouldEmit(0.0, true));
        EXPECT_FALSE(throttle.ShouldEmit(5.9, true));
        EXPECT_TRUE(throttle.ShouldEmit(6.0, true));
        EXPECT_FALSE(throttle.ShouldEmit(11.9, true));
        EXPECT_TRUE(throttle.ShouldEmit(12.0, true));
    }
    {
        MvIdleSignalThrottle throttle;
        EXPECT_EQ(Emissions(throttle, 60.0, false), 0);  // in the background
        // The background events emitted nothing but did start the clock at 1000. By 1061 more than
        // the 6 seconds have passed, so the first active event is due without a new wait.
        EXPECT_TRUE(throttle.ShouldEmit(1061.0, true));  // at once when active again
    }
}

TEST(IdleSignalThrottle, OnlyWholeNumbersChangeTheSpacing)
{
    struct Case
    {
        const char* text;
        bool taken;
        int spacing;
    };
    // The whole text must be one integer, with spaces around it allowed. "3x" and "1.5" fail on
    // what follows the digits, and 99999999999 does not fit a 32-bit int. A refused text leaves
    // the default of 6 in place. "-4" is taken but stored as 0, which means no spacing.
    const Case cases[] = {
        {"abc", false, 6}, {"", false, 6}, {"3x", false, 6}, {"1.5", false, 6}, {"99999999999", false, 6},
        {"0", true, 0},    {" 3 ", true, 3}, {"12", true, 12}, {"-4", true, 0},
    };
    for (const Case& c : cases)
    {
        // A new throttle for each case, so that a spacing taken from one text cannot carry over
        // into the next check.
        MvIdleSignalThrottle throttle;
        EXPECT_EQ(throttle.SetSpacingText(c.text), c.taken) << c.text;
        EXPECT_EQ(throttle.GetSpacing(), c.spacing) << c.text;
    }
}

}  // namespace
