/*
 * Connects the phoneme bar's editor and painter to a wxWidgets window. Input events go to the
 * editor, which acts back on the window through Host; the painter draws the editor's state into a
 * bitmap, and paint events copy from it. m_bufferValid says whether that bitmap still shows the
 * current state: a full repaint clears it and the next paint redraws it. A moving time line
 * instead updates a valid bitmap in place. The time group is joined on construction and left once,
 * at shutdown or destruction.
 */
#include "ui/widgets/phonemebar/MvPhonemeWidget.h"

#include <algorithm>

#include <wx/accel.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/utils.h>

#include "app/MvMessageBox.h"
#include "app/MvOnlineDocumentation.h"
#include "runtime/animation/MvPhonWordList.h"
#include "runtime/core/MvUtf8.h"
#include "session/MvStudioAnimPlayer.h"
#include "session/MvTimeManager.h"
#include "ui/controls/MvMenu.h"
#include "ui/controls/MvPaintDamage.h"
#include "ui/controls/MvTearoffWindow.h"
#include "ui/widgets/framework/MvConfig.h"
#include "ui/widgets/phonemebar/MvChangePhonemeDialog.h"
#include "ui/widgets/phonemebar/MvPhonemeBarCommandIds.h"
#include "ui/widgets/phonemebar/MvPhonemeBarSettings.h"
#include "ui/widgets/phonemebar/MvPhonemeWidgetOptionsDlg.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr int32_t kTimeGroup = 0;
constexpr int kOptionsDialogId = 10006;
constexpr int kFarColumn = 1000000;

// Tear-off panes stay below a modal window while it is open.
struct StayOnTopSuspended
{
    StayOnTopSuspended() { MvTearoffWindow::SuspendStayOnTop(); }
    ~StayOnTopSuspended() { MvTearoffWindow::RestoreStayOnTop(); }
    StayOnTopSuspended(const StayOnTopSuspended&) = delete;
    StayOnTopSuspended& operator=(const StayOnTopSuspended&) = delete;
};

// Being local to the function, the pointer is initialised at first use, so an asker can be
// installed even during static initialisation. Null selects the plain prompt.
MvPhonemeWidget::ReanalyzeAsker& InstalledReanalyzeAsker()
{
    static MvPhonemeWidget::ReanalyzeAsker asker = nullptr;
    return asker;
}

}  // namespace

// Turns the editor's requests into calls on the window. The plain reference holds because the
// window owns its Host.
class MvPhonemeWidget::Host : public MvPhonemeBarHost
{
public:
    explicit Host(MvPhonemeWidget& window) : m_window(window) {}

    // Only marks the picture as stale; the drawing waits for the next paint, which UpdateNow
    // brings on at once.
    void Repaint() override { m_window.RepaintAll(); }
    void UpdateNow() override { m_window.Update(); }
    bool IsShownOnScreen() const override { return m_window.wxWindow::IsShownOnScreen(); }
    void TakeFocus() override { m_window.SetFocus(); }
    bool HasCapture() const override { return m_window.wxWindow::HasCapture(); }
    void CaptureMouse() override { m_window.wxWindow::CaptureMouse(); }
    void ReleaseMouse() override { m_window.wxWindow::ReleaseMouse(); }
    void ShowCursor(MvPhonemeBarCursor cursor) override
    {
        // The arrow stands for every cursor value not tested below.
        wxStockCursor stock = wxCURSOR_ARROW;
        if (cursor == MvPhonemeBarCursor::PointLeft)
            stock = wxCURSOR_POINT_LEFT;
        else if (cursor == MvPhonemeBarCursor::PointRight)
            stock = wxCURSOR_POINT_RIGHT;
        else if (cursor == MvPhonemeBarCursor::SizeHorizontal)
            stock = wxCURSOR_SIZEWE;
        m_window.SetCursor(wxCursor(stock));
    }
    void ShowContextMenu(MvMenu& menu) override { MvMenu::Popup(&menu, &m_window, wxGetMousePosition()); }
    bool AskChangePhoneme(int32_t& phoneme) override
    {
        MvChangePhonemeDialog dialog(&m_window);
        // Declared after the dialog, so it is destroyed first, and its destructor runs on both
        // ways out of the function.
        StayOnTopSuspended suspended;
        // OK without a chosen phoneme counts as a cancel, and the caller's phoneme stays
        // untouched.
        if (dialog.ShowModal() != wxID_OK || !dialog.HasChoice())
            return false;
        phoneme = dialog.GetChosen();
        return true;
    }
    void ShowOptions() override
    {
        MvPhonemeWidgetOptionsDlg dialog;
        dialog.Create(&m_window, kOptionsDialogId, "Phoneme Bar Options", wxDefaultPosition, wxSize(400, 300));
        StayOnTopSuspended suspended;
        if (dialog.ShowModal() == wxID_OK)
            dialog.ApplyToWidget();
    }
    bool AskReanalyzeText(MvWString& text) override
    {
        if (MvPhonemeWidget::ReanalyzeAsker asker = InstalledReanalyzeAsker())
            return asker(&m_window, m_window.GetMediator(), m_window.GetEditor().GetList(), text);
        // Without the dialog: the text in a prompt.
        const std::string answer =
            MvGetTextFromUser("Animation text", "Reanalyze Selection", MvWideToUtf8(text).GetData());
        // A cancelled prompt and an emptied text look the same here; both leave the caller's text
        // as it was.
        if (answer.empty())
            return false;
        // The answer is UTF-8, so its size is a count of bytes, not of characters.
        text = MvUtf8ToWide(answer.c_str(), static_cast<uint32_t>(answer.size()));
        return true;
    }
    void ShowHelp() override { MvShowOnlineDocumentation("PhonemeWidget"); }
    void PlayRange(float start, float end) override
    {
        // Without a player the request is dropped.
        if (MvStudioAnimPlayer* player = MvStudioAnimPlayer::Get())
            player->PlayRange(start, end);
    }
    void PlayFromCurrentTime() override
    {
        if (MvStudioAnimPlayer* player = MvStudioAnimPlayer::Get())
            player->Play(false, false);
    }

private:
    MvPhonemeWidget& m_window;
};

