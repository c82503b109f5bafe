// The windowed studio as a user starts it, in a fresh HOME on a display:
// the main window built, its banner in the studio log, the pictures of
// every tab written once the start-up script has run, then "quit" closes
// it in order (output window off, options with the placement saved) and
// the program exits 0.

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/init.h>

#include "app/tests/MvTempFolder.h"
#include "ui/controls/testing/MvScreenshot.h"

namespace fs = std::filesystem;
using MvTesting::MvTempFolder;

namespace {

int RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& env)
{
    std::vector<std::string> argText = args;
    std::vector<std::string> envText = env;
    std::vector<char*> argv;
    for (std::string& arg : argText)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : envText)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The last run's studio log (the names start with the run's time stamp);
// it is UTF-16LE, and what is checked is ASCII.
std::string ReadLastLog(const fs::path& logs)
{
    std::string last;
    for (const auto& entry : fs::directory_iterator(logs))
        if (entry.path().string().ends_with("-studio-log.txt") && entry.path().string() > last)
            last = entry.path().string();
    const std::string bytes = MvTempFolder::Read(last);
    std::string text;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2)
        text += bytes[i + 1] == 0 ? bytes[i] : '?';
    return text;
}

class WindowedStudio : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display";
        fs::create_directories(folder.Path() + "home");
        fs::create_directories(folder.Path() + "pictures");
    }

    std::vector<std::string> Environment(bool pictures) const
    {
        std::vector<std::string> env{"HOME=" + folder.Path() + "home", "PATH=/usr/bin:/bin", "GDK_BACKEND=x11",
                                     "ALSOFT_DRIVERS=null", "MOVARA_STUDIO_TEST_SCRIPT_DELAY_MS=0"};
        for (const char* name : {"DISPLAY", "XAUTHORITY", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
            if (const char* value = std::getenv(name))
                env.push_back(std::string(name) + "=" + value);
        if (pictures)
            env.push_back("MOVARA_STUDIO_PICTURES=" + folder.Path() + "pictures");
        return env;
    }

    // The user folder's tree and clientspec, made by a first run without a
    // window, as after a first start.
    void MakeUserFolder()
    {
        const std::string script = folder.Write("empty.mvl", "\n");
        ASSERT_EQ(RunProgram({MV_STUDIO_PATH, script}, Environment(false)), 0);
    }

    fs::path UserFolder() const
    {
        for (const auto& entry : fs::directory_iterator(folder.Path() + "home/Documents"))
            return entry.path();
        return {};
    }

    MvTempFolder folder;
};

TEST_F(WindowedStudio, ShowsEveryTabWithTheStartupScriptsActorAndQuitsInOrder)
{
    MakeUserFolder();
    const std::string script = folder.Write("start.mvl",
                                            "newactor -name \"Face\";\n"
                                            "animgroup -create -group \"Speech\";\n"
                                            "anim -add -group \"Speech\" -name \"Hello\";\n"
                                            "select -type \"animgroup\" -names \"Speech\";\n"
                                            "select -type \"anim\" -names \"Hello\";\n");
    ASSERT_EQ(RunProgram({"timeout", "120", MV_STUDIO_PATH, "-nosplash", "-guiexec", script}, Environment(true)), 0);

    wxInitializer toolkit;
    wxImage::AddHandler(new wxPNGHandler());
    for (const char* tab : {"Preview", "Face Graph", "Curves", "Phonemes", "Events", "Mapping", "Logs"})
    {
        SCOPED_TRACE(tab);
        const std::string path = folder.Path() + "pictures/" + tab + ".png";
        wxImage picture;
        ASSERT_TRUE(picture.LoadFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_PNG)) << path;
        EXPECT_EQ(picture.GetSize(), wxSize(1024, 768));
        std::set<unsigned long> colours;
        for (int y = 0; y < picture.GetHeight(); y += 5)
            for (int x = 0; x < picture.GetWidth(); x += 5)
                colours.insert((picture.GetRed(x, y) << 16) | (picture.GetGreen(x, y) << 8) | picture.GetBlue(x, y));
        EXPECT_GT(colours.size(), 3u);
    }

    const std::string log = ReadLastLog(UserFolder() / "Logs");
    size_t at = 0;
    for (const char* line : {"Using wxWidgets 3.", "OS Version: Linux", "Memory: ", "Command Line Mode: no",
                             "Remote Desktop: no", "Movara Studio initialized properly.",
                             "select -type \"anim\" -names \"Hello\";", "quit;",
                             "Changes to Face discarded.",
                             "Set console variable \"py_enableoutputwindow\" to \"0\""})
    {
        const size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << log.substr(at);
        at = found;
    }
    const std::string options = MvTempFolder::Read((UserFolder() / "Settings/MvStudioConfig.ini").string());
    EXPECT_NE(options.find("[MainWnd]"), std::string::npos) << options;
    EXPECT_NE(options.find("Width=1024"), std::string::npos) << options;
    EXPECT_NE(options.find("Height=768"), std::string::npos) << options;
}

