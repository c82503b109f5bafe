#pragma once
// What the phoneme bar's editor asks of its window: repaints, focus and
// mouse capture, the cursor, the context menu, its dialogs and playback.
// The window implements it; tests record the calls.

#include <cstdint>

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvMenu;

enum class MvPhonemeBarCursor
{
    Arrow,
    PointLeft,
    PointRight,
    SizeHorizontal
};

class MvPhonemeBarHost
{
public:
    virtual ~MvPhonemeBarHost() = default;

    // The whole bar again at the next paint.
    virtual void Repaint() = 0;
    // Paints what is pending now (during drags with live updates).
    virtual void UpdateNow() = 0;
    virtual bool IsShownOnScreen() const = 0;

    virtual void TakeFocus() = 0;
    virtual bool HasCapture() const = 0;
    virtual void CaptureMouse() = 0;
    virtual void ReleaseMouse() = 0;
    virtual void ShowCursor(MvPhonemeBarCursor cursor) = 0;

    // At the pointer; its commands come back through the editor.
    virtual void ShowContextMenu(MvMenu& menu) = 0;
    // The change-phoneme dialog; true with the chosen value after OK.
    virtual bool AskChangePhoneme(int32_t& phoneme) = 0;
    // The options dialog, applied to the bar when it ends with OK.
    virtual void ShowOptions() = 0;
    // The re-analysis dialog with the preset text; true with the text to
    // analyse after OK.
    virtual bool AskReanalyzeText(MvWString& text) = 0;
    virtual void ShowHelp() = 0;

    virtual void PlayRange(float start, float end) = 0;
    // Once, from the current time to the end of the play range.
    virtual void PlayFromCurrentTime() = 0;
};

MV_NAMESPACE_END
