#include "analysis/recognition/MvSpeechEngine.h"

#include <pocketsphinx.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unicode/unistr.h>

#include "analysis/recognition/MvEnginePhoneSet.h"
#include "analysis/recognition/MvSpeechEngineFolder.h"

MV_NAMESPACE_BEGIN

// The decoders of one model, built on first use.
class MvSpeechModel
{
public:
    std::string key;
    std::string hmm;
    std::string dictionary;
    std::string phoneModel;
    ps_decoder_t* align = nullptr;
    ps_decoder_t* alignWide = nullptr;  // the retry after an empty hypothesis
    ps_decoder_t* phones = nullptr;
};

namespace {

constexpr uint32_t kMaxModels = 8;
MvSpeechModel* g_models[kMaxModels] = {};

constexpr const char* kSilenceToken = "sil_";
constexpr const char* kPhoneDictionary = "phones.dict";

// Settings that held on every test clip: no built-in voice detection (it
// shifts the times), wide beams for alignment, no automatic fillers, dither
// against digital silence with a fixed seed so passes repeat.
ps_decoder_t* CreateAlignDecoder(const MvSpeechModel& model, bool wide)
{
    cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", model.hmm.c_str(), "-dict",
                                   model.dictionary.c_str(), "-remove_silence", "no", "-beam",
                                   wide ? "1e-200" : "1e-100", "-pbeam", wide ? "1e-200" : "1e-100", "-wbeam",
                                   wide ? "1e-160" : "1e-80", "-fsgusefiller", "no", "-dither", "yes", "-seed", "1",
                                   "-logfn", "/dev/null", nullptr);
    if (!config)
        return nullptr;
    ps_decoder_t* decoder = ps_init(config);
    cmd_ln_free_r(config);
    return decoder;
}

ps_decoder_t* CreatePhoneDecoder(const MvSpeechModel& model)
{
    const std::string dictionary = MvSpeechEnginePath(kPhoneDictionary);
    cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", model.hmm.c_str(), "-dict", dictionary.c_str(),
                                   "-allphone", model.phoneModel.c_str(), "-allphone_ci", "yes", "-backtrace", "yes",
                                   "-lw", "2.0", "-beam", "1e-20", "-pbeam", "1e-20", "-remove_silence", "no",
                                   "-dither", "yes", "-seed", "1", "-logfn", "/dev/null", nullptr);
    if (!config)
        return nullptr;
    ps_decoder_t* decoder = ps_init(config);
    cmd_ln_free_r(config);
    return decoder;
}

void SetError(MvSpeechEngineContext* context, const char* text)
{
    std::snprintf(context->error, sizeof(context->error), "%s", text);
}

// 0 to 100: the phone's mean per-frame acoustic likelihood relative to the
// best state of each frame.
int32_t PhoneConfidence(ps_decoder_t* decoder, int32_t acousticScore, int32_t frames)
{
    if (frames <= 0)
        return 0;
    const double perFrame = logmath_log_to_ln(ps_get_logmath(decoder), acousticScore) / frames;
    const double value = 100.0 * std::exp(perFrame);
    return static_cast<int32_t>(std::lround(value < 0.0 ? 0.0 : value > 100.0 ? 100.0 : value));
}

bool Decode(ps_decoder_t* decoder, const int16_t* samples, uint32_t count)
{
    if (ps_start_utt(decoder) < 0)
        return false;
    ps_process_raw(decoder, samples, count, FALSE, TRUE);
    if (ps_end_utt(decoder) < 0)
        return false;
    int32 score = 0;
    const char* hypothesis = ps_get_hyp(decoder, &score);
    return hypothesis && *hypothesis;
}

bool EnsureWord(ps_decoder_t* decoder, const std::string& word, const std::string& phones)
{
    char* existing = ps_lookup_word(decoder, word.c_str());
    if (existing)
    {
        std::free(existing);
        return true;
    }
    return ps_add_word(decoder, word.c_str(), phones.c_str(), FALSE) >= 0;
}

std::string Token(uint32_t word, const MvString& phone)
{
    return "w" + std::to_string(word) + "_" + phone.GetData();
}

