#pragma once
// The steps of analysing one audio file into an animation, over plain
// values: where the animation goes, the transcript it reads, what an
// existing animation of that name allows, why audio could not be loaded,
// and the digests a later run compares against. The session runs them in
// order around the analysis itself (MvStudioSession::AnalyzeFile).

#include <cstdint>
#include <optional>

#include "runtime/animation/MvAnimCurve.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvString.h"
#include "session/MvAnalyzeOutcome.h"
#include "session/MvCreateAnimOptions.h"

MV_NAMESPACE_BEGIN

class MvAnim;
class MvSessionHost;

// The audio path as stored with the animation: relative to the clientspec
// root when under it, else unchanged.
MvString MvMakeAudioPathRelative(const MvString& audioPath, const MvString& clientSpecRoot);

// Where one analysed file's animation goes.
struct MvAnalysisNames
{
    MvString fullPath;      // the audio path, a relative one joined to the working folder
    MvString relativePath;  // as stored with the animation
    MvName group;
    MvName name;
};

// The group: the configuration's, else the request's, else the name of the
// folder that holds the file; the name: the request's, else the file's base
// name.
MvAnalysisNames MvDeriveAnalysisNames(const MvString& audioPath, const MvString& clientSpecRoot,
                                      const MvString& configGroup, const MvCreateAnimOptions& options);

// The text an analysis reads, and the transcript file it was read from.
struct MvAnalysisTranscript
{
    MvWString loaded;           // the transcript file's text; empty when missing
    MvString detectedEncoding;  // the encoding the file was read in
    MvWString analysisText;     // what the analysis reads
    MvString textEncoding;      // the encoding stored with the animation
};

// text is the analysis text, or kMvUseTxtFile for the transcript file.
MvAnalysisTranscript MvReadAnalysisTranscript(const MvString& transcriptPath, const MvWString& text,
                                              const MvString& encodingHint);

// What an existing animation of the same name allows: a skip, or going on
// with the user curves to carry over. Prints what it finds.
struct MvExistingAnimationDecision
{
    std::optional<MvAnalyzeOutcome> skip;
    MvArray<MvAnimCurve> userCurves;
};
MvExistingAnimationDecision MvDecideOnExistingAnimation(MvAnim& existing, const MvAnalysisNames& names,
                                                        const MvCreateAnimOptions& options, int32_t batchNumber,
                                                        const MvWString& analysisText, MvSessionHost& host);

// Why audio the studio's audio cache refused cannot be analysed; the
// cache's own reason when nothing more is known.
MvString MvDescribeUnloadableAudio(const MvString& audioPath, double maxAudioDuration);

// Stores the audio, text and original bytes digests of a new animation and
// prints them.
void MvStoreAnalysisDigests(MvAnim& anim, const MvString& audioPath, const MvWString& analysisText,
                            const MvWString& transcript, MvSessionHost& host);

// Puts the kept user curves back, each in the place of the analysed curve
// of its name, as owned by the user.
void MvRestoreUserCurves(MvAnim& anim, const MvArray<MvAnimCurve>& curves);

MV_NAMESPACE_END
