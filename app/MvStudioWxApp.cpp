/*
 * Formats a failed toolkit assertion as one console warning, with its texts converted to UTF-8.
 */
#include "app/MvStudioWxApp.h"

#include "console/MvConsoleLog.h"

MV_NAMESPACE_BEGIN

namespace {

std::string Utf8(const wxChar* text)
{
    // A null text, as for an assertion without a message, becomes an empty string.
    return text ? std::string(wxString(text).utf8_str()) : std::string();
}

}  // namespace

void MvStudioWxApp::OnAssertFailure(const wxChar* file, int line, const wxChar* function, const wxChar* condition,
                                    const wxChar* message)
{
    MvConsoleWarn("wxWidgets Assertion Failed: %s(%d): assert \"%s\" failed in %s: %s", Utf8(file).c_str(), line,
                  Utf8(condition).c_str(), Utf8(function).c_str(), Utf8(message).c_str());
}

MV_NAMESPACE_END
