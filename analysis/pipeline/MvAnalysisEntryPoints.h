#pragma once
// The analysis library's entry points, all of them through this one header:
// the log callback (MvAnalysisLog.h), start-up and shut-down, backend and
// version, named parameters, languages and dictionaries, transcripts
// (declared here), the audio analysis (MvAnalysisAudioPipeline.h), the
// phonetic analysis and its steps (MvAnalysisPhoneticPipeline.h), and the
// analysis of an audio file (MvAnalysisAudioFile.h).

#include <cstdint>

#include "analysis/pipeline/MvAnalysisAudioFile.h"
#include "analysis/pipeline/MvAnalysisAudioPipeline.h"
#include "analysis/pipeline/MvAnalysisPhoneticPipeline.h"
#include "analysis/records/MvAnalysisError.h"
#include "analysis/records/MvAnalysisLog.h"
#include "analysis/languages/MvLanguageManager.h"
#include "analysis/text/MvTextDecoding.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// The speech engine behind backend 0.
inline constexpr const char* kMvAnalysisBackendName = "PocketSphinx";

MvAnalysisError MvAnalysisStartup(const MvWString& path);
// The block stays the caller's; it must outlive the library's use of it.
MvAnalysisError MvAnalysisStartupFromMemory(const void* data, uint32_t size);
MvAnalysisError MvAnalysisShutdown();
int32_t MvAnalysisGetBackend();
MvAnalysisError MvAnalysisGetVersionString(MvString& version);

MvAnalysisError MvAnalysisGetParameter(const MvString& name, float* value);
MvAnalysisError MvAnalysisSetParameter(const MvString& name, float value);

MvAnalysisError MvAnalysisLoadCustomDictionaries(const MvArray<MvString>& paths);
MvAnalysisError MvAnalysisRegisterDictionary(const MvString& language, const MvString& path);
MvAnalysisError MvAnalysisUnregisterLanguage(const MvString& language);
MvAnalysisError MvAnalysisSetTokenizerHooks(MvHasTokenizerHook hasTokenizer, MvTokenizerHook tokenizer);
MvAnalysisError MvAnalysisSetPronouncerHooks(MvHasPronouncerHook hasPronouncer, MvPronouncerHook pronouncer);

bool MvAnalysisGetSupportedTextEncodings(MvArray<MvString>& encodings);
bool MvAnalysisIsSupportedTextEncoding(const char* name);
bool MvAnalysisLoadTextBuffer(const void* bytes, int32_t count, const char* encodingHint, MvWString& text,
                              MvTextEncodingResult* result = nullptr);
bool MvAnalysisLoadTextFile(const MvString& path, const char* encodingHint, MvWString& text,
                            MvTextEncodingResult* result = nullptr);
MvAnalysisError MvAnalysisProcessEmoticons(MvWString& output, const MvWString& text);

MV_NAMESPACE_END
