#pragma once
// Reads a dotScene document into a scene manager: the tree of nodes with
// their entities, lights and cameras, and the environment colours. Numbers
// that read as NaN or infinite, zero quaternions and world placements the
// engine's bounds would overflow on are mended, each with a warning naming
// the file and the node; a mesh file must be a plain resource name.

#include <functional>
#include <limits>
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
    // (what was made before stays in the scene and in the result). The file
    // name is for the warnings.
    bool Read(const std::string& text, const std::string& fileName = std::string());
    // Reads as before the mending: the scene benchmark's baseline only.
    void SkipChecksForBenchmark();

    // A resource name that stays inside the resource locations: not empty,
    // no ".." and no path separator.
    static bool IsPlainResourceName(const std::string& name);
    // The float attribute, or fallback when it is missing or unreadable;
    // NaN and +infinity become 1, -infinity -1.
    static float ReadFloat(const tinyxml2::XMLElement& element, const char* attribute, float fallback = 0.0f);

private:
    // The float attribute, or fallback when it is missing or unreadable; a
    // non-finite one is warned about and becomes replacement (NaN: as
    // ReadFloat tames it).
    float Number(const tinyxml2::XMLElement& element, const char* attribute, float fallback = 0.0f,
                 float replacement = std::numeric_limits<float>::quiet_NaN());
    // x, y and z, missing ones 0, non-finite ones replacement.
    Ogre::Vector3 ReadVector(const tinyxml2::XMLElement& element, float replacement);
    Ogre::ColourValue ReadColour(const tinyxml2::XMLElement& element);
    // Either all of axisX, axisY, axisZ and angle, or all of qx, qy, qz and
    // qw, made unit; false when neither set is complete. A turn that is not
    // finite or has no length is the identity.
    bool ReadRotation(const tinyxml2::XMLElement& element, Ogre::Quaternion& rotation);
    MvOgreSceneCameraInfo ReadCamera(const tinyxml2::XMLElement& element);
    // "Scene file "<file>", node "<node>"" for the warnings.
    std::string Where() const;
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
    std::string m_fileName;
    const char* m_node = nullptr;  // the name of the node being read
    bool m_checks = true;
};

MV_NAMESPACE_END
