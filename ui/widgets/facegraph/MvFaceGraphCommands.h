#pragma once
// The console command lines the face graph canvas sends. Node and type
// names go in quoted and, for names, also inside "|" lists: a name holding
// a double quote, a vertical bar, a semicolon or a control character is
// refused (nothing is built) rather than pasted into the line.

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/core/MvName.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

namespace MvFaceGraphCommands {

inline constexpr const char* kLinkFailedText = "Link creation failed.  Please refer to the Logs tab for details.";

// A name the canvas may put into a line.
bool IsSafeNodeName(const MvString& name);

// suffix: "", " -add" or " -remove".
std::optional<MvString> SelectNode(const MvName& node, const char* suffix = "");
// The names joined with "|"; empty optional for an empty or unsafe list.
std::optional<MvString> SelectNodes(const std::vector<MvName>& nodes);
MvString ClearNodeSelection();
std::optional<MvString> SelectLink(const MvName& node1, const MvName& node2);
std::optional<MvString> Link(const MvName& from, const MvName& to);
std::optional<MvString> Unlink(const MvName& from, const MvName& to);
// One line for one node; for several "batch", a line each, "execBatch
// -removednodes". Empty when a name is unsafe or there is none.
std::vector<MvString> RemoveNodes(const std::vector<MvName>& nodes);
std::optional<MvString> AddNode(const MvString& nodeType, const MvString& name, int32_t x, int32_t y);
MvString Relayout();

}  // namespace MvFaceGraphCommands

MV_NAMESPACE_END
