/*
 * Walks each folder recursively and collects the stem of each regular ".movara" file; names are
 * neither sorted nor stripped of duplicates.
 */
#include "app/MvAnalysisActorNames.h"

#include <filesystem>
#include <system_error>

MV_NAMESPACE_BEGIN

MvArray<MvString> MvFindAnalysisActorNames(const std::vector<std::string>& folders)
{
    namespace fs = std::filesystem;
    MvArray<MvString> names;
    for (const std::string& folder : folders)
    {
        std::error_code error;
        // Linked folders are not entered: a link loop would never end.
        for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
             !error && it != end; it.increment(error))
        {
            // Kept apart from the walk's own error, so a file whose status cannot be read is
            // skipped without ending the walk.
            std::error_code statError;
            if (it->path().extension() == ".movara" && it->is_regular_file(statError))
                names.PushBack(MvString(it->path().stem().string().c_str()));
        }
    }
    return names;
}

MV_NAMESPACE_END
