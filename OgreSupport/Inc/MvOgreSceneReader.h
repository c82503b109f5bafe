#pragma once
// Reads a dotScene document into a scene manager: the tree of nodes with
// their entities, lights and cameras, and the environment colours. Numbers
// that read as NaN or infinite are tamed; a mesh file must be a plain
// resource name.

#include <functional>
#include <string>

#include <OgrePrerequisites.h>

#include "OgreSupport/Inc/MvOgreSceneLoadResult.h"

namespace tinyxml2 { class XMLElement; }

MV_NAMESPACE_BEGIN

// Makes the entity entityName of the loaded mesh (named meshName); answers
// whether its textures fell back to the checker material. Engine failures
// are thrown. The 3D client passes its fallback creation; without one the
// scene manager makes the entity directly.
using MvOgreSceneEntityFactory = std::function<bool(Ogre::SceneManager& sceneManager, const Ogre::MeshPtr& mesh,
                                                    const std::string& entityName, const std::string& meshName,
                                                    Ogre::Entity*& entity)>;

class MvOgreSceneReader
{
public:
    MvOgreSceneReader(Ogre::SceneManager& sceneManager, MvOgreSceneLoadResult& result,
                      MvOgreSceneEntityFactory entityFactory = {});

    // Parses the text and builds the scene; false when it was not read whole
    // (what was made before stays in the scene and in the result).
    bool Read(const std::string& text);

    // A resource name that stays inside the resource locations: not empty,
    // no ".." and no path separator.
    static bool IsPlainResourceName(const std::string& name);
    // The float attribute, or fallback when it is missing or unreadable;
    // NaN and +infinity become 1, -infinity -1.
    static float ReadFloat(const tinyxml2::XMLElement& element, const char* attribute, float fallback = 0.0f);

private:
    bool ReadNode(const tinyxml2::XMLElement& element, Ogre::SceneNode* parent);
    Ogre::Entity* ReadEntity(const tinyxml2::XMLElement& element);
    Ogre::Light* ReadLight(const tinyxml2::XMLElement& element);
    // "MvSceneEntity" or "MvSceneLight" and a number no entity or light of
    // the scene has yet.
    std::string MakeFreeName(bool entity);

    Ogre::SceneManager& m_sceneManager;
    MvOgreSceneLoadResult& m_result;
    MvOgreSceneEntityFactory m_entityFactory;
    Ogre::Quaternion m_nodesRotation = Ogre::Quaternion::IDENTITY;
    int m_unnamedCount = 0;
};

MV_NAMESPACE_END