wxIMPLEMENT_DYNAMIC_CLASS(MvPhonemeWidget, wxWindow);

void MvPhonemeWidget::SetReanalyzeAsker(ReanalyzeAsker asker)
{
    InstalledReanalyzeAsker() = asker;
}

// No native window exists yet, so nothing here asks for a size, binds events or joins the time
// group. The editor and Host are still made, which keeps GetEditor valid.
MvPhonemeWidget::MvPhonemeWidget() : MvWidget(nullptr)
{
    m_host = std::make_unique<Host>(*this);
    m_editor = std::make_unique<MvPhonemeBarEditor>(*m_host, nullptr, nullptr, this);
}

MvPhonemeWidget::MvPhonemeWidget(wxWindow* parent, MvWidgetMediator* mediator, MvCommandExecutor* commands)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(0, kInitialHeight), wxFULL_REPAINT_ON_RESIZE,
               wxPanelNameStr),
      MvWidget(mediator)
{
    // The editor takes a reference to the Host, so the Host is made first. The member order in the
    // class also destroys the editor before it.
    m_host = std::make_unique<Host>(*this);
    m_editor = std::make_unique<MvPhonemeBarEditor>(*m_host, commands, mediator, this);
    // The sizer of the Phonemes page keeps this height until the frame
    // applies the option's.
    SetInitialSize(wxSize(-1, kInitialHeight));
    // OnSize is not bound yet, so the size set above has to be handed to the editor here.
    SyncClientSize();
    // Stops the toolkit from erasing the background before each paint, which would flicker, as
    // OnPaint covers the damaged area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_registered = MvTimeManager::RegisterSubscriber(this, kTimeGroup);
    // Gives the editor a range to start with; later changes come through OnNotifyTimeChange.
    m_editor->ReadVisibleRange();
    InstallAccelerators();
    // The handlers use m_editor and m_host, so they are bound only after both exist.
    BindEvents();
}

MvPhonemeWidget::~MvPhonemeWidget()
{
    // A bar destroyed before the application shuts down leaves its group
    // too, so the group never calls a destroyed subscriber.
    if (m_registered)
        MvTimeManager::UnregisterSubscriber(this, kTimeGroup);
    // A bar made without a native window has no handle and cannot hold the capture. wxWidgets
    // requires a captured mouse to be released before its window goes away.
    if (GetHandle() && HasCapture())
        ReleaseMouse();
}

void MvPhonemeWidget::InstallAccelerators()
{
    std::vector<wxAcceleratorEntry> entries;
    for (const MvPhonemeBarAccelerator& key : MvPhonemeBarAccelerators())
    {
        // wxACCEL_NORMAL is zero, so modifiers can be added to it; a key with both PBK_Control and
        // PBK_Shift ends up with both flags. The chosen command arrives in OnMenu as a menu event.
        int flags = wxACCEL_NORMAL;
        if (key.modifiers & PBK_Control)
            flags |= wxACCEL_CTRL;
        if (key.modifiers & PBK_Shift)
            flags |= wxACCEL_SHIFT;
        entries.emplace_back(flags, key.key, key.command);
    }
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
}

