#pragma once
// The audio view: the current animation's audio as a spectrogram or a
// waveform over time group 0's visible range, under the timelines. It is a
// view of the session and a subscriber of time group 0: a range change
// repaints it, its wheel zooms and its drags pan the range for the whole
// group. Its context menu loads a new audio file for the animation (one
// console command) and switches the plot; Ctrl+P opens its options.
//
// The plot is kept in a back buffer and rebuilt only when what it shows
// changes; the current-time line is drawn over it at every paint, and a
// move of the line repaints just the column it leaves and the one it
// reaches.

#include <functional>
#include <memory>
#include <string>

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/window.h>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "session/MvTimeGridLine.h"
#include "session/MvTimeSubscriber.h"
#include "ui/widgets/audioview/MvAudioViewOptionsValues.h"
#include "ui/widgets/audioview/MvAudioViewSettings.h"
#include "ui/widgets/audioview/MvCurrentTimeMarker.h"
#include "ui/widgets/audioview/MvSpectralColourTable.h"
#include "ui/widgets/framework/MvWidget.h"

class wxFont;

MV_NAMESPACE_BEGIN

class MvAnim;
class MvAudio;
class MvColourFaderRedux;
class MvMenu;

class MvAudioWidget : public wxWindow, public MvTimeSubscriber, public MvWidget
{
    // Named for the toolkit; a view needs its parent, so there is no factory.
    wxDECLARE_ABSTRACT_CLASS(MvAudioWidget);

public:
    enum CommandId
    {
        ID_LoadAudio = 6077,
        ID_ShowWholeExtent = 6078,
        ID_TogglePlotType = 6079,
        ID_ShowOptions = 6080,
        ID_PlayOnce = 6081,
        ID_SpectralPlot = 6083,
        ID_WaveformPlot = 6084,
        ID_PlayToggle = 6041,  // the main window's; the view lets it travel up
    };
    static constexpr int32_t kOptionsDialogId = 10005;

    // The file the user picks for "Load Audio...", UTF-8; empty: none.
    using AudioFileSelector = std::function<std::string()>;

    MvAudioWidget(wxWindow* parent, MvWidgetMediator* mediator);
    ~MvAudioWidget() override;

    void OnAppShutdown(MvNotificationSender sender) override;
    void OnAnimChanged(MvNotificationSender sender, const MvName& group, MvAnim* anim) override;
    void OnTimeChanged(MvNotificationSender sender, float time, bool shouldEval) override;
    void OnSerializeConfig(MvNotificationSender sender, MvConfig* config, bool loading) override;
    void OnRecalculateGrid(MvNotificationSender sender) override;

    void OnNotifyTimeChange() override;
    float GetMinimumTime() override { return 0.0f; }
    float GetMaximumTime() override { return m_duration; }
    int32_t GetPriority() override { return 4; }

    void SetDefaults();
    void RebuildColourTable();
    void SetWindowLengthExponent(int32_t exponent);
    // The current audio's spectrogram from the cache, computed when the
    // cache has none; recompute replaces a cached one (new window settings).
    void ComputeSpectrogram(bool recompute = false);
    void ShowOptionsDialog();
    // What Apply and OK of the options dialog do.
    void ApplyOptions(const MvAudioViewOptionsValues& values);
    void LoadAudio();
    void SetAudioFileSelector(AudioFileSelector selector) { m_selectAudioFile = std::move(selector); }
    // direction: zoom out or in around the time under the point.
    void ZoomAroundPoint(const wxPoint& point, float factor, int direction);
    // Empties and refills the context menu for the current state.
    void FillContextMenu(MvMenu& menu) const;

    const MvAudioViewSettings& GetSettings() const { return m_settings; }
    MvAudioViewSettings& GetSettings() { return m_settings; }
    const MvSpectralColourTable& GetColourTable() const { return m_colours; }
    int32_t GetAudioId() const { return m_audioId; }
    float GetAudioDuration() const { return m_duration; }
    double GetMaxEnergy() const { return m_maxEnergy; }
    float GetCurrentTime() const { return m_currentTime; }
    const MvCurrentTimeMarker& GetTimeMarker() const { return m_marker; }
    bool ShowsAudio() const;
    // The back buffer is built again at the next paint.
    void InvalidatePlot();
    // How often the back buffer was built.
    int GetPlotRenderCount() const { return m_plotRenders; }

    // Paints the view at a size into a DC (the paint handler and the
    // screenshots): the plot from the back buffer, the current-time line and
    // the focus frame.
    void PaintTo(wxDC& dc, const wxSize& size);

private:
    void RenderBuffer(const wxSize& size);
    void RenderSpectral(MvAudio& audio, const wxSize& size);
    void RenderWaveform(MvAudio& audio, const wxSize& size);
    wxFont LabelFont() const;

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnMiddleDown(wxMouseEvent& event);
    void OnMiddleUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnHelp(wxHelpEvent& event);
    void OnCommand(wxCommandEvent& event);
    void SetPlotType(int32_t type);

    MvAudioViewSettings m_settings;
    MvSpectralColourTable m_colours;
    int32_t m_audioId = -1;
    float m_duration = 0.0f;
    bool m_hasAudio = false;
    double m_maxEnergy = 0.0;
    std::unique_ptr<MvMenu> m_contextMenu;
    float m_currentTime = 0.0f;
    MvCurrentTimeMarker m_marker;
    MvArray<MvTimeGridLine> m_timeGrid;
    float m_visibleMin = 0.0f;
    float m_visibleMax = 1.0f;
    wxPoint m_lastMouse{0, 0};
    bool m_focus = false;
    bool m_iconPressed = false;
    std::unique_ptr<MvColourFaderRedux> m_fader;
    MvAnim* m_anim = nullptr;
    MvName m_group;
    wxBitmap m_buffer;
    wxImage m_image;
    bool m_bufferValid = false;
    int m_plotRenders = 0;
    bool m_resizePending = false;
    bool m_registered = false;
    AudioFileSelector m_selectAudioFile;
};

MV_NAMESPACE_END
