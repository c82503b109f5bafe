/*
 * Draws an entity's world box, vertex normals and bones as debug primitives. MvDrawDebugViews
 * takes the smallest side of the world box as the measure for line and marker sizes, so they grow
 * with the model. Before normals or bones are drawn, the animation is worked out once on the
 * processor, and both views then read that pose. DrawNormals reads the vertex buffers and
 * DrawBones the skeleton, and each places its points through the entity's parent node.
 */
#include "OgreSupport/Inc/MvOgreDebugViews.h"

#include <algorithm>
#include <vector>

#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreHardwareBuffer.h>
#include <OgreMesh.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>

#include "OgreSupport/Inc/MvOgreEntityBounds.h"

MV_NAMESPACE_BEGIN

namespace {

float SmallestSide(const Ogre::AxisAlignedBox& box)
{
    // isFinite is false for a null box as well as an infinite one, so an entity with no usable
    // bounds gets size 0.
    if (!box.isFinite())
        return 0.0f;
    const Ogre::Vector3 size = box.getSize();
    return std::min({size.x, size.y, size.z});
}

void ComputeAnimationOnProcessor(Ogre::Entity& entity)
{
    // The request makes _updateAnimation write posed positions and normals to buffers that can be
    // read here, even if a vertex shader does the skinning. Each add needs its remove, since the
    // entity counts requests.
    entity.addSoftwareAnimationRequest(true);
    entity._updateAnimation();
    entity.removeSoftwareAnimationRequest(true);
}

// The positions of one vertex data, each as Q x (S x P) + T.
std::vector<Ogre::Vector3> WorldPositions(const Ogre::VertexData& data, const Ogre::VertexElement& element,
                                          const Ogre::Affine3& transform)
{
    std::vector<Ogre::Vector3> positions;
    const Ogre::HardwareVertexBufferSharedPtr& buffer = data.vertexBufferBinding->getBuffer(element.getSource());
    Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    // The vertices may begin part way into the buffer: with vertexStart 100 and 32 bytes per
    // vertex, reading starts at byte 3200.
    const unsigned char* vertex = static_cast<const unsigned char*>(lock.pData) + data.vertexStart * buffer->getVertexSize();
    positions.reserve(data.vertexCount);
    for (size_t index = 0; index < data.vertexCount; ++index, vertex += buffer->getVertexSize())
    {
        float* p = nullptr;
        element.baseVertexPointerToElement(const_cast<unsigned char*>(vertex), &p);
        positions.push_back(transform * Ogre::Vector3(p[0], p[1], p[2]));
    }
    return positions;
}

void DrawNormalsOf(const Ogre::VertexData& data, const Ogre::Vector3& scale, const Ogre::Quaternion& orientation,
                   const Ogre::Affine3& transform, float length, MvOgreDebugPrimitives& primitives)
{
    const Ogre::VertexElement* position = data.vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
    const Ogre::VertexElement* normal = data.vertexDeclaration->findElementBySemantic(Ogre::VES_NORMAL);
    if (!position || !normal || data.vertexCount == 0)
        return;
    // WorldPositions releases its lock before it returns. Positions and normals often share one
    // buffer, which can't be locked twice at once, so this must come before the lock below.
    const std::vector<Ogre::Vector3> starts = WorldPositions(data, *position, transform);
    const Ogre::HardwareVertexBufferSharedPtr& buffer = data.vertexBufferBinding->getBuffer(normal->getSource());
    Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    const unsigned char* vertex = static_cast<const unsigned char*>(lock.pData) + data.vertexStart * buffer->getVertexSize();
    const Ogre::ColourValue colour(0.7f, 1.0f, 0.0f, 1.0f);
    for (size_t index = 0; index < data.vertexCount; ++index, vertex += buffer->getVertexSize())
    {
        float* n = nullptr;
        normal->baseVertexPointerToElement(const_cast<unsigned char*>(vertex), &n);
        // Normals take scale and rotation but no translation; normalising afterwards keeps the
        // node's scale out of the line length.
        const Ogre::Vector3 direction = (orientation * (scale * Ogre::Vector3(n[0], n[1], n[2]))).normalisedCopy();
        primitives.DrawLine(starts[index], starts[index] + length * direction, colour);
    }
}

void DrawNormals(Ogre::Entity& entity, float length, MvOgreDebugPrimitives& primitives)
{
    Ogre::Node* node = entity.getParentNode();
    const Ogre::MeshPtr& mesh = entity.getMesh();
    const Ogre::Vector3 translation = node->_getDerivedPosition();
    const Ogre::Vector3 scale = node->_getDerivedScale();
    const Ogre::Quaternion orientation = node->_getDerivedOrientation();
    Ogre::Affine3 transform;
    transform.makeTransform(translation, scale, orientation);
    bool sharedDone = false;
    for (unsigned short index = 0; index < mesh->getNumSubMeshes(); ++index)
    {
        const Ogre::VertexData* data = nullptr;
        if (mesh->getSubMesh(index)->useSharedVertices)
        {
            // Shared vertices belong to the whole mesh: if submeshes 0 and 2 both use them, they
            // are drawn for 0 and skipped for 2.
            if (sharedDone)
                continue;
            sharedDone = true;
            data = entity.getVertexDataForBinding();
        }
        else
        {
            data = entity.getSubEntity(index)->getVertexDataForBinding();
        }
        if (data)
            DrawNormalsOf(*data, scale, orientation, transform, length, primitives);
    }
}

Ogre::Affine3 BoneWorldTransform(const Ogre::Node& entityNode, const Ogre::Bone& bone)
{
    // The position goes through the full transform, scale included, but the result has unit scale,
    // so the node's scale moves a bone without stretching its marker.
    const Ogre::Vector3 position = entityNode._getFullTransform() * bone._getDerivedPosition();
    const Ogre::Quaternion orientation = entityNode._getDerivedOrientation() * bone._getDerivedOrientation();
    Ogre::Affine3 transform;
    transform.makeTransform(position, Ogre::Vector3::UNIT_SCALE, orientation);
    return transform;
}

void DrawBones(Ogre::Entity& entity, float h, MvOgreDebugPrimitives& primitives)
{
    Ogre::SkeletonInstance* skeleton = entity.getSkeleton();
    Ogre::Node* node = entity.getParentNode();
    if (!node)
        return;
    node->_update(true, false);
    // h is half the side of the cube. The corner order is that of Ogre's getAllCorners, so both
    // kinds of cuboid call get their corners in the same order.
    const Ogre::Vector3 corners[8] = {{-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h},
                                      {h, h, h},    {-h, h, h},  {-h, -h, h}, {h, -h, h}};
    const Ogre::ColourValue boxColour(0.0f, 1.0f, 1.0f, 1.0f);
    const Ogre::ColourValue linkColour(0.8f, 0.8f, 0.8f, 1.0f);
    for (unsigned short index = 0; index < skeleton->getNumBones(); ++index)
    {
        const Ogre::Bone& bone = *skeleton->getBone(index);
        const Ogre::Affine3 m = BoneWorldTransform(*node, bone);
        Ogre::Vector3 box[8];
        for (int corner = 0; corner < 8; ++corner)
            box[corner] = m * corners[corner];
        primitives.DrawCuboidNoDepth(box, boxColour, true);
        primitives.DrawLineNoDepth(m * Ogre::Vector3(-h, 0, 0), m * Ogre::Vector3(h, 0, 0), Ogre::ColourValue::Red);
        primitives.DrawLineNoDepth(m * Ogre::Vector3(0, -h, 0), m * Ogre::Vector3(0, h, 0), Ogre::ColourValue::Green);
        primitives.DrawLineNoDepth(m * Ogre::Vector3(0, 0, -h), m * Ogre::Vector3(0, 0, h), Ogre::ColourValue::Blue);
        if (const Ogre::Bone* parent = static_cast<const Ogre::Bone*>(bone.getParent()))
            primitives.DrawLineNoDepth(BoneWorldTransform(*node, *parent).getTrans(), m.getTrans(), linkColour);
    }
}

}  // namespace

void MvDrawDebugViews(Ogre::Entity& entity, const MvOgreDebugViewSwitches& switches,
                      MvOgreDebugPrimitives& primitives)
{
    // The box is worked out even with its switch off, because the other two views take their sizes
    // from it.
    const Ogre::AxisAlignedBox box = GetEntityWorldBoundingBox(&entity);
    const float smallest = SmallestSide(box);
    if (switches.boundingBox && box.isFinite())
    {
        const auto corners = box.getAllCorners();
        primitives.DrawCuboid(corners.data(), Ogre::ColourValue::Red, true);
    }
    // DrawNormals uses the mesh and the node unchecked, so both are tested here.
    const bool normals = switches.normals && entity.getMesh() && entity.getParentNode();
    const bool skeleton = switches.skeleton && entity.hasSkeleton();
    if (normals || skeleton)
        ComputeAnimationOnProcessor(entity);
    if (normals)
        DrawNormals(entity, smallest / 70.0f, primitives);
    // The second division makes a half side: a smallest side of 200 gives cubes 2 units wide, with
    // h at 1.
    if (skeleton)
        DrawBones(entity, smallest / 100.0f / 2.0f, primitives);
}

MV_NAMESPACE_END
