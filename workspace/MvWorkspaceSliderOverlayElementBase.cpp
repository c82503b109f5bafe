/*
 * Keeps the vertex buffers of a slider layer in step with the slider it draws. InitialiseKind
 * creates the buffers and the material once; from then on RebuildGeometry takes a snapshot of the
 * slider, the viewport and the device restore count, compares it with the last one written, and on
 * a difference has the subclass build pixel vertices that WriteVertices converts and copies. The
 * device state is shared by all elements through two atomics, which SetRenderDeviceLost updates.
 */
#include "workspace/MvWorkspaceSliderOverlayElementBase.h"

#include <atomic>

#include <OGRE/OgreException.h>
#include <OGRE/OgreHardwareBufferManager.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/Overlay/OgreOverlayManager.h>

#include "console/MvConsoleLog.h"
#include "workspace/MvWorkspaceElementSlider.h"
#include "workspace/MvWorkspaceOverlay.h"

MV_NAMESPACE_BEGIN

namespace {

// The render device's state as the 3D client reports it.
std::atomic<bool> g_deviceLost{false};
// Counts restores: buffers written before one are written again.
std::atomic<uint32_t> g_deviceRestores{0};

}  // namespace

// No engine resources are made here: until InitialiseKind has run, vertexData is null and
// RebuildGeometry returns false.
MvWorkspaceSliderOverlayElementBase::MvWorkspaceSliderOverlayElementBase(const Ogre::String& name,
                                                                         const MvWorkspaceSliderOverlayKind& kind)
    : MvWorkspaceOverlayElement(name), m_kind(kind)
{
}

// The element owns its vertex data, and deleting it is harmless when InitialiseKind never ran and
// the pointer is null. The slider belongs to someone else and is just forgotten.
MvWorkspaceSliderOverlayElementBase::~MvWorkspaceSliderOverlayElementBase()
{
    delete m_renderOp.vertexData;
    m_renderOp.vertexData = nullptr;
    m_slider = nullptr;
}

void MvWorkspaceSliderOverlayElementBase::getRenderOperation(Ogre::RenderOperation& op)
{
    op = m_renderOp;
}

void MvWorkspaceSliderOverlayElementBase::SetRenderDeviceLost(bool lost)
{
    // exchange returns the previous state, so a restore is counted just on the step from lost to
    // not lost. The reports lost, lost, restored, restored add one.
    if (g_deviceLost.exchange(lost) && !lost)
        ++g_deviceRestores;
}

bool MvWorkspaceSliderOverlayElementBase::IsRenderDeviceLost()
{
    return g_deviceLost;
}

