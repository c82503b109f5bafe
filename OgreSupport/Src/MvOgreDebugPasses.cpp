/*
 * Switches a debug pass on or off in the techniques of the materials used by an entity's mesh.
 * MvSetDebugPass walks the submeshes to their materials, and SetPassInTechnique then creates or
 * removes one pass per technique. The pass name is the only record of what is on, so a repeated
 * call with the same switch changes nothing. Materials are shared by name, so other entities that
 * use them show the change too.
 */
#include "OgreSupport/Inc/MvOgreDebugPasses.h"

#include <algorithm>
#include <vector>

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgrePass.h>
#include <OgreSubMesh.h>
#include <OgreTechnique.h>

MV_NAMESPACE_BEGIN

namespace {

const char* NameOf(MvOgreDebugPass pass)
{
    return pass == MvOgreDebugPass::Wireframe ? kMvWireframePassName : kMvBoneWeightsPassName;
}

Ogre::Pass* FindPass(Ogre::Technique& technique, const Ogre::String& name)
{
    for (Ogre::Pass* pass : technique.getPasses())
        if (pass->getName() == name)
            return pass;
    return nullptr;
}

void Configure(Ogre::Pass& pass, MvOgreDebugPass kind)
{
    // Both culling modes are off so that faces turned away from the camera are drawn too.
    pass.setCullingMode(Ogre::CULL_NONE);
    pass.setManualCullingMode(Ogre::MANUAL_CULL_NONE);
    pass.setDepthWriteEnabled(true);
    pass.setDepthCheckEnabled(true);
    if (kind == MvOgreDebugPass::Wireframe)
    {
        pass.setPolygonMode(Ogre::PM_WIREFRAME);
        pass.setDiffuse(Ogre::ColourValue(0.0f, 0.6f, 1.0f, 1.0f));
        // The bias pulls the lines towards the camera; at 4 against 2 for the solid pass they stay
        // in front when both are on.
        pass.setDepthBias(4.0f, 0.0f);
        return;
    }
    pass.setPolygonMode(Ogre::PM_SOLID);
    pass.setVertexColourTracking(Ogre::TVC_DIFFUSE);
    pass.setAmbient(Ogre::ColourValue(0.0f, 0.0f, 0.0f));
    pass.setSpecular(Ogre::ColourValue(0.0f, 0.0f, 0.0f, 1.0f));
    pass.setLightingEnabled(false);
    pass.setDepthBias(2.0f, 0.0f);
}

void SetPassInTechnique(Ogre::Technique& technique, MvOgreDebugPass kind, bool on)
{
    const Ogre::String name = NameOf(kind);
    Ogre::Pass* existing = FindPass(technique, name);
    if (on && !existing)
    {
        Ogre::Pass* pass = technique.createPass();
        pass->setName(name);
        Configure(*pass, kind);
    }
    else if (!on && existing)
    {
        // removePass takes a position, not a pointer, and destroys the pass, so existing must not
        // be used afterwards.
        technique.removePass(existing->getIndex());
    }
}

}  // namespace

void MvSetDebugPass(Ogre::Entity* entity, MvOgreDebugPass pass, bool on)
{
    if (!entity || !entity->getMesh())
        return;
    const Ogre::MeshPtr& mesh = entity->getMesh();
    // Each material once: submeshes that share one must not take off a pass each.
    std::vector<Ogre::Material*> visited;
    for (unsigned short index = 0; index < mesh->getNumSubMeshes(); ++index)
    {
        const Ogre::MaterialPtr material =
            Ogre::MaterialManager::getSingleton().getByName(mesh->getSubMesh(index)->getMaterialName());
        if (!material || std::find(visited.begin(), visited.end(), material.get()) != visited.end())
            continue;
        visited.push_back(material.get());
        for (Ogre::Technique* technique : material->getTechniques())
            SetPassInTechnique(*technique, pass, on);
    }
}

MV_NAMESPACE_END
