/*
 * Builds the nodes, entities and lights of an XML scene text in an Ogre scene manager and gathers
 * what it made in a result object. Read parses the text, takes the environment colours and the
 * common rotation, then gives each top node to ReadNode, which calls itself for the nodes below.
 * Numbers that are not finite are mended and, with checks on, warned about and counted, while an
 * incomplete node rotation or a failed entity or light ends the whole read with false. m_node
 * follows the recursion so that warnings can name the node concerned.
 */
#include "OgreSupport/Inc/MvOgreSceneReader.h"

#include <Ogre.h>
#include <tinyxml2.h>

#include <cmath>
#include <limits>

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

// A missing attribute and an empty one both come back as an empty string, so callers need to test
// for empty only.
std::string ReadText(const XMLElement& element, const char* attribute)
{
    const char* text = element.Attribute(attribute);
    return text ? std::string(text) : std::string();
}

// The angle is in degrees. The axis is used as given, so the quaternion has length 1 only for a
// unit axis.
Ogre::Quaternion AngleAxis(float degrees, const Ogre::Vector3& axis)
{
    return Ogre::Quaternion(Ogre::Degree(degrees), axis);
}

// A turn the engine can use: finite and of a length that normalises (in
// double, so that large components do not overflow); unit on return.
bool MakeUnit(double w, double x, double y, double z, Ogre::Quaternion& rotation)
{
    const double length = std::sqrt(w * w + x * x + y * y + z * z);
    if (!std::isfinite(length) || length < 1e-12)
        return false;
    // The parts came in by value, so rotation may be the object they were taken from, as Read does
    // with m_nodesRotation. On false it keeps its old value. Parts 0, 0, 3, 4 have length 5 and
    // become 0, 0, 0.6, 0.8.
    rotation = Ogre::Quaternion(static_cast<float>(w / length), static_cast<float>(x / length),
                                static_cast<float>(y / length), static_cast<float>(z / length));
    return true;
}

// The largest world placement or scale kept: beyond it the engine's bounds
// overflow to infinities and NaNs.
constexpr float kLargestPlacement = 1e15f;

// A comparison with NaN is false, so a NaN is refused here together with values that are too
// large.
bool IsPlaceable(const Ogre::Vector3& v)
{
    return std::fabs(v.x) <= kLargestPlacement && std::fabs(v.y) <= kLargestPlacement &&
           std::fabs(v.z) <= kLargestPlacement;
}

}  // namespace

MvOgreSceneReader::MvOgreSceneReader(Ogre::SceneManager& sceneManager, MvOgreSceneLoadResult& result,
                                     MvOgreSceneEntityFactory entityFactory)
    : m_sceneManager(sceneManager), m_result(result), m_entityFactory(std::move(entityFactory))
{
}

// Refuses an empty name, a slash of either kind and two dots in a row: "head.mesh" passes,
// "../head.mesh" and "a..b.mesh" do not. LoadScene applies the same test to the scene's own name.
bool MvOgreSceneReader::IsPlainResourceName(const std::string& name)
{
    return !name.empty() && name.find("..") == std::string::npos && name.find_first_of("/\\") == std::string::npos;
}

// A missing or unreadable attribute leaves the fallback in place, which then goes through Tame as
// well. Unlike Number, this neither warns nor counts.
float MvOgreSceneReader::ReadFloat(const XMLElement& element, const char* attribute, float fallback)
{
    float value = fallback;
    element.QueryFloatAttribute(attribute, &value);
    return Tame(value);
}

// From here on Number tames values silently, rotations are used without being made unit, and the
// tests for far placements and for light directions without length are left out.
void MvOgreSceneReader::SkipChecksForBenchmark()
{
    m_checks = false;
}

// Three cases are told apart by m_node: null is outside the nodes, an empty string is a nameless
// node, anything else is the name.
std::string MvOgreSceneReader::Where() const
{
    std::string where = "Scene file \"" + m_fileName + "\", ";
    if (m_node)
        where += *m_node ? "node \"" + std::string(m_node) + "\"" : std::string("a node without a name");
    else
        where += "outside the nodes";
    return where;
}

