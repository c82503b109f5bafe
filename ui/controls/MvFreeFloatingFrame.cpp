#include "ui/controls/MvFreeFloatingFrame.h"

#include <iterator>

#include <wx/accel.h>
#include <wx/eventfilter.h>

#include "ui/controls/MvAcceleratorFlags.h"
#include "ui/controls/MvTearoffWindow.h"

MV_NAMESPACE_BEGIN

namespace
{

const wxAcceleratorEntry kShortcuts[] = {
    {wxACCEL_NORMAL, WXK_F10, MvFreeFloatingFrame::kCloseFrame},
    {wxACCEL_ALT, WXK_RETURN, MvFreeFloatingFrame::kToggleFullScreen},
    {wxACCEL_NORMAL, WXK_F11, MvFreeFloatingFrame::kToggleFullScreen},
    {wxACCEL_ALT | wxACCEL_SHIFT, WXK_RETURN, MvFreeFloatingFrame::kToggleFullScreen},
    {wxACCEL_CTRL, 'N', MvFreeFloatingFrame::kNewActor},
    {wxACCEL_CTRL, 'O', MvFreeFloatingFrame::kOpenActor},
    {wxACCEL_CTRL, 'S', MvFreeFloatingFrame::kSave},
    {wxACCEL_CTRL, 'Z', MvFreeFloatingFrame::kUndo},
    {wxACCEL_CTRL, 'Y', MvFreeFloatingFrame::kRedo},
    {wxACCEL_CTRL | wxACCEL_SHIFT, 'Z', MvFreeFloatingFrame::kRedo},
    {wxACCEL_NORMAL, WXK_F12, MvFreeFloatingFrame::kToggleStayOnTop},
};

}  // namespace

// A window manager gives a clicked frame the keyboard; without one nothing
// does, and the frame's keys went wherever the X focus was left (the main
// window, or whatever is under the pointer): a frame restored at start-up,
// which nothing had focused, missed its F10, F11 and F12. A button press in
// any of its windows presents the frame, which takes the focus itself when
// there is no window manager to ask.
class MvFrameClickFocus : public wxEventFilter
{
public:
    explicit MvFrameClickFocus(MvFreeFloatingFrame* frame) : m_frame(frame) { wxEvtHandler::AddFilter(this); }
    ~MvFrameClickFocus() override { wxEvtHandler::RemoveFilter(this); }
    MvFrameClickFocus(const MvFrameClickFocus&) = delete;
    MvFrameClickFocus& operator=(const MvFrameClickFocus&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type != wxEVT_LEFT_DOWN && type != wxEVT_RIGHT_DOWN && type != wxEVT_MIDDLE_DOWN)
            return Event_Skip;
        auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
        if (window && m_frame->IsShown() && wxGetTopLevelParent(window) == m_frame)
            m_frame->Raise();
        return Event_Skip;
    }

private:
    MvFreeFloatingFrame* m_frame;
};

const wxAcceleratorEntry* MvFreeFloatingFrame::GetShortcuts(int& count)
{
    count = static_cast<int>(std::size(kShortcuts));
    return kShortcuts;
}

MvFreeFloatingFrame::MvFreeFloatingFrame(MvTearoffWindow* tearoff, wxWindow* parent, wxWindowID id,
                                         const wxString& title, const wxPoint& position, const wxSize& size,
                                         long style, const wxString& name)
    : wxFrame(parent, id, title, position, size, style, name),
      m_tearoff(tearoff),
      // The pane's own flag: a frame that is not on top does not claim to be,
      // so the first F12 puts it on top and the settings keep what shows.
      m_stayOnTop(tearoff ? tearoff->IsStayOnTop() : true)
{
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(std::size(kShortcuts)), kShortcuts));
    Bind(wxEVT_CLOSE_WINDOW, &MvFreeFloatingFrame::OnClose, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        OnSizeOrMove();
        event.Skip();
    });
    Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
        OnSizeOrMove();
        event.Skip();
    });
    Bind(wxEVT_MENU, &MvFreeFloatingFrame::OnCommand, this, kToggleFullScreen, kToggleStayOnTop);
    Bind(wxEVT_CHAR_HOOK, &MvFreeFloatingFrame::OnCharHook, this);
    m_clickFocus = std::make_unique<MvFrameClickFocus>(this);
}

