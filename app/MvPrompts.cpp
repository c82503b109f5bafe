#include "app/MvPrompts.h"

#include "analysis/audio/MvAudioFileFormats.h"
#include "app/MvStudioApp.h"
#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"

MV_NAMESPACE_BEGIN

namespace {

bool IsQuestion(int32_t style)
{
    return (style & MBS_Yes) != 0 && (style & MBS_No) != 0;
}

void PrintUnshown(const std::string& message, int32_t style)
{
    const MvString text(message.data(), static_cast<uint32_t>(message.size()));
    if (style & MBS_IconExclamation)
        MvVM::PrintWarning(text, true);
    else if (style & MBS_IconError)
        MvVM::PrintError(text, true);
    else
        MvVM::PrintInfo(text, false);
}

std::vector<std::string> ToStrings(const MvArray<MvString>& list)
{
    std::vector<std::string> out;
    for (uint32_t i = 0; i < list.Length(); ++i)
        out.emplace_back(list[i].GetData(), list[i].Length());
    return out;
}

}  // namespace

bool MvIsNobodyToAnswer()
{
    if (MvStudioApp::IsCommandLineMode() || MvStudioApp::IsNonInteractive())
        return true;
    MvConsoleVariable* unattended = MvVM::FindConsoleVariable(MvString("g_unattended"));
    return unattended && unattended->GetSwitch();
}

int32_t MvPrompts::MessageBox(const std::string& message, const std::string& caption, int32_t style, int x, int y)
{
    MvStayOnTopSuspended suspended(m_stayOnTop);
    if (!IsQuestion(style) && (MvIsNobodyToAnswer() || !m_toolkit))
    {
        PrintUnshown(message, style);
        return MBR_NotShown;
    }
    if (!m_toolkit)
    {
        // A question with no window system to ask it in.
        PrintUnshown(message, style);
        return (style & MBS_Cancel) ? MBR_Cancel : MBR_No;
    }
    return m_toolkit->MessageBox(message, caption, style, x, y);
}

std::string MvPrompts::GetTextFromUser(const std::string& message, const std::string& caption,
                                       const std::string& defaultValue, int x, int y, bool centre)
{
    MvStayOnTopSuspended suspended(m_stayOnTop);
    return m_toolkit ? m_toolkit->GetText(message, caption, defaultValue, x, y, centre, false) : std::string();
}

std::string MvPrompts::GetPasswordFromUser(const std::string& message, const std::string& caption,
                                           const std::string& defaultValue, int x, int y, bool centre)
{
    MvStayOnTopSuspended suspended(m_stayOnTop);
    return m_toolkit ? m_toolkit->GetText(message, caption, defaultValue, x, y, centre, true) : std::string();
}

std::string MvPrompts::DirSelector(const std::string& message, const std::string& defaultPath, int32_t style, int x,
                                   int y)
{
    MvStayOnTopSuspended suspended(m_stayOnTop);
    return m_toolkit ? m_toolkit->DirSelector(message, defaultPath, style, x, y) : std::string();
}

std::string MvPrompts::FileSelector(const std::string& message, const std::string& defaultPath,
                                    const std::string& defaultFile, const std::string& defaultExtension,
                                    const std::string& wildcard, int32_t flags, int x, int y)
{
    MvStayOnTopSuspended suspended(m_stayOnTop);
    if (!m_toolkit)
        return std::string();
    return m_toolkit->FileSelector(message, defaultPath, defaultFile, defaultExtension, wildcard, flags, x, y);
}

std::string MvPrompts::GetSingleChoice(const std::string& message, const std::string& caption,
                                       const std::vector<std::string>& choices)
{
    MvStayOnTopSuspended suspended(m_stayOnTop);
    return m_toolkit ? m_toolkit->GetSingleChoice(message, caption, choices) : std::string();
}

std::vector<std::string> MvPrompts::GetMultipleChoices(const std::string& message, const std::string& caption,
                                                       const std::vector<std::string>& choices)
{
    std::vector<int> selections;
    {
        MvStayOnTopSuspended suspended(m_stayOnTop);
        // A cancelled dialog may still report what was ticked before.
        if (!m_toolkit || m_toolkit->GetMultipleChoices(selections, message, caption, choices) < 0)
            selections.clear();
    }
    std::vector<std::string> chosen;
    for (int index : selections)
    {
        if (index >= 0 && static_cast<size_t>(index) < choices.size())
            chosen.push_back(choices[static_cast<size_t>(index)]);
    }
    return chosen;
}

void MvPrompts::Bell()
{
    if (m_toolkit)
        m_toolkit->Bell();
}

std::string MvPrompts::SelectAudioFile()
{
    const std::string filter = MvAudioFileFilter(ToStrings(MvAudioFileGetSupportedExtensions()),
                                                 ToStrings(MvAudioFileGetSupportedFormatNames()));
    MvStayOnTopSuspended suspended(m_stayOnTop);
    if (!m_toolkit)
        return std::string();
    return m_toolkit->FileDialog("Select an audio file", MvStudioApp::GetAudioDirectory(), filter);
}

std::string MvPrompts::SelectAudioFolder()
{
    MvStayOnTopSuspended suspended(m_stayOnTop);
    if (!m_toolkit)
        return std::string();
    return m_toolkit->DirDialog("Choose a folder", MvStudioApp::GetAudioDirectory(), kMvAudioFolderDialogStyle);
}

std::string MvAudioFileFilter(const std::vector<std::string>& extensions, const std::vector<std::string>& names)
{
    std::string filter;
    if (extensions.size() > 1)
    {
        std::string pattern;
        for (const std::string& extension : extensions)
            pattern += (pattern.empty() ? "*." : ";*.") + extension;
        filter += "All Supported Audio Files (" + pattern + ")|" + pattern + "|";
    }
    for (size_t i = 0; i < extensions.size(); ++i)
    {
        const std::string name = i < names.size() ? names[i] : extensions[i];
        filter += name + " (*." + extensions[i] + ")|*." + extensions[i] + "|";
    }
    return filter + "All Files (*.*)|*.*";
}

MV_NAMESPACE_END
