/*
 * Builds the user folder tree from the top down, because mkdir creates one level and needs the
 * parent to exist. Paths are joined by plain concatenation, so folders passed in must end with a
 * slash. A folder that already exists is left as it is, so the tree can be made again at any time.
 */
#include "app/MvUserFolders.h"

#include <sys/stat.h>

MV_NAMESPACE_BEGIN

namespace {

constexpr const char* kOgreResources = "Ogre/Resources/";

// The standard 3D folders, each one level below the base.
constexpr const char* kOgreLeafFolders[] = {"Fonts/",   "Materials/Programs/", "Materials/Scripts/",
                                            "Materials/Textures/", "Meshes/Skeletons/", "Scenes/"};

constexpr const char* kUserLevels[] = {"Settings/",           "Logs/",    "Crash Reports/",     "Templates/",
                                       "Scripts/",            "Themes/",  "Analysis Actors/",
                                       "Analysis Languages/"};

}  // namespace

std::string MvUserFolderName(const std::string& applicationName)
{
    std::string name = applicationName;
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    // Only the last dot counts: "Studio 4.2 " loses its trailing space and becomes "Studio 4".
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string MvMakeFolder(const std::string& folder)
{
    ::mkdir(folder.c_str(), 0777);
    return folder;
}

void MvMakeUserOgreBase(const std::string& userFolder)
{
    const std::string ogre = MvMakeFolder(userFolder + "Ogre/");
    const std::string resources = MvMakeFolder(ogre + "Resources/");
    MvMakeFolder(resources + "Materials/");
    MvMakeFolder(resources + "Meshes/");
}

void MvMakeUserOgreTree(const std::string& userFolder)
{
    // Makes Materials/ and Meshes/, the parents of most leaf folders below.
    MvMakeUserOgreBase(userFolder);
    for (const char* folder : kOgreLeafFolders)
        MvMakeFolder(userFolder + kOgreResources + folder);
}

void MvMakeUserFolderTree(const std::string& documentsFolder, const std::string& userFolder)
{
    // Comes first so that a user folder inside it finds its parent.
    MvMakeFolder(documentsFolder);
    MvMakeFolder(userFolder);
    for (const char* level : kUserLevels)
        MvMakeFolder(userFolder + level);
    MvMakeUserOgreTree(userFolder);
}

MV_NAMESPACE_END
