#include "app/MvThemeFile.h"

#include <sys/stat.h>

#include <cstdio>
#include <fstream>

MV_NAMESPACE_BEGIN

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
        return created ? MvThemeFileResult::Created : MvThemeFileResult::Uncreatable;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return MvThemeFileResult::Unreadable;
    std::string text;
    char buffer[4096];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        return MvThemeFileResult::Unreadable;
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
