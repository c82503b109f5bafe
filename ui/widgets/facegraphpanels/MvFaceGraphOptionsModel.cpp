/*
 * Copies the canvas switches and the registry's colours at construction, collects edits in that
 * copy, and writes them back together in Apply.
 */
#include "ui/widgets/facegraphpanels/MvFaceGraphOptionsModel.h"

#include "runtime/actor/MvLinkFn.h"
#include "session/MvColourMap.h"

MV_NAMESPACE_BEGIN

MvFaceGraphOptionsModel::MvFaceGraphOptionsModel(MvFaceGraphCanvasFlags& flags) : m_flags(flags), m_shown(flags)
{
    // Name and colour are pushed under the same null check, so both vectors share one index, which
    // may differ from the registry's.
    for (uint32_t i = 0; i < MvLinkFn::GetNumLinkFns(); ++i)
        if (const MvLinkFn* function = MvLinkFn::GetLinkFn(i))
        {
            m_names.emplace_back(function->GetNameAsCstr());
            m_colours.push_back(MvColourMap::GetColour(function->GetName()));
        }
}

void MvFaceGraphOptionsModel::SetColour(size_t index, const MvRgbaColour& colour)
{
    if (index >= m_colours.size())
        return;
    m_colours[index] = colour;
    m_applyEnabled = true;
}

void MvFaceGraphOptionsModel::Apply()
{
    for (size_t i = 0; i < m_names.size(); ++i)
        MvColourMap::SetColour(MvName(m_names[i].c_str()), m_colours[i]);
    // Copied field by field, so other canvas flags keep their live values.
    m_flags.interactiveMode = m_shown.interactiveMode;
    m_flags.bezierLinks = m_shown.bezierLinks;
    m_flags.animatedTransitions = m_shown.animatedTransitions;
    m_flags.drawOnlySelectedNodeLinks = m_shown.drawOnlySelectedNodeLinks;
    m_applyEnabled = false;
}

MV_NAMESPACE_END
