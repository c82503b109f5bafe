#pragma once
// The recognition wrapper: the only code that talks to the speech engine
// (PocketSphinx). A C-style module over one process-wide state; every entry
// point answers one of the MV_ANALYSIS_CORE_ codes. The analysis itself
// takes a pass's result as a value through MvRecognizer (MvRecognizer.h);
// these entry points are the thin layer over the same passes.
//
// Calling order: start once; per pass free the results, run one recognition
// entry point, read phonemes and words, read the utterance confidence (which
// also frees the results); shut down once.

#include <cstdint>

#include "analysis/records/MvAnalysisLog.h"
#include "analysis/languages/MvPronunciationInterchange.h"
#include "analysis/recognition/MvAnalysisDataArchive.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

enum MvAnalysisCoreResult : int32_t
{
    MV_ANALYSIS_CORE_NOERROR = 0,
    MV_ANALYSIS_CORE_STARTUP_FAILED = 1,
    MV_ANALYSIS_CORE_DATA_FILES_NOT_FOUND = 3,
    MV_ANALYSIS_CORE_LANGUAGE_NOT_FOUND = 4,
    MV_ANALYSIS_CORE_STARTUP_NOT_CALLED = 5,
    MV_ANALYSIS_CORE_SHUTDOWN_FAILED = 6,
    MV_ANALYSIS_CORE_NULL_PARAMETER = 7,
    MV_ANALYSIS_CORE_INVALID_PARAMETER = 8,
    MV_ANALYSIS_CORE_INVALID_INDEX = 9,
    MV_ANALYSIS_CORE_INVALID_AUDIO = 10,
    MV_ANALYSIS_CORE_TOO_MUCH_AUDIO = 11,
    MV_ANALYSIS_CORE_NOT_ENOUGH_AUDIO = 12,
    MV_ANALYSIS_CORE_ANALYSIS_FAILED = 13,
    MV_ANALYSIS_CORE_INTERNAL_ERROR = 14
};

// A recognised phoneme in 10 ms frames; endFrame is the frame after its last.
struct MvAnalysisFonixPhoneme
{
    int32_t phonemeEnum;
    int32_t startFrame;
    int32_t endFrame;
    int32_t confidence;  // -1 for silence the wrapper filled in
};

// The engine's phoneme symbol: an IPA base letter, then 0, U+0303 or the
// second letter of a diphthong.
struct MvAnalysisFonixSymbolPair
{
    uint16_t iSymbol[2];
};

// The factor from frames to seconds: the single-precision 0.01, widened.
inline constexpr double kMvAnalysisFonixFrameSeconds = static_cast<double>(0.01f);

// Start-up and shut-down.
int32_t MvAnalysisFonixStartup(const char16_t* path);
// The block stays the caller's and must outlive the wrapper's use of it.
int32_t MvAnalysisFonixStartupFromMemory(const void* data, uint32_t size);
int32_t MvAnalysisFonixShutdown();
bool MvAnalysisFonixIsStarted();
int32_t MvAnalysisFonixSetLogCallback(MvAnalysisLogCallback callback);
int32_t MvAnalysisFonixGetBackendVersion(int32_t& version);
// The engine's name and version text, e.g. "PocketSphinx 5prealpha".
const char* MvAnalysisFonixGetBackendName();

// Parameters (seconds).
int32_t MvAnalysisFonixGetMinPhonemeDuration(float& value);
int32_t MvAnalysisFonixGetAudioMin(float& value);
int32_t MvAnalysisFonixGetAudioMax(float& value);
int32_t MvAnalysisFonixSetAudioMin(float value);
int32_t MvAnalysisFonixSetAudioMax(float value);

// Languages of the analysis data archive.
int32_t MvAnalysisFonixGetNumLanguages(uint32_t& count);
int32_t MvAnalysisFonixGetLanguages(MvAnalysisDataArchiveLanguageInfo* records);
// Both calls above in one: the archive's language records, empty when there
// are none or the wrapper is not started.
MvArray<MvAnalysisDataArchiveLanguageInfo> MvAnalysisFonixReadLanguages();

// One pass: the transcript form with text (textLength > 0), else the phonetic form.
int32_t MvAnalysisFonixAnalyze(uint32_t bitsPerSample, uint32_t sampleRate, int32_t channelCount,
                               uint32_t sampleCount, const int16_t* samples, int32_t textLength,
                               const char16_t* text, int32_t languageId, bool detectSpeech);
// The pronunciation form: each entry's label recognised with any of its IPA pronunciations.
int32_t MvAnalysisFonixAnalyzePronunciations(uint32_t bitsPerSample, uint32_t sampleRate, int32_t channelCount,
                                             uint32_t sampleCount, const int16_t* samples,
                                             const MvArray<MvPronunciationInterchangeEntry>& pronunciations,
                                             int32_t languageId, bool detectSpeech);

// Reads (on first use) and checks every data file a pass in the language
// needs: the message naming the archive and its damage, or empty when the
// files are whole or the language has none.
MvString MvAnalysisFonixCheckLanguageData(int32_t languageId);

// Results of the last pass.
int32_t MvAnalysisFonixGetNumPhonemes(int32_t& count);
int32_t MvAnalysisFonixGetPhonemeInfo(int32_t index, int32_t& phoneme, double& start, double& end,
                                      int32_t& confidence);
int32_t MvAnalysisFonixGetNumWords(int32_t& count);
int32_t MvAnalysisFonixGetWordInfo(int32_t index, int32_t length, char16_t* oWord, double& start, double& end);
// Also frees the results.
int32_t MvAnalysisFonixGetUtteranceConfidence(int32_t& confidence);
int32_t MvAnalysisFonixFreeResults();

int32_t MvAnalysisFonixGetErrorString(int32_t code, int32_t length, char16_t* buffer);

// The MvPhoneme id of an engine symbol pair (0 for silence and unknown pairs).
int32_t MvAnalysisFonixMapPhoneme(const MvAnalysisFonixSymbolPair& symbolPair);

MV_NAMESPACE_END
