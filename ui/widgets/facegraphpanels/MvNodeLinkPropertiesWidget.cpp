/*
 * Shows the model's rows in a two-column grid and draws each link cell as a curve. Notifications
 * update the model first and then rebuild the grid or move its highlight, while clicks, keys and
 * menu items go through the model to the command executor. The text of column 1 is never shown:
 * Rebuild writes the "destination?source" key there and the renderer reads it back to find the
 * link in the graph.
 */
#include "ui/widgets/facegraphpanels/MvNodeLinkPropertiesWidget.h"

#include <algorithm>

#include <wx/accel.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>

#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNode.h"
#include "ui/controls/MvMenu.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/widgets/facegraph/MvLinkFunctionBitmap.h"
#include "ui/widgets/facegraphpanels/MvGridLabelPainter.h"

MV_NAMESPACE_BEGIN

void MvLinkFnRenderer::Draw(wxGrid& grid, wxGridCellAttr& attributes, wxDC& dc, const wxRect& rect, int row,
                            int column, bool isSelected)
{
    wxRect inner = rect;
    inner.Deflate(1);
    // The base class paints only the cell background. It runs before any return, so a cell without
    // a drawable link is still cleared and still shows its selection colour.
    wxGridCellRenderer::Draw(grid, attributes, dc, rect, row, column, isSelected);
    std::string destinationName;
    std::string sourceName;
    MvLinkPropertySheetModel::SplitLink(grid.GetCellValue(row, column).utf8_string(), destinationName, sourceName);
    // Deflating took one pixel from each edge, so a cell three pixels wide leaves an inner width
    // of 1 and gets no curve.
    if (!m_graph || destinationName.empty() || inner.width < 2 || inner.height < 2)
        return;
    MvFaceGraphNodeLink link;
    const MvName destinationKey(destinationName.c_str());
    const MvName sourceKey(sourceName.c_str());
    const MvFaceGraphNode* destination = m_graph->FindNode(destinationKey);
    const MvFaceGraphNode* source = m_graph->FindNode(sourceKey);
    // The link is looked up on each paint because the cell text can outlive the link it names.
    if (!destination || !source || !m_graph->GetLink(destinationKey, sourceKey, link))
        return;
    const wxColour background = isSelected ? grid.GetSelectionBackground() : grid.GetDefaultCellBackgroundColour();
    const MvArray<float>& parameters = link.GetFunctionParameters();
    // An empty array has no first element to point at, so null is passed with a length of 0.
    wxBitmap bitmap = MvCreateLinkFunctionBitmap(
        link.GetLinkFnType(), parameters.IsEmpty() ? nullptr : &parameters[0], parameters.Length(), inner.GetSize(),
        source->GetMin(), source->GetMax(), background, destination->GetMin(), destination->GetMax(), false,
        *wxBLACK, MvPaletteColour(MvPaletteEntry::AccentColourLight), *wxWHITE, "x", "y");
    if (!bitmap.IsOk())
        return;
    // White pixels become transparent and let the cell background show through. The bitmap takes
    // ownership of the mask.
    bitmap.SetMask(new wxMask(bitmap, *wxWHITE));
    dc.DrawBitmap(bitmap, inner.GetTopLeft(), true);
}

MvNodeLinkPropertiesWidget::MvNodeLinkPropertiesWidget(wxWindow* parent, int mode, MvWidgetMediator* mediator,
                                                       wxWindowID id, const wxPoint& position, const wxSize& size,
                                                       long style)
    : wxGrid(parent, id, position, size, style | wxSIMPLE_BORDER | wxFULL_REPAINT_ON_RESIZE,
             "MvNodeLinkPropertiesWidget"),
      MvWidget(mediator), m_model(mode)
{
    // The widget's own executor is the default until SetCommands names another.
    m_model.SetCommands(&m_commands);
    MvApplyGridPalette(*this);
    CreateGrid(0, 2, wxGridSelectRows);
    SetRowLabelSize(0);
    SetColLabelSize(20);
    SetColLabelValue(0, m_model.GetColumnLabel());
    SetColLabelValue(1, "Link Function");
    EnableEditing(false);
    // The ids match those in ShowMenu, so a key and its menu item reach the same handler bound
    // below. Change them together.
    wxAcceleratorEntry keys[] = {{wxACCEL_NORMAL, WXK_DELETE, 6151},
                                 {wxACCEL_CTRL, 'C', 6149},
                                 {wxACCEL_CTRL, 'V', 6150}};
    SetAcceleratorTable(wxAcceleratorTable(3, keys));
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        FitColumns();
        event.Skip();
    });
    // Skipping the event lets the grid move its cursor to the clicked cell, and Copy and Paste
    // read their row from that cursor.
    Bind(wxEVT_GRID_CELL_LEFT_CLICK, [this](wxGridEvent& event) {
        m_model.OnCellLeftClick(event.GetRow());
        event.Skip();
    });
    Bind(wxEVT_GRID_CELL_LEFT_DCLICK, [this](wxGridEvent& event) { OnDoubleClick(event.GetRow(), event.GetCol()); });
    Bind(wxEVT_GRID_CELL_RIGHT_CLICK, [this](wxGridEvent&) { ShowMenu(); });
    // Remove acts on the selected rows, while Copy and Paste act on the cursor's row.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnRemoveLink(); }, 6151);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_model.CopyLink(GetGridCursorRow()); }, 6149);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        m_model.PasteLink(GetGridCursorRow());
        ForceRefresh();
    }, 6150);
}

