/*
 * Decides what a shell key press should do from the caret, the prompt end and the modifiers, and
 * cuts pasted text to one line. It changes nothing itself: the answer is a decision, and one with
 * no action and passOn false swallows the key.
 */
#include "python/MvPythonShellKeys.h"

MV_NAMESPACE_BEGIN

MvShellKeyDecision MvDecideShellKey(const MvShellKeyPress& press)
{
    MvShellKeyDecision decision;
    if (press.key == MvShellKey::Home)
    {
        decision.toPromptEnd = true;
        return decision;
    }
    int64_t caret = press.caret;
    // With Control (copy, select all) the caret may stay in the old text;
    // any other key would type there, so it goes to the prompt first.
    const bool allowed = caret >= press.promptEnd || press.control;
    if (!allowed)
    {
        // These three keys only bring the caret back; others go on from the prompt end, so a typed
        // letter lands in the input.
        decision.toPromptEnd = true;
        caret = press.promptEnd;
        if (press.key == MvShellKey::Backspace || press.key == MvShellKey::Return || press.key == MvShellKey::Left)
            return decision;
    }
    // False only when Control is held with the caret in the old text.
    const bool editable = caret >= press.promptEnd;
    if (press.control && press.key == MvShellKey::LetterX)
    {
        if (editable)
            decision.action = MvShellKeyAction::Cut;
        return decision;
    }
    if ((press.control && press.key == MvShellKey::LetterV) || (press.shift && press.key == MvShellKey::Insert))
    {
        // Never the toolkit's own paste: it would take every line.
        if (editable)
            decision.action = MvShellKeyAction::Paste;
        return decision;
    }
    switch (press.key)
    {
    case MvShellKey::Left:
        decision.passOn = caret != press.promptEnd;
        return decision;
    case MvShellKey::Backspace:
        decision.closeBlockLevel = press.blockDepth > 0 && press.lineBlank;
        // At the prompt end Backspace passes only to delete a selection.
        decision.passOn = press.hasSelection || caret != press.promptEnd;
        return decision;
    case MvShellKey::Up:
    case MvShellKey::Down:
        decision.action = press.key == MvShellKey::Up ? MvShellKeyAction::HistoryOlder : MvShellKeyAction::HistoryNewer;
        return decision;
    case MvShellKey::Return:
        decision.action = MvShellKeyAction::Enter;
        return decision;
    default:
        decision.passOn = true;
        return decision;
    }
}

std::string MvFirstPastedLine(const std::string& text, bool& cut)
{
    const size_t end = text.find_first_of("\r\n");
    // "a\r\nb" gives "a" with cut true; a lone trailing line feed also counts as cut.
    cut = end != std::string::npos;
    return cut ? text.substr(0, end) : text;
}

MV_NAMESPACE_END
