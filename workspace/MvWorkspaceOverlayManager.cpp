/*
 * Keeps one overlay per announced workspace in a list and turns workspace notifications into
 * builds and teardowns of those overlays. A build is followed by Bind, which hands the owner's
 * actor, animation, controller and time to the overlay's workspace copy. Viewports hold pointers
 * to these copies, so the owner is asked to fetch them again whenever an overlay is added, erased
 * or renamed. Removal takes two steps: engine objects go first, and the list entry goes in the
 * later notification. Without an owner the list is still maintained, but nothing is bound,
 * repointed or redrawn.
 */
#include "workspace/MvWorkspaceOverlayManager.h"

#include <OGRE/OgreException.h>
#include <OGRE/Overlay/OgreOverlayManager.h>

#include "console/MvConsoleLog.h"
#include "workspace/MvWorkspaceSliderEditControlsOverlayElement.h"
#include "workspace/MvWorkspaceSliderFillOverlayElement.h"
#include "workspace/MvWorkspaceSliderOverlayElement.h"

MV_NAMESPACE_BEGIN

MvWorkspaceOverlay* MvWorkspaceOverlayManager::FindOverlay(const MvName& workspaceName)
{
    // The result points into the list, so it must not be kept beyond the erase in
    // OnWorkspacePostRemove. An unknown name gives null.
    for (MvWorkspaceOverlay& overlay : m_overlays)
        if (overlay.GetName() == workspaceName)
            return &overlay;
    return nullptr;
}

void MvWorkspaceOverlayManager::TeardownAll()
{
    for (MvWorkspaceOverlay& overlay : m_overlays)
    {
        // The try block sits inside the loop so that one overlay's engine failure is logged and
        // the remaining overlays are still torn down.
        try
        {
            overlay.Teardown();
        }
        catch (const Ogre::Exception& error)
        {
            MvConsoleError("An error occurred in MvWorkspaceOverlayManager::TeardownAll: %s",
                           error.getDescription().c_str());
        }
    }
}

void MvWorkspaceOverlayManager::RegisterElementFactories()
{
    // The engine's overlay manager owns its factories and deletes them with
    // itself; an engine started again in the process gets new ones.
    Ogre::OverlayManager* overlays = Ogre::OverlayManager::getSingletonPtr();
    // Without an overlay manager there is nothing to register with, so the call has to be repeated
    // once the engine has one.
    if (!overlays)
        return;
    const Ogre::OverlayManager::FactoryMap& factories = overlays->getOverlayElementFactoryMap();
    // Each kind is looked up by type name first, so a repeated call adds no second factory.
    if (!factories.count(MvWorkspaceSliderOverlayElement::TypeName()))
        overlays->addOverlayElementFactory(new MvWorkspaceSliderOverlayElementFactory());
    if (!factories.count(MvWorkspaceSliderFillOverlayElement::TypeName()))
        overlays->addOverlayElementFactory(new MvWorkspaceSliderFillOverlayElementFactory());
    if (!factories.count(MvWorkspaceSliderEditControlsOverlayElement::TypeName()))
        overlays->addOverlayElementFactory(new MvWorkspaceSliderEditControlsOverlayElementFactory());
}

void MvWorkspaceOverlayManager::OnWorkspaceAdded(const MvName& name)
{
    // A name that is already listed is rebuilt in place, which keeps one overlay per name and
    // leaves its copy at the same address.
    if (FindOverlay(name))
    {
        OnWorkspaceModified(name, true);
        return;
    }
    // An empty overlay enters the list first and is built there. Engine elements point back at the
    // overlay that made them, so building a temporary and copying it in would leave them pointing
    // at the temporary.
    m_overlays.PushBack(MvWorkspaceOverlay());
    MvWorkspaceOverlay& overlay = *--m_overlays.End();
    overlay.Build(name);
    Bind(overlay);
    RepointViewports();
}

void MvWorkspaceOverlayManager::OnWorkspacePreRemove(const MvName& name)
{
    // The engine objects go now; the copy stays until every container has
    // heard of the removal, as the viewports' tool bars point at it.
    for (MvWorkspaceOverlay& overlay : m_overlays)
    {
        if (overlay.GetName() != name)
            continue;
        try
        {
            overlay.Teardown();
        }
        catch (const Ogre::Exception& error)
        {
            MvConsoleError("An error occurred in MvWorkspaceOverlayManager::OnWorkspacePreRemove: %s",
                           error.getDescription().c_str());
        }
        // Stops at the first match, and the entry itself stays listed until OnWorkspacePostRemove.
        return;
    }
}

