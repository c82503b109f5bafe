// The client's debug views and renderer settings.
#include <Ogre.h>

#include "OgreSupport/Inc/MvOgreClient.h"
#include "OgreSupport/Inc/MvOgreDebugDrawer.h"
#include "OgreSupport/Inc/MvOgreDebugPasses.h"
#include "OgreSupport/Inc/MvOgreFrameListener.h"
#include "OgreSupport/Inc/MvOgreGradientColoredRectangle2D.h"
#include "OgreSupport/Inc/MvOgreLensVariables.h"
#include "OgreSupport/Inc/MvOgreRendererSettings.h"
#include "OgreSupport/Inc/MvOgreSkeletonVisualizationManager.h"
#include "ui/widgets/framework/MvConfig.h"

MV_NAMESPACE_BEGIN

namespace {

// Hands accepted lens values to the client's owner, which applies them to
// every viewport camera, and runs the transfer.
class ClientLens : public MvOgreDefaultLensReceiver
{
public:
    // m_client is declared before m_variables and so is set first; a value reported while the
    // variables are being built finds a valid client.
    explicit ClientLens(MvOgreClient& client) : m_client(client), m_variables(*this) {}
    void OnDefaultLensChanged(MvOgreLensSetting setting, float value) override
    {
        switch (setting)
        {
        case MvOgreLensSetting::Fov: m_client.SetDefaultFov(value); break;
        case MvOgreLensSetting::NearClip: m_client.SetDefaultNearClip(value); break;
        case MvOgreLensSetting::FarClip: m_client.SetDefaultFarClip(value); break;
        }
        // Runs after the switch, so the transfer and redraw use the new lens value.
        m_client.UpdateFromFaceGraph();
    }

private:
    MvOgreClient& m_client;
    MvOgreLensVariables m_variables;
};

}  // namespace

void MvOgreClient::StartDebugViews(Ogre::Root& root)
{
    m_frameListener = MvOgreOwned<Ogre::FrameListener>(new MvOgreFrameListener(this),
                                                       [](Ogre::FrameListener* listener) { delete listener; });
    // Ogre keeps a plain pointer, so StopDebugViews removes the listener from the root before it
    // frees it.
    root.addFrameListener(m_frameListener.get());
    m_lens = MvOgreOwned<MvOgreDefaultLensReceiver>(new ClientLens(*this),
                                                     [](MvOgreDefaultLensReceiver* lens) { delete lens; });
    // One manager serves the process. Nothing here stores the pointer: it is reached through
    // getSingletonPtr, and StopDebugViews deletes it that way.
    if (!MvOgreSkeletonVisualizationManager::getSingletonPtr())
        new MvOgreSkeletonVisualizationManager();
}

void MvOgreClient::StopDebugViews(Ogre::Root& root)
{
    // The lens goes first, so a changed lens value can no longer start a transfer while the other
    // views are taken down.
    m_lens.reset();
    // Before the scene goes: the drawer and the labels leave it themselves.
    delete MvOgreDebugDrawer::getSingletonPtr();
    delete MvOgreSkeletonVisualizationManager::getSingletonPtr();
    if (m_frameListener)
        root.removeFrameListener(m_frameListener.get());
    m_frameListener.reset();
}

void MvOgreClient::OnSerializeConfig(MvConfig* config, bool loading)
{
    if (!config)
        return;
    // Loading replaces the stored copy and does not touch the background; the gradient takes new
    // colours in OnRendererSettingsChanged.
    if (loading)
        m_rendererSettings = MvReadRendererSettings(config->GetSettings());
    else
        MvWriteRendererSettings(config->GetSettings(), m_rendererSettings);
}

void MvOgreClient::OnRendererSettingsChanged(const MvRendererSettings& settings)
{
    // Stored even when there is no gradient, so OnGetRendererSettings reports the new values in
    // any case.
    m_rendererSettings = settings;
    if (m_background && m_backgroundNode)
    {
        // The corners go in by column: top left, bottom left, top right, bottom right.
        m_background->SetColours(MvOgreColourFromRgba(settings.topLeft), MvOgreColourFromRgba(settings.bottomLeft),
                                 MvOgreColourFromRgba(settings.topRight), MvOgreColourFromRgba(settings.bottomRight));
        // The second argument carries the visibility on to the child nodes. Colours are set even
        // while the gradient is hidden, so it is right when shown again.
        m_backgroundNode->setVisible(settings.useBackgroundGradient, true);
    }
    // Brings the new settings to the screen through the usual redraw.
    UpdateFromFaceGraph();
}

void MvOgreClient::OnGetRendererSettings(MvRendererSettings& settings) { settings = m_rendererSettings; }
void MvOgreClient::OnToggleSkeleton(bool show) { m_showSkeleton = show; }

void MvOgreClient::OnToggleBoneWeights(bool show)
{
    // The flag outlives the entity, while the pass is set on the entity that is loaded now. The
    // skeleton, normals and bounding box toggles just record their flag.
    m_showBoneWeights = show;
    SetBoneWeightsPass(show);
}

void MvOgreClient::OnToggleNormals(bool show) { m_showNormals = show; }
void MvOgreClient::OnToggleBoundingBox(bool show) { m_showBoundingBox = show; }
void MvOgreClient::SetWireframePass(bool on) { MvSetDebugPass(m_entity, MvOgreDebugPass::Wireframe, on); }
void MvOgreClient::SetBoneWeightsPass(bool on) { MvSetDebugPass(m_entity, MvOgreDebugPass::BoneWeights, on); }

MV_NAMESPACE_END
