#pragma once
// Test helper: a session with a new actor (the commands' fixture) beside the
// GL engine, and a 3D client whose owner operations count their calls. The
// test head, loaded by the client, is the asset.

#include <string>

#include <Ogre.h>

#include "OgreSupport/Inc/MvOgreClient.h"
#include "OgreSupport/Inc/MvOgreMorpher.h"
#include "OgreSupport/Inc/MvOgreRenderEngine.h"
#include "OgreSupport/testing/MvGLOgre.h"
#include "OgreSupport/testing/MvTestAsset.h"
#include "commands/tests/CommandsTesting.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "session/MvSessionProxySliders.h"

namespace MvTesting {

class CountingClient : public MvOgreClient
{
public:
    MvActor* GetActor() override { return actor; }
    MvWidgetMediator* GetMediator() const override { return nullptr; }
    void RedrawViewports() override { ++redraws; }
    bool AreViewportsIdle() override { return idle; }
    void OnFrameRendered() override { ++frames; }
    void RefreshViewportWorkspaceChoices() override { ++refreshes; }

    MvActor* actor = nullptr;
    int refreshes = 0;
    bool idle = true;
    int redraws = 0;
    int frames = 0;
};

// One client for the test program: the engine starts once (the client's
// destruction stops it), each test gets the scene cleared.
class OgreClientFixture : public CommandsFixture
{
protected:
    static void TearDownTestSuite()
    {
        delete Shared();
        Shared() = nullptr;
    }
    void SetUp() override
    {
        CommandsFixture::SetUp();
        if (!MvGLOgre::Get())
            GTEST_SKIP() << "no display for the GL render system";
        if (!Shared())
            Shared() = new CountingClient;
        client = Shared();
        ASSERT_EQ(Run("newactor -name \"Head\""), MvCommandResult::Success);
        client->actor = session->GetActor();
        client->idle = true;
        client->redraws = 0;
        client->frames = 0;
        client->refreshes = 0;
    }
    void TearDown() override
    {
        if (client)
        {
            client->actor = nullptr;
            client->ClearScene();
            MvOgreRenderEngine::SetDeviceLost(false);
        }
        client = nullptr;
        CommandsFixture::TearDown();
    }
    static CountingClient*& Shared()
    {
        static CountingClient* shared = nullptr;
        return shared;
    }

    // The test head loaded by the client, with its morpher.
    void LoadHead()
    {
        MvOgreRenderEngine::SetupResourceGroups(MvTestAssetFolder().c_str(), {});
        ASSERT_TRUE(client->LoadRenderAsset(MvString("MvTestHead")));
        ASSERT_NE(client->GetEntity(), nullptr);
        ASSERT_NE(client->GetMorpher(), nullptr);
        client->redraws = 0;
        client->frames = 0;
    }

    void AddNode(MvFaceGraphNode* node, const std::string& name, const std::vector<std::string>& properties)
    {
        node->SetName(name.c_str());
        for (uint32_t i = 0; i < properties.size() && i < node->GetNumUserProperties(); ++i)
        {
            MvFaceGraphNodeUserProperty property = node->GetUserProperty(i);
            property.SetStringValue(MvString(properties[i].c_str()));
            node->ReplaceUserProperty(property);
        }
        session->GetActor()->GetFaceGraph().AddNode(node);
    }
    void AddMorphNode(const std::string& name, const std::string& target)
    {
        AddNode(new MvMorphTargetNode, name, {target});
    }

    // Compiles, sets each named node's slider to replace with the value and
    // evaluates the instance.
    void Evaluate(const std::vector<std::pair<std::string, float>>& sliders)
    {
        ASSERT_TRUE(MvSessionProxy::CompileFaceGraph());
        for (const auto& [name, value] : sliders)
            ASSERT_TRUE(MvSessionProxy::SetFaceGraphNodeSliderValue(MvName(name.c_str()), value, RO_Replace));
        ASSERT_TRUE(MvSessionProxy::EvaluateAtTime(0.0f));
    }

    // The influence the morpher wrote for the pose (its first reference).
    float Influence(const char* pose) const
    {
        const MvOgreMorpher* morpher = client->GetMorpher();
        const int32_t index = morpher->FindMorphTarget(MvName(pose));
        if (index < 0 || morpher->GetMorphTarget(static_cast<uint32_t>(index)).references.IsEmpty())
            return -1.0f;
        return *morpher->GetMorphTarget(static_cast<uint32_t>(index)).references[0].influence;
    }

    CountingClient* client = nullptr;
};

}  // namespace MvTesting
