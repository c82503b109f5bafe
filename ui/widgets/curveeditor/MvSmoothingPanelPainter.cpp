/*
 * Paints the smoothing panel back to front: the preview lines in the curve area, then the panel
 * face, the window plot, the sliders and last the group frames. Rectangles, slider values and the
 * window shape come from the panel model in the scene, and the painter keeps no state of its own.
 * Draw needs that model to be non-null, while a missing controller or displayed curve list only
 * drops the preview.
 */
#include "ui/widgets/curveeditor/MvSmoothingPanelPainter.h"

#include <vector>

#include "ui/controls/MvUiPalette.h"
#include "ui/widgets/curveeditor/MvCurveEditorController.h"
#include "ui/widgets/curveeditor/MvCurvePainter.h"
#include "ui/widgets/curveeditor/MvSmoothingPanelModel.h"

MV_NAMESPACE_BEGIN

namespace {

wxColour Palette(MvPaletteEntry entry) { return MvPaletteColour(entry); }

// The highlight outline goes down first and shadow lines then cover its top and left edges, which
// makes the box look sunken. DrawLine leaves out its end point, hence the + 1 at the far ends.
void DrawSunkenFrame(wxDC& dc, const wxRect& r)
{
    dc.SetPen(wxPen(Palette(MvPaletteEntry::UIHighlightColour), 1));
    dc.SetBrush(wxBrush(Palette(MvPaletteEntry::UIWorkspaceColour)));
    dc.DrawRectangle(r);
    dc.SetPen(wxPen(Palette(MvPaletteEntry::UIShadowColour), 1));
    dc.DrawLine(r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetTop());
    dc.DrawLine(r.GetLeft(), r.GetTop(), r.GetLeft(), r.GetBottom() + 1);
}

// The brush is transparent because the frames are drawn after the plot and the sliders, and a
// filled rectangle would cover them. The shadow outline sits one pixel up and left of the
// highlight outline, which gives an etched line.
void DrawGroupBox(wxDC& dc, const wxRect& r, const char* title)
{
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(Palette(MvPaletteEntry::UIShadowColour), 1));
    dc.DrawRectangle(wxRect(r.x - 1, r.y - 1, r.width, r.height));
    dc.SetPen(wxPen(Palette(MvPaletteEntry::UIHighlightColour), 1));
    dc.DrawRectangle(r);
    dc.SetFont(MvCurveEditorFont(8));
    dc.SetTextForeground(Palette(MvPaletteEntry::BaseColour7));
    dc.DrawText(title, r.x + 5, r.y);
}

}  // namespace

void MvSmoothingPanelPainter::Draw(wxDC& dc, const MvCurvePaintScene& scene)
{
    const MvSmoothingPanelModel& model = *scene.smoothing;
    DrawPreview(dc, scene);
    const wxRect panel = MvToWxRect(model.GetPanelRect());
    dc.SetPen(wxPen(Palette(MvPaletteEntry::UIFaceColour), 1));
    dc.SetBrush(wxBrush(Palette(MvPaletteEntry::UIFaceColour)));
    dc.DrawRectangle(panel);
    DrawWindowFunction(dc, scene);
    for (int32_t i = 0; i < SS_Count; ++i)
        DrawParameter(dc, model.Parameter(i));
    const MvSmoothingPanelLayout& layout = model.GetLayout();
    DrawGroupBox(dc, MvToWxRect(layout.functionGroup), "Smoothing Function");
    DrawGroupBox(dc, MvToWxRect(layout.optionsGroup), "Options");
    DrawGroupBox(dc, MvToWxRect(layout.presetsGroup), "Presets");
    // Selects this panel's pen, brush and font out of the device context, so later painting has to
    // set its own.
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
    dc.SetFont(wxNullFont);
}

void MvSmoothingPanelPainter::DrawPreview(wxDC& dc, const MvCurvePaintScene& scene)
{
    MvCurveEditorController* controller = scene.controller;
    if (!controller || !controller->IsValid() || !scene.active || !scene.displayed)
        return;
    const MvCurveAxes& axes = *scene.axes;
    float tmin = 0.0f;
    float tmax = 0.0f;
    axes.GetTimeAxis().GetTimeRange(tmin, tmax);
    const MvSmoothingPanelModel& model = *scene.smoothing;
    const MvSmoothingPreviewSettings settings = model.PreviewSettings(tmin, tmax);
    const std::vector<float> anchors = MvSmoothingPreview::Anchors(controller->GetPhonWordList());
    dc.SetClippingRegion(MvToWxRect(scene.layout->curveArea));
    dc.SetPen(wxPen(*wxWHITE, 1));
    std::vector<MvSmoothingPreviewPoint> points;
    std::vector<wxPoint> pixels;
    for (const MvDisplayedCurve& record : scene.displayed->curves)
    {
        if (record.overlay)
            continue;  // the same line as its curve's
        const int32_t curve = record.curveIndex;
        // The lambda refers to locals, which is enough because Compute calls it only before
        // returning. Compute also clears the points first, so one buffer serves every curve.
        MvSmoothingPreview::Compute([&](float t) { return controller->EvaluateCurve(curve, t); }, model.GetShape(),
                                    settings, anchors, points);
        pixels.clear();
        for (const MvSmoothingPreviewPoint& p : points)
            pixels.emplace_back(axes.TimeToX(p.time), axes.ValueToY(p.value));
        if (pixels.size() > 1)
            dc.DrawLines(static_cast<int>(pixels.size()), pixels.data());
    }
    // Without this, what Draw paints next would stay clipped to the curve area.
    dc.DestroyClippingRegion();
}

