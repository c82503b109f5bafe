/*
 * Shows the mapping model in a grid and passes the user's actions back to it. Mapping
 * notifications set the model's map and call Rebuild, which fits rows and columns to the model and
 * refills each label and cell. In the other direction, a changed cell goes through CellChanged,
 * and menu and toolbar commands arrive as menu events at RunCommand; both end in command lines
 * sent by the model. The resulting notification refreshes the grid, except during a cell edit,
 * when the model is suppressed.
 */
#include "ui/widgets/mapping/MvMappingWidget.h"

#include <algorithm>

#include <wx/dcclient.h>

#include "app/MvMessageBox.h"
#include "app/MvStudioOptions.h"
#include "runtime/actor/MvActor.h"
#include "ui/controls/MvGridCellFloatRenderer.h"
#include "ui/controls/MvMenu.h"
#include "ui/controls/MvTearoffWindow.h"
#include "ui/controls/MvUnicodeFont.h"
#include "ui/widgets/facegraphpanels/MvGridLabelPainter.h"
#include "ui/widgets/mapping/MvGridCellFloatEditor.h"
#include "ui/widgets/mapping/MvMappingWidgetContainer.h"
#include "ui/widgets/mapping/MvTargetSelectionDlg.h"

MV_NAMESPACE_BEGIN

MvMappingWidget::MvMappingWidget(wxWindow* parent, MvWidgetMediator* mediator, wxWindowID id,
                                 const wxPoint& position, const wxSize& size, long style)
    : wxGrid(parent, id, position, size, style | wxNO_BORDER, "MvMappingWidget"), MvWidget(mediator)
{
    m_model.SetCommands(&m_commands);
    MvApplyGridPalette(*this);
    // The grid starts empty but needs its table now, because Rebuild at the end of the constructor
    // inserts rows and columns into it.
    CreateGrid(0, 0, wxGridSelectCells);
    SetGridLineColour(MvStudioOptions::GetOverlayColour());
    // The lambda reads m_map and m_graph when it is called, so the dialog gets the map and graph
    // of that moment. Stay-on-top is suspended only while the dialog is open. Name and type are
    // copied out even after a cancel; the returned flag decides whether they count.
    m_targetPrompt = [this](std::string& name, int& type) {
        MvTargetSelectionDlg dialog(this, m_map, m_graph);
        MvTearoffWindow::SuspendStayOnTop();
        const bool accepted = dialog.ShowModal() == wxID_OK;
        MvTearoffWindow::RestoreStayOnTop();
        name = dialog.GetChosenName();
        type = dialog.GetChosenType();
        return accepted;
    };
    Bind(wxEVT_GRID_LABEL_RIGHT_CLICK, &MvMappingWidget::OnLabelRightClick, this);
    Bind(wxEVT_GRID_CELL_CHANGED, [this](wxGridEvent& event) { CellChanged(event.GetRow(), event.GetCol()); });
    // Relies on the command ids being consecutive, from 6183 to 6190. Each handler captures its
    // own copy of the id. The container's toolbar raises the same menu events, so both ways meet
    // in RunCommand.
    for (int id = MvMappingRemoveTarget; id <= MvMappingSyncAll; ++id)
        Bind(wxEVT_MENU, [this, id](wxCommandEvent&) { RunCommand(id); }, id);
    Rebuild();
}

MvMappingWidget::~MvMappingWidget() = default;

void MvMappingWidget::EnableParentToolbar(bool enable)
{
    // The grid may sit in another kind of parent; the cast then gives null and there is no toolbar
    // to switch.
    if (auto* container = dynamic_cast<MvMappingWidgetContainer*>(GetParent()))
        container->EnableToolbar(enable);
}

void MvMappingWidget::OnActorChanged(MvNotificationSender, MvActor* actor)
{
    if (!actor)
        return;
    // The graph is kept for the target dialog only. The cells come from the map, so nothing is
    // rebuilt here.
    m_graph = &actor->GetFaceGraph();
    EnableParentToolbar(true);
}

void MvMappingWidget::OnPhonemeMappingChanged(MvNotificationSender, MvPhonemeMap* map)
{
    // Set while a cell edit sends its own line. Rebuilding now would replace the cells and the
    // editor while the grid is still handling that edit.
    if (m_model.IsSuppressed())
        return;
    m_map = map;
    m_model.SetMap(map);
    EnableParentToolbar(map != nullptr);
    // The editor belongs to a cell position, so it is closed before Rebuild inserts or deletes
    // columns.
    DisableCellEditControl();
    Rebuild();
    // The remembered name came from the mapping as it was before this change, so the next label
    // menu starts without it.
    m_model.ForgetTarget();
}

void MvMappingWidget::OnActorInternalDataChanged(MvNotificationSender, MvActorDataChangedFlag flags)
{
    if (flags & ADCF_NodeGroups)
        return;
    DisableCellEditControl();
    Rebuild();
}

