/*
 * Ties one viewport to at most one workspace overlay and turns text dropped onto it into slider
 * nodes. m_workspaceName is the link: the overlay is looked up by that name when needed, and the
 * owner stored in m_overlays keeps two viewports from claiming the same one. A drop runs from
 * BeginDropPreview through MoveDropPreview to CommitDrop or CancelDropPreview, with m_saved
 * holding the workspace as it was before the preview slider was added.
 */
#include "OgreSupport/Inc/MvOgreViewportWorkspace.h"

#include "OgreSupport/Inc/MvOgreCameraSwitcher.h"
#include "workspace/MvWorkspaceManager.h"

MV_NAMESPACE_BEGIN

namespace {

MvWorkspaceElementSlider SliderAt(float x, float y, const MvString& xNode)
{
    MvWorkspaceElementSlider slider;
    slider.SetPosition(x, y, kMvNoSnap);
    slider.SetXNodeName(xNode);
    return slider;
}

// The manager's copy under its own name, so the replacement keeps it.
MvWorkspace CopyOf(const MvWorkspace& workspace, const MvName& name)
{
    MvWorkspace copy(workspace);
    copy.SetName(name);
    return copy;
}

}  // namespace

MvOgreViewportWorkspace::MvOgreViewportWorkspace(MvOgreWorkspaceOverlayAccess* overlays,
                                                 MvOgreWorkspaceOverlayAccess::Owner owner,
                                                 std::function<void(const MvName&)> selectCamera,
                                                 std::function<void()> redraw)
    : m_overlays(overlays), m_owner(owner), m_selectCamera(std::move(selectCamera)), m_redraw(std::move(redraw)),
      m_workspaceName(kNoWorkspace)
{
}

void MvOgreViewportWorkspace::Redraw()
{
    if (m_redraw)
        m_redraw();
}

// Null also when m_overlays is null, so a non-null overlay is proof that m_overlays can be used.
MvOgreWorkspaceOverlayAccess::Overlay MvOgreViewportWorkspace::GetOverlay() const
{
    return m_overlays ? m_overlays->FindOverlay(m_workspaceName) : nullptr;
}

MvWorkspace* MvOgreViewportWorkspace::GetOverlayWorkspace() const
{
    MvOgreWorkspaceOverlayAccess::Overlay overlay = GetOverlay();
    return overlay ? m_overlays->GetWorkspace(overlay) : nullptr;
}

bool MvOgreViewportWorkspace::SelectWorkspace(const MvName& name)
{
    // Looked up before m_workspaceName changes, since afterwards the old overlay could no longer
    // be found to release it.
    MvOgreWorkspaceOverlayAccess::Overlay current = GetOverlay();
    MvOgreWorkspaceOverlayAccess::Overlay requested = m_overlays ? m_overlays->FindOverlay(name) : nullptr;
    if (current == requested) {
        if (!requested)
            m_workspaceName = kNoWorkspace;
        return true;
    }
    if (requested) {
        // An overlay that already has an owner is refused and the viewport keeps its current one:
        // showing A and asking for a taken B returns false with A still selected.
        if (m_overlays->GetOwner(requested)) {
            Redraw();
            return false;
        }
        m_overlays->SetOwner(requested, m_owner);
        m_overlays->SetMode(requested, MvWorkspaceManager::Get().GetMode());
        m_workspaceName = name;
        if (MvOgreIsRealWorkspace(name.GetAsCstr()) && m_selectCamera) {
            MvWorkspace* workspace = m_overlays->GetWorkspace(requested);
            const MvName camera = workspace ? workspace->GetCameraName() : MvName(kMvDefaultCameraName);
            m_selectCamera(camera);
        }
    } else {
        // A name without an overlay ends up here: it deselects and still returns true.
        m_workspaceName = kNoWorkspace;
    }
    if (current)
        m_overlays->SetOwner(current, nullptr);
    Redraw();
    return true;
}

void MvOgreViewportWorkspace::ReleaseOverlay()
{
    // Ownership is checked first so that an overlay since taken by another viewport is left alone.
    if (MvOgreWorkspaceOverlayAccess::Overlay overlay = GetOverlay())
        if (m_overlays->GetOwner(overlay) == m_owner)
            m_overlays->SetOwner(overlay, nullptr);
}

