/*
 * Loads a shared library, runs its DoLayout entry on a face graph and unloads it again, handing
 * back a result and an error text. The caller turns the two into a console line with the last
 * function here.
 */
#include "ui/widgets/facegraph/MvGraphLayoutPlugin.h"

#include <dlfcn.h>

#include "app/MvFileUtilities.h"

MV_NAMESPACE_BEGIN

namespace {

using DoLayoutFn = void (*)(MvFaceGraph*);

}  // namespace

std::string MvGraphLayoutPluginPath()
{
    return MvWithTrailingSlash(MvProgramFolderOfProcess()) + "MvGraphLayout.so";
}

MvGraphLayoutResult MvRunGraphLayoutPlugin(const std::string& path, MvFaceGraph* graph, std::string& error)
{
    error.clear();
    // Only an absolute path: never a search of the library path or the
    // working folder.
    if (path.empty() || path[0] != '/')
    {
        error = "not an absolute path: " + path;
        return MvGraphLayoutResult::NoLibrary;
    }
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
    {
        // dlerror may return null; the path then serves as the reason.
        const char* reason = dlerror();
        error = reason ? reason : path;
        return MvGraphLayoutResult::NoLibrary;
    }
    dlerror();
    void* entry = dlsym(library, "DoLayout");
    if (!entry)
    {
        error = path + " has no entry DoLayout";
        dlclose(library);
        return MvGraphLayoutResult::NoEntry;
    }
    // dlsym knows no signature, so the entry must be a C function taking just the graph pointer.
    reinterpret_cast<DoLayoutFn>(entry)(graph);
    // The code is unmapped here, so the graph must keep no pointer into the library.
    dlclose(library);
    return MvGraphLayoutResult::Done;
}

std::string MvGraphLayoutUnavailableText(MvGraphLayoutResult result, const std::string& error)
{
    if (result == MvGraphLayoutResult::Done)
        return std::string();
    return "Face Graph layout is not available (" + error + "); the nodes keep their positions.";
}

MV_NAMESPACE_END
