#include "ui/controls/MvPluginLogView.h"

#include <fstream>
#include <string>
#include <vector>

MV_NAMESPACE_BEGIN

namespace {

// Read before the log opens the file for appending: the view shows what
// earlier runs wrote.
std::vector<std::string> ReadLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream file(path, std::ios::binary);
    std::string line;
    while (std::getline(file, line))
        lines.push_back(line);
    return lines;
}

// Narrow text is UTF-8; bytes that are not stay visible one by one.
wxString FromNarrow(const std::string& text)
{
    const wxString wide = wxString::FromUTF8(text.c_str());
    return wide.empty() && !text.empty() ? wxString::From8BitData(text.c_str()) : wide;
}

}  // namespace

wxIMPLEMENT_CLASS(MvPluginLogView, MvLogView);

MvPluginLogView::MvPluginLogView(wxWindow* parent, const std::string& name, const std::string& path,
                                 bool timestamps, wxWindowID id)
    : MvPluginLog(name, path, timestamps), MvLogView(parent, wxString::FromUTF8(path.c_str()), timestamps, id)
{
    for (const std::string& line : ReadLines(path))
        MvLogView::AppendText(FromNarrow(line));
}

void MvPluginLogView::Log(const std::string& text)
{
    const std::string line = FormatLine(text);
    WriteLine(line);
    AppendRawText(FromNarrow(line));
}

MV_NAMESPACE_END
