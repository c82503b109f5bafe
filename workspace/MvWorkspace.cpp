/*
 * Holds a workspace's sliders, backgrounds and viewports and passes shared state down to them. The
 * setters store a value and hand it to the sliders already there, and AddSlider gives the stored
 * values to a slider that comes later. The hovered, captured, selected and keyboard-entry pointers
 * refer to elements inside the lists, so assignment, RemoveElement and ClearElements reset them
 * when those elements go. Serialize reads and writes the elements as counted records, followed by
 * fields that depend on the class version.
 */
#include "workspace/MvWorkspace.h"

#include "runtime/actor/MvActor.h"
#include "runtime/core/MvArchive.h"
#include "ui/controls/MvUiPalette.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvWorkspace, MvNamedObject, 2)

namespace {

// The fewest bytes a record of each kind takes after the class tables:
// the five geometry floats, then the kind's own fields.
constexpr uint32_t kHeadBytes = 5 * 4;
// 20 + 8 = 28 bytes. These minimums go to CheckCount, which weighs a stored count before any
// record is read.
constexpr uint32_t kBackgroundBytes = kHeadBytes + 2 * 4;
constexpr uint32_t kSliderBytes = kHeadBytes + 2 * 4;
constexpr uint32_t kViewportBytes = kHeadBytes + 4;

template <typename Element>
void SerializeHead(MvArchive& archive, Element& element, const char* kind)
{
    // The same code serves both directions: the locals start with the element's values, which are
    // written when saving and overwritten when loading. They go back into the element only after a
    // read without errors.
    archive.SerializeClassVersion(kind, true, 0);
    MvWorkspaceFraction position = element.GetPosition();
    MvWorkspaceFraction size = element.GetSize();
    float rotation = element.GetRotation();
    archive << position.x << position.y << size.x << size.y << rotation;
    if (archive.IsLoading() && !archive.HasError())
    {
        element.SetPosition(position, kMvNoSnap);
        element.SetSize(size, kMvNoSnap, kMvNoSnap);
        element.SetRotation(rotation, kMvNoSnap);
    }
}

void SerializeBody(MvArchive& archive, MvWorkspaceElementBackground& element)
{
    element.Serialize(archive);
}

void SerializeBody(MvArchive& archive, MvWorkspaceElementViewport& element)
{
    element.Serialize(archive);
}

void SerializeBody(MvArchive& archive, MvWorkspaceElementSlider& element)
{
    MvString x = element.GetXNodeName();
    MvString y = element.GetYNodeName();
    archive << x << y;
    // No error test is needed here, because SerializeElements drops an element whose record
    // failed.
    if (archive.IsLoading())
    {
        element.SetXNodeName(x);
        element.SetYNodeName(y);
    }
}

// Writing: the count, then each element. Reading replaces the list; it
// stops at the first archive error and keeps only whole records.
template <typename Element>
void SerializeElements(MvArchive& archive, MvList<Element>& list, const char* kind, uint32_t minBytes)
{
    if (archive.IsSaving())
    {
        uint32_t count = list.GetCount();
        archive << count;
        for (Element& element : list)
        {
            SerializeHead(archive, element, kind);
            SerializeBody(archive, element);
        }
        return;
    }

    // The old elements go before anything is read, so a load that fails at the count leaves an
    // empty list.
    list.Clear();
    if (archive.GetSDKVersion() < 1700)
    {
        // Archives below 1700 carry two extra bytes before the count. They are read only to move
        // past them; otherwise the count would start two bytes early.
        uint16_t legacy = 0;
        archive << legacy;
    }
    uint32_t count = 0;
    archive << count;
    // On an error or a refused count nothing is read, so a damaged count cannot drive the loop.
    if (archive.HasError() || !archive.CheckCount(count, minBytes))
        return;
    for (uint32_t i = 0; i < count && !archive.HasError(); ++i)
    {
        Element element;
        SerializeHead(archive, element, kind);
        SerializeBody(archive, element);
        // An error in the middle of record 3 keeps records 1 and 2 and drops the partly filled
        // element.
        if (!archive.HasError())
            list.PushBack(element);
    }
}

}  // namespace

