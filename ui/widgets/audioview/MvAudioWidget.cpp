/*
 * Shows the current animation's audio as a spectrogram or a waveform and lets the mouse zoom and
 * pan the shared time range. Paint handling goes through PaintTo, which rebuilds the back buffer
 * through RenderBuffer only when it is stale, then lays the current-time line and the focus frame
 * over it. Zooms and drags don't write the visible range themselves: they hand a new range to
 * MvTimeManager, and OnNotifyTimeChange reads it back and marks the buffer stale. Audio and
 * spectrograms live in the shared cache under m_audioId, while this view keeps only the id, the
 * duration and the maximum energy. InvalidatePlot merely sets a flag, so a change becomes visible
 * only once a Refresh follows it.
 */
#include "ui/widgets/audioview/MvAudioWidget.h"

#include <wx/accel.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/fontenum.h>

#include "analysis/audio/MvAudio.h"
#include "app/MvMessageBox.h"
#include "app/MvOnlineDocumentation.h"
#include "app/MvStudioOptions.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "session/MvCommandExecutor.h"
#include "session/MvSessionHost.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioAnimPlayer.h"
#include "session/MvStudioAudioCache.h"
#include "session/MvStudioSession.h"
#include "session/MvTimeManager.h"
#include "ui/controls/MvColourFaderRedux.h"
#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvMenu.h"
#include "ui/controls/MvTearoffWindow.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/widgets/audioview/MvAudioViewTimeAxis.h"
#include "ui/widgets/audioview/MvAudioViewZoom.h"
#include "ui/widgets/audioview/MvAudioWidgetOptionsDialog.h"
#include "ui/widgets/audioview/MvAxisBands.h"
#include "ui/widgets/audioview/MvChangeAudioCommand.h"
#include "ui/widgets/audioview/MvNoAudioPanel.h"
#include "ui/widgets/audioview/MvPlotLabels.h"
#include "ui/widgets/audioview/MvSpectrogramComputation.h"
#include "ui/widgets/audioview/MvSpectrogramImage.h"
#include "ui/widgets/audioview/MvWaveformPlot.h"
#include "ui/widgets/framework/MvConfig.h"
#include "ui/widgets/framework/MvWidgetMediator.h"

MV_NAMESPACE_BEGIN

namespace {

// Stands for "no current time". It is -2^31, a power of two that a float holds exactly, so the ==
// and != tests against it are reliable.
constexpr float kNoTime = -2147483648.0f;
constexpr int kLabelPoints = 8;
// The time band is twice the label font's point size high.
constexpr int kTimeBandHeight = 2 * kLabelPoints;
// The key the fader stores the icon's background under. Registering, fading and reading the colour
// must all use this same name.
const MvName kIconBackground("iconBackground");

MvRect ToRect(const wxSize& size)
{
    MvRect rect;
    rect.width = size.GetWidth();
    rect.height = size.GetHeight();
    return rect;
}

wxColour ToWx(const MvColour& colour)
{
    return wxColour(colour.GetRedByte(), colour.GetGreenByte(), colour.GetBlueByte());
}

// The returned function holds the DC by reference, so it must not outlive it. It measures in
// whatever font the DC has at the time of the call, so the label font has to be set before the
// first measurement.
MvMeasureText MeasureIn(wxDC& dc)
{
    return [&dc](const std::string& text) {
        const wxSize size = dc.GetTextExtent(wxString::FromUTF8(text.c_str()));
        return MvTextExtent{size.GetWidth(), size.GetHeight()};
    };
}

// Draws each text twice, first in black one pixel right and down, then in its own colour on top,
// so it stays readable over bright and dark plot areas. The pen is used just for the tick lines.
void DrawLabels(wxDC& dc, const std::vector<MvPlotLabel>& labels, const wxColour& text)
{
    dc.SetPen(wxPen(text, 1, wxPENSTYLE_SOLID));
    for (const MvPlotLabel& label : labels)
    {
        const wxString shown = wxString::FromUTF8(label.text.c_str());
        dc.SetTextForeground(*wxBLACK);
        dc.DrawText(shown, label.x + 1, label.y + 1);
        dc.SetTextForeground(text);
        dc.DrawText(shown, label.x, label.y);
        if (label.hasTick)
            dc.DrawLine(label.tickX0, label.tickY0, label.tickX1, label.tickY1);
    }
}

MvStudioAudioCache& Cache()
{
    return *MvStudioAudioCache::Get();
}

}  // namespace

wxIMPLEMENT_ABSTRACT_CLASS(MvAudioWidget, wxWindow);