Ogre::MaterialPtr MvWorkspaceSliderOverlayElementBase::FindOrCreateMaterial(const char* name)
{
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    Ogre::MaterialPtr material = materials.getByName(name, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    if (material)
        return material;
    material = materials.create(name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->setVertexColourTracking(Ogre::TVC_AMBIENT | Ogre::TVC_DIFFUSE);
    // The vertex alpha sets how much of the background shows through: 0.5 mixes half and half, and
    // 0 leaves a shape invisible although its vertices are still drawn.
    pass->setSceneBlending(Ogre::SBF_SOURCE_ALPHA, Ogre::SBF_ONE_MINUS_SOURCE_ALPHA);
    material->setLightingEnabled(false);
    material->setDepthCheckEnabled(false);
    return material;
}

void MvWorkspaceSliderOverlayElementBase::InitialiseKind()
{
    // A second run would replace vertexData and leak the first one, so repeated calls stop here.
    if (mInitialised)
        return;
    auto* data = new Ogre::VertexData();
    Ogre::VertexDeclaration* declaration = data->vertexDeclaration;
    declaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    declaration->addElement(1, 0, Ogre::VertexElement::getBestColourVertexElementType(), Ogre::VES_DIFFUSE);
    data->vertexStart = 0;
    data->vertexCount = m_kind.vertexCount;
    m_renderOp.vertexData = data;
    m_renderOp.operationType = m_kind.operation;
    m_renderOp.useIndexes = false;
    m_renderOp.indexData = nullptr;
    Ogre::HardwareBufferManager& buffers = Ogre::HardwareBufferManager::getSingleton();
    // The source numbers must match those in the declaration above and the getBuffer calls in
    // WriteVertices: 0 for positions, 1 for colours. For 28 vertices of three floats the position
    // buffer takes 28 * 12 = 336 bytes.
    for (unsigned short source : {0, 1})
        data->vertexBufferBinding->setBinding(
            source, buffers.createVertexBuffer(declaration->getVertexSize(source), m_kind.vertexCount,
                                               Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY_DISCARDABLE, false));
    mMaterial = FindOrCreateMaterial(m_kind.materialName);
    mInitialised = true;
}

bool MvWorkspaceSliderOverlayElementBase::RebuildGeometry(const char* where)
{
    if (IsRenderDeviceLost() || !m_slider || !m_renderOp.vertexData)
        return false;
    try
    {
        // Every frame marks the positions out of date; most frames move nothing.
        MvWorkspaceSliderOverlayInputs inputs;
        // Qualified to reach the general element data; the slider's own GetDrawInfo on the next
        // line takes a bool and returns the slider part.
        m_slider->MvWorkspaceElement::GetDrawInfo(inputs.element);
        inputs.slider = m_slider->GetDrawInfo(false);
        inputs.editing = GetOverlay() && GetOverlay()->IsEditMode();
        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        inputs.viewportWidth = static_cast<float>(overlays.getViewportWidth());
        inputs.viewportHeight = static_cast<float>(overlays.getViewportHeight());
        // Part of the snapshot, so that after a device restore the comparison fails and the
        // buffers are refilled even though the slider has not moved.
        inputs.restores = g_deviceRestores;
        // Without m_written, a first snapshot that happened to equal the default inputs would
        // leave the new buffers unfilled.
        if (m_written && inputs == m_inputs)
            return false;
        m_vertices.Clear();
        BuildVertices(inputs, m_vertices);
        WriteVertices(m_vertices, inputs);
        // Stored after the write, so when the engine throws before this point the old inputs stay
        // and the next call tries again.
        m_inputs = std::move(inputs);
        m_written = true;
        return true;
    }
    catch (const Ogre::Exception& error)
    {
        MvConsoleError("An error occurred in %s: %s", where, error.getDescription().c_str());
    }
    return false;
}

void MvWorkspaceSliderOverlayElementBase::WriteVertices(const MvWorkspaceOverlayVertexList& list,
                                                        const MvWorkspaceSliderOverlayInputs& inputs)
{
    const auto& vertices = list.GetVertices();
    // The buffers were created for exactly this many vertices; a longer list would run past their
    // end, and a shorter one would leave undefined data after the discard lock.
    if (vertices.size() != m_kind.vertexCount)
        return;
    const float width = inputs.viewportWidth;
    const float height = inputs.viewportHeight;
    // The packed colour layout was chosen in InitialiseKind, so it is read back from the
    // declaration rather than assumed.
    const Ogre::VertexElementType colourType = m_renderOp.vertexData->vertexDeclaration->findElementBySemantic(
        Ogre::VES_DIFFUSE)->getType();
    Ogre::VertexBufferBinding* binding = m_renderOp.vertexData->vertexBufferBinding;
    Ogre::HardwareVertexBufferSharedPtr positionBuffer = binding->getBuffer(0);
    Ogre::HardwareVertexBufferSharedPtr colourBuffer = binding->getBuffer(1);
    auto* position = static_cast<float*>(positionBuffer->lock(Ogre::HardwareBuffer::HBL_DISCARD));
    auto* colour = static_cast<Ogre::uint32*>(colourBuffer->lock(Ogre::HardwareBuffer::HBL_DISCARD));
    for (const MvWorkspaceOverlayVertex& vertex : vertices)
    {
        // Vertices stay in pixels up to here, which is why the viewport size belongs to the
        // snapshot: a resize alone changes the buffer contents.
        const MvWorkspaceOverlayPoint ndc = MvPixelToScreen(vertex.x, vertex.y, width, height);
        *position++ = ndc.x;
        *position++ = ndc.y;
        *position++ = -1.0f;
        const Ogre::ColourValue value(vertex.colour.red, vertex.colour.green, vertex.colour.blue, vertex.colour.alpha);
        *colour++ = Ogre::VertexElement::convertColourValue(value, colourType);
    }
    colourBuffer->unlock();
    positionBuffer->unlock();
}

MV_NAMESPACE_END
