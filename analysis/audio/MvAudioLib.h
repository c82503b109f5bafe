#pragma once
// Start-up and shut-down of the audio library. Start-up takes ownership of
// the host's progress display factory and message redirector (either may be
// null), registers the audio classes and lists the library versions and the
// supported audio file types; shut-down frees the format lists and destroys
// the host's objects. A second start-up replaces the objects.

#include "analysis/audio/MvAudioConsoleOutputRedirector.h"
#include "analysis/audio/MvAudioProgressDisplay.h"

MV_NAMESPACE_BEGIN

void MvAudioLibStartup(MvAudioProgressDisplayFactory* factory, MvAudioConsoleOutputRedirector* redirector);
void MvAudioLibShutdown();

MV_NAMESPACE_END
