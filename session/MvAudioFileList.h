#pragma once
// The audio files a directory analysis lists: every regular file of the
// folder (and of its sub-folders when recursing) whose extension is one of
// the given ones, compared without case, in path order. Symbolic links to
// folders are not entered, so a link loop cannot trap the walk; folders
// that cannot be read are skipped.

#include "runtime/core/MvArray.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// The folder is made absolute against the working folder. Extensions are
// given without the dot ("wav").
MvArray<MvString> MvListAudioFiles(const MvString& folder, const MvArray<MvString>& extensions, bool recurse);

MV_NAMESPACE_END