MvRgbaColour MvWorkspace::DefaultColour()
{
    const wxColour& colour = MvPaletteColour(MvPaletteEntry::BaseColour9);
    return MvRgbaColour(colour.Red(), colour.Green(), colour.Blue());
}

MvWorkspace::MvWorkspace() : m_colour(DefaultColour()) {}

MvWorkspace::MvWorkspace(const MvName& name) : MvNamedObject(name), m_colour(DefaultColour()) {}

// The new workspace takes the contents but not the other's actor, animation or controller
// pointers; assignment does copy those.
MvWorkspace::MvWorkspace(const MvWorkspace& other) : MvNamedObject(other)
{
    CopyContents(other);
}

MvWorkspace& MvWorkspace::operator=(const MvWorkspace& other)
{
    // Without this test a self-assignment would lose the selection and the other references in
    // ResetReferences.
    if (this == &other)
        return *this;
    CopyContents(other);
    m_actor = other.m_actor;
    m_anim = other.m_anim;
    m_controller = other.m_controller;
    m_geometryChanged = other.m_geometryChanged;
    // The lists were just replaced, and the other workspace's references point into its own lists,
    // so none can be carried over.
    ResetReferences();
    return *this;
}

// Unlike assignment, this drops the actor, animation and controller, so the caller has to set them
// again.
void MvWorkspace::SetContents(const MvWorkspace& other)
{
    if (this == &other)
        return;
    CopyContents(other);
    m_actor = nullptr;
    m_anim = nullptr;
    m_controller = nullptr;
    m_geometryChanged = false;
    ResetReferences();
}

// The rectangle and current time are not part of the contents: the target keeps its own.
void MvWorkspace::CopyContents(const MvWorkspace& other)
{
    m_name = other.m_name;
    m_backgrounds = other.m_backgrounds;
    m_sliders = other.m_sliders;
    m_viewports = other.m_viewports;
    m_cameraName = other.m_cameraName;
    m_mode = other.m_mode;
    m_autoKey = other.m_autoKey;
    m_autoSelectCurves = other.m_autoSelectCurves;
    m_colour = other.m_colour;
}

void MvWorkspace::ResetReferences()
{
    m_hovered = nullptr;
    m_captured = nullptr;
    m_selected = nullptr;
    m_keyboardEntry = nullptr;
}

void MvWorkspace::SetWorkspaceRect(const MvRect& rect)
{
    // Kept as well as passed on, because AddSlider hands it to later sliders.
    m_rect = rect;
    for (MvWorkspaceElementSlider& slider : m_sliders)
        slider.SetWorkspaceRect(rect);
    for (MvWorkspaceElementBackground& background : m_backgrounds)
        background.SetWorkspaceRect(rect);
    for (MvWorkspaceElementViewport& viewport : m_viewports)
        viewport.SetWorkspaceRect(rect);
}

void MvWorkspace::SetActor(MvActor* actor)
{
    m_actor = actor;
    for (MvWorkspaceElementSlider& slider : m_sliders)
        slider.SetFaceGraph(actor ? &actor->GetFaceGraph() : nullptr);
}

void MvWorkspace::RefindNodes(MvActor* actor)
{
    // With an actor already set, this is a full SetActor, and a null actor then clears it. Without
    // one, the sliders only look their nodes up again and m_actor stays null.
    if (m_actor)
    {
        SetActor(actor);
        return;
    }
    for (MvWorkspaceElementSlider& slider : m_sliders)
        slider.RefindNodes(actor ? &actor->GetFaceGraph() : nullptr);
}

void MvWorkspace::SetAnim(MvAnim* anim)
{
    m_anim = anim;
    for (MvWorkspaceElementSlider& slider : m_sliders)
        slider.SetAnim(anim);
}

void MvWorkspace::SetAnimController(MvAnimController* controller)
{
    m_controller = controller;
    // A null controller is stored, so later sliders get none, but the existing sliders are not
    // told.
    if (!controller)
        return;
    for (MvWorkspaceElementSlider& slider : m_sliders)
        slider.SetAnimController(controller);
}

