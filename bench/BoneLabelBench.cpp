// Bone labels without a render system, each as an alternated ratio in one
// run (the "ratio" counter):
// - 100 labels whose captions change every frame against the same labels
//   with unchanged captions (the glyph quads rebuilt against left alone);
// - a 100-bone skeleton animating with its labels hidden against the same
//   skeleton without a label manager (the target is at most 1.2).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <Ogre.h>
#include <Overlay/OgreFont.h>
#include <Overlay/OgreFontManager.h>

#include "MvBenchRatio.h"
#include "OgreSupport/Inc/MvOgreBillboardText.h"
#include "OgreSupport/Inc/MvOgreSkeletonVisualizationManager.h"
#include "OgreSupport/testing/MvHeadlessOgre.h"

using namespace KelbruEnt::Mien;

namespace {

// An engine font made in code: every printable byte a glyph.
class BenchFont : public Ogre::ManualResourceLoader
{
public:
    // Registers a manually loaded font under the name the labels ask for, so it has to exist
    // before the first label is made. It needs the engine's FontManager, so a MvHeadlessOgre must
    // be alive first.
    BenchFont()
    {
        // Ogre keeps the loader as a plain pointer, so this object must stay in place for as long
        // as the font can still be loaded.
        m_font = Ogre::FontManager::getSingleton().create("Arial", Ogre::RGN_DEFAULT, true, this);
        m_font->setType(Ogre::FT_IMAGE);
    }
    // Ogre calls this when the font is first loaded, not when it is created. The glyphs lie on a
    // grid of 16 by 16 square cells with no real image behind them, as layout needs just the
    // coordinates.
    void loadResource(Ogre::Resource* resource) override
    {
        auto* font = static_cast<Ogre::Font*>(resource);
        // Codes 33 to 126, so the space gets no glyph here. Code 65, for example, is column 1 and
        // row 4: u runs from 0.0625 to 0.125 and v from 0.25 to 0.3125.
        for (Ogre::Font::CodePoint code = 33; code < 127; ++code)
            font->setGlyphTexCoords(code, (code % 16) / 16.0f, (code / 16) / 16.0f, (code % 16 + 1) / 16.0f,
                                    (code / 16 + 1) / 16.0f, 0.5f);
        font->_setMaterial(Ogre::MaterialManager::getSingleton().create("BenchFontMaterial", Ogre::RGN_DEFAULT));
    }

private:
    Ogre::FontPtr m_font;
};

// Asks each label for its render operation, as a renderer would. Both timed halves call setCaption
// and then this, so rebuilding the quads is counted whichever of the two calls does it.
void Render(std::vector<std::unique_ptr<MvOgreBillboardText>>& labels)
{
    Ogre::RenderOperation operation;
    for (auto& label : labels)
        label->getRenderOperation(operation);
    benchmark::DoNotOptimize(operation.vertexData);
}

void BM_HundredLabelsChangingAgainstStaticCaptions(benchmark::State& state)
{
    // Locals are destroyed in reverse, so the labels go first, then the font, then the engine.
    // Keep the declarations in this order.
    MvHeadlessOgre engine;
    BenchFont font;
    std::vector<std::unique_ptr<MvOgreBillboardText>> changing;
    std::vector<std::unique_ptr<MvOgreBillboardText>> still;
    const std::string caption = "jaw_lower\nPosition: 0.1 2.5 -0.25\nOrientation: 1 0 0 0\nScale: 1 1 1";
    for (int k = 0; k < 100; ++k)
    {
        changing.push_back(std::make_unique<MvOgreBillboardText>("changing" + std::to_string(k), caption,
                                                                 Ogre::Vector3::UNIT_SCALE, "Arial", 1.0f));
        still.push_back(std::make_unique<MvOgreBillboardText>("still" + std::to_string(k), caption,
                                                              Ogre::Vector3::UNIT_SCALE, "Arial", 1.0f));
    }
    int frame = 0;
    ReportAlternatingRatio(
        state,
        [&] {
            // The added digit runs 1 to 9 and then 0, so two frames in a row never share a caption
            // while its length stays the same. The string is built once per frame for all 100
            // labels.
            const std::string moved = caption + std::to_string(++frame % 10);
            for (auto& label : changing)
                label->setCaption(moved);
            Render(changing);
        },
        [&] {
            // The unchanged labels get a setCaption call too, so the ratio shows the cost of new
            // text and not of an extra call.
            for (auto& label : still)
                label->setCaption(caption);
            Render(still);
        });
}
BENCHMARK(BM_HundredLabelsChangingAgainstStaticCaptions)->Unit(benchmark::kMicrosecond);

// A mesh of one triangle bound to the first of a chain of bones.
Ogre::Entity* MakeRig(Ogre::SceneManager& scene, const std::string& name, int bones)
{
    // Made by hand, so no skeleton file is looked for. The mesh finds it below by name, which is
    // why both use the same resource group.
    Ogre::SkeletonPtr skeleton =
        Ogre::SkeletonManager::getSingleton().create(name + ".skeleton", Ogre::RGN_DEFAULT, true);
    Ogre::Bone* parent = nullptr;
    // Bones get the handles 0, 1, 2 and so on in order of creation, and getBone(k) and the vertex
    // assignments rely on that. Each sits one unit above its parent, so bone 99 rests at height
    // 100.
    for (int k = 0; k < bones; ++k)
    {
        Ogre::Bone* bone = skeleton->createBone("bone" + std::to_string(k));
        if (parent)
            parent->addChild(bone);
        bone->setPosition(0, 1, 0);
        parent = bone;
    }
    // The binding pose is taken once all bones are linked and placed; a bone moved later counts as
    // displaced from it.
    skeleton->setBindingPose();
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(name + ".mesh", Ogre::RGN_DEFAULT);
    Ogre::SubMesh* sub = mesh->createSubMesh();
    sub->useSharedVertices = false;
    // The submesh takes ownership of this vertex data and deletes it.
    sub->vertexData = new Ogre::VertexData();
    sub->vertexData->vertexCount = 3;
    sub->vertexData->vertexDeclaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    // 12 bytes per vertex is the one FLOAT3 position declared above; three of them make the 36
    // bytes of corners.
    auto buffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(12, 3,
                                                                               Ogre::HardwareBuffer::HBU_STATIC);
    const float corners[9] = {0, 0, 0, 10, 0, 0, 0, 10, 0};
    buffer->writeData(0, sizeof(corners), corners);
    sub->vertexData->vertexBufferBinding->setBinding(0, buffer);
    // Ogre does not work out bounds for a mesh built by hand, so they are given here.
    mesh->_setBounds(Ogre::AxisAlignedBox(0, 0, 0, 10, 10, 1));
    mesh->setSkeletonName(skeleton->getName());
    for (unsigned int vertex = 0; vertex < 3; ++vertex)
        sub->addBoneAssignment(Ogre::VertexBoneAssignment{vertex, 0, 1.0f});
    mesh->_compileBoneAssignments();
    mesh->load();
    Ogre::Entity* entity = scene.createEntity(mesh);
    scene.getRootSceneNode()->createChildSceneNode()->attachObject(entity);
    // Ogre resets bones that are not manually controlled when it applies animation state, which
    // would discard the orientations Animate sets. The entity has its own skeleton instance, so
    // the flag stays with this rig.
    for (int k = 0; k < bones; ++k)
        entity->getSkeleton()->getBone(k)->setManuallyControlled(true);
    return entity;
}

// Every bone turns a little; the skeleton updates its transforms.
void Animate(Ogre::Entity* entity, float angle)
{
    Ogre::SkeletonInstance* skeleton = entity->getSkeleton();
    // The orientation is relative to the parent, so turns add up along the chain: at an angle of
    // 0.001 the hundredth bone is turned by 0.1 radians in all.
    for (unsigned short k = 0; k < skeleton->getNumBones(); ++k)
        skeleton->getBone(k)->setOrientation(Ogre::Quaternion(Ogre::Radian(angle), Ogre::Vector3::UNIT_Z));
    // No frame is rendered here, so the derived transforms have to be brought up to date by hand.
    skeleton->_updateTransforms();
}

void BM_HiddenLabelsAgainstNoLabelManager(benchmark::State& state)
{
    MvHeadlessOgre engine;
    BenchFont font;
    Ogre::SceneManager* scene = engine.CreateSceneManager();
    Ogre::Entity* labelled = MakeRig(*scene, "labelled", 100);
    Ogre::Entity* plain = MakeRig(*scene, "plain", 100);
    {
        // The inner scope ends the manager's life while the engine and the scene still exist.
        MvOgreSkeletonVisualizationManager manager;
        // Without labels both halves would time the same thing, so the benchmark gives up instead
        // of reporting a ratio near 1.
        if (!manager.AddSkeleton(labelled))
        {
            state.SkipWithError("no labels");
            return;
        }
        float angle = 0;
        // The second half reuses the angle the first one advanced, so both rigs do the same bone
        // work and differ just in having a label manager.
        ReportAlternatingRatio(
            state, [&] { Animate(labelled, angle += 0.001f); }, [&] { Animate(plain, angle); });
        // The labels go before the scene.
        scene->destroyEntity(labelled);
    }
}
BENCHMARK(BM_HiddenLabelsAgainstNoLabelManager)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
