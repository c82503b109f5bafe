#pragma once
// The console variables a derived analysis configuration sets for the
// analysis of one file, put back when the file is done. The exact earlier
// text is kept: the analysis itself sets a_audiomin and a_audiomax
// meanwhile, so "the previous value" would by then be the override.

#include <vector>

#include "runtime/core/MvString.h"
#include "session/MvStudioAnalysisConfig.h"

MV_NAMESPACE_BEGIN

class MvConsoleVariable;

class MvAnalysisConfigOverrides
{
public:
    // Sets detectspeech, newcoarticulation, audiomin, audiomax and
    // maxaudioduration, where set, into a_detectspeech,
    // g_usenewcoarticulation, a_audiomin, a_audiomax and g_maxaudioduration
    // (only those variables, and only when they exist).
    explicit MvAnalysisConfigOverrides(const MvStudioAnalysisConfig& config);
    // Restores every overridden variable's earlier text, in reverse order.
    ~MvAnalysisConfigOverrides();
    MvAnalysisConfigOverrides(const MvAnalysisConfigOverrides&) = delete;
    MvAnalysisConfigOverrides& operator=(const MvAnalysisConfigOverrides&) = delete;

private:
    struct Saved
    {
        MvString name;
        MvString text;
    };
    std::vector<Saved> m_saved;
};

MV_NAMESPACE_END
