/*
 * Builds console command lines piece by piece and sends them as a group. An append method given
 * text that cannot be quoted marks its line refused and keeps that text. Later calls may still add
 * to the line, so the refusal flag, not the text, decides whether it may go out. The sender looks
 * through the whole group before it runs the first line, so one refusal keeps the action from
 * being carried out halfway.
 */
#include "ui/widgets/facegraphpanels/MvPanelCommandLine.h"

#include <charconv>

#include "console/MvVM.h"
#include "session/MvCommandLineValue.h"

MV_NAMESPACE_BEGIN

bool MvIsSafePanelValue(const std::string& value)
{
    // The bar separates items inside one quoted argument, so it is ruled out here in addition to
    // what the general command line check rejects.
    if (value.find('|') != std::string::npos)
        return false;
    return MvIsSafeCommandLineValue(MvString(value.data(), static_cast<uint32_t>(value.size())));
}

std::string MvFormatPanelNumber(double value)
{
    // The longest finite double has 309 digits before the point; with sign, point and six decimals
    // that is 317 characters, so 400 is enough.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, 6);
    if (result.ec != std::errc())
        return "0.000000";
    // to_chars writes no terminating zero, so the string has to end at the returned pointer.
    return std::string(buffer, result.ptr);
}

MvPanelCommandLine& MvPanelCommandLine::Word(const std::string& word)
{
    m_text += ' ';
    m_text += word;
    return *this;
}

MvPanelCommandLine& MvPanelCommandLine::Quoted(const char* option, const std::string& value)
{
    if (!MvIsSafePanelValue(value))
    {
        // Refusing before the option is appended keeps the text free of an option without its
        // value.
        Refuse(value);
        return *this;
    }
    Word(option);
    m_text += " \"";
    m_text += value;
    m_text += '"';
    return *this;
}

MvPanelCommandLine& MvPanelCommandLine::QuotedList(const char* option, const std::vector<std::string>& items)
{
    // Items are joined apart from m_text, so a bad third item leaves nothing of the first two in
    // the line.
    std::string joined;
    for (const std::string& item : items)
    {
        if (item.empty() || !MvIsSafePanelValue(item))
        {
            Refuse(item);
            return *this;
        }
        // Empty items were refused above, so an empty joined text can only mean this is the first
        // item: b and A become b|A.
        if (!joined.empty())
            joined += '|';
        joined += item;
    }
    if (items.empty())
    {
        Refuse(std::string());
        return *this;
    }
    Word(option);
    m_text += " \"" + joined + '"';
    return *this;
}

MvPanelCommandLine& MvPanelCommandLine::QuotedPair(const char* option, const std::string& first,
                                                   const std::string& second)
{
    for (const std::string* part : {&first, &second})
        if (!MvIsSafePanelValue(*part))
        {
            Refuse(*part);
            return *this;
        }
    Word(option);
    m_text += " \"" + first + '|' + second + '"';
    return *this;
}

MvPanelCommandLine& MvPanelCommandLine::Number(const char* option, double value)
{
    Word(option);
    return Word(MvFormatPanelNumber(value));
}

void MvPanelCommandLine::Refuse(const std::string& value)
{
    // Only the first refused text is kept, and that is the one the console message shows.
    if (m_refused)
        return;
    m_refused = true;
    m_refusedValue = value;
}

bool MvHasRefusedPanelLine(const std::vector<MvPanelCommandLine>& lines)
{
    for (const MvPanelCommandLine& line : lines)
        if (line.IsRefused())
            return true;
    return false;
}

std::vector<std::string> MvPanelLineTexts(const std::vector<MvPanelCommandLine>& lines)
{
    std::vector<std::string> texts;
    for (const MvPanelCommandLine& line : lines)
        texts.push_back(line.GetText());
    return texts;
}

bool MvSendPanelLines(MvCommandExecutor* commands, const std::vector<MvPanelCommandLine>& lines)
{
    if (!commands || lines.empty())
        return false;
    // This pass must finish before anything is executed; checking inside the sending loop could
    // run a "batch" line and then stop before its "execBatch".
    for (const MvPanelCommandLine& line : lines)
    {
        if (!line.IsRefused())
            continue;
        const std::string& refused = line.GetRefusedValue();
        MvString message("The text \"");
        message += MvPrintableCommandLineValue(MvString(refused.data(), static_cast<uint32_t>(refused.size())));
        message += "\" cannot be put into a console command (no quotes, bars or control characters); "
                   "nothing was changed.";
        MvVM::PrintError(message, true);
        return false;
    }
    // The result of a command is not looked at here, so true means the lines were handed over, not
    // that they succeeded.
    for (const MvPanelCommandLine& line : lines)
        commands->ExecuteCommand(MvString(line.GetText().data(), static_cast<uint32_t>(line.GetText().size())));
    return true;
}

MV_NAMESPACE_END
