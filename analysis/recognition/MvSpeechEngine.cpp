#include "analysis/recognition/MvSpeechEngine.h"

#include <pocketsphinx.h>
#include <sphinxbase/err.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include <unicode/unistr.h>

#include "analysis/recognition/MvAlignmentConfidence.h"
#include "analysis/recognition/MvClosurePauses.h"
#include "analysis/recognition/MvDither.h"
#include "analysis/recognition/MvEngineDictionary.h"
#include "analysis/recognition/MvEnginePhoneSet.h"
#include "analysis/recognition/MvSpeechEnergyGate.h"
#include "analysis/recognition/MvSpeechEngineFolder.h"
#include "analysis/recognition/MvWindowedAlignment.h"

MV_NAMESPACE_BEGIN

// One model's files and its dictionary: read-only once made, shared by the
// passes of every thread. Each pass makes decoders of its own from it.
class MvSpeechModel
{
public:
    std::string key;
    std::string hmm;
    std::string dictionaryPath;
    std::string phoneModel;
    MvEngineDictionary dictionary;
};

namespace {

constexpr uint32_t kMaxModels = 8;
MvSpeechModel* g_models[kMaxModels] = {};
// Guards the model table, the private folder's files and the making of
// decoders (the engine's front end sets up shared tables while it starts).
std::mutex g_engineMutex;

constexpr const char* kSilenceToken = "sil_";
constexpr const char* kPhoneDictionary = "phones.dict";
constexpr uint32_t kSamplesPerFrame = 160;
constexpr double kNarrowAlignBeam = 1e-70;
constexpr double kNormalAlignBeam = 1e-100;
constexpr double kWideAlignBeam = 1e-200;
// More voiced frames than this (and 40 % of it) in one pause: speech was
// taken for silence.
constexpr int32_t kPauseVoicedFrames = 50;
// The phone loop's memory grows with the frames of one decoding.
constexpr int32_t kMaxPhoneStretchFrames = 3000;
// The longest word a piece's end may cut.
constexpr int32_t kCutWordFrames = 100;

// The engine's log goes nowhere. It is one setting for the whole process
// (a decoder given a log file would replace it under the others' feet), set
// before the first decoder is made.
void SilenceEngineLog()
{
    static bool silenced = false;
    if (!silenced)
        err_set_logfp(nullptr);
    silenced = true;
}

ps_decoder_t* CreateDecoder(cmd_ln_t* config)
{
    if (!config)
        return nullptr;
    ps_decoder_t* decoder = nullptr;
    {
        const std::lock_guard<std::mutex> lock(g_engineMutex);
        decoder = ps_init(config);
    }
    cmd_ln_free_r(config);
    return decoder;
}

// Settings that held on every test clip: no built-in voice detection (it
// shifts the times), no automatic fillers, no lattice pass (the segments come
// from the search's own backtrace), no dither of the engine's (its random
// numbers are shared by every decoder in the process: Decode dithers). No
// word insertion penalty: every token is one phone, so the penalty would be
// paid at each phone of speech but once for a pause of any length, and the
// search took long pauses over fast speech (10 minutes of it lost the
// transcript). The beams are set per piece. The dictionary holds silence
// only; the tokens of each piece are added to it.
ps_decoder_t* CreateAlignDecoder(const MvSpeechModel& model)
{
    const std::string dictionary = MvSpeechEnginePath(kPhoneDictionary);
    return CreateDecoder(cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", model.hmm.c_str(), "-dict", dictionary.c_str(),
                                     "-remove_silence", "no", "-fsgusefiller", "no", "-bestpath", "no", "-wip", "1.0",
                                     "-dither", "no", nullptr));
}

// The phone loop: a narrow phone-exit beam and two densities per frame keep
// it cheap. Each phone that exits is scored against every next phone in the
// phone language model, so the exit beam sets much of the cost: at 1e-7 the
// onsets found are as good as at 1e-10 and the loop runs about a fifth
// faster; from 1e-5 on it loses its way on fast speech.
ps_decoder_t* CreatePhoneDecoder(const MvSpeechModel& model)
{
    const std::string dictionary = MvSpeechEnginePath(kPhoneDictionary);
    return CreateDecoder(cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", model.hmm.c_str(), "-dict", dictionary.c_str(),
                                     "-allphone", model.phoneModel.c_str(), "-allphone_ci", "yes", "-backtrace", "yes",
                                     "-lw", "2.0", "-beam", "1e-20", "-pbeam", "1e-7", "-topn", "2",
                                     "-remove_silence", "no", "-dither", "no", nullptr));
}

