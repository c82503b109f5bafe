#pragma once
// The phonetic analysis: turns an animation's timed phonemes and words into
// its animation data. Coarticulation puts curves on the phoneme-mapping
// targets; the transcript's curve and event tags add keys and events; the
// speech gestures of an analysis actor add events and curves. The random
// draws of an analysis, of its phonetics and of a regeneration come from a
// generator of their own (seeded from the audio's samples, else 1), so a
// clip gives the same result whatever ran before it and on any thread.

#include "analysis/records/MvAnalysisAudio.h"
#include "analysis/records/MvAnalysisError.h"
#include "analysis/records/MvAnalysisOptions.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvActor;
class MvAnim;
class MvGestureGenerator;
class MvPhonemeMap;
class MvPhonWordList;

// Audio analysis, then, when it succeeded, the phonetic analysis.
MvAnalysisError MvAnalysisAnalyze(const MvAnalysisAudio& audio, const MvWString& text,
                                  const MvAnalysisOptions& options, MvAnim& animation);
// The stages the options ask for, from the animation's phoneme and word
// list: MAE_NoError; MAE_NullParameter without a phoneme map, or gestures
// asked without samples; MAE_UnsupportedBitsPerSample,
// MAE_UnsupportedSampleRate or MAE_InvalidChannelCount for audio in the
// wrong format with gestures asked; MAE_AnalysisDataNotFound before
// start-up; MAE_AnalysisActorNotLoaded when no analysis actor can be used
// (the earlier stages' results stay).
MvAnalysisError MvAnalysisAnalyzePhonetics(const MvAnalysisAudio& audio, const MvWString& text,
                                           const MvAnalysisOptions& options, MvAnim& animation);

// The classic or the newer coarticulation, as the options and the map ask;
// MAE_NullParameter (after its message) without a phoneme map, else
// MAE_NoError.
MvAnalysisError MvAnalysisRunCoarticulation(const MvAnalysisOptions& options, MvAnim& animation);
// The classic engine over the whole map.
void MvAnalysisRunClassicCoarticulation(const MvPhonemeMap& map, const MvPhonWordList& list, MvAnim& animation);
// The duration pass's phonemes on every target but the tongue-only ones,
// which follow the list's own timing.
void MvAnalysisRunNewCoarticulation(const MvPhonemeMap& map, const MvPhonWordList& list, MvAnim& animation);

// The transcript's curve and event tags over the animation's words;
// MAE_NoError.
MvAnalysisError MvAnalysisRunTextTags(const MvWString& text, MvAnim& animation);

// Gesture events and curves of the analysis actor over the whole animation,
// from 16-bit mono samples; MAE_AnalysisActorNotLoaded when no analysis
// actor can be used or loaded, else MAE_NoError.
MvAnalysisError MvAnalysisRunSpeechGestures(const MvAnalysisAudio& audio, const MvAnalysisOptions& options,
                                            MvAnim& animation);
// Gives the generator a default configuration and the settings' actor, or
// the one read from actorPath; MAE_NoError or MAE_AnalysisActorNotLoaded.
// loaded is the actor read from the file (null when none was read); the
// caller deletes it after the generator.
MvAnalysisError MvAnalysisLoadAnalysisActor(MvGestureGenerator& generator, const MvAnalysisActorSettings& settings,
                                            MvActor*& loaded);
// One unscaled double per frame (the first channel); null without samples or
// frames. The caller frees it with delete[].
double* MvAnalysisSamplesToDoubles(const MvAnalysisAudio& audio);

// After a phoneme edit: coarticulation again, then the gesture events of the
// stored analysis take over [regenerateStart, regenerateEnd]; events outside
// the range stay. MAE_NoError; MAE_NullParameter without a phoneme map or
// editor-only data; MAE_AnalysisActorNotLoaded.
MvAnalysisError MvAnalysisRegenerateFromPhonemes(const MvAnalysisOptions& options, MvAnim& animation);
// Fills the settings' curveNames and eventGroupNames with every output of
// its analysis actor; MAE_NoError or MAE_AnalysisActorNotLoaded.
MvAnalysisError MvAnalysisGetOutputNames(MvAnalysisActorSettings& settings);

MV_NAMESPACE_END