void MvWorkspace::SetCurrentTime(float time)
{
    m_time = time;
    for (MvWorkspaceElementSlider& slider : m_sliders)
        slider.SetCurrentTime(time);
}

void MvWorkspace::SetMode(int32_t mode)
{
    m_mode = mode;
    for (MvWorkspaceElementSlider& slider : m_sliders)
        slider.SetMode(mode);
}

void MvWorkspace::SetOptions(bool autoKey, bool autoSelectCurves)
{
    m_autoKey = autoKey;
    // Only auto-key reaches the sliders; the curve option is just stored here.
    m_autoSelectCurves = autoSelectCurves;
    for (MvWorkspaceElementSlider& slider : m_sliders)
        slider.SetAutoKey(autoKey);
}

void MvWorkspace::UpdateSliderValues()
{
    for (MvWorkspaceElementSlider& slider : m_sliders)
        slider.UpdateValue();
}

// Brings one slider up to the state the setters have given the others. The controller and face
// graph are passed only when set, while the animation is passed even when null.
void MvWorkspace::BindSlider(MvWorkspaceElementSlider& slider)
{
    if (m_controller)
        slider.SetAnimController(m_controller);
    slider.SetAnim(m_anim);
    if (m_actor)
        slider.SetFaceGraph(&m_actor->GetFaceGraph());
    slider.SetCurrentTime(m_time);
    slider.SetMode(m_mode);
    slider.SetAutoKey(m_autoKey);
}

void MvWorkspace::AddSlider(const MvWorkspaceElementSlider& slider)
{
    m_sliders.PushBack(slider);
    // The list holds its own copy, so the binding must go to that last element and not to the
    // argument.
    MvWorkspaceElementSlider& added = *--m_sliders.End();
    added.SetWorkspaceRect(m_rect);
    BindSlider(added);
}

// The element is found by its address, not by its contents. An element in none of the lists gives
// false and changes nothing.
bool MvWorkspace::RemoveElement(const MvWorkspaceElement* element)
{
    if (!element)
        return false;
    // Runs before each Erase, while the address still belongs to a living element, so no reference
    // outlives it.
    const auto forget = [this](const MvWorkspaceElement* gone) {
        if (m_selected == gone)
            m_selected = nullptr;
        if (m_captured == gone)
            m_captured = nullptr;
        if (m_hovered == gone)
            m_hovered = nullptr;
    };
    for (auto it = m_sliders.Begin(); it != m_sliders.End(); ++it)
        if (&*it == element)
        {
            forget(element);
            // Only the slider branch checks this one, as keyboard entry belongs to sliders.
            if (m_keyboardEntry == element)
                m_keyboardEntry = nullptr;
            m_sliders.Erase(it);
            // Leaving at once matters: the erased iterator must not be advanced by the loop.
            return true;
        }
    for (auto it = m_backgrounds.Begin(); it != m_backgrounds.End(); ++it)
        if (&*it == element)
        {
            forget(element);
            m_backgrounds.Erase(it);
            return true;
        }
    for (auto it = m_viewports.Begin(); it != m_viewports.End(); ++it)
        if (&*it == element)
        {
            forget(element);
            m_viewports.Erase(it);
            return true;
        }
    return false;
}

void MvWorkspace::ClearElements()
{
    m_sliders.Clear();
    m_backgrounds.Clear();
    m_viewports.Clear();
    m_captured = nullptr;
    // Must be null before ClearHighlights, which calls SetFocus on it and would otherwise reach a
    // slider that is already gone. With the lists empty, the two calls below only reset the
    // remaining references.
    m_keyboardEntry = nullptr;
    DeselectAll();
    ClearHighlights();
}

MvWorkspaceElementSlider* MvWorkspace::GetSlider(uint32_t index)
{
    uint32_t at = 0;
    // Counts through the list from 0, so the cost grows with the index. An index at or past the
    // end gives null.
    for (MvWorkspaceElementSlider& slider : m_sliders)
        if (at++ == index)
            return &slider;
    return nullptr;
}

