#pragma once
// The windowed progress display: a borderless dialog with the title row,
// optional task and subtask rows (each a label, a gauge and a percentage)
// and an optional Cancel, that disables every other window while shown.

#include <memory>

#include <wx/dialog.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvProgressWindow : public wxDialog
{
public:
    static constexpr int kCancelId = 5101;
    static constexpr int kRange = 100;

    // levels 0: title row; 1: and the task row; 2: and the subtask row.
    MvProgressWindow(const wxString& title, wxWindow* parent, bool withCancel, int levels);
    ~MvProgressWindow() override;

    enum class Row
    {
        Overall,
        Task,
        Subtask
    };
    // The row's gauge and "%d%%" label; false when it has none. The safe
    // yield after the gauge is left out when not asked for.
    bool SetRowValue(Row row, int value, bool yield = true);
    // Paints what is due in this window and every other shown top-level
    // window now, the windowing system's exposures included, handling no
    // event: a long operation on this thread keeps the studio painted.
    void RepaintWindows();
    // The title row's label.
    void SetTitleText(const wxString& title);
    // A task or subtask row: an empty name hides it.
    void SetRowName(Row row, const wxString& name);
    bool IsRowShown(Row row) const;
    int GetRowValue(Row row) const;
    bool WasCancelled() const { return m_cancelled; }
    // Re-enables the other windows; also on hiding and destruction.
    void ReleaseWindowDisabler() { m_disabler.reset(); }
    bool Show(bool show = true) override;

private:
    struct RowControls
    {
        wxStaticText* label = nullptr;
        wxGauge* gauge = nullptr;
        wxStaticText* percentage = nullptr;
    };
    RowControls AddRow(wxSizer* sizer, const wxString& label, bool hidden, int border, int flags);
    RowControls* Controls(Row row);
    const RowControls* Controls(Row row) const;

    RowControls m_rows[3];
    bool m_cancelled = false;
    std::unique_ptr<wxWindowDisabler> m_disabler;
};

MV_NAMESPACE_END
