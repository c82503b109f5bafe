/*
 * Builds the in-game animation-set path from the actor's path and the group name, cutting the
 * actor's path into folder, base name and platform in turn.
 */
#include "session/MvInGameAnimSetFileName.h"

#include <string>

#include "runtime/core/MvFileNamePart.h"

MV_NAMESPACE_BEGIN

MvString MvMakeInGameAnimSetFileName(const MvString& actorPath, const MvString& group)
{
    const std::string path(actorPath.GetData(), actorPath.Length());
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    // The extension goes before the '_' search: "chars/hero_v2_linux.actor" leaves
    // "hero_v2_linux", so the platform is "linux" and the folder "chars/".
    const size_t dot = base.rfind('.');
    if (dot != std::string::npos)
        base.erase(dot);
    const size_t underscore = base.rfind('_');
    const std::string platform = underscore == std::string::npos ? base : base.substr(underscore + 1);
    const std::string name = folder + MvFileNamePart(group).GetData() + "_" + platform + ".animset_ingame";
    return MvString(name.c_str());
}

MV_NAMESPACE_END
