/*
 * Answers whether an animation's sources have moved on since its digests were stored. Both halves
 * resolve the audio file first; one hashes its bytes, the other derives the transcript path from
 * it and hashes the decoded, normalised text. The compute functions set that current digest
 * against the stored one, and the mark functions write it back, after which the same comparison
 * reports no change until a source differs.
 */
#include "session/MvAnalysisChangeTracking.h"

#include <unicode/unistr.h>

#include <string>

#include "analysis/text/MvTextDecoding.h"
#include "console/MvConsoleLog.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/core/MvMD5.h"
#include "runtime/core/MvUtf8.h"
#include "session/MvStudioAudioCache.h"

MV_NAMESPACE_BEGIN

namespace {

MvString ResolveAudioFile(const MvAnim& anim, const MvAnimEditorOnlyData& data)
{
    return MvStudioAudioCache::Get()->ResolveAudioPath(anim.GetAudioPath(), data.GetAudioPathFull(), nullptr);
}

// An unresolved audio file reads nothing: the empty path would otherwise
// name a file in the working folder.
MvString CurrentAudioDigest(const MvAnim& anim, const MvAnimEditorOnlyData& data)
{
    const MvString path = ResolveAudioFile(anim, data);
    MvString digest;
    if (path.Length() > 0 && !MvMD5HashFile(path, digest))
        MvConsoleWarn("Unable to calculate audio file hash for %s", path.GetData());
    return digest;
}

// Gives an empty digest when the audio is unresolved or the transcript is missing, unreadable or
// empty. Deleting a transcript that had a digest therefore counts as a change, while an animation
// that never had one stays unchanged.
MvString CurrentTextDigest(const MvAnim& anim, const MvAnimEditorOnlyData& data)
{
    const MvString audioPath = ResolveAudioFile(anim, data);
    if (audioPath.Length() == 0)
        return MvString();
    const MvString textPath = MvTranscriptPathForAudio(audioPath);
    icu::UnicodeString text;
    if (!MvLoadTextFile(textPath.GetData(), data.GetTextFileOriginalEncoding().GetData(), text, nullptr) ||
        text.isEmpty())
        return MvString();
    return MvHashAnalysisText(
        MvWString(reinterpret_cast<const char16_t*>(text.getBuffer()), static_cast<uint32_t>(text.length())));
}

// Fills the outputs whether or not the digests differ. Two empty digests are equal, hence no
// change.
bool Compare(const MvString& stored, const MvString& current, MvString* storedOut, MvString* currentOut)
{
    if (storedOut)
        *storedOut = stored;
    if (currentOut)
        *currentOut = current;
    return !(stored == current);
}

}  // namespace

// The dot counts only after the last slash: "takes.v2/line" becomes "takes.v2/line.txt", while
// "takes/line.v2.wav" becomes "takes/line.v2.txt".
MvString MvTranscriptPathForAudio(const MvString& audioPath)
{
    std::string path(audioPath.GetData(), audioPath.Length());
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        path.erase(dot);
    path += ".txt";
    return MvString(path.c_str());
}

// Stored digests depend on this exact folding, so changing it makes untouched transcripts look
// changed. "Hi\r\n  there" hashes as "Hi there"; a tab is kept, and a trailing line break still
// leaves one blank, so "Hi" and "Hi\n" differ.
MvString MvHashAnalysisText(const MvWString& text)
{
    if (text.Length() == 0)
        return MvString();
    std::u16string normalised;
    normalised.reserve(text.Length());
    bool lastWasBlank = false;
    for (uint32_t i = 0; i < text.Length(); ++i)
    {
        char16_t c = text[i];
        if (c == u'\r' || c == u'\n')
            c = u' ';
        if (c == u' ' && lastWasBlank)
            continue;
        lastWasBlank = c == u' ';
        normalised += c;
    }
    const MvString bytes = MvWideToUtf8(MvWString(normalised.data(), static_cast<uint32_t>(normalised.size())));
    MvString digest;
    if (!MvMD5HashBuffer(bytes.GetData(), bytes.Length(), digest))
        MvConsoleWarn("Unable to calculate text file hash");
    return digest;
}

bool MvComputeAudioFileHash(const MvAnim& anim, MvString* storedDigest, MvString* currentDigest)
{
    const MvAnimEditorOnlyData* data = anim.GetEditorOnlyData();
    if (!data)
        return false;
    return Compare(data->GetAudioFileHash(), CurrentAudioDigest(anim, *data), storedDigest, currentDigest);
}

bool MvComputeTextFileHash(const MvAnim& anim, MvString* storedDigest, MvString* currentDigest)
{
    const MvAnimEditorOnlyData* data = anim.GetEditorOnlyData();
    if (!data)
        return false;
    return Compare(data->GetTextFileHash(), CurrentTextDigest(anim, *data), storedDigest, currentDigest);
}

void MvMarkAnimationAudioUnchanged(MvAnim& anim)
{
    if (MvAnimEditorOnlyData* data = anim.GetEditorOnlyData())
        data->SetAudioFileHash(CurrentAudioDigest(anim, *data));
}

void MvMarkAnimationTextUnchanged(MvAnim& anim)
{
    if (MvAnimEditorOnlyData* data = anim.GetEditorOnlyData())
        data->SetTextFileHash(CurrentTextDigest(anim, *data));
}

MV_NAMESPACE_END
