#pragma once
// The phoneme bar as a window: the main window's view on the Phonemes tab,
// below the audio view. It forwards its events to MvPhonemeBarEditor,
// follows time group 0 and the session's notifications, and paints into a
// back buffer, from which the screen is copied; a moving current-time line
// repaints only the boxes under its old and new column.

#include <memory>

#include <wx/bitmap.h>
#include <wx/window.h>

#include "session/MvTimeSubscriber.h"
#include "ui/widgets/framework/MvWidget.h"
#include "ui/widgets/phonemebar/MvPhonemeBarEditor.h"
#include "ui/widgets/phonemebar/MvPhonemeBarPainter.h"

MV_NAMESPACE_BEGIN

class MvCommandExecutor;
class MvPhonWordList;

class MvPhonemeWidget : public wxWindow, public MvTimeSubscriber, public MvWidget
{
public:
    static constexpr int kInitialHeight = 50;
    static constexpr int kTimeSubscriberPriority = 3;

    // Registers with the mediator and in time group 0; commands is the
    // session's command engine (not owned; null runs nothing).
    MvPhonemeWidget(wxWindow* parent, MvWidgetMediator* mediator, MvCommandExecutor* commands);
    // What creation by class name makes: no window, no mediator, no
    // commands, in no time group.
    MvPhonemeWidget();
    ~MvPhonemeWidget() override;

    MvPhonemeBarEditor& GetEditor() { return *m_editor; }
    const MvPhonemeBarEditor& GetEditor() const { return *m_editor; }

    // The re-analysis dialog belongs to a layer above; the program installs
    // it. Without one the text is asked in a prompt. True with the text
    // to analyse.
    using ReanalyzeAsker = bool (*)(wxWindow* parent, MvWidgetMediator* mediator, MvPhonWordList* list,
                                    MvWString& text);
    static void SetReanalyzeAsker(ReanalyzeAsker asker);

    // The bar's whole picture, as a paint would leave it (screenshots and
    // benchmarks).
    void PaintInto(wxDC& dc);
    // The whole bar again at the next paint.
    void RepaintAll();

    // MvTimeSubscriber.
    void OnNotifyTimeChange() override;
    float GetMinimumTime() override;
    float GetMaximumTime() override;
    int32_t GetPriority() override { return kTimeSubscriberPriority; }

    // MvWidget.
    void OnAppShutdown(MvNotificationSender sender) override;
    void OnAnimChanged(MvNotificationSender sender, const MvName& group, MvAnim* anim) override;
    void OnRefresh(MvNotificationSender sender) override;
    void OnTimeChanged(MvNotificationSender sender, float time, bool shouldEval) override;
    void OnSerializeConfig(MvNotificationSender sender, MvConfig* config, bool loading) override;

private:
    class Host;

    void BindEvents();
    void InstallAccelerators();
    void SyncClientSize();
    void EnsureBuffer();
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMenu(wxCommandEvent& event);
    MvPhonemeBarMouse MouseOf(const wxMouseEvent& event) const;

    std::unique_ptr<Host> m_host;
    std::unique_ptr<MvPhonemeBarEditor> m_editor;
    MvPhonemeBarPainter m_painter;
    wxBitmap m_buffer;
    bool m_bufferValid = false;
    bool m_registered = false;

    wxDECLARE_DYNAMIC_CLASS(MvPhonemeWidget);
};

MV_NAMESPACE_END
