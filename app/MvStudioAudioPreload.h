#pragma once
// The audio cache's "preloadaudio" Python signal (relative and absolute
// path): a listener may answer the path to load instead.

#include "session/MvStudioAudioCache.h"

MV_NAMESPACE_BEGIN

class MvStudioAudioPreload : public MvStudioAudioPreloadHook
{
public:
    Answer PreloadAudio(const MvString& relativePath, const MvString& absolutePath, MvString& path) override;
};

MV_NAMESPACE_END