// The stored window rectangle as the settings file holds it after a run.
std::string StoredRect(const std::string& options)
{
    std::string rect;
    for (const char* key : {"Left=", "Top=", "Width=", "Height="})
    {
        const size_t at = options.find(std::string("\n") + key);
        rect += at == std::string::npos ? std::string("?") : options.substr(at + 1, options.find('\n', at + 1) - at - 1);
        rect += " ";
    }
    return rect;
}

TEST_F(WindowedStudio, AStoredPlacementOffEveryScreenIsPulledBackAndSafeModeIgnoresIt)
{
    MakeUserFolder();
    const std::string script = folder.Write("quit.mvl", "quit;\n");
    const std::string settings = (UserFolder() / "Settings/MvStudioConfig.ini").string();
    const std::string offScreen = "[MainWnd]\nTop=5000\nLeft=6000\nWidth=1100\nHeight=800\nMaximized=0\n";

    folder.Write(fs::relative(settings, folder.Path()).string(), offScreen);
    ASSERT_EQ(RunProgram({"timeout", "120", MV_STUDIO_PATH, "-nosplash", "-guiexec", script}, Environment(false)), 0);
    EXPECT_EQ(StoredRect(MvTempFolder::Read(settings)), "Left=0 Top=0 Width=1100 Height=800 ");

    folder.Write(fs::relative(settings, folder.Path()).string(), offScreen);
    ASSERT_EQ(RunProgram({"timeout", "120", MV_STUDIO_PATH, "-nosplash", "-safe", "-guiexec", script},
                         Environment(false)),
              0);
    const std::string safe = StoredRect(MvTempFolder::Read(settings));
    EXPECT_NE(safe.find("Width=1024 Height=768"), std::string::npos) << safe;
}

