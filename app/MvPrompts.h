#pragma once
// The studio's message boxes and modal prompts over a toolkit. Every box and
// prompt suspends the torn-off panes' stay-on-top state while it is open. A
// box nobody can answer (command-line mode, a batch analysis, g_unattended
// on) follows the message-box contract (console/MvMessageBoxStyle.h): not
// shown unless it is a Yes/No question, logged by icon, the default answer.
// Prompts are always shown. Without a toolkit (no window system) nothing
// can be shown: boxes, questions too, take the contract's unshown road;
// prompts answer as cancelled.

#include <cstdint>
#include <string>
#include <vector>

#include "app/MvMessageBox.h"
#include "app/MvPromptToolkit.h"
#include "app/MvStayOnTopSuspension.h"

MV_NAMESPACE_BEGIN

// The audio folder dialog's style: the toolkit's default with
// wxDD_DIR_MUST_EXIST.
constexpr int32_t kMvAudioFolderDialogStyle = 0x20001A40;

class MvPrompts
{
public:
    // toolkit may be null; neither is owned.
    MvPrompts(MvPromptToolkit* toolkit, MvStayOnTopSuspension& stayOnTop) : m_toolkit(toolkit), m_stayOnTop(stayOnTop)
    {
    }

    int32_t MessageBox(const std::string& message, const std::string& caption, int32_t style, int x = -1,
                       int y = -1);
    std::string GetTextFromUser(const std::string& message, const std::string& caption,
                                const std::string& defaultValue, int x = -1, int y = -1, bool centre = true);
    std::string GetPasswordFromUser(const std::string& message, const std::string& caption,
                                    const std::string& defaultValue, int x = -1, int y = -1, bool centre = true);
    std::string DirSelector(const std::string& message, const std::string& defaultPath, int32_t style = 0,
                            int x = -1, int y = -1);
    std::string FileSelector(const std::string& message, const std::string& defaultPath,
                             const std::string& defaultFile, const std::string& defaultExtension,
                             const std::string& wildcard, int32_t flags, int x = -1, int y = -1);
    std::string GetSingleChoice(const std::string& message, const std::string& caption,
                                const std::vector<std::string>& choices);
    // The chosen strings in the dialog's order; empty when cancelled. The
    // dialog opens with the preselected indexes ticked.
    std::vector<std::string> GetMultipleChoices(const std::string& message, const std::string& caption,
                                                const std::vector<std::string>& choices,
                                                const std::vector<int>& preselected = {});
    void Bell();
    // The audio pickers start in the user's audio folder.
    std::string SelectAudioFile();
    std::string SelectAudioFolder();

private:
    MvPromptToolkit* m_toolkit;
    MvStayOnTopSuspension& m_stayOnTop;
};

// True when a box that is not a Yes/No question goes unshown: command-line
// mode, a batch analysis, or g_unattended on (a missing variable is off).
bool MvIsNobodyToAnswer();

// The audio picker's file-type filter: all supported types together (when
// there are two or more), each type, then all files.
std::string MvAudioFileFilter(const std::vector<std::string>& extensions, const std::vector<std::string>& names);

MV_NAMESPACE_END
