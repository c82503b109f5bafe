/*
 * Changes the frame rate of the selected animation by building a console command and running it
 * through the session's executor.
 */
#include "session/MvSessionProxyFrameRate.h"

#include <cmath>

#include "runtime/core/MvFormat.h"
#include "session/MvCommandExecutor.h"
#include "session/MvCommandLineValue.h"
#include "session/MvSessionHost.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

namespace MvSessionProxy {

void SetFrameRate(float rate)
{
    MvStudioSession* session = GetSession();
    MvString group;
    MvString anim;
    if (!session || !std::isfinite(rate) || !GetSelectedAnimGroup(group) || !GetSelectedAnim(anim))
        return;
    MvString name;
    MvString line("anim -group");
    // The name is quoted into a string of its own because -name has yet to go between the two.
    // Group Talk and animation Hello give a line ending in "Talk" and a name of "Hello", each in
    // quotes.
    const bool safe = MvAppendQuotedValue(line, group) && MvAppendQuotedValue(name, anim);
    if (!safe)
    {
        MvString text("The frame rate of \"");
        // The names may hold the very control characters they were refused for, so they are made
        // printable first.
        text += MvPrintableCommandLineValue(group);
        text += "/";
        text += MvPrintableCommandLineValue(anim);
        text += "\" cannot be set by a command: a name holds a double quote, a semicolon or a control character.";
        GetHost().Print(CL_Error, text);
        return;
    }
    char number[kMvFormatBufferSize];
    MvFormatFloat(number, rate);
    line += " -name";
    line += name;
    line += " -setframerate ";
    line += number;
    // Without an executor the line is dropped silently.
    if (MvCommandExecutor* commands = session->GetCommandExecutor())
        commands->ExecuteCommand(line);
}

}  // namespace MvSessionProxy

MV_NAMESPACE_END
