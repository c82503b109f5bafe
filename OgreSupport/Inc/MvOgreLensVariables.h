#pragma once
// The three console variables that set the default lens of the viewport
// cameras: ogre_default_fov, ogre_default_near_clip_distance and
// ogre_default_far_clip_distance. A value outside its range is reported
// and the variable set back to its previous value without calling back
// again; an accepted value goes to the receiver.

#include "runtime/core/MvNamespace.h"

namespace Ogre { class Camera; }

MV_NAMESPACE_BEGIN

class MvConsoleVariable;

enum class MvOgreLensSetting
{
    Fov,       // degrees, 0 < v < 180
    NearClip,  // 0 < v < 500000
    FarClip    // 0 <= v < 500000; 0 is the engine's infinite far plane
};

// The 3D client: it hands accepted values to its owner, which applies them
// to every viewport camera, and runs the per-frame transfer.
class MvOgreDefaultLensReceiver
{
public:
    virtual ~MvOgreDefaultLensReceiver() = default;
    virtual void OnDefaultLensChanged(MvOgreLensSetting setting, float value) = 0;
};

// False for NaN and for values outside the setting's range.
bool MvIsLensValueAccepted(MvOgreLensSetting setting, float value);

// One accepted value on one camera (the field of view given in degrees).
void MvApplyLensSetting(Ogre::Camera& camera, MvOgreLensSetting setting, float value);

// Binds the three variables' change callbacks to the receiver for its
// lifetime; the destructor unbinds them. Variables that do not exist are
// left out.
class MvOgreLensVariables
{
public:
    explicit MvOgreLensVariables(MvOgreDefaultLensReceiver& receiver);
    ~MvOgreLensVariables();
    MvOgreLensVariables(const MvOgreLensVariables&) = delete;
    MvOgreLensVariables& operator=(const MvOgreLensVariables&) = delete;

    void OnFovChanged(MvConsoleVariable& variable);
    void OnNearClipChanged(MvConsoleVariable& variable);
    void OnFarClipChanged(MvConsoleVariable& variable);

private:
    void Check(MvConsoleVariable& variable, MvOgreLensSetting setting);

    MvOgreDefaultLensReceiver& m_receiver;
};

MV_NAMESPACE_END
