#include "OgreSupport/Inc/MvOgreMinimalCommandLineWidget.h"

#include <memory>
#include <vector>

#include <Ogre.h>
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreLodStrategyManager.h>
#include <OgreMeshSerializer.h>
#include <OgreSkeletonSerializer.h>
#include <tinyxml2.h>

#include "OgreSupport/Inc/MvOgreSkeletonCopy.h"
#include "app/MvFileUtilities.h"
#include "app/MvStudioApp.h"
#include "console/MvConsoleLog.h"
#include "runtime/core/MvFile.h"
#include "runtime/core/MvMemory.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr const char* kMeshName = "fbxexport_mesh";
constexpr const char* kSkeletonName = "fbxexport_skeleton";

// A whole file in memory, freed when it goes.
// Zeros after a skeleton's bytes: more than its longest record (a bone or a
// key frame with scale).
constexpr size_t kCutRecordPadding = 64;

struct FileBytes
{
    FileBytes() = default;
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;
    ~FileBytes()
    {
        if (data)
            MvFree(data, length);
    }
    bool Read(const std::string& path)
    {
        data = MvFile::ReadWholeFile(path.c_str(), length);
        return data && length > 0;
    }

    void* data = nullptr;
    uint32_t length = 0;
};

// The managers the import needs, made in order and destroyed in reverse,
// also when the engine throws half-way.
class TransientEngine
{
public:
    TransientEngine()
    {
        m_logs = std::make_unique<Ogre::LogManager>();
        // The engine's messages stay off disk and off the terminal.
        m_logs->createLog("minimal-3d.log", true, false, true);
        m_groups = std::make_unique<Ogre::ResourceGroupManager>();
        m_math = std::make_unique<Ogre::Math>(4096);
        m_lodStrategies = std::make_unique<Ogre::LodStrategyManager>();
        m_materials = std::make_unique<Ogre::MaterialManager>();
        m_materials->initialise();
        m_skeletons = std::make_unique<Ogre::SkeletonManager>();
        m_meshSerializer = std::make_unique<Ogre::MeshSerializer>();
        m_skeletonSerializer = std::make_unique<Ogre::SkeletonSerializer>();
        m_buffers = std::make_unique<Ogre::DefaultHardwareBufferManager>();
        m_meshes = std::make_unique<Ogre::MeshManager>();
    }
    ~TransientEngine()
    {
        // The imported mesh and skeleton go while their managers and the
        // buffer manager still exist.
        m_meshes->removeAll();
        m_skeletons->removeAll();
        m_meshes.reset();
        m_buffers.reset();
        m_skeletonSerializer.reset();
        m_meshSerializer.reset();
        m_skeletons.reset();
        m_materials.reset();
        m_lodStrategies.reset();
        m_math.reset();
        m_groups.reset();
        m_logs.reset();
    }
    TransientEngine(const TransientEngine&) = delete;
    TransientEngine& operator=(const TransientEngine&) = delete;

    Ogre::MeshSerializer& GetMeshSerializer() { return *m_meshSerializer; }
    Ogre::SkeletonSerializer& GetSkeletonSerializer() { return *m_skeletonSerializer; }

private:
    std::unique_ptr<Ogre::LogManager> m_logs;
    std::unique_ptr<Ogre::ResourceGroupManager> m_groups;
    std::unique_ptr<Ogre::Math> m_math;
    std::unique_ptr<Ogre::LodStrategyManager> m_lodStrategies;
    std::unique_ptr<Ogre::MaterialManager> m_materials;
    std::unique_ptr<Ogre::SkeletonManager> m_skeletons;
    std::unique_ptr<Ogre::MeshSerializer> m_meshSerializer;
    std::unique_ptr<Ogre::SkeletonSerializer> m_skeletonSerializer;
    std::unique_ptr<Ogre::DefaultHardwareBufferManager> m_buffers;
    std::unique_ptr<Ogre::MeshManager> m_meshes;
};

