#include "OgreSupport/testing/MvGLOgre.h"

#include "OgreSupport/testing/MvTestAsset.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <Ogre.h>
#include <zlib.h>
#include <OgreOverlaySystem.h>

MV_NAMESPACE_BEGIN

namespace {

// A local static is initialised on first use, whatever the order of static initialisation. True
// only after a successful start; Get checks the root as well, since a test may stop the engine
// directly.
bool& Started()
{
    static bool started = false;
    return started;
}

// Zip fields are little-endian, so the low byte goes first on every host: 0x1234 is appended as 34
// 12.
void Put16(std::string& out, uint32_t value)
{
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>((value >> 8) & 0xff);
}

// Low half first: 0x04034b50 comes out as 50 4b 03 04, the signature of a local file header.
void Put32(std::string& out, uint32_t value)
{
    Put16(out, value & 0xffff);
    Put16(out, value >> 16);
}

// A zip holding one stored text file: the engine refuses an empty one.
void WriteTinyZip(const std::string& path)
{
    const std::string name = "readme.txt";
    const std::string body = "test core archive\n";
    const uint32_t crc = static_cast<uint32_t>(
        ::crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    std::string zip;
    // Local header: version, flags, method 0 (stored), time and date, then checksum and sizes.
    // Stored data is not compressed, so both sizes are the same 18 bytes.
    Put32(zip, 0x04034b50);
    Put16(zip, 10);
    Put16(zip, 0);
    Put16(zip, 0);
    Put16(zip, 0);
    Put16(zip, 0);
    Put32(zip, crc);
    Put32(zip, static_cast<uint32_t>(body.size()));
    Put32(zip, static_cast<uint32_t>(body.size()));
    Put16(zip, static_cast<uint32_t>(name.size()));
    Put16(zip, 0);
    zip += name + body;
    // The directory's offset: 30 bytes of header, 10 of name and 18 of body make 58.
    const uint32_t directory = static_cast<uint32_t>(zip.size());
    // The central directory entry repeats the checksum, sizes and name length of the local header;
    // they have to agree.
    Put32(zip, 0x02014b50);
    Put16(zip, 20);
    Put16(zip, 10);
    Put16(zip, 0);
    Put16(zip, 0);
    Put16(zip, 0);
    Put16(zip, 0);
    Put32(zip, crc);
    Put32(zip, static_cast<uint32_t>(body.size()));
    Put32(zip, static_cast<uint32_t>(body.size()));
    Put16(zip, static_cast<uint32_t>(name.size()));
    Put16(zip, 0);
    Put16(zip, 0);
    Put16(zip, 0);
    Put16(zip, 0);
    Put32(zip, 0);
    // Offset of the local header, 0 because the single file opens the archive.
    Put32(zip, 0);
    zip += name;
    // Measured before the end record is added: 46 fixed bytes plus 10 of name make 56.
    const uint32_t directorySize = static_cast<uint32_t>(zip.size()) - directory;
    // The end record counts one entry on this disk and one in total, then gives the directory's
    // size and offset, by which a reader finds it.
    Put32(zip, 0x06054b50);
    Put16(zip, 0);
    Put16(zip, 0);
    Put16(zip, 1);
    Put16(zip, 1);
    Put32(zip, directorySize);
    Put32(zip, directory);
    Put16(zip, 0);
    std::ofstream out(path, std::ios::binary);
    out.write(zip.data(), static_cast<std::streamsize>(zip.size()));
}

// Removes the private folder when the test program ends, after the engine.
class Environment : public ::testing::Environment
{
public:
    void TearDown() override { MvGLOgre::StopAndRemoveFolder(); }
    static std::string& Folder()
    {
        static std::string folder;
        return folder;
    }
};

// Static initialisation registers the environment before the tests run. gtest takes ownership and
// deletes it, so nothing here may.
[[maybe_unused]] ::testing::Environment* const kEnvironment = ::testing::AddGlobalTestEnvironment(new Environment);

}  // namespace

const std::string& MvGLOgre::GetFolder()
{
    std::string& folder = Environment::Folder();
    if (folder.empty())
    {
        // mkdtemp replaces the X characters in place, so the pattern must be a writable string. If
        // it fails, the folder stays empty and the next call tries again.
        std::string pattern = (std::filesystem::temp_directory_path() / "mv-gl-ogre-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            folder = pattern + "/";
    }
    return folder;
}

MvOgreStartupSettings MvGLOgre::TestSettings()
{
    MvOgreStartupSettings settings;
    settings.logFilePath = GetFolder() + "ogre-log.txt";
    settings.pluginFolder = MV_OGRE_PLUGIN_DIR;
    settings.coreArchivePath = MvTesting::MvOgreCoreArchivePath();
    if (!std::filesystem::exists(settings.coreArchivePath))
    {
        // A stand-in when the build's archive is missing.
        settings.coreArchivePath = GetFolder() + "OgreCore.zip";
        if (!std::filesystem::exists(settings.coreArchivePath))
            WriteTinyZip(settings.coreArchivePath);
    }
    // Nobody answers a test's boxes: they are kept in the test's output.
    settings.showBox = [](const std::string& text, const std::string& caption, bool) {
        std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    };
    return settings;
}

MvGLOgre* MvGLOgre::Get()
{
    static MvGLOgre engine;
    if (Started() && MvOgreRenderEngine::GetRoot())
        return &engine;
    if (!MvOgreRenderEngine::HasDisplay())
        return nullptr;
    MvOgreRenderEngine::ResetDisabledForTesting();
    // A failed start leaves the flag false, so a later Get tries again.
    Started() = MvOgreRenderEngine::Start(TestSettings(), nullptr);
    return Started() ? &engine : nullptr;
}

void MvGLOgre::StopAndRemoveFolder()
{
    // The engine stops first because its log lies in the folder. The error_code overload reports a
    // failed removal without throwing, and the result is ignored.
    Stop();
    std::error_code ignored;
    if (!Environment::Folder().empty())
        std::filesystem::remove_all(Environment::Folder(), ignored);
}

void MvGLOgre::Stop()
{
    MvOgreRenderEngine::Stop();
    MvOgreRenderEngine::ResetDisabledForTesting();
    Started() = false;
}

// Needs a running engine, as the root pointer is dereferenced.
Ogre::Root& MvGLOgre::GetRoot() { return *MvOgreRenderEngine::GetRoot(); }

Ogre::SceneManager* MvGLOgre::CreateSceneManager()
{
    Ogre::SceneManager* sceneManager = GetRoot().createSceneManager();
    // Ogre draws overlays through this listener; a scene manager without it would show none.
    sceneManager->addRenderQueueListener(MvOgreRenderEngine::GetOverlaySystem());
    return sceneManager;
}

void MvGLOgre::DestroySceneManager(Ogre::SceneManager* sceneManager)
{
    if (sceneManager)
        GetRoot().destroySceneManager(sceneManager);
}

bool MvGLOgre::RenderToImage(Ogre::Camera* camera, int width, int height, Ogre::Image& image)
{
    try
    {
        Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
            "MvGLOgre_Target", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, Ogre::TEX_TYPE_2D,
            static_cast<Ogre::uint>(width), static_cast<Ogre::uint>(height), 0, Ogre::PF_BYTE_RGBA,
            Ogre::TU_RENDERTARGET);
        Ogre::RenderTarget* target = texture->getBuffer()->getRenderTarget();
        // Only the explicit update below draws this target, not the engine's regular frames.
        target->setAutoUpdated(false);
        Ogre::Viewport* viewport = target->addViewport(camera);
        // Keeps overlays out of the image, although the scene manager has the overlay listener.
        viewport->setOverlaysEnabled(false);
        target->update();
        texture->convertToImage(image);
        target->removeAllViewports();
        // The texture name is fixed, and Ogre refuses a second texture of that name in the group,
        // so it must be free for the next call.
        Ogre::TextureManager::getSingleton().remove(texture);
        return true;
    }
    catch (const Ogre::Exception& e)
    {
        // An Ogre exception fails the running test with its description and does not end the
        // program.
        ADD_FAILURE() << e.getFullDescription();
        return false;
    }
}

void MvGLOgreTest::SetUp()
{
    m_engine = MvGLOgre::Get();
    // GTEST_SKIP returns from SetUp, so the scene manager stays null and the test body does not
    // run.
    if (!m_engine)
        GTEST_SKIP() << "no display for the GL render system";
    m_sceneManager = m_engine->CreateSceneManager();
}

void MvGLOgreTest::TearDown()
{
    // TearDown runs after a skip too, with a null engine. The root is checked because a test may
    // have stopped the engine, and the scene managers go with the root.
    if (m_engine && MvOgreRenderEngine::GetRoot())
        m_engine->DestroySceneManager(m_sceneManager);
    m_sceneManager = nullptr;
}

MV_NAMESPACE_END