// Returns the first match in index order, not the closest, and skips sliders that have both nodes
// set. A distance exactly at the limit does not match.
int32_t MvOgreViewportWorkspace::FindSliderNear(const MvWorkspace& workspace, float x, float y)
{
    for (uint32_t i = 0; i < workspace.GetNumSliders(); ++i) {
        const MvWorkspaceElementSlider* slider = workspace.GetSlider(i);
        const MvWorkspaceFraction position = slider->GetPosition();
        const float dx = position.x - x;
        const float dy = position.y - y;
        if (dx * dx + dy * dy < kNearSquared &&
            (slider->GetXNodeName().IsEmpty() || slider->GetYNodeName().IsEmpty()))
            return static_cast<int32_t>(i);
    }
    return -1;
}

// Works on a copy and fills a free Y before a free X. Dropping a, b and c at one spot gives a
// slider with X a, then Y b, then a second slider with X c, because the first has no free node
// left.
MvWorkspace MvOgreViewportWorkspace::WithDrop(const MvWorkspace& saved, float x, float y, const MvString& text)
{
    MvWorkspace result(saved);
    result.SetName(saved.GetName());
    const int32_t near = FindSliderNear(result, x, y);
    if (near >= 0) {
        MvWorkspaceElementSlider* slider = result.GetSlider(static_cast<uint32_t>(near));
        if (slider->GetYNodeName().IsEmpty()) {
            slider->SetYNodeName(text);
            return result;
        }
        if (slider->GetXNodeName().IsEmpty()) {
            slider->SetXNodeName(text);
            return result;
        }
    }
    result.AddSlider(SliderAt(x, y, text));
    return result;
}

void MvOgreViewportWorkspace::BeginDropPreview(float x, float y, const MvString& text)
{
    MvWorkspace* shown = GetOverlayWorkspace();
    if (!ShowsWorkspace() || !shown)
        return;
    // Taken before the preview slider goes in; CommitDrop and CancelDropPreview both go back to
    // it.
    m_saved = CopyOf(*shown, m_workspaceName);
    m_hasSaved = true;
    MvWorkspace preview = CopyOf(*shown, m_workspaceName);
    preview.AddSlider(SliderAt(x, y, text));
    MvWorkspaceManager::Get().ModifyWorkspace(m_workspaceName, preview);
}

void MvOgreViewportWorkspace::MoveDropPreview(float x, float y)
{
    MvWorkspace* shown = GetOverlayWorkspace();
    if (!ShowsWorkspace() || !shown || shown->GetNumSliders() == 0)
        return;
    // BeginDropPreview appended the preview slider, so it must have run and the preview must still
    // be last.
    const uint32_t last = shown->GetNumSliders() - 1;
    MvWorkspaceElementSlider* preview = shown->GetSlider(last);
    preview->SetPosition(x, y, kMvNoSnap);
    // The scan can return the preview itself, which lies under the pointer with Y free. Being
    // last, it is found only when no existing slider qualifies; otherwise size zero hides it,
    // because the drop would fill that other slider.
    const int32_t near = FindSliderNear(*shown, x, y);
    if (near >= 0 && static_cast<uint32_t>(near) != last)
        preview->SetSize(0.0f, 0.0f, kMvNoSnap, kMvNoSnap);
    else
        preview->SetSize(0.1f, 0.1f, kMvNoSnap, kMvNoSnap);
    Redraw();
}

void MvOgreViewportWorkspace::CommitDrop(float x, float y, const MvString& text)
{
    if (!ShowsWorkspace())
        return;
    // A drop that no preview began starts from the stored workspace.
    MvWorkspaceManager& manager = MvWorkspaceManager::Get();
    // Starting from m_saved drops the preview slider, so WithDrop decides afresh whether to fill a
    // slider or add one.
    const MvWorkspace base = m_hasSaved ? m_saved : CopyOf(manager.FindWorkspace(m_workspaceName), m_workspaceName);
    m_hasSaved = false;
    manager.ModifyWorkspace(m_workspaceName, WithDrop(base, x, y, text));
}

void MvOgreViewportWorkspace::CancelDropPreview()
{
    // Without a preview there is nothing to put back (an empty copy would
    // wipe the workspace).
    if (!ShowsWorkspace() || !m_hasSaved)
        return;
    m_hasSaved = false;
    MvWorkspaceManager::Get().ModifyWorkspace(m_workspaceName, m_saved);
}

MV_NAMESPACE_END
