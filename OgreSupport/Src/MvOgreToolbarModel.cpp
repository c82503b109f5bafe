/*
 * Holds the toolbar's logic apart from its window: a fixed button table, the command for each
 * toggle and the state a button should show. A click goes through OnToggle to CommandFor and, if a
 * command results, to the executor; StateFor works the other way, from view flags to button state.
 */
#include "OgreSupport/Inc/MvOgreToolbarModel.h"

#include "session/MvCommandExecutor.h"

MV_NAMESPACE_BEGIN

namespace {

// A row gives id, label, tooltip, icon, toggle flag and the commands for pressed and released. Row
// order must follow the ids, because the toolbar pairs row i with kMvOgreToolbarSkeleton + i.
constexpr MvOgreToolbarButton kButtons[kMvOgreToolbarButtonCount] = {
    {kMvOgreToolbarSkeleton, "SK", "Toggle skeleton", "toggleskeleton", true, "ogre -showskeleton", "ogre -hideskeleton"},
    {kMvOgreToolbarBoneLabels, "BL", "Toggle bone labels", "tag_purple", true, "ogre -showbonelabels",
     "ogre -hidebonelabels"},
    {kMvOgreToolbarBoneWeights, "BW", "Toggle bone weights", "toggleinfluences", true, "ogre -showboneweights",
     "ogre -hideboneweights"},
    {kMvOgreToolbarNormals, "NO", "Toggle mesh normals", "togglenormals", true, "ogre -shownormals", "ogre -hidenormals"},
    {kMvOgreToolbarWireframe, "WF", "Toggle wireframe", "togglewireframe", true, "ogre -enablewireframe",
     "ogre -disablewireframe"},
    {kMvOgreToolbarBoundingBox, "BB", "Toggle mesh bounding box", "toggleboundingbox", true, "ogre -showboundingbox",
     "ogre -hideboundingbox"},
    {kMvOgreToolbarDefaultLighting, "DL", "Toggle default lighting", "togglelighting", true,
     "ogre -enabledefaultlighting", "ogre -disabledefaultlighting"},
    {kMvOgreToolbarOptions, "OP", "Display options", "gear", false, nullptr, nullptr},
};

}  // namespace

const MvOgreToolbarButton* MvOgreToolbarModel::Buttons()
{
    return kButtons;
}

const MvOgreToolbarButton* MvOgreToolbarModel::Find(int32_t id)
{
    for (const MvOgreToolbarButton& button : kButtons)
        if (button.id == id)
            return &button;
    return nullptr;
}

std::string MvOgreToolbarModel::CommandFor(int32_t id, bool pressed)
{
    const MvOgreToolbarButton* button = Find(id);
    // Non-toggle rows must stop here: their command pointers are null, and a std::string cannot be
    // built from null. For bone labels, pressed gives "ogre -showbonelabels" and released gives
    // "ogre -hidebonelabels".
    if (!button || !button->toggle)
        return std::string();
    return pressed ? button->pressedCommand : button->releasedCommand;
}

MvOgreToolbarButtonState MvOgreToolbarModel::StateFor(int32_t id, const MvOgreToolbarViewState& view)
{
    MvOgreToolbarButtonState state;
    // Without a loaded asset, or for an unknown id, the default state is returned unchanged.
    if (!view.assetLoaded || !Find(id))
        return state;
    state.enabled = true;
    switch (id) {
    case kMvOgreToolbarSkeleton: state.pressed = view.skeleton; break;
    case kMvOgreToolbarBoneLabels: state.pressed = view.boneLabels; break;
    case kMvOgreToolbarBoneWeights: state.pressed = view.boneWeights; break;
    case kMvOgreToolbarNormals: state.pressed = view.normals; break;
    case kMvOgreToolbarWireframe: state.pressed = view.wireframe; break;
    case kMvOgreToolbarBoundingBox: state.pressed = view.boundingBox; break;
    case kMvOgreToolbarDefaultLighting: state.pressed = view.defaultLighting; break;
    // Options ends here, enabled but with pressed left at its default.
    default: break;
    }
    return state;
}

void MvOgreToolbarModel::OnToggle(int32_t id, bool pressed)
{
    const std::string line = CommandFor(id, pressed);
    if (line.empty() || !m_commands)
        return;
    m_commands->ExecuteCommand(MvString(line.c_str()));
}

MV_NAMESPACE_END
