// The phoneme bar's editing, view, playback and re-analysis commands.

#include <charconv>
#include <string>

#include "app/MvMessageBox.h"
#include "console/MvConsoleVariable.h"
#include "console/MvMessageBoxStyle.h"
#include "console/MvVM.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvPhonWordList.h"
#include "runtime/core/MvUtf8.h"
#include "session/MvTimeManager.h"
#include "ui/widgets/framework/MvWidgetMediator.h"
#include "ui/widgets/phonemebar/MvPhonemeBarCommandIds.h"
#include "ui/widgets/phonemebar/MvPhonemeBarEditor.h"
#include "ui/widgets/phonemebar/MvPhonemeClipboard.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr int32_t kTimeGroup = 0;

// Set while a re-analysis request is open, for every bar of the process.
bool g_reanalysisOpen = false;

// A missing variable gives the default.
float ConsoleSeconds(const char* name, float fallback)
{
    MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString(name));
    return variable ? variable->GetFloat() : fallback;
}

// printf's %f in the C locale.
std::string FixedSix(float value)
{
    // Sixty-four characters hold any finite float: the largest has 39 digits before the point, and
    // sign, point and six decimals bring it to 47.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), static_cast<double>(value),
                                      std::chars_format::fixed, 6);
    // to_chars writes no terminating zero, so the string's length comes from result.ptr.
    return std::string(buffer, result.ptr);
}

// Puts the number in place of the first "%f" and returns a format without one unchanged. A value
// of 90 reads "90.000000".
std::string WithValue(const char* format, float value)
{
    std::string text(format);
    const size_t at = text.find("%f");
    if (at != std::string::npos)
        text.replace(at, 2, FixedSix(value));
    return text;
}

MvWString WideFromStd(const std::u16string& text) { return MvWString(text.data(), static_cast<uint32_t>(text.size())); }

}  // namespace

bool MvPhonemeBarEditor::IsReanalysisOpen() { return g_reanalysisOpen; }

// Runs the command behind a menu or accelerator id. True means the id belongs to the bar, even
// when the command found nothing to do, for example without a list. False leaves the id to the
// caller; PBC_PlayToggle is such a case.
bool MvPhonemeBarEditor::RunCommand(int32_t id)
{
    if (id >= PBC_ChangePhonemeFirst && id <= PBC_ChangePhonemeLast)
    {
        // The menu ids run parallel to the phoneme values: 9285 gives phoneme 0, 9290 gives 5 and
        // 9349 gives 64.
        ChangeSelectedPhonemes(id - PBC_ChangePhonemeFirst);
        return true;
    }
    switch (id)
    {
    case PBC_ResetView: OnResetView(); return true;
    case PBC_PlaySelection: OnPlaySelection(); return true;
    case PBC_DeleteSelection: OnDeleteSelection(); return true;
    case PBC_GroupToWord: OnGroupToWord(); return true;
    case PBC_UngroupWord: OnUngroupWord(); return true;
    case PBC_InsertPhoneme: OnInsertPhoneme(); return true;
    case PBC_AppendPhoneme: OnAppendPhoneme(); return true;
    case PBC_Options:
        if (m_list)
            m_host.ShowOptions();
        return true;
    case PBC_Cut: OnCut(); return true;
    case PBC_Copy: OnCopy(); return true;
    case PBC_Paste: OnPaste(); return true;
    // Undo and redo run as command lines and take no undo point of their own, unlike the editing
    // commands.
    case PBC_Undo: Execute("undo"); return true;
    case PBC_Redo: Execute("redo"); return true;
    case PBC_ZoomSelection: OnZoomSelection(); return true;
    case PBC_ReanalyzeSelection: OnReanalyzeSelection(); return true;
    case PBC_QuickChangePhoneme: OnQuickChangePhoneme(); return true;
    default: return false;
    }
}

void MvPhonemeBarEditor::OnResetView()
{
    if (!m_list)
        return;
    MvTimeManager::SetTimeRange(MvTimeManager::GetMinimumTime(kTimeGroup), MvTimeManager::GetMaximumTime(kTimeGroup),
                                kTimeGroup);
}

