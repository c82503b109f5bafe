#pragma once
// The phoneme bar without its window: the selected animation's phoneme and
// word list shown as two rows of boxes on time group 0's axis (phonemes
// above the row split, words below), its hit tests, mouse gestures,
// commands and context menu. It edits the animation's own list in place,
// each change preceded by one "phonList -p" undo point and followed by a
// repaint and, when the list changed, OnAnimPhonemeListChanged to the
// other views. The window forwards its events here and paints what
// CollectBoxes lists.

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/core/MvString.h"
#include "session/MvRect.h"
#include "session/MvSessionNotifications.h"
#include "ui/widgets/phonemebar/MvPhonemeBarDisplayFlags.h"
#include "ui/widgets/phonemebar/MvPhonemeBarHost.h"
#include "ui/widgets/phonemebar/MvPhonemeColourTable.h"
#include "ui/widgets/phonemebar/MvPhonemeDragMode.h"
#include "ui/widgets/phonemebar/MvPhonemeListSnapshot.h"

MV_NAMESPACE_BEGIN

class MvAnim;
class MvCommandExecutor;
class MvMenu;
class MvPhonWordList;
class MvWidgetMediator;

constexpr float kMvNoTime = -2147483648.0f;

struct MvPhonemeBarHit
{
    bool found = false;
    int32_t index = -1;
    bool endEdge = false;
};

// A pointer event as the bar reads it.
struct MvPhonemeBarMouse
{
    int x = 0;
    int y = 0;
    bool shift = false;
    bool control = false;
    bool leftDown = false;
    bool middleDown = false;
};

// One box to draw; both corners are inside it.
struct MvPhonemeBarBox
{
    bool word = false;
    int32_t index = 0;
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    bool current = false;
    // The next box of its row starts on x1 and, drawn later, owns that
    // column.
    bool sharesRight = false;
};

class MvPhonemeBarEditor
{
public:
    static constexpr int kBoundaryZone = 4;
    static constexpr float kWheelZoomFactor = 1.5f;
    static constexpr float kDragZoomFactor = 1.035f;
    static constexpr float kAppendedSilence = 0.25f;

    // self is the widget the notifications name as their sender. Neither
    // the commands nor the mediator are owned; either may be null.
    MvPhonemeBarEditor(MvPhonemeBarHost& host, MvCommandExecutor* commands, MvWidgetMediator* mediator,
                       MvNotificationSender self);
    ~MvPhonemeBarEditor();
    MvPhonemeBarEditor(const MvPhonemeBarEditor&) = delete;
    MvPhonemeBarEditor& operator=(const MvPhonemeBarEditor&) = delete;

    // The animation and its own list; null for none. Ends any drag.
    void SetAnim(MvAnim* anim);
    MvAnim* GetAnim() const { return m_anim; }
    MvPhonWordList* GetList() const { return m_list; }

    // The client area; the row split is half its height.
    void SetClientSize(int width, int height);
    MvRect GetClientRect() const { return m_client; }
    int GetRowSplit() const { return m_rowSplit; }

    float GetCurrentTime() const { return m_currentTime; }
    // Answers the previous current time.
    float SetCurrentTime(float time);
    // Copies time group 0's range.
    void ReadVisibleRange();
    float GetVisibleMin() const { return m_visibleMin; }
    float GetVisibleMax() const { return m_visibleMax; }

    bool HasFocus() const { return m_focus; }
    void OnSetFocus();
    void OnKillFocus();

    MvPhonemeDragMode GetDragMode() const { return m_dragMode; }
    int32_t GetDragIndex() const { return m_dragIndex; }
    bool IsDragEndEdge() const { return m_dragEndEdge; }

    MvPhonemeBarDisplayFlags& GetFlags() { return m_flags; }
    const MvPhonemeBarDisplayFlags& GetFlags() const { return m_flags; }
    MvPhonemeColourTable& GetColourTable() { return m_colours; }
    const MvPhonemeColourTable& GetColourTable() const { return m_colours; }

    // Group 0's conversions over the client area.
    float TimeAt(int x) const;
    int XAt(float time) const;

    MvPhonemeBarHit HitTestPhonemeBoundary(int x, int y) const;
    MvPhonemeBarHit HitTestPhoneme(int x, int y) const;
    MvPhonemeBarHit HitTestWordBoundary(int x, int y) const;
    MvPhonemeBarHit HitTestWord(int x, int y) const;

