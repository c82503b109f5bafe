// Scene files read into a headless engine: the document's rules (numbers,
// rotations, the <nodes> turn, cameras, lights, the main entity) and the
// resource manager that finds them. Meshes come from the generated test head.

#include <gtest/gtest.h>

#include <Ogre.h>
#include <tinyxml2.h>

#include <string>
#include <vector>

#include "OgreSupport/Inc/MvOgreSceneReader.h"
#include "OgreSupport/Inc/MvOgreSceneResourceManager.h"
#include "OgreSupport/testing/MvHeadlessOgre.h"
#include "OgreSupport/testing/MvTestAsset.h"
#include "console/testing/MvScopedConsoleEngine.h"

using namespace KelbruEnt::Mien;

namespace {

// The name and the mesh go into the XML as they are, so they must not hold quotes, ampersands or
// angle brackets.
std::string Entity(const char* name, const char* mesh = "MvTestHead.mesh")
{
    return std::string("<entity name=\"") + name + "\" meshFile=\"" + mesh + "\" castShadows=\"true\"/>";
}

// A scene document around the given <nodes> content.
std::string Scene(const std::string& nodes, const std::string& environment = std::string())
{
    // The environment stands before the nodes, and is left out altogether when its text is empty.
    return "<scene formatVersion=\"1.0\">" + environment + "<nodes>" + nodes + "</nodes></scene>";
}

// Reads scene texts into a real but headless engine and keeps the outcome in the result for the
// checks. The engine is declared before the result, so the result, with its pointers to entities
// and lights, is destroyed while the engine still runs.
class SceneFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The head's folder stands for the actor's folder: its own group.
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        // The location must be added before the group is initialised, since initialising parses
        // the scripts found in the group's locations.
        groups.addResourceLocation(MvTesting::MvTestAssetFolder(), "FileSystem", kActorGroup);
        groups.initialiseResourceGroup(kActorGroup);
        scene = engine.CreateSceneManager();
    }

    // Reads one document with a fresh reader. The scene is not emptied here, so a test that reads
    // several documents with the same names has to call clearScene in between. Without a factory
    // the reader makes the entities itself.
    bool Read(const std::string& text, MvOgreSceneEntityFactory factory = {},
              const std::string& fileName = std::string())
    {
        // Starts from an empty result, so nothing from an earlier document can pass a check. After
        // clearScene the old result would also still point at destroyed objects.
        result = MvOgreSceneLoadResult();
        MvOgreSceneReader reader(*scene, result, std::move(factory));
        return reader.Read(text, fileName);
    }

    // The engine throws when asked for an unknown node, so the name is looked up first and a
    // missing node comes back as null.
    Ogre::SceneNode* Node(const char* name) const
    {
        return scene->hasSceneNode(name) ? scene->getSceneNode(name) : nullptr;
    }

    static constexpr const char* kActorGroup = "Movara_Studio_Actor_Resources";
    MvHeadlessOgre engine;
    Ogre::SceneManager* scene = nullptr;
    MvOgreSceneLoadResult result;
};

}  // namespace

// Separates two kinds of bad input: text that is no number at all keeps the caller's default,
// while text that parses to NaN or infinity is replaced by 1 or -1.
TEST(SceneNumberTest, NumbersThatReadAsNaNOrInfinityAreTamedAndUnreadableOnesKeepTheDefault)
{
    struct Case
    {
        const char* attribute;  // null: no attribute
        float expected;
    };
    // The default of 7 differs from the replacements, so the two outcomes cannot be confused.
    // "1e60" is an ordinary number in text but too large for a float, so it counts as infinite and
    // gives 1; "-1e60" gives -1.
    const Case cases[] = {{"2.5", 2.5f},  {nullptr, 7.0f}, {"abc", 7.0f}, {"nan", 1.0f},  {"NaN", 1.0f},
                          {"inf", 1.0f},  {"-inf", -1.0f}, {"infinity", 1.0f}, {"1e60", 1.0f}, {"-1e60", -1.0f},
                          {"-0.25", -0.25f}};
    for (const Case& c : cases)
    {
        // The document owns the element even though it is not linked into the tree, so it has to
        // live as long as the element is used.
        tinyxml2::XMLDocument document;
        tinyxml2::XMLElement* element = document.NewElement("position");
        if (c.attribute)
            element->SetAttribute("x", c.attribute);
        EXPECT_FLOAT_EQ(MvOgreSceneReader::ReadFloat(*element, "x", 7.0f), c.expected)
            << (c.attribute ? c.attribute : "(missing)");
    }
}

// The rule works on the text alone and does not look at the disk: single dots and spaces are fine,
// while an empty name, a slash of either kind or two dots in a row are refused.
TEST(SceneNumberTest, OnlyPlainResourceNamesArePlain)
{
    for (const char* name : {"MvTestHead.mesh", "head.v2.mesh", "Head Mesh.mesh"})
        EXPECT_TRUE(MvOgreSceneReader::IsPlainResourceName(name)) << name;
    // "a..b.mesh" leads to no other folder but is refused as well, since the two dots count
    // wherever they stand.
    for (const char* name : {"", "../MvTestHead.mesh", "..", "a..b.mesh", "sub/head.mesh", "sub\\head.mesh",
                             "/etc/passwd"})
        EXPECT_FALSE(MvOgreSceneReader::IsPlainResourceName(name)) << name;
}

