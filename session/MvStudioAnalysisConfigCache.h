#pragma once
// The configuration files of one analysis run, each parsed at most once
// (absent and empty files are remembered as null), and the derivation of
// an audio file's settings from the files on its path.

#include "runtime/core/MvHashTable.h"
#include "runtime/core/MvMemory.h"
#include "session/MvStudioAnalysisConfig.h"

MV_NAMESPACE_BEGIN

class MvStudioAnalysisConfigCache : public MvUseAllocator
{
public:
    explicit MvStudioAnalysisConfigCache(const MvStudioAnalysisConfigNames& names);
    ~MvStudioAnalysisConfigCache();
    MvStudioAnalysisConfigCache(const MvStudioAnalysisConfigCache&) = delete;
    MvStudioAnalysisConfigCache& operator=(const MvStudioAnalysisConfigCache&) = delete;

    // Merges, outermost first, "/.mvanalysis-config", the folder file of
    // every folder down to the audio file's, then "<audio>.mvanalysis-config".
    // A relative audio path is made absolute first: a candidate relative to
    // the working folder could be anyone's.
    void Derive(const MvString& audioPath, MvStudioAnalysisConfig& out);

    // The candidate files for an audio file, in merge order.
    static MvArray<MvString> GetCandidates(const MvString& audioPath);

    // How many files were parsed (one per unique candidate in a run).
    uint32_t GetParseCount() const { return m_parseCount; }

private:
    MvStudioAnalysisConfigNames m_names;
    MvHashTable<MvString, MvStudioAnalysisConfig*, 12> m_table;
    uint32_t m_parseCount = 0;
};

MV_NAMESPACE_END