// Reads one attribute and puts a finite number in place of NaN or infinity. A NaN as the
// replacement leaves the choice to Tame: "-inf" then becomes -1, while a replacement of 0 makes it
// 0.
float MvOgreSceneReader::Number(const XMLElement& element, const char* attribute, float fallback,
                                float replacement)
{
    // Stays at the fallback when the attribute is missing or is no number at all; a finite
    // fallback is not counted as mended.
    float value = fallback;
    element.QueryFloatAttribute(attribute, &value);
    if (!m_checks)
        return Tame(value);
    if (std::isfinite(value))
        return value;
    const float mended = std::isnan(replacement) ? Tame(value) : replacement;
    MvConsoleWarn("%s: <%s %s=\"%s\"> is not a finite number; %g is used.", Where().c_str(), element.Name(),
                  attribute, element.Attribute(attribute), static_cast<double>(mended));
    m_result.mendedNumbers++;
    return mended;
}

// A missing component reads as 0. The replacement is for components that are not finite, so a NaN
// becomes 0 in a position and 1 in a scale.
Ogre::Vector3 MvOgreSceneReader::ReadVector(const XMLElement& element, float replacement)
{
    // One after the other, so that the warnings come in the file's order.
    const float x = Number(element, "x", 0.0f, replacement);
    const float y = Number(element, "y", 0.0f, replacement);
    return Ogre::Vector3(x, y, Number(element, "z", 0.0f, replacement));
}

Ogre::ColourValue MvOgreSceneReader::ReadColour(const XMLElement& element)
{
    // Red and green go into locals because C++ leaves the order in which call arguments are
    // evaluated open, and the warnings should come in the order r, g, b.
    const float r = Number(element, "r");
    const float g = Number(element, "g");
    return Ogre::ColourValue(r, g, Number(element, "b"), 1.0f);
}

// Takes either an axis with an angle in degrees or a quaternion. False means that neither form has
// all four parts readable, and ReadNode then gives up. With checks on, unusable values in a
// complete form end in the identity and true.
bool MvOgreSceneReader::ReadRotation(const XMLElement& element, Ogre::Quaternion& rotation)
{
    const auto complete = [&](const char* const (&names)[4]) {
        float ignored = 0.0f;
        for (const char* name : names)
            if (element.QueryFloatAttribute(name, &ignored) != tinyxml2::XML_SUCCESS)
                return false;
        return true;
    };
    // The axis form wins when both are complete.
    const bool angleAxis = complete({"axisX", "axisY", "axisZ", "angle"});
    if (!angleAxis && !complete({"qx", "qy", "qz", "qw"}))
        return false;
    // With checks on, bad values are passed through as they are. Mending a single part, as Number
    // does, would produce some other turn, so the tests below drop the whole rotation instead.
    const auto read = [&](const char* name) {
        float value = 0.0f;
        element.QueryFloatAttribute(name, &value);
        return m_checks ? value : Tame(value);
    };
    // Counts once for the whole rotation, however many of its parts are bad, and returns true so
    // that the read goes on.
    const auto unturned = [&](const char* why) {
        MvConsoleWarn("%s: the rotation %s; the node is not turned.", Where().c_str(), why);
        m_result.mendedNumbers++;
        rotation = Ogre::Quaternion::IDENTITY;
        return true;
    };
    if (angleAxis)
    {
        const float axisX = read("axisX");
        const float axisY = read("axisY");
        const Ogre::Vector3 axis(axisX, axisY, read("axisZ"));
        const float angle = read("angle");
        if (!m_checks)
        {
            rotation = AngleAxis(angle, axis);
            return true;
        }
        if (!std::isfinite(axis.x) || !std::isfinite(axis.y) || !std::isfinite(axis.z) || !std::isfinite(angle))
            return unturned("holds a number that is not finite");
        // Worked out in double, because the square of an axis part of 1e30 overflows a float but
        // is 1e60 here.
        const double length = std::sqrt(static_cast<double>(axis.x) * axis.x + static_cast<double>(axis.y) * axis.y +
                                        static_cast<double>(axis.z) * axis.z);
        if (!(length >= 1e-12))
            return unturned("has an axis without direction");
        const Ogre::Vector3 unitAxis(static_cast<float>(axis.x / length), static_cast<float>(axis.y / length),
                                     static_cast<float>(axis.z / length));
        // An axis of 0 2 0 has become 0 1 0 by now, so an angle of 90 gives w and y of about
        // 0.707, which is a turn of length 1. MakeUnit then has only rounding to take out.
        const Ogre::Quaternion turn = AngleAxis(angle, unitAxis);
        MakeUnit(turn.w, turn.x, turn.y, turn.z, rotation);
        return true;
    }
    const float x = read("qx"), y = read("qy"), z = read("qz"), w = read("qw");
    if (!m_checks)
    {
        rotation = Ogre::Quaternion(w, x, y, z);
        return true;
    }
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z) || !std::isfinite(w))
        return unturned("holds a number that is not finite");
    if (!MakeUnit(w, x, y, z, rotation))
        return unturned("is a zero quaternion");
    return true;
}

