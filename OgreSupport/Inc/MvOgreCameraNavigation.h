#pragma once
// How the mouse and the Alt and Control keys move a viewport's camera,
// without a window: when navigation starts and ends, and what one mouse
// motion or wheel turn does to the camera's nodes. Distances scale with the
// framing radius of the loaded asset, so a small head and a large room
// navigate alike.

#include <cstdint>

#include <OgreVector.h>

#include "OgreSupport/Inc/MvOgreRenderCamera.h"

MV_NAMESPACE_BEGIN

// The toolkit's key codes the rules look at.
enum MvOgreNavigationKey : int32_t
{
    kMvOgreKeyH = 72,
    kMvOgreKeyShift = 306,
    kMvOgreKeyAlt = 307,
    kMvOgreKeyControl = 308
};

// One mouse motion turned into node moves; each part applies independently.
struct MvOgreNavigationStep
{
    bool orbit = false;
    float yawDegrees = 0.0f;    // about the world's vertical axis
    float pitchDegrees = 0.0f;  // about the target node's own x axis
    bool pan = false;
    Ogre::Vector3 panOffset = Ogre::Vector3::ZERO;    // target node, its own frame
    bool dolly = false;
    Ogre::Vector3 dollyOffset = Ogre::Vector3::ZERO;  // camera node, its own frame
};

struct MvOgreMouseButtons
{
    bool left = false;
    bool middle = false;
    bool right = false;
};

class MvOgreCameraNavigation
{
public:
    // Alt alone moves the default camera; a named camera needs Ctrl+Alt.
    static bool StartsNavigation(bool altDown, bool controlDown, int32_t key, bool defaultRig);
    static bool EndsNavigation(bool altDown, int32_t key, bool defaultRig);
    // dx and dy are the pixel motion since the last event, scale the
    // framing radius.
    static MvOgreNavigationStep StepFor(int32_t dx, int32_t dy, const MvOgreMouseButtons& held, float scale);
    // The camera node's move along its own z for one wheel turn: away from
    // the target for a non-negative rotation.
    static float WheelStep(int32_t rotation, float scale);

    static void Apply(const MvOgreNavigationStep& step, const MvOgreRenderCamera& rig);
    // The default camera five radii in front of the centre, looking at it.
    static void Reset(const MvOgreRenderCamera& rig, const Ogre::Vector3& centre, float scale);

    // The navigation state; Begin and End answer whether it changed
    // (nothing changes while a transition runs).
    bool Begin(bool transitionActive);
    bool End(bool transitionActive);
    bool IsNavigating() const { return m_navigating; }

    // The last mouse position; Motion answers the step since it and
    // remembers the new one.
    void Remember(int32_t x, int32_t y);
    void Motion(int32_t x, int32_t y, int32_t& dx, int32_t& dy);

private:
    bool m_navigating = false;
    int32_t m_lastX = 0;
    int32_t m_lastY = 0;
};

MV_NAMESPACE_END