TEST_F(SceneFileTest, CameraFieldsOfViewUpToAFullTurnAreRadians)
{
    struct Case
    {
        const char* fov;
        float degrees;
    };
    // 0.785 times 57.296 gives 44.977 degrees, and 6.2831853 is still radians and gives 360. 6.3
    // is just past the limit and stays 6.3 degrees. "nan" is read as 1 and "-inf" as -1, and both
    // end as 57.296.
    const Case cases[] = {{"0.785", 44.977f}, {"60", 60.0f}, {"-0.5", 28.648f}, {"6.2831853", 360.0f},
                          {"6.3", 6.3f},      {"nan", 57.296f}, {"-inf", 57.296f}};
    std::string nodes;
    for (size_t i = 0; i < std::size(cases); ++i)
        nodes += "<node name=\"c" + std::to_string(i) + "\"><camera name=\"cam" + std::to_string(i) + "\" fov=\"" +
                 cases[i].fov + "\"/></node>";
    // Has clipping but no fov, the reverse of the cameras before it, and comes last so that back()
    // finds it.
    nodes += "<node name=\"clipped\"><camera name=\"clipped\"><clipping near=\"0.5\" far=\"250\"/></camera></node>";
    ASSERT_TRUE(Read(Scene(nodes)));
    // The cameras are listed in document order, which the index checks below depend on. This must
    // hold before they are indexed.
    ASSERT_EQ(result.cameras.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        EXPECT_EQ(result.cameras[i].name, "cam" + std::to_string(i));
        EXPECT_NEAR(result.cameras[i].fieldOfViewDegrees, cases[i].degrees, 0.01f) << cases[i].fov;
        EXPECT_FALSE(result.cameras[i].hasClipping);
    }
    const MvOgreSceneCameraInfo& clipped = result.cameras.back();
    EXPECT_TRUE(clipped.hasClipping);
    EXPECT_FLOAT_EQ(clipped.nearClip, 0.5f);
    EXPECT_FLOAT_EQ(clipped.farClip, 250.0f);
    // A camera without a fov reports 0 degrees, a value that none of the cases above gives.
    EXPECT_FLOAT_EQ(clipped.fieldOfViewDegrees, 0.0f);
}

// The rotation directly under <nodes> is applied to the position and orientation of top-level
// nodes. Nested nodes keep their local placement, as they already inherit the turn from their
// parent.
TEST_F(SceneFileTest, NodeRotationsScalesAndTheNodesTurnOfTopLevelNodesOnly)
{
    // The nodes cover both ways to write a rotation: top uses a quaternion without a turn, inner
    // an axis with an angle in degrees.
    const std::string nodes =
        "<rotation axisX=\"0\" axisY=\"1\" axisZ=\"0\" angle=\"90\"/>"
        "<node name=\"top\"><position x=\"1\" y=\"0\" z=\"0\"/>"
        "  <rotation qx=\"0\" qy=\"0\" qz=\"0\" qw=\"1\"/><scale x=\"2\"/>"
        "  <node name=\"inner\"><position x=\"1\" y=\"0\" z=\"0\"/>"
        "    <rotation axisX=\"1\" axisY=\"0\" axisZ=\"0\" angle=\"180\"/>"
        "    <camera name=\"innerCamera\" fov=\"1\"/></node>"
        "</node>";
    ASSERT_TRUE(Read(Scene(nodes)));
    const Ogre::Quaternion turn(Ogre::Degree(90), Ogre::Vector3::UNIT_Y);
    ASSERT_NE(Node("top"), nullptr);
    // A turn of 90 degrees about y takes (1, 0, 0) to (0, 0, -1): the position is turned as well
    // as the orientation.
    EXPECT_TRUE(Node("top")->getPosition().positionEquals(Ogre::Vector3(0, 0, -1), 1e-5f));
    EXPECT_TRUE(Node("top")->getOrientation().equals(turn, Ogre::Degree(0.5f)));
    // A <scale> that names x alone gives 0 for y and z. A node with no <scale> element, such as
    // inner below, gets 1 on each axis.
    EXPECT_EQ(Node("top")->getScale(), Ogre::Vector3(2, 0, 0));
    ASSERT_NE(Node("inner"), nullptr);
    EXPECT_EQ(Node("inner")->getParentSceneNode(), Node("top"));
    // Stays as written: turning it here as well would apply the turn twice through the parent.
    EXPECT_EQ(Node("inner")->getPosition(), Ogre::Vector3(1, 0, 0));
    const Ogre::Quaternion flip(Ogre::Degree(180), Ogre::Vector3::UNIT_X);
    EXPECT_TRUE(Node("inner")->getOrientation().equals(flip, Ogre::Degree(0.5f)));
    EXPECT_EQ(Node("inner")->getScale(), Ogre::Vector3::UNIT_SCALE);
    // The camera of a nested node still gets the turn, over its own placement.
    ASSERT_EQ(result.cameras.size(), 1u);
    // Inner's own (1, 0, 0), turned once. The placement and scale of top are not included; through
    // the node tree the point would be at (0, 0, -3).
    EXPECT_TRUE(result.cameras[0].position.positionEquals(Ogre::Vector3(0, 0, -1), 1e-5f));
    // The order matters: the node's own rotation comes first and the turn is applied on top of it.
    EXPECT_TRUE(result.cameras[0].orientation.equals(turn * flip, Ogre::Degree(0.5f)));
}

