// The workspace as its view hands it the mouse and keys: routing to the
// topmost slider, hover, capture, selection and keyboard entry, cursors,
// and the workspace-wide keying actions.

#include <wx/defs.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "console/MvConsoleLog.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "session/MvCommandExecutor.h"
#include "session/MvCommandLineValue.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"
#include "workspace/MvWorkspace.h"
#include "workspace/MvWorkspaceManager.h"

MV_NAMESPACE_BEGIN

namespace {

const char* const kAutoWorkspaceName = "<AutoWorkspace>";

// Without a session or an executor the line is not run and the result is false.
bool Execute(const MvString& line)
{
    MvStudioSession* session = MvSessionProxy::GetSession();
    MvCommandExecutor* commands = session ? session->GetCommandExecutor() : nullptr;
    return commands && commands->ExecuteCommand(line);
}

bool HoldsName(const MvArray<MvName>& names, const MvString& name)
{
    for (const MvName& held : names)
        if (held == MvName(name.GetData()))
            return true;
    return false;
}

// Appends a quoted outside name, or says why the line cannot be built.
bool AppendName(MvString& line, const MvString& value)
{
    if (MvAppendQuotedValue(line, value))
        return true;
    MvConsoleError("The workspace cannot put the name \"%s\" into a command line.",
                   MvPrintableCommandLineValue(value).GetData());
    return false;
}

}  // namespace

void MvWorkspace::SetKeyboardEntry(MvWorkspaceElementSlider* slider)
{
    // Setting the same slider again must do nothing: taking its focus away, even briefly, would
    // wipe the number being typed.
    if (m_keyboardEntry == slider)
        return;
    if (m_keyboardEntry)
    {
        // The old slider loses focus and highlight before the new one gets them. A null slider
        // just leaves the workspace without keyboard entry.
        m_keyboardEntry->SetFocus(false);
        m_keyboardEntry->SetHighlighted(false);
    }
    m_keyboardEntry = slider;
    if (slider)
    {
        slider->SetFocus(true);
        slider->SetHighlighted(true);
    }
}

