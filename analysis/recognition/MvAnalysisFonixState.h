#pragma once
// The recognition wrapper's process-wide state (internal to the wrapper).

#include <cstdint>

#include "analysis/recognition/MvAnalysisFonix.h"
#include "analysis/recognition/MvSpeechEngine.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// One pass's state: the wrapper's entry points keep one for the process
// (their results are read back after the pass); the recogniser makes one
// per pass.
class MvAnalysisFonixState
{
public:
    MvAnalysisFonixState() = default;
    ~MvAnalysisFonixState() { Reset(); }
    MvAnalysisFonixState(const MvAnalysisFonixState&) = delete;
    MvAnalysisFonixState& operator=(const MvAnalysisFonixState&) = delete;

    // Destroys the engine context and frees every result; true when the
    // engine's destroy succeeded (or there was no context).
    bool Reset();
    // 0 or MV_ANALYSIS_CORE_INTERNAL_ERROR.
    int32_t LoadLanguage(int32_t languageId, int32_t sampleRate);
    // LoadLanguage's checks without the load: the language is known, the
    // archive's directory holds its dictionary and model files and the
    // private folder for them can be made. Start-up
    // proves the language so; the files are read, written out and loaded
    // by the first pass. Leaves the state reset.
    int32_t FindLanguage(int32_t languageId, int32_t sampleRate);
    // The internal phoneme list from the pass's results.
    bool BuildPhonemeList();

    MvSpeechEngineContext* engineContext = nullptr;
    int32_t neuralNetId = 0;
    int32_t sampleRate = 0;
    int32_t sampleCount = 0;
    MvString dictionaryFileName;
    MvString neuralNetFileName;
    MvAnalysisFonixDataFile dataFiles[kMvAnalysisFonixMaxDataFiles] = {};
    MvString dataFileNames[kMvAnalysisFonixMaxDataFiles];
    int32_t grammarNodeId = 0;
    int32_t utteranceConfidence = -1;
    bool hasWordResults = false;  // the pass was aligned to words
    MvArray<MvAnalysisFonixPhoneme> internalPhonemes;
    bool hasPhonemeList = false;
};

MvAnalysisFonixState& MvAnalysisFonixGetState();

MV_NAMESPACE_END