// The engine's mesh reader takes whatever a cut file holds: the file's
// chunks (after the header and its version line) must end at its end.
bool IsWholeMeshFile(const FileBytes& bytes)
{
    const auto* data = static_cast<const unsigned char*>(bytes.data);
    const uint32_t size = bytes.length;
    if (size < 2)
        return false;
    const bool little = data[0] == 0x00 && data[1] == 0x10;
    const bool big = data[0] == 0x10 && data[1] == 0x00;
    if (!little && !big)
        return false;
    uint32_t offset = 2;
    while (offset < size && data[offset] != '\n')
        ++offset;
    ++offset;
    while (offset < size)
    {
        if (size - offset < 6)
            return false;
        const unsigned char* length = data + offset + 2;
        const uint32_t chunk = little ? uint32_t(length[0]) | uint32_t(length[1]) << 8 | uint32_t(length[2]) << 16 |
                                            uint32_t(length[3]) << 24
                                      : uint32_t(length[3]) | uint32_t(length[2]) << 8 | uint32_t(length[1]) << 16 |
                                            uint32_t(length[0]) << 24;
        if (chunk < 6 || chunk > size - offset)
            return false;
        offset += chunk;
    }
    return offset == size;
}

// The stream reads the bytes in place; they are freed by their owner.
Ogre::DataStreamPtr StreamOver(FileBytes& bytes, const std::string& name)
{
    return std::make_shared<Ogre::MemoryDataStream>(name, bytes.data, bytes.length, false, true);
}

void ImportAndConvert(TransientEngine& engine, FileBytes& meshBytes, const std::string& meshFile,
                      const std::string& actorFolder, MvSkeleton& skeleton, bool forceBindPose)
{
    if (!IsWholeMeshFile(meshBytes))
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "The mesh file " + meshFile + " is cut short or damaged.",
                    "MvOgreMinimalCommandLineWidget::OnGetSkeleton");
    const Ogre::String group = Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME;
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(kMeshName, group);
    Ogre::DataStreamPtr meshStream = StreamOver(meshBytes, meshFile);
    engine.GetMeshSerializer().importMesh(meshStream, mesh.get());
    // Imported by hand, the mesh counts as loaded only when told so; only
    // then does its unloading free what the import made.
    mesh->load();
    const std::string skeletonFile = mesh->getSkeletonName();
    std::string skeletonPath;
    if (!MvOgreMinimalCommandLineWidget::FindFile(actorFolder, skeletonFile, skeletonPath))
    {
        MvConsoleError("Can't find skeleton file %s!", skeletonFile.c_str());
        return;
    }
    FileBytes skeletonBytes;
    if (!skeletonBytes.Read(skeletonPath))
    {
        MvConsoleError("Failed to load skeleton file %s!", skeletonPath.c_str());
        return;
    }
    Ogre::SkeletonPtr engineSkeleton = Ogre::static_pointer_cast<Ogre::Skeleton>(
        Ogre::SkeletonManager::getSingleton().createResource(kSkeletonName, group, true));
    // The engine's skeleton reader leaves a value unset when the file ends
    // inside it (and its checks abort on what it then holds): the bytes are
    // followed by zeros, so a cut record reads as zeros and the read stops.
    std::vector<unsigned char> padded(static_cast<const unsigned char*>(skeletonBytes.data),
                                      static_cast<const unsigned char*>(skeletonBytes.data) + skeletonBytes.length);
    padded.resize(padded.size() + kCutRecordPadding, 0);
    Ogre::DataStreamPtr skeletonStream =
        std::make_shared<Ogre::MemoryDataStream>(skeletonFile, padded.data(), padded.size(), false, true);
    engine.GetSkeletonSerializer().importSkeleton(skeletonStream, engineSkeleton.get());
    engineSkeleton->load();
    if (!MvCopySkeleton(engineSkeleton.get(), skeleton, forceBindPose))
        MvConsoleError("Could not convert skeleton!");
}

}  // namespace

