#pragma once
// The node property sheet without its grid: the rows it shows for the
// selected node or nodes (four fixed rows and one per user property), which
// cells may be edited, and what a finished cell edit, Copy and Paste send.
// Every change is a console line; Paste sends the same lines as typing the
// values would, so it is undoable and marks the actor changed.

#include <string>
#include <vector>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "session/MvCommandExecutor.h"

MV_NAMESPACE_BEGIN

class MvFaceGraph;
class MvFaceGraphNode;

enum class MvSheetCellKind
{
    Text,       // the name, string properties
    Real,       // minimum, maximum, real properties
    Operation,  // the input operation choice
    Integer,
    Boolean,    // "False", "True"
    Choice,
    Other       // a property type the sheet does not know: untouched
};

struct MvNodeSheetRow
{
    std::string label;
    std::string value;
    MvSheetCellKind kind = MvSheetCellKind::Text;
    bool readOnly = false;
    bool italic = false;
    std::vector<std::string> choices;
};

// What became of a finished cell edit.
struct MvSheetEditOutcome
{
    bool restore = false;    // put the text the cell had back
    std::string restoreText;  // non-empty: show this instead (the old name)
    std::string caption;      // a message to show, when not empty
    std::string message;
    bool warning = false;
};

// The copied values, shared by every node sheet of the process.
struct MvNodeSheetClipboard
{
    float minimum = 0.0f;
    float maximum = 1.0f;
    int32_t operation = 0;  // -1: the operation is not pasted
};

class MvNodePropertySheetModel
{
public:
    static constexpr int kFixedRows = 4;
    static constexpr float kNoClipboard = -2147483648.0f;

    static const char* GetInputOperationName(int32_t operation);
    static MvNodeSheetClipboard& GetClipboard();

    void SetFaceGraph(MvFaceGraph* graph) { m_graph = graph; }
    MvFaceGraph* GetFaceGraph() const { return m_graph; }
    void SetCommands(MvCommandExecutor* commands) { m_commands = commands; }
    void SetSelection(const MvArray<MvName>& names);
    const std::vector<MvName>& GetSelection() const { return m_selected; }

    // Rebuilds the rows from the graph and the selection.
    void Refresh();
    const std::vector<MvNodeSheetRow>& GetRows() const { return m_rows; }
    bool IsEditable() const { return !m_selected.empty(); }
    // True while a user-property line runs: the graph change it causes
    // must not rebuild the rows under the editor.
    bool IsRunningPropertyCommand() const { return m_runningProperty; }

    // The common value of field 0 (minimum), 1 (maximum) or 2 (operation)
    // of the selected nodes, or "" when they differ.
    std::string GetCommonValue(int field) const;

    MvSheetEditOutcome OnCellChange(int row, const std::string& text);

    void Copy();
    bool CanPaste() const { return GetClipboard().minimum != kNoClipboard; }
    void Paste();

    // The lines an edit of field 0, 1 or 2 (minimum, maximum, operation
    // text) sends for the selected nodes: one line, or a batch closed by
    // "execBatch -editednodes" for several.
    std::vector<std::string> BuildFieldLines(int field, const std::string& value) const;

private:
    MvFaceGraphNode* FindSelected(size_t index) const;
    MvFaceGraphNode* FindSingle() const;
    void Send(const std::vector<std::string>& lines);

    MvFaceGraph* m_graph = nullptr;
    MvCommandExecutor* m_commands = nullptr;
    std::vector<MvName> m_selected;
    std::vector<MvNodeSheetRow> m_rows;
    bool m_runningProperty = false;
};

MV_NAMESPACE_END
