// The workspace overlays on an engine without a render system: the three
// element kinds with their buffers and materials, the engine objects of an
// overlay and what the overlay manager keeps as workspaces come and go.

#include <OGRE/Ogre.h>
#include <OGRE/Overlay/OgreOverlay.h>
#include <OGRE/Overlay/OgreOverlayContainer.h>
#include <OGRE/Overlay/OgreOverlayManager.h>
#include <OGRE/Overlay/OgreTextAreaOverlayElement.h>

#include <algorithm>
#include <functional>
#include <set>

#include "OgreSupport/testing/MvHeadlessOgre.h"
#include "workspace/MvWorkspaceOverlayManager.h"
#include "workspace/MvWorkspaceSliderEditControlsOverlayElement.h"
#include "workspace/MvWorkspaceSliderFillOverlayElement.h"
#include "workspace/MvWorkspaceSliderOverlayElement.h"
#include "workspace/tests/WorkspaceTesting.h"

namespace MvTesting {
namespace {

// What the 3D view gives its overlays, with the calls kept.
class RecordingOwner : public MvWorkspaceOverlayOwner
{
public:
    // Null throughout these tests; the one that needs an actor gives it to the overlay directly
    // with SetActor.
    MvActor* GetOverlayActor() override { return actor; }
    MvAnim* GetOverlayAnim() override { return nullptr; }
    MvAnimController* GetOverlayAnimController() override { return nullptr; }
    float GetOverlayTime() override { return 0.25f; }
    void UpdateViewportWorkspacePointers() override { ++repoints; }
    // Nothing is shown until a test puts the name into the set, so redraws are counted only where
    // a test asks for them.
    bool IsWorkspaceShown(const MvName& name) override { return shown.count(name.GetAsCstr()) > 0; }
    void UpdateFromFaceGraphAndRedraw() override { ++redraws; }

    MvActor* actor = nullptr;
    std::set<std::string> shown;
    int repoints = 0;
    int redraws = 0;
};

// Gives each test a fresh engine, with the overlay manager registered as a container of the
// workspace manager. Tests change workspaces through MvWorkspaceManager and then look at both
// sides: the manager's overlays and the objects the engine holds by name.
class WorkspaceOverlay : public WorkspaceFixture
{
protected:
    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        // The engine comes first, because the element factories are registered with its overlay
        // manager.
        ogre = new MvHeadlessOgre;
        MvWorkspaceOverlayManager::RegisterElementFactories();
        manager.SetOwner(&owner);
        MvWorkspaceManager::Get().AddContainer(&manager);
    }
    void TearDown() override
    {
        // The order matters: no more announcements, then the overlays torn down while the engine
        // still exists, then the engine deleted. The manager is a member and outlives the engine,
        // so it must not be left holding engine objects.
        MvWorkspaceManager::Get().RemoveContainer(&manager);
        manager.TeardownAll();
        manager.SetOwner(nullptr);
        // The flag is static and shared by all elements. A test that stops at an ASSERT while the
        // device is lost would otherwise pass that state on to the next one.
        MvWorkspaceSliderOverlayElementBase::SetRenderDeviceLost(false);
        delete ogre;
        WorkspaceFixture::TearDown();
    }

    // Valid only between SetUp and TearDown, while the engine exists.
    static Ogre::OverlayManager& Overlays() { return Ogre::OverlayManager::getSingleton(); }

    // A workspace of n sliders spread over the viewport.
    static MvWorkspace Sliders(const char* name, uint32_t n, const char* xLabelNode = "A")
    {
        MvWorkspace workspace{MvName(name)};
        for (uint32_t i = 0; i < n; ++i)
        {
            MvWorkspaceElementSlider slider;
            slider.SetXNodeName(MvString(xLabelNode));
            // Ten sliders to a row, using integer division for the row: slider 13 is in column 3
            // of row 1, at x 0.1 + 0.24 = 0.34 and y 0.2 + 0.06 = 0.26.
            slider.SetPosition(0.1f + 0.8f * static_cast<float>(i % 10) / 10.0f, 0.2f + 0.06f * static_cast<float>(i / 10), kMvNoSnap);
            // The width 0.08 equals the column step and the height 0.05 is below the row step
            // 0.06, so neighbours touch but do not overlap.
            slider.SetSize(0.08f, 0.05f, kMvNoSnap, kMvNoSnap);
            workspace.AddSlider(slider);
        }
        return workspace;
    }

