#pragma once
// Test helpers for the debug views: an engine font made in code (every
// glyph half as wide as high, 'W' square, no glyph for '~' and for bytes
// outside 32..126), and a mesh with a skeleton of bones in a chain.

#include <string>
#include <vector>

#include <Ogre.h>
#include <Overlay/OgreFont.h>
#include <Overlay/OgreFontManager.h>

namespace MvTesting {

class CodeMadeFont : public Ogre::ManualResourceLoader
{
public:
    explicit CodeMadeFont(const std::string& name)
    {
        m_font = Ogre::FontManager::getSingleton().create(name, Ogre::RGN_DEFAULT, true, this);
        m_font->setType(Ogre::FT_IMAGE);
    }
    ~CodeMadeFont() override
    {
        // Unloading the font removes its material.
        Ogre::FontManager::getSingleton().remove(m_font);
    }

    void loadResource(Ogre::Resource* resource) override
    {
        auto* font = static_cast<Ogre::Font*>(resource);
        for (Ogre::Font::CodePoint code = 33; code < 127; ++code)
        {
            if (code == '~')
                continue;
            const float u = static_cast<float>(code % 16) / 16.0f;
            const float v = static_cast<float>(code / 16) / 16.0f;
            // Texture aspect makes (u2 - u1) / (v2 - v1) times it the glyph's aspect.
            font->setGlyphTexCoords(code, u, v, u + 1.0f / 16, v + 1.0f / 16, code == 'W' ? 1.0f : 0.5f);
        }
        m_material = Ogre::MaterialManager::getSingleton().create(font->getName() + "FontMaterial", Ogre::RGN_DEFAULT);
        font->_setMaterial(m_material);
    }

    Ogre::FontPtr GetFont() const { return m_font; }

private:
    Ogre::FontPtr m_font;
    Ogre::MaterialPtr m_material;
};

// A flat-shaded box mesh of the given size centred on the origin: eight
// vertices with positions and normals (pointing away from the centre),
// twelve triangles, one submesh per material name given (each using the
// shared vertices when shared is set, else its own copy). With bones > 0 a
// skeleton "<name>.skeleton" of that many bones in a chain, each one unit
// above its parent and named "bone<k>", every vertex bound to bone 0.
inline Ogre::MeshPtr MakeBoxMesh(const std::string& name, const Ogre::Vector3& size,
                                 const std::vector<std::string>& materials, bool shared, int bones)
{
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(name, Ogre::RGN_DEFAULT);
    const Ogre::Vector3 half = size / 2;
    auto makeData = [&]() {
        auto* data = new Ogre::VertexData();
        data->vertexCount = 8;
        data->vertexDeclaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
        data->vertexDeclaration->addElement(0, 12, Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
        auto buffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
            24, 8, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
        std::vector<float> values;
        for (int corner = 0; corner < 8; ++corner)
        {
            const Ogre::Vector3 sign(corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f);
            const Ogre::Vector3 position = sign * half;
            const Ogre::Vector3 normal = sign.normalisedCopy();
            values.insert(values.end(), {position.x, position.y, position.z, normal.x, normal.y, normal.z});
        }
        buffer->writeData(0, values.size() * sizeof(float), values.data(), true);
        data->vertexBufferBinding->setBinding(0, buffer);
        return data;
    };
    const Ogre::uint16 faces[36] = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                    2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    if (shared)
        mesh->sharedVertexData = makeData();
    for (const std::string& material : materials)
    {
        Ogre::SubMesh* sub = mesh->createSubMesh();
        sub->useSharedVertices = shared;
        if (!shared)
            sub->vertexData = makeData();
        sub->indexData->indexCount = 36;
        sub->indexData->indexBuffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
            Ogre::HardwareIndexBuffer::IT_16BIT, 36, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
        sub->indexData->indexBuffer->writeData(0, sizeof(faces), faces, true);
        sub->setMaterialName(material);
    }
    mesh->_setBounds(Ogre::AxisAlignedBox(-half, half), false);
    mesh->_setBoundingSphereRadius(half.length());
    if (bones > 0)
    {
        Ogre::SkeletonPtr skeleton =
            Ogre::SkeletonManager::getSingleton().create(name + ".skeleton", Ogre::RGN_DEFAULT, true);
        Ogre::Bone* parent = nullptr;
        for (int k = 0; k < bones; ++k)
        {
            Ogre::Bone* bone = skeleton->createBone("bone" + std::to_string(k));
            if (parent)
            {
                parent->addChild(bone);
                bone->setPosition(0, 1, 0);
            }
            parent = bone;
        }
        skeleton->setBindingPose();
        mesh->setSkeletonName(skeleton->getName());
        for (unsigned short index = 0; index < mesh->getNumSubMeshes(); ++index)
            for (unsigned int vertex = 0; vertex < 8; ++vertex)
            {
                Ogre::VertexBoneAssignment assignment;
                assignment.vertexIndex = vertex;
                assignment.boneIndex = 0;
                assignment.weight = 1.0f;
                if (shared)
                {
                    if (index == 0)
                        mesh->addBoneAssignment(assignment);
                }
                else
                {
                    mesh->getSubMesh(index)->addBoneAssignment(assignment);
                }
            }
        mesh->_compileBoneAssignments();
    }
    mesh->load();
    return mesh;
}

}  // namespace MvTesting
