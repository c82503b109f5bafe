/*
 * Holds the smoothing panel's slider values, places its controls and turns mouse events into value
 * changes. Layout has to run before mouse events are handled, since the hit tests use the
 * rectangles it sets. Presets, drags and resets write the same parameters and then rebuild the
 * window shape. The preview and the command line get copies of the current values.
 */
#include "ui/widgets/curveeditor/MvSmoothingPanelModel.h"

#include <algorithm>

#include "ui/widgets/curveeditor/MvSmoothingPresets.h"

MV_NAMESPACE_BEGIN

namespace {

int32_t Right(const MvRect& r) { return r.x + r.width - 1; }
int32_t Bottom(const MvRect& r) { return r.y + r.height - 1; }

// Right and Bottom are the last column and row inside, hence the + 1: columns 20 to 40 joined with
// 219 to 239 give x 20 and width 220.
MvRect Union(const MvRect& a, const MvRect& b)
{
    const int32_t left = std::min(a.x, b.x);
    const int32_t top = std::min(a.y, b.y);
    const int32_t right = std::max(Right(a), Right(b));
    const int32_t bottom = std::max(Bottom(a), Bottom(b));
    return MvRect{left, top, right - left + 1, bottom - top + 1};
}

// Widened by 5 at each side and 12 above and below, then moved up by 5.
MvRect GroupFrame(const MvRect& r) { return MvRect{r.x - 5, r.y - 12 - 5, r.width + 10, r.height + 24}; }

}  // namespace

// The rows are reached through the SS_ ids, so their order has to match that enumeration. The
// first number is the starting value and agrees with the defaults of MvSmoothingCommandValues. The
// flag is true for the six tall shape sliders and false for the three wide ones.
MvSmoothingPanelModel::MvSmoothingPanelModel()
    : m_parameters{{
          {0.0f, 0.0f, 1.0f, true, ""},
          {0.0f, -5.0f, 5.0f, true, ""},
          {1.0f, 0.0f, 1.0f, true, ""},
          {0.0f, -5.0f, 5.0f, true, ""},
          {0.0f, 0.0f, 1.0f, true, ""},
          {0.0f, -5.0f, 5.0f, true, ""},
          {0.25f, 0.0f, 1.0f, false, "window length"},
          {0.0f, 0.0f, 0.5f, false, "phon influence"},
          {1.0f, 0.5f, 2.0f, false, "curve scale"},
      }}
{
    UpdateWindowShape();
}

// Has to follow a change to the six point values or the window length, because m_shape gets them
// only here. Phoneme influence and curve scale play no part in it.
void MvSmoothingPanelModel::UpdateWindowShape()
{
    m_shape.Update(Parameter(SS_P0Value).value, Parameter(SS_P0Slope).value, Parameter(SS_P1Value).value,
                   Parameter(SS_P1Slope).value, Parameter(SS_P2Value).value, Parameter(SS_P2Slope).value,
                   Parameter(SS_WindowLength).value);
}

// An unknown id returns false before anything is written. A preset leaves the window length and
// the only-visible choice alone, so the shape is rebuilt with the current length.
bool MvSmoothingPanelModel::ApplyPreset(int32_t id)
{
    const MvSmoothingPreset* preset = MvFindSmoothingPreset(id);
    if (!preset)
        return false;
    Parameter(SS_P0Value).value = preset->p0Value;
    Parameter(SS_P0Slope).value = preset->p0Slope;
    Parameter(SS_P1Value).value = preset->p1Value;
    Parameter(SS_P1Slope).value = preset->p1Slope;
    Parameter(SS_P2Value).value = preset->p2Value;
    Parameter(SS_P2Slope).value = preset->p2Slope;
    Parameter(SS_PhonemeInfluence).value = preset->phonemeInfluence;
    Parameter(SS_CurveScale).value = preset->curveScale;
    UpdateWindowShape();
    return true;
}

// Maps 1.25 to the plot's top and -0.25 to the row just past its bottom, which leaves a margor of
// 0.25 around the range 0 to 1. With plot.y 21 and height 69, w = 1 gives 21 + 69 - 57.5 = 32.5,
// cut to row 32.
int32_t MvSmoothingPanelModel::PlotRow(float w) const
{
    const float h = static_cast<float>(m_layout.plot.height);
    return static_cast<int32_t>(m_layout.plot.y + (h - h * ((w + 0.25f) / 1.5f)));
}

