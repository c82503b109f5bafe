/*
 * Turns each call of the prompt interface into a modal wxWidgets dialog and hands the answer back
 * as plain strings and numbers. The class has no fields, so one static instance can serve its
 * callers.
 */
#pragma once
// The modal boxes and prompts of wxWidgets. Texts cross with the C
// library's multibyte conversion (UTF-8 when that fails, as under the C
// locale).

#include "app/MvPromptToolkit.h"

MV_NAMESPACE_BEGIN

class MvWxPromptToolkit : public MvPromptToolkit
{
public:
    int32_t MessageBox(const std::string& message, const std::string& caption, int32_t style, int x,
                       int y) override;
    std::string GetText(const std::string& message, const std::string& caption, const std::string& defaultValue,
                        int x, int y, bool centre, bool password) override;
    std::string DirSelector(const std::string& message, const std::string& defaultPath, int32_t style, int x,
                            int y) override;
    // The default extension has two uses. With an empty wildcard, "wav" makes the filter "*.wav";
    // with a wildcard holding '|', the first filter whose pattern contains it is preselected. A
    // cancelled dialog gives an empty string.
    std::string FileSelector(const std::string& message, const std::string& defaultPath,
                             const std::string& defaultFile, const std::string& defaultExtension,
                             const std::string& wildcard, int32_t flags, int x, int y) override;
    std::string GetSingleChoice(const std::string& message, const std::string& caption,
                                const std::vector<std::string>& choices) override;
    // The list goes both ways: its indices open ticked, and the ticks left at the close replace
    // them.
    int GetMultipleChoices(std::vector<int>& selections, const std::string& message, const std::string& caption,
                           const std::vector<std::string>& choices) override;
    std::string FileDialog(const std::string& title, const std::string& folder,
                           const std::string& wildcard) override;
    std::string DirDialog(const std::string& title, const std::string& folder, int32_t style) override;
    void Bell() override;
};

MV_NAMESPACE_END
