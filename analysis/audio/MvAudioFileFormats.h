#pragma once
// The file formats libsndfile offers: two parallel lists (entry i of the
// names describes entry i of the extensions), built on first use and freed
// at audio library shut-down. "aif" follows "aiff" and "ogg" follows "oga",
// each with its format's name repeated.

#include "runtime/core/MvArray.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

const MvArray<MvString>& MvAudioFileGetSupportedExtensions();
const MvArray<MvString>& MvAudioFileGetSupportedFormatNames();

// The part after the last '.' (the whole path without one), compared
// case-sensitively with the extension list.
bool MvAudioFileIsSupportedExtension(const MvString& path);

void MvAudioFileReleaseFormatLists();

MV_NAMESPACE_END
