/*
 * A failed stat leads to creating the file, otherwise a size-limited read is cut down to the name.
 * The name is set on every path but Unreadable, which leaves the caller's string as it was.
 */
#include "app/MvThemeFile.h"

#include <sys/stat.h>

#include <fstream>

#include "app/MvFileUtilities.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr size_t kMaxThemeFileBytes = 64 * 1024;

}  // namespace

MvThemeFileResult MvReadThemeFile(const std::string& userFolder, std::string& name)
{
    const std::string path = userFolder + kMvThemeFileName;
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
    {
        std::ofstream created(path);
        created << "default\n";
        created.close();
        name = "default";
        // Tested after close, so a write error that shows only on flushing counts too.
        return created ? MvThemeFileResult::Created : MvThemeFileResult::Uncreatable;
    }
    // One theme name on one line: a FIFO, device or huge file is no theme file.
    std::string text;
    if (!MvReadRegularFile(path, kMaxThemeFileBytes, text))
        return MvThemeFileResult::Unreadable;
    // "Dark\r\nmore" becomes "Dark\r", then "Dark" and finally "dark".
    const size_t lineEnd = text.find('\n');
    if (lineEnd != std::string::npos)
        text.resize(lineEnd);
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    name = text;
    return MvThemeFileResult::Read;
}

MV_NAMESPACE_END