MvPhonemeBarMouse MvPhonemeWidget::MouseOf(const wxMouseEvent& event) const
{
    MvPhonemeBarMouse mouse;
    mouse.x = event.GetX();
    mouse.y = event.GetY();
    mouse.shift = event.ShiftDown();
    mouse.control = event.ControlDown();
    mouse.leftDown = event.LeftIsDown();
    mouse.middleDown = event.MiddleIsDown();
    return mouse;
}

void MvPhonemeWidget::BindEvents()
{
    Bind(wxEVT_PAINT, &MvPhonemeWidget::OnPaint, this);
    Bind(wxEVT_SIZE, &MvPhonemeWidget::OnSize, this);
    Bind(wxEVT_MENU, &MvPhonemeWidget::OnMenu, this);
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        m_editor->OnSetFocus();
        // Focus events have to be skipped so that the toolkit's own focus handling still runs.
        event.Skip();
    });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        m_editor->OnKillFocus();
        event.Skip();
    });
    Bind(wxEVT_HELP, [this](wxHelpEvent&) { m_host->ShowHelp(); });
    Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& event) {
        m_editor->OnMouseWheel(MouseOf(event), event.GetWheelRotation());
    });
    Bind(wxEVT_MOTION, [this](wxMouseEvent& event) { m_editor->OnMouseMove(MouseOf(event)); });
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) { m_editor->OnLeftDown(MouseOf(event)); });
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) { m_editor->OnLeftUp(MouseOf(event)); });
    Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& event) { m_editor->OnLeftDoubleClick(MouseOf(event)); });
    Bind(wxEVT_RIGHT_UP, [this](wxMouseEvent& event) { m_editor->OnRightUp(MouseOf(event)); });
    Bind(wxEVT_MIDDLE_DOWN, [this](wxMouseEvent&) { m_editor->OnMiddleDown(); });
    Bind(wxEVT_MIDDLE_UP, [this](wxMouseEvent&) { m_editor->OnMiddleUp(); });
    // wxWidgets expects a window that captures the mouse to handle this event. The capture is
    // already gone by then, so the editor is told and nothing is released.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_editor->OnCaptureLost(); });
}

void MvPhonemeWidget::OnMenu(wxCommandEvent& event)
{
    // Ids that are not the bar's (Space's play toggle) travel up.
    if (!m_editor->RunCommand(event.GetId()))
        event.Skip();
}

// Hands the client size to the editor, which must exist by now. PaintInto calls it too, so a
// picture drawn outside a paint event uses the current size.
void MvPhonemeWidget::SyncClientSize()
{
    const wxSize size = GetClientSize();
    m_editor->SetClientSize(size.GetWidth(), size.GetHeight());
}

void MvPhonemeWidget::OnSize(wxSizeEvent& event)
{
    SyncClientSize();
    RepaintAll();
    event.Skip();
}

// Drawing is left to the next paint, so several calls before it cost a single redraw. Refresh
// alone would copy the old bitmap again.
void MvPhonemeWidget::RepaintAll()
{
    m_bufferValid = false;
    Refresh(false);
}

void MvPhonemeWidget::PaintInto(wxDC& dc)
{
    SyncClientSize();
    // The labels are sized from the whole window's height. OnTimeChanged passes the same height,
    // so a partly repainted bar keeps matching label sizes.
    m_painter.Paint(dc, *m_editor, GetSize().GetHeight());
}

// Makes the bitmap fit the client area and redraws it only if it is stale. For an empty area it
// returns early, since a bitmap cannot have zero width or height.
void MvPhonemeWidget::EnsureBuffer()
{
    const wxSize size = GetClientSize();
    if (size.GetWidth() <= 0 || size.GetHeight() <= 0)
        return;
    // A new bitmap has no picture yet, so a change of size, say from 800 by 50 to 900 by 50, also
    // makes the buffer invalid.
    if (!m_buffer.IsOk() || m_buffer.GetWidth() != size.GetWidth() || m_buffer.GetHeight() != size.GetHeight())
    {
        m_buffer.Create(size);
        m_bufferValid = false;
    }
    if (m_bufferValid)
        return;
    wxMemoryDC memory(m_buffer);
    PaintInto(memory);
    // A bitmap can be selected into only one memory DC at a time, so it is released before OnPaint
    // selects it into its own.
    memory.SelectObject(wxNullBitmap);
    m_bufferValid = true;
}