// The phone-loop search keeps the segments of its last result until its
// next one and does not free them with the decoder: an empty utterance's
// result takes their place and has none.
void ReleasePhoneSegments(ps_decoder_t* decoder)
{
    if (ps_start_utt(decoder) < 0)
        return;
    ps_end_utt(decoder);
    int32 score = 0;
    ps_get_hyp(decoder, &score);
}

// The engine's frame f analyses samples [160 f, 160 f + 410): its window is
// centred 12.8 ms after the frame's start, so a change first seen in frame f
// lies about 8 ms after f's start, nearer the next frame (on every voice and
// rate measured, found onsets were 11 to 16 ms early). Phones move one frame
// on; the phoneme list clips the last one to the audio.
void ToBoundaryTime(MvSpeechEnginePhone& phone)
{
    phone.startFrame += 1;
    phone.endFrame += 1;
}

void SetError(MvSpeechEngineContext* context, const char* text)
{
    std::snprintf(context->error, sizeof(context->error), "%s", text);
}

// 0 to 100: how close the phone's acoustic score is to the best free
// choice over the same frames. The engine scores every frame relative to
// its best-scoring state (which bounds any free phone loop), so the mean
// per-frame score is 0 for a perfect match and falls as the phone fits the
// frames worse; a logistic maps it to 0 to 100. The engine keeps acoustic
// scores shifted right by 10 bits.
int32_t PhoneConfidence(ps_decoder_t* decoder, int32_t acousticScore, int32_t frames)
{
    if (frames <= 0)
        return 0;
    constexpr double kScoreShift = 1024.0;
    constexpr double kMidpoint = 7.0;  // nats per frame below the best: confidence 50
    constexpr double kSpread = 1.0;
    const double perFrame =
        logmath_log_to_ln(ps_get_logmath(decoder), acousticScore) * kScoreShift / frames;
    const double value = 100.0 / (1.0 + std::exp((-perFrame - kMidpoint) / kSpread));
    return static_cast<int32_t>(std::lround(value < 0.0 ? 0.0 : value > 100.0 ? 100.0 : value));
}

// The phone loop's dither: the same noise and steps as MvDither's, drawn in
// turn from a generator of the pass's own. The loop decodes each stretch
// once, in order, so a stretch's draws depend only on the stretches before
// it, which are the same at every pass.
class MvStretchDither
{
public:
    explicit MvStretchDither(const MvDither& dither) : m_floorAmplitude(dither.FloorAmplitude()) {}

    void Apply(std::vector<int16_t>& samples)
    {
        for (size_t i = 0; i < samples.size();)
        {
            size_t end = i;
            while (end < samples.size() && samples[end] == 0)
                ++end;
            const bool silent = m_floorAmplitude > 0 && end - i >= kDigitalSilenceSamples;
            for (; i < end; ++i)
                Dither(samples[i], silent);
            if (i < samples.size())
                Dither(samples[i++], false);
        }
    }

private:
    // Shorter runs of zeros are speech crossing zero.
    static constexpr size_t kDigitalSilenceSamples = 32;

    void Dither(int16_t& sample, bool silent)
    {
        const uint32_t draw = static_cast<uint32_t>(m_random() >> 1);
        if (silent)
            sample = static_cast<int16_t>(static_cast<int32_t>(draw % static_cast<uint32_t>(2 * m_floorAmplitude + 1)) -
                                          m_floorAmplitude);
        else if (draw % 4 == 0 && sample < INT16_MAX)
            ++sample;
    }

    std::mt19937 m_random{1};
    int32_t m_floorAmplitude = 0;  // of the uniform noise added; 0 for none
};

