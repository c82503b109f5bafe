#pragma once
// The studio's own drop-down choice: the selected item's text and a small
// arrow on a face that fades on hover and on selection. A press opens the
// list in a transient popup below the control (above when the monitor has
// no room below); the wheel and the keys step the selection. Every change
// sends wxEVT_COMMAND_CHOICE_SELECTED with the control's id only: owners
// ask GetSelection or GetString. A tab in an item's text splits it into a
// left- and a right-aligned part.

#include <memory>
#include <unordered_map>
#include <vector>

#include <wx/ctrlsub.h>

#include "ui/controls/MvChoiceState.h"
#include "ui/controls/MvColourFaderRedux.h"

MV_NAMESPACE_BEGIN

class MvChoicePopupTransientWindow;

class MvChoice : public wxControlWithItems
{
public:
    static constexpr int kHoverMilliseconds = 100;
    static constexpr int kRestMilliseconds = 400;
    // The list's text inset on each side and its border.
    static constexpr int kListTextMargins = 8 + 8 + 2;

    MvChoice() = default;
    MvChoice(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, int count,
             const wxString strings[], const MvTickClock* clock = nullptr);
    MvChoice(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
             const wxArrayString& strings, const MvTickClock* clock = nullptr);
    ~MvChoice() override;

    // A height of -1 becomes 20.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                const MvTickClock* clock = nullptr);

    unsigned int GetCount() const override { return m_state.GetCount(); }
    wxString GetString(unsigned int n) const override { return m_state.GetString(static_cast<int>(n)); }
    void SetString(unsigned int n, const wxString& text) override { m_state.SetString(static_cast<int>(n), text); }
    void SetSelection(int n) override;
    int GetSelection() const override { return m_state.GetSelection(); }
    // Case-sensitive whatever is asked.
    int FindString(const wxString& text, bool caseSensitive = false) const override;
    bool Enable(bool enable = true) override;

    virtual void DrawBackground(wxDC& dc);
    virtual void DrawArrow(wxDC& dc);
    virtual void DrawSelection(wxDC& dc);

    void PaintTo(wxDC& dc);
    void HandleMouse(const wxMouseEvent& event);
    void HandleKey(int keyCode);
    // Opens the list as a press on the control does.
    void OpenList();
    // The list's choice of a row.
    void OnListSelected(int index);
    void OnListClosed() { m_state.OnClosed(); }

    const MvChoiceState& GetState() const { return m_state; }
    MvChoicePopupTransientWindow* GetPopup() const { return m_popup; }
    MvColourFaderRedux& GetFader() { return *m_fader; }

protected:
    wxSize DoGetBestSize() const override { return m_bestSize; }
    int DoInsertItems(const wxArrayStringsAdapter& items, unsigned int position, void** clientData,
                      wxClientDataType type) override;
    void DoSetItemClientData(unsigned int, void*) override {}
    void* DoGetItemClientData(unsigned int) const override { return nullptr; }
    void DoClear() override;
    void DoDeleteOneItem(unsigned int position) override;

private:
    void SendSelected();
    void PlacePopup(wxPoint point, int controlHeight);
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnDropdownSelected(wxCommandEvent& event);

    MvChoiceState m_state;
    wxRect m_controlRect;
    wxSize m_bestSize;
    std::unique_ptr<MvColourFaderRedux> m_fader;
    MvChoicePopupTransientWindow* m_popup = nullptr;
    // Item widths measured at earlier openings: a long list opens without
    // measuring every text again.
    std::unordered_map<wxString, int> m_measured;

    wxDECLARE_DYNAMIC_CLASS(MvChoice);
};

MV_NAMESPACE_END
