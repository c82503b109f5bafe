/*
 * Gathers typed shell lines into a buffer, compiles it after each line and runs it once it is
 * complete. Enter drives this through the m_compile callback, first with run false to judge the
 * buffer and then, through Run, with run true. Lines starting with "%" go into a separate command
 * list that the buffer refers to by index, so buffer and list must be filled and cleared together.
 * MvRunPythonShellBuffer matches the callback's signature and binds that list in __main__ before
 * executing.
 */
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "python/MvPythonShellInput.h"

#include <algorithm>
#include <cctype>

#include "python/MvPythonLock.h"

MV_NAMESPACE_BEGIN

namespace {

std::string DropLeading(const std::string& text, const char* blanks)
{
    const size_t first = text.find_first_not_of(blanks);
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A prefix test, so "exit()" and "quit now" both match, and so does a longer word such as
// "exitcode".
bool StartsWithExit(const std::string& text)
{
    return text.size() >= 4 && (text.compare(0, 4, "exit") == 0 || text.compare(0, 4, "quit") == 0);
}

}  // namespace

bool MvPythonShellInput::IsExitRequest(const std::string& text, bool command)
{
    std::string test = Lower(DropLeading(text, " \t"));
    if (!command)
    {
        // The command text of an issueCommand call, past its opening quote.
        const size_t call = test.rfind("issuecommand(");
        if (call != std::string::npos)
        {
            // 13 is the length of "issuecommand(". For MvStudio.issueCommand("exit") the call is
            // found at 9, the text from 22 is "exit") with its quote, and dropping the quote
            // leaves a match.
            test = DropLeading(test.substr(call + 13), " \t");
            if (!test.empty() && (test[0] == '"' || test[0] == '\''))
                test = DropLeading(test.substr(1), " \t");
        }
    }
    return StartsWithExit(test);
}

MvPythonShellInput::Outcome MvPythonShellInput::Enter(const std::string& typed)
{
    Outcome outcome;
    // Only spaces go; leading tabs are kept because they are the block's indentation. A second
    // copy without tabs serves to spot blank lines and "%".
    const std::string line = DropLeading(typed, " ");
    const std::string bare = DropLeading(line, " \t");
    if (bare.empty())
    {
        // A blank line ends an open block and runs it; outside a block it does nothing.
        if (m_continuation)
        {
            Run();
            outcome.ran = true;
        }
        return outcome;
    }
    const bool command = bare[0] == '%';
    const std::string text = command ? line.substr(line.find('%') + 1) : line;
    if (IsExitRequest(text, command))
    {
        // Also throws away a block that was being typed. The refused line does not enter the
        // history.
        Reset();
        outcome.refused = true;
        return outcome;
    }
    if (command)
    {
        // The index is taken before the push, so it names the entry added next. A first line of
        // tab, "%", "save" becomes a tab and MvStudio.issueCommand(_MvShellCommands[0]).
        m_buffer += line.substr(0, line.find('%')) + "MvStudio.issueCommand(" + kCommandListName + "[" +
                    std::to_string(m_commands.size()) + "])\n";
        m_commands.push_back(text);
    }
    else
        m_buffer += line + "\n";
    m_history.push_back(line);
    m_historyIndex = static_cast<int32_t>(m_history.size());

    switch (m_compile(m_buffer, m_commands, false))
    {
    case MvShellLineResult::Incomplete:
        m_continuation = true;
        ++m_blockDepth;
        break;
    case MvShellLineResult::Error:
        Reset();
        break;
    default:
        // Inside a block, complete code still waits for the blank line, since more lines may
        // follow.
        if (!m_continuation)
        {
            Run();
            outcome.ran = true;
        }
        break;
    }
    return outcome;
}

void MvPythonShellInput::Run()
{
    // Runs before Reset, as the callback reads both members by reference. The buffer is dropped
    // whatever the result.
    m_compile(m_buffer, m_commands, true);
    Reset();
}

void MvPythonShellInput::Reset()
{
    m_buffer.clear();
    m_commands.clear();
    m_continuation = false;
    m_blockDepth = 0;
}

std::string MvPythonShellInput::PromptText() const
{
    if (!m_continuation)
        return ">>> ";
    return "... " + std::string(static_cast<size_t>(m_blockDepth), '\t');
}

void MvPythonShellInput::CloseBlockLevel()
{
    if (m_blockDepth > 0)
        --m_blockDepth;
}

bool MvPythonShellInput::ShowHistory(bool older, std::string& entry)
{
    const int32_t count = static_cast<int32_t>(m_history.size());
    if (older)
    {
        if (m_historyIndex > 0)
            --m_historyIndex;
    }
    else if (m_historyIndex < count - 1)
        ++m_historyIndex;
    // True only on a real entry. Right after Enter the index is one past the end, so Down changes
    // nothing and Up shows the latest line.
    if (m_historyIndex >= count)
        return false;
    entry = m_history[static_cast<size_t>(m_historyIndex)];
    return true;
}

MvShellLineResult MvRunPythonShellBuffer(const std::string& buffer, const std::vector<std::string>& commands, bool run)
{
    // Compiling does not look names up, so the list is bound only for a run.
    if (run && !commands.empty())
    {
        MvPythonLock lock;
        PyObject* list = PyList_New(0);
        for (const std::string& command : commands)
        {
            // "replace" keeps badly encoded text from failing the whole run.
            PyObject* text = list ? PyUnicode_DecodeUTF8(command.data(), static_cast<Py_ssize_t>(command.size()),
                                                         "replace")
                                  : nullptr;
            if (!text || PyList_Append(list, text) != 0)
            {
                Py_XDECREF(text);
                Py_XDECREF(list);
                MvPython::PrintError();
                return MvShellLineResult::Error;
            }
            // The list holds its own reference.
            Py_DECREF(text);
        }
        PyObject* main = PyImport_AddModule("__main__");  // borrowed
        // The buffer calls MvStudio by name, imported or not.
        PyObject* studio = PyImport_ImportModule("MvStudio");
        const bool bound = main && studio && PyObject_SetAttrString(main, "MvStudio", studio) == 0 &&
                           PyObject_SetAttrString(main, MvPythonShellInput::kCommandListName, list) == 0;
        Py_XDECREF(studio);
        Py_DECREF(list);
        if (!bound)
        {
            MvPython::PrintError();
            return MvShellLineResult::Error;
        }
    }
    return MvPython::ExecuteShellLine(MvString(buffer.c_str()), run);
}

MV_NAMESPACE_END
