#pragma once
// Where each event bar lies: its x positions from its times, its 11-pixel
// rectangle in its lane, and the lanes that keep overlapping bars of one
// row apart.

#include <functional>

#include "ui/widgets/eventeditor/MvEventTrackModel.h"

MV_NAMESPACE_BEGIN

// Times to x over the track area (time group 0).
using MvEventTimeToX = std::function<int(float)>;

// Bars narrower than this are widened, away from their start.
constexpr int kMvEventMinimumBarWidth = 10;

// Lays out one bar with its lane-0 top; the source of its values is its
// working copy when it is selected in template view, else its event.
void MvLayoutEventBar(MvEventBar& bar, int laneZeroTop, const MvEventAnimRow& row, MvEventViewMode mode,
                      const MvEventTimeToX& timeToX);

// Lays out every bar of every row (collapsed groups included, where they
// would lie expanded) and assigns the lanes: over each row's bars ordered
// by left edge, each bar takes the lowest lane free of the bars that still
// cover its left edge (n log n in the bars of a row). trackTop is the
// track area's top, scrollOffset how far the rows are scrolled up. The
// lanes hang on the bars' pixels (their overlaps, the minimum width), so a
// change of scale lays every bar out again; a pan does not.
void MvLayoutEventBars(MvEventTrackModel& model, int trackTop, int scrollOffset, MvEventViewMode mode,
                       const MvEventTimeToX& timeToX);

// Moves every laid-out bar by dx, dy pixels on screen, keeping the lanes:
// a pan that keeps the scale. One shift for the whole model, whatever the
// number of bars.
void MvShiftEventBars(MvEventTrackModel& model, int dx, int dy);

// The lane-0 top of animation row j of group row i on screen.
int MvEventLaneZeroTop(const MvEventTrackModel& model, int groupRow, int animRow, int trackTop, int scrollOffset);

MV_NAMESPACE_END
