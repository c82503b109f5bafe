#pragma once
// Test helpers for the engine cameras: a headless engine with a scene, an
// entity with bounds and an optional skeleton, and a fake 3D client with
// fake views.

#include <string>
#include <vector>

#include <Ogre.h>

#include "OgreSupport/Inc/MvOgreCameraClient.h"
#include "OgreSupport/Inc/MvOgreRenderCamera.h"
#include "OgreSupport/testing/MvHeadlessOgre.h"

namespace SceneCamTesting {

namespace Mien = KelbruEnt::Mien;

// A triangle mesh whose bounds are the given box; with a skeleton "root"
// at the origin and its child "jaw" at (0, 1, 0), turned 90 degrees about y.
Ogre::MeshPtr MakeBoxMesh(const std::string& name, const Ogre::AxisAlignedBox& bounds, bool withSkeleton);

struct FakeView
{
    Mien::MvCameraViewport* key = nullptr;
    Mien::MvOgreRenderCamera* shown = nullptr;
    int32_t width = 640;
    int32_t height = 480;
    // "name" or "name+store" per ShowCamera call.
    std::vector<std::string> shows;
};

class FakeViews : public Mien::MvOgreCameraViews
{
public:
    uint32_t GetNumViews() override { return static_cast<uint32_t>(views.size()); }
    Mien::MvCameraViewport* GetViewKey(uint32_t index) override { return views[index].key; }
    Mien::MvOgreRenderCamera* GetShownCamera(uint32_t index) override { return views[index].shown; }
    void GetViewSize(uint32_t index, int32_t& width, int32_t& height) override
    {
        width = views[index].width;
        height = views[index].height;
    }
    void ShowCamera(uint32_t index, const Mien::MvName& name, bool store) override;

    std::vector<FakeView> views;
    // Resolves a shown name to a record, as a render window does.
    Mien::MvOgreRenderCamera* (*resolve)(const Mien::MvName&, void*) = nullptr;
    void* resolveContext = nullptr;
    Mien::MvOgreRenderCamera defaultCamera;
};

class FakeClient : public Mien::MvOgreCameraClient
{
public:
    Ogre::SceneManager* GetCameraSceneManager() override { return scene; }
    Ogre::Entity* GetCameraRenderEntity() override { return entity; }
    Mien::MvOgreCameraViews* GetCameraViews() override { return views; }

    Ogre::SceneManager* scene = nullptr;
    Ogre::Entity* entity = nullptr;
    Mien::MvOgreCameraViews* views = nullptr;
};

// A render-window camera of its own (not a studio camera) for a fake view.
Mien::MvOgreRenderCamera MakeViewCamera(Ogre::SceneManager* scene, const std::string& name,
                                        const Ogre::Vector3& targetPosition, const Ogre::Vector3& position);

inline bool Near(const Ogre::Vector3& a, const Ogre::Vector3& b, float tolerance = 1e-4f)
{
    return a.positionEquals(b, tolerance);
}

inline bool Near(const Ogre::Quaternion& a, const Ogre::Quaternion& b, float tolerance = 1e-4f)
{
    return a.equals(b, Ogre::Radian(tolerance));
}

}  // namespace SceneCamTesting
