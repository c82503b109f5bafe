// libFuzzer target: the bytes of a client folder file (movara.clientspec),
// parsed with its macros expanded, and the keys start-up reads split into
// folder lists. Whatever the bytes, the parse must return with every value
// inside its bounds.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/MvClientFolderFile.h"
#include "app/MvFileUtilities.h"

using namespace KelbruEnt::Mien;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MvClientFolderFile file;
    file.Parse(std::string(reinterpret_cast<const char*>(data), size));
    for (const char* key : {"root", "templates", "scripts", "analysis_actors", "analysis_languages", "themes", "ogre"})
    {
        const std::string value = file.GetValue(key);
        if (value.size() > kMvMaxClientspecValueBytes)
            std::abort();
        std::vector<std::string> folders;
        MvParsePathList(value, folders);
    }
    return 0;
}
