#pragma once
// The smoothing panel without its window: the nine sliders (six shape
// sliders, window length, phoneme influence, curve scale), the window
// shape they make, the presets, "Only Visible", the layout of the plot,
// sliders, buttons and group frames inside the panel, and the panel's
// mouse handling (drag a slider, right click resets one).

#include <array>
#include <cstdint>
#include <string>

#include "session/MvRect.h"
#include "ui/widgets/curveeditor/MvSmoothingCommand.h"
#include "ui/widgets/curveeditor/MvSmoothingParameter.h"
#include "ui/widgets/curveeditor/MvSmoothingPreview.h"
#include "ui/widgets/curveeditor/MvSmoothingWindowShape.h"

MV_NAMESPACE_BEGIN

enum MvSmoothingSlider : int32_t
{
    SS_P0Value,
    SS_P0Slope,
    SS_P1Value,
    SS_P1Slope,
    SS_P2Value,
    SS_P2Slope,
    SS_WindowLength,
    SS_PhonemeInfluence,
    SS_CurveScale,
    SS_Count
};

enum class MvSmoothingMouse
{
    LeftDown,
    LeftUp,
    Drag,     // a motion with the left button held
    RightUp,
};

struct MvSmoothingMouseResult
{
    bool handled = false;
    bool capture = false;
    bool release = false;
    bool redraw = false;
};

struct MvSmoothingPanelLayout
{
    MvRect plot;
    MvRect functionGroup;
    MvRect optionsGroup;
    MvRect presetsGroup;
    MvRect onlyVisible;
    std::array<MvRect, 6> presets;  // Hamming, Rectangular, Triangular, Open, Lag, Lead
    MvRect ok;
    MvRect cancel;
};

class MvSmoothingPanelModel
{
public:
    static constexpr int32_t kOnlyVisibleId = 6141;
    static constexpr int32_t kOkId = 6142;
    static constexpr int32_t kCancelId = 6143;

    MvSmoothingPanelModel();

    MvSmoothingParameter& Parameter(int32_t slider) { return m_parameters[static_cast<size_t>(slider)]; }
    const MvSmoothingParameter& Parameter(int32_t slider) const { return m_parameters[static_cast<size_t>(slider)]; }
    const MvSmoothingWindowShape& GetShape() const { return m_shape; }
    int32_t GetDraggedSlider() const { return m_dragged; }
    void StopDragging() { m_dragged = -1; }

    bool IsOnlyVisible() const { return m_onlyVisible; }
    void SetOnlyVisible(bool only) { m_onlyVisible = only; }

    void UpdateWindowShape();
    // False for an id that is no preset.
    bool ApplyPreset(int32_t id);

    // Lays the panel out inside its rectangle (and the sliders' rectangles).
    void Layout(const MvRect& panel);
    const MvRect& GetPanelRect() const { return m_panel; }
    const MvSmoothingPanelLayout& GetLayout() const { return m_layout; }
    // The plot's row of a window value: -0.25 at the bottom, 1.25 at the top.
    int32_t PlotRow(float w) const;

    MvSmoothingMouseResult HandleMouse(MvSmoothingMouse kind, int32_t x, int32_t y, bool captured);

    MvSmoothingPreviewSettings PreviewSettings(float visibleMin, float visibleMax) const;
    MvSmoothingCommandValues CommandValues(float visibleMin, float visibleMax) const;

private:
    std::array<MvSmoothingParameter, SS_Count> m_parameters;
    MvSmoothingWindowShape m_shape;
    bool m_onlyVisible = false;
    int32_t m_dragged = -1;
    MvRect m_panel;
    MvSmoothingPanelLayout m_layout;
};

MV_NAMESPACE_END
