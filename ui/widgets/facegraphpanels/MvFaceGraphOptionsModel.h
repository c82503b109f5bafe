#pragma once
// The face graph options dialog without its window: the colour of every
// registered link function (in registry order) and four display switches
// of the canvas, edited as a copy; Apply writes them to the colour map and
// the canvas, and tells whether Apply is offered.

#include <string>
#include <vector>

#include "session/MvRgbaColour.h"
#include "ui/widgets/facegraph/MvFaceGraphCanvasFlags.h"

MV_NAMESPACE_BEGIN

class MvFaceGraphOptionsModel
{
public:
    static constexpr const char* kTitle = "Face Graph Options";
    static constexpr int kDialogId = 10006;

    explicit MvFaceGraphOptionsModel(MvFaceGraphCanvasFlags& flags);

    const std::vector<std::string>& GetFunctionNames() const { return m_names; }
    const MvRgbaColour& GetColour(size_t index) const { return m_colours[index]; }
    void SetColour(size_t index, const MvRgbaColour& colour);
    // The dialog's copy of the switches; changing one offers Apply.
    MvFaceGraphCanvasFlags& GetShownFlags() { return m_shown; }
    void FlagChanged() { m_applyEnabled = true; }
    bool IsApplyEnabled() const { return m_applyEnabled; }
    // Writes every colour and the four switches; Apply is offered again only
    // after the next change.
    void Apply();

private:
    MvFaceGraphCanvasFlags& m_flags;
    MvFaceGraphCanvasFlags m_shown;
    std::vector<std::string> m_names;
    std::vector<MvRgbaColour> m_colours;
    bool m_applyEnabled = false;
};

MV_NAMESPACE_END