    void OnLeftDown(const MvPhonemeBarMouse& mouse);
    void OnMouseMove(const MvPhonemeBarMouse& mouse);
    void OnLeftUp();
    // The release where the pointer was let go: a drag first follows it
    // there (the toolkit may fold the last moves into the release).
    void OnLeftUp(const MvPhonemeBarMouse& mouse);
    void OnMiddleDown();
    void OnMiddleUp();
    void OnCaptureLost();
    void OnLeftDoubleClick(const MvPhonemeBarMouse& mouse);
    void OnRightUp(const MvPhonemeBarMouse& mouse);
    void OnMouseWheel(const MvPhonemeBarMouse& mouse, int rotation);
    // Direction 1 widens, 2 narrows, 0 does nothing; the time under the
    // point stays in place.
    void ZoomAround(int x, float factor, int direction);

    // False for an id that is not the bar's (it travels on).
    bool RunCommand(int32_t id);

    // The context menu for the point, as OnRightUp shows it; selects the
    // phoneme or word under the point when it was not selected.
    MvMenu& BuildContextMenu(int x, int y);

    // (smallest start, largest end) and (smallest, largest index) of the
    // selected phonemes; false when nothing is selected.
    bool GetSelectionSpan(float& start, float& end) const;
    bool GetSelectionIndexRange(int32_t& first, int32_t& last) const;

    // The visible boxes in drawing order: phonemes, then words.
    void CollectBoxes(std::vector<MvPhonemeBarBox>& boxes) const;
    // The visible boxes under either column, current when under newX.
    void CollectBoxesUnder(int oldX, int newX, std::vector<MvPhonemeBarBox>& boxes) const;
    // The x of the current time, or none when it is unset.
    bool GetCurrentX(int& x) const;
    // At most the minimum duration while a boundary drag is under way.
    bool IsAtMinimumWhileDragging(int32_t phoneme) const;

    // Whether a re-analysis request is open (process-wide).
    static bool IsReanalysisOpen();

private:
    void Collect(bool underColumns, int oldX, int newX, std::vector<MvPhonemeBarBox>& boxes) const;
    // A word over phonemes of the list (an empty word has none).
    bool IsWordOnPhonemes(int32_t word) const;
    bool IsPhonemeRow(int y) const { return y < m_rowSplit; }
    bool IsWordRow(int y) const { return y > m_rowSplit; }

    void UndoPoint();
    void Commit();
    void NotifyPhonemeListChanged(MvPhonemeListSnapshot& since);
    void EndDrag(bool commit);
    void SelectAt(const MvPhonemeBarMouse& mouse);
    bool Execute(const char* line);

    void OnResetView();
    void OnPlaySelection();
    void OnDeleteSelection();
    void OnGroupToWord();
    void OnUngroupWord();
    void OnInsertPhoneme();
    void OnAppendPhoneme();
    void OnCut();
    void OnCopy();
    void OnPaste();
    void OnZoomSelection();
    void OnReanalyzeSelection();
    void OnQuickChangePhoneme();
    void ChangeSelectedPhonemes(int32_t phoneme);
    // Dissolves the word that holds first..last strictly inside it.
    void DissolveEnclosingWord(int32_t first, int32_t last);
    MvWString SelectedWordTexts() const;
    void FillPhonemeMenu(MvMenu& menu, int32_t phoneme);
    void FillWordMenu(MvMenu& menu, int32_t word);
    void FillEditItems(MvMenu& menu);

    MvPhonemeBarHost& m_host;
    MvCommandExecutor* m_commands;
    MvWidgetMediator* m_mediator;
    MvNotificationSender m_self;

    MvAnim* m_anim = nullptr;
    MvPhonWordList* m_list = nullptr;

    MvRect m_client;
    int m_rowSplit = 0;
    float m_visibleMin = 0.0f;
    float m_visibleMax = 1.0f;
    float m_currentTime = kMvNoTime;
    int m_lastX = 0;
    int m_lastY = 0;
    bool m_focus = false;

    MvPhonemeDragMode m_dragMode = MvPhonemeDragMode::None;
    int32_t m_dragIndex = -1;
    bool m_dragEndEdge = false;

    MvPhonemeBarDisplayFlags m_flags;
    MvPhonemeColourTable m_colours;

    // The list at the last undo point, and as last announced during a drag.
    MvPhonemeListSnapshot m_atUndoPoint;
    MvPhonemeListSnapshot m_announced;

    std::unique_ptr<MvMenu> m_menu;
};

MV_NAMESPACE_END
