/*
 * Picks the clientspec file, loads it and turns its values into the folders the program works
 * with. The file is chosen first, then a failed load of the default file falls back to the program
 * folder as root, and only after that are the values read, so the later steps need not know
 * whether the load worked. LoadClientSpec runs this with the application's folders and merges the
 * notices into the application state.
 */
#include "app/MvClientFolderLoad.h"

#include <sys/stat.h>

#include "app/MvFileUtilities.h"
#include "app/MvStudioApp.h"
#include "app/MvUserFolders.h"

MV_NAMESPACE_BEGIN

namespace {

// The program's folder, the user's (made here) and the clientspec's list.
void BuildSearchList(std::vector<std::string>& list, const std::string& programFolder, const std::string& userFolder,
                     const char* folder, const std::string& value)
{
    list.clear();
    // The names are joined without a separator, so both base folders must end in one: "/base/"
    // gives "/base/Scripts/".
    list.push_back(programFolder + folder + "/");
    list.push_back(MvMakeFolder(userFolder + folder + "/"));
    MvParsePathList(value, list);
}

}  // namespace

MvClientFolderSettings MvLoadClientFolderSettings(MvClientFolderFile& clientspec, const std::string& option,
                                              const std::string& programFolder, const std::string& userFolder)
{
    MvClientFolderSettings settings;
    std::string fileName = kMvDefaultClientFolderFileName;
    // "sub/team" becomes "team" and then "team.clientspec". Without a '/', rfind gives npos and
    // npos + 1 is 0, so the whole option is taken.
    if (!option.empty())
    {
        // Only a name in the user folder: folder parts of the option go.
        std::string chosen = option.substr(option.rfind('/') + 1);
        if (chosen.find(kMvClientFolderFileExtension) == std::string::npos)
            chosen += kMvClientFolderFileExtension;
        // An option ending in '/' leaves the bare extension, which counts as no name; the default
        // stays then, and also when the chosen file does not exist.
        if (chosen != kMvClientFolderFileExtension && MvFileExists(userFolder + chosen))
            fileName = chosen;
    }
    const std::string path = userFolder + fileName;
    settings.path = path;
    struct stat info;
    // Must be asked before the default file is written. The info is filled only when this is true,
    // so the file type below is tested after existed.
    const bool existed = ::stat(path.c_str(), &info) == 0;
    const bool loaded = clientspec.Load(path);
    // Named also for a file the option chose, which is otherwise not reported.
    if (!loaded)
    {
        settings.oversizedKey = clientspec.GetOversizedKey();
        settings.tooLarge = clientspec.WasTooLarge();
    }
    if (!loaded && fileName == kMvDefaultClientFolderFileName)
    {
        // Set before the write, as the default text takes its root from the clientspec.
        clientspec.SetValue("root", programFolder);
        // Only a missing file is replaced: an unreadable or root-less one
        // keeps the user's other keys.
        if (!existed)
            clientspec.WriteDefaultFile(path);
        settings.defaultFileCreated = true;
        settings.notRegularFile = existed && !S_ISREG(info.st_mode);
    }

    std::vector<std::string> roots;
    MvParsePathList(clientspec.GetValue("root"), roots);
    // A file chosen by the option that fails to parse leaves no root, so the program folder steps
    // in here too.
    settings.root = roots.empty() ? programFolder : roots[0];
    settings.extraRootPaths = roots.size() > 1;

    settings.templatesDirectory = MvMakeFolder(userFolder + "Templates/");
    std::vector<std::string> templates;
    MvParsePathList(clientspec.GetValue("templates"), templates);
    if (!templates.empty())
        settings.templatesDirectory = templates[0];
    settings.extraTemplatesPaths = templates.size() > 1;

    BuildSearchList(settings.scriptDirectories, programFolder, userFolder, "Scripts", clientspec.GetValue("scripts"));
    BuildSearchList(settings.analysisActorDirectories, programFolder, userFolder, "Analysis Actors",
                    clientspec.GetValue("analysis_actors"));
    BuildSearchList(settings.analysisLanguageDirectories, programFolder, userFolder, "Analysis Languages",
                    clientspec.GetValue("analysis_languages"));
    BuildSearchList(settings.themeDirectories, programFolder, userFolder, "Themes", clientspec.GetValue("themes"));

    MvMakeUserOgreTree(userFolder);
    return settings;
}

void MvStudioApp::LoadClientSpec()
{
    AppState& state = State();
    MvClientFolderSettings settings = MvLoadClientFolderSettings(state.clientspec, state.commandLine.clientspecOption,
                                                             GetAppDirectory(), GetUserDirectory());
    // The notices of one start stay once raised.
    settings.defaultFileCreated = settings.defaultFileCreated || state.clientspecSettings.defaultFileCreated;
    settings.notRegularFile = settings.notRegularFile || state.clientspecSettings.notRegularFile;
    // An earlier size notice is carried over only if this load raised none, and its path goes with
    // it so that the notice keeps naming its own file.
    if (settings.oversizedKey.empty() && !settings.tooLarge &&
        (!state.clientspecSettings.oversizedKey.empty() || state.clientspecSettings.tooLarge))
    {
        settings.oversizedKey = state.clientspecSettings.oversizedKey;
        settings.tooLarge = state.clientspecSettings.tooLarge;
        settings.path = state.clientspecSettings.path;
    }
    settings.extraRootPaths = settings.extraRootPaths || state.clientspecSettings.extraRootPaths;
    settings.extraTemplatesPaths = settings.extraTemplatesPaths || state.clientspecSettings.extraTemplatesPaths;
    // Stored last, since the merging above reads the earlier settings from the state.
    state.clientspecSettings = settings;
}

MV_NAMESPACE_END