// Decodes the (dithered) samples as one utterance.
bool Decode(ps_decoder_t* decoder, const std::vector<int16_t>& dithered)
{
    if (dithered.empty() || ps_start_utt(decoder) < 0)
        return false;
    ps_process_raw(decoder, dithered.data(), dithered.size(), FALSE, TRUE);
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

// Tokens are indexed within their piece, so the decoder's dictionary stays
// bounded by the largest piece whatever the transcripts seen.
std::string Token(uint32_t wordInPiece, const MvString& phone)
{
    return "p" + std::to_string(wordInPiece) + "_" + phone.GetData();
}

void SetBeams(ps_decoder_t* decoder, MvPieceBeams beams)
{
    // Every token is one phone, so its word exit needs the same beam as
    // its states.
    cmd_ln_t* config = ps_get_config(decoder);
    const double beam = beams == MvPieceBeams::Narrow   ? kNarrowAlignBeam
                        : beams == MvPieceBeams::Normal ? kNormalAlignBeam
                                                        : kWideAlignBeam;
    cmd_ln_set_float_r(config, "-beam", beam);
    cmd_ln_set_float_r(config, "-pbeam", beam);
    cmd_ln_set_float_r(config, "-wbeam", beam);
}

// One transition of a piece's grammar: a one-phone token of a word.
struct GrammarArc
{
    int32_t from;
    int32_t to;
    uint32_t word;  // within the piece
    const MvString* phone;
};

// The transitions of the piece's words: each pronunciation a chain of
// one-phone tokens from the state before its word to the state after it,
// pronunciations that begin alike sharing the states of their common start
// (the search's cost per frame grows with the states). Inner states are
// numbered from `inside`, which ends past the last one used.
std::vector<GrammarArc> WordArcs(const MvArray<MvSpeechEngineAlignWord>& words, const MvAlignmentPiece& piece,
                                 int32_t& inside)
{
    std::vector<GrammarArc> arcs;
    for (uint32_t w = 0; w < piece.wordCount; ++w)
    {
        const size_t wordStart = arcs.size();
        const int32_t before = static_cast<int32_t>(w);
        const int32_t after = before + 1;
        for (const MvArray<MvString>& pronunciation : words[piece.firstWord + w].pronunciations)
        {
            int32_t from = before;
            for (uint32_t p = 0; p < pronunciation.Length(); ++p)
            {
                const bool last = p + 1 == pronunciation.Length();
                int32_t to = -1;
                for (size_t a = wordStart; a < arcs.size() && to < 0; ++a)
                    if (arcs[a].from == from && *arcs[a].phone == pronunciation[p] && (arcs[a].to == after) == last)
                        to = arcs[a].to;
                if (to < 0)
                {
                    to = last ? after : inside++;
                    arcs.push_back({from, to, w, &pronunciation[p]});
                }
                from = to;
            }
        }
    }
    return arcs;
}

// The grammar of one piece: the piece's words in order, each with any of
// its pronunciations, silence looping on the states before, between and
// after them. The last piece ends after its last word; any other after any
// word, or after silence alone. The search visits every state at every
// frame, so states are kept few.
fsg_model_t* BuildPieceGrammar(ps_decoder_t* decoder, const MvArray<MvSpeechEngineAlignWord>& words,
                               const MvAlignmentPiece& piece)
{
    if (!EnsureWord(decoder, kSilenceToken, "SIL"))
        return nullptr;
    const int32_t k = static_cast<int32_t>(piece.wordCount);
    // State 0 before the first word, w + 1 after word w, then the final
    // state of a piece that may end early, then the states inside words.
    const int32_t final = piece.isLast ? k : k + 1;
    int32_t states = piece.isLast ? k + 1 : k + 2;
    const std::vector<GrammarArc> arcs = WordArcs(words, piece, states);
    cmd_ln_t* config = ps_get_config(decoder);
    fsg_model_t* fsg = fsg_model_init("mvalign", ps_get_logmath(decoder), cmd_ln_float32_r(config, "-lw"), states);
    fsg->start_state = 0;
    fsg->final_state = final;
    const int32_t silence = fsg_model_word_add(fsg, kSilenceToken);
    for (const GrammarArc& arc : arcs)
    {
        const std::string token = Token(arc.word, *arc.phone);
        if (!EnsureWord(decoder, token, MvGrammarPhoneHeard(*arc.phone).GetData()))
        {
            fsg_model_free(fsg);
            return nullptr;
        }
        fsg_model_trans_add(fsg, arc.from, arc.to, 0, fsg_model_word_add(fsg, token.c_str()));
    }
    for (int32_t state = 0; state <= k; ++state)
    {
        fsg_model_trans_add(fsg, state, state, 0, silence);
        if (!piece.isLast)
            fsg_model_null_trans_add(fsg, state, final, 0);
    }
    glist_free(fsg_model_null_trans_closure(fsg, nullptr));
    return fsg;
}

// The phones a pronunciation reports: its grammar phones less the ones
// that go on with the phone before.
uint32_t ReportedPhoneCount(const MvArray<MvString>& pronunciation)
{
    uint32_t count = 0;
    for (const MvString& phone : pronunciation)
        count += MvGrammarPhoneContinues(phone) ? 0 : 1;
    return count;
}

// Aligns the pieces of one transcript on the model's alignment decoder,
// swapping the grammar for each piece.
class PieceDecoder : public MvAlignmentPieceDecoder
{
public:
    PieceDecoder(ps_decoder_t* decoder, const int16_t* samples, uint32_t count,
                 const MvArray<MvSpeechEngineAlignWord>& words)
        : m_decoder(decoder), m_samples(samples), m_count(count), m_words(words), m_gate(samples, count),
          m_dither(m_gate)
    {
    }

    bool grammarFailed = false;

    // The gate over the whole audio, made once for the pass.
    const MvSpeechEnergyGate& Gate() const { return m_gate; }

    bool AlignPiece(const MvAlignmentPiece& piece, MvAlignmentPieceResult& result) override
    {
        SetBeams(m_decoder, piece.beams);
        fsg_model_t* fsg = BuildPieceGrammar(m_decoder, m_words, piece);
        if (!fsg)
        {
            grammarFailed = true;
            return false;
        }
        const int set = ps_set_fsg(m_decoder, "mvalign", fsg);
        fsg_model_free(fsg);  // the search holds its own reference
        if (set < 0 || ps_set_search(m_decoder, "mvalign") < 0)
        {
            grammarFailed = true;
            return false;
        }
        const uint32_t begin = static_cast<uint32_t>(piece.startFrame) * kSamplesPerFrame;
        uint32_t end = static_cast<uint32_t>(piece.endFrame) * kSamplesPerFrame;
        if (end > m_count)
            end = m_count;
        if (begin >= end || !Decode(m_decoder, m_dither.Dithered(m_samples, m_count, begin, end)))
            return false;
        ReadPiece(piece, result);
        MarkPausesOverSpeech(piece, result);
        return true;
    }

private:
    void ReadPiece(const MvAlignmentPiece& piece, MvAlignmentPieceResult& result)
    {
        for (ps_seg_t* segment = ps_seg_iter(m_decoder); segment; segment = ps_seg_next(segment))
        {
            const char* token = ps_seg_word(segment);
            int startFrame = 0;
            int endFrame = 0;
            ps_seg_frames(segment, &startFrame, &endFrame);
            startFrame += piece.startFrame;
            endFrame += piece.startFrame;
            if (token && std::strcmp(token, kSilenceToken) == 0)
            {
                // Each turn of the silence loop is a segment of its own.
                if (!result.pauses.IsEmpty() && result.pauses.Back().endFrame + 1 >= startFrame)
                    result.pauses.Back().endFrame = endFrame;
                else
                    result.pauses.PushBack({startFrame, endFrame});
                continue;
            }
            if (!token || token[0] != 'p')
                continue;
            char* rest = nullptr;
            const unsigned long index = std::strtoul(token + 1, &rest, 10);
            if (!rest || *rest != '_' || index >= piece.wordCount)
                continue;
            // Words come in order, one after the other.
            while (result.words.Length() <= index)
            {
                MvSpeechEngineWord word;
                word.text = m_words[piece.firstWord + result.words.Length()].text;
                result.words.PushBack(word);
            }
            int32 acoustic = 0, language = 0, backoff = 0;
            ps_seg_prob(segment, &acoustic, &language, &backoff);
            const int32_t confidence = PhoneConfidence(m_decoder, acoustic, endFrame - startFrame + 1);
            MvArray<MvSpeechEnginePhone>& phones = result.words[static_cast<uint32_t>(index)].phones;
            const MvString grammarPhone(rest + 1);
            if (MvGrammarPhoneContinues(grammarPhone) && !phones.IsEmpty())
            {
                // The second part of one reported phone: one phone over
                // both, its confidence weighted by their frames.
                MvSpeechEnginePhone& first = phones.Back();
                const int32_t firstFrames = first.endFrame - first.startFrame + 1;
                const int32_t frames = endFrame - startFrame + 1;
                first.confidence = (first.confidence * firstFrames + confidence * frames) / (firstFrames + frames);
                first.endFrame = endFrame;
                continue;
            }
            MvSpeechEnginePhone phone;
            const MvString reported = MvGrammarPhoneReported(grammarPhone);
            MvEnginePhoneToSymbolPair(reported.IsEmpty() ? MvGrammarPhoneHeard(grammarPhone).GetData() : reported.GetData(),
                                      phone.symbol);
            phone.startFrame = startFrame;
            phone.endFrame = endFrame;
            phone.confidence = confidence;
            phones.PushBack(phone);
        }
        // A word is placed when it has all the phones of one pronunciation;
        // the alignment ends before the first that is not.
        for (uint32_t w = 0; w < result.words.Length(); ++w)
        {
            MvSpeechEngineWord& word = result.words[w];
            bool complete = false;
            for (const MvArray<MvString>& pronunciation : m_words[piece.firstWord + w].pronunciations)
                complete = complete || ReportedPhoneCount(pronunciation) == word.phones.Length();
            if (!complete)
            {
                while (result.words.Length() > w)
                    result.words.Remove(result.words.Length() - 1);
                break;
            }
            word.startFrame = word.phones[0].startFrame;
            word.endFrame = word.phones.Back().endFrame;
        }
    }

    // Pauses the search laid over speech. A piece that may end early ends
    // in a pause over the word it cut; only the part of that pause well
    // before the end counts.
    void MarkPausesOverSpeech(const MvAlignmentPiece& piece, MvAlignmentPieceResult& result) const
    {
        const int32_t limit = piece.isLast ? piece.endFrame : piece.endFrame - kCutWordFrames;
        for (MvAlignmentPieceResult::Pause& pause : result.pauses)
        {
            const int32_t end = pause.endFrame + 1 < limit ? pause.endFrame + 1 : limit;
            if (end <= pause.startFrame)
                continue;
            const int32_t length = end - pause.startFrame;
            const int32_t voiced = m_gate.CountVoiced(pause.startFrame, end);
            pause.overSpeech = voiced > kPauseVoicedFrames && voiced * 10 > length * 4;
        }
    }

    ps_decoder_t* m_decoder;
    const int16_t* m_samples;
    uint32_t m_count;
    const MvArray<MvSpeechEngineAlignWord>& m_words;
    MvSpeechEnergyGate m_gate;
    MvDither m_dither;
};

void FinishWords(MvArray<MvSpeechEngineWord>& words)
{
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
    }
}