bool MvWorkspace::OnMouse(const MvWorkspaceMouseEvent& event, MvWorkspaceRefreshFlags& flags, bool editMode)
{
    // A rectangle without area shows nothing to take the mouse.
    if (m_rect.width <= 0 || m_rect.height <= 0)
        return false;
    // Kept for comparison, because a left press drops the selection and picks it anew. It decides
    // whether curves get selected and whether a redraw is needed.
    MvWorkspaceElement* const remembered = m_selected;

    // While an element is captured it gets each event without a hit test, so a drag goes on
    // outside its rectangle. The first event it does not take ends the capture.
    if (m_captured)
    {
        const MvWorkspaceRefreshFlags before = flags;
        const bool taken = m_captured->OnMouse(event, flags, editMode);
        if (!taken)
            m_captured = nullptr;
        // Only a drag that raised a new refresh flag counts as a change of geometry.
        if (editMode && event.type == MvWorkspaceMouseEvent::Motion && event.leftIsDown && flags != before)
            m_geometryChanged = true;
        return taken;
    }
    // In edit mode the selected element is asked before the hit test, even when another lies on
    // top of it. Taking the event makes no capture here, so the next event is offered to it the
    // same way.
    if (editMode && m_selected && m_selected->OnMouse(event, flags, editMode))
        return false;

    const bool leftPress = event.type == MvWorkspaceMouseEvent::LeftDown;
    if (leftPress)
    {
        DeselectAll();
        ClearHighlights();
        flags |= WRF_Redraw;
    }

    // Topmost (last in the list) first.
    std::vector<MvWorkspaceElementSlider*> order;
    // The pointers refer to the workspace's own sliders and serve for this call only.
    order.reserve(m_sliders.GetCount());
    for (MvWorkspaceElementSlider& slider : m_sliders)
        order.push_back(&slider);
    std::reverse(order.begin(), order.end());

    const MvPoint point{event.x, event.y};
    MvWorkspaceElement* found = nullptr;
    for (MvWorkspaceElementSlider* slider : order)
    {
        const MvWorkspaceHitCode hit = slider->HitTest(point, editMode);
        // Keyboard entry follows the pointer: a slider gets it when the mouse comes inside and
        // loses it when the mouse is outside. The loop stops at the slider that is found, so those
        // beneath it are not tested.
        if (hit == WHC_Inside && slider != m_keyboardEntry)
        {
            SetKeyboardEntry(slider);
            flags |= WRF_Redraw;
        }
        else if (hit == WHC_Outside && slider == m_keyboardEntry)
        {
            SetKeyboardEntry(nullptr);
            flags |= WRF_Redraw;
        }

        if (!editMode && hit == WHC_Inside)
        {
            if (leftPress)
            {
                slider->SetSelected(true);
                m_selected = slider;
                // Curves are selected only when the press changes the selected slider; pressing
                // the same one again leaves the user's curve selection alone.
                if (m_autoSelectCurves && m_selected != remembered)
                    AutoSelectCurves(*slider);
            }
            found = slider;
            break;
        }
        // This range test relies on the order of the hit codes, with the handles lying between
        // these two.
        if (editMode && hit >= WHC_TopEdge && hit <= WHC_CentreHandle)
        {
            const MvWorkspaceFraction size = slider->GetSize();
            // A flipped side mirrors the handles, so each one adds a quarter turn. SetHandleCursor
            // sorts out the mirrored case from the signs of the size.
            const float angle = slider->GetRotation() + (size.x < 0.0f ? 90.0f : 0.0f) + (size.y < 0.0f ? 90.0f : 0.0f);
            SetHandleCursor(hit, angle, size);
            if (leftPress)
            {
                // A slider higher up may have been selected by an inside hit earlier in this loop;
                // the handle takes the selection over from it.
                if (m_selected)
                    m_selected->SetSelected(false);
                slider->SetSelected(true);
                m_selected = slider;
            }
            found = slider;
            break;
        }
        // An inside hit in edit mode selects but lets a handle further down win.
        if (editMode && hit == WHC_Inside && leftPress && !m_selected)
        {
            // Selection is only filled when empty, so the topmost inside hit stays unless a handle
            // is found. The slider is not marked as found and gets no hover from this branch.
            slider->SetSelected(true);
            m_selected = slider;
        }
    }

    bool result = false;
    if (found)
    {
        // The slider with keyboard entry keeps its highlight although the pointer has gone to
        // another one.
        if (m_hovered && m_hovered != found && m_hovered != m_keyboardEntry)
            m_hovered->SetHighlighted(false);
        found->SetHighlighted(true);
        m_hovered = found;
    }
    else
    {
        if (m_hovered && m_hovered != m_keyboardEntry)
            m_hovered->SetHighlighted(false);
        m_hovered = nullptr;
        m_cursor = MvWorkspaceCursor::Arrow;
    }
    // The slider under the pointer becomes the captured one as soon as it takes an event, such as
    // the press that starts a drag.
    if (m_hovered && !m_captured && m_hovered->OnMouse(event, flags, editMode))
    {
        m_captured = m_hovered;
        result = true;
    }
    if (m_selected != remembered)
        flags |= WRF_Redraw;
    return result;
}