MvAudioWidget::MvAudioWidget(wxWindow* parent, MvWidgetMediator* mediator)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE, "panel"),
      MvWidget(mediator)
{
    SetBackgroundColour(wxColour(192, 192, 192));
    // wxAutoBufferedPaintDC in OnPaint needs this style. It also stops the background from being
    // erased before each paint, which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);

    // These keys arrive as menu commands with the given ids. All but the space bar's end in
    // OnCommand; ID_PlayToggle is not bound below, so it goes on to the parent windows.
    wxAcceleratorEntry keys[] = {
        {wxACCEL_CTRL, 'R', ID_ShowWholeExtent},
        {wxACCEL_CTRL, 'T', ID_TogglePlotType},
        {wxACCEL_CTRL, 'P', ID_ShowOptions},
        {wxACCEL_NORMAL, WXK_F7, ID_PlayOnce},
        {wxACCEL_NORMAL, WXK_SPACE, ID_PlayToggle},
    };
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(std::size(keys)), keys));

    // The settings come first, because the colour table is computed from their gamma and colours.
    SetDefaults();
    RebuildColourTable();

    // The result is kept so that the group is left only if it was joined, and only once, whether
    // at shut-down or in the destructor.
    m_registered = MvTimeManager::RegisterSubscriber(this, 0);
    MvTimeManager::SetTimeRange(0.0f, 1.0f, 0);

    // The colour must be registered before the first paint, since PaintTo reads it for the panel
    // shown without audio.
    m_fader = std::make_unique<MvColourFaderRedux>(this);
    m_fader->AddColour(kIconBackground, MvPaletteColour(MvPaletteEntry::AccentColourMedium));
    // A default that SetAudioFileSelector can replace, so LoadAudio can run without a file dialog.
    m_selectAudioFile = [] { return MvSelectAudioFile(); };

    Bind(wxEVT_PAINT, &MvAudioWidget::OnPaint, this);
    Bind(wxEVT_SIZE, &MvAudioWidget::OnSize, this);
    Bind(wxEVT_MOUSEWHEEL, &MvAudioWidget::OnWheel, this);
    Bind(wxEVT_LEFT_DOWN, &MvAudioWidget::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &MvAudioWidget::OnLeftUp, this);
    Bind(wxEVT_MOTION, &MvAudioWidget::OnMotion, this);
    Bind(wxEVT_RIGHT_DOWN, &MvAudioWidget::OnRightDown, this);
    Bind(wxEVT_RIGHT_UP, &MvAudioWidget::OnRightUp, this);
    Bind(wxEVT_MIDDLE_DOWN, &MvAudioWidget::OnMiddleDown, this);
    Bind(wxEVT_MIDDLE_UP, &MvAudioWidget::OnMiddleUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &MvAudioWidget::OnCaptureLost, this);
    Bind(wxEVT_SET_FOCUS, &MvAudioWidget::OnFocus, this);
    Bind(wxEVT_KILL_FOCUS, &MvAudioWidget::OnKillFocus, this);
    Bind(wxEVT_HELP, &MvAudioWidget::OnHelp, this);
    for (int id : {ID_LoadAudio, ID_ShowWholeExtent, ID_TogglePlotType, ID_ShowOptions, ID_PlayOnce, ID_SpectralPlot,
                   ID_WaveformPlot})
        Bind(wxEVT_MENU, &MvAudioWidget::OnCommand, this, id);
}

MvAudioWidget::~MvAudioWidget()
{
    m_hasAudio = false;
    // Also when the application's shut-down never came: the group must not
    // keep a subscriber that is gone.
    if (m_registered)
        MvTimeManager::UnregisterSubscriber(this, 0);
    // wxWidgets requires a window to give up the mouse capture before it is destroyed.
    if (HasCapture())
        ReleaseMouse();
}

// Changes the settings alone. The colour table still matches the old ones until RebuildColourTable
// runs, so a caller needs both, as in the constructor.
void MvAudioWidget::SetDefaults()
{
    MvAudioViewSettings::TakePaletteDefaults();
    m_settings.SetDefaults();
}

// Needed after any change of gamma, of the low or high energy colour or of their reversal. It asks
// for no repaint; that is left to the caller.
void MvAudioWidget::RebuildColourTable()
{
    m_colours.Rebuild(m_settings.GetGamma(), m_settings.GetColour(MvAudioViewColour::LowEnergy),
                      m_settings.GetColour(MvAudioViewColour::HighEnergy), m_settings.GetReverseSpectralColours());
    InvalidatePlot();
}

