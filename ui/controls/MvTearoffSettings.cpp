/*
 * Saves each registered tear-off's record under its name and, on reading, puts the record back and
 * floats the panes that were torn off. Reading works on tear-offs that are already registered, so
 * the panes must exist first. A pane held by a splitter is floated by unsplitting it, any other by
 * its own TearOff.
 */
#include "ui/controls/MvTearoffSettings.h"

#include <algorithm>

#include <wx/confbase.h>

#include "ui/controls/MvSplitterWindow.h"
#include "ui/controls/MvTearoffWindow.h"

MV_NAMESPACE_BEGIN

namespace
{

// The leading slash makes the path absolute, so the config's current path has no influence. Two
// tear-offs with the same name would share one group.
wxString Key(const MvTearoffWindow& tearoff, const char* name)
{
    return "/" + tearoff.GetName() + "/" + name;
}

// Unsplits the splitter that owns the pane, which tears it off; false when
// no registered splitter did.
bool UnsplitOwner(MvTearoffWindow* tearoff)
{
    bool unsplit = false;
    for (int i = 0; i < MvSplitterWindow::GetNumSplitterWindows(); ++i)
    {
        MvSplitterWindow* splitter = MvSplitterWindow::GetSplitterWindow(i);
        // Unsplit stands before the || so that it runs even when an earlier splitter has already
        // succeeded.
        if (splitter->GetTearoff1() == tearoff)
            unsplit = splitter->Unsplit(splitter->GetTearoffWindow1()) || unsplit;
        else if (splitter->GetTearoff2() == tearoff)
            unsplit = splitter->Unsplit(splitter->GetTearoffWindow2()) || unsplit;
    }
    return unsplit;
}

}  // namespace

void MvWriteTearoffSettings(wxConfigBase& config)
{
    // The getters below read the record, not the frame, so floating frames must first store their
    // current state into it.
    MvTearoffWindow::StoreFrameStates();
    for (int i = 0; i < MvTearoffWindow::GetNumTearoffWindows(); ++i)
    {
        const MvTearoffWindow& tearoff = *MvTearoffWindow::GetTearoffWindow(i);
        config.Write(Key(tearoff, "IsTorn"), tearoff.IsTornOff());
        config.Write(Key(tearoff, "Top"), tearoff.GetPosition().y);
        config.Write(Key(tearoff, "Left"), tearoff.GetPosition().x);
        config.Write(Key(tearoff, "Width"), tearoff.GetSize().x);
        config.Write(Key(tearoff, "Height"), tearoff.GetSize().y);
        config.Write(Key(tearoff, "AlwaysOnTop"), tearoff.IsStayOnTop());
        config.Write(Key(tearoff, "Minimized"), tearoff.IsMinimized());
        config.Write(Key(tearoff, "Maximized"), tearoff.IsMaximized());
    }
}

wxRect MvKeepFrameOnScreen(const wxPoint& position, const wxSize& size, const std::vector<MvMonitorArea>& monitors)
{
    // wxDefaultPosition is (-1, -1), the same values the reader uses for missing keys.
    if (position == wxDefaultPosition || monitors.empty())
        return wxRect(wxDefaultPosition, size);
    // A size that was not stored counts as 1 for the placing only: with (-1, 300) the rectangle is
    // placed as 1 by 300, and the result keeps width -1.
    const wxRect placed = MvFrameOnScreen(wxRect(position, wxSize(std::max(size.x, 1), std::max(size.y, 1))), monitors);
    return wxRect(placed.GetPosition(), wxSize(size.x > 0 ? placed.width : size.x, size.y > 0 ? placed.height : size.y));
}

void MvReadTearoffSettings(wxConfigBase& config, const std::vector<MvMonitorArea>& monitors)
{
    for (int i = 0; i < MvTearoffWindow::GetNumTearoffWindows(); ++i)
    {
        MvTearoffWindow* tearoff = MvTearoffWindow::GetTearoffWindow(i);
        const bool torn = config.ReadBool(Key(*tearoff, "IsTorn"), false);
        const int top = config.ReadLong(Key(*tearoff, "Top"), -1);
        const int left = config.ReadLong(Key(*tearoff, "Left"), -1);
        const int width = config.ReadLong(Key(*tearoff, "Width"), -1);
        const int height = config.ReadLong(Key(*tearoff, "Height"), -1);
        const bool onTop = config.ReadBool(Key(*tearoff, "AlwaysOnTop"), true);
        const bool minimized = config.ReadBool(Key(*tearoff, "Minimized"), false);
        const bool maximized = config.ReadBool(Key(*tearoff, "Maximized"), false);
        if (torn)
        {
            const wxRect placed = MvKeepFrameOnScreen(wxPoint(left, top), wxSize(width, height), monitors);
            const wxPoint position = placed.GetPosition();
            const wxSize size = placed.GetSize();
            // Set before floating, because TearOff opens the frame at the recorded position and
            // size.
            tearoff->SetPosition(position);
            tearoff->SetSize(size);
            if (!UnsplitOwner(tearoff))
                tearoff->TearOff();
            // Showing the frame stores its state into the record, so the wanted values are written
            // again.
            tearoff->SetPosition(position);
            tearoff->SetSize(size);
        }
        // These setters also act on a frame that now exists. Minimized comes second and wins when
        // both flags are stored, since setting it clears maximized; a false value leaves the other
        // flag alone.
        tearoff->SetMaximized(maximized);
        tearoff->SetMinimized(minimized);
        tearoff->SetStayOnTop(onTop);
    }
}

MV_NAMESPACE_END
