#pragma once
// The GUI toolkit's modal boxes and prompts as the studio calls them, with
// narrow texts. MvWxPromptToolkit is the windowed one; tests script their
// own.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvPromptToolkit
{
public:
    virtual ~MvPromptToolkit() = default;

    // The toolkit's answer code (wxYES, wxOK, wxNO, wxCANCEL). x, y of -1:
    // the toolkit's placement.
    virtual int32_t MessageBox(const std::string& message, const std::string& caption, int32_t style, int x,
                               int y) = 0;
    // Empty when cancelled.
    virtual std::string GetText(const std::string& message, const std::string& caption,
                                const std::string& defaultValue, int x, int y, bool centre, bool password) = 0;
    virtual std::string DirSelector(const std::string& message, const std::string& defaultPath, int32_t style,
                                    int x, int y) = 0;
    virtual std::string FileSelector(const std::string& message, const std::string& defaultPath,
                                     const std::string& defaultFile, const std::string& defaultExtension,
                                     const std::string& wildcard, int32_t flags, int x, int y) = 0;
    virtual std::string GetSingleChoice(const std::string& message, const std::string& caption,
                                        const std::vector<std::string>& choices) = 0;
    // Opens with the indexes in selections ticked; answers the ticked
    // indexes in the dialog's order and their count, or -1 when cancelled
    // (the selection may then hold the ticks of before).
    virtual int GetMultipleChoices(std::vector<int>& selections, const std::string& message,
                                   const std::string& caption, const std::vector<std::string>& choices) = 0;
    // An open-file dialog and a folder dialog; empty unless ended with OK.
    virtual std::string FileDialog(const std::string& title, const std::string& folder,
                                   const std::string& wildcard) = 0;
    virtual std::string DirDialog(const std::string& title, const std::string& folder, int32_t style) = 0;
    virtual void Bell() = 0;
};

MV_NAMESPACE_END