void MvSmoothingPanelPainter::DrawWindowFunction(wxDC& dc, const MvCurvePaintScene& scene)
{
    const MvSmoothingPanelModel& model = *scene.smoothing;
    const wxRect plot = MvToWxRect(model.GetLayout().plot);
    dc.SetClippingRegion(plot);
    DrawSunkenFrame(dc, plot);
    dc.SetPen(wxPen(Palette(MvPaletteEntry::PrimaryColourDark), 1));
    for (float w : {0.0f, 1.0f})
        dc.DrawLine(plot.GetLeft(), model.PlotRow(w), plot.GetRight() + 1, model.PlotRow(w));
    const float length = model.Parameter(SS_WindowLength).value;
    const float half = length / 2.0f;
    const int32_t zero = model.PlotRow(0.0f);
    dc.SetPen(wxPen(Palette(MvPaletteEntry::PrimaryColourMedium), 1));
    for (int32_t i = 0; i < plot.width; ++i)
    {
        // Column i stands for a window offset from -half to one column short of +half. With length
        // 0.25 and a plot 200 pixels wide, column 0 is -0.125 and column 100 is 0. The bar joins
        // the zero row to the value's row, so negative values hang below the zero line.
        const float offset = -half + (half - (-half)) * static_cast<float>(i) / static_cast<float>(plot.width);
        dc.DrawLine(plot.x + i, zero, plot.x + i, model.PlotRow(model.GetShape().Evaluate(offset)));
    }
    char text[32];
    std::snprintf(text, sizeof text, "%2.3f", static_cast<double>(length));
    dc.SetFont(MvCurveEditorFont(6));
    dc.SetTextForeground(Palette(MvPaletteEntry::PrimaryColourMedium));
    const wxSize extent = dc.GetTextExtent(text);
    dc.DrawText(text, plot.x + (plot.width - extent.x) / 2, zero);
    dc.DestroyClippingRegion();
}

void MvSmoothingPanelPainter::DrawParameter(wxDC& dc, const MvSmoothingParameter& p)
{
    const wxRect r = MvToWxRect(p.rect);
    if (!p.label.empty())
        DrawSunkenFrame(dc, r);
    const int32_t cx = r.x + r.width / 2;
    const int32_t cy = r.y + r.height / 2;
    const int32_t knob = p.ValueToPixel();
    dc.SetTextForeground(Palette(MvPaletteEntry::SecondaryColourDark));
    const wxString label = wxString::FromUTF8(p.label.c_str());
    // 8 points, smaller where the free face is wider than the slider.
    const int room = (p.vertical ? r.height : r.width) - 4;
    wxSize extent;
    // Steps down until the label fits; 5 points is used even if the label is still too wide. The
    // font and extent of the last try stay in force for the centring below.
    for (int points = 8; points >= 5; --points)
    {
        dc.SetFont(MvCurveEditorFont(points));
        extent = dc.GetTextExtent(label);
        if (extent.x <= room)
            break;
    }
    dc.SetPen(wxPen(Palette(MvPaletteEntry::AccentColourLight), 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    if (p.vertical)
    {
        // Rotated text runs upward from its start point, so it begins half its length below the
        // centre. A label measuring 40 by 12 centred on (100, 60) starts at (94, 80).
        if (!label.empty())
            dc.DrawRotatedText(label, cx - extent.y / 2, cy + extent.x / 2, 90.0);
        dc.DrawCircle(cx, knob, 3);
        dc.DrawLine(cx - 3, knob, r.GetLeft() - 1, knob);
        dc.DrawLine(cx + 3, knob, r.GetRight() + 1, knob);
    }
    else
    {
        if (!label.empty())
            dc.DrawText(label, cx - extent.x / 2, cy - extent.y / 2);
        dc.DrawCircle(knob, cy, 3);
        dc.DrawLine(knob, cy - 3, knob, r.GetTop() - 1);
        dc.DrawLine(knob, cy + 3, knob, r.GetBottom() + 1);
    }
}

MV_NAMESPACE_END
