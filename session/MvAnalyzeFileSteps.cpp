/*
 * Supplies the decisions and bookkeeping around analysing one audio file, leaving the analysis
 * itself to the caller. Names derived from the audio path identify the animation, and the
 * transcript step settles which text is analysed. An existing animation is then judged by its
 * stored digests against its present state and sources; the answer is a skip or the user's curves,
 * for MvRestoreUserCurves to put into the new animation. MvStoreAnalysisDigests writes the digests
 * that this judgement reads on a later run, so both must hash the same text in the same way.
 */
#include "session/MvAnalyzeFileSteps.h"

#include <sndfile.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "analysis/audio/MvAudioFile.h"
#include "analysis/text/MvTextDecoding.h"
#include "analysis/text/MvTranscriptBounds.h"
#include "runtime/actor/MvContentChecks.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/core/MvAbsolutePath.h"
#include "runtime/core/MvLog.h"
#include "runtime/core/MvMD5.h"
#include "session/MvAnalysisChangeTracking.h"
#include "session/MvSessionHost.h"

MV_NAMESPACE_BEGIN

namespace {

std::string ToStd(const MvString& text) { return std::string(text.GetData(), text.Length()); }
MvString FromStd(const std::string& text) { return MvString(text.c_str()); }
const char* TrueFalse(bool value) { return value ? "true" : "false"; }

// Replaces "%s" as plain text rather than through printf, so a percent sign in a path is not read
// as a conversion.
MvString Format(const char* format, const MvString& a)
{
    MvString line(format);
    line.ReplaceAll(MvString("%s"), a);
    return line;
}

MvWString ToWide(const icu::UnicodeString& text)
{
    return MvWString(reinterpret_cast<const char16_t*>(text.getBuffer()), static_cast<uint32_t>(text.length()));
}

MvString OrNotAvailable(const MvString& hash) { return hash.Length() > 0 ? hash : MvString("n/a"); }


}  // namespace

// Compares whole folders, not just leading characters: with root "/work/", trimmed to "/work",
// "/work/a/b.wav" gives "a/b.wav", but "/workshop/b.wav" comes back unchanged because no slash
// follows the root. An empty root changes nothing.
MvString MvMakeAudioPathRelative(const MvString& audioPath, const MvString& clientSpecRoot)
{
    const std::string path = ToStd(audioPath);
    std::string root = ToStd(clientSpecRoot);
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    if (!root.empty() && path.size() > root.size() + 1 && path.compare(0, root.size(), root) == 0 &&
        path[root.size()] == '/')
        return FromStd(path.substr(root.size() + 1));
    return audioPath;
}

MvAnalysisNames MvDeriveAnalysisNames(const MvString& audioPath, const MvString& clientSpecRoot,
                                      const MvString& configGroup, const MvCreateAnimOptions& options)
{
    MvAnalysisNames names;
    // Absolute, so the animation finds its audio from any folder later; a
    // ".." is taken as the system reads it (after a link).
    names.fullPath = MvAbsolutePath(audioPath);
    // Under the root the stored path is relative to it, wherever the analysis ran.
    const MvString underRoot = MvMakeAudioPathRelative(names.fullPath, clientSpecRoot);
    names.relativePath = underRoot == names.fullPath ? audioPath : underRoot;
    const std::string relative = ToStd(names.relativePath);
    std::string group = configGroup.Length() > 0 ? ToStd(configGroup) : ToStd(options.group);
    // Only the stored path is searched, so folders above the root do not name a group: "a/b/c.wav"
    // gives "b", and "c.wav" directly under the root gives an empty group.
    if (group.empty())
    {
        const size_t slash = relative.rfind('/');
        const std::string folder = slash == std::string::npos ? std::string() : relative.substr(0, slash);
        group = folder.substr(folder.rfind('/') == std::string::npos ? 0 : folder.rfind('/') + 1);
    }
    std::string name = ToStd(options.name);
    if (name.empty())
    {
        const size_t slash = relative.rfind('/');
        name = relative.substr(slash == std::string::npos ? 0 : slash + 1);
        // Only the last extension goes: "line.v2.wav" gives "line.v2".
        const size_t dot = name.rfind('.');
        if (dot != std::string::npos)
            name.erase(dot);
    }
    names.group = MvName(group.c_str());
    names.name = MvName(name.c_str());
    return names;
}

