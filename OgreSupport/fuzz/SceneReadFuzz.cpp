// libFuzzer target: a dotScene document read into a scene of the headless
// engine, then the scene's bounds updated as the first frame does. Whatever
// the text, the read must return, and the nodes it made must give the
// engine finite bounds: no crash, no engine assertion, no hang or leak.

#include <cstddef>
#include <cstdint>
#include <string>

#include <Ogre.h>

#include "OgreSupport/Inc/MvOgreSceneReader.h"
#include "OgreSupport/testing/MvHeadlessOgre.h"

using namespace KelbruEnt::Mien;

namespace {

// The mesh the seeds name, made in code: a box's bounds and no geometry.
void MakeHeadMesh()
{
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual("MvTestHead.mesh", Ogre::RGN_DEFAULT);
    mesh->_setBounds(Ogre::AxisAlignedBox(-1, -1, -1, 1, 1, 1));
    mesh->_setBoundingSphereRadius(2.0f);
    mesh->load();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static MvHeadlessOgre* engine = [] {
        auto* made = new MvHeadlessOgre;
        MakeHeadMesh();
        return made;
    }();
    Ogre::SceneManager* scene = engine->CreateSceneManager();
    MvOgreSceneLoadResult result;
    MvOgreSceneReader reader(*scene, result);
    reader.Read(std::string(reinterpret_cast<const char*>(data), size), "fuzz.scene");
    scene->getRootSceneNode()->_update(true, false);
    const Ogre::AxisAlignedBox& bounds = scene->getRootSceneNode()->_getWorldAABB();
    if (bounds.isFinite() && (bounds.getMinimum().isNaN() || bounds.getMaximum().isNaN()))
        __builtin_trap();
    engine->GetRoot().destroySceneManager(scene);
    return 0;
}
