/*
 * Draws a slider's frame as a line list and puts its two axis labels beside the knob. Each
 * position update goes through the base class, which calls back into BuildVertices for the lines
 * and reports whether anything was rewritten. After a rewrite, the captions, sizes and visibility
 * of the labels are brought up to date, their widths are measured, and the layout function picks
 * their places. The labels are engine elements handed in from outside through SetLabels; they are
 * adjusted here but not created or deleted.
 */
#include "workspace/MvWorkspaceSliderOverlayElement.h"

#include <OGRE/OgreException.h>
#include <OGRE/Overlay/OgreFont.h>

#include "console/MvConsoleLog.h"
#include "workspace/MvWorkspaceElementSlider.h"

MV_NAMESPACE_BEGIN

namespace {

// Label texts are UTF-8; a broken sequence shows as '?', never as an engine error.
Ogre::DisplayString ToDisplayString(const std::string& text)
{
    Ogre::DisplayString out;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;)
    {
        const unsigned char lead = s[i];
        // The lead byte's high bits give the number of continuation bytes, -1 marking a byte that
        // cannot start a character. For C3 A9, extra is 1 and code starts as 3; the loop then
        // makes it (3 << 6) | 0x29 = 0xE9.
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        uint32_t code = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
        // Checked before the loop so that a sequence cut off by the end of the text is never read
        // past its last byte.
        bool good = extra >= 0 && i + extra < n;
        for (int k = 1; good && k <= extra; ++k)
        {
            good = (s[i + k] & 0xC0) == 0x80;
            code = (code << 6) | (s[i + k] & 0x3F);
        }
        if (good && (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)))
            good = false;
        out.push_back(static_cast<Ogre::UTFString::unicode_char>(good ? code : '?'));
        // A bad byte is stepped over alone, so the next byte gets its own chance as a lead. A text
        // ending in E2 82, a three-byte character without its last byte, therefore shows as two
        // '?'.
        i += good ? static_cast<size_t>(extra) + 1 : 1;
    }
    return out;
}

// The label's width in pixels as the engine lays its caption out: each
// glyph its aspect ratio times the character height, a space half that
// of a zero unless set. Without a font the label draws nothing.
float LabelWidth(Ogre::TextAreaOverlayElement& label)
{
    const Ogre::FontPtr& font = label.getFont();
    if (!font)
        return 0.0f;
    const float height = label.getCharHeight();
    // With a glyph aspect ratio of 0.5 for '0' and a height of 14, a space is 3.5 wide and the
    // digit itself 7.
    const float space = label.getSpaceWidth() > 0.0f ? label.getSpaceWidth()
                                                     : font->getGlyphAspectRatio('0') * height / 2.0f;
    float width = 0.0f;
    const Ogre::DisplayString& caption = label.getCaption();
    for (auto it = caption.begin(); it != caption.end(); it.moveNext())
    {
        const Ogre::UTFString::unicode_char code = it.getCharacter();
        width += code == ' ' ? space : font->getGlyphAspectRatio(code) * height;
    }
    return width;
}

}  // namespace

MvWorkspaceSliderOverlayElement::MvWorkspaceSliderOverlayElement(const Ogre::String& name)
    : MvWorkspaceSliderOverlayElementBase(name, Kind())
{
}

const Ogre::String& MvWorkspaceSliderOverlayElement::TypeName()
{
    // A static, because the element and its factory both return this name by reference.
    static const Ogre::String name = "WorkspaceSliderElement";
    return name;
}

const MvWorkspaceSliderOverlayKind& MvWorkspaceSliderOverlayElement::Kind()
{
    // The base class keeps a reference to the kind rather than a copy, so it must outlive every
    // element; a function-local static does.
    static const MvWorkspaceSliderOverlayKind kind{"WorkspaceSliderElement", "MvWorkspaceSliderOverlayElement_Material",
                                                   Ogre::RenderOperation::OT_LINE_LIST, kMvSliderFrameVertexCount};
    return kind;
}

// RebuildGeometry returns true just after it has stored new inputs, so GetInputs below holds what
// the buffers were written from. Labels set after a rebuild are first placed when the inputs next
// change.
void MvWorkspaceSliderOverlayElement::updatePositionGeometry()
{
    // The labels move and change with the frame only.
    if (!RebuildGeometry("MvWorkspaceSliderOverlayElement::updatePositionGeometry"))
        return;
    const MvSliderLabelPair& labels = GetLabels();
    if (!labels.xLabel || !labels.yLabel)
        return;
    try
    {
        const MvWorkspaceElementDrawInfo& element = GetInputs().element;
        const MvWorkspaceSliderDrawInfo& slider = GetInputs().slider;
        // A changed caption or place re-lays the label out.
        for (auto [label, text] : {std::pair{labels.xLabel, &slider.xLabel}, std::pair{labels.yLabel, &slider.yLabel}})
        {
            const Ogre::DisplayString caption = ToDisplayString(*text);
            if (label->getCaption() != caption)
                label->setCaption(caption);
            if (label->getCharHeight() != kMvSliderLabelCharHeight)
                label->setCharHeight(kMvSliderLabelCharHeight);
            // An empty label draws nothing: keep it out of the frame.
            if (caption.empty() == label->isVisible())
                caption.empty() ? label->hide() : label->show();
        }
        MvSliderLabelLayoutInput in;
        for (int i = 0; i < 4; ++i)
            in.corners[i] = element.points[i];
        in.knob = slider.knob;
        in.xValueLine = slider.xValueLine;
        // Measured after the loop above, since LabelWidth reads the caption and character height
        // from the label itself.
        in.xWidth = LabelWidth(*labels.xLabel);
        in.yWidth = LabelWidth(*labels.yLabel);
        in.xHeight = labels.xLabel->getCharHeight();
        in.yHeight = labels.yLabel->getCharHeight();
        in.hasYText = !slider.yLabel.empty();
        const MvSliderLabelLayout layout = MvPlaceSliderLabels(in);
        for (auto [label, place] : {std::pair{labels.xLabel, layout.xLabel}, std::pair{labels.yLabel, layout.yLabel}})
            if (label->getLeft() != place.x || label->getTop() != place.y)
                label->setPosition(place.x, place.y);
    }
    catch (const Ogre::Exception& error)
    {
        MvConsoleError("An error occurred in MvWorkspaceSliderOverlayElement::updatePositionGeometry: %s",
                       error.getDescription().c_str());
    }
}

// The frame comes to 28 vertices: 8 for the outline, 4 for the two value lines and 16 for the knob
// circle. The base class writes nothing for a list of another length.
void MvWorkspaceSliderOverlayElement::BuildVertices(const MvWorkspaceSliderOverlayInputs& inputs,
                                                    MvWorkspaceOverlayVertexList& out)
{
    MvBuildSliderFrameVertices(inputs.element, inputs.slider, out);
}

MV_NAMESPACE_END
