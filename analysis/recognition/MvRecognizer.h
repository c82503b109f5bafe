#pragma once
// Recognition as a value: one pass over a piece of audio in, its timed
// phonemes, words, confidence and status out. The speech engine sits behind
// MvAnalysisFonixGetRecognizer(); tests hand the pipeline a fake.

#include <cstdint>

#include "analysis/languages/MvPronunciationInterchange.h"
#include "analysis/recognition/MvAnalysisFonix.h"
#include "analysis/records/MvAnalysisAudio.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// What one pass is asked. With pronunciations it is the pronunciation form,
// else the transcript form when text is not empty, else the phonetic form.
struct MvRecognitionRequest
{
    MvRecognitionRequest(const MvAnalysisAudio& audio_, const MvWString& text_, int32_t languageId_,
                         bool detectSpeech_)
        : audio(audio_), text(text_), languageId(languageId_), detectSpeech(detectSpeech_)
    {
    }

    MvAnalysisAudio audio;  // 16-bit mono 16 kHz for a pass to succeed
    MvWString text;
    const MvArray<MvPronunciationInterchangeEntry>* pronunciations = nullptr;  // not owned
    int32_t languageId;
    bool detectSpeech;
};

// A recognised word in 10 ms frames; endFrame is its last frame (inclusive).
struct MvRecognizedWord
{
    MvWString text;
    int32_t score = 0;
    int32_t startFrame = 0;
    int32_t endFrame = 0;
};

// The outcome of one pass. Only a pass whose status is
// MV_ANALYSIS_CORE_NOERROR has results: the phoneme list covering the audio
// with silence filled in, the words (none in the phonetic form) and the
// utterance confidence.
struct MvRecognitionResult
{
    int32_t status = MV_ANALYSIS_CORE_NOERROR;  // an MvAnalysisCoreResult
    MvArray<MvAnalysisFonixPhoneme> phonemes;
    MvArray<MvRecognizedWord> words;
    int32_t utteranceConfidence = -1;
};

class MvRecognizer
{
public:
    virtual ~MvRecognizer() = default;
    virtual MvRecognitionResult Recognize(const MvRecognitionRequest& request) = 0;
};

// The recogniser over the speech engine, process-wide like the wrapper whose
// state it runs: a pass needs the wrapper started, and leaves no results
// behind in the wrapper.
MvRecognizer& MvAnalysisFonixGetRecognizer();

MV_NAMESPACE_END
