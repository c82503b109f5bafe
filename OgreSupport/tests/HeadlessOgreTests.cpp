/*
 * Checks that the headless engine can hold a scene with an entity built from a mesh made in code,
 * and that it can be started and stopped twice in one process.
 */
#include <gtest/gtest.h>

#include <Ogre.h>

#include "OgreSupport/Inc/MvOgreErrorReport.h"
#include "OgreSupport/testing/MvHeadlessOgre.h"

using namespace KelbruEnt::Mien;

namespace {

// An engine must be running, as the mesh and buffer managers are its singletons.
Ogre::MeshPtr MakeTriangle(const char* name)
{
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(name, Ogre::RGN_DEFAULT);
    Ogre::SubMesh* sub = mesh->createSubMesh();
    sub->useSharedVertices = false;
    sub->vertexData = new Ogre::VertexData();
    sub->vertexData->vertexCount = 3;
    sub->vertexData->vertexDeclaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    auto buffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        3 * sizeof(float), 3, Ogre::HardwareBuffer::HBU_STATIC);
    const float corners[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    buffer->writeData(0, sizeof(corners), corners);
    sub->vertexData->vertexBufferBinding->setBinding(0, buffer);
    // A manual mesh does not work out its bounds from the vertices, so they are given to match the
    // corners.
    mesh->_setBounds(Ogre::AxisAlignedBox(0, 0, 0, 1, 1, 0));
    return mesh;
}

}  // namespace

TEST(HeadlessOgreTests, BuildsAnEntityFromACodeMadeMeshAndTearsDownTwice)
{
    // The engine is destroyed at the end of each round. The second round reuses the mesh name, so
    // leftovers of the first would show.
    for (int round = 0; round < 2; ++round) {
        MvHeadlessOgre engine;
        Ogre::SceneManager* scene = engine.CreateSceneManager();
        Ogre::Entity* entity = scene->createEntity(MakeTriangle("triangle.mesh"));
        ASSERT_EQ(entity->getNumSubEntities(), 1u);
        scene->getRootSceneNode()->attachObject(entity);
    }
}
