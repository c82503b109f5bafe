/*
 * Builds what the camera tests need in code, without model files: a one-triangle mesh with chosen
 * bounds and an optional skeleton, a camera hung on a pair of nodes, and the fake views' answer to
 * a request to show a camera. The meshes and skeletons go into the engine's own managers, so an
 * engine must be running first and each name must still be free there.
 */
#include "SceneCamTesting.h"

namespace SceneCamTesting {

Ogre::MeshPtr MakeBoxMesh(const std::string& name, const Ogre::AxisAlignedBox& bounds, bool withSkeleton)
{
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(name, Ogre::RGN_DEFAULT);
    Ogre::SubMesh* sub = mesh->createSubMesh();
    sub->useSharedVertices = false;
    sub->vertexData = new Ogre::VertexData();
    sub->vertexData->vertexCount = 3;
    sub->vertexData->vertexDeclaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    auto buffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(3 * sizeof(float), 3,
                                                                                Ogre::HardwareBuffer::HBU_STATIC);
    const Ogre::Vector3 low = bounds.getMinimum();
    const Ogre::Vector3 high = bounds.getMaximum();
    // The three corners touch both ends of the box on each axis, so the triangle really spans the
    // given bounds.
    const float corners[9] = {low.x, low.y, low.z, high.x, low.y, low.z, low.x, high.y, high.z};
    buffer->writeData(0, sizeof(corners), corners);
    sub->vertexData->vertexBufferBinding->setBinding(0, buffer);
    // A mesh made by hand gets no bounds from its vertices, so they are set here; false adds no
    // padding.
    mesh->_setBounds(bounds, false);
    if (withSkeleton)
    {
        const std::string skeletonName = name + ".skeleton";
        Ogre::SkeletonPtr skeleton = Ogre::SkeletonManager::getSingleton().create(skeletonName, Ogre::RGN_DEFAULT, true);
        Ogre::Bone* root = skeleton->createBone("root");
        Ogre::Bone* jaw = skeleton->createBone("jaw");
        root->addChild(jaw);
        jaw->setPosition(0, 1, 0);
        jaw->setOrientation(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y));
        // Comes after the bones are placed, because it stores their present placement as the one a
        // reset returns to.
        skeleton->setBindingPose();
        mesh->setSkeletonName(skeletonName);
    }
    return mesh;
}

void FakeViews::ShowCamera(uint32_t index, const Mien::MvName& name, bool store)
{
    views[index].shows.push_back(std::string(name.GetAsCstr()) + (store ? "+store" : ""));
    Mien::MvOgreRenderCamera* record = resolve ? resolve(name, resolveContext) : nullptr;
    // Without a resolver, or when it finds no record, the view falls back to the default camera.
    views[index].shown = record ? record : &defaultCamera;
}

Mien::MvOgreRenderCamera MakeViewCamera(Ogre::SceneManager* scene, const std::string& name,
                                        const Ogre::Vector3& targetPosition, const Ogre::Vector3& position)
{
    Mien::MvOgreRenderCamera record;
    record.camera = scene->createCamera(name);
    record.camera->setNearClipDistance(2.5f);
    record.camera->setFarClipDistance(750.0f);
    record.targetNode = scene->getRootSceneNode()->createChildSceneNode(name + "_target");
    record.targetNode->setPosition(targetPosition);
    record.cameraNode = record.targetNode->createChildSceneNode(name + "_node");
    // Relative to the target node, which is not turned: the camera stands at the sum of both
    // positions.
    record.cameraNode->setPosition(position);
    record.cameraNode->setOrientation(Ogre::Quaternion(Ogre::Degree(20), Ogre::Vector3::UNIT_X));
    record.cameraNode->attachObject(record.camera);
    return record;
}

}  // namespace SceneCamTesting
