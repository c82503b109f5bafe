#include "ui/controls/MvTearoffWindow.h"

#include <wx/notebook.h>

#include "ui/controls/MvFreeFloatingFrame.h"
#include "ui/controls/MvMenu.h"
#include "ui/controls/MvSplitterWindow.h"

MV_NAMESPACE_BEGIN

namespace
{

MvArray<MvTearoffWindow*>& Tearoffs()
{
    static MvArray<MvTearoffWindow*> list;
    return list;
}

class PaneSuspension : public MvStayOnTopSuspension
{
public:
    void Suspend() override { MvTearoffWindow::SuspendStayOnTop(); }
    void Restore() override { MvTearoffWindow::RestoreStayOnTop(); }
};

}  // namespace

MvTearoffWindow::MvTearoffWindow(wxNotebook* notebook, wxWindow* window, const wxString& name)
    : m_notebook(notebook), m_window(window), m_name(name)
{
    AddManagedTearoffWindow(this);
}

MvTearoffWindow::MvTearoffWindow(MvSplitterWindow* splitter, wxWindow* window, const wxString& name)
    : m_splitter(splitter), m_window(window), m_name(name)
{
    AddManagedTearoffWindow(this);
}

MvTearoffWindow::~MvTearoffWindow()
{
    // A frame that outlives its pane's record keeps the window it holds.
    if (m_frame)
        m_frame->m_tearoff = nullptr;
    RemoveTearoffWindow(this);
}

int MvTearoffWindow::GetNumTearoffWindows()
{
    return static_cast<int>(Tearoffs().Length());
}

MvTearoffWindow* MvTearoffWindow::GetTearoffWindow(int index)
{
    if (index < 0 || index >= GetNumTearoffWindows())
        return nullptr;
    return Tearoffs()[static_cast<uint32_t>(index)];
}

void MvTearoffWindow::AddManagedTearoffWindow(MvTearoffWindow* tearoff)
{
    if (!tearoff || Tearoffs().Find(tearoff) >= 0)
        return;
    Tearoffs().PushBack(tearoff);
    // From the first pane on, modal windows take the floating frames off
    // stay-on-top.
    MvInstallStayOnTopSuspension(&GetStayOnTopSuspension());
}

void MvTearoffWindow::RemoveTearoffWindow(MvTearoffWindow* tearoff)
{
    const int32_t index = Tearoffs().Find(tearoff);
    if (index >= 0)
        Tearoffs().Remove(static_cast<uint32_t>(index));
}

MvStayOnTopSuspension& MvTearoffWindow::GetStayOnTopSuspension()
{
    static PaneSuspension suspension;
    return suspension;
}

void MvTearoffWindow::StoreFrameStates()
{
    for (MvTearoffWindow* tearoff : Tearoffs())
        if (tearoff->m_tornOff && tearoff->m_frame)
            tearoff->m_frame->StoreState();
}

void MvTearoffWindow::SuspendStayOnTop()
{
    for (MvTearoffWindow* tearoff : Tearoffs())
    {
        if (!tearoff->m_tornOff || !tearoff->m_frame)
            continue;
        tearoff->m_suspendedStayOnTop = tearoff->m_frame->IsStayOnTop();
        tearoff->m_frame->SetStayOnTop(false);
    }
}

void MvTearoffWindow::RestoreStayOnTop()
{
    for (MvTearoffWindow* tearoff : Tearoffs())
        if (tearoff->m_tornOff && tearoff->m_frame)
            tearoff->m_frame->SetStayOnTop(tearoff->m_suspendedStayOnTop);
}

void MvTearoffWindow::CloseAll()
{
    // Closing does not change the list, but stay safe if it ever does.
    MvArray<MvTearoffWindow*> all = Tearoffs();
    for (MvTearoffWindow* tearoff : all)
        if (Tearoffs().Find(tearoff) >= 0)
            tearoff->Close();
}

void MvTearoffWindow::TearOff()
{
    if (!m_window || m_tornOff)
        return;
    if (m_notebook)
    {
        for (size_t page = m_notebook->GetPageCount(); page-- > 0;)
        {
            if (m_notebook->GetPage(page) != m_window)
                continue;
            m_notebook->SetSelection(page);
            m_notebook->RemovePage(page);
        }
    }
    // Showing the frame stores its state into this record: the flags to
    // apply are the ones from before.
    const bool minimized = m_minimized;
    const bool maximized = m_maximized;
    const bool stayOnTop = m_stayOnTop;
    // A pane never floated before opens where it was, at its own size: the
    // toolkit's default frame (400 by 250 here) clipped the timeline's row
    // of controls and covered the menus in the top left corner.
    const bool placed = m_position != wxDefaultPosition;
    const bool sized = m_size != wxDefaultSize;
    const wxPoint position = placed ? m_position : m_window->GetScreenPosition();
    const wxSize paneSize = m_window->GetSize();
    m_frame = new MvFreeFloatingFrame(this, MvMenu::GetMainWindow(), wxID_ANY, m_name, position, m_size,
                                      wxDEFAULT_FRAME_STYLE, "frame");
    if (!sized && paneSize.x > 0 && paneSize.y > 0)
        m_frame->SetClientSize(paneSize);
    m_window->Reparent(m_frame);
    m_window->Show();
    m_frame->Show();
    if (minimized)
        m_frame->Iconize(true);
    if (maximized)
        m_frame->Maximize(true);
    if (stayOnTop)
        m_frame->SetStayOnTop(true);
    m_window->Refresh();
    m_tornOff = true;
}

void MvTearoffWindow::DockBack()
{
    if (!m_window)
        return;
    if (m_notebook)
    {
        m_window->Reparent(m_notebook);
        // The toolkit only selects a page that shows, and reparenting may
        // have hidden it without the window knowing.
        m_window->Hide();
        m_window->Show();
        m_notebook->AddPage(m_window, m_name, true);
    }
    else if (m_splitter)
        m_splitter->DockBack(m_window);
    m_tornOff = false;
}

void MvTearoffWindow::Close()
{
    if (m_tornOff)
        DockBack();
    if (m_frame)
    {
        MvFreeFloatingFrame* frame = m_frame;
        m_frame = nullptr;
        frame->m_tearoff = nullptr;
        frame->Hide();
        frame->Destroy();
    }
}

void MvTearoffWindow::SetMaximized(bool maximized)
{
    m_maximized = maximized;
    if (!maximized)
        return;
    m_minimized = false;
    if (m_frame)
        m_frame->Maximize(true);
}

void MvTearoffWindow::SetMinimized(bool minimized)
{
    m_minimized = minimized;
    if (!minimized)
        return;
    m_maximized = false;
    if (m_frame)
        m_frame->Iconize(true);
}

void MvTearoffWindow::SetStayOnTop(bool stayOnTop)
{
    m_stayOnTop = stayOnTop;
    if (m_frame)
        m_frame->SetStayOnTop(stayOnTop);
}

MV_NAMESPACE_END