// Fills in everything but the placement, which ReadNode adds because it depends on the node. No
// engine camera is made.
MvOgreSceneCameraInfo MvOgreSceneReader::ReadCamera(const XMLElement& element)
{
    MvOgreSceneCameraInfo camera;
    camera.name = ReadText(element, "name");
    // The sign is dropped before the test below, or -60 would pass as radians. 0.7854 becomes 45
    // degrees, while 60 stays 60.
    float fov = std::fabs(Number(element, "fov"));
    // Exporters write radians or degrees: anything up to a full turn is radians.
    if (fov <= Ogre::Math::TWO_PI)
        fov = Ogre::Radian(fov).valueDegrees();
    camera.fieldOfViewDegrees = fov;
    if (const XMLElement* clipping = element.FirstChildElement("clipping"))
    {
        camera.nearClip = Number(*clipping, "near");
        camera.farClip = Number(*clipping, "far");
        // Tells the user of the result whether near and far were given at all.
        camera.hasClipping = true;
    }
    return camera;
}

// The environment is read before <nodes> is looked for, and nothing is undone on failure: after
// false, the result and the scene manager may hold what was read up to then.
bool MvOgreSceneReader::Read(const std::string& text, const std::string& fileName)
{
    m_fileName = fileName.empty() ? std::string("(unnamed)") : fileName;
    // The environment and the <nodes> rotation are read before the first node, and Where has to
    // find null for them.
    m_node = nullptr;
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
    // Set on each call, so that a scene without a <nodes> rotation does not take over one from an
    // earlier read.
    m_nodesRotation = Ogre::Quaternion::IDENTITY;
    if (const XMLElement* rotation = nodes->FirstChildElement("rotation"))
    {
        // Missing parts read as 0, as they always have.
        const float angle = Number(*rotation, "angle", 0.0f, 0.0f);
        const float axisX = Number(*rotation, "axisX", 0.0f, 0.0f);
        const float axisY = Number(*rotation, "axisY", 0.0f, 0.0f);
        const Ogre::Vector3 axis(axisX, axisY, Number(*rotation, "axisZ", 0.0f, 0.0f));
        // An angle of 90 without an axis gives w of about 0.707 and 0 for the rest. MakeUnit makes
        // that 1 0 0 0, so the nodes stay unturned and no warning is given.
        m_nodesRotation = AngleAxis(angle, axis);
        if (m_checks && !MakeUnit(m_nodesRotation.w, m_nodesRotation.x, m_nodesRotation.y, m_nodesRotation.z,
                                  m_nodesRotation))
        {
            MvConsoleWarn("%s: the <nodes> rotation has no direction; the nodes are not turned.", Where().c_str());
            m_result.mendedNumbers++;
            m_nodesRotation = Ogre::Quaternion::IDENTITY;
        }
    }
    for (const XMLElement* node = nodes->FirstChildElement("node"); node; node = node->NextSiblingElement("node"))
        if (!ReadNode(*node, m_sceneManager.getRootSceneNode()))
            return false;
    return true;
}

