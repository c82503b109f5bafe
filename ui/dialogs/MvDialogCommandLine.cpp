/*
 * Builds console lines by chained calls and sends them as a batch. A value that cannot be written
 * does not break the chain: the line is marked refused, later calls still run, and
 * MvSendDialogLines looks for that mark over the whole batch before it executes anything.
 */
#include "ui/dialogs/MvDialogCommandLine.h"

#include "console/MvVM.h"
#include "session/MvCommandLineValue.h"

MV_NAMESPACE_BEGIN

MvDialogCommandLine& MvDialogCommandLine::Word(const char* word)
{
    m_text += ' ';
    m_text += word;
    return *this;
}

MvDialogCommandLine& MvDialogCommandLine::Quoted(const char* option, const std::string& value)
{
    // Quoted into its own buffer first, so a refusal adds neither the option nor part of a value
    // to the line.
    MvString quoted;
    if (!MvAppendQuotedValue(quoted, MvString(value.data(), static_cast<uint32_t>(value.size()))))
    {
        Refuse(value);
        return *this;
    }
    Word(option);
    m_text.append(quoted.GetData(), quoted.Length());
    return *this;
}

MvDialogCommandLine& MvDialogCommandLine::QuotedList(const char* option, const std::vector<std::string>& items)
{
    std::string joined;
    for (const std::string& item : items)
    {
        // "|" separates the items: one inside an item would split it.
        if (item.empty() || item.find('|') != std::string::npos)
        {
            Refuse(item);
            return *this;
        }
        // Items are never empty here, so an empty joined text means the first item: "a" and "b"
        // give a|b.
        if (!joined.empty())
            joined += '|';
        joined += item;
    }
    return Quoted(option, joined);
}

void MvDialogCommandLine::Refuse(const std::string& value)
{
    // Keeps the first refused value for the message; the flag is separate because that value may
    // itself be an empty item.
    if (m_refused)
        return;
    m_refused = true;
    m_refusedValue = value;
}

bool MvHasRefusedLine(const std::vector<MvDialogCommandLine>& lines)
{
    for (const MvDialogCommandLine& line : lines)
        if (line.IsRefused())
            return true;
    return false;
}

bool MvSendDialogLines(MvCommandExecutor* commands, const std::vector<MvDialogCommandLine>& lines)
{
    if (!commands || lines.empty())
        return false;
    for (const MvDialogCommandLine& line : lines)
    {
        if (!line.IsRefused())
            continue;
        const MvString value(line.GetRefusedValue().data(), static_cast<uint32_t>(line.GetRefusedValue().size()));
        MvString message("The name \"");
        message += MvPrintableCommandLineValue(value);
        message += "\" cannot be put into a console command; nothing was changed.";
        MvVM::PrintError(message, true);
        return false;
    }
    // Each line overwrites the result, and a failing line does not stop the ones after it.
    bool succeeded = false;
    for (const MvDialogCommandLine& line : lines)
        succeeded = commands->ExecuteCommand(MvString(line.GetText().data(), static_cast<uint32_t>(line.GetText().size())));
    return succeeded;
}

MV_NAMESPACE_END