// One dictionary entry per phone of each word, the grammar over them with an
// optional silence between words; the segments then give timed phones.
bool SetAlignGrammar(ps_decoder_t* decoder, const MvArray<MvSpeechEngineAlignWord>& words)
{
    if (!EnsureWord(decoder, kSilenceToken, "SIL"))
        return false;
    std::string grammar = "#JSGF V1.0;\ngrammar mvalign;\npublic <utterance> = [ ";
    grammar += kSilenceToken;
    grammar += " ]";
    for (uint32_t w = 0; w < words.Length(); ++w)
    {
        grammar += " (";
        bool firstAlternative = true;
        for (const MvArray<MvString>& pronunciation : words[w].pronunciations)
        {
            if (pronunciation.IsEmpty())
                continue;
            if (!firstAlternative)
                grammar += " |";
            firstAlternative = false;
            for (const MvString& phone : pronunciation)
            {
                const std::string token = Token(w, phone);
                if (!EnsureWord(decoder, token, phone.GetData()))
                    return false;
                grammar += " " + token;
            }
        }
        if (firstAlternative)
            return false;
        grammar += " ) [ ";
        grammar += kSilenceToken;
        grammar += " ]";
    }
    grammar += ";\n";
    if (ps_set_jsgf_string(decoder, "mvalign", grammar.c_str()) < 0)
        return false;
    return ps_set_search(decoder, "mvalign") >= 0;
}

// Timed phones grouped by the word index of their token.
void ReadAlignment(ps_decoder_t* decoder, const MvArray<MvSpeechEngineAlignWord>& words,
                   MvArray<MvSpeechEngineWord>& result)
{
    result.Clear();
    for (const MvSpeechEngineAlignWord& word : words)
    {
        MvSpeechEngineWord out;
        out.text = word.text;
        result.PushBack(out);
    }
    for (ps_seg_t* segment = ps_seg_iter(decoder); segment; segment = ps_seg_next(segment))
    {
        const char* token = ps_seg_word(segment);
        if (!token || token[0] != 'w')
            continue;
        char* end = nullptr;
        const unsigned long index = std::strtoul(token + 1, &end, 10);
        if (!end || *end != '_' || index >= result.Length())
            continue;
        int startFrame = 0;
        int endFrame = 0;
        ps_seg_frames(segment, &startFrame, &endFrame);
        int32 acoustic = 0, language = 0, backoff = 0;
        ps_seg_prob(segment, &acoustic, &language, &backoff);
        MvSpeechEnginePhone phone;
        MvEnginePhoneToSymbolPair(end + 1, phone.symbol);
        phone.startFrame = startFrame;
        phone.endFrame = endFrame;
        phone.confidence = PhoneConfidence(decoder, acoustic, endFrame - startFrame + 1);
        result[static_cast<uint32_t>(index)].phones.PushBack(phone);
    }
}

void FinishWords(MvArray<MvSpeechEngineWord>& words, int32_t& utteranceConfidence)
{
    int64_t sum = 0;
    int64_t count = 0;
    for (MvSpeechEngineWord& word : words)
    {
        if (word.phones.IsEmpty())
            continue;
        word.startFrame = word.phones[0].startFrame;
        word.endFrame = word.phones.Back().endFrame;
        int64_t wordSum = 0;
        for (const MvSpeechEnginePhone& phone : word.phones)
            wordSum += phone.confidence;
        word.score = static_cast<int32_t>(wordSum / word.phones.Length());
        sum += wordSum;
        count += word.phones.Length();
    }
    utteranceConfidence = count ? static_cast<int32_t>(sum / count) : 0;
}

MvSpeechModel* FindOrAddModel(const std::string& key)
{
    for (MvSpeechModel* model : g_models)
        if (model && model->key == key)
            return model;
    for (MvSpeechModel*& slot : g_models)
        if (!slot)
        {
            slot = new MvSpeechModel;
            slot->key = key;
            return slot;
        }
    return nullptr;
}

}  // namespace

MvSpeechEngineContext* MvSpeechEngineCreateContext() { return new MvSpeechEngineContext; }

int32_t MvSpeechEngineDestroyContext(MvSpeechEngineContext* context)
{
    delete context;
    return MSER_Ok;
}

int32_t MvSpeechEngineSetDataFiles(MvSpeechEngineContext* context, const MvAnalysisFonixDataFile* table)
{
    if (!context || !table)
        return MSER_Error;
    for (uint32_t i = 0; i < kMvAnalysisFonixMaxDataFiles && table[i].name; ++i)
        if (table[i].size < 0 || !MvSpeechEngineWriteFile(table[i].name, table[i].data, static_cast<uint32_t>(table[i].size)))
        {
            SetError(context, "The speech model files could not be written to the private folder.");
            return MSER_Error;
        }
    static const char kPhones[] = "sil SIL\n";
    if (!MvSpeechEngineWriteFile(kPhoneDictionary, kPhones, sizeof(kPhones) - 1))
    {
        SetError(context, "The phone dictionary could not be written to the private folder.");
        return MSER_Error;
    }
    return MSER_Ok;
}