void MvPhonemeBarEditor::OnPlaySelection()
{
    if (!m_list)
        return;
    float start = 0.0f;
    float end = 0.0f;
    // Without a selection, playback starts at the current time. A selection of zero length plays
    // nothing, because the span exists but start is not below end.
    if (!GetSelectionSpan(start, end))
        m_host.PlayFromCurrentTime();
    else if (start < end)
        m_host.PlayRange(start, end);
}

void MvPhonemeBarEditor::OnDeleteSelection()
{
    if (!m_list)
        return;
    // The undo point has to come before the edit: it also takes the snapshot that Commit compares
    // the list with, and a snapshot taken afterwards would match and the other views would hear
    // nothing.
    UndoPoint();
    m_list->RemoveSelectedPhonemes();
    Commit();
}

// Removes the word around first..last when it reaches past the range on both sides. With a word on
// phonemes 2 to 6, the range 3..4 dissolves it, while 2..4 leaves it alone because the two share
// their first phoneme. The word is looked up through the first phoneme.
void MvPhonemeBarEditor::DissolveEnclosingWord(int32_t first, int32_t last)
{
    int32_t word = -1;
    if (!m_list->FindWordOfPhoneme(first, &word))
        return;
    const auto wordFirst = static_cast<int32_t>(m_list->GetWordFirstPhoneme(word));
    const auto wordLast = static_cast<int32_t>(m_list->GetWordLastPhoneme(word));
    if (wordFirst < first && last < wordLast)
        m_list->RemoveWordsInRange(wordFirst, wordLast);
}

// Joins the texts of the selected words in list order. A space follows each one, the last
// included, so callers have to drop the trailing space themselves. The list must not be null.
MvWString MvPhonemeBarEditor::SelectedWordTexts() const
{
    MvWString text;
    const auto words = static_cast<int32_t>(m_list->GetNumWords());
    for (int32_t w = 0; w < words; ++w)
        if (IsWordOnPhonemes(w) && m_list->IsWordSelected(w))
        {
            text += m_list->GetWordText(w);
            text += u' ';
        }
    return text;
}

void MvPhonemeBarEditor::OnGroupToWord()
{
    int32_t first = 0;
    int32_t last = 0;
    if (!m_list || !GetSelectionIndexRange(first, last))
        return;
    UndoPoint();
    MvWString proposed = SelectedWordTexts();
    // Cuts off the trailing space that SelectedWordTexts leaves.
    if (proposed.Length() > 0)
        proposed = MvWString(proposed.GetData(), proposed.Length() - 1);
    const std::string answer = MvGetTextFromUser("Enter label:", "Input text", MvWideToUtf8(proposed).GetData());
    // An empty answer groups nothing, and the Commit below then finds the list equal to its
    // snapshot and sends no notice. The list is tested again because SetAnim can set it to null.
    if (!answer.empty() && m_list)
    {
        DissolveEnclosingWord(first, last);
        m_list->GroupPhonemes(MvUtf8ToWide(answer.c_str(), static_cast<uint32_t>(answer.size())), first, last);
    }
    Commit();
}

void MvPhonemeBarEditor::OnUngroupWord()
{
    if (!m_list)
        return;
    UndoPoint();
    int32_t first = 0;
    int32_t last = 0;
    // The range runs from the first to the last selected phoneme, so words on unselected phonemes
    // between two selected runs fall inside it too.
    if (GetSelectionIndexRange(first, last))
        m_list->RemoveWordsInRange(first, last);
    Commit();
}

void MvPhonemeBarEditor::OnInsertPhoneme()
{
    int32_t first = 0;
    int32_t last = 0;
    if (!m_list || !GetSelectionIndexRange(first, last))
        return;
    UndoPoint();
    const float minimum = m_list->GetMinPhonemeDuration();
    // The phoneme is split if it is long enough for two parts of minimum length; otherwise the
    // insertion shifts. With a minimum of 0.03 s, a phoneme of 0.08 s is split and one of 0.05 s
    // is not.
    const bool split = 2.0f * minimum <= m_list->GetPhonemeDuration(first);
    m_list->InsertPhoneme(PHONEME_SIL, first, split ? PIM_Split : PIM_Shift, -1);
    // The new phoneme alone is selected.
    m_list->ClearSelection();
    m_list->SetPhonemeSelected(first, true);
    Commit();
}