// The file's text is kept in loaded even when other text was typed, so the two can still be
// compared. A failed read leaves loaded empty and, with kMvUseTxtFile, the analysis text as well.
MvAnalysisTranscript MvReadAnalysisTranscript(const MvString& transcriptPath, const MvWString& text,
                                              const MvString& encodingHint)
{
    MvAnalysisTranscript transcript;
    icu::UnicodeString loaded;
    MvTextEncodingResult encoding;
    // A transcript too long to align is not read whole: the analysis warns of it.
    if (!MvLoadTextFilePrefix(transcriptPath.GetData(), encodingHint.GetData(), kMvMaxTranscriptFileBytes, loaded,
                              &encoding))
        loaded.remove();
    transcript.loaded = ToWide(loaded);
    transcript.detectedEncoding = encoding.encoding;
    const bool useTranscript = text == MvWString(kMvUseTxtFile);
    transcript.analysisText = useTranscript ? transcript.loaded : text;
    transcript.textEncoding = useTranscript ? encoding.encoding : encodingHint;
    return transcript;
}

// Tests in order for a duplicate within the batch, manual edits and unchanged sources; the first
// that calls for a skip sets it and ends the function. Without editor-only data there is nothing
// to compare, so the default decision lets the analysis go on with no curves kept.
MvExistingAnimationDecision MvDecideOnExistingAnimation(MvAnim& existing, const MvAnalysisNames& names,
                                                        const MvCreateAnimOptions& options, int32_t batchNumber,
                                                        const MvWString& analysisText, MvSessionHost& host)
{
    MvExistingAnimationDecision decision;
    host.Print(CL_Info, Format("Animation %s already exists",
                               MvString(names.group.GetAsCstr()) + "/" + names.name.GetAsCstr()));
    host.Print(CL_Info, Format("overwriteEdits: %s", MvString(TrueFalse(options.overwriteEdits))));
    host.Print(CL_Info, Format("modifiedSourceFilesOnly: %s", MvString(TrueFalse(options.modifiedSourceFilesOnly))));
    const MvAnimEditorOnlyData* data = existing.GetEditorOnlyData();
    if (!data)
        return decision;
    // A negative number stands for no batch and must not be matched against a stored batch id.
    if (batchNumber >= 0 && data->GetBatchId() == batchNumber)
    {
        decision.skip = MvAnalyzeOutcome::Skip(
            "animation already created this batch -- check for duplicate audio files",
            "Animation creation was skipped because the animation was already created during this batch. Check for "
            "duplicate audio files.");
        return decision;
    }
    MvString stored;
    MvString current;
    // An empty or typed-text hash never matches a computed one.
    if (MvContentChecks::ComputeAnimationHash(existing, &stored, &current))
    {
        host.Print(CL_Info, MvString("Detected manual edit:"));
        host.Print(CL_Info, MvString("OriginalBytesHash: ") + current);
        host.Print(CL_Info, MvString("OldOriginalBytesHash: ") + stored);
        if (!options.overwriteEdits)
        {
            decision.skip = MvAnalyzeOutcome::Skip(
                "animation already exists, has edits, and -overwriteedits was not specified",
                "Animation creation was skipped because the animation already exists, has edits, and "
                "-overwriteedits was not specified.");
            return decision;
        }
    }
    if (options.modifiedSourceFilesOnly)
    {
        MvString audioHash;
        if (!MvMD5HashFile(names.fullPath, audioHash))
            host.Print(CL_Warning, Format("Unable to calculate audio file hash for %s", names.fullPath));
        // Hashes the text about to be analysed, which need not be the file's, so typing different
        // text counts as a change.
        const MvString textHash = MvHashAnalysisText(analysisText);
        const bool audioChanged = !(audioHash == data->GetAudioFileHash());
        const bool textChanged = !(textHash == data->GetTextFileHash());
        if (audioChanged)
        {
            host.Print(CL_Info, MvString("Detected audio file change:"));
            host.Print(CL_Info, MvString("AudioFileHash: ") + audioHash);
            host.Print(CL_Info, MvString("OldAudioFileHash: ") + data->GetAudioFileHash());
        }
        if (textChanged)
        {
            host.Print(CL_Info, MvString("Detected text file change:"));
            host.Print(CL_Info, MvString("TextFileHash: ") + OrNotAvailable(textHash));
            host.Print(CL_Info, MvString("OldTextFileHash: ") + OrNotAvailable(data->GetTextFileHash()));
        }
        if (!audioChanged && !textChanged)
        {
            decision.skip = MvAnalyzeOutcome::UpToDate(
                "Animation creation was skipped because the animation is already up-to-date, unedited, and the "
                "source files have not changed.");
            return decision;
        }
    }
    // Reached only when the analysis goes ahead. Curves owned by the analysis are left out; the
    // others are collected for MvRestoreUserCurves.
    if (options.keepUserCurves)
        for (uint32_t i = 0; i < existing.GetNumAnimCurves(); ++i)
            if (!data->IsCurveOwnedByAnalysis(existing.GetAnimCurve(i).GetName()))
                decision.userCurves.PushBack(existing.GetAnimCurve(i));
    return decision;
}

