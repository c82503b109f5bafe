/*
 * Screens outside text for use between quotes on a console line, with one character test,
 * IsUnsafe, behind the refusing, printing and repairing functions alike.
 */
#include "session/MvCommandLineValue.h"

MV_NAMESPACE_BEGIN

namespace {

bool IsUnsafe(char c)
{
    // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would count as a control
    // character without the cast.
    const unsigned char u = static_cast<unsigned char>(c);
    return c == '"' || c == ';' || u < 0x20 || u == 0x7F;
}

}  // namespace

bool MvIsSafeCommandLineValue(const MvString& value)
{
    for (uint32_t i = 0; i < value.Length(); ++i)
        if (IsUnsafe(value[i]))
            return false;
    return true;
}

bool MvAppendQuotedValue(MvString& line, const MvString& value)
{
    if (!MvIsSafeCommandLineValue(value))
        return false;
    line += " \"";
    line += value;
    line += "\"";
    return true;
}

MvString MvPrintableCommandLineValue(const MvString& value)
{
    MvString text;
    for (uint32_t i = 0; i < value.Length(); ++i)
        text += IsUnsafe(value[i]) ? '?' : value[i];
    return text;
}

MvString MvCommandLineUsableValue(const MvString& value)
{
    MvString text;
    for (uint32_t i = 0; i < value.Length(); ++i)
        text += IsUnsafe(value[i]) ? '_' : value[i];
    return text;
}

MV_NAMESPACE_END
