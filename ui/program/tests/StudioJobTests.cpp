// The README's main job end to end in a fresh HOME: the sample script in
// command-line mode, then the windowed studio walking through its menus
// with the sample's face in the Preview, writing one picture of its main
// window per tab and quitting by itself.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/init.h>

#include "ui/program/testing/MvProgramProcess.h"

namespace {

namespace fs = std::filesystem;

const char* const kTabs[] = {"Preview", "Face Graph", "Curves", "Phonemes", "Events", "Mapping", "Logs"};

int RunJob(const std::string& build, const std::string& pictures, const std::string& home)
{
    const std::string script = std::string(MV_SOURCE_ROOT) + "/tools/studio-job.sh";
    std::vector<std::string> env{"HOME=" + home, "PATH=/usr/bin:/bin"};
    for (const std::string& entry : MvTesting::MvInheritedEnvironment({"DISPLAY", "XAUTHORITY"}))
        env.push_back(entry);
    return MvTesting::MvRunProgram({"/bin/bash", script, build, pictures}, env);
}

// More than one colour in a coarse sampling of the picture.
bool HasContent(const wxImage& image)
{
    std::set<unsigned long> colours;
    for (int y = 0; y < image.GetHeight(); y += 7)
        for (int x = 0; x < image.GetWidth(); x += 7)
            colours.insert((unsigned long)image.GetRed(x, y) << 16 | image.GetGreen(x, y) << 8 | image.GetBlue(x, y));
    return colours.size() > 8;
}

}  // namespace

TEST(StudioJob, SampleThenOnePictureOfTheMainWindowPerTab)
{
    std::string pattern = (fs::temp_directory_path() / "mv-studio-job-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    const fs::path build = root / "build";
    fs::create_directories(build);
    fs::create_directories(root / "home");
    // The programs from the real build; what the job makes lands in ours.
    fs::create_directory_symlink(MV_PROGRAM_FOLDER, build / "app");
    // The generated 3D test head the job puts among the program's resources.
    const fs::path generated = fs::path(MV_PROGRAM_FOLDER).parent_path() / "OgreSupport";
    if (fs::exists(generated))
        fs::create_directory_symlink(generated, build / "OgreSupport");

    const int status = RunJob(build.string(), (root / "pictures").string(), (root / "home").string());
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(fs::exists(build / "Hello.movara"));

    // The walk before the pictures: every menu of the bar, a submenu and a
    // context menu opened, then one command from each of Actor, Edit,
    // Animation and File, each line as the engine ran it.
    const std::string log = MvTesting::MvReadLastStudioLog(root / "home");
    EXPECT_EQ(log.find("The walk stopped"), std::string::npos) << log.substr(log.find("The walk stopped"), 200);
    size_t at = 0;
    for (const char* line :
         {"Opened the File menu", "Opened the Edit menu", "Opened the View menu", "Opened the Actor menu",
          "Opened the Animation menu", "Opened the Tools menu", "Opened the Help menu", "Opened the Export submenu",
          "Opened the context menu of the phoneme bar", "Opened the Actor menu", "Answered the dialog Rename Actor",
          "renameActor -name \"Hello Face\";", "Opened the Edit menu", "undo renameActor -name \"Hello Face\";",
          "Opened the Animation menu", "Answered the dialog Change Analysis Actor",
          "anim -changeanalysisactor -newanalysisactor \"", "\" -group \"hello-speech\" -name \"Hello\";",
          "Opened the File menu", "saveActor -file \"", "/build/Hello.movara\";", "The walk is done", "quit;"})
    {
        const size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << log.substr(at);
        at = found + 1;
    }

    // The sample names the test head the job provides: the Preview shows
    // it, and the engine reports nothing missing.
    EXPECT_EQ(log.find("Cannot locate resource"), std::string::npos) << log;
    EXPECT_EQ(log.find("An error occurred in MvOgre"), std::string::npos) << log;
    EXPECT_EQ(log.find("Change Render Asset"), std::string::npos) << log;

    wxInitializer toolkit;
    wxInitAllImageHandlers();
    wxSize size;
    for (const char* tab : kTabs)
    {
        const fs::path picture = root / "pictures" / (std::string(tab) + ".png");
        ASSERT_TRUE(fs::exists(picture)) << picture;
        wxImage image;
        ASSERT_TRUE(image.LoadFile(wxString::FromUTF8(picture.string().c_str()), wxBITMAP_TYPE_PNG)) << picture;
        EXPECT_GE(image.GetWidth(), 1024) << tab;
        EXPECT_GE(image.GetHeight(), 768) << tab;
        if (size == wxSize())
            size = image.GetSize();
        EXPECT_EQ(image.GetSize(), size) << tab << ": every picture is of the same window";
        EXPECT_TRUE(HasContent(image)) << tab << " is one flat colour";
    }
    fs::remove_all(root);
}