void MvMappingWidget::Rebuild()
{
    if (IsCellEditControlShown())
        HideCellEditControl();
    // Holds back repainting until EndBatch, so the half-filled grid is not drawn. The two calls
    // must stay paired, which a return in between would break.
    BeginBatch();
    const int columns = m_model.GetNumColumns();
    if (GetNumberRows() < MvMappingGridModel::kPhonemeRows)
        InsertRows(0, MvMappingGridModel::kPhonemeRows - GetNumberRows());
    else if (GetNumberRows() > MvMappingGridModel::kPhonemeRows)
        DeleteRows(0, GetNumberRows() - MvMappingGridModel::kPhonemeRows);
    // Only the difference is inserted or deleted: going from 10 columns to 7 deletes 3. It does
    // not matter that this happens at the front, since the labels and cells of the remaining
    // columns are written again below. Without a map the count is 0 and all columns go.
    if (GetNumberCols() < columns)
        InsertCols(0, columns - GetNumberCols());
    else if (GetNumberCols() > columns)
        DeleteCols(0, GetNumberCols() - columns);
    m_model.SetAlphabet(MvStudioOptions::GetPhoneticAlphabet());
    SetRowLabelSize(45);
    const wxFont font = MvFontOrFallback(wxString::FromUTF8(MvStudioOptions::GetUnicodeFontName()), 8);
    SetLabelFont(font);
    for (int row = 0; row < MvMappingGridModel::kPhonemeRows; ++row)
        SetRowLabelValue(row, wxString::FromUTF8(m_model.GetRowLabel(row)));
    if (m_model.GetMap())
    {
        SetDefaultColSize(45, false);
        wxClientDC measure(this);
        // The label font has to be set on the measuring context too, or the widths would be those
        // of another font.
        measure.SetFont(font);
        for (int column = 0; column < columns; ++column)
        {
            const wxString label = wxString::FromUTF8(m_model.GetColumnLabel(column));
            SetColLabelValue(column, label);
            // A target name wider than the default column would be cut.
            SetColSize(column, std::max(45, measure.GetTextExtent(label).x + 8));
        }
        // Fetched once for the whole grid rather than cell by cell. Setting cell values from code
        // raises no change event, so the refill sends no map lines.
        const std::vector<std::string> texts = m_model.GetCellTexts();
        for (int row = 0; row < MvMappingGridModel::kPhonemeRows; ++row)
            for (int column = 0; column < columns; ++column)
                SetCellValue(row, column, wxString::FromUTF8(texts[static_cast<size_t>(row * columns + column)]));
    }
    // The grid takes ownership of the renderer and the editor, so nothing here deletes them.
    SetDefaultRenderer(new MvGridCellFloatRenderer(-1, 2));
    SetDefaultEditor(new MvGridCellFloatEditor(-1, 2));
    EndBatch();
}

void MvMappingWidget::CellChanged(int row, int column)
{
    // By now the cell holds the new text. If the model refuses it, the stored amount is written
    // over it; since SetCellValue raises no change event, this does not come back here.
    const MvMappingEditOutcome outcome = m_model.OnCellChange(row, column, GetCellValue(row, column).utf8_string());
    if (outcome.setText)
        SetCellValue(row, column, wxString::FromUTF8(outcome.text));
}

void MvMappingWidget::RunCommand(int id)
{
    switch (id)
    {
    case MvMappingAddTarget:
    {
        // Checked before the prompt, so the user is not asked for a target that could not be
        // added.
        if (!m_model.GetMap())
            return;
        std::string name;
        int type = 0;
        const bool accepted = m_targetPrompt(name, type);
        m_model.AddTarget(name, type, accepted);
        return;
    }
    case MvMappingSyncAll:
        // Any answer other than Yes reaches the model as false and sends nothing.
        m_model.SyncAll(MvMessageBox(MvMappingGridModel::kSyncQuestion, MvMappingGridModel::kSyncCaption,
                                     MBS_YesNo | MBS_IconQuestion) == MBR_Yes);
        return;
    default:
        m_model.RunCommand(id);
        return;
    }
}

void MvMappingWidget::OnLabelRightClick(wxGridEvent& event)
{
    // A click on a row label carries column -1, which the model takes as no column. Without a map
    // the list is empty and no menu opens.
    const std::vector<MvMappingMenuItem> items = m_model.BuildLabelMenu(event.GetCol());
    if (items.empty())
        return;
    if (!m_menu)
        m_menu = std::make_unique<MvMenu>();
    // The menu object is created on the first click and then reused, so the former items have to
    // go first.
    m_menu->Clear();
    for (const MvMappingMenuItem& item : items)
    {
        if (item.id == 0)
        {
            m_menu->AppendSeparator();
            continue;
        }
        m_menu->AppendItem(item.id, wxString::FromUTF8(item.text));
        if (item.checked)
            m_menu->CheckItem(item.id, true);
    }
    MvMenu::Popup(m_menu.get(), this, wxGetMousePosition());
}

void MvMappingWidget::ScrollWindow(int dx, int dy, const wxRect* rect)
{
    MvScrollGrid(*this, dx, dy, rect);
}

void MvMappingWidget::DrawRowLabels(wxDC& dc, const wxArrayInt& rows)
{
    // Also covers an empty grid, where there is no row to hand to DrawRowLabel.
    if (GetNumberRows() == 0)
        return;
    for (int row : rows)
        DrawRowLabel(dc, row);
}

void MvMappingWidget::DrawRowLabel(wxDC& dc, int row)
{
    MvDrawGridRowLabel(*this, dc, row);
}

void MvMappingWidget::DrawColLabels(wxDC& dc, const wxArrayInt& columns)
{
    if (GetNumberCols() == 0)
        return;
    for (int column : columns)
        DrawColLabel(dc, column);
}

void MvMappingWidget::DrawColLabel(wxDC& dc, int column)
{
    MvDrawGridColLabel(*this, dc, column, true);
}

MV_NAMESPACE_END
