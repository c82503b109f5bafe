#pragma once
// The speech engine behind the recognition wrapper: PocketSphinx decoders
// for one language's model, forced alignment of words given as engine
// phones, and free phone recognition. Models are read from the private
// folder that the data-file table is written into and kept, read-only, until
// the engine shuts down; each pass (context) makes decoders of its own, so
// passes on several threads at once are safe and none depends on another.

#include <cstdint>
#include <memory>

#include "analysis/recognition/MvAnalysisFonix.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// One entry of the table from which the engine takes its data files; the
// table ends at the first entry whose name is null.
struct MvAnalysisFonixDataFile
{
    int32_t flags;  // 1: read-only
    int32_t size;
    const char* name;
    const uint8_t* data;
};

inline constexpr uint32_t kMvAnalysisFonixMaxDataFiles = 64;

struct MvSpeechEnginePhone
{
    MvAnalysisFonixSymbolPair symbol;
    int32_t startFrame;
    int32_t endFrame;  // inclusive
    int32_t confidence;
};

struct MvSpeechEngineWord
{
    MvWString text;
    int32_t score = 0;
    int32_t startFrame = 0;
    int32_t endFrame = 0;  // inclusive
    MvArray<MvSpeechEnginePhone> phones;
};

// A word to align with its alternative pronunciations in engine phones.
struct MvSpeechEngineAlignWord
{
    MvWString text;
    MvArray<MvArray<MvString>> pronunciations;
};

class MvSpeechModel;
class MvSpeechPassDecoders;

// One pass's handle: the model it runs on, its own decoders and the results
// it produced. One thread at a time uses a context.
class MvSpeechEngineContext
{
public:
    MvSpeechEngineContext();
    ~MvSpeechEngineContext();
    MvSpeechEngineContext(const MvSpeechEngineContext&) = delete;
    MvSpeechEngineContext& operator=(const MvSpeechEngineContext&) = delete;

    MvSpeechModel* model = nullptr;
    std::unique_ptr<MvSpeechPassDecoders> decoders;
    MvArray<MvSpeechEngineWord> words;
    MvArray<MvSpeechEnginePhone> phones;  // free phone recognition
    int32_t utteranceConfidence = -1;
    char error[256] = {};
};

enum MvSpeechEngineResult : int32_t
{
    MSER_Ok = 0,
    MSER_Error = 1,
    MSER_NoHypothesis = 0x10000  // a warning: the pass produced nothing
};

MvSpeechEngineContext* MvSpeechEngineCreateContext();
// 0 on success.
int32_t MvSpeechEngineDestroyContext(MvSpeechEngineContext* context);
// Writes the table's files into the private folder.
int32_t MvSpeechEngineSetDataFiles(MvSpeechEngineContext* context, const MvAnalysisFonixDataFile* table);
// Selects the model "<base>.psi" with the dictionary (reading it once).
int32_t MvSpeechEngineLoadModel(MvSpeechEngineContext* context, const char* baseName, const char* dictionary);
// The dictionary's pronunciations of a word (lower-case lookup, alternatives in order).
bool MvSpeechEngineLookUpWord(MvSpeechEngineContext* context, const char* word, MvArray<MvArray<MvString>>& prons);
// Forced alignment of the words in order; fills context->words.
int32_t MvSpeechEngineAlign(MvSpeechEngineContext* context, const int16_t* samples, uint32_t count,
                            const MvArray<MvSpeechEngineAlignWord>& words);
// Free phone recognition of the whole audio; fills context->phones.
int32_t MvSpeechEngineRecognizePhones(MvSpeechEngineContext* context, const int16_t* samples, uint32_t count);
// The same; with detectSpeech only the voiced stretches that the energy gate
// finds are decoded (the engine's own voice detection is never used).
int32_t MvSpeechEngineRecognizePhones(MvSpeechEngineContext* context, const int16_t* samples, uint32_t count,
                                      bool detectSpeech);
// Frees every decoder and removes the private folder.
void MvSpeechEngineShutdown();
const char* MvSpeechEngineVersion();

MV_NAMESPACE_END
