#pragma once
// What the three slider layers in a viewport share: the slider they draw
// (inside their overlay's own workspace copy), a line or triangle list in
// two dynamic vertex buffers (positions in device coordinates, packed
// colours) created once with the kind's exact vertex count, and the
// kind's material, shared by every element of the kind. A rebuild reads
// what the slider looks like now and, only when that differs from what the
// buffers were made from, overwrites them completely under a discard lock;
// while the render device is lost the buffers are left alone.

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

// Everything a slider layer's vertices and labels are made from.
struct MvWorkspaceSliderOverlayInputs
{
    MvWorkspaceElementDrawInfo element;
    MvWorkspaceSliderDrawInfo slider;
    bool editing = false;
    float viewportWidth = 0.0f;
    float viewportHeight = 0.0f;
    // Device restores seen: buffers written before one are written again.
    uint32_t restores = 0;

    bool operator==(const MvWorkspaceSliderOverlayInputs&) const = default;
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
    virtual void BuildVertices(const MvWorkspaceSliderOverlayInputs& inputs, MvWorkspaceOverlayVertexList& out) = 0;
    // The common rebuild: nothing while the device is lost, without a
    // slider or when nothing changed since the buffers were written (false
    // then); engine failures become one console line.
    bool RebuildGeometry(const char* where);
    const MvWorkspaceSliderOverlayInputs& GetInputs() const { return m_inputs; }

    const MvWorkspaceSliderOverlayKind& m_kind;

private:
    void WriteVertices(const MvWorkspaceOverlayVertexList& list, const MvWorkspaceSliderOverlayInputs& inputs);

    MvWorkspaceElementSlider* m_slider = nullptr;
    MvSliderLabelPair m_labels;
    Ogre::RenderOperation m_renderOp;
    MvWorkspaceOverlayVertexList m_vertices;
    // What the buffers were made from; most frames change nothing.
    MvWorkspaceSliderOverlayInputs m_inputs;
    bool m_written = false;
};

MV_NAMESPACE_END