    // Lists every overlay the engine holds, not only those the manager knows, so a leftover shows
    // up. Sorted, so that tests need not depend on the engine's order.
    std::vector<std::string> OverlayNames() const
    {
        std::vector<std::string> names;
        auto it = Overlays().getOverlayIterator();
        while (it.hasMoreElements())
            names.push_back(it.getNext()->getName());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Every engine object one overlay of that workspace and slider count makes.
    static std::vector<std::string> ElementNames(const std::string& ws, uint32_t sliders)
    {
        // Names are looked up as exact strings, so the spelling here has to match the elements'
        // own letter by letter. There are four containers and five elements for each slider: 4 + 5
        // * 2 = 14 names for two sliders.
        std::vector<std::string> names = {"SliderOverlayCointainer_" + ws, "SliderFillOverlayCointainer_" + ws,
                                          "SliderEditControlsOverlayContainer_" + ws, "SliderLabelOverlayContainer_" + ws};
        for (uint32_t i = 0; i < sliders; ++i)
            for (const char* prefix : {"WorkspaceSliderElement_", "WorkspaceSliderFillElement_",
                                       "WorkspaceSliderEditControlsElement_", "WorkspaceSliderXAxisElement_",
                                       "WorkspaceSliderYAxisElement_"})
                names.push_back(prefix + ws + "_" + std::to_string(i));
        return names;
    }

    // Counts how many of the names exist in the engine right now. Tests compare with the full
    // number for a complete overlay and with zero for one that left nothing behind.
    static int CountElements(const std::vector<std::string>& names)
    {
        int count = 0;
        for (const std::string& name : names)
            count += Overlays().hasOverlayElement(name) ? 1 : 0;
        return count;
    }

    // Owned by the fixture: made in SetUp and deleted in TearDown, after the overlays are gone.
    MvHeadlessOgre* ogre = nullptr;
    // Declared before the manager, which is given a pointer to it, and so destroyed after it.
    RecordingOwner owner;
    MvWorkspaceOverlayManager manager;
};

// The buffer of a source read back as 32-bit words.
std::vector<uint32_t> Words(Ogre::RenderOperation& op, unsigned short source)
{
    Ogre::HardwareVertexBufferSharedPtr buffer = op.vertexData->vertexBufferBinding->getBuffer(source);
    // Positions take three words a vertex and colours one, so 28 vertices give 84 words from
    // source 0 and 28 from source 1.
    std::vector<uint32_t> words(buffer->getSizeInBytes() / 4);
    buffer->readData(0, buffer->getSizeInBytes(), words.data());
    return words;
}

// Makes one element of each kind by type name, without a workspace, and checks what the renderer
// would be given: vertex layout, buffers and material state.
TEST_F(WorkspaceOverlay, EachKindHasItsTypeMaterialOperationAndTwoVertexSources)
{
    struct Kind
    {
        const char* type;
        const char* material;
        Ogre::RenderOperation::OperationType operation;
        size_t vertices;
    };
    // The counts follow the operation: 28 vertices are 14 separate lines, 12 are 4 triangles and
    // 288 are 96 triangles. A change to an element's geometry must be matched here and in the
    // tests below that use 28 and 288.
    const Kind kinds[] = {
        {"WorkspaceSliderElement", "MvWorkspaceSliderOverlayElement_Material", Ogre::RenderOperation::OT_LINE_LIST, 28},
        {"WorkspaceSliderFillElement", "MvWorkspaceSliderFillOverlayElement_Material",
         Ogre::RenderOperation::OT_TRIANGLE_LIST, 12},
        {"WorkspaceSliderEditControlsElement", "MvWorkspaceSliderEditControlsOverlayElement_Material",
         Ogre::RenderOperation::OT_TRIANGLE_LIST, 288},
    };
    for (const Kind& kind : kinds)
    {
        Ogre::OverlayElement* element = Overlays().createOverlayElement(kind.type, std::string("probe_") + kind.type);
        // Shows that the registered factory made one of our own elements. It is an ASSERT because
        // the lines after it use the pointer.
        ASSERT_NE(dynamic_cast<MvWorkspaceSliderOverlayElementBase*>(element), nullptr) << kind.type;
        EXPECT_EQ(element->getTypeName(), kind.type);
        element->initialise();
        element->initialise();  // once only
        Ogre::RenderOperation op;
        static_cast<Ogre::Renderable*>(element)->getRenderOperation(op);
        EXPECT_EQ(op.operationType, kind.operation) << kind.type;
        EXPECT_FALSE(op.useIndexes);
        EXPECT_EQ(op.vertexData->vertexStart, 0u);
        EXPECT_EQ(op.vertexData->vertexCount, kind.vertices) << kind.type;
        const Ogre::VertexDeclaration* declaration = op.vertexData->vertexDeclaration;
        ASSERT_EQ(declaration->getElementCount(), 2u);
        const Ogre::VertexElement* position = declaration->findElementBySemantic(Ogre::VES_POSITION);
        const Ogre::VertexElement* colour = declaration->findElementBySemantic(Ogre::VES_DIFFUSE);
        // Positions in source 0 and colours in source 1: the later tests read the two buffers
        // separately by these numbers.
        EXPECT_EQ(position->getSource(), 0);
        EXPECT_EQ(position->getType(), Ogre::VET_FLOAT3);
        EXPECT_EQ(colour->getSource(), 1);
        EXPECT_EQ(colour->getType(), Ogre::VertexElement::getBestColourVertexElementType());
        for (unsigned short source : {0, 1})
        {
            Ogre::HardwareVertexBufferSharedPtr buffer = op.vertexData->vertexBufferBinding->getBuffer(source);
            EXPECT_EQ(buffer->getNumVertices(), kind.vertices);
            // A discardable buffer may lose its old content when it is locked for writing, so an
            // element that writes at all has to fill every vertex.
            EXPECT_EQ(buffer->getUsage(), Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY_DISCARDABLE);
            EXPECT_FALSE(buffer->hasShadowBuffer());
        }
        EXPECT_EQ(element->getMaterialName(), kind.material);
        Ogre::Pass* pass = element->getMaterial()->getTechnique(0)->getPass(0);
        // The colour comes from the vertices alone: lighting is off and vertex colours are
        // tracked. With alpha blending, an alpha of 0 makes a vertex invisible, which the edit
        // handles use.
        EXPECT_FALSE(pass->getLightingEnabled());
        EXPECT_FALSE(pass->getDepthCheckEnabled());
        EXPECT_EQ(pass->getVertexColourTracking(), Ogre::TVC_AMBIENT | Ogre::TVC_DIFFUSE);
        EXPECT_EQ(pass->getSourceBlendFactor(), Ogre::SBF_SOURCE_ALPHA);
        EXPECT_EQ(pass->getDestBlendFactor(), Ogre::SBF_ONE_MINUS_SOURCE_ALPHA);
        // A probe belongs to no workspace overlay, so the manager's teardown would not find it;
        // the test destroys it itself.
        Overlays().destroyOverlayElement(element);
    }
}

// Every element of a kind uses one material name, and the engine refuses to create a second
// material under a name in use. The second element therefore has to find the first one's material;
// comparing the pointers shows that it did.
TEST_F(WorkspaceOverlay, SecondElementOfAKindReusesTheMaterial)
{
    Ogre::OverlayElement* first = Overlays().createOverlayElement("WorkspaceSliderFillElement", "first");
    first->initialise();
    const Ogre::MaterialPtr material = first->getMaterial();
    Ogre::OverlayElement* second = Overlays().createOverlayElement("WorkspaceSliderFillElement", "second");
    second->initialise();
    EXPECT_EQ(second->getMaterial().get(), material.get());
    Overlays().destroyOverlayElement(first);
    Overlays().destroyOverlayElement(second);
}

// Adds one workspace and checks everything built from it: the engine names, the order of the
// layers, the links between elements and sliders, and that the owner was told once.
TEST_F(WorkspaceOverlay, OneOverlayPerWorkspaceWithTheEngineNamesInLayerOrder)
{
    ASSERT_TRUE(MvWorkspaceManager::Get().AddWorkspace(Sliders("Mouth", 2)));
    MvWorkspaceOverlay* overlay = manager.FindOverlay(MvName("Mouth"));
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(OverlayNames(), std::vector<std::string>{"Mouth"});
    EXPECT_EQ(CountElements(ElementNames("Mouth", 2)), 14);
    const Ogre::Overlay::OverlayContainerList& layers = overlay->GetEngineOverlay()->get2DElements();
    std::vector<std::string> order;
    for (Ogre::OverlayContainer* container : layers)
        order.push_back(container->getName());
    // Fills lowest, then the handles, the frames, the labels on top.
    EXPECT_EQ(order, (std::vector<std::string>{"SliderFillOverlayCointainer_Mouth", "SliderEditControlsOverlayContainer_Mouth",
                                               "SliderOverlayCointainer_Mouth", "SliderLabelOverlayContainer_Mouth"}));
    Ogre::OverlayContainer* labels = overlay->GetEngineOverlay()->getChild("SliderLabelOverlayContainer_Mouth");
    EXPECT_EQ(labels->getMetricsMode(), Ogre::GMM_PIXELS);
    // Two sliders with an x and a y label each give four labels, all in one container. The frames
    // have a container of their own with one child per slider.
    EXPECT_EQ(labels->getChildren().size(), 4u);
    EXPECT_EQ(overlay->GetEngineOverlay()->getChild("SliderOverlayCointainer_Mouth")->getChildren().size(), 2u);
    for (uint32_t i = 0; i < 2; ++i)
    {
        // The element points at the slider inside the overlay's own copy of the workspace, so
        // edits to that copy reach the element without a new announcement.
        EXPECT_EQ(overlay->GetSliderElement(i)->GetSlider(), overlay->GetWorkspace()->GetSlider(i));
        EXPECT_EQ(overlay->GetFillElement(i)->GetOverlay(), overlay);
        // The frame element holds the same label pointers that the overlay hands out.
        EXPECT_EQ(overlay->GetSliderElement(i)->GetLabels().xLabel, overlay->GetLabels(i).xLabel);
        EXPECT_EQ(overlay->GetLabels(i).yLabel->getName(), "WorkspaceSliderYAxisElement_Mouth_" + std::to_string(i));
        EXPECT_EQ(overlay->GetLabels(i).xLabel->getCharHeight(), 14.0f);
    }
    // Building an overlay does not show it; it stays hidden until Show is called.
    EXPECT_FALSE(overlay->GetEngineOverlay()->isVisible());
    EXPECT_EQ(owner.repoints, 1);
}

// Walks three workspaces through add, rename, remove and clear, and after each step compares the
// engine's overlays with the workspaces that should remain.
TEST_F(WorkspaceOverlay, AddRenameAndRemoveLeaveExactlyTheCurrentWorkspacesOverlays)
{
    MvWorkspaceManager& workspaces = MvWorkspaceManager::Get();
    ASSERT_TRUE(workspaces.AddWorkspace(Sliders("Brows", 3)));
    ASSERT_TRUE(workspaces.AddWorkspace(Sliders("Lips", 1)));
    ASSERT_TRUE(workspaces.AddWorkspace(Sliders("Empty", 0)));
    EXPECT_EQ(OverlayNames(), (std::vector<std::string>{"Brows", "Empty", "Lips"}));
    // The engine names contain the workspace's name, so after a rename no object under the old
    // name may remain and the full set, 4 + 5 * 3 = 19, must exist under the new one.
    ASSERT_TRUE(workspaces.RenameWorkspace(MvName("Brows"), MvName("Forehead")));
    EXPECT_EQ(OverlayNames(), (std::vector<std::string>{"Empty", "Forehead", "Lips"}));
    EXPECT_EQ(CountElements(ElementNames("Brows", 3)), 0);
    EXPECT_EQ(CountElements(ElementNames("Forehead", 3)), 19);
    ASSERT_TRUE(workspaces.RemoveWorkspace(MvName("Lips")));
    EXPECT_EQ(OverlayNames(), (std::vector<std::string>{"Empty", "Forehead"}));
    EXPECT_EQ(CountElements(ElementNames("Lips", 1)), 0);
    // The empty workspace has its four containers and nothing else.
    EXPECT_EQ(CountElements(ElementNames("Empty", 0)), 4);
    EXPECT_EQ(manager.FindOverlay(MvName("Empty"))->GetNumSliderElements(), 0u);
    workspaces.ClearWorkspaces();
    EXPECT_TRUE(OverlayNames().empty());
    // Neither count can be negative, so a sum of zero means that both are zero.
    EXPECT_EQ(CountElements(ElementNames("Forehead", 3)) + CountElements(ElementNames("Empty", 0)), 0);
    EXPECT_EQ(manager.GetNumOverlays(), 0u);
}

// Removal has two stages. Before it, the overlay manager tears down the engine objects but keeps
// the overlay with its workspace copy, so containers told later can still look it up. After it,
// the overlay itself is gone.
TEST_F(WorkspaceOverlay, ARemovedWorkspacesCopyOutlivesItsEngineObjectsUntilEveryoneHeard)
{
    // Told after the overlay manager, as the viewports' tool bars are.
    struct LaterContainer : RecordingContainer
    {
        MvWorkspaceOverlayManager* manager = nullptr;
        void OnWorkspacePreRemove(const MvName& name) override
        {
            // By the time this container is told, the overlay manager has already handled the same
            // announcement. The overlay must still be found by name, with its copy intact and its
            // engine objects gone.
            MvWorkspaceOverlay* overlay = manager->FindOverlay(name);
            calls.push_back(overlay && overlay->GetWorkspace()->GetName() == name ? "copy" : "no copy");
            calls.push_back(overlay && overlay->IsBuilt() ? "built" : "torn down");
        }
        void OnWorkspacePostRemove(const MvName& name) override
        {
            calls.push_back(manager->FindOverlay(name) ? "still there" : "gone");
        }
    } later;
    later.manager = &manager;
    // Added after SetUp registered the overlay manager, so it is told second. The expected calls
    // depend on that order.
    MvWorkspaceManager::Get().AddContainer(&later);
    ASSERT_TRUE(MvWorkspaceManager::Get().AddWorkspace(Sliders("Cheeks", 2)));
    // Drops what was recorded for the add, leaving only the removal in the list.
    later.calls.clear();
    ASSERT_TRUE(MvWorkspaceManager::Get().RemoveWorkspace(MvName("Cheeks")));
    // The container is a local object and must be unregistered before it goes out of scope.
    MvWorkspaceManager::Get().RemoveContainer(&later);
    EXPECT_EQ(later.calls, (std::vector<std::string>{"copy", "torn down", "gone"}));
    EXPECT_TRUE(OverlayNames().empty());
    EXPECT_EQ(CountElements(ElementNames("Cheeks", 2)), 0);
    EXPECT_EQ(owner.repoints, 2) << "after the add and after the removal";
}

// Covers a name clash on both sides: the workspace manager refuses the rename before announcing
// it, and the overlay manager copes when the announcement is made to it directly.
TEST_F(WorkspaceOverlay, RenameToANameInUseIsRefusedAndNothingThrows)
{
    MvWorkspaceManager& workspaces = MvWorkspaceManager::Get();
    ASSERT_TRUE(workspaces.AddWorkspace(Sliders("Jaw", 1)));
    ASSERT_TRUE(workspaces.AddWorkspace(Sliders("Eyes", 2)));
    // Refused with false and without any change: the two workspaces keep their full sets of 9 and
    // 14 engine objects.
    EXPECT_FALSE(workspaces.RenameWorkspace(MvName("Jaw"), MvName("Eyes")));
    EXPECT_EQ(OverlayNames(), (std::vector<std::string>{"Eyes", "Jaw"}));
    EXPECT_EQ(CountElements(ElementNames("Jaw", 1)), 9);
    EXPECT_EQ(CountElements(ElementNames("Eyes", 2)), 14);
    // Even told of a clash, the overlay side reports it and leaves nothing behind.
    EXPECT_NO_THROW(manager.OnWorkspaceRenamed(MvName("Jaw"), MvName("Eyes")));
    // One message, from the build that met the name Eyes already in use. Jaw's old overlay is gone
    // by then and is not put back, though the workspace itself still exists, while the overlay
    // that owned the name stays whole.
    EXPECT_EQ(CountPrinted("An error occurred in MvWorkspaceOverlay::Build"), 1);
    EXPECT_EQ(CountElements(ElementNames("Jaw", 1)), 0);
    EXPECT_EQ(CountElements(ElementNames("Eyes", 2)), 14);
    EXPECT_EQ(OverlayNames(), (std::vector<std::string>{"Eyes"}));
}

// A repeated announcement has to replace the overlay, since the engine would refuse a second one
// of the same name. It also pins down when the owner redraws: only for a known workspace that is
// shown and with refresh asked for.
TEST_F(WorkspaceOverlay, AnnouncedTwiceIsRebuiltNotDuplicated)
{
    ASSERT_TRUE(MvWorkspaceManager::Get().AddWorkspace(Sliders("Cheeks", 2)));
    // Inserted after the first add, so that add caused no redraw and the single one counted below
    // comes from the second announcement.
    owner.shown.insert("Cheeks");
    manager.OnWorkspaceAdded(MvName("Cheeks"));
    EXPECT_EQ(manager.GetNumOverlays(), 1u);
    EXPECT_EQ(OverlayNames(), std::vector<std::string>{"Cheeks"});
    EXPECT_EQ(owner.redraws, 1);
    // Not shown, or without refresh: rebuilt without a redraw.
    manager.OnWorkspaceModified(MvName("Cheeks"), false);
    owner.shown.clear();
    manager.OnWorkspaceModified(MvName("Cheeks"), true);
    manager.OnWorkspaceModified(MvName("Nobody"), true);
    EXPECT_EQ(owner.redraws, 1);
    EXPECT_EQ(CountElements(ElementNames("Cheeks", 2)), 14);
}

// Follows one frame element's buffers through a first write, a lost device, a move, an unchanged
// update and a restore. The element skips writing when nothing changed, so a restore has to make
// it forget that.
TEST_F(WorkspaceOverlay, RebuildWritesEveryVertexAndLeavesTheBuffersAloneWhileTheDeviceIsLost)
{
    ASSERT_TRUE(MvWorkspaceManager::Get().AddWorkspace(Sliders("Nose", 1)));
    MvWorkspaceOverlay* overlay = manager.FindOverlay(MvName("Nose"));
    // The layout is worked out in pixels of this rectangle, so it is set before the first geometry
    // update.
    overlay->SetWorkspaceRect({0, 0, 400, 300});
    MvWorkspaceSliderOverlayElement* frame = overlay->GetSliderElement(0);
    // The buffers must exist before geometry can be written into them.
    frame->initialise();
    frame->updatePositionGeometry();
    Ogre::RenderOperation op;
    frame->getRenderOperation(op);
    const std::vector<uint32_t> positions = Words(op, 0);
    const std::vector<uint32_t> colours = Words(op, 1);
    ASSERT_EQ(positions.size(), 28u * 3u);
    for (size_t v = 0; v < 28; ++v)
    {
        float z;
        // The words hold the floats' bits; copying the bytes reads one back without a pointer
        // cast. Each vertex's third word is its z.
        std::memcpy(&z, &positions[v * 3 + 2], 4);
        EXPECT_EQ(z, -1.0f);
    }
    // The outline in white, packed for the render system.
    EXPECT_EQ(colours[0], Ogre::VertexElement::convertColourValue(Ogre::ColourValue::White,
                                                                   Ogre::VertexElement::getBestColourVertexElementType()));

    MvWorkspaceSliderOverlayElementBase::SetRenderDeviceLost(true);
    // Changes the overlay's copy while the device is lost. The update must not touch the buffer,
    // so the old positions are still there, and the move appears only with the first update after
    // the device is back.
    overlay->GetWorkspace()->GetSlider(0)->SetPosition(0.9f, 0.9f, kMvNoSnap);
    frame->updatePositionGeometry();
    EXPECT_EQ(Words(op, 0), positions);
    MvWorkspaceSliderOverlayElementBase::SetRenderDeviceLost(false);
    frame->updatePositionGeometry();
    const std::vector<uint32_t> moved = Words(op, 0);
    EXPECT_NE(moved, positions);

    // An unchanged rebuild leaves the buffers be; after a restore it writes them again.
    Ogre::HardwareVertexBufferSharedPtr buffer = op.vertexData->vertexBufferBinding->getBuffer(0);
    const std::vector<uint32_t> zeros(moved.size(), 0u);
    // Written behind the element's back, the zeros mark the buffer: if they survive an update, the
    // element wrote nothing.
    buffer->writeData(0, buffer->getSizeInBytes(), zeros.data(), true);
    frame->updatePositionGeometry();
    EXPECT_EQ(Words(op, 0), zeros);
    // Losing and regaining the device stands for buffers whose content is gone. Nothing about the
    // slider changed, yet the next update must write the same positions again.
    MvWorkspaceSliderOverlayElementBase::SetRenderDeviceLost(true);
    MvWorkspaceSliderOverlayElementBase::SetRenderDeviceLost(false);
    frame->updatePositionGeometry();
    EXPECT_EQ(Words(op, 0), moved);
    // Empty label texts are kept out of the frame.
    EXPECT_FALSE(overlay->GetLabels(0).yLabel->isVisible());
}

// Each layer keeps track of what it last drew and rewrites its buffer only when that differs. The
// test zeroes all buffers, makes one change, updates everything and sees which buffers are no
// longer zero.
TEST_F(WorkspaceOverlay, AChangedSliderRewritesItsOwnLayersOnly)
{
    MakeActor();
    // Two sliders of two nodes.
    MvWorkspace lips = Sliders("Lips", 2);
    // The second slider gets a node of its own, so that a change of the first one's value cannot
    // reach it through a shared node.
    lips.GetSlider(1)->SetXNodeName(MvString("C"));
    ASSERT_TRUE(MvWorkspaceManager::Get().AddWorkspace(lips));
    MvWorkspaceOverlay* overlay = manager.FindOverlay(MvName("Lips"));
    overlay->SetActor(session->GetActor());
    overlay->SetMode(1);
    overlay->SetWorkspaceRect({0, 0, 400, 300});
    MvWorkspace& workspace = *overlay->GetWorkspace();
    // The three layers of a slider that have vertex buffers: frame, fill and edit controls. The
    // labels are text elements and are checked through their caption instead.
    auto layers = [&](uint32_t slider) {
        return std::vector<MvWorkspaceSliderOverlayElementBase*>{overlay->GetSliderElement(slider),
                                                                 overlay->GetFillElement(slider),
                                                                 overlay->GetEditControlsElement(slider)};
    };
    auto updateAll = [&] {
        for (uint32_t i = 0; i < 2; ++i)
            for (MvWorkspaceSliderOverlayElementBase* layer : layers(i))
                layer->updatePositionGeometry();
    };
    for (uint32_t i = 0; i < 2; ++i)
        for (MvWorkspaceSliderOverlayElementBase* layer : layers(i))
            layer->initialise();
    updateAll();
    // Zeroed positions stay zero until the layer is written again.
    auto zero = [&] {
        for (uint32_t i = 0; i < 2; ++i)
            for (MvWorkspaceSliderOverlayElementBase* layer : layers(i))
            {
                Ogre::RenderOperation op;
                layer->getRenderOperation(op);
                Ogre::HardwareVertexBufferSharedPtr buffer = op.vertexData->vertexBufferBinding->getBuffer(0);
                const std::vector<uint32_t> zeros(buffer->getSizeInBytes() / 4, 0u);
                buffer->writeData(0, buffer->getSizeInBytes(), zeros.data(), true);
            }
    };
    // One flag per layer, in the order of layers(): true if any word of its positions is no longer
    // zero.
    auto written = [&](uint32_t slider) {
        std::vector<bool> out;
        for (MvWorkspaceSliderOverlayElementBase* layer : layers(slider))
        {
            Ogre::RenderOperation op;
            layer->getRenderOperation(op);
            const std::vector<uint32_t> words = Words(op, 0);
            out.push_back(std::any_of(words.begin(), words.end(), [](uint32_t w) { return w != 0; }));
        }
        return out;
    };
    // Points into the overlay's copy, so the cases change it with no announcement and the layers
    // have to notice by themselves during the update.
    MvWorkspaceElementSlider* first = workspace.GetSlider(0);
    struct Case
    {
        const char* name;
        std::function<void()> change;
        bool firstWritten;
    };
    // The cases build on each other: the value, position and selection set by one are still in
    // place for the next. Reordering them can turn a change into no change.
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"value", [&] { first->SetValue(0.75f, 0.0f); }, true},
        {"moved", [&] { first->SetPosition(0.5f, 0.6f, kMvNoSnap); }, true},
        {"selected", [&] { workspace.SetSelectedElement(first); }, true},
        {"edit mode", [&] { overlay->SetEditMode(true); }, true},
    };
    for (const Case& c : cases)
    {
        // Zeroed before the change, so a nonzero word can only have been written by this case's
        // update.
        zero();
        c.change();
        updateAll();
        EXPECT_EQ(written(0), std::vector<bool>(3, c.firstWritten)) << c.name;
        // Edit mode belongs to the whole overlay, so it is the one case that rewrites the second
        // slider as well. The name is compared as a std::string because comparing two character
        // pointers would compare addresses.
        EXPECT_EQ(written(1), std::vector<bool>(3, c.name == std::string("edit mode"))) << c.name;
    }
    // The label followed the value while the slider was selected.
    overlay->SetEditMode(false);
    // The caption is the node's name and the value with three decimals, so 0.25 reads as 0.250.
    first->SetValue(0.25f, 0.0f);
    updateAll();
    EXPECT_EQ(overlay->GetLabels(0).xLabel->getCaption().asUTF8(), "A = 0.250");
    EXPECT_EQ(CountPrinted("An error occurred"), 0);
}

