#pragma once
// The studio's message box and modal prompts as free functions over the
// process's toolkit (the windowed one once a toolkit application and a
// display exist, else none) with the torn-off panes' stay-on-top state
// suspended while they are open. What is shown, logged and answered is the
// message-box contract's (console/MvMessageBoxStyle.h), applied by MvPrompts.

#include <cstdint>
#include <string>
#include <vector>

#include "console/MvMessageBoxStyle.h"
#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// The toolkit's file-dialog flags.
enum MvFileSelectorFlags : int32_t
{
    FSF_Open = 0x1,
    FSF_Save = 0x2,
    FSF_OverwritePrompt = 0x4,
    FSF_FileMustExist = 0x10
};

class MvPromptToolkit;

// The windowed toolkit when a toolkit application and a display exist.
MvPromptToolkit* MvGetWindowedPromptToolkit();

// For its lifetime the studio's boxes and prompts go to the given toolkit
// (tests answer them from a script, so no test ever waits on a modal
// window); they nest.
class MvScopedPromptToolkit
{
public:
    explicit MvScopedPromptToolkit(MvPromptToolkit* toolkit);
    ~MvScopedPromptToolkit();
    MvScopedPromptToolkit(const MvScopedPromptToolkit&) = delete;
    MvScopedPromptToolkit& operator=(const MvScopedPromptToolkit&) = delete;

private:
    MvPromptToolkit* m_previous;
};

// x, y of -1: the toolkit's placement. Boxes and prompts have no parent
// window yet: they open over whatever window is active.
int32_t MvMessageBox(const std::string& message, const std::string& caption, int32_t style, int x = -1, int y = -1);
std::string MvGetTextFromUser(const std::string& message, const std::string& caption,
                              const std::string& defaultValue, int x = -1, int y = -1, bool centre = true);
std::string MvGetPasswordFromUser(const std::string& message, const std::string& caption,
                                  const std::string& defaultValue, int x = -1, int y = -1, bool centre = true);
std::string MvDirSelector(const std::string& message, const std::string& defaultPath, int32_t style = 0, int x = -1,
                          int y = -1);
std::string MvFileSelector(const std::string& message, const std::string& defaultPath, const std::string& defaultFile,
                           const std::string& defaultExtension, const std::string& wildcard, int32_t flags,
                           int x = -1, int y = -1);
std::string MvGetSingleChoice(const std::string& message, const std::string& caption,
                              const std::vector<std::string>& choices);
// The dialog opens with the preselected indexes ticked.
std::vector<std::string> MvGetMultipleChoices(const std::string& message, const std::string& caption,
                                              const std::vector<std::string>& choices,
                                              const std::vector<int>& preselected = {});
void MvBell();
std::string MvSelectAudioFile();
std::string MvSelectAudioFolder();

MV_NAMESPACE_END
