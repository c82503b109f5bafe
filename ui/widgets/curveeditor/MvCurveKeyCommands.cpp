/*
 * Turns the curve editor's key commands into command lines for the executor or into direct calls
 * on the controller. Commands that act on a selection first pass Usable, which needs a valid
 * controller and an active editor. The key searches and the list of active curves only read the
 * controller and need no executor.
 */
#include "ui/widgets/curveeditor/MvCurveKeyCommands.h"

#include "runtime/core/MvString.h"
#include "session/MvCommandExecutor.h"
#include "ui/widgets/curveeditor/MvCurveCommandText.h"
#include "ui/widgets/curveeditor/MvCurveEditorController.h"

MV_NAMESPACE_BEGIN

bool MvCurveKeyCommands::Usable() const { return m_controller && m_controller->IsValid() && m_active; }

// Without an executor nothing is sent and the answer is false; otherwise the executor's own result
// is passed on.
bool MvCurveKeyCommands::Issue(const std::string& line)
{
    return m_commands && m_commands->ExecuteCommand(MvString(line.c_str()));
}

bool MvCurveKeyCommands::SelectAll() { return Usable() && Issue("key -select"); }

bool MvCurveKeyCommands::DeleteSelectedKeys()
{
    return Usable() && m_controller->GetNumSelectedKeys() > 0 && Issue("key -removeSelection");
}

// Unlike DeleteSelectedKeys, this sends the line without looking at the number of selected keys.
bool MvCurveKeyCommands::RemoveSelectionAfterCopy() { return Usable() && Issue("key -removeSelection"); }

bool MvCurveKeyCommands::SetTangentsLocked(bool locked)
{
    if (!Usable())
        return false;
    // Goes straight to the controller, so it works without an executor and answers true even with
    // no key selected.
    m_controller->SetSelectedKeysTangentsLocked(locked);
    return true;
}

bool MvCurveKeyCommands::ZeroSlopes(const Confirm& confirm)
{
    if (!Usable() || m_controller->GetNumSelectedKeys() == 0)
        return false;
    // Calling an empty std::function would throw, so a missing confirmation counts as No.
    if (!confirm || !confirm(kZeroSlopesCaption, kZeroSlopesText))
        return false;
    m_controller->MoveSelectedKeys(0.0f, 0.0f, 0.0f);
    return true;
}

// Needs no active editor, only a valid controller and an executor.
bool MvCurveKeyCommands::InsertKeyAtTime(float currentTime)
{
    return m_controller && m_controller->IsValid() && Issue("key -insert -cursor -time " + MvCommandFloat(currentTime));
}

bool MvCurveKeyCommands::FindNextKeyTime(float currentTime, float& time) const
{
    bool found = false;
    if (!m_controller || !m_controller->IsValid())
        return false;
    for (uint32_t c = 0; c < m_controller->GetNumCurves(); ++c)
    {
        const int32_t curve = static_cast<int32_t>(c);
        if (!m_controller->IsCurveShown(curve))
            continue;
        for (uint32_t k = 0; k < m_controller->GetNumKeys(curve); ++k)
        {
            float t, v, in, out;
            m_controller->GetKey(curve, static_cast<int32_t>(k), t, v, in, out);
            // Strictly later, so a key at the current time is passed over and repeated jumps move
            // on. The found flag lets the first candidate in without reading the caller's time,
            // which is written only on success. From 10, with keys at 5, 10, 12 and 11, the result
            // is 11.
            if (t > currentTime && (!found || t < time))
            {
                time = t;
                found = true;
            }
        }
    }
    return found;
}

bool MvCurveKeyCommands::FindPreviousKeyTime(float currentTime, float& time) const
{
    bool found = false;
    if (!m_controller || !m_controller->IsValid())
        return false;
    for (uint32_t c = 0; c < m_controller->GetNumCurves(); ++c)
    {
        const int32_t curve = static_cast<int32_t>(c);
        if (!m_controller->IsCurveShown(curve))
            continue;
        for (uint32_t k = 0; k < m_controller->GetNumKeys(curve); ++k)
        {
            float t, v, in, out;
            m_controller->GetKey(curve, static_cast<int32_t>(k), t, v, in, out);
            // Mirror of the search above: the latest time strictly before the current one wins.
            if (t < currentTime && (!found || t > time))
            {
                time = t;
                found = true;
            }
        }
    }
    return found;
}

std::vector<MvName> MvCurveKeyCommands::ActiveCurveNames(float currentTime) const
{
    std::vector<MvName> names;
    if (!m_controller || !m_controller->IsValid())
        return names;
    for (uint32_t c = 0; c < m_controller->GetNumCurves(); ++c)
        if (m_controller->EvaluateCurve(static_cast<int32_t>(c), currentTime) != 0.0f)
            names.push_back(m_controller->GetCurveName(static_cast<int32_t>(c)));
    return names;
}

MV_NAMESPACE_END