// Handles need both conditions: edit mode on and their own slider selected. The three cases take
// away one condition at a time and keep both once.
TEST_F(WorkspaceOverlay, EditHandlesShowOnlyForTheSelectedSliderInEditMode)
{
    ASSERT_TRUE(MvWorkspaceManager::Get().AddWorkspace(Sliders("Chin", 2)));
    MvWorkspaceOverlay* overlay = manager.FindOverlay(MvName("Chin"));
    overlay->SetWorkspaceRect({0, 0, 400, 300});
    overlay->GetWorkspace()->SetSelectedElement(overlay->GetWorkspace()->GetSlider(0));
    const Ogre::VertexElementType packing = Ogre::VertexElement::getBestColourVertexElementType();
    // The two expected colours are the same green and differ only in alpha, 0.5 against 0. Both
    // are packed in the format the element uses, so whole words can be compared.
    const uint32_t shown = Ogre::VertexElement::convertColourValue(Ogre::ColourValue(0, 1, 0, 0.5f), packing);
    const uint32_t hidden = Ogre::VertexElement::convertColourValue(Ogre::ColourValue(0, 1, 0, 0), packing);
    struct Case
    {
        bool editMode;
        uint32_t slider;
        uint32_t colour;
    };
    for (const Case& c : {Case{false, 0, hidden}, Case{true, 0, shown}, Case{true, 1, hidden}})
    {
        overlay->SetEditMode(c.editMode);
        MvWorkspaceSliderEditControlsOverlayElement* handles = overlay->GetEditControlsElement(c.slider);
        handles->initialise();
        handles->updatePositionGeometry();
        Ogre::RenderOperation op;
        handles->getRenderOperation(op);
        const std::vector<uint32_t> colours = Words(op, 1);
        // One packed colour for each of the 288 vertices; every one must match, so a handle that
        // is partly shown fails too.
        ASSERT_EQ(colours.size(), 288u);
        for (uint32_t colour : colours)
            ASSERT_EQ(colour, c.colour) << c.editMode << " " << c.slider;
        // Invisible handles are written but not drawn.
        EXPECT_EQ(handles->AreHandlesShown(), c.colour == shown);
    }
}

