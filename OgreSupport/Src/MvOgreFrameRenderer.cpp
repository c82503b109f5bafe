/*
 * Renders one frame of a scene into an off-screen texture and writes it to an image file. The
 * request either names a camera record or keeps the default name, which selects a default render
 * camera that is made on first use and then stays in the scene. The size is checked before the
 * texture is made, and the texture lives under one fixed name that is cleared before and after the
 * render. An engine exception during the render ends as a console error and a false result.
 */
#include "OgreSupport/Inc/MvOgreFrameRenderer.h"

#include <string>

#include <GL/gl.h>
#include <Ogre.h>

#include "OgreSupport/Inc/MvOgreCameraManager.h"
#include "OgreSupport/Inc/MvOgreHelpers.h"
#include "OgreSupport/Inc/MvOgreRenderCamera.h"
#include "console/MvConsoleLog.h"
#include "session/MvPreviewRecords.h"
#include "ui/controls/MvUiPalette.h"

MV_NAMESPACE_BEGIN

namespace {

// Engines without a way to ask keep to the smallest maximum that every
// current desktop GPU and Mesa's software rasteriser offer.
constexpr int32_t kFallbackMaxTextureSize = 8192;

// Does nothing when the texture manager or the texture is absent, so it can run both before the
// texture is made and after a failed creation.
void RemoveFrameTexture()
{
    Ogre::TextureManager* textures = Ogre::TextureManager::getSingletonPtr();
    if (!textures)
        return;
    if (textures->resourceExists(kMvFrameRenderTextureName, kMvFrameRenderTextureGroup))
        textures->remove(kMvFrameRenderTextureName, kMvFrameRenderTextureGroup);
}

// Removes the frame texture however the render ends.
struct FrameTextureGuard
{
    // Clears a texture left under the same name, because createManual throws when the name is
    // already taken in the group.
    FrameTextureGuard() { RemoveFrameTexture(); }
    ~FrameTextureGuard()
    {
        // A destructor is noexcept by default, so an exception leaving it would end the program;
        // it may also be running while another exception unwinds.
        try
        {
            RemoveFrameTexture();
        }
        catch (const Ogre::Exception& e)
        {
            MvConsoleError("%s", e.getFullDescription().c_str());
        }
    }
};

Ogre::ColourValue ViewportBackground(const MvOgreFrameSource& source)
{
    if (source.hasSceneBackground)
        return source.sceneBackground;
    // Without a scene background the palette colour is used, its channels scaled from 0..255 to
    // 0..1: a red of 51 becomes 0.2.
    const wxColour& colour = MvPaletteColour(MvPaletteEntry::BaseColour1);
    return Ogre::ColourValue(colour.Red() / 255.0f, colour.Green() / 255.0f, colour.Blue() / 255.0f, 1.0f);
}

}  // namespace

Ogre::Camera* MvGetDefaultRenderCamera(Ogre::SceneManager* scene)
{
    if (!scene)
        return nullptr;
    try
    {
        // hasCamera is asked first because getCamera throws for an unknown name.
        return scene->hasCamera(kMvDefaultRenderCameraName) ? scene->getCamera(kMvDefaultRenderCameraName) : nullptr;
    }
    catch (const Ogre::Exception&)
    {
        return nullptr;
    }
}

