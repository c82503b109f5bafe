#pragma once
// The console lines that replay pasted keys and events. A paste never edits
// directly: it runs these through the command engine so that it is one undo
// step and the commands apply their own checks.
//
// Numbers are printed with round-trip precision ("%.9g"), so a slope of
// 1e-7 survives. Names are pasted between quotes and the command grammar
// has no escape inside quotes: a name holding a quote, a semicolon or a
// control character is refused (no lines at all), never pasted.

#include <cstdint>
#include <vector>

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvAnim;
class MvAnimController;
class MvEventTemplate;

// The round-trip text of a float, as the command's number reading takes it.
MvString MvFormatPastedNumber(float value);

// The whole key paste at time `time`: deselect, batch, the curve -add and
// key -insert lines, execBatch. `numSelectedCurves` is how many curves the
// user has selected (one pasted curve onto one selected curve goes by index
// to every shown curve). False with the refused name when a name cannot be
// carried; `lines` is then empty.
bool MvBuildKeyPasteLines(const MvAnim& pasted, const MvAnimController& controller, uint32_t numSelectedCurves,
                          const MvString& group, const MvString& anim, float time, std::vector<MvString>& lines,
                          MvString& refused);

// The event paste at time `time` into (group, anim): one event -add line per
// event, wrapped in a batch announcing changed events when more than one.
bool MvBuildEventPasteLines(const MvEventTemplate& pasted, const MvString& group, const MvString& anim, float time,
                            std::vector<MvString>& lines, MvString& refused);

MV_NAMESPACE_END