// Only stores the exponent. A spectrogram already in the cache keeps its old window length until
// ComputeSpectrogram(true) replaces it.
void MvAudioWidget::SetWindowLengthExponent(int32_t exponent)
{
    m_settings.SetWindowLengthExponent(exponent);
}

void MvAudioWidget::InvalidatePlot()
{
    m_bufferValid = false;
}

void MvAudioWidget::OnAppShutdown(MvNotificationSender)
{
    // Leaving the group here and clearing the flag keeps the destructor from unregistering a
    // second time. With m_hasAudio false, ShowsAudio returns before it asks the cache.
    if (m_registered)
        MvTimeManager::UnregisterSubscriber(this, 0);
    m_registered = false;
    m_hasAudio = false;
}

// Keeps the animation as a plain pointer it does not own, so the view relies on a further call
// here when the animation changes. Duration and audio state are reset first, so an animation
// without editor data shows the panel instead of the previous plot.
void MvAudioWidget::OnAnimChanged(MvNotificationSender, const MvName& group, MvAnim* anim)
{
    m_anim = anim;
    m_group = group;
    m_duration = 0.0f;
    m_hasAudio = false;
    if (anim && anim->GetEditorOnlyData())
    {
        m_audioId = anim->GetEditorOnlyData()->GetAudioId();
        // Samples divided by samples per second give seconds; both are cast first because an
        // integer division would drop the fraction. Audio missing from the cache leaves the
        // duration at 0.
        if (const MvAudio* audio = Cache().GetAudio(m_audioId))
            m_duration = static_cast<float>(audio->GetNumSamples()) / static_cast<float>(MvAudio::kSampleRate);
        ComputeSpectrogram();
        // Set even when the cache has no audio for the id. ShowsAudio asks the cache again, so the
        // panel is still shown in that case.
        m_hasAudio = true;
    }
    InvalidatePlot();
    Refresh(true);
}

void MvAudioWidget::ComputeSpectrogram(bool recompute)
{
    if (!m_anim)
        return;
    MvAudio* audio = Cache().GetAudio(m_audioId);
    MvSpectrogramData* spectrogram = Cache().GetSpectrogram(m_audioId);
    if (audio && (!spectrogram || recompute))
    {
        // Window length and function come from the current settings, which is why a change of
        // either needs recompute to be true.
        std::unique_ptr<MvSpectrogramData> computed = MvComputeSpectrogram(
            audio->GetSamples(), audio->GetNumSamples(), m_settings.GetWindowLength(), m_settings.GetWindowFunction());
        // If the computation yields nothing, a spectrogram that was already cached stays in place
        // and in use.
        if (computed)
        {
            // The plain pointer is taken before release() empties the unique_ptr, because the
            // maximum energy is still read through it below.
            spectrogram = computed.get();
            Cache().SetSpectrogram(m_audioId, computed.release());
        }
    }
    if (spectrogram)
        m_maxEnergy = spectrogram->GetMaxEnergy();
    InvalidatePlot();
}

// Repaints single columns and leaves the back buffer valid, since the line is not part of it.
// MoveTo takes the new column and yields the columns to repaint. If the line goes from x 100 to x
// 103, just those two one-pixel strips are refreshed, and PaintTo restores the first from the
// buffer.
void MvAudioWidget::OnTimeChanged(MvNotificationSender, float time, bool)
{
    m_currentTime = time;
    const wxSize size = GetClientSize();
    const int32_t x = time == kNoTime || !ShowsAudio() ? MvCurrentTimeMarker::kNoLine
                                                        : MvGroupTimeAxis(ToRect(size)).TimeToCoord(time);
    // A time far outside the range has a far-off column: nothing to repaint.
    for (int32_t column : m_marker.MoveTo(x))
        if (column >= 0 && column < size.GetWidth())
            RefreshRect(wxRect(column, 0, 1, size.GetHeight()), false);
}

void MvAudioWidget::OnSerializeConfig(MvNotificationSender, MvConfig* config, bool loading)
{
    if (!config)
        return;
    // The same call serves loading and saving. Only loading can change the colours and gamma, so
    // only then is the table rebuilt.
    m_settings.Serialize(config->GetSettings(), loading);
    if (loading)
        RebuildColourTable();
}

void MvAudioWidget::OnRecalculateGrid(MvNotificationSender)
{
    // RenderBuffer fetches the time grid, so the buffer must be stale for a new grid to be picked
    // up. Update then paints at once instead of waiting for the event loop.
    InvalidatePlot();
    Refresh(false);
    Update();
}