void MvPhonemeBarEditor::OnAppendPhoneme()
{
    if (!m_list)
        return;
    UndoPoint();
    const auto count = static_cast<int32_t>(m_list->GetNumPhonemes());
    // The silence starts where the last phoneme ends, or at zero in an empty list, so no gap opens
    // before it.
    const float t = count > 0 ? m_list->GetPhonemeEndTime(count - 1) : 0.0f;
    m_list->AppendPhoneme(PHONEME_SIL, t, t + kAppendedSilence, -1);
    Commit();
}

void MvPhonemeBarEditor::OnCut()
{
    if (!m_list)
        return;
    // Copying has to come first, since it reads the selection that the removal below takes away.
    OnCopy();
    UndoPoint();
    m_list->RemoveSelectedPhonemesClosingGap();
    Commit();
}

void MvPhonemeBarEditor::OnCopy()
{
    if (!m_list)
        return;
    MvPhonemeClipboard& clipboard = MvPhonemeClipboard::Get();
    // Cleared before the selection is looked at, so copying with nothing selected leaves an empty
    // clipboard.
    clipboard.Clear();
    const auto count = static_cast<int32_t>(m_list->GetNumPhonemes());
    // rank[i]: the place phoneme i takes in the clipboard.
    std::vector<int32_t> rank(static_cast<size_t>(count), -1);
    for (int32_t i = 0; i < count; ++i)
        if (m_list->IsPhonemeSelected(i))
        {
            rank[static_cast<size_t>(i)] = static_cast<int32_t>(clipboard.phonemes.size());
            clipboard.phonemes.push_back({m_list->GetPhoneme(i), m_list->GetPhonemeStartTime(i),
                                          m_list->GetPhonemeEndTime(i), false, -1});
        }
    // Word records count from the first pasted phoneme, so a word lands on
    // its own phonemes even when the selection has several runs.
    const auto words = static_cast<int32_t>(m_list->GetNumWords());
    for (int32_t w = 0; w < words; ++w)
    {
        if (!IsWordOnPhonemes(w) || !m_list->IsWordSelected(w))
            continue;
        const MvWString text = m_list->GetWordText(w);
        // With phonemes 2, 3, 7 and 8 selected, their ranks are 0 to 3, and a word on 7..8 is
        // stored as 2..3. If the word's first phoneme is not selected, the rank is -1 and OnPaste
        // skips the record.
        const int32_t first = rank[m_list->GetWordFirstPhoneme(w)];
        const auto length = static_cast<int32_t>(m_list->GetWordLastPhoneme(w) - m_list->GetWordFirstPhoneme(w));
        clipboard.words.push_back({std::u16string(text.GetData(), text.Length()), first, first + length});
    }
}

void MvPhonemeBarEditor::OnPaste()
{
    if (!m_list)
        return;
    int32_t q = 0;
    int32_t last = 0;
    // A search that finds no selection writes -1 into q, hence the reset: the paste then goes to
    // the front of the list.
    if (!GetSelectionIndexRange(q, last))
        q = 0;
    m_list->ClearSelection();
    UndoPoint();
    const MvPhonemeClipboard& clipboard = MvPhonemeClipboard::Get();
    // Runs backwards because each phoneme goes in at the same index q and pushes the earlier ones
    // right: C, then B C, then A B C. Just the durations count, not the times at which the
    // phonemes were copied.
    for (size_t k = clipboard.phonemes.size(); k-- > 0;)
    {
        const MvPhonemeEntry& record = clipboard.phonemes[k];
        const MvPhoneme value = MvIsValidPhoneme(record.phoneme) ? static_cast<MvPhoneme>(record.phoneme) : PHONEME_SIL;
        m_list->InsertPhonemeWithDuration(value, record.end - record.start, q);
    }
    const auto count = static_cast<int32_t>(m_list->GetNumPhonemes());
    for (const MvPhonemeClipboardWord& word : clipboard.words)
    {
        // Word records are relative to the paste position: 2..3 pasted at q = 5 becomes 7..8.
        // Records with a negative start, a reversed range or an end beyond the list are passed
        // over.
        const int32_t first = q + word.first;
        const int32_t wordLast = q + word.last;
        if (word.first < 0 || first > wordLast || wordLast >= count)
            continue;
        // A paste into the middle of a word would leave the new word enclosed by the old one, so
        // the old one is dissolved before grouping.
        DissolveEnclosingWord(first, wordLast);
        m_list->GroupPhonemes(WideFromStd(word.text), first, wordLast);
    }
    Commit();
}