void MvWorkspace::SetHandleCursor(int32_t code, float angle, const MvWorkspaceFraction& size)
{
    if (code == WHC_RotateHandle || code == WHC_CentreHandle)
    {
        m_cursor = MvWorkspaceCursor::Sizing;
        return;
    }
    // The handles lie 45 degrees apart, and the extra 22.5 puts each in the middle of a band.
    // Opposite handles differ by 180 and share a cursor: the right edge at 292.5 folds to 112.5,
    // as the left edge does, and both show SizeWE.
    float offset = 0.0f;
    switch (code)
    {
    case WHC_TopEdge: offset = 22.5f; break;
    case WHC_TopLeftCorner: offset = 67.5f; break;
    case WHC_LeftEdge: offset = 112.5f; break;
    case WHC_BottomLeftCorner: offset = 157.5f; break;
    case WHC_BottomEdge: offset = 202.5f; break;
    case WHC_BottomRightCorner: offset = 247.5f; break;
    case WHC_RightEdge: offset = 292.5f; break;
    case WHC_TopRightCorner: offset = 337.5f; break;
    default: m_cursor = MvWorkspaceCursor::Arrow; return;
    }
    // Any angle, even a huge one, lands in [0, 180].
    float sum = std::fmod(angle + offset, 180.0f);
    // The remainder keeps the sign of its input: -30 is lifted to 150.
    if (sum < 0.0f)
        sum += 180.0f;
    // Negative when exactly one side is flipped; the bands for the edges then trade places. With a
    // flipped width the top edge comes in at 22.5 plus 90, which is 112.5, and still gets SizeNS.
    // The top left corner comes in at 157.5 and gets SizeNESW, the mirrored diagonal.
    const float s = size.x * size.y >= 0.0f ? 1.0f : -1.0f;
    if ((sum <= 45.0f && s > 0.0f) || (sum > 90.0f && sum <= 135.0f && s < 0.0f))
        m_cursor = MvWorkspaceCursor::SizeNS;
    else if (sum > 45.0f && sum <= 90.0f)
        m_cursor = MvWorkspaceCursor::SizeNWSE;
    else if ((sum <= 135.0f && s > 0.0f) || (sum < 45.0f && s < 0.0f))
        m_cursor = MvWorkspaceCursor::SizeWE;
    else
        m_cursor = MvWorkspaceCursor::SizeNESW;
}

bool MvWorkspace::OnKey(const MvWorkspaceKeyEvent& event, MvWorkspaceRefreshFlags& flags, bool editMode)
{
    // A modifier pressed alone is consumed at once and never reaches a slider.
    bool consumed = event.key == WXK_SHIFT || event.key == WXK_CONTROL || event.key == WXK_ALT;
    MvWorkspaceElementSlider* selected = GetSelectedSlider();
    // The selected slider is asked first, then the one with keyboard entry. The workspace's own
    // keys below act only on what both leave.
    if (!consumed && selected)
        consumed = selected->OnKey(event, flags, editMode);
    // The two can be the same slider, which must not handle one key twice.
    if (!consumed && m_keyboardEntry && m_keyboardEntry != selected)
        consumed = m_keyboardEntry->OnKey(event, flags, editMode);
    if (!consumed && !editMode)
    {
        if (event.key == WXK_TAB)
        {
            if (event.shift)
                SelectPreviousSlider();
            else
                SelectNextSlider();
            // Keyboard entry moves along with the selection, so the next key goes to the slider
            // just reached.
            SetKeyboardEntry(GetSelectedSlider());
            flags |= WRF_Redraw;
            consumed = true;
        }
        else if (m_mode == 0 && (event.key == '[' || event.key == ']'))
        {
            if (event.key == '[')
                PreviousKey();
            else
                NextKey();
            flags |= WRF_Redraw;
            consumed = true;
        }
    }
    // A slider's OnKey takes nothing in edit mode, so Delete gets this far. The pointer is not
    // used again after the removal.
    if (!consumed && editMode && event.key == WXK_DELETE && selected)
    {
        RemoveElement(selected);
        flags |= WRF_Redraw | WRF_ElementRemoved;
        consumed = true;
    }
    return consumed;
}

