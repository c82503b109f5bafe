// The application's folder queries: names only. The user-side folders are
// made once at start-up (MvStudioApp::CreateUserFolders).

#include <filesystem>

#include "app/MvFileUtilities.h"
#include "app/MvProductInfo.h"
#include "app/MvStudioApp.h"
#include "app/MvUserFolders.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr const char* kOgreResources = "Ogre/Resources/";

// Every folder below root at any depth, hidden ones included, in the order
// the walk meets them; linked folders are not entered.
void AppendSubfolders(const std::string& root, std::vector<std::string>& folders)
{
    std::error_code error;
    // A root that cannot be opened adds nothing; an error partway ends the walk but keeps the
    // folders already added.
    std::filesystem::recursive_directory_iterator walk(root, std::filesystem::directory_options::none, error);
    // is_directory follows links, so the separate is_symlink test is what keeps a linked folder
    // itself off the list. For a root R/ holding A/B, the walk adds R/A/ and then R/A/B/.
    for (const std::filesystem::recursive_directory_iterator end; !error && walk != end; walk.increment(error))
        if (walk->is_directory(error) && !walk->is_symlink(error))
            folders.push_back(walk->path().string() + "/");
}

}  // namespace

void MvStudioApp::CreateUserFolders()
{
    MvMakeUserFolderTree(State().documentsFolder, GetUserDirectory());
}

std::string MvStudioApp::GetUserDirectory()
{
    // No separator is put after documentsFolder, so it has to end in one. With /docs/ and a folder
    // name of Studio the result is /docs/Studio/. The closing slash matters as well: the folder
    // queries below append their names straight to it.
    return State().documentsFolder + MvUserFolderName(MvGetProductName()) + "/";
}

std::string MvStudioApp::GetSettingsDirectory() { return GetUserDirectory() + "Settings/"; }
std::string MvStudioApp::GetLogsDirectory() { return GetUserDirectory() + "Logs/"; }
std::string MvStudioApp::GetCrashReportsDirectory() { return GetUserDirectory() + "Crash Reports/"; }
std::string MvStudioApp::GetUserScriptsDirectory() { return GetUserDirectory() + "Scripts/"; }

// Launch time T and the name console.log give T-console.log, so files named in one run share a
// prefix.
std::string MvStudioApp::GetSessionFileName(const std::string& name) { return State().launchTime + "-" + name; }

void MvStudioApp::CreateUserOgreDirectories() { MvMakeUserOgreBase(GetUserDirectory()); }

std::string MvStudioApp::GetUserOgreResourcesDirectory() { return GetUserDirectory() + kOgreResources; }
std::string MvStudioApp::GetUserOgreFontsDirectory() { return GetUserOgreResourcesDirectory() + "Fonts/"; }
std::string MvStudioApp::GetUserOgreMaterialProgramsDirectory()
{
    return GetUserOgreResourcesDirectory() + "Materials/Programs/";
}
std::string MvStudioApp::GetUserOgreMaterialScriptsDirectory()
{
    return GetUserOgreResourcesDirectory() + "Materials/Scripts/";
}
std::string MvStudioApp::GetUserOgreMaterialTexturesDirectory()
{
    return GetUserOgreResourcesDirectory() + "Materials/Textures/";
}
std::string MvStudioApp::GetUserOgreMeshesDirectory() { return GetUserOgreResourcesDirectory() + "Meshes/"; }
std::string MvStudioApp::GetUserOgreSkeletonsDirectory()
{
    return GetUserOgreResourcesDirectory() + "Meshes/Skeletons/";
}
std::string MvStudioApp::GetUserOgreScenesDirectory() { return GetUserOgreResourcesDirectory() + "Scenes/"; }

// Rebuilds the shared list from disk at each call and returns a reference to it, not a copy. A
// later call clears and refills the same vector, so iterators and element references from an
// earlier call must not be kept.
const std::vector<std::string>& MvStudioApp::GetOgreSearchPaths()
{
    std::vector<std::string>& paths = State().ogreSearchPaths;
    paths.clear();
    const std::string program = GetAppOgreResourcesDirectory();
    paths.push_back(program);
    AppendSubfolders(program, paths);
    const std::string user = GetUserOgreResourcesDirectory();
    paths.push_back(user);
    AppendSubfolders(user, paths);
    // The client spec's "ogre" entries come last, after the program's and the user's folders.
    MvParsePathList(State().clientspec.GetValue("ogre"), paths);
    return paths;
}

MV_NAMESPACE_END
