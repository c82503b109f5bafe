#pragma once
// The automatic-layout library: MvGraphLayout.so in the program folder,
// loaded by absolute path with immediate binding, its C entry "DoLayout"
// called with the shown face graph; it writes the positions into the nodes'
// layout records. Without the library or the entry nothing moves.

#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvFaceGraph;

enum class MvGraphLayoutResult
{
    Done,
    NoLibrary,
    NoEntry
};

// <program folder>/MvGraphLayout.so
std::string MvGraphLayoutPluginPath();
// Runs the library at this absolute path; error says why it did not.
MvGraphLayoutResult MvRunGraphLayoutPlugin(const std::string& path, MvFaceGraph* graph, std::string& error);
// The console line that says the layout is not available, and why.
std::string MvGraphLayoutUnavailableText(MvGraphLayoutResult result, const std::string& error);

MV_NAMESPACE_END
