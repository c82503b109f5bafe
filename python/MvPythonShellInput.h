#pragma once
// The Python shell's line handling without a window: the lines of a block
// collected behind "... " prompts with a tab per open level, complete
// input run, console commands after "%", the refusal of exit and quit, and
// the history Up and Down walk. The view hands in each entered line (the
// text after the prompt) and writes the prompt it is told to.
//
// A console command is never rebuilt as Python source: its text stays a
// string that the run step passes to MvStudio.issueCommand as a str
// object; the source only names it by its place in the command list.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "python/MvPython.h"

MV_NAMESPACE_BEGIN

class MvPythonShellInput
{
public:
    // The name the buffer's source gives the list of command texts.
    static constexpr const char* kCommandListName = "_MvShellCommands";
    static constexpr const char* kRefusal = "Ouch! Don't do that in the Python shell, please.";

    // Compiles (run false) or runs the buffer; commands are the texts the
    // buffer names, in order.
    using Compile =
        std::function<MvShellLineResult(const std::string& buffer, const std::vector<std::string>& commands, bool run)>;

    explicit MvPythonShellInput(Compile compile) : m_compile(std::move(compile)) {}

    struct Outcome
    {
        bool refused = false;  // exit or quit: print the refusal
        bool ran = false;      // the buffer ran
    };
    // A line as typed after the prompt (its prompt already cut off).
    Outcome Enter(const std::string& typed);

    // ">>> ", or "... " and one tab per open level.
    std::string PromptText() const;
    bool IsContinuation() const { return m_continuation; }
    int32_t GetBlockDepth() const { return m_blockDepth; }
    // Backspace on a line that holds nothing but its indentation.
    void CloseBlockLevel();

    // The entry to show for Up (older) or Down (newer); false when the
    // text stays as it is.
    bool ShowHistory(bool older, std::string& entry);
    const std::vector<std::string>& GetHistory() const { return m_history; }
    const std::string& GetBuffer() const { return m_buffer; }

    // The text the exit check looks at: a command's own text, or for
    // Python the command text of an issueCommand call, lower-cased.
    static bool IsExitRequest(const std::string& text, bool command);

private:
    void Run();
    void Reset();

    Compile m_compile;
    std::string m_buffer;
    std::vector<std::string> m_commands;
    bool m_continuation = false;
    int32_t m_blockDepth = 0;
    std::vector<std::string> m_history;
    int32_t m_historyIndex = 0;
};

// The interpreter's side: the command texts become a list of str in
// __main__ under the buffer's name, then MvPython::ExecuteShellLine.
MvShellLineResult MvRunPythonShellBuffer(const std::string& buffer, const std::vector<std::string>& commands,
                                         bool run);

MV_NAMESPACE_END