void MvAudioWidget::OnNotifyTimeChange()
{
    // The one place where m_visibleMin and m_visibleMax are written. Zooming, panning and the
    // waveform extent all work from this copy.
    MvTimeManager::GetTimeRange(m_visibleMin, m_visibleMax, 0);
    InvalidatePlot();
    // A hidden view does no drawing here; its buffer is stale already and is rebuilt at the first
    // paint after it is shown.
    if (IsShownOnScreen())
    {
        Refresh(false);
        Update();
    }
}

// The order matters: the flag and the pointer are tested first, so the cache is not asked after
// shut-down or without an animation. The cache lookup comes last and catches an id whose audio is
// not there.
bool MvAudioWidget::ShowsAudio() const
{
    return m_hasAudio && m_anim && Cache().GetAudio(m_audioId);
}

wxFont MvAudioWidget::LabelFont() const
{
    // The fallback is used when the first face is not installed. Label widths, and with them the
    // darkened column, are measured from the font actually chosen.
    wxString face = "Lucida Sans Unicode";
    if (!wxFontEnumerator::IsValidFacename(face))
        face = "DejaVu Sans";
    return wxFont(kLabelPoints, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, face);
}

void MvAudioWidget::PaintTo(wxDC& dc, const wxSize& size)
{
    // A bitmap needs a positive width and height, so a collapsed view paints nothing.
    if (size.GetWidth() <= 0 || size.GetHeight() <= 0)
        return;
    if (!ShowsAudio())
    {
        MvNoAudioPanelState state;
        state.hasAnim = m_anim != nullptr;
        const MvAnimEditorOnlyData* data = m_anim ? m_anim->GetEditorOnlyData() : nullptr;
        // The explanation appears when no audio is assigned, that is without editor data or with
        // id -1. An assigned id whose audio is not in the cache gets the panel without it.
        state.showExplanation = !data || data->GetAudioId() == -1;
        state.iconBackground = m_fader->GetColour(kIconBackground);
        MvPaintNoAudioPanel(dc, size, state);
        // The panel has no time line. Forgetting the old column keeps a later time change from
        // treating it as still drawn.
        m_marker.MoveTo(MvCurrentTimeMarker::kNoLine);
        return;
    }
    // The size is compared as well, because PaintTo can be called with a size other than the
    // window's own and the buffer is copied unscaled.
    if (!m_bufferValid || m_resizePending || !m_buffer.IsOk() || m_buffer.GetSize() != size)
        RenderBuffer(size);
    dc.DrawBitmap(m_buffer, 0, 0);

    const wxRect client(size);
    int32_t x = MvCurrentTimeMarker::kNoLine;
    if (m_currentTime != kNoTime)
        x = MvGroupTimeAxis(ToRect(size)).TimeToCoord(m_currentTime);
    // The marker must record what this paint draws, since OnTimeChanged relies on it for the
    // column to restore. A column outside the view is recorded too but not drawn.
    m_marker.MoveTo(x);
    if (m_marker.HasLine() && x >= 0 && x < size.GetWidth())
        MvDrawCurrentTimeLine(dc, client, x);
    // Drawn last so that it lies over plot and time line; the transparent brush keeps the
    // rectangle from filling the view.
    if (m_focus)
    {
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(MvStudioOptions::GetFocusedWidgetColour(), 1, wxPENSTYLE_SOLID));
        dc.DrawRectangle(client);
    }
}

void MvAudioWidget::RenderBuffer(const wxSize& size)
{
    ++m_plotRenders;
    m_resizePending = false;
    // Bitmap and image are replaced together so that they always have the same size; the
    // spectrogram code writes into the image with this width and height.
    if (!m_buffer.IsOk() || m_buffer.GetSize() != size)
    {
        m_buffer = wxBitmap(size);
        m_image = wxImage(size);
    }
    // Both renderers read m_timeGrid, for grid lines or labels, so it is fetched for this size
    // before either runs.
    MvTimeManager::GetTimeGrid(m_timeGrid, ToRect(size), 0);
    MvAudio* audio = Cache().GetAudio(m_audioId);
    if (!audio)
        return;
    if (m_settings.IsSpectral())
        RenderSpectral(*audio, size);
    else
        RenderWaveform(*audio, size);
    // Set only after a plot was drawn. The early return above leaves the buffer stale, so the next
    // paint tries again.
    m_bufferValid = true;
}

