/*
 * Holds one input link and keeps two pairs in step: the source node with its name, and the link
 * function's name with its type number. Archives carry the names and parameters only. Serialize
 * looks the type up again but does not touch the source pointer, so a freshly loaded link has a
 * source name and no node until SetNode is called.
 */
#include "runtime/actor/MvFaceGraphNodeLink.h"

#include "runtime/actor/MvFaceGraphNode.h"
#include "runtime/actor/MvLinkFn.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvArchiveContainers.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvFaceGraphNodeLink, MvObject, 0)

MvFaceGraphNodeLink::MvFaceGraphNodeLink() : m_sourceNode(nullptr), m_linkFnType(-1) {}

MvFaceGraphNodeLink::MvFaceGraphNodeLink(const MvName& sourceName, MvFaceGraphNode* sourceNode,
                                         const MvName& linkFnName, int32_t linkFnType,
                                         const MvArray<float>& params)
    : m_sourceName(sourceName), m_sourceNode(sourceNode), m_linkFnName(linkFnName), m_linkFnType(linkFnType),
      m_params(params)
{
}

void MvFaceGraphNodeLink::Serialize(MvArchive& archive)
{
    MvObject::Serialize(archive);
    archive.SerializeClassVersion("MvFaceGraphNodeLink");
    archive << m_sourceName << m_linkFnName;
    const uint16_t paramsVersion = archive.SerializeClassVersion("MvLinkFnParameters", true, 1);
    archive << m_params;
    if (archive.IsLoading() && paramsVersion == 0)
    {
        // The old parameter block carried an object nobody reads.
        MvObject* dropped = nullptr;
        // The object must still be read to reach the data behind it, and this code then owns it.
        MvSerializeOwnedObject(archive, dropped);
        delete dropped;
    }
    // Five or more parameters fail the load, and the array is emptied so that it never stays above
    // the limit.
    if (archive.IsLoading() && m_params.Length() > kMaxParams)
    {
        archive.SetError(MV_ERROR_INVALID_ARCHIVE);
        m_params.Clear();
    }
    // For type 0 loaded parameters are dropped below, after which GetFirstParameter returns 1.0.
    m_linkFnType = MvLinkFn::FindLinkFnType(m_linkFnName);
    // Only on loading: a save's two passes must write the same bytes.
    if (m_linkFnType == 0 && archive.IsLoading())
        m_params.Clear();
}

void MvFaceGraphNodeLink::SetNode(MvFaceGraphNode* node)
{
    if (!node)
    {
        m_sourceName = MvName();
        return;
    }
    m_sourceNode = node;
    // The name is copied now, so renaming the node later does not change the link.
    m_sourceName = node->GetName();
}

void MvFaceGraphNodeLink::SetLinkFnName(const MvName& name)
{
    m_linkFnName = name;
    m_linkFnType = MvLinkFn::FindLinkFnType(name);
}

void MvFaceGraphNodeLink::SetLinkFn(const MvLinkFn* function)
{
    if (!function)
    {
        // Back to the function state of a new link; the parameters stay.
        m_linkFnType = -1;
        m_linkFnName = MvName();
        return;
    }
    m_linkFnType = function->GetType();
    m_linkFnName = function->GetName();
}

void MvFaceGraphNodeLink::SetFirstParameter(float value)
{
    if (m_params.IsEmpty())
        m_params.PushBack(value);
    else
        m_params[0] = value;
}

MV_NAMESPACE_END
