#pragma once
// The link property sheet without its grid: one row per link of the one
// selected node on the sheet's side (inputs or outputs), read from the
// canvas's layout record, each naming the other node and identifying the
// link as "destination?source"; clicks select links and nodes, Delete
// unlinks, and Copy/Paste carry a link's function and parameters. Paste
// sends the link editor's line, so it is undoable like any edit.

#include <string>
#include <vector>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "session/MvCommandExecutor.h"

MV_NAMESPACE_BEGIN

class MvFaceGraph;
class MvFaceGraphNode;
struct MvFaceGraphNodeUserData;

struct MvLinkSheetRow
{
    std::string otherNode;
    std::string link;  // "destination?source", or "" when no longer linked
};

// The copied link, shared by every link sheet of the process.
struct MvLinkSheetClipboard
{
    int32_t type = -1;  // -1: nothing copied
    std::vector<float> parameters;
};

class MvLinkPropertySheetModel
{
public:
    enum Mode
    {
        Inputs = 0,
        Outputs = 1
    };
    static constexpr int kRowHeight = 30;

    explicit MvLinkPropertySheetModel(int mode) : m_mode(mode) {}

    static MvLinkSheetClipboard& GetClipboard();
    // The canvas's record of the node, or null when no canvas laid it out.
    static const MvFaceGraphNodeUserData* GetRecord(const MvFaceGraphNode* node);
    // Splits "destination?source" at the first '?'.
    static void SplitLink(const std::string& link, std::string& destination, std::string& source);

    int GetMode() const { return m_mode; }
    const char* GetColumnLabel() const { return m_mode == Inputs ? "Input From" : "Output To"; }
    void SetFaceGraph(MvFaceGraph* graph) { m_graph = graph; }
    MvFaceGraph* GetFaceGraph() const { return m_graph; }
    void SetCommands(MvCommandExecutor* commands) { m_commands = commands; }
    void SetSelection(const MvArray<MvName>& names);

    // The row count and the rows' contents.
    void RebuildRows();
    void FillRows();
    const std::vector<MvLinkSheetRow>& GetRows() const { return m_rows; }

    // The remembered link selection and the row that shows it (-1: none).
    void SetLinkSelection(const MvName& node1, const MvName& node2);
    int GetSelectedRow() const { return m_selectedRow; }

    void OnCellLeftClick(int row);
    // Column 0 selects the other node; column 1 selects the link and
    // answers the link's two ends for the link editor (false: none).
    bool OnCellLeftDClick(int row, int column, std::string& destination, std::string& source);
    void RemoveLinks(const std::vector<int>& rows);
    bool CanPaste() const { return GetClipboard().type != -1; }
    void CopyLink(int row);
    void PasteLink(int row);

private:
    const MvFaceGraphNode* SelectedNode() const;

    int m_mode;
    MvFaceGraph* m_graph = nullptr;
    MvCommandExecutor* m_commands = nullptr;
    std::vector<MvName> m_selected;
    std::vector<MvLinkSheetRow> m_rows;
    std::string m_link1;
    std::string m_link2;
    int m_selectedRow = -1;
};

MV_NAMESPACE_END
