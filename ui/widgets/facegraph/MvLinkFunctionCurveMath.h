#pragma once
// The arithmetic behind a link function's drawn curve: evaluation of the
// formulas for display, the value/pixel mapping over a plot rectangle, the
// colour ramp, the grid-step table and the grid's lines. No drawing here.

#include <cstdint>
#include <string>
#include <vector>

#include "session/MvRect.h"
#include "session/MvRgbaColour.h"

MV_NAMESPACE_BEGIN

// The output for input x; p holds the four parameters.
float MvEvaluateLinkFnForDisplay(int32_t type, float x, const float p[4]);
// The four parameters: 1, 0, 0, 1, overwritten by up to four given ones.
void MvLinkFnDisplayParameters(const float* given, uint32_t count, float out[4]);

// An empty range maps everything to the plot's first column (last row).
float MvGraphPixelToX(int32_t column, const MvRect& plot, float xMin, float xMax);
int32_t MvGraphXToPixel(float x, const MvRect& plot, float xMin, float xMax);
float MvGraphPixelToY(int32_t row, const MvRect& plot, float yMin, float yMax);
int32_t MvGraphYToPixel(float y, const MvRect& plot, float yMin, float yMax);

// Zero colour at 0, towards the maximum colour for positive values (value /
// max) and the minimum colour for negative ones (value / min); the share is
// kept within 0 to 1 so out-of-range values take the end colour.
MvRgbaColour MvRampColour(float minimum, float value, float maximum, const MvRgbaColour& minColour,
                          const MvRgbaColour& zeroColour, const MvRgbaColour& maxColour);

// The step and label format for a range drawn over so many pixels, and the
// first grid value (the minimum truncated to a whole step, in 64 bits).
void MvChooseGridStep(float minimum, float maximum, float& first, float& step, std::string& format, int32_t pixels);
// The grid values first, first + step, ... below maximum + step; none when
// there would be more lines than pixels or the step does not advance.
std::vector<double> MvGridLineValues(float minimum, float maximum, int32_t pixels, std::string& format);
// printf of one label value with the table's format ("none" stays as it is).
std::string MvFormatGridLabel(const std::string& format, double value);

MV_NAMESPACE_END
