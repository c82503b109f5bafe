/*
 * Starts and stops the process's one Ogre engine and manages its resource groups. Start runs
 * StartUp::Run, which creates the log and the root, loads plug-ins, opens a hidden window, checks
 * the graphics card and loads the core archive, the font and the resource groups, each step
 * building on earlier ones. A fatal failure tears the engine down and sets disabled, after which
 * Start refuses. Stop leaves disabled alone, so a later Start can succeed. The shared EngineState
 * carries all this, and a null root means the engine is not running.
 */
#include "OgreSupport/Inc/MvOgreRenderEngine.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <Ogre.h>
#include <OgreFontManager.h>
#include <OgreOverlaySystem.h>

#include "OgreSupport/Inc/MvOgreSceneResourceManager.h"
#include "app/MvMessageBox.h"
#include "console/MvConsoleLog.h"
#include "workspace/MvWorkspaceSliderOverlayElementBase.h"

// Last: its macros would clash with the headers above.
#include <X11/Xlib.h>

MV_NAMESPACE_BEGIN

namespace {

// The engine's process-wide state.
struct EngineState
{
    // The log manager, root and overlay system are owned here and deleted by TearDown and Stop.
    // The hidden window belongs to Ogre, so its pointer is only reset.
    Ogre::LogManager* logManager = nullptr;
    Ogre::Root* root = nullptr;
    Ogre::OverlaySystem* overlaySystem = nullptr;
    Ogre::RenderWindow* hiddenWindow = nullptr;
    // Set by TearDown and Disable. While it is true and there is no root, Start returns false
    // without trying.
    bool disabled = false;
    bool deviceLost = false;
    // Survives Stop, so a later Start that is given no listener uses it again.
    Ogre::LogListener* logListener = nullptr;
    std::string logFilePath;
};

EngineState& State()
{
    // Built on first use, so code running during static initialisation can already call State.
    static EngineState state;
    return state;
}

constexpr const char* kDisabledSuffix = " Rendering has been disabled for this session.";

std::string Lower(std::string text)
{
    // The lambda takes unsigned char because tolower is undefined for the negative values a plain
    // char can have.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Slash direction and letter case do not tell folders apart.
std::string NormalisedFolder(std::string folder)
{
    // For example, Media\Hair becomes media/hair. A trailing slash is kept, so media and media/
    // still count as different.
    std::replace(folder.begin(), folder.end(), '\\', '/');
    return Lower(std::move(folder));
}

// One attempt at starting the engine. When CreateHiddenWindow, CheckCapabilities, AddCoreArchive
// or LoadFont returns false, it has already reported the failure and torn the engine down, so Run
// only has to return. The settings are held by reference and must outlive the object.
class StartUp
{
public:
    explicit StartUp(const MvOgreStartupSettings& settings) : m_settings(settings) {}

    void Run(Ogre::LogListener* logListener);

private:
    void Box(const std::string& text, const std::string& caption, bool warningIcon = false) const
    {
        // A showBox function in the settings takes the place of the message box, so the caller can
        // receive the text without a window.
        if (m_settings.showBox)
            m_settings.showBox(text, caption, warningIcon);
        else
            MvMessageBox(text, caption, MBS_OK | MBS_Centre | (warningIcon ? MBS_IconExclamation : 0));
    }
    // Rendering impossible: the report, then no root for the run.
    void Disable(const std::string& text, bool warningIcon = false) const
    {
        // Torn down before the box opens, so anything that runs while the box waits already sees a
        // null root.
        TearDown();
        MvConsoleError("%s", text.c_str());
        Box(text, "Error", warningIcon);
    }
    static void TearDown();

    void LoadPlugin(const char* name, const char* what) const;
    bool SetRenderer(const std::string& choice) const;
    bool CreateHiddenWindow() const;
    bool CheckCapabilities() const;
    bool AddCoreArchive() const;
    bool LoadFont() const;

    const MvOgreStartupSettings& m_settings;
};

// Undoes a start at whatever stage it failed, since deleting a null pointer does nothing. The
// order is the reverse of creation: scene-file manager, overlay system, root, log manager. The log
// goes last because the root still writes to it while shutting down. Setting disabled at the end
// is what separates this from Stop.
void StartUp::TearDown()
{
    EngineState& state = State();
    // The scene-file manager goes with the engine, before the root.
    delete MvOgreSceneResourceManager::getSingletonPtr();
    state.hiddenWindow = nullptr;
    delete state.overlaySystem;
    state.overlaySystem = nullptr;
    delete state.root;
    state.root = nullptr;
    delete state.logManager;
    state.logManager = nullptr;
    state.disabled = true;
}

// A plug-in that fails to load is logged and shown, but does not itself end the start-up.
void StartUp::LoadPlugin(const char* name, const char* what) const
{
    std::string path = m_settings.pluginFolder;
    // Both /opt/ogre and /opt/ogre/ lead to /opt/ogre/RenderSystem_GL, and an empty folder leaves
    // the bare name for the system's library search.
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += name;
    try
    {
        State().root->loadPlugin(path);
    }
    catch (const Ogre::Exception& e)
    {
        MvConsoleError("An error occurred while loading the %s render subsystem. %s support has been disabled: %s",
                       what, what, e.getDescription().c_str());
        Box(std::string("An error occurred while loading the ") + what + " render subsystem. " + what +
                " support has been disabled.",
            "Ogre Initialization Error");
    }
}

// Takes the first renderer with GL in its name. By now ChooseRenderSystem has reduced choice to
// opengl, and it serves only the message.
bool StartUp::SetRenderer(const std::string& choice) const
{
    for (Ogre::RenderSystem* renderer : State().root->getAvailableRenderers())
        if (renderer->getName().find("GL") != std::string::npos)
        {
            State().root->setRenderSystem(renderer);
            return true;
        }
    MvConsoleError("The specified render system \"%s\" could not be found!", choice.c_str());
    return false;
}

bool StartUp::CreateHiddenWindow() const
{
    try
    {
        // A GLX window that is never shown; it owns the context every
        // viewport's window shares.
        Ogre::NameValuePairList params;
        params["hidden"] = "true";
        params["colourDepth"] = "32";
        params["vsync"] = "true";
        State().hiddenWindow =
            State().root->createRenderWindow(kMvOgreHiddenPrimaryWindowName, 1, 1, false, &params);
    }
    catch (const Ogre::Exception& e)
    {
        MvConsoleError("Ogre failed to create the primary render window. Your video card may not be supported: %s",
                       e.getDescription().c_str());
        Box("Ogre failed to create the primary render window. Your video card may not be supported. Check the Logs "
            "tab for details.",
            "Error");
    }
    // The handler above falls through to here: after an exception the pointer is still null, so
    // the teardown and the second message follow.
    if (State().hiddenWindow)
        return true;
    TearDown();
    MvConsoleError("Ogre failed to initialize properly: Failed to create render window!");
    Box("Ogre failed to initialize properly. Your video card may not be supported or there may be a problem with "
        "your DirectX install.\nYou may need to fully reinstall DirectX. Try manually starting Movara Studio in "
        "OpenGL mode. See the documentation for details.\nRendering has been disabled for this session. Please "
        "check the Logs tab for details.",
        "Error");
    return false;
}

bool StartUp::CheckCapabilities() const
{
    // The GL render system knows its capabilities only once a first window has created a context,
    // so this must follow CreateHiddenWindow. A null result counts as no support.
    const Ogre::RenderSystemCapabilities* caps = State().root->getRenderSystem()->getCapabilities();
    const bool vertex = caps && caps->hasCapability(Ogre::RSC_VERTEX_PROGRAM);
    const bool fragment = caps && caps->hasCapability(Ogre::RSC_FRAGMENT_PROGRAM);
    // Both tests are logged before the decision, so a card lacking both features gets both lines.
    if (!vertex)
        MvConsoleError("Video card does not support vertex programs!");
    if (!fragment)
        MvConsoleError("Video card does not support fragment programs!");
    if (vertex && fragment)
        return true;
    Disable("Your video card does not meet the Movara minimum system requirements. A DirectX 9 class video card with "
            "vertex program and fragment program support is required to run Movara. Rendering has been disabled for this session.",
            true);
    return false;
}

bool StartUp::AddCoreArchive() const
{
    try
    {
        // Ogre opens the archive while adding the location, so a missing or damaged file throws
        // here and not at a later lookup.
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(m_settings.coreArchivePath, "Zip",
                                                                       kMvOgreBootstrapGroup, false);
        return true;
    }
    catch (const Ogre::Exception&)
    {
        Disable(std::string("The Ogre resource OgreCore.zip was not found or was corrupt. Please reinstall to correct "
                            "this problem.") +
                kDisabledSuffix);
        return false;
    }
}

bool StartUp::LoadFont() const
{
    try
    {
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(
            m_settings.fontsFolder, "FileSystem", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, false);
        // The folder may define the font itself (a .fontdef); else it is made here.
        Ogre::ResourceGroupManager::getSingleton().initialiseResourceGroup(
            Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
        // Finds the font only if a script parsed by the initialisation above defines it, so the
        // lookup cannot move before that call.
        Ogre::FontPtr font = Ogre::FontManager::getSingleton().getByName(
            kMvOgreFontName, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
        if (!font)
        {
            font = Ogre::FontManager::getSingleton().create(kMvOgreFontName,
                                                            Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
            font->setParameter("type", "truetype");
            font->setParameter("source", m_settings.fontFile);
            font->setParameter("size", "16");
            font->setParameter("resolution", "96");
        }
        // Loaded now and not at first use, so a missing font file fails during start-up and
        // reaches the handler below.
        font->load();
        return true;
    }
    catch (const Ogre::Exception&)
    {
        Disable("Ogre could not initialize the font rendering system because the specified font could not be found: " +
                m_settings.fontsFolder + m_settings.fontFile + kDisabledSuffix);
        return false;
    }
}

// Runs the whole sequence and returns nothing: Start judges the outcome by whether a root is left.
// Failures of single steps have messages of their own, and other Ogre exceptions end in the
// handler at the bottom.
void StartUp::Run(Ogre::LogListener* logListener)
{
    EngineState& state = State();
    try
    {
        // The engine's log goes to its file only, never to the terminal.
        state.logManager = new Ogre::LogManager();
        // The log manager is created before the root, because Ogre::Root makes one itself when
        // none exists.
        state.logFilePath = m_settings.logFilePath;
        state.logManager->createLog(m_settings.logFilePath, true, false, false);
        // No plug-in list and no configuration file: nothing loads by itself.
        state.root = new Ogre::Root("", "", m_settings.logFilePath);
        // Fonts and overlays live in the overlay system.
        state.overlaySystem = new Ogre::OverlaySystem();
        // The scene-file manager and the skeleton labels' manager start here.
        new MvOgreSceneResourceManager();
        // Added once the default log exists, so lines written while the root was created do not
        // reach the listener.
        if (logListener)
            Ogre::LogManager::getSingleton().getDefaultLog()->addListener(logListener);

        const std::string choice =
            MvOgreRenderEngine::ChooseRenderSystem(m_settings.renderSystem, m_settings.defaultRenderSystem);
        LoadPlugin("RenderSystem_GL", "OpenGL");
        // PNG and the other image formats.
        try
        {
            // A separate try block keeps a missing codec at a warning, and the start-up goes on
            // without those image formats.
            std::string codec = m_settings.pluginFolder + "/Codec_STBI";
            state.root->loadPlugin(codec);
        }
        catch (const Ogre::Exception& e)
        {
            MvConsoleWarn("The image codec could not be loaded: %s", e.getDescription().c_str());
        }
        // If no renderer was found, initialise below throws for lack of a render system, and the
        // outer handler tears everything down.
        SetRenderer(choice);
        // Texture shadows need the engine's own shadow-volume programs in its
        // internal group, read when the engine initialises; without them the
        // asset loading turns shadows off.
        const std::string shadowPrograms = std::string(MV_OGRE_MEDIA_DIR) + "/ShadowVolume";
        if (std::filesystem::is_directory(shadowPrograms))
            Ogre::ResourceGroupManager::getSingleton().addResourceLocation(shadowPrograms, "FileSystem",
                                                                           Ogre::RGN_INTERNAL);
        // With false Ogre opens no window of its own, which leaves the first one to
        // CreateHiddenWindow and its parameters.
        state.root->initialise(false, "OGRE Render Window", "");
        if (!CreateHiddenWindow())
            return;
        if (!CheckCapabilities() || !AddCoreArchive() || !LoadFont())
            return;
        // SetupResourceGroups handles errors from initialising the groups itself, so what arrives
        // here comes from creating them or adding folders. It gets its own message in place of the
        // general one.
        try
        {
            MvOgreRenderEngine::SetupResourceGroups(nullptr, m_settings.searchPaths);
        }
        catch (const Ogre::Exception& e)
        {
            Disable("Ogre failed to properly initialize resources while starting up: " + e.getDescription() +
                    kDisabledSuffix);
            return;
        }
        // A default for textures that do not ask for a number of mipmaps, effective for those
        // loaded from here on.
        Ogre::TextureManager::getSingleton().setDefaultNumMipmaps(5);
    }
    catch (const Ogre::Exception& e)
    {
        TearDown();
        MvConsoleError("Ogre failed to initialize properly: %s", e.getDescription().c_str());
        Box("Ogre failed to initialize properly. Your video card may not be supported or there may be a problem with "
            "your DirectX install.\nYou may need to fully reinstall DirectX.\nRendering has been disabled for this "
            "session. Please check the Logs tab for details.",
            "Error");
    }
}

}  // namespace

bool MvOgreRenderEngine::Start(const MvOgreStartupSettings& settings, Ogre::LogListener* logListener)
{
    // A call while the engine runs succeeds without looking at the new settings.
    if (State().root)
        return true;
    if (State().disabled)
        return false;
    // A listener passed in takes precedence over the one stored by SetLogListener.
    StartUp(settings).Run(logListener ? logListener : State().logListener);
    // Fatal failures null the root in TearDown, so the pointer alone tells whether the start
    // worked.
    return State().root != nullptr;
}

void MvOgreRenderEngine::Stop()
{
    EngineState& state = State();
    if (!state.root)
        return;
    // An error while destroying the window is logged, and the rest of the shutdown still runs.
    try
    {
        // Destroying it by name through the render system also detaches it
        // from the root (detaching first would leave nothing to destroy).
        if (state.hiddenWindow)
            if (Ogre::RenderSystem* renderSystem = state.root->getRenderSystem())
                renderSystem->destroyRenderWindow(kMvOgreHiddenPrimaryWindowName);
    }
    catch (const Ogre::Exception& e)
    {
        MvConsoleError("Ogre failed to shut down the primary render window: %s", e.getDescription().c_str());
    }
    state.hiddenWindow = nullptr;
    // The same order as in TearDown, with the root after its helpers and before the log manager it
    // writes to.
    delete MvOgreSceneResourceManager::getSingletonPtr();
    delete state.overlaySystem;
    state.overlaySystem = nullptr;
    delete state.root;
    state.root = nullptr;
    delete state.logManager;
    state.logManager = nullptr;
    state.deviceLost = false;
}

// Null before Start, after Stop and after a failed start, so callers have to check it.
Ogre::Root* MvOgreRenderEngine::GetRoot() { return State().root; }
void MvOgreRenderEngine::SetLogListener(Ogre::LogListener* listener) { State().logListener = listener; }
Ogre::LogListener* MvOgreRenderEngine::GetLogListener() { return State().logListener; }
// Gives the path only while the engine runs. The result is a reference, so the empty answer needs
// a static string that outlives the call.
const std::string& MvOgreRenderEngine::GetLogFilePath()
{
    static const std::string none;
    return State().root ? State().logFilePath : none;
}
Ogre::RenderWindow* MvOgreRenderEngine::GetHiddenPrimaryWindow() { return State().hiddenWindow; }
Ogre::OverlaySystem* MvOgreRenderEngine::GetOverlaySystem() { return State().overlaySystem; }
bool MvOgreRenderEngine::IsDisabled() { return State().disabled; }
void MvOgreRenderEngine::Disable()
{
    // Ignored while the engine runs: this can prevent a start but does not end a session.
    if (!State().root)
        State().disabled = true;
}
void MvOgreRenderEngine::ResetDisabledForTesting() { State().disabled = false; }
bool MvOgreRenderEngine::IsDeviceLost() { return State().deviceLost; }
void MvOgreRenderEngine::SetDeviceLost(bool lost)
{
    State().deviceLost = lost;
    // The workspace overlay elements leave their buffers alone meanwhile.
    MvWorkspaceSliderOverlayElementBase::SetRenderDeviceLost(lost);
}

bool MvOgreRenderEngine::HasDisplay()
{
    // Asked once per process: a busy X server refuses a connection now and
    // then, so a refusal is tried again for a while before it counts.
    static const bool available = [] {
        const char* name = std::getenv("DISPLAY");
        // An unset or empty DISPLAY gives the answer at once, without retries.
        if (!name || !*name)
            return false;
        // Fifty attempts with pauses of 10 ms wait about half a second in total, plus the time the
        // connection attempts take.
        for (int attempt = 0; attempt < 50; ++attempt)
        {
            if (Display* display = XOpenDisplay(name))
            {
                XCloseDisplay(display);
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }();
    return available;
}

// The result is opengl in every case, and the arguments decide only what is logged. OpenGL matches
// after lowering and logs nothing; an unknown request with the default opengl logs one line, and
// with an unknown default as well it logs two.
std::string MvOgreRenderEngine::ChooseRenderSystem(const std::string& requested, const std::string& defaultName)
{
    const std::string name = Lower(requested);
    if (name == "opengl")
        return name;
    const std::string fallback = Lower(defaultName);
    MvConsoleError("The specified render system \"%s\" does not exist, switching to default \"%s\"!", name.c_str(),
                   fallback.c_str());
    if (fallback != "opengl")
        MvConsoleError("The specified default render system \"%s\" does not exist, switching to \"opengl\"!",
                       fallback.c_str());
    return "opengl";
}

// Rebuilds the studio and actor groups from nothing, so repeated calls do not pile up folders from
// earlier ones. A null or empty actorFolder leaves the actor group out.
void MvOgreRenderEngine::SetupResourceGroups(const char* actorFolder, const std::vector<std::string>& searchPaths)
{
    if (!State().root)
        return;
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    for (const char* group : {kMvOgreStudioGroup, kMvOgreActorResourcesGroup})
        if (groups.resourceGroupExists(group))
            groups.destroyResourceGroup(group);
    // The group exists even without a search path, so its lookups never throw.
    groups.createResourceGroup(kMvOgreStudioGroup);
    // Added before the actor's folder is looked at, because IsStudioResourceLocation searches
    // these locations. A folder present in both groups would have its scripts parsed twice.
    for (const std::string& folder : searchPaths)
        groups.addResourceLocation(folder, "FileSystem", kMvOgreStudioGroup, false);
    // The actor's folder becomes a resource location: its scripts are parsed.
    if (actorFolder && *actorFolder && !IsStudioResourceLocation(MvString(actorFolder)))
        groups.addResourceLocation(actorFolder, "FileSystem", kMvOgreActorResourcesGroup, false);
    try
    {
        // Parses the scripts of the groups not yet initialised. An error here ends as a warning,
        // so a faulty script does not stop the caller.
        groups.initialiseAllResourceGroups();
    }
    catch (const Ogre::Exception& e)
    {
        MvConsoleWarn("Ogre reported the following problem when initializing resources: %s",
                      e.getDescription().c_str());
    }
}

bool MvOgreRenderEngine::IsStudioResourceLocation(const MvString& folder)
{
    if (!State().root)
        return false;
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    // Asking Ogre for the locations of an unknown group throws, so its existence is tested first.
    if (!groups.resourceGroupExists(kMvOgreStudioGroup))
        return false;
    // Both sides go through NormalisedFolder, so Media\Actor matches a location added as
    // media/actor.
    const std::string wanted = NormalisedFolder(folder.GetData());
    for (const Ogre::ResourceGroupManager::ResourceLocation& location :
         groups.getResourceLocationList(kMvOgreStudioGroup))
        if (NormalisedFolder(location.archive->getName()) == wanted)
            return true;
    return false;
}

MV_NAMESPACE_END