// Adds the variant `accent` gives of each pronunciation the word has so
// far, unless the word already has it.
void AddVariants(MvSpeechEngineAlignWord& word, bool (*accent)(const MvArray<MvString>&, MvArray<MvString>&))
{
    const uint32_t given = word.pronunciations.Length();
    for (uint32_t p = 0; p < given; ++p)
    {
        MvArray<MvString> variant;
        if (!accent(word.pronunciations[p], variant))
            continue;
        bool known = false;
        for (const MvArray<MvString>& pronunciation : word.pronunciations)
        {
            bool same = pronunciation.Length() == variant.Length();
            for (uint32_t i = 0; same && i < variant.Length(); ++i)
                same = pronunciation[i] == variant[i];
            known = known || same;
        }
        if (!known)
            word.pronunciations.PushBack(variant);
    }
}

// A pass's own decoder, freed with the pass.
struct AlignDecoderFree
{
    void operator()(ps_decoder_t* decoder) const { ps_free(decoder); }
};

struct PhoneDecoderFree
{
    void operator()(ps_decoder_t* decoder) const
    {
        ReleasePhoneSegments(decoder);
        ps_free(decoder);
    }
};

}  // namespace

// The decoders of one pass, made when the pass first needs them: every pass
// starts from the model as it was read, whatever ran before it, and passes
// on several threads never share one.
class MvSpeechPassDecoders
{
public:
    std::unique_ptr<ps_decoder_t, AlignDecoderFree> align;  // its beams change per piece
    std::unique_ptr<ps_decoder_t, PhoneDecoderFree> phones;
};

