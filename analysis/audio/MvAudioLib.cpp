/*
 * Brings the audio library up and down around the host's output objects. Start-up installs them
 * first, so that the messages that follow have somewhere to go, then registers the classes and
 * builds the format lists by reading them. Shut-down removes the output last, after its own
 * message.
 */
#include "analysis/audio/MvAudioLib.h"

#include <sndfile.h>
#include <zlib.h>

#include "analysis/audio/MvAudio.h"
#include "analysis/audio/MvAudioFileFormats.h"
#include "analysis/audio/MvAudioLibOutput.h"

MV_NAMESPACE_BEGIN

void MvAudioLibStartup(MvAudioProgressDisplayFactory* factory, MvAudioConsoleOutputRedirector* redirector)
{
    MvAudioLibState::Install(factory, redirector);
    MvAudioLibMsg(MvString("Starting up MvAudioLib..."));

    MvAudio::StaticClass();
    MvAudioLibMsg(MvString("Using zlib version: ") + zlibVersion());
    MvAudioLibMsg(MvString("Using libresample version: libresample-0.1.3"));
    MvDigitalAudio::StaticClass();

    char version[128] = {};
    // One byte less than the array, so the zeroed last byte still ends the string.
    sf_command(nullptr, SFC_GET_LIB_VERSION, version, sizeof(version) - 1);
    MvAudioLibMsg(MvString("Using libsndfile version: ") + version);
    MvAudioLibMsg(MvString("Supported audio file types:"));
    const MvArray<MvString>& extensions = MvAudioFileGetSupportedExtensions();
    const MvArray<MvString>& names = MvAudioFileGetSupportedFormatNames();
    for (uint32_t i = 0; i < extensions.Length() && i < names.Length(); ++i)
        MvAudioLibMsg(names[i] + " (." + extensions[i] + ")");
}

void MvAudioLibShutdown()
{
    MvAudioLibMsg(MvString("Shutting down MvAudioLib..."));
    MvAudioFileReleaseFormatLists();
    MvAudioLibState::Remove();
}

MV_NAMESPACE_END