Ogre::Camera* MvGetOrCreateDefaultRenderCamera(Ogre::SceneManager* scene, const Ogre::Vector3& assetCentre,
                                               float assetSize)
{
    // An existing camera is returned as it stands: a later call with another centre or size does
    // not move it.
    if (Ogre::Camera* camera = MvGetDefaultRenderCamera(scene))
        return camera;
    Ogre::Camera* camera = nullptr;
    try
    {
        camera = MvOgreHelpers::CreateCamera(scene, kMvDefaultRenderCameraName);
        if (!camera)
            return nullptr;
        const std::string name = kMvDefaultRenderCameraName;
        // The camera hangs from two nodes: a target node at the asset's centre and a child node
        // that carries the distance. Turning the target node would therefore swing the camera
        // around the asset.
        Ogre::SceneNode* target = scene->getRootSceneNode()->createChildSceneNode(
            name + kMvCameraTargetNodeSuffix, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
        target->setFixedYawAxis(true, Ogre::Vector3::UNIT_Y);
        Ogre::SceneNode* node =
            target->createChildSceneNode(name + kMvCameraNodeSuffix, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
        node->setFixedYawAxis(true, Ogre::Vector3::UNIT_Y);
        node->attachObject(camera);
        target->setPosition(assetCentre);
        target->setOrientation(Ogre::Quaternion::IDENTITY);
        // An Ogre camera looks along its negative Z axis, so moving it along positive Z leaves it
        // facing the centre. An asset size of 2 puts it 10 units away.
        node->translate(Ogre::Vector3(0.0f, 0.0f, 5.0f * assetSize), Ogre::Node::TS_PARENT);
    }
    catch (const Ogre::Exception& e)
    {
        MvConsoleError("%s", e.getFullDescription().c_str());
    }
    return camera;
}

int32_t MvGetMaxRenderTextureSize(Ogre::Root* root)
{
    Ogre::RenderSystem* system = root ? root->getRenderSystem() : nullptr;
    if (system && system->getName().find("OpenGL") != std::string::npos)
    {
        // If the query leaves this at 0, the fallback maximum is returned instead.
        GLint size = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
        if (size > 0)
            return size;
    }
    return kFallbackMaxTextureSize;
}

bool MvRenderFrameToFile(const MvOgreFrameSource& source, const MvRenderFrameRequest& request)
{
    if (!source.root || !source.scene)
        return false;
    try
    {
        Ogre::Camera* camera = nullptr;
        bool fixedAspect = false;
        float aspect = 0.0f;
        if (request.cameraName == MvName())
        {
            camera = MvGetOrCreateDefaultRenderCamera(source.scene, source.assetCentre, source.assetSize);
            if (!camera)
            {
                MvConsoleError("Could not find or create the default render camera!");
                return false;
            }
            // The lens is set again for every render, so changes to the console variables since
            // the camera was made take effect. A camera from a record keeps its own lens.
            camera->setFOVy(Ogre::Degree(MvOgreHelpers::GetFloatVariable("ogre_default_fov", 45.0f)));
            camera->setNearClipDistance(MvOgreHelpers::GetFloatVariable("ogre_default_near_clip_distance", 0.5f));
            camera->setFarClipDistance(MvOgreHelpers::GetFloatVariable("ogre_default_far_clip_distance", 10000.0f));
        }
        else
        {
            MvOgreRenderCamera* record = source.cameras ? source.cameras->FindRenderCamera(request.cameraName) : nullptr;
            if (!record || !record->camera)
            {
                if (request.cameraName == kMvDefaultCameraName)
                    MvConsoleError("Specifying the default camera [\"%s\"] is not allowed because default cameras are "
                                   "viewport specific. To use the default render camera, omit the -camera argument to "
                                   "the render command.",
                                   kMvDefaultCameraName);
                else
                    MvConsoleError("Could not find the specified camera [\"%s\"] while attempting to render a frame "
                                   "to a file!",
                                   request.cameraName.GetAsCstr());
                return false;
            }
            camera = record->camera;
            fixedAspect = record->fixedAspectRatio;
            aspect = record->aspectRatio;
        }

        const int32_t maximum = MvGetMaxRenderTextureSize(source.root);
        // Each side is tested by itself: with a maximum of 8192, 8192 by 1 passes and 8193 by 1
        // fails. The lower bound also keeps a negative size from turning into a huge unsigned one
        // in the casts below.
        if (request.width < 1 || request.height < 1 || request.width > maximum || request.height > maximum)
        {
            MvConsoleError("Cannot render a frame of %d by %d pixels: the width and the height must be between 1 and "
                           "%d.",
                           request.width, request.height, maximum);
            return false;
        }

        // Declared before the texture pointer and so destroyed after it: on every way out the
        // local reference goes first, then the guard removes the texture from the manager.
        FrameTextureGuard guard;
        Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
            kMvFrameRenderTextureName, kMvFrameRenderTextureGroup, Ogre::TEX_TYPE_2D,
            static_cast<Ogre::uint>(request.width), static_cast<Ogre::uint>(request.height), 0, Ogre::PF_A8R8G8B8,
            Ogre::TU_RENDERTARGET, nullptr, false, request.fsaaLevel, "");
        Ogre::RenderTarget* target = texture->getBuffer()->getRenderTarget();
        Ogre::Viewport* viewport = target->addViewport(camera, 0, 0.0f, 0.0f, 1.0f, 1.0f);
        viewport->setBackgroundColour(ViewportBackground(source));
        // Without a fixed ratio the camera follows the image: 1920 by 1080 gives about 1.78, where
        // integer division would give 1. A fixed ratio is kept even if the image has another
        // shape.
        camera->setAspectRatio(fixedAspect ? aspect
                                           : static_cast<float>(request.width) / static_cast<float>(request.height));
        // The target has to be drawn before it is written, since the file receives its current
        // contents.
        target->update(true);
        target->writeContentsToFile(request.fileName.GetData());
        return true;
    }
    catch (const Ogre::Exception& e)
    {
        MvConsoleError("%s", e.getFullDescription().c_str());
        return false;
    }
}

MV_NAMESPACE_END