MvSpeechEngineContext::MvSpeechEngineContext() : decoders(new MvSpeechPassDecoders) {}

MvSpeechEngineContext::~MvSpeechEngineContext() = default;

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
    const std::lock_guard<std::mutex> lock(g_engineMutex);
    for (uint32_t i = 0; i < kMvAnalysisFonixMaxDataFiles && table[i].name; ++i)
        if (table[i].size < 0 || !MvSpeechEngineWriteFile(table[i].name, table[i].data, static_cast<uint32_t>(table[i].size)))
        {
            const std::string& failure = MvSpeechEngineFolderFailure();
            const std::string text = failure.empty() ? "The speech model files could not be written to the private folder."
                                                     : "The speech model files could not be written to the private folder. " +
                                                           failure + ".";
            SetError(context, text.c_str());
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
    const std::lock_guard<std::mutex> lock(g_engineMutex);
    SilenceEngineLog();
    const std::string folder = MvSpeechEnginePath((std::string(baseName) + ".psi").c_str());
    const std::string key = folder + "|" + dictionary;
    MvSpeechModel* model = nullptr;
    for (MvSpeechModel* known : g_models)
        if (known && known->key == key)
            model = known;
    if (!model)
    {
        // Made whole before others can see it; from then on only read.
        auto made = std::make_unique<MvSpeechModel>();
        made->key = key;
        made->hmm = folder;
        made->dictionaryPath = MvSpeechEnginePath(dictionary);
        made->phoneModel = folder + "/phone.lm.bin";
        if (!made->dictionary.Load(made->dictionaryPath))
        {
            SetError(context, "The speech model could not be loaded.");
            return MSER_Error;
        }
        MvSpeechModel** slot = nullptr;
        for (MvSpeechModel*& free : g_models)
            if (!free && !slot)
                slot = &free;
        if (!slot)
        {
            SetError(context, "Too many speech models.");
            return MSER_Error;
        }
        *slot = made.release();
        model = *slot;
    }
    context->model = model;
    return MSER_Ok;
}

