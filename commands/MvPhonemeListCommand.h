#pragma once
// "phonlist": builds the selected animation's phoneme and word list from a
// script (clear, append one timed phoneme, group phonemes into a word) and
// records undo points for the phoneme bar's direct edits (push). Every
// change also empties the animation's stored analysis take and template,
// which Undo puts back, so that the next analysis take starts afresh.

#include "commands/MvCommandHelpers.h"
#include "runtime/animation/MvEventList.h"
#include "runtime/animation/MvEventTemplate.h"
#include "runtime/animation/MvPhonWordList.h"

MV_NAMESPACE_BEGIN

class MvPhonemeListCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvPhonemeListCommand)
    MV_COMMAND_FACTORY(MvPhonemeListCommand)

public:
    MvPhonemeListCommand();
    MvCommandResult Execute(const MvCommandArgList& args) override;
    MvCommandResult Undo() override;
    MvCommandResult Redo() override;

private:
    enum class Operation
    {
        None,
        Push,
        Clear,
        Append,
        Group
    };

    void ClearAnalysisTake();
    void RestoreAnalysisTake();

    Operation m_operation = Operation::None;
    MvString m_phoneme;
    float m_startTime = 0.0f;
    float m_endTime = 0.0f;
    MvWString m_wordText;
    uint32_t m_startIndex = 0;
    uint32_t m_endIndex = 0;
    MvPhonWordList m_after;
    MvPhonWordList m_before;
    MvEventTemplate m_keptTemplate;
    MvEventList m_keptTake;
};

MV_NAMESPACE_END