// A rotation needs all four quaternion numbers, or an axis with its angle. An incomplete one fails
// the read instead of being taken as no turn.
TEST_F(SceneFileTest, ARotationWithoutACompleteSetFailsTheScene)
{
    struct Case
    {
        const char* rotation;
        bool read;
    };
    // The fourth row has three numbers of each set, and the two halves do not add up to a whole
    // one. In the fifth the angle cannot be read, but the complete quaternion beside it is enough.
    const Case cases[] = {
        {"<rotation qx=\"0\" qy=\"0.7071\" qz=\"0\" qw=\"0.7071\"/>", true},
        {"<rotation axisX=\"0\" axisY=\"0\" axisZ=\"1\" angle=\"45\"/>", true},
        {"<rotation axisX=\"0\" axisY=\"0\" axisZ=\"1\"/>", false},
        {"<rotation axisX=\"0\" axisY=\"0\" axisZ=\"1\" qx=\"0\" qy=\"0\" qz=\"0\"/>", false},
        {"<rotation axisX=\"0\" axisY=\"0\" axisZ=\"1\" angle=\"x\" qx=\"0\" qy=\"0\" qz=\"0\" qw=\"1\"/>", true},
        {"<rotation/>", false},
    };
    for (const Case& c : cases)
    {
        // Each row uses the node name "n" again. Without the clearing, the second "n" would be
        // skipped as a duplicate together with its rotation, and the bad rows would seem to pass.
        scene->clearScene();
        EXPECT_EQ(Read(Scene(std::string("<node name=\"n\">") + c.rotation + "</node>")), c.read) << c.rotation;
    }
}

