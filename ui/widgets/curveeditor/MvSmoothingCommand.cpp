/*
 * Builds the command line from the panel's values: the names are joined and quoted first, then the
 * numbers are appended as plain text. Either quoting step can fail, and then an empty string is
 * returned instead of a partial line.
 */
#include "ui/widgets/curveeditor/MvSmoothingCommand.h"

#include <cmath>

#include "runtime/core/MvString.h"
#include "session/MvCommandLineValue.h"
#include "ui/widgets/curveeditor/MvCurveCommandText.h"

MV_NAMESPACE_BEGIN

namespace {

bool RealEquals(float a, float b) { return std::fabs(a - b) < 1e-6f; }

}  // namespace

std::string MvBuildSmoothingCommand(const std::string& group, const std::string& anim,
                                    const std::vector<std::string>& curves, const MvSmoothingCommandValues& values)
{
    std::string joined;
    // Curves A and B become the single value A|B, which is quoted as a whole.
    for (size_t i = 0; i < curves.size(); ++i)
        joined += (i ? "|" : "") + curves[i];
    MvString line("smooth -animpath");
    if (!MvAppendQuotedValue(line, MvString((group + "/" + anim).c_str())))
        return {};
    line += " -curves";
    if (!MvAppendQuotedValue(line, MvString(joined.c_str())))
        return {};
    std::string text = line.GetData();
    text += " -p0val " + MvCommandFloat(values.p0Value) + " -p0slope " + MvCommandFloat(values.p0Slope) +
            " -p1val " + MvCommandFloat(values.p1Value) + " -p1slope " + MvCommandFloat(values.p1Slope) +
            " -p2val " + MvCommandFloat(values.p2Value) + " -p2slope " + MvCommandFloat(values.p2Slope) +
            " -length " + MvCommandFloat(values.windowLength);
    // A scale within 0.000001 of 1 is left out, whereas the influence below is left out only at
    // exactly 0.
    if (!RealEquals(values.curveScale, 1.0f))
        text += " -scale " + MvCommandFloat(values.curveScale);
    if (values.phonemeInfluence != 0.0f)
        text += " -piduration " + MvCommandFloat(values.phonemeInfluence);
    // The range is filled in by the panel model either way but counts only here.
    if (values.onlyVisible)
        text += " -mintime " + MvCommandFloat(values.visibleMin) + " -maxtime " + MvCommandFloat(values.visibleMax);
    return text;
}

MV_NAMESPACE_END
