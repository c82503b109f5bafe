#pragma once
// The workspace toolbar above a 3D view without its window: the choice's
// rows, which controls are enabled, where the mode's controls go, the name
// proposal and check of the name prompt, and the new, copy, delete, label
// and keying actions on the workspace manager. The window supplies the
// prompt and the message boxes.

#include <functional>
#include <string>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvWorkspace;

enum MvWorkspaceToolbarId
{
    MvWorkspaceToolbarNew = 6299,
    MvWorkspaceToolbarCopy = 6302,
    MvWorkspaceToolbarDelete = 6303,
    MvWorkspaceToolbarShowLabels = 6304,
    MvWorkspaceToolbarChoice = 6312,
    MvWorkspaceToolbarKeyAll = 6319,
    MvWorkspaceToolbarPreviousKey = 6320,
    MvWorkspaceToolbarNextKey = 6321
};

struct MvWorkspaceToolbarEnabling
{
    bool choice = false;
    bool newWorkspace = false;
    bool copy = false;
    bool remove = false;
    bool showLabels = false;
    bool keyAll = false;
    bool previousKey = false;
    bool nextKey = false;
};

struct MvWorkspaceToolbarPlacement
{
    int id = 0;
    int x = 0;
};

class MvWorkspaceToolbarModel
{
public:
    static constexpr int kHeight = 27;
    static constexpr int kTop = 3;
    static constexpr int kChoiceX = 5;
    static constexpr int kNewX = kChoiceX + 127;
    static constexpr int kCopyX = kNewX + 22;
    static constexpr int kDeleteX = kCopyX + 22;
    static constexpr int kShowLabelsX = kDeleteX + 22;

    // (message, caption, proposal) → the entered text, empty on cancel.
    using Prompt = std::function<std::string(const std::string&, const std::string&, const std::string&)>;
    // (message, caption); an empty caption is the toolkit's default.
    using Message = std::function<void(const std::string&, const std::string&)>;
    // (message, caption) → yes.
    using Confirm = std::function<bool(const std::string&, const std::string&)>;

    // "<No Workspace>" and the manager's names while an actor is loaded.
    static std::vector<std::string> GetChoiceRows(bool actorLoaded);
    static MvWorkspaceToolbarEnabling GetEnabling(bool actorLoaded, int selectedRow, const std::string& selectedText);
    // The key buttons, in Animate mode only; the toolbar's width (kept as
    // it is in Visual Mapping, -1).
    static std::vector<MvWorkspaceToolbarPlacement> LayoutMode(int mode, int& width);
    // The first "Workspace N" (N up to 999) no workspace is named.
    static std::string ProposeName();
    // Names reach command lines and overlay names: no double quote,
    // vertical bar or control character.
    static bool IsSafeName(const std::string& name);

    void SetPrompt(Prompt prompt) { m_prompt = std::move(prompt); }
    void SetMessage(Message message) { m_message = std::move(message); }
    void SetConfirm(Confirm confirm) { m_confirm = std::move(confirm); }

    // A checked name from the prompt, or empty.
    std::string AskName();
    // Each returns the name added, or empty when nothing was added.
    std::string NewWorkspace(bool actorLoaded);
    std::string CopyWorkspace(bool actorLoaded, const MvWorkspace* current);
    bool DeleteWorkspace(bool actorLoaded, const std::string& selectedName);
    static void ToggleShowLabels();
    // Key all, previous key or next key on the current workspace; false
    // for another id or when there is nothing to act on.
    static bool RunKeyButton(int id, bool actorLoaded, MvWorkspace* current);

private:
    std::string AddNamed(const MvWorkspace& workspace, const char* refusalCaption);

    Prompt m_prompt;
    Message m_message;
    Confirm m_confirm;
};

MV_NAMESPACE_END
