#pragma once
// Makes the process's audio player for the audio-system choice ("openal" or
// "directsound"; the studio's console variable g_audiosystem holds it).
// DirectSound does not exist on this platform: that choice keeps its name
// and gets the OpenAL player, after a warning. Any other name does too.

#include "analysis/audio/MvAudioPlayer.h"

MV_NAMESPACE_BEGIN

// The caller owns the player (delete it).
MvAudioPlayer* MvCreateAudioPlayer(const char* audioSystem);

MV_NAMESPACE_END
