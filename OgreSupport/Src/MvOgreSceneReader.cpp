#include "OgreSupport/Inc/MvOgreSceneReader.h"

#include <Ogre.h>
#include <tinyxml2.h>

#include <cmath>

#include "console/MvConsoleLog.h"

MV_NAMESPACE_BEGIN

namespace {

using tinyxml2::XMLElement;

// NaN and +infinity become 1, -infinity -1.
float Tame(float value)
{
    if (std::isnan(value))
        return 1.0f;
    if (std::isinf(value))
        return value > 0.0f ? 1.0f : -1.0f;
    return value;
}

std::string ReadText(const XMLElement& element, const char* attribute)
{
    const char* text = element.Attribute(attribute);
    return text ? std::string(text) : std::string();
}

Ogre::Vector3 ReadVector(const XMLElement& element, float fallback = 0.0f)
{
    return Ogre::Vector3(MvOgreSceneReader::ReadFloat(element, "x", fallback),
                         MvOgreSceneReader::ReadFloat(element, "y", fallback),
                         MvOgreSceneReader::ReadFloat(element, "z", fallback));
}

Ogre::ColourValue ReadColour(const XMLElement& element)
{
    return Ogre::ColourValue(MvOgreSceneReader::ReadFloat(element, "r"), MvOgreSceneReader::ReadFloat(element, "g"),
                             MvOgreSceneReader::ReadFloat(element, "b"), 1.0f);
}

Ogre::Quaternion AngleAxis(float degrees, const Ogre::Vector3& axis)
{
    return Ogre::Quaternion(Ogre::Degree(degrees), axis);
}

// Either all of axisX, axisY, axisZ and angle, or all of qx, qy, qz and qw;
// false when neither set is complete.
bool ReadRotation(const XMLElement& element, Ogre::Quaternion& rotation)
{
    float values[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    auto readAll = [&](const char* const (&names)[4]) {
        for (int i = 0; i < 4; ++i)
        {
            if (element.QueryFloatAttribute(names[i], &values[i]) != tinyxml2::XML_SUCCESS)
                return false;
            values[i] = Tame(values[i]);
        }
        return true;
    };
    if (readAll({"axisX", "axisY", "axisZ", "angle"}))
    {
        rotation = AngleAxis(values[3], Ogre::Vector3(values[0], values[1], values[2]));
        return true;
    }
    if (readAll({"qx", "qy", "qz", "qw"}))
    {
        rotation = Ogre::Quaternion(values[3], values[0], values[1], values[2]);
        return true;
    }
    return false;
}

MvOgreSceneCameraInfo ReadCamera(const XMLElement& element)
{
    MvOgreSceneCameraInfo camera;
    camera.name = ReadText(element, "name");
    float fov = std::fabs(MvOgreSceneReader::ReadFloat(element, "fov"));
    // Exporters write radians or degrees: anything up to a full turn is radians.
    if (fov <= Ogre::Math::TWO_PI)
        fov = Ogre::Radian(fov).valueDegrees();
    camera.fieldOfViewDegrees = fov;
    if (const XMLElement* clipping = element.FirstChildElement("clipping"))
    {
        camera.nearClip = MvOgreSceneReader::ReadFloat(*clipping, "near");
        camera.farClip = MvOgreSceneReader::ReadFloat(*clipping, "far");
        camera.hasClipping = true;
    }
    return camera;
}

}  // namespace

MvOgreSceneReader::MvOgreSceneReader(Ogre::SceneManager& sceneManager, MvOgreSceneLoadResult& result,
                                     MvOgreSceneEntityFactory entityFactory)
    : m_sceneManager(sceneManager), m_result(result), m_entityFactory(std::move(entityFactory))
{
}

bool MvOgreSceneReader::IsPlainResourceName(const std::string& name)
{
    return !name.empty() && name.find("..") == std::string::npos && name.find_first_of("/\\") == std::string::npos;
}

float MvOgreSceneReader::ReadFloat(const XMLElement& element, const char* attribute, float fallback)
{
    float value = fallback;
    element.QueryFloatAttribute(attribute, &value);
    return Tame(value);
}

bool MvOgreSceneReader::Read(const std::string& text)
{
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    // The parser refuses documents nested deeper than its limit, so the
    // node recursion below stays shallow.
    if (document.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS)
        return false;
    const XMLElement* scene = document.FirstChildElement("scene");
    if (!scene)
        return false;

    if (const XMLElement* environment = scene->FirstChildElement("environment"))
    {
        if (const XMLElement* ambient = environment->FirstChildElement("colourAmbient"))
        {
            m_result.ambientColour = ReadColour(*ambient);
            m_result.hasAmbient = true;
        }
        if (const XMLElement* background = environment->FirstChildElement("colourBackground"))
        {
            m_result.backgroundColour = ReadColour(*background);
            m_result.hasBackground = true;
        }
    }

    const XMLElement* nodes = scene->FirstChildElement("nodes");
    if (!nodes)
        return false;
    m_nodesRotation = Ogre::Quaternion::IDENTITY;
    if (const XMLElement* rotation = nodes->FirstChildElement("rotation"))
        m_nodesRotation = AngleAxis(ReadFloat(*rotation, "angle"),
                                    Ogre::Vector3(ReadFloat(*rotation, "axisX"), ReadFloat(*rotation, "axisY"),
                                                  ReadFloat(*rotation, "axisZ")));
    for (const XMLElement* node = nodes->FirstChildElement("node"); node; node = node->NextSiblingElement("node"))
        if (!ReadNode(*node, m_sceneManager.getRootSceneNode()))
            return false;
    return true;
}

bool MvOgreSceneReader::ReadNode(const XMLElement& element, Ogre::SceneNode* parent)
{
    if (!parent)
        return false;
    Ogre::SceneNode* node = nullptr;
    try
    {
        const std::string name = ReadText(element, "name");
        Ogre::Vector3 position = Ogre::Vector3::ZERO;
        if (const XMLElement* p = element.FirstChildElement("position"))
            position = ReadVector(*p);
        Ogre::Quaternion rotation = Ogre::Quaternion::IDENTITY;
        if (const XMLElement* r = element.FirstChildElement("rotation"))
            if (!ReadRotation(*r, rotation))
                return false;
        Ogre::Vector3 scale = Ogre::Vector3::UNIT_SCALE;
        if (const XMLElement* s = element.FirstChildElement("scale"))
            scale = ReadVector(*s);

        // The engine refuses an empty name; a nameless node gets one of its own.
        node = name.empty() ? parent->createChildSceneNode() : parent->createChildSceneNode(name);
        if (parent == m_sceneManager.getRootSceneNode())
        {
            node->setPosition(m_nodesRotation * position);
            node->setOrientation(m_nodesRotation * rotation);
        }
        else
        {
            node->setPosition(position);
            node->setOrientation(rotation);
        }
        node->setScale(scale);

        if (const XMLElement* entityElement = element.FirstChildElement("entity"))
        {
            Ogre::Entity* entity = ReadEntity(*entityElement);
            if (!entity)
                return false;
            node->attachObject(entity);
            if (entity == m_result.mainEntity)
                m_result.mainNode = node;
        }
        if (const XMLElement* lightElement = element.FirstChildElement("light"))
        {
            Ogre::Light* light = ReadLight(*lightElement);
            if (!light)
                return false;
            node->attachObject(light);
        }
        if (const XMLElement* cameraElement = element.FirstChildElement("camera"))
        {
            MvOgreSceneCameraInfo camera = ReadCamera(*cameraElement);
            // Cameras get the <nodes> rotation at any depth, over the node's
            // own placement as written.
            camera.position = m_nodesRotation * position;
            camera.orientation = m_nodesRotation * rotation;
            m_result.cameras.push_back(std::move(camera));
        }
        node->setVisible(true, true);
    }
    catch (const Ogre::Exception&)
    {
        // A node the engine would not make (a name already taken) is passed
        // over with everything below it.
        if (!node)
            return true;
    }

    for (const XMLElement* child = element.FirstChildElement("node"); child; child = child->NextSiblingElement("node"))
        if (!ReadNode(*child, node))
            return false;
    return true;
}

std::string MvOgreSceneReader::MakeFreeName(bool entity)
{
    std::string name;
    do
        name = (entity ? "MvSceneEntity" : "MvSceneLight") + std::to_string(++m_unnamedCount);
    while (entity ? m_sceneManager.hasEntity(name) : m_sceneManager.hasLight(name));
    return name;
}

Ogre::Entity* MvOgreSceneReader::ReadEntity(const XMLElement& element)
{
    std::string name = ReadText(element, "name");
    // The engine takes an empty name once only: nameless ones get a free name.
    if (name.empty())
        name = MakeFreeName(true);
    const std::string meshFile = ReadText(element, "meshFile");
    const std::string castShadows = ReadText(element, "castShadows");
    // The mesh is looked up among the resource locations only.
    if (!IsPlainResourceName(meshFile))
    {
        MvConsoleWarn("Refused the mesh file \"%s\" of a scene: a mesh file is a resource name, without folders "
                      "or \"..\".",
                      meshFile.c_str());
        return nullptr;
    }
    try
    {
        // Groups are kept apart here: the mesh loads in the group holding it.
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        const std::string group =
            groups.resourceExistsInAnyGroup(meshFile) ? groups.findGroupContainingResource(meshFile) : Ogre::RGN_DEFAULT;
        // Shadow copies let the CPU read the buffers for the pose animation.
        Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().load(
            meshFile, group, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY,
            true, true);
        const bool first = m_result.mainEntity == nullptr;
        if (first)
            m_result.morpher = std::make_unique<MvOgreMorpher>(mesh);
        Ogre::Entity* entity = nullptr;
        bool texturesFailed = false;
        if (m_entityFactory)
            texturesFailed = m_entityFactory(m_sceneManager, mesh, name, meshFile, entity);
        else
            entity = m_sceneManager.createEntity(name, mesh);
        if (!entity)
            return nullptr;
        entity->setCastShadows(castShadows == "true");
        if (first)
        {
            m_result.mainEntity = entity;
            m_result.texturesFailed = texturesFailed;
            m_result.morpher->HookEntity(entity);
        }
        ++m_result.entityCount;
        return entity;
    }
    catch (const Ogre::Exception&)
    {
        return nullptr;
    }
}

Ogre::Light* MvOgreSceneReader::ReadLight(const XMLElement& element)
{
    try
    {
        std::string name = ReadText(element, "name");
        if (name.empty())
            name = MakeFreeName(false);
        Ogre::Light* light = m_sceneManager.createLight(name);
        const std::string type = ReadText(element, "type");
        if (type == "spot")
            light->setType(Ogre::Light::LT_SPOTLIGHT);
        else if (type == "directional")
            light->setType(Ogre::Light::LT_DIRECTIONAL);
        else
            light->setType(Ogre::Light::LT_POINT);
        light->setCastShadows(ReadText(element, "castShadows") == "true");

        if (light->getType() != Ogre::Light::LT_POINT)
        {
            if (const XMLElement* normal = element.FirstChildElement("normal"))
            {
                // The direction is the light's own, under its node's turn.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
                light->setDirection(ReadVector(*normal));
#pragma GCC diagnostic pop
            }
            if (light->getType() == Ogre::Light::LT_SPOTLIGHT)
                if (const XMLElement* range = element.FirstChildElement("lightRange"))
                    light->setSpotlightRange(Ogre::Radian(ReadFloat(*range, "inner")),
                                             Ogre::Radian(ReadFloat(*range, "outer")), ReadFloat(*range, "falloff"));
        }
        else if (const XMLElement* attenuation = element.FirstChildElement("lightAttenuation"))
        {
            light->setAttenuation(ReadFloat(*attenuation, "range"), ReadFloat(*attenuation, "constant"),
                                  ReadFloat(*attenuation, "linear"), ReadFloat(*attenuation, "quadratic"));
        }
        if (const XMLElement* diffuse = element.FirstChildElement("colourDiffuse"))
            light->setDiffuseColour(ReadColour(*diffuse));
        if (const XMLElement* specular = element.FirstChildElement("colourSpecular"))
            light->setSpecularColour(ReadColour(*specular));
        m_result.lights.push_back(light);
        ++m_result.lightCount;
        return light;
    }
    catch (const Ogre::Exception&)
    {
        return nullptr;
    }
}

MV_NAMESPACE_END
