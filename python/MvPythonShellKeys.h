#pragma once
// The Python shell's key rules without a window: what a key does given
// the caret against the prompt end, so the text before the prompt stays
// read-only, Home and Left stop at the prompt, Up and Down walk the
// history, Return enters the line and pastes keep only their first line.
// The view maps the toolkit's key codes to these keys and carries out the
// decision.

#include <cstdint>
#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

enum class MvShellKey
{
    Home,
    Left,
    Backspace,
    Return,
    Up,
    Down,
    Insert,
    LetterV,
    LetterX,
    Other
};

struct MvShellKeyPress
{
    MvShellKey key = MvShellKey::Other;
    bool control = false;
    bool shift = false;
    int64_t caret = 0;
    int64_t promptEnd = 0;
    bool hasSelection = false;
    // The caret's line holds nothing but its prompt and blanks.
    bool lineBlank = false;
    int32_t blockDepth = 0;
};

enum class MvShellKeyAction
{
    None,
    Cut,
    Paste,
    HistoryOlder,
    HistoryNewer,
    Enter
};

struct MvShellKeyDecision
{
    // Caret to the prompt end (with the bar brought up to date and the
    // input style selected) before anything else.
    bool toPromptEnd = false;
    MvShellKeyAction action = MvShellKeyAction::None;
    // Backspace over an empty indented line closes one block level.
    bool closeBlockLevel = false;
    // The toolkit's own handling of the key runs.
    bool passOn = false;
};

MvShellKeyDecision MvDecideShellKey(const MvShellKeyPress& press);

// Pasted text up to its first carriage return or line feed; cut tells
// whether anything was dropped.
std::string MvFirstPastedLine(const std::string& text, bool& cut);

MV_NAMESPACE_END
