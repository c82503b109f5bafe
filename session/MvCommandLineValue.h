#pragma once
// Outside text (file names, group, animation and curve names) put into a
// console command line. The grammar has no escape inside quotes, so a value
// holding a double quote, a semicolon or a control character could end the
// argument or the command: such values are refused, never pasted.

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

bool MvIsSafeCommandLineValue(const MvString& value);
// Appends a blank and the value in double quotes; false (and nothing
// appended) for a value that is not safe.
bool MvAppendQuotedValue(MvString& line, const MvString& value);
// The value with every character that is not safe shown as '?', for the
// refusal message.
MvString MvPrintableCommandLineValue(const MvString& value);
// The value with '_' for every character that is not safe: a usable name
// made from outside text.
MvString MvCommandLineUsableValue(const MvString& value);

MV_NAMESPACE_END
