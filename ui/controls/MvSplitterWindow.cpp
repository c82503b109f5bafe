/*
 * Remembers how the splitter was divided whenever it is unsplit, hands the removed pane to its
 * tear-off window, and uses what it remembered to divide itself again in DockBack. Tearing off
 * needs CreateTearoffs to have been called first; until then an unsplit just records the position
 * and mode. The constructor and destructor keep the process-wide list in step with the living
 * splitters.
 */
#include "ui/controls/MvSplitterWindow.h"


#include "runtime/core/MvArray.h"
#include "ui/controls/MvPaintDamage.h"
#include "ui/controls/MvTearoffWindow.h"

MV_NAMESPACE_BEGIN

namespace
{

MvArray<MvSplitterWindow*>& Splitters()
{
    static MvArray<MvSplitterWindow*> list;
    return list;
}

}  // namespace

MvSplitterWindow::MvSplitterWindow(wxWindow* parent, wxWindowID id, bool tearOffSecondPane,
                                   const wxPoint& position, const wxSize& size, long style, const wxString& name)
    : wxSplitterWindow(parent, id, position, size, style, name), m_tearOffSecondPane(tearOffSecondPane)
{
    AddManagedSplitterWindow(this);
    // The toolkit hands a parent the damage of its children's windows too (a
    // time change's columns in an editor): the sash and borders are drawn
    // only when the damage reaches past the panes.
    Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
        // Skipping passes the event on to the toolkit's own paint handler, which draws the sash
        // and borders.
        if (!IsPanesDamageOnly(MvPaintDamage(*this)))
            event.Skip();
    });
}

bool MvSplitterWindow::IsPanesDamageOnly(const wxRegion& damage) const
{
    // Every rectangle of the damage must fit inside a single shown pane. One that spans both panes
    // also crosses the sash, so it counts as outside. Empty damage gives true.
    for (wxRegionIterator part(damage); part; ++part)
    {
        bool inPane = false;
        for (const wxWindow* pane : {GetWindow1(), GetWindow2()})
            inPane = inPane || (pane && pane->IsShown() && pane->GetRect().Contains(part.GetRect()));
        if (!inPane)
            return false;
    }
    return true;
}

MvSplitterWindow::~MvSplitterWindow()
{
    // Leaves the list first, so the list never keeps a pointer to a destroyed splitter.
    RemoveManagedSplitterWindow(this);
    delete m_tearoff1;
    delete m_tearoff2;
}

MvTearoffWindow* MvSplitterWindow::CreateTearoffs(const wxString& name1, const wxString& name2)
{
    // The old tear-offs are replaced, and pointers to them end here. The new ones are given the
    // panes as they stand now, so both windows should already be in the splitter.
    delete m_tearoff1;
    delete m_tearoff2;
    m_tearoff1 = new MvTearoffWindow(this, GetWindow1(), name1);
    m_tearoff2 = new MvTearoffWindow(this, GetWindow2(), name2);
    return m_tearoff2;
}

int MvSplitterWindow::GetNumSplitterWindows()
{
    return static_cast<int>(Splitters().Length());
}

MvSplitterWindow* MvSplitterWindow::GetSplitterWindow(int index)
{
    if (index < 0 || index >= GetNumSplitterWindows())
        return nullptr;
    return Splitters()[static_cast<uint32_t>(index)];
}

void MvSplitterWindow::AddManagedSplitterWindow(MvSplitterWindow* splitter)
{
    // A null or an already listed splitter is ignored, so adding twice still needs just one
    // removal.
    if (splitter && Splitters().Find(splitter) < 0)
        Splitters().PushBack(splitter);
}

void MvSplitterWindow::RemoveManagedSplitterWindow(MvSplitterWindow* splitter)
{
    const int32_t index = Splitters().Find(splitter);
    if (index >= 0)
        Splitters().Remove(static_cast<uint32_t>(index));
}

wxWindow* MvSplitterWindow::GetTearoffWindow1() const
{
    return m_tearoff1 ? m_tearoff1->GetWindow() : nullptr;
}

wxWindow* MvSplitterWindow::GetTearoffWindow2() const
{
    return m_tearoff2 ? m_tearoff2->GetWindow() : nullptr;
}

bool MvSplitterWindow::IsWindow1TornOff() const
{
    return m_tearoff1 && m_tearoff1->IsTornOff();
}

bool MvSplitterWindow::IsWindow2TornOff() const
{
    return m_tearoff2 && m_tearoff2->IsTornOff();
}

void MvSplitterWindow::OnUnsplit(wxWindow* removed)
{
    // The toolkit calls this before it resets the sash, so the position read here is still that of
    // the split.
    m_savedSashPosition = GetSashPosition();
    m_lastSplitMode = GetSplitMode();
    // The far pane of a splitter that keeps it at its size (gravity 1) comes
    // back at that size even when the splitter's size changed meanwhile
    // (the window resized, or another pane around it floated off too).
    const wxSize client = GetClientSize();
    const int length = m_lastSplitMode == wxSPLIT_VERTICAL ? client.x : client.y;
    // With a width of 800 and the sash at 600 this saves 200. Docking back at a width of 1000 then
    // passes -200, which puts the sash at 800 and keeps the far pane 200 wide.
    m_savedSashFromEnd = GetSashGravity() >= 1.0 && m_savedSashPosition > 0 && length > m_savedSashPosition
                             ? length - m_savedSashPosition
                             : 0;
    if (!m_tearoff1 || !m_tearoff2)
        return;
    // A pane that is already floating is not torn off a second time.
    if (removed == m_tearoff1->GetWindow() && !m_tearoff1->IsTornOff())
        m_tearoff1->TearOff();
    else if (removed == m_tearoff2->GetWindow() && !m_tearoff2->IsTornOff())
        m_tearoff2->TearOff();
}

void MvSplitterWindow::OnDoubleClickSash(int, int)
{
    // Unsplit calls OnUnsplit with the removed window, and the tearing off happens there.
    Unsplit(m_tearOffSecondPane ? GetWindow2() : GetWindow1());
}

void MvSplitterWindow::DockBack(wxWindow* window)
{
    // Comes before the early returns, so the window is a child of the splitter again even when no
    // split follows.
    window->Reparent(this);
    wxWindow* first = GetTearoffWindow1();
    wxWindow* second = GetTearoffWindow2();
    if (!first || !second)
        return;
    // Unsplitting here would tear a pane off again.
    if (IsSplit())
        return;
    // The side follows from which pane is still floating. When second panes are torn off by a
    // double click and the first is not floating, this is false and the returning window goes
    // second.
    const bool asFirst = m_tearOffSecondPane ? IsWindow1TornOff() : !IsWindow2TornOff();
    wxWindow* other = window == first ? second : first;
    wxWindow* one = asFirst ? window : other;
    wxWindow* two = asFirst ? other : window;
    one->Show();
    two->Show();
    // A negative position counts from the far end.
    const int position = m_savedSashFromEnd > 0 ? -m_savedSashFromEnd : m_savedSashPosition;
    if (m_lastSplitMode == wxSPLIT_HORIZONTAL)
        SplitHorizontally(one, two, position);
    else
        SplitVertically(one, two, position);
}

MV_NAMESPACE_END