void MvPhonemeWidget::OnPaint(wxPaintEvent&)
{
    // Must be created even if nothing is drawn: on Windows it is what marks the damaged area as
    // painted, and without it paint events would keep coming.
    wxPaintDC dc(this);
    EnsureBuffer();
    if (!m_bufferValid)
        return;
    // Only what the toolkit asks for comes from the buffer.
    wxMemoryDC memory(m_buffer);
    for (wxRegionIterator region(MvPaintDamage(*this)); region; ++region)
    {
        const wxRect rect = region.GetRect();
        // Source and target use the same coordinates because the bitmap covers the client area
        // from its top left corner.
        dc.Blit(rect.x, rect.y, rect.width, rect.height, &memory, rect.x, rect.y);
    }
}

// Follows a change of the group's visible range. Every box can move then, so the whole picture is
// redrawn rather than a part of it.
void MvPhonemeWidget::OnNotifyTimeChange()
{
    m_editor->ReadVisibleRange();
    // Hidden (another tab in front) the buffer still goes stale.
    m_bufferValid = false;
    if (IsShownOnScreen())
    {
        RepaintAll();
        // Paints at once instead of waiting for the event loop.
        Update();
    }
}

// Reads the first phoneme's start, and GetMaximumTime the last one's end, without searching, so
// both rely on the list being in time order. A missing or empty list answers 0 for both.
float MvPhonemeWidget::GetMinimumTime()
{
    const MvPhonWordList* list = m_editor->GetList();
    return list && list->GetNumPhonemes() > 0 ? list->GetPhonemeStartTime(0) : 0.0f;
}

float MvPhonemeWidget::GetMaximumTime()
{
    const MvPhonWordList* list = m_editor->GetList();
    return list && list->GetNumPhonemes() > 0
               ? list->GetPhonemeEndTime(static_cast<int32_t>(list->GetNumPhonemes()) - 1)
               : 0.0f;
}

void MvPhonemeWidget::OnAppShutdown(MvNotificationSender)
{
    if (m_registered)
        MvTimeManager::UnregisterSubscriber(this, kTimeGroup);
    // Keeps the destructor from leaving the group a second time.
    m_registered = false;
}

void MvPhonemeWidget::OnAnimChanged(MvNotificationSender, const MvName&, MvAnim* anim) { m_editor->SetAnim(anim); }

void MvPhonemeWidget::OnRefresh(MvNotificationSender) { RepaintAll(); }

// Stores the new time in the editor first, because the painter reads it from there, and then
// repaints as little as possible. Without a list or a column for the current time nothing is
// drawn.
void MvPhonemeWidget::OnTimeChanged(MvNotificationSender, float time, bool)
{
    const float previous = m_editor->SetCurrentTime(time);
    int newX = 0;
    if (!m_editor->GetList() || !m_editor->GetCurrentX(newX))
        return;
    // A stale bitmap will be redrawn whole at the next paint, with the new time already in the
    // editor, so updating a part of it now would be wasted.
    if (!m_bufferValid || !m_buffer.IsOk())
    {
        Refresh(false);
        return;
    }
    // Only the boxes under the old and new line change: they are drawn
    // again in the back buffer and just that part reaches the screen.
    // Far-off columns are kept near the bar so rectangles cannot overflow;
    // an unset previous time has no line to take away.
    auto near = [](int x) { return std::clamp(x, -kFarColumn, kFarColumn); };
    newX = near(newX);
    // The old column is worked out from the previous time with the present range. A column of
    // 5000000 is held at 1000000, and one of -20 stays as it is.
    const int oldX = previous == kMvNoTime ? newX : near(m_editor->XAt(previous));
    wxMemoryDC memory(m_buffer);
    const wxRect touched = m_painter.PaintTimeChange(memory, *m_editor, oldX, newX, GetSize().GetHeight());
    // Frees the bitmap for the paint that follows. m_bufferValid stays true, so that paint copies
    // the updated picture and does not redraw it.
    memory.SelectObject(wxNullBitmap);
    if (!touched.IsEmpty())
        RefreshRect(touched, false);
}

// The same notification serves both directions. Loading changes the editor's table and flags in
// place, so the bar has to be repainted; saving only reads them.
void MvPhonemeWidget::OnSerializeConfig(MvNotificationSender, MvConfig* config, bool loading)
{
    if (!config)
        return;
    if (loading)
    {
        MvReadPhonemeBarSettings(config->GetSettings(), m_editor->GetColourTable(), m_editor->GetFlags());
        RepaintAll();
    }
    else
        MvWritePhonemeBarSettings(config->GetSettings(), m_editor->GetColourTable(), m_editor->GetFlags());
}

MV_NAMESPACE_END