// Works in three stages: the pixels are written straight into m_image, the axis bands are darkened
// there, and the labels are drawn on a bitmap made from it. Labels drawn any earlier would be
// darkened along with the bands.
void MvAudioWidget::RenderSpectral(MvAudio&, const wxSize& size)
{
    const MvGroupTimeAxis axis(ToRect(size));
    const MvColour& low = m_settings.GetColour(MvAudioViewColour::LowEnergy);
    MvDrawSpectrogramPixels({m_image.GetData(), size.GetWidth(), size.GetHeight()}, axis, m_duration,
                            Cache().GetSpectrogram(m_audioId), m_colours,
                            {low.GetRedByte(), low.GetGreenByte(), low.GetBlueByte()});
    // The DC serves only to measure text at first: the column's width is needed while the plot is
    // still an image, before there is a bitmap to select.
    wxMemoryDC dc;
    dc.SetFont(LabelFont());
    const int columnWidth = dc.GetTextExtent("0000").GetWidth();
    MvDarkenAxisBands(m_image, kTimeBandHeight, columnWidth, m_settings.GetTimeAxisOnTop());
    m_buffer = wxBitmap(m_image);
    dc.SelectObject(m_buffer);
    dc.SetFont(LabelFont());
    const wxColour text = ToWx(m_settings.GetColour(MvAudioViewColour::Text));
    const MvMeasureText measure = MeasureIn(dc);
    DrawLabels(dc, MvFrequencyLabels(size.GetHeight(), kTimeBandHeight, measure), text);
    DrawLabels(dc,
               MvTimeLabels(m_timeGrid, axis, size.GetHeight(), kTimeBandHeight, 2 * kTimeBandHeight,
                            m_settings.GetTimeAxisOnTop(), true, measure),
               text);
    // A bitmap must be released from its memory DC before PaintTo can draw it elsewhere.
    dc.SelectObject(wxNullBitmap);
}

// Draws with a DC from back to front: background, grids, zero axis, thresholds, waveform. The
// bitmap then becomes an image for the band darkening, which works on image pixels, and a bitmap
// again for the labels.
void MvAudioWidget::RenderWaveform(MvAudio& audio, const wxSize& size)
{
    const MvGroupTimeAxis axis(ToRect(size));
    const int width = size.GetWidth();
    const int height = size.GetHeight();
    const wxColour text = ToWx(m_settings.GetColour(MvAudioViewColour::Text));
    wxMemoryDC dc(m_buffer);
    dc.SetFont(LabelFont());
    const MvMeasureText measure = MeasureIn(dc);
    const int columnWidth = dc.GetTextExtent("000").GetWidth();

    // The level grid, the time grid, the zero axis and the thresholds.
    dc.SetBackground(wxBrush(ToWx(m_settings.GetColour(MvAudioViewColour::WaveformBackground))));
    dc.Clear();
    const MvWaveformGrid grid = MvComputeWaveformGrid(height, measure("0").height);
    dc.SetPen(wxPen(ToWx(m_settings.GetColour(MvAudioViewColour::WaveformGrid)), 1, wxPENSTYLE_SOLID));
    // wxWidgets leaves out a line's end point, so drawing from 0 to width covers columns 0 to
    // width - 1.
    for (int32_t y : grid.levelRows)
        dc.DrawLine(0, y, width, y);
    for (const MvTimeGridLine& line : m_timeGrid)
    {
        const int32_t x = axis.TimeToCoord(line.time);
        dc.DrawLine(x, 0, x, height);
    }
    dc.SetPen(wxPen(ToWx(m_settings.GetColour(MvAudioViewColour::WaveformZeroAxis)), 1));
    dc.DrawLine(0, grid.zeroRow, width, grid.zeroRow);
    dc.SetPen(wxPen(ToWx(m_settings.GetColour(MvAudioViewColour::WaveformThresholdLine)), 1));
    dc.DrawLine(0, grid.upperThresholdRow, width, grid.upperThresholdRow);
    dc.DrawLine(0, grid.lowerThresholdRow, width, grid.lowerThresholdRow);

    // The waveform.
    const MvWaveformExtent extent = MvComputeWaveformExtent(m_visibleMin, m_visibleMax, m_duration, width, axis);
    MvWaveformShape shape;
    MvBuildWaveformShape(audio.GetSamples(), audio.GetNumSamples(), height, extent, axis, shape);
    dc.SetPen(wxPen(ToWx(m_settings.GetColour(MvAudioViewColour::WaveformPlot)), 1, wxPENSTYLE_SOLID));
    // The shape is either one vertical line per column or a polyline through points. With yHigh
    // and yLow both 40, the line runs from 40 to 41, and as its end is left out, row 40 alone is
    // drawn.
    if (shape.byColumns)
    {
        // Both ends drawn: a column whose extremes share a row still shows.
        for (const MvWaveformColumn& column : shape.columns)
            dc.DrawLine(column.x, column.yHigh, column.x, column.yLow + 1);
    }
    else if (shape.points.size() > 1)
    {
        // A polyline needs at least two points, so a shape with fewer draws nothing.
        std::vector<wxPoint> points;
        points.reserve(shape.points.size());
        for (const MvPoint& point : shape.points)
            points.emplace_back(point.x, point.y);
        dc.DrawLines(static_cast<int>(points.size()), points.data());
    }
    // The bitmap has to be out of the DC before it is converted and replaced below. The DC itself
    // lives on and keeps its font, so measure stays usable for the labels.
    dc.SelectObject(wxNullBitmap);

    m_image = m_buffer.ConvertToImage();
    MvDarkenAxisBands(m_image, kTimeBandHeight, columnWidth, m_settings.GetTimeAxisOnTop());
    m_buffer = wxBitmap(m_image);
    dc.SelectObject(m_buffer);
    DrawLabels(dc, MvWaveformLevelLabels(height, measure), text);
    DrawLabels(dc,
               MvTimeLabels(m_timeGrid, axis, height, kTimeBandHeight, kTimeBandHeight, m_settings.GetTimeAxisOnTop(),
                            false, measure),
               text);
    dc.SelectObject(wxNullBitmap);
}