void MvWorkspace::SelectNextSlider()
{
    if (m_sliders.GetCount() == 0)
        return;
    MvWorkspaceElementSlider* selected = GetSelectedSlider();
    // The first slider serves both when nothing is selected and when the selected one is the last,
    // so the selection wraps around.
    MvWorkspaceElementSlider* next = &*m_sliders.Begin();
    if (selected)
    {
        selected->SetSelected(false);
        for (auto it = m_sliders.Begin(); it != m_sliders.End(); ++it)
            if (&*it == selected)
            {
                ++it;
                if (it != m_sliders.End())
                    next = &*it;
                break;
            }
    }
    next->SetSelected(true);
    m_selected = next;
}

void MvWorkspace::SelectPreviousSlider()
{
    if (m_sliders.GetCount() == 0)
        return;
    MvWorkspaceElementSlider* selected = GetSelectedSlider();
    // Stepping back from the end is valid because the list is not empty here. The last slider
    // serves when nothing is selected or when the first one is, which wraps the other way.
    MvWorkspaceElementSlider* previous = &*--m_sliders.End();
    if (selected)
    {
        selected->SetSelected(false);
        for (auto it = m_sliders.Begin(); it != m_sliders.End(); ++it)
            if (&*it == selected)
            {
                if (it != m_sliders.Begin())
                    previous = &*--it;
                break;
            }
    }
    previous->SetSelected(true);
    m_selected = previous;
}

void MvWorkspace::AutoSelectCurves(const MvWorkspaceElementSlider& slider)
{
    // The workspace with this name leaves the curve selection as it is.
    if (GetName() == MvName(kAutoWorkspaceName))
        return;
    MvArray<MvName> selected;
    MvSessionProxy::GetSelectedAnimCurves(selected);
    const MvString& x = slider.GetXNodeName();
    const MvString& y = slider.GetYNodeName();
    // An empty name counts as covered, so a slider without names sends no command. If the curves
    // are selected already, a larger selection around them survives.
    const bool covered = (x.IsEmpty() || HoldsName(selected, x)) && (y.IsEmpty() || HoldsName(selected, y));
    if (covered)
        return;
    // Two names are joined by a bar, as in "jaw|smile"; a single name goes without one.
    MvString names = x;
    if (!x.IsEmpty() && !y.IsEmpty())
        names += "|";
    names += y;
    MvString line("select -type \"curve\" -names");
    if (AppendName(line, names))
        Execute(line);
}

void MvWorkspace::StepToKey(bool forward)
{
    MvAnim* anim = MvSessionProxy::GetCurrentAnim();
    if (!anim)
        return;
    std::vector<MvString> names;
    const auto addNames = [&names](const MvWorkspaceElementSlider& slider) {
        for (const MvString* name : {&slider.GetXNodeName(), &slider.GetYNodeName()})
            if (!name->IsEmpty())
                names.push_back(*name);
    };
    // With a slider selected only its curves are searched, otherwise those of each slider in the
    // workspace.
    if (MvWorkspaceElementSlider* selected = GetSelectedSlider())
        addNames(*selected);
    else
        for (const MvWorkspaceElementSlider& slider : m_sliders)
            addNames(slider);

    bool have = false;
    float best = 0.0f;
    for (const MvString& name : names)
    {
        const int32_t index = anim->FindAnimCurve(MvName(name.GetData()));
        if (index < 0)
            continue;
        const MvAnimCurve& curve = anim->GetAnimCurve(static_cast<uint32_t>(index));
        for (uint32_t k = 0; k < curve.GetNumKeys(); ++k)
        {
            const float time = curve.GetKey(k).GetTime();
            // The comparison is strict, so a key at the current time is passed over and repeated
            // steps move on. At time 1.0 with keys at 0.5, 1.0, 1.4 and 2.0, forward finds 1.4 and
            // backward finds 0.5.
            const bool wanted = forward ? time > m_time : time < m_time;
            // Keys of all the curves compete for one nearest time; the flag is needed because 0 is
            // itself a possible key time.
            if (wanted && (!have || (forward ? time < best : time > best)))
            {
                best = time;
                have = true;
            }
        }
    }
    // With no key on the wanted side the time stays where it is; there is no wrap.
    if (have)
        MvSessionProxy::SetCurrentTime(best, true);
}