const MvWorkspaceElementSlider* MvWorkspace::GetSlider(uint32_t index) const
{
    return const_cast<MvWorkspace*>(this)->GetSlider(index);
}

MvWorkspaceElementSlider* MvWorkspace::GetSelectedSlider()
{
    // Comparing addresses yields a slider pointer without a cast, and null when the selected
    // element is a background or a viewport.
    for (MvWorkspaceElementSlider& slider : m_sliders)
        if (&slider == m_selected)
            return &slider;
    return nullptr;
}

bool MvWorkspace::RenameNode(const MvString& oldName, const MvString& newName)
{
    bool changed = false;
    // The call stands before || on purpose: the other way round, the first renamed slider would
    // stop the rest from being renamed.
    for (MvWorkspaceElementSlider& slider : m_sliders)
        changed = slider.RenameNode(oldName, newName) || changed;
    return changed;
}

void MvWorkspace::SetSelectedElement(MvWorkspaceElement* element)
{
    // The old element is cleared before the new one is set, so selecting the same element again
    // leaves it selected. Null only deselects.
    if (m_selected)
        m_selected->SetSelected(false);
    m_selected = element;
    if (element)
        element->SetSelected(true);
}

void MvWorkspace::SetHoveredElement(MvWorkspaceElement* element)
{
    // Same order as for the selection: hovering over the same element twice keeps its highlight.
    if (m_hovered)
        m_hovered->SetHighlighted(false);
    m_hovered = element;
    if (element)
        element->SetHighlighted(true);
}

void MvWorkspace::DeselectAll()
{
    for (MvWorkspaceElementSlider& slider : m_sliders)
        slider.SetSelected(false);
    for (MvWorkspaceElementBackground& background : m_backgrounds)
        background.SetSelected(false);
    for (MvWorkspaceElementViewport& viewport : m_viewports)
        viewport.SetSelected(false);
    m_selected = nullptr;
}

void MvWorkspace::ClearHighlights()
{
    for (MvWorkspaceElementSlider& slider : m_sliders)
        slider.SetHighlighted(false);
    for (MvWorkspaceElementBackground& background : m_backgrounds)
        background.SetHighlighted(false);
    for (MvWorkspaceElementViewport& viewport : m_viewports)
        viewport.SetHighlighted(false);
    // The slider that loses the keys also ends any typing on it.
    if (m_keyboardEntry)
        m_keyboardEntry->SetFocus(false);
    m_hovered = nullptr;
    m_captured = nullptr;
    m_keyboardEntry = nullptr;
}

void MvWorkspace::Serialize(MvArchive& archive)
{
    MvNamedObject::Serialize(archive);
    const uint16_t version = archive.SerializeClassVersion("MvWorkspace");
    // The order of the three lists is the record's layout, so it must be the same for reading and
    // writing.
    SerializeElements(archive, m_backgrounds, "MvWorkspaceElementBackground", kBackgroundBytes);
    SerializeElements(archive, m_sliders, "MvWorkspaceElementSlider", kSliderBytes);
    SerializeElements(archive, m_viewports, "MvWorkspaceElementViewport", kViewportBytes);
    // The camera name came with version 2 but lies before the colour of version 1. A version 1
    // record goes straight from the viewports to the colour, and a version 0 record ends there,
    // leaving both members as they were.
    if (version >= 2)
        archive << m_cameraName;
    if (version >= 1)
    {
        uint8_t red = m_colour.red;
        uint8_t green = m_colour.green;
        uint8_t blue = m_colour.blue;
        archive << red << green << blue;
        // The record holds no alpha, so a loaded colour becomes fully opaque. After a failed read
        // the old colour stays.
        if (archive.IsLoading() && !archive.HasError())
            m_colour = MvRgbaColour(red, green, blue, 255);
    }
    // Backgrounds and viewports exist only while a record is parsed.
    m_backgrounds.Clear();
    m_viewports.Clear();
}

MV_NAMESPACE_END