// The paint DC has to be created on every paint event, even if nothing is drawn, or the system
// keeps the area marked as needing paint.
void MvAudioWidget::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintTo(dc, GetClientSize());
}

void MvAudioWidget::OnSize(wxSizeEvent& event)
{
    // A resize while hidden is remembered until RenderBuffer clears the flag, so the plot is
    // rebuilt when the view is next painted.
    if (!IsShownOnScreen())
        m_resizePending = true;
    // No Refresh is needed: wxFULL_REPAINT_ON_RESIZE, set in the constructor, repaints the whole
    // window after a resize.
    InvalidatePlot();
    event.Skip();
}

// A direction of 1 zooms out and any other value zooms in. The new range goes to the time manager
// for the whole group, not into this view's members.
void MvAudioWidget::ZoomAroundPoint(const wxPoint& point, float factor, int direction)
{
    const MvGroupTimeAxis axis(ToRect(GetClientSize()));
    const MvTimeRange range = MvZoomAroundTime({m_visibleMin, m_visibleMax}, axis.CoordToTime(point.x), factor,
                                               direction == 1 ? MvZoomDirection::Out : MvZoomDirection::In);
    MvTimeManager::SetTimeRange(range.min, range.max, 0);
}

void MvAudioWidget::OnWheel(wxMouseEvent& event)
{
    // Only the sign of the rotation counts, so one event is one zoom step. A rotation of -120
    // gives direction 1, out; 120 gives 2, in.
    ZoomAroundPoint(event.GetPosition(), m_settings.GetZoomFactor(), event.GetWheelRotation() < 0 ? 1 : 2);
    event.Skip();
}

void MvAudioWidget::OnLeftDown(wxMouseEvent& event)
{
    // The accelerator keys work only while the view has the focus, so a click takes it.
    SetFocus();
    // With the mouse captured, drags go on and the button's release arrives even outside the
    // window. The test avoids a second capture when another button's drag holds it already.
    if (!HasCapture())
        CaptureMouse();
    if (m_audioId == -1 && m_anim && MvLoadAudioIconRect(GetClientSize()).Contains(event.GetPosition()))
    {
        m_iconPressed = true;
        m_fader->FadeColour(kIconBackground, MvPaletteColour(MvPaletteEntry::AccentColourVeryDark), 50);
    }
    event.Skip();
}

void MvAudioWidget::OnLeftUp(wxMouseEvent& event)
{
    // The capture goes first, because LoadAudio may open a modal file dialog that needs the mouse.
    if (HasCapture())
        ReleaseMouse();
    if (m_audioId == -1 && m_anim)
    {
        // A click counts only if it was pressed and released on the icon; sliding off before the
        // release cancels it.
        if (m_iconPressed && MvLoadAudioIconRect(GetClientSize()).Contains(event.GetPosition()))
        {
            m_fader->FadeColour(kIconBackground, MvPaletteColour(MvPaletteEntry::AccentColourMedium), 50);
            LoadAudio();
        }
        m_iconPressed = false;
    }
    event.Skip();
}