void MvWorkspace::PreviousKey()
{
    StepToKey(false);
}

void MvWorkspace::NextKey()
{
    StepToKey(true);
}

void MvWorkspace::KeyAllSliders()
{
    MvAnim* anim = MvSessionProxy::GetCurrentAnim();
    if (!anim || m_mode != 0)
        return;

    // A slider over a node the actor no longer has gets no curve: it would
    // drive nothing.
    MvActor* actor = MvSessionProxy::GetCurrentActor();
    const auto nodeExists = [actor](const MvString& name) {
        // Without an actor there is nothing to check against, so each name passes.
        return !actor || actor->GetFaceGraph().FindNode(MvName(name.GetData())) != nullptr;
    };
    // Each name is listed once, so two sliders over the same node ask for its curve only once.
    std::vector<MvString> missing;
    for (const MvWorkspaceElementSlider& slider : m_sliders)
        for (const MvString* name : {&slider.GetXNodeName(), &slider.GetYNodeName()})
            if (!name->IsEmpty() && anim->FindAnimCurve(MvName(name->GetData())) < 0 &&
                std::find(missing.begin(), missing.end(), *name) == missing.end() && nodeExists(*name))
                missing.push_back(*name);
    if (!missing.empty())
    {
        MvString group;
        MvSessionProxy::GetSelectedAnimGroup(group);
        std::vector<MvString> lines;
        for (const MvString& name : missing)
        {
            MvString line("curve -group");
            // The group and the animation are the same in each line, so a failure there ends the
            // loop. A node name that cannot be quoted costs only its own curve.
            if (!AppendName(line, group))
                break;
            line += " -anim";
            if (!AppendName(line, anim->GetNameAsString()))
                break;
            line += " -add -name";
            if (!AppendName(line, name))
                continue;
            line += " -owner \"user\"";
            lines.push_back(line);
        }
        // This batch is closed before keying starts, because the key lines need the index of a
        // curve that exists.
        if (!lines.empty())
        {
            Execute(MvString("batch"));
            for (const MvString& line : lines)
                Execute(line);
            Execute(MvString("execBatch -addedcurves"));
        }
    }

    // Creating curves moves the animation's curve array: bind again.
    SetAnimController(m_controller);
    // The controller is handed over before the animation, since a slider's SetAnim finds its curve
    // indices through the controller it holds.
    SetActor(m_actor);
    SetAnim(MvSessionProxy::GetCurrentAnim());

    Execute(MvString("batch"));
    MvArray<MvName> keyed;
    for (MvWorkspaceElementSlider& slider : m_sliders)
    {
        // Reads the face first, so that the slider keys the value shown now and not a fraction
        // left from before.
        slider.UpdateValue();
        // The sliders are told that a batch is open and add their lines to it. The list names the
        // nodes of earlier sliders; without it, two sliders over one node would both queue a line
        // for the same key.
        slider.CommitKeys(true, &keyed);
        for (const MvString* name : {&slider.GetXNodeName(), &slider.GetYNodeName()})
            if (!name->IsEmpty())
                keyed.PushBack(MvName(name->GetData()));
    }
    // Closes the batch opened above, even when no slider had anything to key.
    Execute(MvString("execBatch -editedcurves"));
    // The sliders evaluated the face as they committed, before the batch
    // changed the keys; the refresh below shows what the instance holds.
    if (m_controller)
        m_controller->EvaluateAtCurrentTime();

    MvWorkspaceManager::Get().NotifyValuesChanged();
    // Evaluated above, before the sliders read the values: the refresh
    // need not evaluate again.
    MvSessionProxy::RefreshEvaluated();
}

MV_NAMESPACE_END
