#pragma once
// A small choice that shows its selected item's 16 x 16 icon and a
// right-pointing arrow, with the item's description as tool tip. A press
// opens a popup to the right listing every item as icon and label; a pick
// of another row sends MV_EVT_ICON_CHOICE_SELECTED with the item's value
// string. The face fades between a normal, hover, open and disabled look.

#include <memory>
#include <string>
#include <vector>

#include <wx/control.h>
#include <wx/icon.h>

#include "ui/controls/MvColourFaderRedux.h"
#include "ui/controls/MvIconChoiceState.h"

MV_NAMESPACE_BEGIN

wxDECLARE_EVENT(MV_EVT_ICON_CHOICE_SELECTED, wxCommandEvent);

class MvIconChoicePopupTransientWindow;

class MvIconChoice : public wxControl
{
public:
    MvIconChoice() = default;
    // An empty icon folder: the program's; null clock: the steady clock.
    MvIconChoice(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                 const wxSize& size = wxSize(16, 16), const std::string& iconFolder = std::string(),
                 const MvTickClock* clock = nullptr);
    ~MvIconChoice() override;

    virtual bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                        const wxSize& size = wxSize(16, 16), const std::string& iconFolder = std::string(),
                        const MvTickClock* clock = nullptr);

    void AddItem(const wxString& label, const wxString& iconName, const wxString& description, const wxString& value);
    void SetSelection(int index);
    int GetSelection() const { return m_state.GetSelection(); }
    void SetDefaultToolTip(const wxString& text) { m_state.SetDefaultToolTip(text); }
    bool Enable(bool enable = true) override;
    // "<name>.ico" from the icon folder at the size; the icon is left as it
    // was when the file is missing.
    void LoadIcon(const wxString& name, wxIcon& icon, int size) const;

    virtual void DrawFace(wxDC& dc);
    virtual void DrawIcon(wxDC& dc);
    virtual void DrawArrow(wxDC& dc);
    void PaintTo(wxDC& dc);
    void HandleMouse(const wxMouseEvent& event);
    // The popup's pick of a row.
    void OnPopupSelected(int row);
    // Fades every key to the look's colours.
    void ApplyLook(MvIconChoiceLook look, int milliseconds);

    const MvIconChoiceState& GetState() const { return m_state; }
    MvIconChoiceState& GetState() { return m_state; }
    const wxRect& GetIconRect() const { return m_layout.icon; }
    const wxIcon& GetItemIcon(int index) const { return m_icons[index]; }
    const std::vector<wxString>& GetLabels() const { return m_labels; }
    const wxIcon& GetTickIcon() const { return m_tick; }
    const wxIcon& GetQuestionIcon() const { return m_question; }
    MvIconChoicePopupTransientWindow* GetPopup() const { return m_popup; }
    MvColourFaderRedux& GetFader() { return *m_fader; }

protected:
    wxSize DoGetBestSize() const override { return m_bestSize; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);

    MvIconChoiceState m_state;
    wxSize m_bestSize = wxSize(16, 16);
    MvIconChoiceLayout m_layout;
    std::unique_ptr<MvColourFaderRedux> m_fader;
    wxIcon m_tick;
    wxIcon m_question;
    std::vector<wxString> m_labels;
    std::vector<wxIcon> m_icons;
    std::string m_iconFolder;
    MvIconChoicePopupTransientWindow* m_popup = nullptr;

    wxDECLARE_DYNAMIC_CLASS(MvIconChoice);
};

MV_NAMESPACE_END