void MvAudioWidget::OnMotion(wxMouseEvent& event)
{
    const wxPoint point = event.GetPosition();
    const MvGroupTimeAxis axis(ToRect(GetClientSize()));
    const bool ctrl = event.ControlDown();
    // Two gestures pan: the left button with Ctrl and the middle button without it. Ctrl with the
    // middle button is left for setting the time below.
    if ((event.LeftIsDown() && ctrl) || (event.MiddleIsDown() && !ctrl))
    {
        const MvTimeRange range =
            MvPanRange({m_visibleMin, m_visibleMax}, axis.CoordToTime(m_lastMouse.x), axis.CoordToTime(point.x));
        MvTimeManager::SetTimeRange(range.min, range.max, 0);
    }
    // Moves the current time with the mouse. It goes through the mediator, with true as the
    // evaluation flag, so that other widgets can follow.
    if (event.MiddleIsDown() && ctrl && GetMediator())
        GetMediator()->OnTimeChanged(nullptr, axis.CoordToTime(point.x), true);
    // Comparing this position with the last one starts a fade only when the icon's edge is
    // crossed; starting one on every move would restart it constantly. Coming back with the button
    // still held restores the pressed colour.
    if (m_audioId == -1)
    {
        const wxRect icon = MvLoadAudioIconRect(GetClientSize());
        const bool inside = icon.Contains(point);
        const bool wasInside = icon.Contains(m_lastMouse);
        if (inside && !wasInside)
        {
            if (m_iconPressed)
                m_fader->FadeColour(kIconBackground, MvPaletteColour(MvPaletteEntry::AccentColourVeryDark), 50);
            else
                m_fader->FadeColour(kIconBackground, MvPaletteColour(MvPaletteEntry::AccentColourLight), 200);
        }
        else if (wasInside && !inside)
        {
            m_fader->FadeColour(kIconBackground, MvPaletteColour(MvPaletteEntry::AccentColourMedium), 200);
        }
    }
    // Must come last: the pan and the icon test above both need the previous position, and each
    // event pans only by the step since the one before.
    m_lastMouse = point;
    event.Skip();
}

void MvAudioWidget::OnRightDown(wxMouseEvent& event)
{
    SetFocus();
    Refresh(false);
    event.Skip();
}

void MvAudioWidget::FillContextMenu(MvMenu& menu) const
{
    // Refilled from scratch at each opening, so check marks and the enabled state match the
    // current plot type and animation.
    menu.Clear();
    menu.AppendItem(ID_LoadAudio, "Load Audio...");
    menu.AppendSeparator();
    menu.AppendItem(ID_SpectralPlot, "Spectral Plot\tCtrl+T");
    menu.AppendItem(ID_WaveformPlot, "Waveform Plot\tCtrl+T");
    if (m_settings.GetPlotType() == MvAudioViewSettings::kSpectralPlot)
    {
        menu.CheckItem(ID_SpectralPlot, true);
        menu.CheckItem(ID_WaveformPlot, false);
    }
    else if (m_settings.GetPlotType() == MvAudioViewSettings::kWaveformPlot)
    {
        menu.CheckItem(ID_WaveformPlot, true);
        menu.CheckItem(ID_SpectralPlot, false);
    }
    // Audio is loaded for an animation, so without one the entry is greyed out.
    menu.EnableItem(ID_LoadAudio, m_anim != nullptr);
}

void MvAudioWidget::OnRightUp(wxMouseEvent& event)
{
    if (!m_contextMenu)
        m_contextMenu = std::make_unique<MvMenu>();
    FillContextMenu(*m_contextMenu);
    // The mouse event carries client coordinates, while the menu is placed in screen coordinates.
    MvMenu::Popup(m_contextMenu.get(), this, ClientToScreen(event.GetPosition()));
    event.Skip();
}

void MvAudioWidget::OnMiddleDown(wxMouseEvent& event)
{
    SetFocus();
    Refresh(false);
    if (!HasCapture())
        CaptureMouse();
    event.Skip();
}

void MvAudioWidget::OnMiddleUp(wxMouseEvent& event)
{
    if (HasCapture())
        ReleaseMouse();
    event.Skip();
}

// wxWidgets expects any window that captures the mouse to handle this event. The release will not
// arrive here, so the press is forgotten and cannot load audio later.
void MvAudioWidget::OnCaptureLost(wxMouseCaptureLostEvent& event)
{
    m_iconPressed = false;
    Refresh(false);
    event.Skip();
}

void MvAudioWidget::OnFocus(wxFocusEvent& event)
{
    m_focus = true;
    Refresh(false);
    event.Skip();
}

