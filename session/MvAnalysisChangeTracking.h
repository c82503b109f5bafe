#pragma once
// Whether an animation's audio file or transcript changed since speech
// analysis made it: the analysis stores MD5 digests of both in the
// editor-only data; these compute the current ones, compare and, on
// request, store them. The transcript is the ".txt" file beside the
// resolved audio file. Digests are 32 lower-case hexadecimal digits; the
// empty text stands for no digest.

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvAnim;

// True when the current digest differs from the stored one. Either output
// may be null; an animation without editor-only data answers false and
// leaves the outputs alone.
bool MvComputeAudioFileHash(const MvAnim& anim, MvString* storedDigest, MvString* currentDigest);
bool MvComputeTextFileHash(const MvAnim& anim, MvString* storedDigest, MvString* currentDigest);

// Store the current digest as the reference (nothing without editor-only
// data); the actor is not marked modified.
void MvMarkAnimationAudioUnchanged(MvAnim& anim);
void MvMarkAnimationTextUnchanged(MvAnim& anim);

// The digest of a transcript as the studio compares it: line breaks become
// blanks and runs of blanks one blank, so re-saving a transcript with other
// line endings or spacing does not count as a change; then MD5 of UTF-8.
MvString MvHashAnalysisText(const MvWString& text);

// The transcript beside an audio file: the extension of the last path
// component replaced by ".txt", or ".txt" appended when it has none.
MvString MvTranscriptPathForAudio(const MvString& audioPath);

MV_NAMESPACE_END
