/*
 * Looks through user-dirs.dirs for the first XDG_DOCUMENTS_DIR entry that is an absolute path
 * other than the home folder; an unreadable file leaves no text to search, which leads to the same
 * fallback as having no usable entry.
 */
#include "app/MvDocumentsFolder.h"

#include <cstdlib>
#include <sstream>

#include "app/MvFileUtilities.h"

MV_NAMESPACE_BEGIN

namespace {

std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    return home && *home ? home : "/";
}

}  // namespace

std::string MvFindDocumentsFolder()
{
    const std::string home = HomeFolder();
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string configFolder = config && *config ? config : home + "/.config";
    // Through the regular-file check: a FIFO there must not hang the start.
    std::string text;
    MvReadRegularFile(configFolder + "/user-dirs.dirs", 1u << 20, text);
    std::istringstream dirs(text);
    std::string line;
    while (std::getline(dirs, line))
    {
        const std::string key = "XDG_DOCUMENTS_DIR=";
        // Matches only at the start of a line, so an entry commented out with # is passed over.
        if (line.compare(0, key.size(), key) != 0)
            continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // "$HOME/Papers" with HOME /home/u becomes /home/u/Papers; a bare "$HOME" equals the home
        // folder and is skipped below.
        if (value.compare(0, 5, "$HOME") == 0)
            value = home + value.substr(5);
        // xdg-user-dir answers the home folder for an unset entry.
        if (!value.empty() && value[0] == '/' && MvWithTrailingSlash(value) != MvWithTrailingSlash(home))
            return MvWithTrailingSlash(value);
    }
    return MvWithTrailingSlash(home) + "Documents/";
}

MV_NAMESPACE_END
