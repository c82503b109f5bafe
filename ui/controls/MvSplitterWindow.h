#pragma once
// A splitter whose two panes can each be torn off: unsplitting it (a
// double click on the sash, or the program) tears the removed pane off,
// and docking it back splits again at the remembered sash position. Every
// splitter is in one process-wide list.

#include <wx/splitter.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvTearoffWindow;

class MvSplitterWindow : public wxSplitterWindow
{
public:
    MvSplitterWindow(wxWindow* parent, wxWindowID id, bool tearOffSecondPane,
                     const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxSP_3D, const wxString& name = "splitter");
    ~MvSplitterWindow() override;

    // The tear-offs of the current two windows; returns the second.
    MvTearoffWindow* CreateTearoffs(const wxString& name1, const wxString& name2);

    static int GetNumSplitterWindows();
    static MvSplitterWindow* GetSplitterWindow(int index);
    static void AddManagedSplitterWindow(MvSplitterWindow* splitter);
    static void RemoveManagedSplitterWindow(MvSplitterWindow* splitter);

    MvTearoffWindow* GetTearoff1() const { return m_tearoff1; }
    MvTearoffWindow* GetTearoff2() const { return m_tearoff2; }
    wxWindow* GetTearoffWindow1() const;
    wxWindow* GetTearoffWindow2() const;
    bool IsWindow1TornOff() const;
    bool IsWindow2TornOff() const;
    bool GetTearOffSecondPane() const { return m_tearOffSecondPane; }
    int GetSavedSashPosition() const { return m_savedSashPosition; }
    // The last split mode, for docking back.
    wxSplitMode GetLastSplitMode() const { return m_lastSplitMode; }

    // Splits again with the window put back on its own side.
    void DockBack(wxWindow* window);
    // Whether all of the damage lies inside the shown panes: nothing of the
    // splitter's own (sash, borders) to draw.
    bool IsPanesDamageOnly(const wxRegion& damage) const;

protected:
    void OnUnsplit(wxWindow* removed) override;
    void OnDoubleClickSash(int x, int y) override;

private:
    MvTearoffWindow* m_tearoff1 = nullptr;
    MvTearoffWindow* m_tearoff2 = nullptr;
    bool m_tearOffSecondPane;
    int m_savedSashPosition = 0;
    // For a splitter whose far pane keeps its size (gravity 1): the saved
    // sash's distance from the far end; 0 when not known.
    int m_savedSashFromEnd = 0;
    wxSplitMode m_lastSplitMode = wxSPLIT_VERTICAL;
};

MV_NAMESPACE_END