// Reads one document with two entities and four lights, to check which entity counts as the main
// one and how each light attribute arrives in the engine.
TEST_F(SceneFileTest, TheFirstEntityIsTheMainOneWithTheMorpherAndLightsAndColoursAreRead)
{
    // The background has a bad g and no b: "nan" gives 1 and the missing channel gives 0, so (0.4,
    // 1, 0) is expected below.
    const std::string environment =
        "<environment><colourAmbient r=\"0.1\" g=\"0.2\" b=\"0.3\"/><colourBackground r=\"0.4\" g=\"nan\"/>"
        "</environment>";
    const std::string nodes =
        "<node name=\"head\">" + Entity("first") +
        "</node><node name=\"copy\">" + Entity("second") + "</node>"
        "<node name=\"point\"><light name=\"point\" type=\"point\" castShadows=\"true\">"
        "  <lightAttenuation range=\"50\" constant=\"1\" linear=\"0.1\" quadratic=\"0.01\"/>"
        "  <colourDiffuse r=\"1\" g=\"0.5\" b=\"0.25\"/><colourSpecular r=\"0.2\" g=\"0.2\" b=\"0.2\"/></light></node>"
        "<node name=\"spot\"><light name=\"spot\" type=\"spot\"><normal x=\"0\" y=\"-1\" z=\"0\"/>"
        "  <lightRange inner=\"0.2\" outer=\"0.6\" falloff=\"2\"/></light></node>"
        "<node name=\"sun\"><light name=\"sun\" type=\"directional\"><normal x=\"1\" y=\"0\" z=\"0\"/></light></node>"
        "<node name=\"odd\"><light name=\"odd\" type=\"area\"/></node>";
    ASSERT_TRUE(Read(Scene(nodes, environment)));
    // Both entities are counted, although the main entity and its node are taken from the first.
    EXPECT_EQ(result.entityCount, 2);
    ASSERT_NE(result.mainEntity, nullptr);
    EXPECT_EQ(result.mainEntity->getName(), "first");
    EXPECT_TRUE(result.mainEntity->getCastShadows());
    EXPECT_EQ(result.mainNode, Node("head"));
    ASSERT_NE(result.morpher, nullptr);
    EXPECT_EQ(result.morpher->GetNumMorphTargets(), 3u);
    // The result is an index, so 0 counts as found too.
    EXPECT_GE(result.morpher->FindMorphTarget(MvName("jaw_open")), 0);
    EXPECT_FALSE(result.texturesFailed);

    ASSERT_EQ(result.lightCount, 4);
    // The lights are listed in document order; the checks below index them by that order.
    ASSERT_EQ(result.lights.size(), 4u);
    const Ogre::Light* point = result.lights[0];
    EXPECT_EQ(point->getType(), Ogre::Light::LT_POINT);
    EXPECT_TRUE(point->getCastShadows());
    EXPECT_FLOAT_EQ(point->getAttenuationRange(), 50.0f);
    EXPECT_FLOAT_EQ(point->getAttenuationQuadric(), 0.01f);
    // The file names no alpha for light colours, and they come out with an alpha of 1.
    EXPECT_EQ(point->getDiffuseColour(), Ogre::ColourValue(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(point->getSpecularColour(), Ogre::ColourValue(0.2f, 0.2f, 0.2f, 1));
    EXPECT_EQ(point->getParentSceneNode(), Node("point"));
    const Ogre::Light* spot = result.lights[1];
    EXPECT_EQ(spot->getType(), Ogre::Light::LT_SPOTLIGHT);
    // The spot has no castShadows attribute, and a missing one reads as false.
    EXPECT_FALSE(spot->getCastShadows());
    // The angles in <lightRange> are radians, unlike the angle of a rotation, which is in degrees.
    EXPECT_FLOAT_EQ(spot->getSpotlightInnerAngle().valueRadians(), 0.2f);
    EXPECT_FLOAT_EQ(spot->getSpotlightOuterAngle().valueRadians(), 0.6f);
    EXPECT_FLOAT_EQ(spot->getSpotlightFalloff(), 2.0f);
    // The derived direction includes the node's orientation. The node is not turned, so it equals
    // the <normal> as written.
    EXPECT_TRUE(spot->getDerivedDirection().positionEquals(Ogre::Vector3(0, -1, 0), 1e-5f));
    EXPECT_TRUE(result.lights[2]->getDerivedDirection().positionEquals(Ogre::Vector3(1, 0, 0), 1e-5f));
    // A light of an unknown type, here "area", becomes a point light and does not fail the scene.
    EXPECT_EQ(result.lights[3]->getType(), Ogre::Light::LT_POINT);

    EXPECT_TRUE(result.hasAmbient);
    EXPECT_EQ(result.ambientColour, Ogre::ColourValue(0.1f, 0.2f, 0.3f, 1));
    EXPECT_TRUE(result.hasBackground);
    EXPECT_EQ(result.backgroundColour, Ogre::ColourValue(0.4f, 1, 0, 1));
}

// An absent environment is shown by the flags, not by the colours.
TEST_F(SceneFileTest, ASceneWithoutLightsOrEnvironmentHasNone)
{
    ASSERT_TRUE(Read(Scene("<node name=\"head\">" + Entity("head") + "</node>")));
    EXPECT_EQ(result.lightCount, 0);
    EXPECT_TRUE(result.lights.empty());
    EXPECT_FALSE(result.hasAmbient);
    EXPECT_FALSE(result.hasBackground);
    // White is the colour that stands in the result when no background was read, so hasBackground
    // has to be checked to tell it from a white one in the file.
    EXPECT_EQ(result.backgroundColour, Ogre::ColourValue::White);
}

// Just one place counts: the first <colourBackground> in the first <environment>. Others are
// passed over without failing the scene.
TEST_F(SceneFileTest, TheBackgroundIsTheFirstColourBackgroundOfTheFirstEnvironment)
{
    struct Case
    {
        const char* name;
        const char* environment;
        bool has;
        Ogre::ColourValue colour;
    };
    // An element without attributes is still a background and gives black, while a missing element
    // gives white with the flag off. Infinities become 1 and -1, and the -1 is not raised to 0. An
    // empty first <environment> hides the colour in the second.
    const Case cases[] = {
        {"first of two", "<environment><colourBackground r=\"0.2\" g=\"0.3\" b=\"0.4\"/>"
                         "<colourBackground r=\"1\" g=\"1\" b=\"1\"/></environment>",
         true, Ogre::ColourValue(0.2f, 0.3f, 0.4f, 1)},
        {"no attributes", "<environment><colourBackground/></environment>", true, Ogre::ColourValue::Black},
        {"infinities", "<environment><colourBackground r=\"inf\" g=\"-inf\" b=\"0.5\"/></environment>", true,
         Ogre::ColourValue(1, -1, 0.5f, 1)},
        {"second environment only", "<environment/><environment><colourBackground r=\"0.5\"/></environment>", false,
         Ogre::ColourValue::White},
        {"outside the environment", "<colourBackground r=\"0.5\"/>", false, Ogre::ColourValue::White},
    };
    for (const Case& c : cases)
    {
        // The entity name "head" is used in each case, and a second entity of that name would fail
        // the read.
        scene->clearScene();
        ASSERT_TRUE(Read(Scene("<node name=\"head\">" + Entity("head") + "</node>", c.environment))) << c.name;
        EXPECT_EQ(result.hasBackground, c.has) << c.name;
        EXPECT_EQ(result.backgroundColour, c.colour) << c.name;
    }
}

// The name is refused before an entity is made, and the refusal fails the whole scene instead of
// leaving out the one entity.
TEST_F(SceneFileTest, AMeshFileThatIsNotAPlainResourceNameIsRefused)
{
    for (const char* mesh : {"../TestHead/MvTestHead.mesh", "TestHead/MvTestHead.mesh", "TestHead\\MvTestHead.mesh",
                             ""})
    {
        scene->clearScene();
        // A new console for each name, so that the texts compared below hold the messages of this
        // read alone.
        MvTesting::MvScopedConsoleEngine console;
        EXPECT_FALSE(Read(Scene("<node name=\"head\">" + Entity("head", mesh) + "</node>"))) << mesh;
        EXPECT_EQ(result.mainEntity, nullptr) << mesh;
        EXPECT_EQ(result.entityCount, 0) << mesh;
        EXPECT_EQ(result.morpher, nullptr) << mesh;
        // Exactly one message, which repeats the name as the file has it, even when it is empty.
        EXPECT_EQ(console.view.Texts(),
                  std::vector<std::string>{std::string("Refused the mesh file \"") + mesh +
                                           "\" of a scene: a mesh file is a resource name, without folders or \"..\"."})
            << mesh;
    }
    // Nor an absolute path to a file that exists.
    scene->clearScene();
    // The joined path is a temporary; it lives until Entity has copied it into the document text.
    EXPECT_FALSE(Read(Scene("<node name=\"head\">" +
                            Entity("head", (MvTesting::MvTestAssetFolder() + "MvTestHead.mesh").c_str()) + "</node>")));
    EXPECT_EQ(result.mainEntity, nullptr);
}

// A failed read returns false but does not undo what it did before, so both the scene and the
// result can hold part of the document.
TEST_F(SceneFileTest, BadDocumentsFailWithoutCrashingAndKeepWhatWasMade)
{
    struct Case
    {
        const char* name;
        std::string text;
        bool read;
    };
    // 150 nested nodes go beyond the parser's own depth limit, so this text fails before the
    // reader sees any node.
    std::string deep;
    for (int i = 0; i < 150; ++i)
        deep += "<node name=\"d" + std::to_string(i) + "\">";
    for (int i = 0; i < 150; ++i)
        deep += "</node>";
    // Sixty nodes, 62 levels with <scene> and <nodes>, stay within that limit and must be read.
    std::string nested;
    for (int i = 0; i < 60; ++i)
        nested += "<node name=\"n" + std::to_string(i) + "\">";
    for (int i = 0; i < 60; ++i)
        nested += "</node>";
    // The duplicates stand in nodes with different names, so it is the entity's or the light's
    // name that clashes. That fails the scene, whereas a duplicate node name is skipped.
    const Case cases[] = {
        {"empty", "", false},
        {"not XML", "this is not a scene", false},
        {"unclosed", "<scene><nodes><node name=\"a\"></nodes></scene>", false},
        {"no scene", "<world><nodes/></world>", false},
        {"no nodes", "<scene><environment><colourAmbient r=\"1\"/></environment></scene>", false},
        {"nested beyond the parser's limit", Scene(deep), false},
        {"nested sixty deep", Scene(nested), true},
        {"missing mesh", Scene("<node name=\"a\">" + Entity("a", "NoSuchHead.mesh") + "</node>"), false},
        {"duplicate entity", Scene("<node name=\"a\">" + Entity("x") + "</node><node name=\"b\">" + Entity("x") +
                                   "</node>"), false},
        {"duplicate light", Scene("<node name=\"a\"><light name=\"l\"/></node><node name=\"b\"><light name=\"l\"/>"
                                  "</node>"), false},
    };
    for (const Case& c : cases)
    {
        // The rows share names such as "a" and "x", so leftovers from one row would change the
        // outcome of the next.
        scene->clearScene();
        EXPECT_EQ(Read(c.text), c.read) << c.name;
    }
    // The colours read before the missing <nodes> stay in the result.
    scene->clearScene();
    // The environment is read before the nodes are looked for, so the ambient colour is already
    // set when the read fails.
    EXPECT_FALSE(Read("<scene><environment><colourAmbient r=\"1\"/></environment></scene>"));
    EXPECT_TRUE(result.hasAmbient);
    // An entity made before a failure stays listed.
    scene->clearScene();
    // The first node is complete and the second one's mesh does not exist. The result then has a
    // main entity although the read failed, so a caller cannot take a null entity as the sign of
    // failure.
    EXPECT_FALSE(Read(Scene("<node name=\"a\">" + Entity("a") + "</node><node name=\"b\">" +
                            Entity("b", "NoSuchHead.mesh") + "</node>")));
    EXPECT_NE(result.mainEntity, nullptr);
    EXPECT_EQ(result.entityCount, 1);
}

// The first node with a name wins. A later one is left out with its camera and its children, and
// the read still succeeds with the nodes after it.
TEST_F(SceneFileTest, ADuplicateNodeNameSkipsThatNodeWithItsChildrenAndReadsOn)
{
    const std::string nodes = "<node name=\"a\"><camera name=\"first\"/></node>"
                              "<node name=\"a\"><camera name=\"second\"/><node name=\"child\"/></node>"
                              "<node name=\"b\"><camera name=\"third\"/></node>";
    ASSERT_TRUE(Read(Scene(nodes)));
    // Two of the three cameras remain, so "third" moves up to index 1.
    ASSERT_EQ(result.cameras.size(), 2u);
    EXPECT_EQ(result.cameras[0].name, "first");
    EXPECT_EQ(result.cameras[1].name, "third");
    EXPECT_EQ(Node("child"), nullptr);
    EXPECT_NE(Node("b"), nullptr);
}

// The factory hands back two things: the entity through its last parameter, and whether textures
// failed as its return value.
TEST_F(SceneFileTest, TheEntityFactoryMakesTheEntitiesAndReportsFailedTextures)
{
    // Captured by reference, so the calls can be checked after the reader and its copy of the
    // factory are gone.
    std::vector<std::string> made;
    auto factory = [&made](Ogre::SceneManager& manager, const Ogre::MeshPtr& mesh, const std::string& entityName,
                           const std::string& meshName, Ogre::Entity*& entity) {
        made.push_back(entityName + " " + meshName + " " + mesh->getName());
        entity = manager.createEntity(entityName, mesh);
        // True does not mean success here: it ends up as texturesFailed in the result, and the
        // scene is still read.
        return true;
    };
    ASSERT_TRUE(Read(Scene("<node name=\"a\">" + Entity("a") + "</node><node name=\"b\">" + Entity("b") + "</node>"),
                     factory));
    // One call for each entity, in document order. The mesh arrives already loaded, along with the
    // name the file gave it.
    EXPECT_EQ(made, (std::vector<std::string>{"a MvTestHead.mesh MvTestHead.mesh", "b MvTestHead.mesh MvTestHead.mesh"}));
    EXPECT_TRUE(result.texturesFailed);
    // A factory that makes nothing fails the node.
    scene->clearScene();
    // Returning false reports no texture failure; the read fails because the entity was left
    // unset.
    EXPECT_FALSE(Read(Scene("<node name=\"a\">" + Entity("a") + "</node>"),
                      [](Ogre::SceneManager&, const Ogre::MeshPtr&, const std::string&, const std::string&,
                         Ogre::Entity*&) { return false; }));
    EXPECT_EQ(result.mainEntity, nullptr);
}

// Follows the manager through its whole life: it registers its type when made, finds scenes in
// other groups than the one asked for, and takes the registration back when destroyed.
TEST_F(SceneFileTest, TheResourceManagerRegistersItsTypeAndFindsTheSceneInTheGroupThatHoldsIt)
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    {
        // Lives in an inner scope so that its end can be checked below, while the engine is still
        // running.
        MvOgreSceneResourceManager manager;
        EXPECT_EQ(MvOgreSceneResourceManager::getSingletonPtr(), &manager);
        EXPECT_EQ(manager.getResourceType(), "SceneFile");
        EXPECT_FLOAT_EQ(manager.getLoadingOrder(), 300.0f);
        EXPECT_EQ(manager.getScriptPatterns(), Ogre::StringVector{"*.scene"});
        EXPECT_EQ(groups._getResourceManager("SceneFile"), &manager);

        // The client asks in the default group; the scene is in the actor's.
        MvOgreSceneLoadResult head = manager.LoadScene("MvTestHead.scene", Ogre::RGN_DEFAULT, scene);
        EXPECT_TRUE(head.success);
        ASSERT_NE(head.mainEntity, nullptr);
        EXPECT_EQ(head.mainEntity->getMesh()->getName(), "MvTestHead.mesh");
        // The mesh is loaded into the group where the scene was found, not into the default group
        // that was asked for.
        EXPECT_EQ(head.mainEntity->getMesh()->getGroup(), kActorGroup);
        // Shadow copies, so that the pose animation can read the buffers.
        EXPECT_TRUE(head.mainEntity->getMesh()->isVertexBufferShadowed());
        EXPECT_EQ(head.lightCount, 2);
        ASSERT_EQ(head.cameras.size(), 1u);
        EXPECT_EQ(head.cameras[0].name, "Front");
        EXPECT_NEAR(head.cameras[0].fieldOfViewDegrees, 44.98f, 0.01f);
        EXPECT_TRUE(head.hasBackground);
        EXPECT_EQ(head.backgroundColour, Ogre::ColourValue(0.22f, 0.26f, 0.32f, 1));
        ASSERT_NE(head.morpher, nullptr);
        EXPECT_EQ(head.morpher->GetNumMorphTargets(), 3u);

        // A missing file, a path with folders and an empty name each give a result marked as
        // failed, with no entity, and no exception reaches the caller.
        for (const char* name : {"NoSuchHead.scene", "../TestHead/MvTestHead.scene", ""})
        {
            MvOgreSceneLoadResult missing = manager.LoadScene(name, Ogre::RGN_DEFAULT, scene);
            EXPECT_FALSE(missing.success) << name;
            EXPECT_EQ(missing.mainEntity, nullptr) << name;
        }
        // Without a scene manager there is nowhere to build the scene, so even a file that exists
        // gives a failed result.
        EXPECT_FALSE(manager.LoadScene("MvTestHead.scene", Ogre::RGN_DEFAULT, nullptr).success);
    }
    EXPECT_EQ(MvOgreSceneResourceManager::getSingletonPtr(), nullptr);
    // The engine throws when asked for a type nobody registered, so the exception shows that the
    // registration is gone.
    EXPECT_THROW(groups._getResourceManager("SceneFile"), Ogre::Exception);
}

// Nodes, entities and lights need unique names in the engine, so the reader makes up names for
// those that have none, passing over names already in use.
TEST_F(SceneFileTest, NamelessNodesEntitiesAndLightsGetFreeNames)
{
    // The engine takes an empty name once only.
    const std::string nodes = "<node>" + Entity("MvSceneEntity1") + "</node>"
                              "<node><entity meshFile=\"MvTestHead.mesh\"/><light/></node>"
                              "<node><entity meshFile=\"MvTestHead.mesh\"/><light/><camera/></node>";
    EXPECT_TRUE(Read(Scene(nodes)));
    EXPECT_EQ(result.entityCount, 3);
    // The first entity already holds MvSceneEntity1, so the first nameless one becomes
    // MvSceneEntity2. The next is MvSceneEntity4, so the numbers can have gaps and do not count
    // the entities.
    EXPECT_TRUE(scene->hasEntity("MvSceneEntity2"));
    EXPECT_TRUE(scene->hasEntity("MvSceneEntity4"));
    EXPECT_EQ(result.lightCount, 2);
    ASSERT_EQ(result.cameras.size(), 1u);
    // A nameless camera is listed with its empty name; none is made up for it.
    EXPECT_EQ(result.cameras[0].name, "");
}

// Numbers that are not finite, turns that are no turn and placements the
// engine's bounds would overflow on are mended, each named with its file and
// node, and the rest of the scene still loads.
TEST_F(SceneFileTest, DamagedPlacementsAreMendedAndNamedWithTheFileAndNode)
{
    // One damaged transform with the placement the node should end up with and the exact messages
    // expected, in order.
    struct Case
    {
        const char* name;
        const char* transform;
        Ogre::Vector3 position;
        Ogre::Quaternion orientation;
        Ogre::Vector3 scale;
        std::vector<std::string> warnings;
    };
    const Ogre::Vector3 one = Ogre::Vector3::UNIT_SCALE;
    const Ogre::Quaternion identity = Ogre::Quaternion::IDENTITY;
    // The turn both long rotations must come down to: (0, 1e30, 0, 1e30) at length 1 is 0.7071 for
    // y and w, which is 90 degrees about y. The square of 1e30 does not fit a float, so the length
    // cannot simply be worked out in floats.
    const Ogre::Quaternion halfY(Ogre::Degree(90), Ogre::Vector3::UNIT_Y);
    const std::string where = "Scene file \"Damaged.scene\", node \"head\": ";
    // A bad position number becomes 0 and a bad scale number 1, each on its own, so (inf, 2, nan)
    // gives (0, 2, 0). One bad number in a rotation drops the whole turn with a single message.
    // "1e39" is too large for a float, while 3e38 fits but fails the later limit of 1e+15, which
    // drops the position and the scale together.
    const Case cases[] = {
        {"zero quaternion", "<rotation qx=\"0\" qy=\"0\" qz=\"0\" qw=\"0\"/>", Ogre::Vector3::ZERO, identity, one,
         {where + "the rotation is a zero quaternion; the node is not turned."}},
        {"scale not finite", "<scale x=\"nan\" y=\"1e39\" z=\"-inf\"/>", Ogre::Vector3::ZERO, identity, one,
         {where + "<scale x=\"nan\"> is not a finite number; 1 is used.",
          where + "<scale y=\"1e39\"> is not a finite number; 1 is used.",
          where + "<scale z=\"-inf\"> is not a finite number; 1 is used."}},
        {"both", "<rotation qx=\"0\" qy=\"0\" qz=\"0\" qw=\"0\"/><scale x=\"nan\" y=\"2\" z=\"2\"/>",
         Ogre::Vector3::ZERO, identity, Ogre::Vector3(1, 2, 2),
         {where + "the rotation is a zero quaternion; the node is not turned.",
          where + "<scale x=\"nan\"> is not a finite number; 1 is used."}},
        {"position not finite", "<position x=\"inf\" y=\"2\" z=\"nan\"/>", Ogre::Vector3(0, 2, 0), identity, one,
         {where + "<position x=\"inf\"> is not a finite number; 0 is used.",
          where + "<position z=\"nan\"> is not a finite number; 0 is used."}},
        {"quaternion not finite", "<rotation qx=\"nan\" qy=\"0\" qz=\"0\" qw=\"1\"/>", Ogre::Vector3::ZERO,
         identity, one, {where + "the rotation holds a number that is not finite; the node is not turned."}},
        {"angle not finite", "<rotation axisX=\"0\" axisY=\"1\" axisZ=\"0\" angle=\"inf\"/>",
         Ogre::Vector3::ZERO, identity, one,
         {where + "the rotation holds a number that is not finite; the node is not turned."}},
        {"axis without direction", "<rotation axisX=\"0\" axisY=\"0\" axisZ=\"0\" angle=\"90\"/>",
         Ogre::Vector3::ZERO, identity, one,
         {where + "the rotation has an axis without direction; the node is not turned."}},
        {"long quaternion normalised", "<rotation qx=\"0\" qy=\"1e30\" qz=\"0\" qw=\"1e30\"/>",
         Ogre::Vector3::ZERO, halfY, one, {}},
        {"long axis normalised", "<rotation axisX=\"0\" axisY=\"7\" axisZ=\"0\" angle=\"90\"/>",
         Ogre::Vector3::ZERO, halfY, one, {}},
        {"scale the bounds overflow on", "<position x=\"1\" y=\"0\" z=\"0\"/><scale x=\"3e38\" y=\"1\" z=\"1\"/>",
         Ogre::Vector3::ZERO, identity, one,
         {where + "its placement or scale in the world is beyond 1e+15; it takes its parent's."}},
    };
    // One console for all: the morphers' names live in its runtime.
    MvTesting::MvScopedConsoleEngine console;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        scene->clearScene();
        // The console is shared by all the cases, so the messages of the case before have to go
        // first.
        console.view.messages.clear();
        // The damaged node is followed by a sound one with a light, which shows that reading goes
        // on after the mending.
        ASSERT_TRUE(Read(Scene(std::string("<node name=\"head\">") + c.transform + Entity("head") +
                               "</node><node name=\"after\"><light name=\"after\"/></node>"),
                         {}, "Damaged.scene"));
        ASSERT_NE(Node("head"), nullptr);
        EXPECT_TRUE(Node("head")->getPosition().positionEquals(c.position, 1e-5f)) << Node("head")->getPosition();
        EXPECT_TRUE(Node("head")->getOrientation().equals(c.orientation, Ogre::Degree(0.01f)))
            << Node("head")->getOrientation();
        // A zero or overlong quaternion left in the node would spoil each placement worked out
        // from it, so the length is checked apart from the direction.
        EXPECT_NEAR(Node("head")->getOrientation().Norm(), 1.0f, 1e-5f);
        EXPECT_EQ(Node("head")->getScale(), c.scale);
        // Compares the order and the number of messages too. The two long rotations expect none,
        // as bringing them to length 1 loses nothing.
        EXPECT_EQ(console.view.Texts(), c.warnings);
        // Goes up by one for each message: a dropped rotation counts once, and three bad scale
        // numbers count as three.
        EXPECT_EQ(result.mendedNumbers, static_cast<int>(c.warnings.size()));
        // The head's bounds in the world are finite, and the scene read on.
        ASSERT_NE(result.mainEntity, nullptr);
        // True makes the engine work the box out anew from the node's present placement instead of
        // returning a stored one.
        const Ogre::AxisAlignedBox box = result.mainEntity->getWorldBoundingBox(true);
        // Must hold before the corners are read. It says just that the box has an extent, not that
        // its numbers are good, hence the NaN check after it.
        ASSERT_TRUE(box.isFinite());
        EXPECT_FALSE(box.getMinimum().isNaN() || box.getMaximum().isNaN());
        EXPECT_EQ(result.lightCount, 1);
    }
    // Drops the last morpher while the console still exists. The console is local and would
    // otherwise be gone before the fixture's result.
    result = MvOgreSceneLoadResult();
}

