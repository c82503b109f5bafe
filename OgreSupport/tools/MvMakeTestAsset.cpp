// Writes the studio's own test head into a folder: the mesh with its poses
// and bone weights, the skeleton with one animation, and the actor whose
// morph-target nodes drive the poses. Runs at build time without a render
// system: the engine's serialisers only need buffers in system memory.
//   MvMakeTestAsset <output folder>

#include <Ogre.h>
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreMeshSerializer.h>
#include <OgreSkeletonSerializer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "OgreSupport/tools/MvTestHeadLayout.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/actor/MvLinkFn.h"
#include "runtime/core/MvLoadSave.h"
#include "runtime/sdk/MvSDK.h"

using namespace KelbruEnt::Mien;
namespace L = MvTestHeadLayout;

namespace {

constexpr int kRings = 96;      // latitude bands, top to bottom
constexpr int kSegments = 128;  // longitude steps from the back; the seam column is doubled for the texture coordinates
// Vertices this close to a feature's outline move onto it, so that the
// triangles inside give a smooth edge (about half the grid's spacing).
constexpr float kSnapDistance = 0.025f;
constexpr unsigned short kRootBone = 0;
constexpr unsigned short kHeadBone = 1;
constexpr unsigned short kJawBone = 2;

float Clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

struct HeadVertex
{
    Ogre::Vector3 direction;  // on the unit sphere
    Ogre::Vector3 position;
    Ogre::Vector3 normal;
    Ogre::Vector2 uv;
};

// How much the lower jaw carries a vertex: all of the front below the mouth
// line, fading out beside the mouth and towards the ears.
float JawAmount(const Ogre::Vector3& d)
{
    if (d.y >= L::kMouthY)
        return 0.0f;
    const float side = 1.0f - Clamp01((std::fabs(d.x) - L::kMouthHalfWidth) / 0.30f);
    const float front = Clamp01(d.z / 0.35f);
    return side * front;
}

bool InMouth(float x, float y)
{
    const float u = x / L::kMouthHalfWidth;
    const float v = (y - L::kMouthY) / L::kMouthHalfHeight;
    return u * u + v * v <= 1.0f;
}

bool InEye(float x, float y)
{
    const float dx = std::fabs(x) - L::kEyeX;
    const float dy = y - L::kEyeY;
    return dx * dx + dy * dy <= L::kEyeRadius * L::kEyeRadius;
}

// Moves a front direction onto the outline of the ellipse (centre cx, cy;
// half-axes a, b) when it lies close to it.
void SnapToOutline(Ogre::Vector3& d, float cx, float cy, float a, float b)
{
    const float px = d.x - cx;
    const float py = d.y - cy;
    const float r = std::sqrt((px / a) * (px / a) + (py / b) * (py / b));
    if (r <= 0.0f || std::sqrt(px * px + py * py) * std::fabs(1.0f - 1.0f / r) >= kSnapDistance)
        return;
    d.x = cx + px / r;
    d.y = cy + py / r;
    d.z = std::sqrt(std::max(0.0f, 1.0f - d.x * d.x - d.y * d.y));
}

std::vector<HeadVertex> MakeHeadVertices()
{
    const Ogre::Vector3 noseDirection = Ogre::Vector3(0.0f, -0.08f, 1.0f).normalisedCopy();
    std::vector<HeadVertex> vertices;
    for (int ring = 0; ring <= kRings; ++ring)
    {
        const float theta = Ogre::Math::PI * static_cast<float>(ring) / kRings;
        for (int segment = 0; segment <= kSegments; ++segment)
        {
            const float phi = Ogre::Math::PI + Ogre::Math::TWO_PI * static_cast<float>(segment) / kSegments;
            HeadVertex v;
            v.direction = Ogre::Vector3(std::sin(theta) * std::sin(phi), std::cos(theta),
                                        std::sin(theta) * std::cos(phi));
            if (v.direction.z > 0.3f)
            {
                SnapToOutline(v.direction, 0.0f, L::kMouthY, L::kMouthHalfWidth, L::kMouthHalfHeight);
                for (const float side : {-1.0f, 1.0f})
                    SnapToOutline(v.direction, side * L::kEyeX, L::kEyeY, L::kEyeRadius, L::kEyeRadius);
            }
            v.position = v.direction * Ogre::Vector3(L::kRadiusX, L::kRadiusY, L::kRadiusZ);
            v.normal = (v.direction / Ogre::Vector3(L::kRadiusX, L::kRadiusY, L::kRadiusZ)).normalisedCopy();
            // A nose: a bump along the normal in the middle of the face.
            const float angle = std::acos(std::min(1.0f, v.direction.dotProduct(noseDirection)));
            v.position += v.normal * (0.16f * std::exp(-(angle * angle) / (0.11f * 0.11f)));
            v.uv = Ogre::Vector2(static_cast<float>(segment) / kSegments, static_cast<float>(ring) / kRings);
            vertices.push_back(v);
        }
    }
    return vertices;
}

int VertexIndex(int ring, int segment) { return ring * (kSegments + 1) + segment; }

// Each triangle goes to the sub-mesh of the feature its centre lies in.
void MakeTriangles(const std::vector<HeadVertex>& vertices, std::vector<unsigned short> (&lists)[3])
{
    auto add = [&](int a, int b, int c) {
        const Ogre::Vector3 centre = (vertices[a].direction + vertices[b].direction + vertices[c].direction) / 3.0f;
        int list = 0;
        if (centre.z > 0.0f && InMouth(centre.x, centre.y))
            list = 2;
        else if (centre.z > 0.0f && InEye(centre.x, centre.y))
            list = 1;
        for (int index : {a, b, c})
            lists[list].push_back(static_cast<unsigned short>(index));
    };
    for (int ring = 0; ring < kRings; ++ring)
        for (int segment = 0; segment < kSegments; ++segment)
        {
            const int a = VertexIndex(ring, segment);
            const int b = VertexIndex(ring + 1, segment);
            const int c = VertexIndex(ring + 1, segment + 1);
            const int d = VertexIndex(ring, segment + 1);
            // Counter-clockwise seen from outside.
            if (ring > 0)
                add(a, b, d);
            if (ring < kRings - 1)
                add(d, b, c);
        }
}

Ogre::HardwareIndexBufferSharedPtr MakeIndexBuffer(const std::vector<unsigned short>& indices)
{
    Ogre::HardwareIndexBufferSharedPtr buffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        Ogre::HardwareIndexBuffer::IT_16BIT, indices.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    buffer->writeData(0, indices.size() * sizeof(unsigned short), indices.data());
    return buffer;
}

void AddPoses(Ogre::Mesh& mesh, const std::vector<HeadVertex>& vertices)
{
    Ogre::Pose* jaw = mesh.createPose(0, L::kPoseNames[0]);
    Ogre::Pose* smile = mesh.createPose(0, L::kPoseNames[1]);
    Ogre::Pose* blink = mesh.createPose(0, L::kPoseNames[2]);
    for (size_t i = 0; i < vertices.size(); ++i)
    {
        const Ogre::Vector3& d = vertices[i].direction;
        const Ogre::Vector3& p = vertices[i].position;
        if (const float amount = JawAmount(d); amount > 0.0f)
            jaw->addVertex(i, Ogre::Vector3(0.0f, -L::kJawDrop * amount, -0.06f * amount));
        if (d.z > 0.0f)
        {
            // The mouth corners rise and widen.
            for (const float side : {-1.0f, 1.0f})
            {
                const float dx = d.x - side * L::kMouthHalfWidth;
                const float dy = d.y - L::kMouthY;
                const float amount = std::exp(-(dx * dx + dy * dy) / (0.12f * 0.12f));
                if (amount > 0.01f)
                    smile->addVertex(i, Ogre::Vector3(side * 0.05f * amount, 0.10f * amount, 0.0f));
            }
            // The eyelids close onto the eyes' middle line.
            const float dx = std::fabs(d.x) - L::kEyeX;
            const float dy = d.y - L::kEyeY;
            const float distance = std::sqrt(dx * dx + dy * dy);
            const float amount = 1.0f - Clamp01((distance - L::kEyeRadius) / 0.06f);
            if (amount > 0.0f)
                blink->addVertex(i, Ogre::Vector3(0.0f, (L::kEyeY * L::kRadiusY - p.y) * amount, 0.0f));
        }
    }
}

Ogre::SkeletonPtr MakeSkeleton()
{
    Ogre::SkeletonPtr skeleton = Ogre::SkeletonManager::getSingleton().create(
        std::string(L::kBaseName) + ".skeleton", Ogre::RGN_DEFAULT, true);
    Ogre::Bone* root = skeleton->createBone(L::kBoneNames[0], kRootBone);
    Ogre::Bone* head = skeleton->createBone(L::kBoneNames[1], kHeadBone);
    Ogre::Bone* jaw = skeleton->createBone(L::kBoneNames[2], kJawBone);
    root->addChild(head);
    head->addChild(jaw);
    // The root at the neck's base, the head's pivot in the neck, the jaw's
    // below the ears.
    root->setPosition(0.0f, -1.2f, 0.0f);
    head->setPosition(0.0f, 0.8f, 0.0f);
    jaw->setPosition(0.0f, 0.15f, 0.1f);
    skeleton->setBindingPose();

    // The head nods and the jaw opens and closes twice.
    Ogre::Animation* animation = skeleton->createAnimation(L::kAnimationName, L::kAnimationLength);
    Ogre::NodeAnimationTrack* headTrack = animation->createNodeTrack(kHeadBone, head);
    Ogre::NodeAnimationTrack* jawTrack = animation->createNodeTrack(kJawBone, jaw);
    const float headDegrees[5] = {0.0f, 12.0f, 0.0f, -12.0f, 0.0f};
    const float jawDegrees[5] = {0.0f, 15.0f, 0.0f, 15.0f, 0.0f};
    for (int k = 0; k < 5; ++k)
    {
        const float time = L::kAnimationLength * static_cast<float>(k) / 4.0f;
        headTrack->createNodeKeyFrame(time)->setRotation(
            Ogre::Quaternion(Ogre::Degree(headDegrees[k]), Ogre::Vector3::UNIT_X));
        jawTrack->createNodeKeyFrame(time)->setRotation(
            Ogre::Quaternion(Ogre::Degree(jawDegrees[k]), Ogre::Vector3::UNIT_X));
    }
    skeleton->load();
    return skeleton;
}

Ogre::MeshPtr MakeMesh(Ogre::SkeletonPtr& skeleton)
{
    const std::vector<HeadVertex> vertices = MakeHeadVertices();
    Ogre::MeshPtr mesh =
        Ogre::MeshManager::getSingleton().createManual(std::string(L::kBaseName) + ".mesh", Ogre::RGN_DEFAULT);
    // One shared vertex list, so that every pose targets the whole head.
    mesh->sharedVertexData = new Ogre::VertexData();
    Ogre::VertexData& data = *mesh->sharedVertexData;
    data.vertexCount = vertices.size();
    Ogre::VertexDeclaration& declaration = *data.vertexDeclaration;
    size_t offset = declaration.addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION).getSize();
    offset += declaration.addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_NORMAL).getSize();
    offset += declaration.addElement(0, offset, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES).getSize();
    std::vector<float> packed;
    Ogre::AxisAlignedBox bounds;
    for (const HeadVertex& v : vertices)
    {
        packed.insert(packed.end(), {v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z,
                                     v.uv.x, v.uv.y});
        bounds.merge(v.position);
    }
    Ogre::HardwareVertexBufferSharedPtr buffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        offset, vertices.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    buffer->writeData(0, packed.size() * sizeof(float), packed.data());
    data.vertexBufferBinding->setBinding(0, buffer);

    std::vector<unsigned short> lists[3];
    MakeTriangles(vertices, lists);
    const char* materials[3] = {"MvTestHead/Skin", "MvTestHead/Eyes", "MvTestHead/Mouth"};
    const char* names[3] = {"skin", "eyes", "mouth"};
    for (int i = 0; i < 3; ++i)
    {
        Ogre::SubMesh* sub = mesh->createSubMesh(names[i]);
        sub->useSharedVertices = true;
        // A sub-mesh keeps the name of a material that exists; the real
        // ones are the scripts copied beside the mesh.
        Ogre::MaterialManager::getSingleton().createOrRetrieve(materials[i], Ogre::RGN_DEFAULT);
        sub->setMaterialName(materials[i]);
        sub->indexData->indexBuffer = MakeIndexBuffer(lists[i]);
        sub->indexData->indexCount = lists[i].size();
    }
    AddPoses(*mesh, vertices);

    // Bone weights: the lower jaw follows the jaw, everything else the head.
    mesh->_notifySkeleton(skeleton);
    for (size_t i = 0; i < vertices.size(); ++i)
    {
        const float jaw = JawAmount(vertices[i].direction);
        if (jaw > 0.0f)
            mesh->addBoneAssignment(Ogre::VertexBoneAssignment{static_cast<unsigned int>(i), kJawBone, jaw});
        if (jaw < 1.0f)
            mesh->addBoneAssignment(Ogre::VertexBoneAssignment{static_cast<unsigned int>(i), kHeadBone, 1.0f - jaw});
    }
    mesh->_compileBoneAssignments();

    // Room for the open jaw below the chin.
    bounds.merge(bounds.getMinimum() - Ogre::Vector3(0.0f, L::kJawDrop, 0.0f));
    mesh->_setBounds(bounds);
    mesh->_setBoundingSphereRadius(bounds.getHalfSize().length());
    // Marked loaded, so that the engine frees what was built when it goes.
    mesh->load();
    return mesh;
}