void MvSmoothingPanelModel::Layout(const MvRect& panel)
{
    m_panel = panel;
    MvSmoothingPanelLayout& l = m_layout;
    const int32_t row0 = panel.y + 21;
    l.plot = MvRect{panel.x + 31, row0, 200, 69};
    Parameter(SS_WindowLength).rect = MvRect{l.plot.x, Bottom(l.plot) + 1, l.plot.width, 15};
    // PlotRow reads m_layout.plot, so the plot has to be placed first. For a panel at y 0 the
    // shape sliders get 90 - 21 = 69 rows, the plot's full height.
    const int32_t top = PlotRow(1.25f);
    const int32_t height = PlotRow(-0.25f) - top;
    const auto shapeSlider = [&](int32_t slider, int32_t left) {
        Parameter(slider).rect = MvRect{left, top, 21, height};
    };
    // Value sliders are centred on the plot's left edge, middle and right edge; each slope slider
    // is placed from its value slider's rectangle, so the value comes first. For a panel at x 0
    // the values start at 20, 120 and 219, the slopes at 45, 94 and 193.
    shapeSlider(SS_P0Value, static_cast<int32_t>(l.plot.x - 10.5));
    shapeSlider(SS_P0Slope, Right(Parameter(SS_P0Value).rect) + 5);
    shapeSlider(SS_P1Value, static_cast<int32_t>(l.plot.x + l.plot.width * 0.5 - 10.5));
    shapeSlider(SS_P1Slope, Parameter(SS_P1Value).rect.x - 26);
    shapeSlider(SS_P2Value, static_cast<int32_t>(Right(l.plot) - 10.5));
    shapeSlider(SS_P2Slope, Parameter(SS_P2Value).rect.x - 26);
    l.functionGroup = GroupFrame(
        Union(Union(Parameter(SS_P0Value).rect, Parameter(SS_WindowLength).rect), Parameter(SS_P2Value).rect));
    const int32_t optionsLeft = Right(l.functionGroup) + 15;
    Parameter(SS_PhonemeInfluence).rect = MvRect{optionsLeft, row0, 80, 21};
    Parameter(SS_CurveScale).rect = MvRect{optionsLeft, Bottom(Parameter(SS_PhonemeInfluence).rect) + 9, 80, 21};
    l.onlyVisible = MvRect{optionsLeft, Bottom(Parameter(SS_CurveScale).rect) + 9, 80, 25};
    l.optionsGroup = GroupFrame(Union(Parameter(SS_PhonemeInfluence).rect, Parameter(SS_CurveScale).rect));
    // The three group frames start at the same row, so sharing one height lines up their bottoms.
    // It also takes in the Only Visible button, which the union leaves out.
    l.optionsGroup.height = l.functionGroup.height;
    int32_t x = Right(l.optionsGroup) + 15;
    int32_t y = l.plot.y;
    for (size_t i = 0; i < l.presets.size(); ++i)
    {
        if (i == 3)
        {
            x += 85;
            y = l.plot.y;
        }
        l.presets[i] = MvRect{x, y, 80, 25};
        y += 30;
    }
    l.presetsGroup = GroupFrame(Union(l.presets.front(), l.presets.back()));
    l.presetsGroup.height = l.functionGroup.height;
    l.ok = MvRect{Right(l.presetsGroup) + 5, Bottom(l.presetsGroup) - 21, 80, 21};
    l.cancel = MvRect{Right(l.ok) + 5, l.ok.y, 80, 21};
}

// A press inside the panel only picks a slider; its value changes with the first drag. Dragging
// then goes on outside the panel too, since only m_dragged is tested, until the left button is
// released.
MvSmoothingMouseResult MvSmoothingPanelModel::HandleMouse(MvSmoothingMouse kind, int32_t x, int32_t y, bool captured)
{
    MvSmoothingMouseResult result;
    const bool inPanel = x >= m_panel.x && x < m_panel.x + m_panel.width && y >= m_panel.y &&
                         y < m_panel.y + m_panel.height;
    if (kind == MvSmoothingMouse::LeftDown && inPanel)
    {
        // There is no break, so where rectangles overlap the slider with the highest index wins.
        for (int32_t i = 0; i < SS_Count; ++i)
            if (Parameter(i).Contains(x, y))
                m_dragged = i;
        result.capture = m_dragged >= 0 && !captured;
        result.handled = true;
        return result;
    }
    if (kind == MvSmoothingMouse::LeftUp && m_dragged >= 0)
    {
        m_dragged = -1;
        result.release = true;
        result.handled = true;
        return result;
    }
    if ((kind == MvSmoothingMouse::LeftDown || kind == MvSmoothingMouse::Drag) && m_dragged >= 0)
    {
        Parameter(m_dragged).SetFromPoint(x, y);
        UpdateWindowShape();
        result.redraw = true;
        result.handled = true;
        return result;
    }
    if (kind == MvSmoothingMouse::RightUp)
    {
        bool reset = false;
        for (int32_t i = 0; i < SS_Count; ++i)
            if (Parameter(i).Contains(x, y))
            {
                Parameter(i).Reset();
                reset = true;
            }
        // A right click that hits no slider stays unhandled.
        if (reset)
        {
            UpdateWindowShape();
            result.redraw = true;
            result.handled = true;
        }
    }
    return result;
}

MvSmoothingPreviewSettings MvSmoothingPanelModel::PreviewSettings(float visibleMin, float visibleMax) const
{
    MvSmoothingPreviewSettings settings;
    settings.windowLength = Parameter(SS_WindowLength).value;
    settings.phonemeInfluence = Parameter(SS_PhonemeInfluence).value;
    settings.curveScale = Parameter(SS_CurveScale).value;
    settings.onlyVisible = m_onlyVisible;
    settings.visibleMin = visibleMin;
    settings.visibleMax = visibleMax;
    return settings;
}

// The point values come straight from the sliders, not from m_shape.
MvSmoothingCommandValues MvSmoothingPanelModel::CommandValues(float visibleMin, float visibleMax) const
{
    MvSmoothingCommandValues values;
    values.p0Value = Parameter(SS_P0Value).value;
    values.p0Slope = Parameter(SS_P0Slope).value;
    values.p1Value = Parameter(SS_P1Value).value;
    values.p1Slope = Parameter(SS_P1Slope).value;
    values.p2Value = Parameter(SS_P2Value).value;
    values.p2Slope = Parameter(SS_P2Slope).value;
    values.windowLength = Parameter(SS_WindowLength).value;
    values.phonemeInfluence = Parameter(SS_PhonemeInfluence).value;
    values.curveScale = Parameter(SS_CurveScale).value;
    values.onlyVisible = m_onlyVisible;
    values.visibleMin = visibleMin;
    values.visibleMax = visibleMax;
    return values;
}

MV_NAMESPACE_END
