/*
 * Lays a configuration's non-empty values over the matching console variables for the object's
 * lifetime. The constructor records each variable's text just before overwriting it, and the
 * destructor writes the recorded texts back.
 */
#include "session/MvAnalysisConfigOverrides.h"

#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"

MV_NAMESPACE_BEGIN

MvAnalysisConfigOverrides::MvAnalysisConfigOverrides(const MvStudioAnalysisConfig& config)
{
    const struct
    {
        const char* variable;
        const MvString& value;
    } overrides[] = {
        {"a_detectspeech", config.detectSpeech}, {"g_usenewcoarticulation", config.newCoarticulation},
        {"a_audiomin", config.audioMin},         {"a_audiomax", config.audioMax},
        {"g_maxaudioduration", config.maxAudioDuration},
    };
    for (const auto& entry : overrides)
    {
        if (entry.value.Length() == 0)
            continue;
        MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString(entry.variable));
        if (!variable)
            continue;
        // Read before SetString, which would replace the text to be kept.
        Saved saved{MvString(entry.variable), variable->GetString()};
        // Recorded only when the new value was accepted, so a refused one is not written back.
        if (variable->SetString(entry.value))
            m_saved.push_back(saved);
    }
}

MvAnalysisConfigOverrides::~MvAnalysisConfigOverrides()
{
    // Looked up again: a variable may have been unregistered meanwhile.
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it)
        if (MvConsoleVariable* variable = MvVM::FindConsoleVariable(it->name))
            variable->SetString(it->text);
}

MV_NAMESPACE_END