// Defined here because the header only forward-declares MvMenu, and destroying the unique_ptr
// needs the complete type.
MvNodeLinkPropertiesWidget::~MvNodeLinkPropertiesWidget() = default;

void MvNodeLinkPropertiesWidget::OnActorChanged(MvNotificationSender, MvActor* actor)
{
    // Only the graph pointer changes here; the rows wait for the next data or node selection
    // notification.
    m_model.SetFaceGraph(actor ? &actor->GetFaceGraph() : nullptr);
}

void MvNodeLinkPropertiesWidget::OnActorInternalDataChanged(MvNotificationSender, MvActorDataChangedFlag flags)
{
    if (!(flags & ADCF_FaceGraph))
        return;
    Rebuild();
    ForceRefresh();
}

void MvNodeLinkPropertiesWidget::OnFaceGraphNodeSelChanged(MvNotificationSender, const MvArray<MvName>& nodes, bool)
{
    m_model.SetSelection(nodes);
    Rebuild();
}

void MvNodeLinkPropertiesWidget::OnLinkSelChanged(MvNotificationSender, const MvName& node1, const MvName& node2)
{
    m_model.SetLinkSelection(node1, node2);
    ShowSelection();
}

void MvNodeLinkPropertiesWidget::Rebuild()
{
    // The batch holds back repainting until the rows, renderers and column widths are all in
    // place.
    BeginBatch();
    m_model.RebuildRows();
    m_model.FillRows();
    // The grid is emptied and refilled instead of patched, so ShowSelection has to set the
    // highlight again at the end.
    if (GetNumberRows() > 0)
        DeleteRows(0, GetNumberRows());
    const std::vector<MvLinkSheetRow>& rows = m_model.GetRows();
    if (!rows.empty())
        InsertRows(0, static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
    {
        SetRowSize(row, MvLinkPropertySheetModel::kRowHeight);
        // Each row gets its own renderer, which the grid releases. It holds the graph that is
        // current at this rebuild.
        SetCellRenderer(row, 1, new MvLinkFnRenderer(m_model.GetFaceGraph()));
        SetCellValue(row, 0, wxString::FromUTF8(rows[static_cast<size_t>(row)].otherNode));
        SetCellValue(row, 1, wxString::FromUTF8(rows[static_cast<size_t>(row)].link));
    }
    FitColumns();
    EndBatch();
    ShowSelection();
}

void MvNodeLinkPropertiesWidget::FitColumns()
{
    // The other node's name is read whole; the curve takes the rest.
    AutoSizeColumn(0, false);
    // With a client width of 300 and a name column of 120, the curve gets 180. At a width of 150
    // the remaining 30 is raised to 80, and the grid scrolls sideways.
    const int rest = GetClientSize().x - GetColSize(0);
    SetColSize(1, std::max(80, rest));
}

void MvNodeLinkPropertiesWidget::ShowSelection()
{
    ClearSelection();
    const int row = m_model.GetSelectedRow();
    if (row < 0 || row >= GetNumberRows())
        return;
    // The cursor moves along with the highlight, so Copy and Paste act on the link that is shown
    // as selected.
    SetGridCursor(row, 1);
    SelectRow(row, false);
}

void MvNodeLinkPropertiesWidget::OnRemoveLink()
{
    std::vector<int> rows;
    // Order does not matter here, since RemoveLinks walks its own rows.
    for (int row : GetSelectedRows())
        rows.push_back(row);
    m_model.RemoveLinks(rows);
}

void MvNodeLinkPropertiesWidget::OnDoubleClick(int row, int column)
{
    std::string destination;
    std::string source;
    // The model call stands first in the condition so that the double click still selects the node
    // or link when no editor is set.
    if (m_model.OnCellLeftDClick(row, column, destination, source) && m_linkEditor)
        m_linkEditor(destination, source);
}

void MvNodeLinkPropertiesWidget::ShowMenu()
{
    // The menu object is kept, but its items are rebuilt on each opening so that Paste reflects
    // the current clipboard.
    if (!m_menu)
        m_menu = std::make_unique<MvMenu>();
    m_menu->Clear();
    m_menu->AppendItem(6149, "Copy\tCtrl+C");
    m_menu->AppendItem(6150, "Paste\tCtrl+V");
    m_menu->AppendItem(6151, "Remove link\tDel");
    m_menu->EnableItem(6150, m_model.CanPaste());
    MvMenu::Popup(m_menu.get(), this, wxGetMousePosition());
}

void MvNodeLinkPropertiesWidget::ScrollWindow(int dx, int dy, const wxRect* rect)
{
    MvScrollGrid(*this, dx, dy, rect);
}

void MvNodeLinkPropertiesWidget::DrawRowLabels(wxDC& dc, const wxArrayInt& rows)
{
    if (GetNumberRows() == 0)
        return;
    for (int row : rows)
        DrawRowLabel(dc, row);
}

void MvNodeLinkPropertiesWidget::DrawRowLabel(wxDC& dc, int row)
{
    MvDrawGridRowLabel(*this, dc, row);
}

void MvNodeLinkPropertiesWidget::DrawColLabels(wxDC& dc, const wxArrayInt& columns)
{
    if (GetNumberCols() == 0)
        return;
    // Going through the single-label override keeps the painting in one place.
    for (int column : columns)
        DrawColLabel(dc, column);
}

void MvNodeLinkPropertiesWidget::DrawColLabel(wxDC& dc, int column)
{
    MvDrawGridColLabel(*this, dc, column, false);
}

MV_NAMESPACE_END