bool MvSpeechEngineLookUpWord(MvSpeechEngineContext* context, const char* word, MvArray<MvArray<MvString>>& prons)
{
    if (!context || !context->model || !word || !*word)
        return false;
    return context->model->dictionary.LookUp(word, prons);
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
    // Non-rhotic speakers (British, Australian and others) do not say the
    // r the US dictionary gives after a vowel, and southern British ones
    // start the vowel of "go" from a central vowel: each word is also
    // offered so, else the search takes pauses over their speech and
    // places the words after such vowels late.
    MvArray<MvSpeechEngineAlignWord> spoken(words);
    for (MvSpeechEngineAlignWord& word : spoken)
    {
        AddVariants(word, MvNonRhoticPronunciation);
        AddVariants(word, MvCentralGoatPronunciation);
    }
    MvArray<uint32_t> phoneCounts;
    phoneCounts.Reserve(spoken.Length());
    for (const MvSpeechEngineAlignWord& word : spoken)
    {
        uint32_t shortest = 0;
        for (const MvArray<MvString>& pronunciation : word.pronunciations)
            if (!pronunciation.IsEmpty() && (shortest == 0 || pronunciation.Length() < shortest))
                shortest = pronunciation.Length();
        if (shortest == 0)
        {
            SetError(context, "The transcript grammar could not be built.");
            return MSER_Error;
        }
        phoneCounts.PushBack(shortest);
    }
    if (!context->decoders->align)
        context->decoders->align.reset(CreateAlignDecoder(*context->model));
    if (!context->decoders->align)
    {
        SetError(context, "The speech model could not be loaded.");
        return MSER_Error;
    }
    PieceDecoder decoder(context->decoders->align.get(), samples, count, spoken);
    MvArray<MvSpeechEngineWord> aligned;
    const bool ok = MvAlignWindowed(decoder, static_cast<int32_t>(count / kSamplesPerFrame), phoneCounts,
                                    MvWindowedAlignmentSettings(), aligned);
    if (decoder.grammarFailed)
    {
        SetError(context, "The transcript grammar could not be built.");
        return MSER_Error;
    }
    if (!ok)
    {
        SetError(context, "The transcript could not be aligned to the audio.");
        return MSER_NoHypothesis;
    }
    for (MvSpeechEngineWord& word : aligned)
        for (MvSpeechEnginePhone& phone : word.phones)
            ToBoundaryTime(phone);
    MvJoinClosurePauses(aligned, decoder.Gate());
    context->words.Swap(aligned);
    FinishWords(context->words);
    context->utteranceConfidence = MvAlignmentConfidence(context->words, decoder.Gate());
    return MSER_Ok;
}

