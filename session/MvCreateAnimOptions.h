#pragma once
// The requests to analyse one audio file or a whole folder into animations
// of the loaded actor (the analyze command's options, one to one).

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

struct MvCreateAnimOptions
{
    MvString group;  // empty: the name of the file's folder
    MvString name;   // empty: the file's base name
    MvString language;
    MvString analysisActor;
    MvString textEncodingHint;
    bool overwriteEdits = false;
    bool modifiedSourceFilesOnly = false;
    bool skipIfMissingText = false;
    bool keepUserCurves = false;
};

struct MvAnalyzeDirectoryOptions
{
    MvString group;  // empty: each file's folder relative to the parent of the analysed folder
    MvString language;
    MvString analysisActor;
    MvString textEncodingHint;
    bool recurse = false;
    bool noText = false;
    bool ignoreErrors = false;
    bool overwriteEdits = false;
    bool modifiedSourceFilesOnly = false;
    bool skipIfMissingText = false;
    bool keepUserCurves = false;
};

// The analysis text that asks for the transcript beside the audio file.
inline constexpr const char16_t* kMvUseTxtFile = u"__USE_TXT_FILE__";

// The original bytes hash of an animation whose text was typed, not read
// from its transcript: it always counts as edited.
inline constexpr const char* kMvManualTextEntry = "manual_text_entry";

MV_NAMESPACE_END