MvFreeFloatingFrame::~MvFreeFloatingFrame()
{
    m_clickFocus.reset();
    if (m_tearoff && m_tearoff->GetFrame() == this)
        m_tearoff->ForgetFrame();
}

void MvFreeFloatingFrame::StoreState()
{
    if (!m_tearoff)
        return;
    if (!IsIconized() && !IsMaximized())
    {
        m_tearoff->m_position = GetPosition();
        m_tearoff->m_size = GetSize();
    }
    m_tearoff->m_minimized = IsIconized();
    m_tearoff->m_maximized = IsMaximized();
    m_tearoff->m_stayOnTop = m_stayOnTop;
}

void MvFreeFloatingFrame::SetStayOnTop(bool stayOnTop)
{
    m_stayOnTop = stayOnTop;
    long style = GetWindowStyleFlag();
    style = stayOnTop ? (style | wxSTAY_ON_TOP) : (style & ~static_cast<long>(wxSTAY_ON_TOP));
    SetWindowStyleFlag(style);
    Refresh();
}

void MvFreeFloatingFrame::OnSizeOrMove()
{
    if (m_closing)
        return;
    StoreState();
    Layout();
    Refresh();
    Update();
}

void MvFreeFloatingFrame::OnClose(wxCloseEvent& event)
{
    m_closing = true;
    Hide();
    if (m_tearoff)
    {
        // The frame's state is stored before the window leaves it.
        m_closing = false;
        StoreState();
        m_closing = true;
        MvTearoffWindow* tearoff = m_tearoff;
        m_tearoff = nullptr;
        tearoff->DockBack();
        tearoff->ForgetFrame();
    }
    Destroy();
    event.Skip();
}

void MvFreeFloatingFrame::OnCharHook(wxKeyEvent& event)
{
    // The frame's own keys come first, whatever the pane does with keys
    // (the toolkit tries the table only for keys the focused window left
    // alone). The main window's keys go on to the main window.
    const int flags = MvAcceleratorFlags(event);
    for (const wxAcceleratorEntry& key : kShortcuts)
    {
        const int command = key.GetCommand();
        if (key.GetFlags() != flags || key.GetKeyCode() != event.GetKeyCode() ||
            (command != kCloseFrame && command != kToggleFullScreen && command != kToggleStayOnTop))
            continue;
        wxCommandEvent own(wxEVT_MENU, command);
        own.SetEventObject(this);
        GetEventHandler()->ProcessEvent(own);
        return;
    }
    event.Skip();
}

void MvFreeFloatingFrame::OnCommand(wxCommandEvent& event)
{
    switch (event.GetId())
    {
    case kCloseFrame:
        Close();
        return;
    case kToggleFullScreen:
        m_fullScreen = !m_fullScreen;
        if (m_fullScreen)
            ShowFullScreen(true, wxFULLSCREEN_NOSTATUSBAR | wxFULLSCREEN_NOBORDER | wxFULLSCREEN_NOCAPTION);
        else
            ShowFullScreen(false, wxFULLSCREEN_ALL);
        return;
    case kToggleStayOnTop:
        SetStayOnTop(!m_stayOnTop);
        return;
    default:
        // The main window's own commands: it binds the same ids.
        if (wxWindow* parent = GetParent())
        {
            wxCommandEvent command(wxEVT_MENU, event.GetId());
            command.SetEventObject(this);
            parent->GetEventHandler()->ProcessEvent(command);
        }
    }
}

MV_NAMESPACE_END
