// The client's debug views and renderer settings.
#include "OgreSupport/Inc/MvOgreClient.h"

MV_NAMESPACE_BEGIN

void MvOgreClient::OnSerializeConfig(MvConfig*, bool) {}
void MvOgreClient::OnRendererSettingsChanged(const MvRendererSettings& settings)
{
    m_rendererSettings = settings;
    UpdateFromFaceGraph();
}
void MvOgreClient::OnGetRendererSettings(MvRendererSettings& settings) { settings = m_rendererSettings; }
void MvOgreClient::OnToggleSkeleton(bool show) { m_showSkeleton = show; }
void MvOgreClient::OnToggleBoneWeights(bool show) { m_showBoneWeights = show; }
void MvOgreClient::OnToggleNormals(bool show) { m_showNormals = show; }
void MvOgreClient::OnToggleBoundingBox(bool show) { m_showBoundingBox = show; }
void MvOgreClient::SetWireframePass(bool) {}
void MvOgreClient::SetBoneWeightsPass(bool) {}

MV_NAMESPACE_END