// Makes one node with what it carries and everything below it. False stops the whole read; true is
// also the answer for a node that was passed over.
bool MvOgreSceneReader::ReadNode(const XMLElement& element, Ogre::SceneNode* parent)
{
    if (!parent)
        return false;
    Ogre::SceneNode* node = nullptr;
    const std::string name = ReadText(element, "name");
    // m_node will point into the local name, so each way out has to put the outer pointer back, or
    // Where would read a string that is gone.
    const char* outerNode = m_node;
    m_node = name.c_str();
    try
    {
        // The placement is read before the node is made, so an incomplete rotation leaves no
        // half-placed node behind.
        Ogre::Vector3 position = Ogre::Vector3::ZERO;
        if (const XMLElement* p = element.FirstChildElement("position"))
            position = ReadVector(*p, 0.0f);
        Ogre::Quaternion rotation = Ogre::Quaternion::IDENTITY;
        if (const XMLElement* r = element.FirstChildElement("rotation"))
            if (!ReadRotation(*r, rotation))
            {
                m_node = outerNode;
                return false;
            }
        Ogre::Vector3 scale = Ogre::Vector3::UNIT_SCALE;
        if (const XMLElement* s = element.FirstChildElement("scale"))
            scale = ReadVector(*s, 1.0f);

        // The engine refuses an empty name; a nameless node gets one of its own.
        node = name.empty() ? parent->createChildSceneNode() : parent->createChildSceneNode(name);
        // Only nodes right under the root take the common rotation. Deeper ones inherit it from
        // their parent and would otherwise be turned twice.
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
        // The derived values include all parents: a scale of 1e10 under another 1e10 is 1e20 in
        // the world and is refused, though each would pass alone.
        if (m_checks && (!IsPlaceable(node->_getDerivedPosition()) || !IsPlaceable(node->_getDerivedScale())))
        {
            MvConsoleWarn("%s: its placement or scale in the world is beyond %g; it takes its parent's.",
                          Where().c_str(), static_cast<double>(kLargestPlacement));
            m_result.mendedNumbers++;
            node->setPosition(Ogre::Vector3::ZERO);
            node->setOrientation(Ogre::Quaternion::IDENTITY);
            node->setScale(Ogre::Vector3::UNIT_SCALE);
            // The locals are reset along with the node, because a camera below is placed from them
            // and not from the node.
            position = Ogre::Vector3::ZERO;
            rotation = Ogre::Quaternion::IDENTITY;
        }

        if (const XMLElement* entityElement = element.FirstChildElement("entity"))
        {
            // ReadEntity turns engine errors into null, so a failed entity ends the read here
            // instead of reaching the catch below.
            Ogre::Entity* entity = ReadEntity(*entityElement);
            if (!entity)
            {
                m_node = outerNode;
                return false;
            }
            node->attachObject(entity);
            // Only the first entity becomes mainEntity, so mainNode is the node of that one.
            if (entity == m_result.mainEntity)
                m_result.mainNode = node;
        }
        if (const XMLElement* lightElement = element.FirstChildElement("light"))
        {
            Ogre::Light* light = ReadLight(*lightElement);
            if (!light)
            {
                m_node = outerNode;
                return false;
            }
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
        {
            m_node = outerNode;
            return true;
        }
    }

    // This is also reached when the engine threw after the node was made: the node then stays and
    // its children are still read.
    bool read = true;
    for (const XMLElement* child = element.FirstChildElement("node"); child && read;
         child = child->NextSiblingElement("node"))
        read = ReadNode(*child, node);
    m_node = outerNode;
    return read;
}

// Entities and lights share one counter, so the numbers of one kind can have gaps: after
// MvSceneEntity4 a nameless light gets MvSceneLight5. The loop passes over names that the scene
// manager already holds.
std::string MvOgreSceneReader::MakeFreeName(bool entity)
{
    std::string name;
    do
        name = (entity ? "MvSceneEntity" : "MvSceneLight") + std::to_string(++m_unnamedCount);
    while (entity ? m_sceneManager.hasEntity(name) : m_sceneManager.hasLight(name));
    return name;
}

// Loads the mesh and makes the entity, through the factory if there is one. Null stands for a
// failure and ends the whole read.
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
        // A mesh found in no group is still asked for in the default group; the load then throws
        // and the catch below returns null.
        const std::string group =
            groups.resourceExistsInAnyGroup(meshFile) ? groups.findGroupContainingResource(meshFile) : Ogre::RGN_DEFAULT;
        // Shadow copies let the CPU read the buffers for the pose animation.
        Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().load(
            meshFile, group, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY,
            true, true);
        // Kept in a variable because mainEntity is set further down. The first entity alone gets a
        // morpher, which is built from the mesh before the entity exists and hooked to it
        // afterwards.
        const bool first = m_result.mainEntity == nullptr;
        if (first)
            m_result.morpher = std::make_unique<MvOgreMorpher>(mesh);
        Ogre::Entity* entity = nullptr;
        bool texturesFailed = false;
        // The factory hands the entity back through its last argument and returns whether textures
        // failed, which is recorded for the first entity only.
        if (m_entityFactory)
            texturesFailed = m_entityFactory(m_sceneManager, mesh, name, meshFile, entity);
        else
            entity = m_sceneManager.createEntity(name, mesh);
        if (!entity)
            return nullptr;
        // Nothing but the exact text "true" switches shadows on; "1", "True" and a missing
        // attribute leave them off.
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

// Applies the parts that belong to the light's type: a direction for spot and directional lights,
// a cone for spot lights, attenuation for point lights. A light name already taken throws and ends
// the read, unlike a node name already taken, which is passed over.
Ogre::Light* MvOgreSceneReader::ReadLight(const XMLElement& element)
{
    try
    {
        std::string name = ReadText(element, "name");
        if (name.empty())
            name = MakeFreeName(false);
        Ogre::Light* light = m_sceneManager.createLight(name);
        const std::string type = ReadText(element, "type");
        // An unknown or missing type ends up as a point light.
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
                // The test below compares the squared length, so its limit of 1e-12 stands for a
                // length of 1e-6.
                const Ogre::Vector3 direction = ReadVector(*normal, 0.0f);
                // A direction without length would turn the light's node into NaNs.
                if (m_checks && direction.squaredLength() < 1e-12f)
                {
                    MvConsoleWarn("%s: the <normal> of the light \"%s\" has no direction; the light keeps its own.",
                                  Where().c_str(), name.c_str());
                    m_result.mendedNumbers++;
                }
                else
                {
                    // The direction is the light's own, under its node's turn.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
                    light->setDirection(direction);
#pragma GCC diagnostic pop
                }
            }
            if (light->getType() == Ogre::Light::LT_SPOTLIGHT)
                if (const XMLElement* range = element.FirstChildElement("lightRange"))
                {
                    // Both angles are taken as radians. They are read one at a time to keep the
                    // warnings in order.
                    const float inner = Number(*range, "inner");
                    const float outer = Number(*range, "outer");
                    light->setSpotlightRange(Ogre::Radian(inner), Ogre::Radian(outer), Number(*range, "falloff"));
                }
        }
        else if (const XMLElement* attenuation = element.FirstChildElement("lightAttenuation"))
        {
            const float range = Number(*attenuation, "range");
            const float constant = Number(*attenuation, "constant");
            const float linear = Number(*attenuation, "linear");
            light->setAttenuation(range, constant, linear, Number(*attenuation, "quadratic"));
        }
        if (const XMLElement* diffuse = element.FirstChildElement("colourDiffuse"))
            light->setDiffuseColour(ReadColour(*diffuse));
        if (const XMLElement* specular = element.FirstChildElement("colourSpecular"))
            light->setSpecularColour(ReadColour(*specular));
        // Entered last, so a light whose setup threw is not listed or counted.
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
