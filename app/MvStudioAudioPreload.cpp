/*
 * Offers an audio path to the Python signal's listeners and turns the outcome into one of three
 * answers.
 */
#include "app/MvStudioAudioPreload.h"

#include "python/MvPythonSignal.h"

MV_NAMESPACE_BEGIN

MvStudioAudioPreloadHook::Answer MvStudioAudioPreload::PreloadAudio(const MvString& relativePath,
                                                                     const MvString& absolutePath, MvString& path)
{
    MvPythonSignal signal("preloadaudio");
    if (!signal.HasConnection())
        return NotConnected;
    // The absolute path stands unless the emit writes another over it.
    path = absolutePath;
    return signal.Str(relativePath).Str(absolutePath).ResultInto(&path).Emit() ? Answered : Failed;
}

MV_NAMESPACE_END
