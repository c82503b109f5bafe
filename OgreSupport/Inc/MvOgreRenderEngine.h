#pragma once
// The engine, started once per process: its log file, the render system
// (plug-ins loaded by absolute path), the hidden primary window, the
// capability check, the core archive, the engine font and the studio's
// resource groups. A step that makes rendering impossible disables it for
// the run: the root is gone and every 3D operation does nothing.

#include <functional>
#include <string>
#include <vector>

#include "runtime/core/MvString.h"

namespace Ogre {
class LogListener;
class OverlaySystem;
class RenderWindow;
class Root;
}

MV_NAMESPACE_BEGIN

// The engine's own resource groups.
inline constexpr const char* kMvOgreBootstrapGroup = "Bootstrap";
inline constexpr const char* kMvOgreStudioGroup = "Movara_Studio";
inline constexpr const char* kMvOgreActorResourcesGroup = "Movara_Studio_Actor_Resources";
inline constexpr const char* kMvOgreHiddenPrimaryWindowName = "HiddenPrimaryRenderWindow";
// The engine font's resource name; the face is a free TrueType file.
inline constexpr const char* kMvOgreFontName = "Arial";
inline constexpr const char* kMvOgreFontsFolder = "/usr/share/fonts/truetype/liberation/";
inline constexpr const char* kMvOgreFontFile = "LiberationSans-Regular.ttf";

// Everything the start-up takes from the application, so tests can give
// their own folders.
struct MvOgreStartupSettings
{
    std::string logFilePath;
    // The requested and the default name of the render system (the console
    // variable's value and default), any letter case.
    std::string renderSystem = "opengl";
    std::string defaultRenderSystem = "opengl";
    // Absolute: plug-ins are never looked up relative to the working folder.
    std::string pluginFolder;
    std::string coreArchivePath;
    // A folder of the engine's default group: its .fontdef may define the
    // font, else the font is made over the face file.
    std::string fontsFolder = kMvOgreFontsFolder;
    std::string fontFile = kMvOgreFontFile;
    // The studio's search paths, folders ending with '/'.
    std::vector<std::string> searchPaths;
    // A box with OK only (text, caption, warning icon). Unset: MvMessageBox.
    std::function<void(const std::string&, const std::string&, bool)> showBox;
};

class MvOgreRenderEngine
{
public:
    // Starts the engine unless a root exists or rendering was disabled
    // earlier in the run; the log listener (may be null) hears the engine's
    // log from the root's creation on (null: the one SetLogListener gave).
    // True when the root exists afterwards.
    static bool Start(const MvOgreStartupSettings& settings, Ogre::LogListener* logListener);
    // The log window's engine page, given to every start that brings no
    // listener of its own (null: none).
    static void SetLogListener(Ogre::LogListener* listener);
    static Ogre::LogListener* GetLogListener();
    // The file of the running engine's log; empty without an engine.
    static const std::string& GetLogFilePath();
    // Destroys the hidden window, the companions and the root.
    static void Stop();

    // Null when rendering is disabled or the engine has not started.
    static Ogre::Root* GetRoot();
    static Ogre::RenderWindow* GetHiddenPrimaryWindow();
    static Ogre::OverlaySystem* GetOverlaySystem();
    // A start-up step failed: no later start tries again.
    static bool IsDisabled();
    // Rendering off for the run without a start (no display).
    static void Disable();
    // Tests start the engine more than once in a process.
    static void ResetDisabledForTesting();

    // True between the render system's "DeviceLost" and "DeviceRestored".
    static bool IsDeviceLost();
    static void SetDeviceLost(bool lost);

    // Rebuilds "Movara_Studio" from the search paths and, for a folder that
    // is not already one of them, "Movara_Studio_Actor_Resources"; then
    // initialises all groups. Engine problems are logged as a warning.
    static void SetupResourceGroups(const char* actorFolder, const std::vector<std::string>& searchPaths);
    // The folder equals a location of "Movara_Studio", apart from letter
    // case and slash direction.
    static bool IsStudioResourceLocation(const MvString& folder);

    // An X display can be opened: the GL render system needs one.
    static bool HasDisplay();

    // Lower-cased choice: "opengl" for every name the start-up accepts;
    // unknown names log the errors and fall back to the default, then to
    // OpenGL. The other platform's renderer is unknown here.
    static std::string ChooseRenderSystem(const std::string& requested, const std::string& defaultName);
};

MV_NAMESPACE_END
