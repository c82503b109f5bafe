/*
 * Creates an entity and puts the material named by kMvSafeMaterialName where textures fail to
 * load, returning true if it had to. A failure can show in two ways: as an exception while the
 * entity is created, or as textures left unloaded afterwards. The submeshes are changed on the
 * mesh itself, so later entities made from that mesh get the replacement too.
 */
#include "OgreSupport/Inc/MvOgreEntityFallback.h"

#include <Ogre.h>

MV_NAMESPACE_BEGIN

namespace {

// A texture the manager knows but could not load (the unit itself hides
// failed textures).
bool HasUnloadedTexture(const Ogre::MaterialPtr& material)
{
    Ogre::TextureManager* textures = Ogre::TextureManager::getSingletonPtr();
    if (!textures)
        return false;
    for (Ogre::Technique* technique : material->getTechniques())
        for (Ogre::Pass* pass : technique->getPasses())
            for (Ogre::TextureUnitState* unit : pass->getTextureUnitStates())
            {
                if (unit->getTextureName().empty())
                    continue;
                Ogre::TexturePtr texture = textures->getByName(unit->getTextureName(), material->getGroup());
                // The lookup tries the material's own group first and then goes by name alone; a
                // texture found by neither does not count as failed.
                if (!texture)
                    texture = textures->getByName(unit->getTextureName());
                if (texture && !texture->isLoaded())
                    return true;
            }
    return false;
}

}  // namespace

bool MvCreateEntityWithFallback(Ogre::SceneManager* scene, const std::string& entityName,
                                const std::string& meshFileName, Ogre::Entity*& entity)
{
    bool failed = false;
    try
    {
        entity = scene->createEntity(entityName, meshFileName);
    }
    catch (const Ogre::Exception& e)
    {
        if (e.getSource() != "D3D9Texture::_loadNormTex")
            throw;
        Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().getByName(meshFileName);
        if (!mesh)
            throw;
        // All submeshes change, since nothing here tells which one's texture failed.
        for (Ogre::SubMesh* sub : mesh->getSubMeshes())
            sub->setMaterialName(kMvSafeMaterialName);
        entity = scene->createEntity(entityName, meshFileName);
        failed = true;
    }

    bool reinitialise = false;
    for (Ogre::SubMesh* sub : entity->getMesh()->getSubMeshes())
    {
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(sub->getMaterialName());
        if (material && HasUnloadedTexture(material))
        {
            sub->setMaterialName(kMvSafeMaterialName);
            reinitialise = true;
        }
    }
    if (reinitialise)
    {
        // Subentities took their materials when the entity was made; a forced initialise rebuilds
        // them from the changed submeshes.
        entity->_initialise(true);
        failed = true;
    }
    return failed;
}

MV_NAMESPACE_END
