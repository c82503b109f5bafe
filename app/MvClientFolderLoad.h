#pragma once
// The clientspec load of start-up: which file, the default one written
// when missing, and the root, templates folder and search lists built from
// it beside the program's and the user's own folders.

#include <string>
#include <vector>

#include "app/MvClientFolderFile.h"

MV_NAMESPACE_BEGIN

// What the clientspec load yields (besides the clientspec's own pairs).
struct MvClientFolderSettings
{
    std::string root;
    std::string templatesDirectory;
    std::vector<std::string> scriptDirectories;
    std::vector<std::string> analysisActorDirectories;
    std::vector<std::string> analysisLanguageDirectories;
    std::vector<std::string> themeDirectories;
    bool defaultFileCreated = false;  // the defaults are used (a file was written only when none was there)
    bool notRegularFile = false;      // the file is a FIFO, a device, a folder: nothing was read or written
    std::string oversizedKey;         // the key whose macros grew past their bounds: the file was kept, not used
    bool tooLarge = false;            // the file is over kMvMaxClientspecFileBytes: kept, not read
    std::string path;                 // the file read
    bool extraRootPaths = false;
    bool extraTemplatesPaths = false;
};

// The clientspec load over explicit folders (what MvStudioApp::LoadClientSpec
// runs with the run's folders): the file is "movara.clientspec" in
// userFolder, or "<option>.clientspec" when that exists. Only a missing
// default file is replaced by the default text; an existing one that fails
// to load is kept and the program folder becomes the root, with the same
// notices. The user's templates, search-list and 3D folders are made.
MvClientFolderSettings MvLoadClientFolderSettings(MvClientFolderFile& clientspec, const std::string& option,
                                              const std::string& programFolder, const std::string& userFolder);

MV_NAMESPACE_END
