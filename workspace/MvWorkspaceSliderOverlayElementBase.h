#pragma once
// What the three slider layers in a viewport share: the slider they draw
// (inside their overlay's own workspace copy), a line or triangle list in
// two dynamic vertex buffers (positions in device coordinates, packed
// colours) created once with the kind's exact vertex count, and the
// kind's material, shared by every element of the kind. Each rebuild
// overwrites the buffers completely under a discard lock; while the render
// device is lost the buffers are left alone.

#include <OGRE/OgreRenderOperation.h>
#include <OGRE/Overlay/OgreTextAreaOverlayElement.h>

#include "workspace/MvWorkspaceOverlayElement.h"
#include "workspace/MvWorkspaceSliderOverlayGeometry.h"

MV_NAMESPACE_BEGIN

class MvWorkspaceElementSlider;

struct MvSliderLabelPair
{
    Ogre::TextAreaOverlayElement* xLabel = nullptr;
    Ogre::TextAreaOverlayElement* yLabel = nullptr;
};

// What makes one kind of slider element.
struct MvWorkspaceSliderOverlayKind
{
    const char* typeName;
    const char* materialName;
    Ogre::RenderOperation::OperationType operation;
    uint32_t vertexCount;
};

class MvWorkspaceSliderOverlayElementBase : public MvWorkspaceOverlayElement
{
public:
    ~MvWorkspaceSliderOverlayElementBase() override;

    void SetSlider(MvWorkspaceElementSlider* slider) { m_slider = slider; }
    MvWorkspaceElementSlider* GetSlider() const { return m_slider; }
    void SetLabels(const MvSliderLabelPair& labels) { m_labels = labels; }
    const MvSliderLabelPair& GetLabels() const { return m_labels; }

    // Rebuilds the geometry from the slider (public for the 3D view's checks).
    void updatePositionGeometry() override = 0;
    void updateTextureGeometry() override {}
    void getRenderOperation(Ogre::RenderOperation& op) override;

    // The 3D client's device state, told by the render-system listener.
    static void SetRenderDeviceLost(bool lost);
    static bool IsRenderDeviceLost();

    // The kind's shared material, made on first use.
    static Ogre::MaterialPtr FindOrCreateMaterial(const char* name);

protected:
    MvWorkspaceSliderOverlayElementBase(const Ogre::String& name, const MvWorkspaceSliderOverlayKind& kind);

    // Buffers, declaration and material, once.
    void InitialiseKind();
    // The vertices in viewport pixels; exactly the kind's count.
    virtual void BuildVertices(MvWorkspaceOverlayVertexList& out) = 0;
    // The common rebuild: nothing while the device is lost or without a
    // slider; engine failures become one console line.
    void RebuildGeometry(const char* where);

    const MvWorkspaceSliderOverlayKind& m_kind;

private:
    void WriteVertices(const MvWorkspaceOverlayVertexList& list);

    MvWorkspaceElementSlider* m_slider = nullptr;
    MvSliderLabelPair m_labels;
    Ogre::RenderOperation m_renderOp;
    MvWorkspaceOverlayVertexList m_vertices;
    // What the buffers hold, so that an unchanged rebuild leaves them be.
    std::vector<MvWorkspaceOverlayVertex> m_written;
    float m_writtenWidth = -1.0f;
    float m_writtenHeight = -1.0f;
    uint32_t m_writtenRestores = 0;
};

MV_NAMESPACE_END