MvString MvDescribeUnloadableAudio(const MvString& audioPath, double maxAudioDuration)
{
    const MvString unknown("the specified audio file does not exist or was invalid");
    std::error_code error;
    // The error_code form returns false on a failed lookup instead of throwing.
    if (!std::filesystem::is_regular_file(ToStd(audioPath), error))
        return unknown;
    char text[160];
    const double duration = MvAudioFileGetDuration(audioPath);
    // Tested before the sample rate, so a file failing both reports its length: with a limit of
    // 60, a 75.5 second file gives "75.5 seconds long" and "(60 seconds)".
    if (maxAudioDuration < duration)
    {
        std::snprintf(text, sizeof text, "the audio is %.1f seconds long, longer than g_maxaudioduration (%g seconds)",
                      duration, maxAudioDuration);
        return MvString(text);
    }
    // libsndfile expects the structure zeroed before a file is opened for reading.
    SF_INFO info{};
    if (SNDFILE* file = sf_open(audioPath.GetData(), SFM_READ, &info))
    {
        sf_close(file);
        if (info.samplerate < 16000)
        {
            std::snprintf(text, sizeof text,
                          "the audio's sample rate is %d Hz; the analysis takes 16000 Hz or more", info.samplerate);
            return MvString(text);
        }
    }
    return unknown;
}

// The animation must have editor-only data. When the audio cannot be hashed, the audio digest
// already there is left as it was.
void MvStoreAnalysisDigests(MvAnim& anim, const MvString& audioPath, const MvWString& analysisText,
                            const MvWString& transcript, MvSessionHost& host)
{
    MvAnimEditorOnlyData* data = anim.GetEditorOnlyData();
    MvString audioHash;
    if (MvMD5HashFile(audioPath, audioHash))
    {
        data->SetAudioFileHash(audioHash);
        host.Print(CL_Info, MvString("AudioFileHash: ") + audioHash);
    }
    else
    {
        host.Print(CL_Warning, Format("Unable to calculate audio file hash for %s", audioPath));
    }
    const MvString textHash = MvHashAnalysisText(analysisText);
    data->SetTextFileHash(textHash);
    host.Print(CL_Info, MvString("TextFileHash: ") + OrNotAvailable(textHash));
    // Compared by digest, so typed text that differs from the transcript only in line breaks or
    // runs of blanks still counts as the transcript. Other text stores kMvManualTextEntry instead
    // of a digest of the animation.
    if (!(textHash == MvHashAnalysisText(transcript)))
    {
        data->SetOriginalBytesHash(MvString(kMvManualTextEntry));
        return;
    }
    MvString current;
    {
        // Scoped to the hash alone, so its messages are held back but those after the block are
        // not.
        Logging::MvLogSuppressor quiet;
        MvContentChecks::ComputeAnimationHash(anim, nullptr, &current);
    }
    if (current.Length() == 0)
        host.Print(CL_Warning, MvString("Unable to calculate original bytes hash"));
    data->SetOriginalBytesHash(current);
    host.Print(CL_Info, MvString("OriginalBytesHash: ") + current);
}

void MvRestoreUserCurves(MvAnim& anim, const MvArray<MvAnimCurve>& curves)
{
    MvAnimEditorOnlyData* data = anim.GetEditorOnlyData();
    for (const MvAnimCurve& curve : curves)
    {
        // Looked up before the removal, since afterwards the place of the analysed curve is no
        // longer known.
        const int32_t index = anim.FindAnimCurve(curve.GetName());
        anim.RemoveAnimCurve(curve.GetName());
        anim.InsertAnimCurve(curve, index);
        // Marks the curve as the user's, which is what lets MvDecideOnExistingAnimation keep it on
        // a later run.
        data->SetCurveOwnedByAnalysis(curve.GetName(), false);
    }
}

MV_NAMESPACE_END