TEST_F(WindowedStudio, AScriptDocksItsPanelAsATabAndQuits)
{
    MakeUserFolder();
    const std::string result = folder.Path() + "result.txt";
    const std::string buttonPicture = folder.Path() + "button.png";
    const std::string script = folder.Write("dock.py",
                                            "import wx, MvStudio\n"
                                            "out = []\n"
                                            "def attempt(call):\n"
                                            "    try:\n"
                                            "        return repr(call())\n"
                                            "    except Exception as e:\n"
                                            "        return type(e).__name__ + ': ' + str(e)\n"
                                            "def body():\n"
                                            "    main = MvStudio.getMainWindow()\n"
                                            "    out.append(str(isinstance(main, wx.Frame)))\n"
                                            "    notebook = MvStudio.getMainWindowNotebook()\n"
                                            "    panel = wx.Panel(notebook)\n"
                                            "    out.append(attempt(lambda: MvStudio.dockInMainWindowNotebook(panel, 'Mine')))\n"
                                            "    out.append(attempt(MvStudio.getTabsInMainWindowNotebook))\n"
                                            "    MvStudio.selectTabInMainWindowNotebook('Mine')\n"
                                            "    out.append(attempt(MvStudio.getSelectedTabInMainWindowNotebook))\n"
                                            "    tab = MvStudio.getTabWindowInMainWindowNotebook('Mine')\n"
                                            "    out.append(str(isinstance(tab, wx.Panel) and tab.GetId() == panel.GetId()))\n"
                                            "    out.append(attempt(lambda: MvStudio.undockFromMainWindowNotebook(panel)))\n"
                                            "    out.append(attempt(MvStudio.getTabsInMainWindowNotebook))\n"
                                            "    out.append(attempt(lambda: MvStudio.dockInMainWindowNotebook(panel, 'Mine', True)))\n"
                                            "    out.append(attempt(MvStudio.getSelectedTabInMainWindowNotebook))\n"
                                            "    out.append(attempt(lambda: MvStudio.dockInMainWindowNotebook(wx.Point(1, 2), 'X')))\n"
                                            "    out.append(attempt(lambda: MvStudio.undockFromMainWindowNotebook('panel')))\n"
                                            "    button = MvStudio.createStyledButton(panel, -1, 'Bake', (10, 20), (80, 24))\n"
                                            "    out.append('%s %s %s' % (type(button).__name__, tuple(button.GetPosition()), tuple(button.GetSize())))\n"
                                            "    for i in range(20):\n"
                                            "        wx.SafeYield()\n"
                                            "    screen = wx.ClientDC(panel)\n"
                                            "    picture = wx.Bitmap(100, 44)\n"
                                            "    memory = wx.MemoryDC(picture)\n"
                                            "    memory.Blit(0, 0, 100, 44, screen, 0, 0)\n"
                                            "    memory.SelectObject(wx.NullBitmap)\n"
                                            "    picture.SaveFile('" + buttonPicture + "', wx.BITMAP_TYPE_PNG)\n"
                                            "    choice = MvStudio.createStyledChoice(panel, -1, (100, 20), (120, 20), ['Happy', 'Sad'])\n"
                                            "    out.append('%s %s' % (tuple(choice.GetPosition()), tuple(choice.GetSize())))\n"
                                            "    out.append(attempt(lambda: MvStudio.createStyledChoice(panel, -1, None, None, ('Happy',))))\n"
                                            "    scrolled = MvStudio.createStyledScrolledWindow(panel, -1, (10, 60), (200, 100))\n"
                                            "    out.append('%s %s' % (tuple(scrolled.GetPosition()), tuple(scrolled.GetSize())))\n"
                                            "    shells = [w for w in wx.GetTopLevelWindows() if w.GetTitle() == 'Python Shell']\n"
                                            "    out.append('%d %s' % (len(shells), shells and shells[0].IsShown()))\n"
                                            "    out.append(attempt(lambda: MvStudio.createStyledButton(panel, -1, 'B', [10, 20])))\n"
                                            "    out.append(attempt(lambda: MvStudio.createStyledButton(panel, -1, 'B', wx.Point(1, 2), (80, 24, 1))))\n"
                                            "    out.append(attempt(lambda: MvStudio.createStyledButton(panel, -1, 'B', wx.Point(1, 2), wx.Size(5, 6)).GetSize()))\n"
                                            "    MvStudio.styledButtonMakeToggle(button)\n"
                                            "    MvStudio.styledButtonSetToggleValue(button, True)\n"
                                            "    out.append(attempt(lambda: MvStudio.styledButtonGetToggleValue(button)))\n"
                                            "    out.append(attempt(lambda: MvStudio.styledButtonSetToggleValue(button, 1)))\n"
                                            "    out.append(attempt(lambda: MvStudio.styledButtonGetToggleValue(wx.Button(panel))))\n"
                                            "    icon = wx.Icon()\n"
                                            "    icon.CopyFromBitmap(wx.Bitmap(16, 16))\n"
                                            "    out.append(attempt(lambda: MvStudio.styledButtonSetIcon(button, icon, icon)))\n"
                                            "    out.append(attempt(lambda: MvStudio.styledButtonSetIcon(button, icon, 'icon')))\n"
                                            "    import struct\n"
                                            "    pixels = b'\\x00\\x80\\xff\\xff' * 256\n"
                                            "    bitmap = struct.pack('<IiiHHIIiiII', 40, 16, 32, 1, 32, 0, 1088, 0, 0, 0, 0) + pixels + bytes(64)\n"
                                            "    ico = '" + folder.Path() + "on.ico'\n"
                                            "    with open(ico, 'wb') as f:\n"
                                            "        f.write(struct.pack('<HHHBBBBHHII', 0, 1, 1, 16, 16, 0, 0, 1, 32, len(bitmap), 22) + bitmap)\n"
                                            "    out.append(attempt(lambda: MvStudio.styledButtonSetIconByPath(button, ico, ico)))\n"
                                            "    out.append(attempt(lambda: MvStudio.styledButtonSetIconByPath(button, ico, ico + 'x')))\n"
                                            "    palette = MvStudio.getColorPalette()\n"
                                            "    keys = list(palette)\n"
                                            "    out.append('%d %s %s %s' % (len(palette), keys[0], keys[-1], all(isinstance(c, wx.Colour) for c in palette.values())))\n"
                                            "    menu = MvStudio._new_Menu()\n"
                                            "    sub = MvStudio._new_Menu()\n"
                                            "    MvStudio._Menu_appendItem(menu, 30001, 'Bake Visemes\\tCtrl+Shift+B')\n"
                                            "    MvStudio._Menu_appendSubmenu(menu, 30002, 'More', sub)\n"
                                            "    MvStudio._Menu_appendItem(sub, 30003, 'Again')\n"
                                            "    MvStudio._addMenuToMenuBar(menu, 'My Tools')\n"
                                            "    out.append(attempt(lambda: MvStudio._addMenuToMenuBar(MvStudio._new_Menu(), 'My Tools')))\n"
                                            "    out.append(attempt(lambda: MvStudio._delete_Menu(sub)))\n"
                                            "    out.append(attempt(lambda: MvStudio._removeMenuFromMenuBar('File')))\n"
                                            "    out.append(attempt(lambda: MvStudio._removeMenuFromMenuBar('My Tools')))\n"
                                            "    out.append(attempt(lambda: MvStudio._Menu_checkItem(menu, 30001, True)))\n"
                                            "    out.append(attempt(lambda: MvStudio._Menu_removeItemByCaption(menu, 'Again')))\n"
                                            "    out.append(attempt(lambda: MvStudio._Menu_removeItemByCaption(menu, 'Again')))\n"
                                            "    out.append(attempt(lambda: MvStudio._delete_Menu(menu)))\n"
                                            "    out.append(attempt(lambda: MvStudio._Menu_appendItem(sub, 1, 'Gone')))\n"
                                            "    MvStudio._Menu_appendItem(MvStudio.getImportMenu(), 30004, 'My Format...')\n"
                                            "    out.append(attempt(lambda: MvStudio._delete_Menu(MvStudio.getExportMenu())))\n"
                                            "try:\n"
                                            "    body()\n"
                                            "except Exception as e:\n"
                                            "    out.append('failed: %r' % e)\n"
                                            "with open('" + result + "', 'w') as f:\n"
                                            "    f.write('\\n'.join(out) + '\\n')\n"
                                            "MvStudio.issueCommand('quit')\n");
    ASSERT_EQ(RunProgram({"timeout", "120", MV_STUDIO_PATH, "-nosplash", "-guiexec", script}, Environment(false)), 0);
    EXPECT_EQ(MvTempFolder::Read(result),
              "True\n"
              "True\n"
              "['Preview', 'Face Graph', 'Curves', 'Phonemes', 'Events', 'Mapping', 'Logs', 'Mine']\n"
              "'Mine'\n"
              "True\n"
              "True\n"
              "['Preview', 'Face Graph', 'Curves', 'Phonemes', 'Events', 'Mapping', 'Logs']\n"
              "True\n"
              "'Mine'\n"
              "RuntimeError: dockInMainWindowNotebook: passed in window was not a wx.Window!\n"
              "RuntimeError: undockFromMainWindowNotebook: passed in window was not a wx.Window!\n"
              "Window (10, 20) (80, 24)\n"
              "(100, 20) (120, 20)\n"
              "TypeError: createStyledChoice: choices must be of type list!\n"
              "(10, 60) (200, 100)\n"
              "1 True\n"
              "RuntimeError: createStyledButton: passed in pos can not be converted to wxPoint!\n"
              "RuntimeError: createStyledButton: size tuple was not exactly 2 items in size!\n"
              "wx.Size(5, 6)\n"
              "True\n"
              "TypeError: styledButtonSetToggleValue: value must be of type bool!\n"
              "RuntimeError: styledButtonGetToggleValue: could not read button wrapper!\n"
              "None\n"
              "RuntimeError: styledButtonSetIcon: could not read icon wrapper!\n"
              "None\n"
              "RuntimeError: styledButtonSetIconByPath: disabled_icon_path does not exist!\n"
              "34 BaseColour1 UITextHighlightColour True\n"
              "RuntimeError: _addMenuToMenuBar: could not add menu - duplicate caption!\n"
              "RuntimeError: _delete_Menu: the menu already belongs to a menu or the menu bar!\n"
              "RuntimeError: _removeMenuFromMenuBar: could not remove menu - caption not found or doesn't belong to "
              "a plugin menu!\n"
              "None\n"
              "None\n"
              "None\n"
              "RuntimeError: _Menu_removeItemByCaption: no menu item with that caption exists!\n"
              "None\n"
              "RuntimeError: _Menu_appendItem: could not read menu wrapper!\n"
              "RuntimeError: _delete_Menu: the menu already belongs to a menu or the menu bar!\n");

    // The styled button at (10, 20), 80 by 24, as the script's panel shows it.
    wxInitializer toolkit;
    wxImage::AddHandler(new wxPNGHandler());
    wxImage picture;
    ASSERT_TRUE(picture.LoadFile(wxString::FromUTF8(buttonPicture.c_str()), wxBITMAP_TYPE_PNG)) << buttonPicture;
    const KelbruEnt::Mien::MvScreenshotResult compared =
        KelbruEnt::Mien::MvCompareScreenshot(picture, MV_REFERENCE_FOLDER, "styled_button", MV_FAILURE_FOLDER);
    EXPECT_TRUE(compared.matches) << compared.message;
}

}  // namespace

// A script that closes the main window itself: the close waits until the
// script has returned, so the interpreter it runs in is not stopped under
// it, and the program ends in order.
TEST_F(WindowedStudio, AScriptClosingTheMainWindowEndsTheProgramAfterItReturns)
{
    MakeUserFolder();
    const std::string result = folder.Path() + "after.txt";
    const std::string script = folder.Write("close.py",
                                            "import MvStudio\n"
                                            "MvStudio.issueCommand('set -n \"g_unattended\" -v \"1\"')\n"
                                            "MvStudio.getMainWindow().Close()\n"
                                            "with open('" + result + "', 'w') as f:\n"
                                            "    f.write('returned')\n");
    ASSERT_EQ(RunProgram({"timeout", "120", MV_STUDIO_PATH, "-nosplash", "-guiexec", script}, Environment(false)), 0);
    EXPECT_EQ(MvTempFolder::Read(result), "returned");
    EXPECT_NE(ReadLastLog(UserFolder() / "Logs").find("Movara Studio initialized properly."), std::string::npos);
}
