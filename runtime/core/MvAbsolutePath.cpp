#include "runtime/core/MvAbsolutePath.h"

#include <filesystem>
#include <string>
#include <system_error>

MV_NAMESPACE_BEGIN

MvString MvAbsolutePath(const MvString& path)
{
    const std::filesystem::path given(std::string(path.GetData(), path.Length()));
    if (given.empty() || given.is_absolute())
        return path;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (error || folder.empty())
        return path;
    return MvString((folder / given).lexically_normal().string().c_str());
}

MV_NAMESPACE_END
