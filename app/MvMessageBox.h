#pragma once
// The studio's message box and modal prompts as free functions over the
// process's toolkit (the windowed one once a toolkit application and a
// display exist, else none) with the torn-off panes' stay-on-top state
// suspended while they are open. What is shown, logged and answered is
// MvPrompts's.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// The toolkit's style bits and answers the studio uses.
enum MvMessageBoxStyle : int32_t
{
    MBS_Centre = 0x1,
    MBS_Yes = 0x2,
    MBS_OK = 0x4,
    MBS_No = 0x8,
    MBS_Cancel = 0x10,
    MBS_IconExclamation = 0x100,
    MBS_IconError = 0x200,
    MBS_IconQuestion = 0x400,
    MBS_IconInformation = 0x800
};

enum MvMessageBoxResult : int32_t
{
    MBR_Yes = 2,
    MBR_OK = 4,
    MBR_No = 8,
    MBR_Cancel = 16,
    MBR_NotShown = 5100  // the toolkit's OK id
};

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
std::vector<std::string> MvGetMultipleChoices(const std::string& message, const std::string& caption,
                                              const std::vector<std::string>& choices);
void MvBell();
std::string MvSelectAudioFile();
std::string MvSelectAudioFolder();

MV_NAMESPACE_END
