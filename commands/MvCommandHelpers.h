#pragma once
// Small pieces every command file of this folder uses: argument
// descriptors, the error and warning lines with the status line, and the
// declaration shape of a command class (syntax builder and factory).

#include "console/MvCommand.h"
#include "console/MvCommandSyntax.h"

MV_NAMESPACE_BEGIN

namespace MvCommandHelpers {

MvCommandArgDesc Arg(const char* shortName, const char* longName, MvCommandArgType type, const char* description,
                     bool hidden = false);
// Prints the text as an error with the status line and answers Failure.
MvCommandResult Fail(const MvString& text);
void Warn(const MvString& text);
// A failed save's line followed by the system's reason in parentheses when
// there is one (MvSaveToFile's systemError): "<line> (<reason>)". Given the
// path saved, a refused link on it is named with why.
MvString WithSaveReason(const MvString& line, int systemError, const char* path = nullptr);
// A string argument that was given and is not empty.
bool GetRequiredString(const MvCommandArgList& args, const char* name, MvString& value);

// A float argument that was given and lies outside [min, max]: false after
// the error "<name> must <rule>, not "<value>".". Absent: true.
bool WithinBounds(const MvCommandArgList& args, const char* name, float min, float max, const char* rule);
// A time in seconds from the not-given marker -2147483648 (which, given,
// reads as not given) up to, not including, 2147483648.
bool IsStorableTime(const MvCommandArgList& args, const char* name);

}  // namespace MvCommandHelpers

MV_NAMESPACE_END

// The static part every command here offers the provider table.
#define MV_COMMAND_FACTORY(ClassName)    \
public:                                  \
    static MvCommandSyntax GetSyntax();  \
    static MvObject* Create() { return new ClassName(); }