// Feeds the elements their awkward input: a workspace name and a node name outside ASCII, which
// also go into engine names and captions, and a slider without width or height, where a ratio to
// its size would divide by zero.
TEST_F(WorkspaceOverlay, ZeroSizeSlidersAndNonAsciiLabelsDrawWithoutErrors)
{
    MvWorkspace workspace = Sliders("Ünïcode ворот", 2, "Bröw_ÿ");
    workspace.GetSlider(1)->SetSize(0.0f, 0.0f, kMvNoSnap, kMvNoSnap);
    ASSERT_TRUE(MvWorkspaceManager::Get().AddWorkspace(workspace));
    MvWorkspaceOverlay* overlay = manager.FindOverlay(MvName("Ünïcode ворот"));
    ASSERT_NE(overlay, nullptr);
    overlay->SetWorkspaceRect({0, 0, 400, 300});
    overlay->Show();
    for (uint32_t i = 0; i < 2; ++i)
    {
        // The casts give the three pointers one common type, without which the braced list could
        // not be looped over.
        for (MvWorkspaceSliderOverlayElementBase* element :
             {static_cast<MvWorkspaceSliderOverlayElementBase*>(overlay->GetSliderElement(i)),
              static_cast<MvWorkspaceSliderOverlayElementBase*>(overlay->GetFillElement(i)),
              static_cast<MvWorkspaceSliderOverlayElementBase*>(overlay->GetEditControlsElement(i))})
        {
            element->initialise();
            element->updatePositionGeometry();
        }
    }
    // Errors in the overlay code are printed rather than thrown, as the rename clash above shows,
    // so the output is what has to be checked.
    EXPECT_EQ(CountPrinted("An error occurred"), 0);
    overlay->Hide();
    EXPECT_FALSE(overlay->GetEngineOverlay()->isVisible());
}

}  // namespace
}  // namespace MvTesting
