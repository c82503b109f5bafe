/*
 * Walks a folder, with its sub-folders on request, and returns the files with a wanted extension
 * as a sorted array. Both walks hand their entries to one shared test, so they differ only in
 * depth. Failures are not reported: a root that is missing or cannot be read gives an empty array.
 */
#include "session/MvAudioFileList.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

MV_NAMESPACE_BEGIN

namespace {

// Folds only A to Z, so the bytes of a UTF-8 letter pass through unchanged whatever the locale.
std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

MvArray<MvString> MvListAudioFiles(const MvString& folder, const MvArray<MvString>& extensions, bool recurse)
{
    namespace fs = std::filesystem;
    std::vector<std::string> wanted;
    for (const MvString& extension : extensions)
        wanted.push_back(Lower(extension.GetData()));

    std::error_code error;
    const fs::path root = fs::absolute(fs::path(folder.GetData()), error).lexically_normal();
    std::vector<std::string> found;
    auto consider = [&](const fs::directory_entry& entry) {
        std::error_code statError;
        if (!entry.is_regular_file(statError))
            return;
        // The extension comes with its dot: "a.WAV" gives ".WAV" and then "wav". A file named just
        // ".wav" has no extension and is passed over.
        std::string extension = entry.path().extension().string();
        if (extension.empty())
            return;
        extension = Lower(extension.substr(1));
        if (std::find(wanted.begin(), wanted.end(), extension) != wanted.end())
            found.push_back(entry.path().string());
    };
    // Without follow_directory_symlink the walk never enters a linked folder.
    const auto options = fs::directory_options::skip_permission_denied;
    if (recurse)
    {
        for (fs::recursive_directory_iterator it(root, options, error), end; !error && it != end; it.increment(error))
            consider(*it);
    }
    else
    {
        for (fs::directory_iterator it(root, options, error), end; !error && it != end; it.increment(error))
            consider(*it);
    }
    // A directory walk has no set order; sorting makes the result repeatable. Bytes are compared,
    // so "B.wav" comes before "a.wav".
    std::sort(found.begin(), found.end());
    MvArray<MvString> files;
    for (const std::string& path : found)
        files.PushBack(MvString(path.c_str()));
    return files;
}

MV_NAMESPACE_END
