/*
 * Puts each box or prompt through the same steps: suspend the stay-on-top state, check that there
 * is a toolkit, then hand the call to it. Only message boxes also ask whether somebody is there to
 * answer; prompts depend on the toolkit alone. Without one, prompts return an empty result, the
 * same value a cancelled one gives, so callers cannot tell the two apart. The audio file picker
 * builds its filter from the supported formats.
 */
#include "app/MvPrompts.h"

#include "analysis/audio/MvAudioFileFormats.h"
#include "app/MvStringConversion.h"
#include "app/MvStudioApp.h"
#include "app/MvStudioOptions.h"
#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"

MV_NAMESPACE_BEGIN

bool MvIsNobodyToAnswer()
{
    // Either mode settles the answer before the console variable is looked up. The variable is
    // read on every call, so switching it takes effect at the next box.
    if (MvStudioApp::IsCommandLineMode() || MvStudioApp::IsNonInteractive())
        return true;
    MvConsoleVariable* unattended = MvVM::FindConsoleVariable(MvString("g_unattended"));
    return unattended && unattended->GetSwitch();
}

int32_t MvPrompts::MessageBox(const std::string& message, const std::string& caption, int32_t style, int x, int y)
{
    // A named local, so that it lasts until the function returns and covers the whole modal call;
    // an unnamed temporary would end on this line.
    MvStayOnTopSuspended suspended(m_stayOnTop);
    // Without a toolkit there is no window system to show anything in.
    if (!MvIsMessageBoxShown(style, m_toolkit != nullptr, MvIsNobodyToAnswer()))
        return MvAnswerUnshownMessageBox(MvToMvString(message), style);
    // Not checked for null here: this relies on MvIsMessageBoxShown answering false when told that
    // there is no toolkit.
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
    // The final true asks for password entry; otherwise this is the same toolkit call as
    // GetTextFromUser.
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
                                                       const std::vector<std::string>& choices,
                                                       const std::vector<int>& preselected)
{
    // Goes in as the ticks to open with and comes back as the user's ticks, hence a copy of the
    // caller's list.
    std::vector<int> selections = preselected;
    {
        // The inner block ends the suspension as soon as the dialog is closed, before the indexes
        // are turned into strings.
        MvStayOnTopSuspended suspended(m_stayOnTop);
        // A cancelled dialog may still report what was ticked before.
        if (!m_toolkit || m_toolkit->GetMultipleChoices(selections, message, caption, choices) < 0)
            selections.clear();
    }
    std::vector<std::string> chosen;
    for (int index : selections)
    {
        // Drops indexes outside the list, which a caller's preselection could bring in: with three
        // choices, {2, 5} yields only the third string. The sign is tested first because -1 cast
        // to size_t would be huge.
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
    const std::string filter = MvAudioFileFilter(MvToStdStrings(MvAudioFileGetSupportedExtensions()),
                                                 MvToStdStrings(MvAudioFileGetSupportedFormatNames()));
    MvStayOnTopSuspended suspended(m_stayOnTop);
    if (!m_toolkit)
        return std::string();
    return m_toolkit->FileDialog("Select an audio file", MvStudioOptions::GetAudioDirectory(), filter);
}

std::string MvPrompts::SelectAudioFolder()
{
    MvStayOnTopSuspended suspended(m_stayOnTop);
    if (!m_toolkit)
        return std::string();
    return m_toolkit->DirDialog("Choose a folder", MvStudioOptions::GetAudioDirectory(), kMvAudioFolderDialogStyle);
}

// Each entry is a label, "|", a pattern and "|". Extensions {"wav", "flac"} with names {"WAV"}
// give "All Supported Audio Files (*.wav;*.flac)|*.wav;*.flac|WAV (*.wav)|*.wav|flac
// (*.flac)|*.flac|" before the all-files entry.
std::string MvAudioFileFilter(const std::vector<std::string>& extensions, const std::vector<std::string>& names)
{
    std::string filter;
    // With a single extension the combined entry would only repeat that type's own.
    if (extensions.size() > 1)
    {
        std::string pattern;
        for (const std::string& extension : extensions)
            pattern += (pattern.empty() ? "*." : ";*.") + extension;
        filter += "All Supported Audio Files (" + pattern + ")|" + pattern + "|";
    }
    for (size_t i = 0; i < extensions.size(); ++i)
    {
        // Names pair with extensions by position; an extension beyond the end of the names serves
        // as its own label.
        const std::string name = i < names.size() ? names[i] : extensions[i];
        filter += name + " (*." + extensions[i] + ")|*." + extensions[i] + "|";
    }
    // GTK matches "*.*" only against names with a dot.
    return filter + "All Files (*.*)|*";
}

MV_NAMESPACE_END
