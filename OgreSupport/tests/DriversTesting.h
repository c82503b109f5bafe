#pragma once
// Test helper for the face-to-render drivers: the runtime, a console whose
// view keeps every line, and an engine without a render system; meshes with
// poses and skeletons are built in code.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <Ogre.h>

#include "OgreSupport/testing/MvHeadlessOgre.h"
#include "console/MvConsole.h"
#include "console/testing/MvCapturingConsoleView.h"
#include "runtime/core/testing/MvCaptureListener.h"
#include "runtime/sdk/MvSDK.h"

namespace MvTesting {

using namespace KelbruEnt::Mien;

// A pose: its name and the geometry it moves (0 shared, i + 1 sub-mesh i).
struct PoseSpec
{
    std::string name;
    unsigned short target;
};

class DriversFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MvSDKStartup(&log, 6);
        MvConsole::Close();
        MvConsole::Open(MvString("/nonexistent-console-dir/"), MvString("log"), &view);
        engine = new MvHeadlessOgre;
        scene = engine->CreateSceneManager();
    }
    void TearDown() override
    {
        delete engine;
        MvConsole::Close();
        MvSDKShutdown();
    }

    std::vector<std::string> Lines() const { return view.Texts(); }
    size_t CountLines(const std::string& text) const
    {
        size_t count = 0;
        for (const std::string& line : view.Texts())
            count += line.find(text) != std::string::npos;
        return count;
    }

    // Three vertices of position only, in a buffer of their own.
    static Ogre::VertexData* MakeVertices()
    {
        Ogre::VertexData* data = new Ogre::VertexData();
        data->vertexCount = 3;
        data->vertexDeclaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
        auto buffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
            3 * sizeof(float), 3, Ogre::HardwareBuffer::HBU_STATIC);
        const float corners[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
        buffer->writeData(0, sizeof(corners), corners);
        data->vertexBufferBinding->setBinding(0, buffer);
        return data;
    }

    // With shared geometry when subMeshes is 0 (one sub-mesh then uses it),
    // else that many sub-meshes with their own vertices.
    static Ogre::MeshPtr MakeMesh(const std::string& name, unsigned short subMeshes, const std::vector<PoseSpec>& poses)
    {
        Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(name, Ogre::RGN_DEFAULT);
        if (subMeshes == 0)
        {
            mesh->sharedVertexData = MakeVertices();
            mesh->createSubMesh()->useSharedVertices = true;
        }
        for (unsigned short i = 0; i < subMeshes; ++i)
        {
            Ogre::SubMesh* sub = mesh->createSubMesh();
            sub->useSharedVertices = false;
            sub->vertexData = MakeVertices();
        }
        for (const PoseSpec& spec : poses)
            mesh->createPose(spec.target, spec.name)->addVertex(0, Ogre::Vector3(0, 0, 1));
        mesh->_setBounds(Ogre::AxisAlignedBox(0, 0, 0, 1, 1, 1));
        // Only a loaded mesh frees its vertex data when it goes.
        mesh->load();
        return mesh;
    }

    // A mesh with a skeleton of "root", "head" (under root) and "jaw" (under
    // head), the head at rest at (0, 1, 0). Each animation moves the head by
    // the given x offset over its whole length.
    Ogre::Entity* MakeSkeletalEntity(const std::string& name,
                                     const std::vector<std::pair<std::string, std::pair<float, float>>>& animations)
    {
        Ogre::SkeletonPtr skeleton =
            Ogre::SkeletonManager::getSingleton().create(name + ".skeleton", Ogre::RGN_DEFAULT, true);
        Ogre::Bone* root = skeleton->createBone("root", 0);
        Ogre::Bone* head = skeleton->createBone("head", 1);
        root->addChild(head);
        head->setPosition(0, 1, 0);
        head->addChild(skeleton->createBone("jaw", 2));
        skeleton->setBindingPose();
        for (const auto& [animation, spec] : animations)
        {
            Ogre::Animation* made = skeleton->createAnimation(animation, spec.first);
            Ogre::NodeAnimationTrack* track = made->createNodeTrack(1, head);
            track->createNodeKeyFrame(0)->setTranslate(Ogre::Vector3(spec.second, 0, 0));
            track->createNodeKeyFrame(spec.first)->setTranslate(Ogre::Vector3(spec.second, 0, 0));
        }
        Ogre::MeshPtr mesh = MakeMesh(name + ".mesh", 0, {});
        mesh->setSkeletonName(skeleton->getName());
        return scene->createEntity(mesh);
    }

    MvCaptureListener log;
    MvCapturingConsoleView view;
    MvHeadlessOgre* engine = nullptr;
    Ogre::SceneManager* scene = nullptr;
};

}  // namespace MvTesting
