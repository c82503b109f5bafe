#pragma once
// The parts of file paths that the export commands name their outputs
// after. Folders may be separated by '/' or '\' (actors written on
// Windows); an extension is only ever looked for in the last component,
// so a dotted folder name or a file name without a dot stays whole.

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// The path without the '.' and text after the last '.' of its file name.
MvString MvPathWithoutExtension(const MvString& path);
// The text after the last '.' of the file name; empty when it has none.
MvString MvPathExtension(const MvString& path);
// The extension equals ext (given without its dot), ignoring letter case.
bool MvPathHasExtension(const MvString& path, const char* ext);

MV_NAMESPACE_END
