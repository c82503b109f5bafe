/*
 * Builds the console lines that select, link, add and remove face graph nodes, and sends none of
 * them. A line grows piece by piece, and each name passes a check before it is quoted in. The
 * first refused name makes the builder give back an empty optional, or an empty list for removals,
 * so a caller never receives half a line. The functions share no state and need no order of calls.
 */
#include "ui/widgets/facegraph/MvFaceGraphCommands.h"

#include <string>

#include "session/MvCommandLineValue.h"

MV_NAMESPACE_BEGIN

namespace MvFaceGraphCommands {

namespace {

// The check runs before the append, so a name that fails it leaves line unchanged.
bool AppendName(MvString& line, const MvName& name)
{
    return IsSafeNodeName(name.GetAsString()) && MvAppendQuotedValue(line, name.GetAsString());
}

MvString Number(int32_t value)
{
    return MvString(std::to_string(value).c_str());
}

}  // namespace

bool IsSafeNodeName(const MvString& name)
{
    // The bar separates names in the list SelectNodes builds: a node called a|b would be read
    // there as two nodes.
    for (const char* p = name.GetData(); *p; ++p)
        if (*p == '|')
            return false;
    return MvIsSafeCommandLineValue(name);
}

std::optional<MvString> SelectNode(const MvName& node, const char* suffix)
{
    MvString line("select -type \"node\" -names");
    if (node == MvName() || !AppendName(line, node))
        return std::nullopt;
    line += " -nozoom";
    line += suffix;
    return line;
}

std::optional<MvString> SelectNodes(const std::vector<MvName>& nodes)
{
    if (nodes.empty())
        return std::nullopt;
    MvString joined;
    for (size_t i = 0; i < nodes.size(); ++i)
    {
        if (!IsSafeNodeName(nodes[i].GetAsString()))
            return std::nullopt;
        if (i > 0)
            joined += "|";
        joined += nodes[i].GetAsString();
    }
    MvString line("select -type \"node\" -names");
    // Quotes the joined list once, so A and B become "A|B". AppendName would not do here, as it
    // refuses the bars just put in; that is why the loop checks each name beforehand.
    if (!MvAppendQuotedValue(line, joined))
        return std::nullopt;
    line += " -nozoom";
    return line;
}

MvString ClearNodeSelection()
{
    return MvString("select -type \"node\" -clear -nozoom");
}

std::optional<MvString> SelectLink(const MvName& node1, const MvName& node2)
{
    MvString line("select -type \"link\" -node1");
    if (!AppendName(line, node1))
        return std::nullopt;
    line += " -node2";
    if (!AppendName(line, node2))
        return std::nullopt;
    line += " -nozoom";
    return line;
}

std::optional<MvString> Link(const MvName& from, const MvName& to)
{
    MvString line("graph -link -from");
    if (!AppendName(line, from))
        return std::nullopt;
    line += " -to";
    if (!AppendName(line, to))
        return std::nullopt;
    line += " -linkfn \"linear\"";
    return line;
}

std::optional<MvString> Unlink(const MvName& from, const MvName& to)
{
    MvString line("graph -unlink -from");
    if (!AppendName(line, from))
        return std::nullopt;
    line += " -to";
    if (!AppendName(line, to))
        return std::nullopt;
    return line;
}

std::vector<MvString> RemoveNodes(const std::vector<MvName>& nodes)
{
    std::vector<MvString> lines;
    for (const MvName& node : nodes)
    {
        MvString line("graph -removenode -name");
        if (!AppendName(line, node))
            return {};
        lines.push_back(line);
    }
    // Three nodes give five lines: the opening one, three removals and the closing one.
    if (lines.size() > 1)
    {
        lines.insert(lines.begin(), MvString("batch"));
        lines.push_back(MvString("execBatch -removednodes"));
    }
    return lines;
}

std::optional<MvString> AddNode(const MvString& nodeType, const MvString& name, int32_t x, int32_t y)
{
    MvString line("graph -addnode -nodetype");
    if (!IsSafeNodeName(nodeType) || !MvAppendQuotedValue(line, nodeType))
        return std::nullopt;
    line += " -name";
    if (name.IsEmpty() || !IsSafeNodeName(name) || !MvAppendQuotedValue(line, name))
        return std::nullopt;
    line += " -nodex ";
    line += Number(x);
    line += " -nodey ";
    line += Number(y);
    return line;
}

MvString Relayout()
{
    return MvString("graph -layout");
}

}  // namespace MvFaceGraphCommands

MV_NAMESPACE_END
