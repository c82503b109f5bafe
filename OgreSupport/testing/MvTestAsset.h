#pragma once
// Where the build put the studio's own test head and the engine's core
// archive, and where the head keeps its features (model units).

#include <string>

#include "OgreSupport/tools/MvTestHeadLayout.h"

namespace MvTesting {

// The folder holding MvTestHead.movara, .scene, .mesh, .skeleton and
// .material, with its trailing separator.
inline std::string MvTestAssetFolder() { return std::string(MV_TEST_ASSET_DIR) + "/"; }
inline std::string MvTestAssetActorPath() { return MvTestAssetFolder() + MvTestHeadLayout::kBaseName + ".movara"; }
// The program folder's Ogre/Resources/OgreCore.zip of this build.
inline std::string MvOgreCoreArchivePath() { return MV_OGRE_CORE_ARCHIVE; }

}  // namespace MvTesting