int32_t MvSpeechEngineLoadModel(MvSpeechEngineContext* context, const char* baseName, const char* dictionary)
{
    if (!context || !baseName || !dictionary)
        return MSER_Error;
    const std::string folder = MvSpeechEnginePath((std::string(baseName) + ".psi").c_str());
    MvSpeechModel* model = FindOrAddModel(folder + "|" + dictionary);
    if (!model)
    {
        SetError(context, "Too many speech models.");
        return MSER_Error;
    }
    model->hmm = folder;
    model->dictionary = MvSpeechEnginePath(dictionary);
    model->phoneModel = folder + "/phone.lm.bin";
    if (!model->align)
        model->align = CreateAlignDecoder(*model, false);
    if (!model->phones)
        model->phones = CreatePhoneDecoder(*model);
    if (!model->align || !model->phones)
    {
        SetError(context, "The speech model could not be loaded.");
        return MSER_Error;
    }
    context->model = model;
    return MSER_Ok;
}

bool MvSpeechEngineLookUpWord(MvSpeechEngineContext* context, const char* word, MvArray<MvArray<MvString>>& prons)
{
    if (!context || !context->model || !word || !*word)
        return false;
    std::string base(word);
    for (int alternative = 1; alternative < 100; ++alternative)
    {
        const std::string name = alternative == 1 ? base : base + "(" + std::to_string(alternative) + ")";
        char* phones = ps_lookup_word(context->model->align, name.c_str());
        if (!phones)
            break;
        MvArray<MvString> pronunciation;
        for (char* p = std::strtok(phones, " "); p; p = std::strtok(nullptr, " "))
            pronunciation.PushBack(MvString(p));
        std::free(phones);
        if (!pronunciation.IsEmpty())
            prons.PushBack(pronunciation);
    }
    return !prons.IsEmpty();
}

int32_t MvSpeechEngineAlign(MvSpeechEngineContext* context, const int16_t* samples, uint32_t count,
                            const MvArray<MvSpeechEngineAlignWord>& words)
{
    if (!context || !context->model)
        return MSER_Error;
    context->words.Clear();
    context->utteranceConfidence = -1;
    if (words.IsEmpty())
        return MSER_Ok;
    MvSpeechModel& model = *context->model;
    if (!SetAlignGrammar(model.align, words))
    {
        SetError(context, "The transcript grammar could not be built.");
        return MSER_Error;
    }
    ps_decoder_t* used = model.align;
    if (!Decode(model.align, samples, count))
    {
        // Once more with wider beams.
        if (!model.alignWide)
            model.alignWide = CreateAlignDecoder(model, true);
        if (!model.alignWide || !SetAlignGrammar(model.alignWide, words))
        {
            SetError(context, "The transcript grammar could not be built.");
            return MSER_Error;
        }
        used = model.alignWide;
        if (!Decode(model.alignWide, samples, count))
        {
            SetError(context, "The transcript could not be aligned to the audio.");
            return MSER_NoHypothesis;
        }
    }
    ReadAlignment(used, words, context->words);
    FinishWords(context->words, context->utteranceConfidence);
    return MSER_Ok;
}

int32_t MvSpeechEngineRecognizePhones(MvSpeechEngineContext* context, const int16_t* samples, uint32_t count)
{
    if (!context || !context->model)
        return MSER_Error;
    context->phones.Clear();
    context->utteranceConfidence = -1;
    ps_decoder_t* decoder = context->model->phones;
    if (!Decode(decoder, samples, count))
    {
        SetError(context, "No phonemes were recognised.");
        return MSER_NoHypothesis;
    }
    int64_t sum = 0;
    for (ps_seg_t* segment = ps_seg_iter(decoder); segment; segment = ps_seg_next(segment))
    {
        MvSpeechEnginePhone phone;
        if (!MvEnginePhoneToSymbolPair(ps_seg_word(segment), phone.symbol))
            continue;  // silence and fillers: the wrapper fills them in
        int startFrame = 0;
        int endFrame = 0;
        ps_seg_frames(segment, &startFrame, &endFrame);
        int32 acoustic = 0, language = 0, backoff = 0;
        ps_seg_prob(segment, &acoustic, &language, &backoff);
        phone.startFrame = startFrame;
        phone.endFrame = endFrame;
        phone.confidence = PhoneConfidence(decoder, acoustic, endFrame - startFrame + 1);
        sum += phone.confidence;
        context->phones.PushBack(phone);
    }
    context->utteranceConfidence =
        context->phones.IsEmpty() ? 0 : static_cast<int32_t>(sum / context->phones.Length());
    return MSER_Ok;
}

void MvSpeechEngineShutdown()
{
    for (MvSpeechModel*& model : g_models)
    {
        if (!model)
            continue;
        if (model->align)
            ps_free(model->align);
        if (model->alignWide)
            ps_free(model->alignWide);
        if (model->phones)
            ps_free(model->phones);
        delete model;
        model = nullptr;
    }
    MvSpeechEngineRemoveFolder();
}

const char* MvSpeechEngineVersion() { return "PocketSphinx 5prealpha"; }

MV_NAMESPACE_END
