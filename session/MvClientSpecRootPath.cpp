/*
 * Converts audio paths between the absolute form and one relative to g_clientspecroot, reading the
 * variable afresh on each call so that a change of root takes effect at once.
 */
#include "session/MvClientSpecRootPath.h"

#include <string>

#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"

MV_NAMESPACE_BEGIN

namespace {

std::string Root()
{
    MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString("g_clientspecroot"));
    std::string root = variable ? std::string(variable->GetString().GetData()) : std::string();
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    return root;
}

}  // namespace

MvString MvRelativeToClientSpecRoot(const MvString& path)
{
    const std::string root = Root();
    const std::string text(path.GetData(), path.Length());
    // The slash after the prefix must match too: with root "/a/b", "/a/b/c.wav" gives "c.wav"
    // while "/a/bc/d.wav" stays whole.
    if (!root.empty() && text.size() > root.size() + 1 && text.compare(0, root.size(), root) == 0 &&
        text[root.size()] == '/')
        return MvString(text.substr(root.size() + 1).c_str());
    return path;
}

MvString MvAbsoluteFromClientSpecRoot(const MvString& path)
{
    const std::string root = Root();
    if (root.empty() || path.Length() == 0 || path[0] == '/')
        return path;
    return MvString((root + (root.back() == '/' ? "" : "/") + path.GetData()).c_str());
}

MV_NAMESPACE_END