void AddNode(MvActor& actor, MvFaceGraphNode* node, const char* name)
{
    node->SetName(MvName(name));
    node->SetMin(0.0f);
    node->SetMax(1.0f);
    actor.GetFaceGraph().AddNode(node);
}

void AddMorphTarget(MvActor& actor, const char* name)
{
    MvMorphTargetNode* node = new MvMorphTargetNode;
    MvFaceGraphNodeUserProperty property = node->GetUserProperty(0);
    property.SetStringValue(MvString(name));
    node->ReplaceUserProperty(property);
    AddNode(actor, node, name);
}

void Link(MvActor& actor, const char* from, const char* to)
{
    const MvLinkFn* linear = MvLinkFn::FindLinkFn(MvName("linear"));
    MvArray<float> params;
    for (int32_t i = 0; i < linear->GetNumParams(); ++i)
        params.PushBack(linear->GetParamDefault(i));
    actor.GetFaceGraph().Link(MvName(to), MvName(from), MvName("linear"), params);
}

// The actor: a target for each mouth shape of the default phoneme mapping,
// a morph-target node per pose, named like it; "open" opens the jaw and
// "wide" smiles.
bool WriteActor(const std::string& path)
{
    MvActor actor;
    actor.SetName(MvName(L::kBaseName));
    for (const char* target : {"open", "W", "ShCh", "PBM", "FV", "wide", "tBack", "tRoof", "tTeeth"})
        AddNode(actor, new MvCombinerNode, target);
    for (const char* pose : L::kPoseNames)
        AddMorphTarget(actor, pose);
    Link(actor, "open", "jaw_open");
    Link(actor, "wide", "smile");
    actor.GetPhonemeMap().SetDefaultMapping();
    actor.CompileFaceGraph();
    int systemError = 0;
    const MV_ERROR result = MvSaveToFile(actor, path.c_str(), MABO_LittleEndian, nullptr, 0.01f, &systemError);
    if (result != MV_ERROR_SUCCESS)
    {
        std::fprintf(stderr, "MvMakeTestAsset: could not write %s (%s)\n", path.c_str(),
                     MvGetSaveErrorString(result, systemError));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: MvMakeTestAsset <output folder>\n");
        return 2;
    }
    std::string folder = argv[1];
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    const std::string base = folder + L::kBaseName;

    bool written = false;
    // An engine without a render system; its log stays off the disk. Torn
    // down as the headless tests do: resources, root, then the buffers.
    Ogre::LogManager* logManager = new Ogre::LogManager();
    logManager->createLog("MvMakeTestAsset.log", true, false, true);
    Ogre::Root* root = new Ogre::Root("", "", "");
    Ogre::DefaultHardwareBufferManager* buffers = new Ogre::DefaultHardwareBufferManager();
    Ogre::MaterialManager::getSingleton().initialise();
    try
    {
        Ogre::SkeletonPtr skeleton = MakeSkeleton();
        Ogre::MeshPtr mesh = MakeMesh(skeleton);
        Ogre::SkeletonSerializer().exportSkeleton(skeleton.get(), base + ".skeleton");
        Ogre::MeshSerializer().exportMesh(mesh.get(), base + ".mesh");
        written = true;
    }
    catch (const Ogre::Exception& e)
    {
        std::fprintf(stderr, "MvMakeTestAsset: %s\n", e.getDescription().c_str());
    }
    Ogre::ResourceGroupManager::getSingleton().shutdownAll();
    delete root;
    delete buffers;
    delete logManager;
    if (!written)
        return 1;

    MvSDKStartup(nullptr, 0);
    const bool actorWritten = WriteActor(base + ".movara");
    MvSDKShutdown();
    return actorWritten ? 0 : 1;
}
