/*
 * Gives the commands of this folder their common argument checks and message printing. The range
 * checks print their own error, while GetRequiredString leaves the message to its caller, which
 * can return Fail's result directly. Nothing is kept between calls.
 */
#include "commands/MvCommandHelpers.h"

#include <cmath>
#include <cstring>

#include "console/MvVM.h"
#include "runtime/animation/MvRange.h"
#include "runtime/core/MvCheckedFolder.h"

MV_NAMESPACE_BEGIN

namespace MvCommandHelpers {

MvCommandArgDesc Arg(const char* shortName, const char* longName, MvCommandArgType type, const char* description,
                     bool hidden)
{
    return MvCommandArgDesc(MvString(shortName), MvString(longName), MvString(description), type, hidden);
}

MvCommandResult Fail(const MvString& text)
{
    MvVM::PrintError(text, true);
    return MvCommandResult::Failure;
}

void Warn(const MvString& text)
{
    MvVM::PrintWarning(text, true);
}

MvString WithSaveReason(const MvString& line, int systemError, const char* path)
{
    if (systemError == 0)
        return line;
    if (path)
        return line + " (" + MvSaveFailureReason(systemError, path).c_str() + ")";
    return line + " (" + std::strerror(systemError) + ")";
}

bool GetRequiredString(const MvCommandArgList& args, const char* name, MvString& value)
{
    return args.GetString(MvString(name), value) && !value.IsEmpty();
}

bool WithinBounds(const MvCommandArgList& args, const char* name, float min, float max, const char* rule)
{
    float value = 0.0f;
    // A float that is absent or cannot be read passes, so a required argument needs its own test.
    // NaN fails both comparisons and ends in the error.
    if (!args.GetFloat(MvString(name), value) || (value >= min && value <= max))
        return true;
    MvString text(name);
    text += " must ";
    text += rule;
    text += ", not \"";
    text += *args.CheckArgType(MvString(name), MvCommandArgFloat);
    text += "\".";
    MvVM::PrintError(text, true);
    return false;
}

bool IsStorableTime(const MvCommandArgList& args, const char* name)
{
    // -marker is 2147483648; the next float toward zero, 2147483520, is the highest time accepted,
    // because floats just below 2^31 lie 128 apart.
    const float marker = kMvUnsetValue;
    // The marker itself is let through: given, it reads as not given.
    return WithinBounds(args, name, marker, std::nextafter(-marker, 0.0f),
                        "lie between -2147483648 and 2147483648 seconds");
}

}  // namespace MvCommandHelpers

MV_NAMESPACE_END
