/*
 * Holds the numeric side of a curve plot, as functions without shared state. Values are turned
 * into pixels and back by a pair of mappings for each axis, while the grid functions pick a step
 * from the pixels per unit and list the lines to draw. Conversions to integers are limited to the
 * target's range, since one out of range is undefined in C++.
 */
#include "ui/widgets/facegraph/MvLinkFunctionCurveMath.h"

#include <cmath>
#include <cstdio>

MV_NAMESPACE_BEGIN

namespace {

// Zero counts as positive, so the result is never 0.
float Sign(float x)
{
    return x < 0.0f ? -1.0f : 1.0f;
}

// NaN becomes 0 and values outside 32 bits stop at the nearest limit; the cast alone would be
// undefined for them.
int32_t TruncateToInt(double value)
{
    if (value != value)
        return 0;
    if (value <= -2147483648.0)
        return INT32_MIN;
    if (value >= 2147483647.0)
        return INT32_MAX;
    return static_cast<int32_t>(value);
}

// Works in double so that a falling channel goes below zero's value correctly: from 200 to 100 at
// t = 0.25 gives 175.
uint8_t Channel(uint8_t zero, uint8_t end, float t)
{
    const double value = zero + (static_cast<double>(end) - zero) * t;
    return static_cast<uint8_t>(value < 0.0 ? 0 : (value > 255.0 ? 255 : static_cast<int>(value)));
}

struct StepRow
{
    double density;
    float step;
    const char* format;
};

// Ordered by falling density, because the first row whose density is exceeded is taken. A new row
// must keep that order.
constexpr StepRow kSteps[] = {
    {45000, 0.001f, "%0.3f"}, {35000, 0.0025f, "%0.4f"}, {10000, 0.005f, "%0.3f"}, {5000, 0.01f, "%0.2f"},
    {2500, 0.05f, "%0.2f"},   {700, 0.1f, "%0.1f"},      {400, 0.25f, "%0.2f"},    {175, 0.5f, "%0.1f"},
    {50, 1.0f, "%0.0f"},      {25, 2.0f, "%0.0f"},       {15, 5.0f, "%0.0f"},      {8, 10.0f, "%0.0f"},
    {4, 25.0f, "%0.0f"},      {2, 50.0f, "%0.0f"},       {1, 100.0f, "%0.0f"},     {0, 500.0f, "%0.0f"},
};

}  // namespace

float MvEvaluateLinkFnForDisplay(int32_t type, float x, const float p[4])
{
    switch (type)
    {
        case 1:
            return x * p[0] + p[1];
        case 2:
            // The sign is put back after squaring, so -3 gives -9 times p[0].
            return Sign(x) * x * x * p[0];
        case 3:
            return x * x * x * p[0];
        case 4:
            return x == 0.0f ? 0.0f : Sign(x) * std::sqrt(std::fabs(x)) * p[0];
        case 5:
            return -x;
        case 6:
            return x == 0.0f ? 0.0f : 1.0f / x;
        case 7:
            // Flat at 1 up to x = 1, then falling: 4 gives 0.25.
            return x <= 1.0f ? 1.0f : 1.0f / x;
        case 8:
        case 9:
            return p[0];
        case 10:
            // p[3] picks the side of p[1] that slopes; the other side stays at p[2]. With p = 2,
            // 1, 0.5, 1, x = 3 gives 4.5 and x = 0 gives 0.5.
            if ((p[3] > 0.0f && x > p[1]) || (p[3] <= 0.0f && x < p[1]))
                return p[0] * (x - p[1]) + p[2];
            return p[2];
        case 11:
            return x * x * p[0];
        default:
            return 0.0f;
    }
}

void MvLinkFnDisplayParameters(const float* given, uint32_t count, float out[4])
{
    out[0] = 1.0f;
    out[1] = 0.0f;
    out[2] = 0.0f;
    out[3] = 1.0f;
    for (uint32_t i = 0; i < count && i < 4; ++i)
        out[i] = given[i];
}

float MvGraphPixelToX(int32_t column, const MvRect& plot, float xMin, float xMax)
{
    if (plot.width <= 0)
        return xMin;
    // The last column stays one step short of xMax: over 100 columns from 0 to 1, column 99 gives
    // 0.99.
    return xMin + static_cast<float>(column - plot.x) / static_cast<float>(plot.width) * (xMax - xMin);
}

int32_t MvGraphXToPixel(float x, const MvRect& plot, float xMin, float xMax)
{
    if (xMax == xMin)
        return plot.x;
    return TruncateToInt(plot.x + plot.width * ((static_cast<double>(x) - xMin) / (static_cast<double>(xMax) - xMin)));
}