void MvAudioWidget::OnKillFocus(wxFocusEvent& event)
{
    m_focus = false;
    Refresh(false);
    event.Skip();
}

void MvAudioWidget::OnHelp(wxHelpEvent& event)
{
    MvShowOnlineDocumentation("AudioWidget");
    event.Skip();
}

// Marks the plot stale but does not repaint; OnCommand does that after each call.
void MvAudioWidget::SetPlotType(int32_t type)
{
    m_settings.SetPlotType(type);
    InvalidatePlot();
}

void MvAudioWidget::OnCommand(wxCommandEvent& event)
{
    switch (event.GetId())
    {
    case ID_LoadAudio:
        LoadAudio();
        break;
    case ID_ShowWholeExtent:
        // The extent comes from the time group, not from this view's audio duration, so the other
        // subscribers of the group count too.
        if (m_anim)
            MvTimeManager::SetTimeRange(MvTimeManager::GetMinimumTime(0), MvTimeManager::GetMaximumTime(0), 0);
        break;
    case ID_TogglePlotType:
        if (m_settings.GetPlotType() == MvAudioViewSettings::kSpectralPlot)
            SetPlotType(MvAudioViewSettings::kWaveformPlot);
        else if (m_settings.GetPlotType() == MvAudioViewSettings::kWaveformPlot)
            SetPlotType(MvAudioViewSettings::kSpectralPlot);
        Refresh(false);
        break;
    case ID_ShowOptions:
        ShowOptionsDialog();
        break;
    case ID_PlayOnce:
        if (MvStudioAnimPlayer* player = MvStudioAnimPlayer::Find())
            player->Play(false, true);
        break;
    case ID_SpectralPlot:
    case ID_WaveformPlot:
        SetPlotType(event.GetId() == ID_SpectralPlot ? MvAudioViewSettings::kSpectralPlot
                                                     : MvAudioViewSettings::kWaveformPlot);
        Refresh(false);
        Update();
        break;
    default:
        break;
    }
    // Handled here: the main window must not act on the view's own ids.
}

// Changes nothing in the view itself. It turns the chosen file into a console command and has the
// session run it; the audio id shown changes only through OnAnimChanged.
void MvAudioWidget::LoadAudio()
{
    const std::string path = m_selectAudioFile ? m_selectAudioFile() : std::string();
    // An empty path means the user cancelled. The animation also needs editor data, because that
    // is where its audio id is kept.
    if (path.empty() || !m_anim || !m_anim->GetEditorOnlyData())
        return;
    MvString group;
    MvString name;
    MvSessionProxy::GetSelectedAnimGroup(group);
    MvSessionProxy::GetSelectedAnim(name);
    MvString line;
    const MvChangeAudioOutcome outcome = MvBuildChangeAudioCommand(group, name, path, line);
    if (outcome != MvChangeAudioOutcome::Built)
    {
        // The command could not be built, so the reason is printed as an error and nothing is
        // executed.
        MvSessionProxy::GetHost().Print(CL_Error, MvChangeAudioRefusal(outcome, path));
        return;
    }
    MvStudioSession* session = MvSessionProxy::GetSession();
    if (MvCommandExecutor* commands = session ? session->GetCommandExecutor() : nullptr)
        commands->ExecuteCommand(line);
}

void MvAudioWidget::ShowOptionsDialog()
{
    MvAudioWidgetOptionsDialog dialog(this, kOptionsDialogId, "Audio View Options", wxDefaultPosition, wxSize(400, 300),
                                      wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    // Suspended so that torn-off windows do not cover the modal dialog. Each suspension needs its
    // restore, so no return may be put between the two.
    MvTearoffWindow::SuspendStayOnTop();
    // Closing with OK first copies the controls into the dialog's values, so GetValues is up to
    // date here. The Apply button calls ApplyOptions on its own while the dialog is open.
    if (dialog.ShowModal() == wxID_OK)
        ApplyOptions(dialog.GetValues());
    MvTearoffWindow::RestoreStayOnTop();
}

void MvAudioWidget::ApplyOptions(const MvAudioViewOptionsValues& values)
{
    // ApplyTo reports which derived data the new values affect, so the costly spectrogram is
    // recomputed only when asked for. The plot is invalidated in any case, as a new text colour or
    // axis position needs a redraw too.
    const MvAudioViewApplyResult result = values.ApplyTo(m_settings);
    if (result.rebuildColourTable)
        RebuildColourTable();
    if (result.recomputeSpectrogram)
        ComputeSpectrogram(true);
    InvalidatePlot();
    Refresh(false);
}

MV_NAMESPACE_END
