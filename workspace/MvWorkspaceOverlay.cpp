/*
 * Draws a workspace's sliders over the 3D view with Ogre overlays. Build clears what an earlier
 * call made, copies the named workspace's contents into m_workspace, fits it to the viewport and
 * creates one overlay with four panels. Each slider then gets a frame, a fill and edit handles in
 * three of the panels and two text labels in the fourth. The member arrays and panel pointers
 * record these objects, and Teardown works from them. Mouse and key events go to the overlay's own
 * workspace, not to the one the manager stores.
 */
#include "workspace/MvWorkspaceOverlay.h"

#include <OGRE/OgreException.h>
#include <OGRE/Overlay/OgreFontManager.h>
#include <OGRE/Overlay/OgreOverlay.h>
#include <OGRE/Overlay/OgreOverlayContainer.h>
#include <OGRE/Overlay/OgreOverlayManager.h>

#include "console/MvConsoleLog.h"
#include "runtime/animation/MvRange.h"
#include "session/MvSessionProxy.h"
#include "workspace/MvWorkspaceManager.h"
#include "workspace/MvWorkspaceSliderEditControlsOverlayElement.h"
#include "workspace/MvWorkspaceSliderFillOverlayElement.h"
#include "workspace/MvWorkspaceSliderOverlayElement.h"

MV_NAMESPACE_BEGIN

namespace {

// Ogre identifies overlay elements by name, so each kind of object has its own prefix. The
// workspace name, and for labels the slider index, is added to it.
constexpr const char* kSliderContainer = "SliderOverlayCointainer_";
constexpr const char* kFillContainer = "SliderFillOverlayCointainer_";
constexpr const char* kEditControlsContainer = "SliderEditControlsOverlayContainer_";
constexpr const char* kLabelContainer = "SliderLabelOverlayContainer_";
constexpr const char* kXLabel = "WorkspaceSliderXAxisElement_";
constexpr const char* kYLabel = "WorkspaceSliderYAxisElement_";
// The engine font the 3D start-up makes.
constexpr const char* kLabelFont = "Arial";

Ogre::OverlayContainer* CreatePanel(Ogre::OverlayManager& overlays, const std::string& name)
{
    auto* panel = static_cast<Ogre::OverlayContainer*>(overlays.createOverlayElement("Panel", name));
    // In relative metrics 1 is the full width or height of the screen, so the panel covers all of
    // it. The mode is set first because Ogre reads the numbers that follow in the mode in force.
    panel->setMetricsMode(Ogre::GMM_RELATIVE);
    panel->setPosition(0, 0);
    panel->setDimensions(1, 1);
    return panel;
}

Ogre::TextAreaOverlayElement* CreateLabel(Ogre::OverlayManager& overlays, const std::string& name)
{
    auto* label = static_cast<Ogre::TextAreaOverlayElement*>(overlays.createOverlayElement("TextArea", name));
    // The mode has to come before the character height, which Ogre then takes as pixels rather
    // than as a fraction of the screen.
    label->setMetricsMode(Ogre::GMM_PIXELS);
    // Without the engine font (the start-up reports that) the label stays
    // empty; the sliders still draw.
    try
    {
        // Ogre throws when a text area is given a font it does not know, so the font is looked up
        // first.
        if (Ogre::FontManager::getSingleton().getByName(kLabelFont, Ogre::RGN_AUTODETECT))
            label->setFontName(kLabelFont, Ogre::RGN_AUTODETECT);
    }
    catch (const Ogre::Exception& error)
    {
        MvConsoleError("An error occurred in MvWorkspaceOverlay::Build: %s", error.getDescription().c_str());
    }
    label->setCharHeight(kMvSliderLabelCharHeight);
    label->setPosition(0, 0);
    label->setAlignment(Ogre::TextAreaOverlayElement::Left);
    return label;
}

// Detaches each element from its panel before destroying it, so the panel keeps no pointer to a
// freed child. The array ends up empty, which makes a second call harmless.
template <typename Element>
void DestroyChildren(Ogre::OverlayManager& overlays, Ogre::OverlayContainer* container, MvArray<Element*>& elements)
{
    for (Element* element : elements)
    {
        if (!element)
            continue;
        if (container)
            container->removeChild(element->getName());
        overlays.destroyOverlayElement(element);
    }
    elements.Clear();
}

void DestroyLabel(Ogre::OverlayManager& overlays, Ogre::OverlayContainer* container, Ogre::TextAreaOverlayElement* label)
{
    // A label pair is recorded before its texts are made, so either pointer can still be null
    // here.
    if (!label)
        return;
    if (container)
        container->removeChild(label->getName());
    overlays.destroyOverlayElement(label);
}

}  // namespace

std::string MvWorkspaceOverlay::ContainerName(const char* prefix, const MvName& workspace)
{
    return std::string(prefix) + workspace.GetAsCstr();
}

