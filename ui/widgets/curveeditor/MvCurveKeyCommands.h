#pragma once
// The curve editor's keyboard, menu and toolbar commands on keys: select
// all, delete, lock and unlock tangents, zero the slopes, jump to the
// previous or next key, insert a key at the current time, and the curves
// that are active at the current time. Lock, unlock and zero slopes change
// the keys directly and are not undoable; the others are command lines.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

class MvCommandExecutor;
class MvCurveEditorController;

class MvCurveKeyCommands
{
public:
    static constexpr const char* kZeroSlopesCaption = "Confirm Opertaion";
    static constexpr const char* kZeroSlopesText =
        "This will reset the slopes of all the selected keys to zero and is not undoable.  Continue?";
    // Asked before the slopes are zeroed: true for Yes.
    using Confirm = std::function<bool(const std::string& caption, const std::string& text)>;

    void SetController(MvCurveEditorController* controller) { m_controller = controller; }
    void SetCommands(MvCommandExecutor* commands) { m_commands = commands; }
    void SetActive(bool active) { m_active = active; }

    // Each answers whether it did something (the editor then redraws or
    // updates its controls).
    bool SelectAll();
    bool DeleteSelectedKeys();
    bool SetTangentsLocked(bool locked);
    bool ZeroSlopes(const Confirm& confirm);
    bool InsertKeyAtTime(float currentTime);
    // "key -removeSelection" after the caller copied the keys.
    bool RemoveSelectionAfterCopy();

    // The nearest key time of the shown curves after (before) the time.
    bool FindNextKeyTime(float currentTime, float& time) const;
    bool FindPreviousKeyTime(float currentTime, float& time) const;
    // Every curve, shown or not, whose value at the time is not 0.
    std::vector<MvName> ActiveCurveNames(float currentTime) const;

private:
    bool Usable() const;
    bool Issue(const std::string& line);

    MvCurveEditorController* m_controller = nullptr;
    MvCommandExecutor* m_commands = nullptr;
    bool m_active = false;
};

MV_NAMESPACE_END