bool MvOgreMinimalCommandLineWidget::FindFile(const std::string& folder, const std::string& name, std::string& path)
{
    std::vector<std::string> folders = MvStudioApp::GetOgreSearchPaths();
    // Without an actor folder nothing is looked up relative to the working folder.
    if (!folder.empty())
        folders.push_back(folder);
    MvConsoleMsg("Searching for %s", name.c_str());
    if (!name.empty())
        for (const std::string& candidateFolder : folders)
        {
            const std::string candidate = candidateFolder + name;
            if (MvFileExists(candidate))
            {
                path = candidate;
                MvConsoleMsg("Found %s", path.c_str());
                return true;
            }
        }
    MvConsoleWarn("Couldn't find %s!", name.c_str());
    return false;
}

std::string MvOgreMinimalCommandLineWidget::GetActorFolder(const std::string& actorPath)
{
    // The extension goes with the file name: a "." in a folder's name
    // does not cut the folder.
    const size_t separator = actorPath.find_last_of("\\/");
    return separator == std::string::npos ? std::string() : actorPath.substr(0, separator + 1);
}

std::string MvOgreMinimalCommandLineWidget::GetSceneMeshFile(const std::string& scenePath,
                                                             const std::string& sceneName,
                                                             const std::string& defaultMesh)
{
    std::string meshFile;
    tinyxml2::XMLDocument document;
    if (document.LoadFile(scenePath.c_str()) == tinyxml2::XML_SUCCESS)
        if (const tinyxml2::XMLElement* scene = document.FirstChildElement("scene"))
            if (const tinyxml2::XMLElement* nodes = scene->FirstChildElement("nodes"))
                for (const tinyxml2::XMLElement* node = nodes->FirstChildElement("node"); node;
                     node = node->NextSiblingElement("node"))
                    if (const tinyxml2::XMLElement* entity = node->FirstChildElement("entity"))
                        if (const char* file = entity->Attribute("meshFile"))
                            meshFile = file;
    if (!meshFile.empty())
        return meshFile;
    MvConsoleWarn("A mesh could not be found in the %s scene file, defaulting to %s.", sceneName.c_str(),
                  defaultMesh.c_str());
    return defaultMesh;
}

void MvOgreMinimalCommandLineWidget::OnGetSkeleton(MvNotificationSender, MvSkeleton& skeleton, bool forceBindPose)
{
    MvString actorPath;
    MvString assetName;
    if (!MvSessionProxy::GetActorPath(actorPath) || !MvSessionProxy::GetRenderAssetName(assetName) ||
        assetName.IsEmpty())
        return;
    const std::string actorFolder = GetActorFolder(actorPath.GetData());
    const std::string sceneFile = std::string(assetName.GetData()) + ".scene";
    std::string meshFile = std::string(assetName.GetData()) + ".mesh";
    std::string scenePath;
    if (FindFile(actorFolder, sceneFile, scenePath))
        meshFile = GetSceneMeshFile(scenePath, sceneFile, meshFile);
    std::string meshPath;
    if (!FindFile(actorFolder, meshFile, meshPath))
    {
        MvConsoleError("Can't find mesh file %s!", meshFile.c_str());
        return;
    }
    FileBytes meshBytes;
    if (!meshBytes.Read(meshPath))
    {
        MvConsoleError("Failed to load mesh file %s!", meshPath.c_str());
        return;
    }
    try
    {
        TransientEngine engine;
        ImportAndConvert(engine, meshBytes, meshFile, actorFolder, skeleton, forceBindPose);
    }
    catch (const Ogre::Exception& e)
    {
        MvConsoleError("An error occurred while trying to get the skeleton: %s", e.getDescription().c_str());
    }
}

MV_NAMESPACE_END
