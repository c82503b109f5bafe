/*
 * Shows the model's rows in a two-column wxGrid and passes edits back to the model, which turns
 * them into commands. Session notifications update the model's graph or selection, and
 * RefreshSheet then rebuilds the cells from the model's rows. An edit goes the other way: the
 * grid's changing event reaches CellChanging, whose false result vetoes it. Two flags keep these
 * paths apart: m_deletingRows silences edits raised by a rebuild, and the model's running-property
 * state holds back a rebuild raised by an edit.
 */
#include "ui/widgets/facegraphpanels/MvNodePropertiesWidget.h"

#include <wx/accel.h>

#include "app/MvMessageBox.h"
#include "runtime/actor/MvActor.h"
#include "ui/controls/MvMenu.h"
#include "ui/widgets/facegraphpanels/MvGridCellRealEditor.h"
#include "ui/widgets/facegraphpanels/MvGridLabelPainter.h"

MV_NAMESPACE_BEGIN

namespace {

wxArrayString Choices(const std::vector<std::string>& choices)
{
    wxArrayString texts;
    for (const std::string& choice : choices)
        texts.Add(wxString::FromUTF8(choice));
    return texts;
}

}  // namespace

MvNodePropertiesWidget::MvNodePropertiesWidget(wxWindow* parent, MvWidgetMediator* mediator, wxWindowID id,
                                               const wxPoint& position, const wxSize& size, long style)
    : wxGrid(parent, id, position, size, style | wxSIMPLE_BORDER | wxFULL_REPAINT_ON_RESIZE, "MvNodePropertiesWidget"),
      MvWidget(mediator)
{
    // The address is taken in the body, when both members are already constructed. SetCommands can
    // later replace this executor with another.
    m_model.SetCommands(&m_commands);
    MvApplyGridPalette(*this);
    // The columns must exist before they are sized and labelled. Column 0 gets no width here
    // because RefreshSheet fits it to the row names.
    CreateGrid(MvNodePropertySheetModel::kFixedRows, 2, wxGridSelectRows);
    SetRowLabelSize(0);
    SetColLabelSize(20);
    SetColSize(1, 170);
    SetColLabelValue(0, "Name");
    SetColLabelValue(1, "Value");
    // The accelerators raise wxEVT_MENU with the same ids as the context menu items, so one pair
    // of handlers serves both.
    wxAcceleratorEntry keys[] = {{wxACCEL_CTRL, 'C', MvPropertySheetCopy}, {wxACCEL_CTRL, 'V', MvPropertySheetPaste}};
    SetAcceleratorTable(wxAcceleratorTable(2, keys));
    // This event arrives before the grid stores the new text, which is what GetString returns. A
    // veto therefore leaves the old text in the cell.
    Bind(wxEVT_GRID_CELL_CHANGING, [this](wxGridEvent& event) {
        if (!CellChanging(event.GetRow(), event.GetString()))
            event.Veto();
    });
    Bind(wxEVT_GRID_CELL_RIGHT_CLICK, [this](wxGridEvent&) { ShowMenu(); });
    // After the grid has finished with the new cell or the closed editor.
    const auto showNamesAfter = [this](wxGridEvent& event) {
        event.Skip();
        CallAfter(&MvNodePropertiesWidget::ShowRowNames);
    };
    Bind(wxEVT_GRID_SELECT_CELL, showNamesAfter);
    Bind(wxEVT_GRID_EDITOR_HIDDEN, showNamesAfter);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnCopy(); }, MvPropertySheetCopy);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnPaste(); }, MvPropertySheetPaste);
    RefreshSheet();
}

// Defined here, where MvMenu is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
MvNodePropertiesWidget::~MvNodePropertiesWidget() = default;

void MvNodePropertiesWidget::OnActorChanged(MvNotificationSender, MvActor* actor)
{
    m_model.SetFaceGraph(actor ? &actor->GetFaceGraph() : nullptr);
}

void MvNodePropertiesWidget::OnActorInternalDataChanged(MvNotificationSender, MvActorDataChangedFlag flags)
{
    // A user-property command can bring this notification while the grid is still committing the
    // edited cell. A rebuild then would delete the property rows, the edited one among them. Edits
    // of the fixed rows need no such guard, as those rows are never deleted.
    if ((flags & ADCF_FaceGraph) && !m_model.IsRunningPropertyCommand())
    {
        RefreshSheet();
        ForceRefresh();
    }
}

void MvNodePropertiesWidget::OnFaceGraphNodeSelChanged(MvNotificationSender, const MvArray<MvName>& nodes, bool)
{
    m_model.SetSelection(nodes);
    RefreshSheet();
    ForceRefresh();
}