std::string MvWorkspaceOverlay::ElementName(const char* prefix, const MvName& workspace, uint32_t index)
{
    // Prefix "WorkspaceSliderElement_", workspace "Face" and index 2 give
    // "WorkspaceSliderElement_Face_2".
    return std::string(prefix) + workspace.GetAsCstr() + "_" + std::to_string(index);
}

bool MvWorkspaceOverlay::Build(const MvName& workspaceName)
{
    try
    {
        // Must come first: the old objects hold names that a rebuild of the same workspace asks
        // for again, and their elements were given sliders of the workspace replaced next.
        Teardown();
        m_workspace.SetContents(MvWorkspaceManager::Get().FindWorkspace(workspaceName));
        // An unknown name gives an empty workspace; the overlay keeps the name asked for.
        if (m_workspace.GetName() != workspaceName)
            m_workspace.SetName(workspaceName);
        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        // A viewport of 1280 by 720 gives the rectangle 0, 0, 1280, 720. It is set before the
        // elements are created from the sliders.
        m_workspace.SetWorkspaceRect({0, 0, overlays.getViewportWidth(), overlays.getViewportHeight()});
        BuildEngineObjects();
        return true;
    }
    catch (const Ogre::Exception& error)
    {
        // Ogre::Exception derives from std::exception, so this handler has to stand before the
        // general one to be reached.
        MvConsoleError("An error occurred in MvWorkspaceOverlay::Build: %s", error.getDescription().c_str());
    }
    catch (const std::exception& error)
    {
        MvConsoleError("An error occurred in MvWorkspaceOverlay::Build: %s", error.what());
    }
    // What was made goes again, so that no name stays taken.
    try
    {
        // Teardown calls the engine and can throw as well; catching that here lets Build still
        // report the failure by returning false.
        Teardown();
    }
    catch (const Ogre::Exception& error)
    {
        MvConsoleError("An error occurred in MvWorkspaceOverlay::Teardown: %s", error.getDescription().c_str());
    }
    return false;
}

// Lets engine exceptions pass through: Build catches them and tears down what the members have
// recorded by then.
void MvWorkspaceOverlay::BuildEngineObjects()
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    // The check comes before the first panel is created, so a name already taken is refused with
    // nothing made yet.
    const MvName& name = m_workspace.GetName();
    // The engine refuses a second overlay of a name; never ask it for one.
    if (overlays.getByName(name.GetAsCstr()))
        OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM, "An overlay named " + std::string(name.GetAsCstr()) +
                                                             " already exists.", "MvWorkspaceOverlay::Build");
    m_sliderContainer = CreatePanel(overlays, ContainerName(kSliderContainer, name));
    m_fillContainer = CreatePanel(overlays, ContainerName(kFillContainer, name));
    m_editControlsContainer = CreatePanel(overlays, ContainerName(kEditControlsContainer, name));
    m_labelContainer = CreatePanel(overlays, ContainerName(kLabelContainer, name));
    m_labelContainer->setMetricsMode(Ogre::GMM_PIXELS);

    m_overlay = overlays.create(name.GetAsCstr());
    // Ogre stacks panels in the order they are added, so fills lie at the bottom, then edit
    // handles, then frames, with the labels on top.
    m_overlay->add2D(m_fillContainer);
    m_overlay->add2D(m_editControlsContainer);
    m_overlay->add2D(m_sliderContainer);
    m_overlay->add2D(m_labelContainer);

    const uint32_t count = m_workspace.GetNumSliders();
    m_sliderElements.Reserve(count);
    m_fillElements.Reserve(count);
    m_editControlsElements.Reserve(count);
    m_labels.Reserve(count);
    // Sliders are added in index order, so entry i of each of the four arrays belongs to slider i.
    for (uint32_t i = 0; i < count; ++i)
        AddSlider(i);
}

