#pragma once
// An engine without a render system for tests: meshes, poses, skeletons,
// scene nodes and overlays can be built and serialised in code, nothing draws.

#include <memory>
#include <string>

#include "runtime/core/MvNamespace.h"

namespace Ogre {
class DefaultHardwareBufferManager;
class LogManager;
class OverlaySystem;
class Root;
class SceneManager;
}

MV_NAMESPACE_BEGIN

class MvHeadlessOgre
{
public:
    // The engine's log goes nowhere; the default material is set up so that
    // entities can be made.
    MvHeadlessOgre();
    ~MvHeadlessOgre();
    MvHeadlessOgre(const MvHeadlessOgre&) = delete;
    MvHeadlessOgre& operator=(const MvHeadlessOgre&) = delete;

    Ogre::Root& GetRoot() { return *m_root; }
    // A fresh scene manager, destroyed with the engine.
    Ogre::SceneManager* CreateSceneManager();

private:
    Ogre::LogManager* m_logManager = nullptr;
    Ogre::Root* m_root = nullptr;
    Ogre::OverlaySystem* m_overlaySystem = nullptr;
    Ogre::DefaultHardwareBufferManager* m_bufferManager = nullptr;
};

MV_NAMESPACE_END
