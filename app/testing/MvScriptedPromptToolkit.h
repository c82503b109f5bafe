#pragma once
// Test helper: a prompt toolkit that answers every box and prompt from a
// script and records each call, so no test waits on a modal window. Hand it
// to the studio's boxes with MvScopedPromptToolkit, or to an MvPrompts.

#include <string>
#include <vector>

#include "app/MvPromptToolkit.h"
#include "console/MvMessageBoxStyle.h"

namespace MvTesting {

namespace Mien = KelbruEnt::Mien;

// Answers from a script and records every call.
class MvScriptedPromptToolkit : public Mien::MvPromptToolkit
{
public:
    int32_t MessageBox(const std::string& message, const std::string& caption, int32_t style, int x, int y) override
    {
        calls.push_back("box " + caption + "|" + message + "|" + std::to_string(style) + "|" + std::to_string(x) + "," +
                        std::to_string(y));
        return answer;
    }
    std::string GetText(const std::string& message, const std::string&, const std::string&, int, int, bool,
                        bool password) override
    {
        calls.push_back(std::string(password ? "password " : "text ") + message);
        return text;
    }
    std::string DirSelector(const std::string& message, const std::string&, int32_t, int, int) override
    {
        calls.push_back("dir " + message);
        return text;
    }
    std::string FileSelector(const std::string& message, const std::string&, const std::string&, const std::string&,
                             const std::string&, int32_t flags, int, int) override
    {
        calls.push_back("file " + message + "|" + std::to_string(flags));
        return text;
    }
    std::string GetSingleChoice(const std::string& message, const std::string&,
                                const std::vector<std::string>&) override
    {
        calls.push_back("single " + message);
        return text;
    }
    int GetMultipleChoices(std::vector<int>& selections, const std::string& message, const std::string&,
                           const std::vector<std::string>&) override
    {
        calls.push_back("multiple " + message);
        preselected = selections;
        selections = ticked;
        return multipleResult;
    }
    std::string FileDialog(const std::string& title, const std::string& folder, const std::string& wildcard) override
    {
        calls.push_back("filedialog " + title + "|" + folder + "|" + wildcard);
        return text;
    }
    std::string DirDialog(const std::string& title, const std::string& folder, int32_t style) override
    {
        calls.push_back("dirdialog " + title + "|" + folder + "|" + std::to_string(style));
        return text;
    }
    void Bell() override { calls.push_back("bell"); }

    int32_t answer = Mien::MBR_Yes;
    std::string text = "typed";
    std::vector<int> ticked;
    // What the last multiple-choice dialog opened with ticked.
    std::vector<int> preselected;
    int multipleResult = 0;
    std::vector<std::string> calls;
};

}  // namespace MvTesting
