/*
 * Saves and loads the studio's block of an actor file as a complete archive in a byte array. The
 * session state travels through m_state: CopyFromSession fills it before a save, and
 * ApplyToSession hands it back after a load. Node groups, cameras, workspaces and colours bypass
 * m_state and go straight to their managers, so reading them takes effect during the load itself.
 * One Serialize routine serves both directions, which makes the order of its statements the file
 * format.
 */
#include "session/MvActorEditorOnlyData.h"

#include "runtime/core/MvArchive.h"
#include "runtime/core/MvLoadSave.h"
#include "runtime/core/MvMemory.h"
#include "session/MvCameraManager.h"
#include "session/MvColourMap.h"
#include "session/MvFaceGraphNodeGroupManager.h"
#include "session/MvMountedAnimSet.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvActorEditorOnlyData, MvObject, 5)

namespace {

// Set from outside and not deleted here, so whoever installs a serializer must reset this to null
// before destroying it.
MvWorkspaceSerializer* g_workspaceSerializer = nullptr;

void SerializeWorkspaces(MvArchive& archive)
{
    if (g_workspaceSerializer)
    {
        g_workspaceSerializer->Serialize(archive);
        return;
    }
    archive.SerializeClassVersion("MvWorkspaceManager", true, 0);
    MvArray<MvString> none;
    // Archives from before SDK version 1700 hold a 16-bit value ahead of the count; it is read and
    // dropped so that the count is taken from the right place.
    if (archive.IsLoading() && archive.GetSDKVersion() < 1700)
    {
        uint16_t legacy = 0;
        archive << legacy;
    }
    uint32_t count = 0;
    archive << count;
    // Without the workspace manager a stored list cannot be read: stop
    // here rather than read its bytes as what follows.
    if (archive.IsLoading() && count != 0)
        archive.SetError(MV_ERROR_INVALID_ARCHIVE);
}

}  // namespace

void MvActorEditorOnlyData::SetWorkspaceSerializer(MvWorkspaceSerializer* serializer)
{
    g_workspaceSerializer = serializer;
}

void MvActorEditorOnlyData::CopyFromSession(const MvStudioSession& session)
{
    m_state = session.GetEditorState();
}

void MvActorEditorOnlyData::ApplyToSession(MvStudioSession& session) const
{
    session.SetEditorState(m_state);
}

// The bytes are gathered in a local block and swapped in at the end, so a failed save leaves the
// caller's array as it was.
MV_ERROR MvActorEditorOnlyData::SaveToBytes(MvArray<unsigned char>& bytes)
{
    void* data = nullptr;
    uint32_t size = 0;
    const MV_ERROR result = MvSaveToMemory(*this, data, size);
    if (result != MV_ERROR_SUCCESS)
        return result;
    MvArray<unsigned char> block(size);
    for (uint32_t i = 0; i < size; ++i)
        block.PushBack(static_cast<const unsigned char*>(data)[i]);
    // The buffer from MvSaveToMemory belongs to this method and is released with the size it was
    // returned with.
    MvFree(data, size);
    bytes.Swap(block);
    return MV_ERROR_SUCCESS;
}

// An empty array is refused before any archive is opened, so neither m_state nor the managers are
// touched.
MV_ERROR MvActorEditorOnlyData::LoadFromBytes(const MvArray<unsigned char>& bytes)
{
    if (bytes.IsEmpty())
        return MV_ERROR_INVALID_ARCHIVE;
    return MvLoadObjectFromMemory(*this, "MvActorEditorOnlyData", bytes.GetData(), bytes.Length(), nullptr, 0.01f);
}

void MvActorEditorOnlyData::Serialize(MvArchive& archive)
{
    MvObject::Serialize(archive);
    const uint16_t version = archive.SerializeClassVersion("MvActorEditorOnlyData");
    MvFaceGraphNodeGroupManager::Serialize(archive);
    MvCameraManager::Get().Serialize(archive);
    SerializeWorkspaces(archive);
    MvColourMap::Serialize(archive);
    // The collecting pass of a save runs this too: the sets are written in
    // the writing pass only, once per save.
    if (archive.GetMode() != MAM_Collect && archive.IsSaving())
        MvSaveMountedAnimSets();

    MvSessionEditorState& s = m_state;
    archive << s.currentTime << s.selectedAnimGroup << s.selectedAnim << s.selectedCurves << s.selectedNodes
            << s.selectedNodeGroup << s.selectedLinkFirst << s.selectedLinkSecond;
    // Each gate skips fields that an older block does not contain, leaving their present values in
    // m_state. A version 2 block, for example, goes from renderAssetName straight to the
    // face-graph view and then to pythonDictionary.
    if (version >= 1)
        archive << s.renderAssetName;
    if (version >= 3)
        archive << s.analysisActor;
    if (version >= 4)
        archive << s.viewportWorkspace << s.viewportCamera;
    if (version >= 5)
        archive << s.fbxExportInputFile;
    SerializeFaceGraphView(archive);
    // Introduced with version 2 but stored after the view, so it cannot be moved up to the other
    // gated fields without breaking existing blocks.
    if (version >= 2)
        archive << s.pythonDictionary;
}

// The view belongs to the session, not to this object. A save asks the session for the current
// values and a load passes the stored ones back, told apart by the true or false argument.
void MvActorEditorOnlyData::SerializeFaceGraphView(MvArchive& archive)
{
    MvArray<MvFaceGraphNodePosition> positions;
    // These defaults are what a save writes when there is no session: no positions, a 640 by 480
    // rectangle at the origin and zoom 1.
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 640;
    int32_t bottom = 480;
    float zoom = 1.0f;
    MvStudioSession* session = MvSessionProxy::GetSession();
    if (archive.IsSaving())
    {
        if (session)
            session->OnSerializeFaceGraphSettings(MvFixedSender(kMvSenderGetFaceGraphSettings), true, positions, left,
                                                  top, right, bottom, zoom);
        archive << positions << left << top << right << bottom << zoom;
        return;
    }
    archive << positions << left << top << right << bottom << zoom;
    // A damaged block is not applied; the caller keeps the defaults.
    if (archive.HasError())
        return;
    // Kept here too, so applying the object keeps the view where no
    // face-graph editor holds it (command-line mode).
    m_state.viewLeft = left;
    m_state.viewTop = top;
    m_state.viewRight = right;
    m_state.viewBottom = bottom;
    m_state.viewZoom = zoom;
    if (session)
        session->OnSerializeFaceGraphSettings(MvFixedSender(kMvSenderSetFaceGraphSettings), false, positions, left,
                                              top, right, bottom, zoom);
}

MV_NAMESPACE_END
