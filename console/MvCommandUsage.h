#pragma once
// The usage text of a registered command, as help shows it: the
// description, a line feed, then one line per visible argument in columns
// (short name, long name, type name, description), each line begun with a
// line feed. Empty when no command has exactly that (lower-case) name.

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

MvString MvCommandUsage(const MvString& commandName);

MV_NAMESPACE_END