void MvPhonemeBarEditor::OnZoomSelection()
{
    float start = 0.0f;
    float end = 0.0f;
    if (m_list && GetSelectionSpan(start, end) && start < end)
        MvTimeManager::SetTimeRange(start, end, kTimeGroup);
}

void MvPhonemeBarEditor::OnReanalyzeSelection()
{
    if (g_reanalysisOpen || !m_list)
        return;
    // Clears the flag on every way out of the method, early returns included. It has to stand
    // below the test of the flag, or a refused second call would clear the flag of the request
    // still open.
    struct Guard
    {
        Guard() { g_reanalysisOpen = true; }
        ~Guard() { g_reanalysisOpen = false; }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
    } guard;

    float start = 0.0f;
    float end = 0.0f;
    // Written as a negation so that a span with a NaN in it is turned away as well.
    if (!GetSelectionSpan(start, end) || !(start < end))
        return;
    const float d = end - start;
    const float longest = ConsoleSeconds("a_audiomax", 90.0f);
    const float shortest = ConsoleSeconds("a_audiomin", 0.5f);
    // Both limits are inclusive: with the defaults, spans of exactly 0.5 s and 90 s go through.
    if (longest < d)
    {
        MvMessageBox(WithValue("You cannot reanalyze more than %f seconds of audio.  Please select a smaller range.",
                               longest),
                     WithValue("%f second limit reached", longest), MBS_OK | MBS_Centre);
        return;
    }
    if (shortest > d)
    {
        MvMessageBox(WithValue("You cannot reanalyze less than %f seconds of audio.  Please select a larger range.",
                               shortest),
                     WithValue("%f second limit reached", shortest), MBS_OK | MBS_Centre);
        return;
    }
    if (!m_mediator)
        return;
    const MvWString joined = SelectedWordTexts();
    MvWString text = joined.Trim();
    // The animation's stored analysis text is the proposal if the selected words contribute no
    // text at all.
    if (joined.Length() == 0 && m_anim && m_anim->GetEditorOnlyData())
        text = m_anim->GetEditorOnlyData()->GetAnalysisText();
    // The animation is read before the host asks, so the request names the one whose selection was
    // measured even if SetAnim runs meanwhile.
    MvAnim* anim = m_anim;
    if (m_host.AskReanalyzeText(text))
        m_mediator->OnReanalyzeRange(m_self, anim, start, end, text);
}

void MvPhonemeBarEditor::OnQuickChangePhoneme()
{
    if (!m_list)
        return;
    int32_t phoneme = -1;
    if (m_host.AskChangePhoneme(phoneme))
        ChangeSelectedPhonemes(phoneme);
}

// The common end of the menu ids and the quick change. Each selected phoneme gets the same value;
// a value out of range, such as the -1 that OnQuickChangePhoneme starts with, returns before an
// undo point is made.
void MvPhonemeBarEditor::ChangeSelectedPhonemes(int32_t phoneme)
{
    // Nothing but the 65 phonemes reaches the list.
    if (!m_list || !MvIsValidPhoneme(phoneme))
        return;
    UndoPoint();
    m_list->ReplaceSelectedPhonemes(static_cast<MvPhoneme>(phoneme));
    Commit();
}

MV_NAMESPACE_END
