#pragma once
// Entity creation that falls back to the studio's safe material
// ("checker_material") for sub-meshes whose textures failed to load.

#include <string>

#include "runtime/core/MvNamespace.h"

namespace Ogre {
class Entity;
class SceneManager;
}

MV_NAMESPACE_BEGIN

inline constexpr const char* kMvSafeMaterialName = "checker_material";

// Answers whether some textures failed (the entity then uses the safe
// material there). Engine errors other than a failed texture pass on.
bool MvCreateEntityWithFallback(Ogre::SceneManager* scene, const std::string& entityName,
                                const std::string& meshFileName, Ogre::Entity*& entity);

MV_NAMESPACE_END
