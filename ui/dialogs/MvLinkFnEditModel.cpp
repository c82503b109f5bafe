/*
 * Binds to the link between two nodes and turns it into text rows for editing, then turns those
 * rows into a formula, plot input or command line. SetLink has to run first, since the other
 * instance methods read the names, function and parameter values it stores. The rows are not kept
 * here: callers hold the edited text and hand it back to GetDescription, GetPlotInput and
 * BuildCommand. An edit leaves the model as the text BuildCommand returns.
 */
#include "ui/dialogs/MvLinkFnEditModel.h"

#include <charconv>
#include <cmath>

#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvLinkFn.h"
#include "ui/dialogs/MvDialogCommandLine.h"
#include "ui/dialogs/MvListSortDirection.h"

MV_NAMESPACE_BEGIN

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // An empty search text matches at every position, so the loop below would never end.
    if (from.empty())
        return;
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos)
    {
        text.replace(at, from.size(), to);
        // Continuing after the inserted text keeps it from being matched again. A source node
        // named "x" replaces " x " with itself, which would otherwise repeat forever.
        at += to.size();
    }
}

std::string FormatTwoDecimals(float value)
{
    // The largest float has 39 digits before the point, so sign, point and decimals fit easily.
    // to_chars writes no terminating zero, hence the length taken from result.ptr.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
}

}  // namespace

MvLinkFnEditModel::MvLinkFnEditModel(MvFaceGraph* graph) : m_graph(graph) {}

std::vector<std::string> MvLinkFnEditModel::GetOfferedFunctions()
{
    std::vector<std::string> names;
    // Positions in the result follow registration order with skipped entries left out, so they are
    // not GetLinkFn indices.
    for (uint32_t i = 0; i < MvLinkFn::GetNumLinkFns(); ++i)
        if (const MvLinkFn* function = MvLinkFn::GetLinkFn(i); function && function->GetType() != 0)
            names.emplace_back(function->GetNameAsCstr());
    return names;
}

// Applies the same type test as GetOfferedFunctions to a single name; null stands for an empty,
// unknown or type 0 function.
const MvLinkFn* MvLinkFnEditModel::Offered(const std::string& function)
{
    if (function.empty())
        return nullptr;
    const MvLinkFn* found = MvLinkFn::FindLinkFn(MvName(function.c_str()));
    return found && found->GetType() != 0 ? found : nullptr;
}

bool MvLinkFnEditModel::SetLink(const std::string& first, const std::string& second)
{
    // Everything from the previous link is cleared before the search, so a failed call cannot
    // leave old values behind for GetRows.
    m_hasLink = false;
    // Until a link is found the names stay as given, the second as the source.
    m_destination = first;
    m_source = second;
    m_linkFunction.clear();
    m_params.clear();
    if (!m_graph)
        return false;
    MvFaceGraphNode* destination = nullptr;
    MvFaceGraphNode* source = nullptr;
    m_graph->FindLinkEnds(MvName(first.c_str()), MvName(second.c_str()), destination, source);
    MvFaceGraphNodeLink link;
    if (!destination || !source || !m_graph->GetLink(MvName(first.c_str()), MvName(second.c_str()), link))
        return false;
    m_hasLink = true;
    // The roles now come from the nodes the graph reported, not from the order of the arguments.
    m_destination = destination->GetNameAsCstr();
    m_source = source->GetNameAsCstr();
    m_linkFunction = link.GetLinkFnName().GetAsCstr();
    const MvArray<float>& params = link.GetFunctionParameters();
    // The values are copied because link is a local that ends with this call.
    for (uint32_t i = 0; i < params.Length(); ++i)
        m_params.push_back(params[i]);
    return true;
}

// The index counts within GetOfferedFunctions, so a choice control has to be filled in that same
// order for it to fit.
int32_t MvLinkFnEditModel::GetInitialChoice() const
{
    const std::vector<std::string> offered = GetOfferedFunctions();
    const std::string lower = MvLowerCaseBytes(m_linkFunction);
    for (size_t i = 0; i < offered.size(); ++i)
        if (MvLowerCaseBytes(offered[i]) == lower)
            return static_cast<int32_t>(i);
    return -1;
}

