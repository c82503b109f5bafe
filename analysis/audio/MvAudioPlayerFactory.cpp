/*
 * Checks the audio-system name only to choose a warning; every path returns the same kind of
 * player.
 */
#include "analysis/audio/MvAudioPlayerFactory.h"

#include "analysis/audio/MvAudioLibOutput.h"
#include "analysis/audio/MvAudioPlayerOpenAL.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

MvAudioPlayer* MvCreateAudioPlayer(const char* audioSystem)
{
    const MvString choice(audioSystem);
    if (choice == "directsound")
        MvAudioLibWarn(MvString("WARNING: DirectSound is not available on this system; using OpenAL instead."));
    else if (choice != "openal")
        MvAudioLibWarn(MvString("WARNING: Unknown audio system \"") + choice + "\"; using OpenAL instead.");
    // No device is open yet; Initialize must run before Play can have any effect.
    return new MvAudioPlayerOpenAL();
}

MV_NAMESPACE_END
