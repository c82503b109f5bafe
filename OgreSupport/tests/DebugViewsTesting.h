#pragma once
// Test helpers for the debug views: an engine font made in code (every
// glyph half as wide as high, 'W' square, no glyph for '~' and for bytes
// outside 32..126), and a mesh with a skeleton of bones in a chain.

#include <string>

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

}  // namespace MvTesting