void MvNodePropertiesWidget::RefreshSheet()
{
    BeginBatch();
    if (GetNumberRows() > MvNodePropertySheetModel::kFixedRows)
    {
        // If deleting the rows closes an open editor, the changing event it raises must not become
        // a command for the newly selected node; CellChanging lets it pass while this flag is set.
        m_deletingRows = true;
        DeleteRows(MvNodePropertySheetModel::kFixedRows, GetNumberRows() - MvNodePropertySheetModel::kFixedRows);
        m_deletingRows = false;
    }
    if (m_model.GetSelection().size() > 1 && IsCellEditControlShown())
        HideCellEditControl();
    m_model.Refresh();
    const std::vector<MvNodeSheetRow>& rows = m_model.GetRows();
    // The fixed rows come from CreateGrid, so only property rows are added: a node with three user
    // properties needs seven rows and gets three here.
    if (GetNumberRows() < static_cast<int>(rows.size()))
        AppendRows(static_cast<int>(rows.size()) - GetNumberRows());
    const wxFont normal = GetDefaultCellFont();
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
    {
        const MvNodeSheetRow& cells = rows[static_cast<size_t>(row)];
        SetCellValue(row, 0, wxString::FromUTF8(cells.label));
        SetReadOnly(row, 0, true);
        wxFont font = normal;
        if (cells.italic)
            font.SetStyle(wxFONTSTYLE_ITALIC);
        SetCellFont(row, 1, font);
        switch (cells.kind)
        {
        case MvSheetCellKind::Real:
            // The grid takes ownership of the renderers and editors passed to it, so they are not
            // deleted here.
            SetCellRenderer(row, 1, new wxGridCellFloatRenderer(-1, 2));
            SetCellEditor(row, 1, new MvGridCellRealEditor(-1, 2));
            break;
        case MvSheetCellKind::Integer:
            SetCellRenderer(row, 1, new wxGridCellNumberRenderer);
            SetCellEditor(row, 1, new wxGridCellNumberEditor(-1, -1));
            break;
        case MvSheetCellKind::Operation:
        case MvSheetCellKind::Boolean:
        case MvSheetCellKind::Choice:
            // The false argument limits the editor to the listed choices, with no free text.
            SetCellEditor(row, 1, new wxGridCellChoiceEditor(Choices(cells.choices), false));
            break;
        case MvSheetCellKind::Text:
            SetCellRenderer(row, 1, new wxGridCellStringRenderer);
            SetCellEditor(row, 1, new wxGridCellTextEditor);
            break;
        case MvSheetCellKind::Other:
            break;
        }
        if (cells.kind != MvSheetCellKind::Other)
            SetCellValue(row, 1, wxString::FromUTF8(cells.value));
        SetReadOnly(row, 1, cells.readOnly);
    }
    EnableEditing(m_model.IsEditable());
    // The row names are read whole, not cut at the default width.
    AutoSizeColumn(0, false);
    EndBatch();
}

// Returns false to refuse. An empty caption means no message box: a minimum of 0.5 shows the
// "Invalid Minimum" warning and is refused, while an unknown operation name is refused silently.
bool MvNodePropertiesWidget::CellChanging(int row, const wxString& text)
{
    if (m_deletingRows)
        return true;
    const MvSheetEditOutcome outcome = m_model.OnCellChange(row, text.utf8_string());
    if (!outcome.caption.empty())
        MvMessageBox(outcome.message, outcome.caption,
                     MBS_OK | MBS_Centre | (outcome.warning ? MBS_IconExclamation : 0));
    return !outcome.restore;
}

void MvNodePropertiesWidget::ShowRowNames()
{
    // A sheet narrower than its two columns (a small main window) is
    // scrolled by the grid to show a value cell whole when it becomes
    // current or its editor opens; once no editor is open the row names
    // are read whole again, not cut at the left edge.
    if (IsCellEditControlShown())
        return;
    int x = 0, y = 0;
    GetViewStart(&x, &y);
    if (x != 0)
        Scroll(0, y);
}

void MvNodePropertiesWidget::OnPaste()
{
    m_model.Paste();
    RefreshSheet();
    ForceRefresh();
}

void MvNodePropertiesWidget::ShowMenu()
{
    if (!m_menu)
        m_menu = std::make_unique<MvMenu>();
    // The menu object is kept between uses but refilled each time, so Paste reflects the clipboard
    // state at this click.
    m_menu->Clear();
    m_menu->AppendItem(MvPropertySheetCopy, "Copy\tCtrl+C");
    m_menu->AppendItem(MvPropertySheetPaste, "Paste\tCtrl+V");
    m_menu->EnableItem(MvPropertySheetPaste, m_model.CanPaste());
    MvMenu::Popup(m_menu.get(), this, wxGetMousePosition());
}

void MvNodePropertiesWidget::ScrollWindow(int dx, int dy, const wxRect* rect)
{
    MvScrollGrid(*this, dx, dy, rect);
}

void MvNodePropertiesWidget::DrawRowLabels(wxDC& dc, const wxArrayInt& rows)
{
    if (GetNumberRows() == 0)
        return;
    for (int row : rows)
        DrawRowLabel(dc, row);
}

void MvNodePropertiesWidget::DrawRowLabel(wxDC& dc, int row)
{
    MvDrawGridRowLabel(*this, dc, row);
}

void MvNodePropertiesWidget::DrawColLabels(wxDC& dc, const wxArrayInt& columns)
{
    if (GetNumberCols() == 0)
        return;
    for (int column : columns)
        DrawColLabel(dc, column);
}

void MvNodePropertiesWidget::DrawColLabel(wxDC& dc, int column)
{
    MvDrawGridColLabel(*this, dc, column, false);
}

MV_NAMESPACE_END
