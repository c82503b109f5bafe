#pragma once
// The process-wide services both the windowed studio and command-line
// mode start around their session, as steps each mode calls in its own
// order: the command engine over the session, the console log, the
// banner, the clocks. Each stop undoes its start.

#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvConsoleView;
class MvStudioAudioPreload;
class MvStudioSession;
class MvTickTimer;

// The persistent classes and commands, the clientspec, the session proxy,
// the command engine with the studio's hooks and the render-system name.
void MvStartStudioEngine(MvStudioSession& session);
// The engine and its hooks go; the proxy forgets the session.
void MvStopStudioEngine();

// The console with the studio's hooks, writing "studio-log.txt" in the
// Logs folder and to the view (not owned; may be null).
void MvOpenStudioConsole(MvConsoleView* view);

// The playback clocks and the audio cache's preload hook (not owned); the
// player's timer (owned from now on; null: a plain one that nothing drives).
void MvStartStudioClocks(MvStudioAudioPreload* preload, MvTickTimer* playbackTimer = nullptr);
void MvStopStudioClocks();

struct MvStudioBannerOptions
{
    bool commandLineMode = true;
    // The toolkit's name and version, as "wxWidgets 3.2.2".
    std::string toolkitText = "wxWidgets 3.2";
};

// The start-up banner on the console. Command-line mode's starts with
// "Console initialized." and names the licensee version; the windowed
// studio's names the build id and the morph-target preview.
void MvPrintStudioBanner(const MvStudioBannerOptions& options);

MV_NAMESPACE_END