int32_t MvSpeechEngineRecognizePhones(MvSpeechEngineContext* context, const int16_t* samples, uint32_t count)
{
    return MvSpeechEngineRecognizePhones(context, samples, count, false);
}

int32_t MvSpeechEngineRecognizePhones(MvSpeechEngineContext* context, const int16_t* samples, uint32_t count,
                                      bool detectSpeech)
{
    if (!context || !context->model)
        return MSER_Error;
    context->phones.Clear();
    context->utteranceConfidence = -1;
    const MvSpeechEnergyGate gate(samples, count);
    MvArray<MvSpeechStretch> voiced;
    if (detectSpeech)
        voiced = gate.FindStretches();
    else
        voiced.PushBack({0, gate.FrameCount()});
    MvArray<MvSpeechStretch> stretches;
    for (const MvSpeechStretch& stretch : voiced)
        for (const MvSpeechStretch& part : gate.Split(stretch, kMaxPhoneStretchFrames))
            stretches.PushBack(part);
    if (!context->decoders->phones)
        context->decoders->phones.reset(CreatePhoneDecoder(*context->model));
    ps_decoder_t* decoder = context->decoders->phones.get();
    if (!decoder)
    {
        SetError(context, "The speech model could not be loaded.");
        return MSER_Error;
    }
    int64_t sum = 0;
    bool decoded = false;
    MvStretchDither dither{MvDither(gate)};
    for (const MvSpeechStretch& stretch : stretches)
    {
        const uint32_t begin = static_cast<uint32_t>(stretch.startFrame) * kSamplesPerFrame;
        const uint32_t end = std::min(count, static_cast<uint32_t>(stretch.endFrame) * kSamplesPerFrame);
        if (begin >= end)
            continue;
        std::vector<int16_t> dithered(samples + begin, samples + end);
        dither.Apply(dithered);
        if (!Decode(decoder, dithered))
            continue;
        decoded = true;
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
            phone.startFrame = startFrame + stretch.startFrame;
            phone.endFrame = endFrame + stretch.startFrame;
            ToBoundaryTime(phone);
            phone.confidence = PhoneConfidence(decoder, acoustic, endFrame - startFrame + 1);
            sum += phone.confidence;
            context->phones.PushBack(phone);
        }
    }
    if (!decoded)
    {
        SetError(context, "No phonemes were recognised.");
        return MSER_NoHypothesis;
    }
    context->utteranceConfidence =
        context->phones.IsEmpty() ? 0 : static_cast<int32_t>(sum / context->phones.Length());
    return MSER_Ok;
}

void MvSpeechEngineShutdown()
{
    const std::lock_guard<std::mutex> lock(g_engineMutex);
    for (MvSpeechModel*& model : g_models)
    {
        delete model;
        model = nullptr;
    }
    MvSpeechEngineRemoveFolder();
}

const char* MvSpeechEngineVersion() { return "PocketSphinx 5prealpha"; }

MV_NAMESPACE_END