// Lights, cameras and colours are mended too, and say so, each with the node
// it is in (a node's own elements come before its children's).
TEST_F(SceneFileTest, OtherDamagedNumbersAreNamedWithTheirElement)
{
    MvTesting::MvScopedConsoleEngine console;
    // The camera of "outer" is written after the nested node "spot", yet its message is expected
    // first. The last node has no name, to show how a message refers to it.
    const std::string nodes =
        "<rotation axisX=\"0\" axisY=\"nan\" axisZ=\"0\" angle=\"90\"/>"
        "<node name=\"outer\"><node name=\"spot\"><light name=\"spot\" type=\"spot\"><normal x=\"0\" y=\"0\" z=\"0\"/>"
        "<lightRange inner=\"nan\" outer=\"0.6\" falloff=\"2\"/></light></node>"
        "<camera name=\"c\" fov=\"inf\"/></node>"
        "<node><light name=\"lamp\"><colourDiffuse r=\"-inf\" g=\"0.5\" b=\"0.5\"/></light></node>";
    ASSERT_TRUE(Read(Scene(nodes, "<environment><colourAmbient r=\"nan\" g=\"0\" b=\"0\"/></environment>"), {},
                     "Lit.scene"));
    // The order is part of the check: the environment, then the turn of all nodes, then the nodes.
    // In that turn the bad axisY alone is replaced, by 0, whereas a node's own rotation would be
    // dropped as a whole.
    const std::vector<std::string> expected = {
        "Scene file \"Lit.scene\", outside the nodes: <colourAmbient r=\"nan\"> is not a finite number; 1 is used.",
        "Scene file \"Lit.scene\", outside the nodes: <rotation axisY=\"nan\"> is not a finite number; 0 is used.",
        "Scene file \"Lit.scene\", node \"outer\": <camera fov=\"inf\"> is not a finite number; 1 is used.",
        "Scene file \"Lit.scene\", node \"spot\": the <normal> of the light \"spot\" has no direction; the light keeps "
        "its own.",
        "Scene file \"Lit.scene\", node \"spot\": <lightRange inner=\"nan\"> is not a finite number; 1 is used.",
        "Scene file \"Lit.scene\", a node without a name: <colourDiffuse r=\"-inf\"> is not a finite number; -1 is "
        "used.",
    };
    EXPECT_EQ(console.view.Texts(), expected);
    // Both lights are made in spite of their bad numbers.
    EXPECT_EQ(result.lightCount, 2);
    ASSERT_EQ(result.lights.size(), 2u);
    // The normal (0, 0, 0) cannot be brought to length 1, so it is not taken over and the light
    // keeps a usable direction.
    EXPECT_FALSE(result.lights[0]->getDerivedDirection().isNaN());
    ASSERT_EQ(result.cameras.size(), 1u);
    // With axisY read as 0 the axis is (0, 0, 0), which turns nothing, so the camera keeps the
    // orientation of its unturned node.
    EXPECT_TRUE(result.cameras[0].orientation.equals(Ogre::Quaternion::IDENTITY, Ogre::Degree(0.01f)));
}