void MvWorkspaceOverlayManager::OnWorkspacePostRemove(const MvName& name)
{
    for (auto it = m_overlays.Begin(); it != m_overlays.End(); ++it)
        if (it->GetName() == name)
        {
            // Erasing ends the use of the iterator, so the loop is left at once.
            m_overlays.Erase(it);
            break;
        }
    // Runs after the erase, so the viewports choose from the overlays that remain. It runs even
    // when no name matched.
    RepointViewports();
}

void MvWorkspaceOverlayManager::OnWorkspaceRenamed(const MvName& oldName, const MvName& newName)
{
    for (MvWorkspaceOverlay& overlay : m_overlays)
    {
        if (overlay.GetName() != oldName)
            continue;
        // The old engine objects go under the old names before the new ones are made.
        overlay.Build(newName);
        Bind(overlay);
    }
    RepointViewports();
}

void MvWorkspaceOverlayManager::OnWorkspaceModified(const MvName& name, bool refresh)
{
    bool found = false;
    for (MvWorkspaceOverlay& overlay : m_overlays)
    {
        if (overlay.GetName() != name)
            continue;
        overlay.Build(name);
        Bind(overlay);
        // Slider values follow Bind, so they are updated with the owner's current actor and time
        // in place.
        overlay.UpdateSliderValues();
        found = true;
    }
    // The scene is updated once after the loop, and only if the caller wants it, an overlay was
    // rebuilt and some viewport shows the workspace. Viewports need no new pointers, because the
    // copy is a member of an overlay that has not moved.
    if (found && refresh && m_owner && m_owner->IsWorkspaceShown(name))
        m_owner->UpdateFromFaceGraphAndRedraw();
}

void MvWorkspaceOverlayManager::OnWorkspaceUpdate()
{
    UpdateAndRedraw();
}

void MvWorkspaceOverlayManager::OnWorkspaceModeChanged(int32_t mode)
{
    // The mode reaches every copy before the redraw, so no viewport draws with the old one.
    SetMode(mode);
    UpdateAndRedraw();
}

void MvWorkspaceOverlayManager::OnWorkspaceOptionsChanged(bool autoKey, bool autoSelectCurves)
{
    SetOptions(autoKey, autoSelectCurves);
    UpdateAndRedraw();
}

void MvWorkspaceOverlayManager::SetActor(MvActor* actor)
{
    for (MvWorkspaceOverlay& overlay : m_overlays)
        overlay.SetActor(actor);
}

void MvWorkspaceOverlayManager::SetAnim(MvAnim* anim)
{
    for (MvWorkspaceOverlay& overlay : m_overlays)
        overlay.SetAnim(anim);
}

void MvWorkspaceOverlayManager::SetAnimController(MvAnimController* controller)
{
    for (MvWorkspaceOverlay& overlay : m_overlays)
        overlay.SetAnimController(controller);
}

void MvWorkspaceOverlayManager::SetCurrentTime(float time)
{
    for (MvWorkspaceOverlay& overlay : m_overlays)
        overlay.SetCurrentTime(time);
}

void MvWorkspaceOverlayManager::SetMode(int32_t mode)
{
    for (MvWorkspaceOverlay& overlay : m_overlays)
        overlay.SetMode(mode);
}

void MvWorkspaceOverlayManager::SetOptions(bool autoKey, bool autoSelectCurves)
{
    for (MvWorkspaceOverlay& overlay : m_overlays)
        overlay.SetOptions(autoKey, autoSelectCurves);
}

void MvWorkspaceOverlayManager::UpdateSliderValues()
{
    for (MvWorkspaceOverlay& overlay : m_overlays)
        overlay.UpdateSliderValues();
}

void MvWorkspaceOverlayManager::Bind(MvWorkspaceOverlay& overlay)
{
    // With no owner the overlay keeps whatever it was bound to before.
    if (!m_owner)
        return;
    overlay.SetActor(m_owner->GetOverlayActor());
    overlay.SetAnim(m_owner->GetOverlayAnim());
    overlay.SetAnimController(m_owner->GetOverlayAnimController());
    overlay.SetCurrentTime(m_owner->GetOverlayTime());
}

void MvWorkspaceOverlayManager::RepointViewports()
{
    if (m_owner)
        m_owner->UpdateViewportWorkspacePointers();
}

void MvWorkspaceOverlayManager::UpdateAndRedraw()
{
    if (m_owner)
        m_owner->UpdateFromFaceGraphAndRedraw();
}

MV_NAMESPACE_END
