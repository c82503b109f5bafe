#pragma once
// The analysis settings derived for one audio file from the ".mvanalysis-config"
// files above it, and the parse of one such file. Every setting is text;
// empty means not set.

#include "runtime/core/MvArray.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// The names a configuration may pick: the analysis actors and languages the
// studio offers (the application supplies them).
struct MvStudioAnalysisConfigNames
{
    MvArray<MvString> analysisActors;
    MvArray<MvString> analysisLanguages;
};

// The folder file name; the per-file extension is the name without its dot.
inline constexpr const char* kMvAnalysisConfigFileName = ".mvanalysis-config";
inline constexpr const char* kMvAnalysisConfigExtension = "mvanalysis-config";

class MvStudioAnalysisConfig : public MvUseAllocator
{
public:
    // Null when the file does not exist, is owned by another user (root
    // excepted: anyone may plant a file in a shared folder) or holds no
    // valid parameter; bad lines are reported and skipped.
    static MvStudioAnalysisConfig* ParseFile(const MvString& path, const MvStudioAnalysisConfigNames& names);

    // Copies every set setting of other; lists source when one was copied.
    void Merge(const MvString& source, const MvStudioAnalysisConfig& other);
    bool HasSettings() const;
    // The settings and their sources, as information lines; nothing when
    // no setting is set.
    void Print() const;

    MvString analysisActor;
    MvString analysisLanguage;
    MvString detectSpeech;
    MvString newCoarticulation;
    MvString audioMin;
    MvString audioMax;
    MvString maxAudioDuration;
    MvString ignore;
    MvString group;
    MvArray<MvString> sourceFiles;
};

MV_NAMESPACE_END