std::vector<MvLinkFnParamRow> MvLinkFnEditModel::GetRows(const std::string& function) const
{
    std::vector<MvLinkFnParamRow> rows;
    // This looks the name up directly instead of through Offered, so a link with a type 0 function
    // still shows its parameters.
    const MvLinkFn* found = function.empty() ? nullptr : MvLinkFn::FindLinkFn(MvName(function.c_str()));
    if (!found)
        return rows;
    // Only the count is compared, not the function. A link holding two values passes them to any
    // chosen function with two parameters, while one with three starts from its defaults.
    const bool useLink = m_hasLink && m_params.size() == static_cast<size_t>(found->GetNumParams());
    for (int32_t i = 0; i < found->GetNumParams(); ++i)
        rows.push_back({found->GetParamName(i).GetData(),
                        FormatValue(useLink ? m_params[static_cast<size_t>(i)] : found->GetParamDefault(i))});
    return rows;
}

std::string MvLinkFnEditModel::GetDescription(const std::string& function,
                                              const std::vector<MvLinkFnParamRow>& rows) const
{
    if (!m_hasLink)
        return kNoLink;
    const MvLinkFn* found = Offered(function);
    if (!found)
        return "Deprecated link function: " + m_linkFunction;
    std::string text(found->GetDescription().GetData(), found->GetDescription().Length());
    // Parameter names are replaced before the node names go in, so a node name that contains a
    // parameter name stays intact. A cell "0.5" appears as 0.50.
    for (const MvLinkFnParamRow& row : rows)
        ReplaceAll(text, row.name, FormatTwoDecimals(ReadValue(row.value)));
    // The surrounding spaces restrict the match to a standalone x, leaving words such as "max"
    // alone.
    ReplaceAll(text, " x ", " " + m_source + " ");
    ReplaceAll(text, " y ", " " + m_destination + " ");
    return text;
}

MvLinkFnPlotInput MvLinkFnEditModel::GetPlotInput(const std::string& function,
                                                   const std::vector<MvLinkFnParamRow>& rows) const
{
    MvLinkFnPlotInput input;
    const MvLinkFn* found = Offered(function);
    if (!m_hasLink || !found || !m_graph)
        return input;
    input.function = found;
    for (const MvLinkFnParamRow& row : rows)
        input.parameters.push_back(ReadValue(row.value));
    // The model keeps names, not node pointers, so both ends are looked up again. If either is
    // gone, the function is still set but hasRanges stays false.
    const MvFaceGraphNode* source = m_graph->FindNode(MvName(m_source.c_str()));
    const MvFaceGraphNode* destination = m_graph->FindNode(MvName(m_destination.c_str()));
    if (source && destination)
    {
        input.hasRanges = true;
        input.xMin = source->GetMin();
        input.xMax = source->GetMax();
        input.yMin = destination->GetMin();
        input.yMax = destination->GetMax();
    }
    return input;
}

std::optional<std::string> MvLinkFnEditModel::BuildCommand(const std::string& function,
                                                           const std::vector<MvLinkFnParamRow>& rows) const
{
    if (!m_hasLink || !Offered(function))
        return std::nullopt;
    MvDialogCommandLine line("graph -editlink");
    line.Quoted("-from", m_source).Quoted("-to", m_destination).Quoted("-linkfn", function);
    if (!rows.empty())
    {
        std::string params;
        for (const MvLinkFnParamRow& row : rows)
        {
            if (!params.empty())
                params += '|';
            // The cell text goes in as typed, without passing through ReadValue. Rows a and b
            // might give a=0.500000|b=2.
            params += row.name + "=" + row.value;
        }
        line.Quoted("-linkfnparams", params);
    }
    // One refused piece drops the whole line, so no partial edit is returned.
    if (line.IsRefused())
        return std::nullopt;
    return line.GetText();
}

float MvLinkFnEditModel::ReadValue(const std::string& text)
{
    // from_chars accepts neither leading blanks nor a plus sign, so both are skipped by hand. It
    // stops at the first character that does not fit: " +2.5abc" reads as 2.5, while "abc" and the
    // out-of-range "1e99" give 0.
    size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t'))
        ++start;
    if (start < text.size() && text[start] == '+')
        ++start;
    float value = 0.0f;
    const auto result = std::from_chars(text.data() + start, text.data() + text.size(), value);
    return result.ec == std::errc() ? value : 0.0f;
}

std::string MvLinkFnEditModel::FormatValue(float value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return std::string(buffer, result.ptr);
}

MV_NAMESPACE_END