float MvGraphPixelToY(int32_t row, const MvRect& plot, float yMin, float yMax)
{
    if (plot.height <= 0)
        return yMin;
    return yMax - (yMax - yMin) * (static_cast<float>(row - plot.y) / static_cast<float>(plot.height));
}

int32_t MvGraphYToPixel(float y, const MvRect& plot, float yMin, float yMax)
{
    const int32_t bottom = plot.y + plot.height - 1;
    if (yMax == yMin)
        return bottom;
    // yMin lands on the last row and yMax on plot.y - 1, one row above the plot, so a caller that
    // draws must clamp.
    return TruncateToInt(bottom - plot.height * ((static_cast<double>(y) - yMin) / (static_cast<double>(yMax) - yMin)));
}

MvRgbaColour MvRampColour(float minimum, float value, float maximum, const MvRgbaColour& minColour,
                          const MvRgbaColour& zeroColour, const MvRgbaColour& maxColour)
{
    const MvRgbaColour* end = nullptr;
    float t = 0.0f;
    if (value > 0.0f)
    {
        end = &maxColour;
        t = value / maximum;
    }
    else if (value < 0.0f)
    {
        end = &minColour;
        t = value / minimum;
    }
    // A bound of 0 on the value's side leaves no room: the end colour.
    t = std::fabs(t);
    // Written as a negated test so that a NaN share also takes the zero colour.
    if (!end || !(t > 0.0f))
        return MvRgbaColour(zeroColour.red, zeroColour.green, zeroColour.blue, 255);
    if (t > 1.0f)
        t = 1.0f;
    return MvRgbaColour(Channel(zeroColour.red, end->red, t), Channel(zeroColour.green, end->green, t),
                        Channel(zeroColour.blue, end->blue, t), 255);
}

void MvChooseGridStep(float minimum, float maximum, float& first, float& step, std::string& format, int32_t pixels)
{
    // 400 pixels over -1 to 1 make 200 per unit, which exceeds 175 and gives a step of 0.5 and a
    // first value of -1. A reversed range has a negative density, matches no row and keeps step 1
    // and "none".
    const double density = static_cast<double>(pixels) / (static_cast<double>(maximum) - minimum);
    step = 1.0f;
    format = "none";
    for (const StepRow& row : kSteps)
        if (density > row.density)
        {
            step = row.step;
            format = row.format;
            break;
        }
    // The truncated minimum in whole steps, in 64 bits (a 32-bit product
    // overflows from a minimum of about 2148).
    const double scaledMin = std::trunc(static_cast<double>(minimum) * 1000000.0);
    const int64_t scaledStep = static_cast<int64_t>(std::trunc(static_cast<double>(step) * 1000000.0));
    // Below this limit the cast to 64 bits is defined; a larger minimum is divided in double
    // instead.
    if (std::fabs(scaledMin) < 9.0e18)
        first = static_cast<float>(static_cast<double>(static_cast<int64_t>(scaledMin) / scaledStep) * step);
    else
        first = static_cast<float>(std::trunc(static_cast<double>(minimum) / step) * step);
}

std::vector<double> MvGridLineValues(float minimum, float maximum, int32_t pixels, std::string& format)
{
    float first = 0.0f;
    float step = 1.0f;
    MvChooseGridStep(minimum, maximum, first, step, format, pixels);
    std::vector<double> values;
    // One step past the maximum, so that a line on the maximum itself passes the v < end test: -1
    // to 1 by 0.5 gives five lines.
    const double end = static_cast<double>(maximum) + step;
    if (!std::isfinite(first) || !std::isfinite(end) || pixels <= 0)
        return values;
    const double count = std::ceil((end - first) / step);
    // The negated test also turns away a NaN count.
    if (!(count <= pixels))
        return values;
    for (int64_t i = 0;; ++i)
    {
        // Multiplied from the first value each time, so rounding errors do not add up along the
        // grid.
        const double v = first + static_cast<double>(i) * step;
        if (!(v < end))
            break;
        values.push_back(v);
    }
    return values;
}

std::string MvFormatGridLabel(const std::string& format, double value)
{
    if (format.find('%') == std::string::npos)
        return format;
    char text[64];
    // The format must take exactly one double, as the table's do; longer output is cut to the
    // buffer.
    std::snprintf(text, sizeof text, format.c_str(), value);
    return text;
}

MV_NAMESPACE_END