void MvWorkspaceOverlay::AddSlider(uint32_t index)
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    const MvName& name = m_workspace.GetName();
    // Each object is recorded as soon as it exists, so that a refusal halfway leaves nothing behind.
    auto* frame = static_cast<MvWorkspaceSliderOverlayElement*>(overlays.createOverlayElement(
        MvWorkspaceSliderOverlayElement::TypeName(), ElementName("WorkspaceSliderElement_", name, index)));
    m_sliderElements.PushBack(frame);
    auto* fill = static_cast<MvWorkspaceSliderFillOverlayElement*>(overlays.createOverlayElement(
        MvWorkspaceSliderFillOverlayElement::TypeName(), ElementName("WorkspaceSliderFillElement_", name, index)));
    m_fillElements.PushBack(fill);
    auto* handles = static_cast<MvWorkspaceSliderEditControlsOverlayElement*>(
        overlays.createOverlayElement(MvWorkspaceSliderEditControlsOverlayElement::TypeName(),
                                      ElementName("WorkspaceSliderEditControlsElement_", name, index)));
    m_editControlsElements.PushBack(handles);

    // The pair goes in empty and is filled through the reference, so if the second label fails the
    // first is already on record.
    m_labels.PushBack({});
    MvSliderLabelPair& pair = m_labels.Back();
    pair.xLabel = CreateLabel(overlays, ElementName(kXLabel, name, index));
    m_labelContainer->addChild(pair.xLabel);
    pair.yLabel = CreateLabel(overlays, ElementName(kYLabel, name, index));
    m_labelContainer->addChild(pair.yLabel);

    // The slider belongs to m_workspace and is shared by the three elements, so it has to outlive
    // them.
    MvWorkspaceElementSlider* slider = m_workspace.GetSlider(index);
    // The casts give the braced list a single element type, which the loop needs to deduce it from
    // three different classes.
    for (MvWorkspaceSliderOverlayElementBase* element :
         {static_cast<MvWorkspaceSliderOverlayElementBase*>(frame), static_cast<MvWorkspaceSliderOverlayElementBase*>(fill),
          static_cast<MvWorkspaceSliderOverlayElementBase*>(handles)})
    {
        element->SetOverlay(this);
        element->SetSlider(slider);
    }
    frame->SetLabels(pair);
    // Attached last, so that each element has its overlay and slider, and the frame its labels,
    // before Ogre reaches it through the panel.
    m_sliderContainer->addChild(frame);
    m_fillContainer->addChild(fill);
    m_editControlsContainer->addChild(handles);
}

// Takes things apart from the outside in: panels leave the overlay, elements leave their panels
// and are destroyed, then the panels go, then the overlay. With nothing built, the pointers are
// null and the arrays empty, so it does nothing.
void MvWorkspaceOverlay::Teardown()
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    if (m_overlay)
    {
        m_overlay->hide();
        for (Ogre::OverlayContainer* container :
             {m_sliderContainer, m_fillContainer, m_editControlsContainer, m_labelContainer})
            if (container)
                m_overlay->remove2D(container);
    }
    DestroyChildren(overlays, m_sliderContainer, m_sliderElements);
    DestroyChildren(overlays, m_fillContainer, m_fillElements);
    DestroyChildren(overlays, m_editControlsContainer, m_editControlsElements);
    for (const MvSliderLabelPair& pair : m_labels)
    {
        DestroyLabel(overlays, m_labelContainer, pair.xLabel);
        DestroyLabel(overlays, m_labelContainer, pair.yLabel);
    }
    m_labels.Clear();
    // The list holds the addresses of the members, so that the members themselves are set to null
    // and not copies of them.
    for (Ogre::OverlayContainer** container :
         {&m_sliderContainer, &m_fillContainer, &m_editControlsContainer, &m_labelContainer})
    {
        if (*container)
            overlays.destroyOverlayElement(*container);
        *container = nullptr;
    }
    if (m_overlay)
        overlays.destroy(m_overlay);
    m_overlay = nullptr;
}

void MvWorkspaceOverlay::Show()
{
    // There is no overlay before a successful Build or after Teardown; the call is then ignored.
    if (!m_overlay)
        return;
    m_overlay->show();
    // The slider layers look at their sliders again (they rewrite only what
    // changed); the labels are moved and recaptioned by the frames, which
    // marks them, and follow a viewport resize by themselves.
    for (Ogre::OverlayContainer* container : {m_sliderContainer, m_fillContainer, m_editControlsContainer})
        container->_positionsOutOfDate();
}

void MvWorkspaceOverlay::Hide()
{
    if (m_overlay)
        m_overlay->hide();
}

void MvWorkspaceOverlay::SetWorkspaceRect(const MvRect& rect)
{
    // Changes only the overlay's own workspace. The next Build sets the rectangle from the
    // viewport again, so a value given here does not outlast a rebuild.
    m_workspace.SetWorkspaceRect(rect);
}

bool MvWorkspaceOverlay::OnMouse(const MvWorkspaceMouseEvent& event, MvWorkspaceRefreshFlags& flags, bool editMode)
{
    // The event acts on the overlay's copy of the sliders; nothing is written back to the manager
    // here.
    return m_workspace.OnMouse(event, flags, editMode);
}

bool MvWorkspaceOverlay::OnKey(const MvWorkspaceKeyEvent& event, MvWorkspaceRefreshFlags& flags, bool editMode)
{
    return m_workspace.OnKey(event, flags, editMode);
}

void MvWorkspaceOverlay::RefreshAfterEdit()
{
    // In mode 0 only the refresh below runs. In any other mode the face graph is evaluated first,
    // so that the refresh works from the new result.
    if (m_workspace.GetMode() != 0)
        MvSessionProxy::EvaluateFaceGraph(kMvUnsetValue);
    // The sliders evaluated the face as they moved: this runs on every
    // motion of a drag, and one more evaluation would show nothing new.
    MvSessionProxy::RefreshEvaluated();
}

MV_NAMESPACE_END
