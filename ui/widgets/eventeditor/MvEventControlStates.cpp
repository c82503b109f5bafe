/*
 * Derives the enabled and toggled state of each tool from a snapshot of the editor, with no state
 * of its own.
 */
#include "ui/widgets/eventeditor/MvEventControlStates.h"

MV_NAMESPACE_BEGIN

MvEventToolStates MvComputeEventToolStates(const MvEventEditorState& s)
{
    const bool a = s.hasAnimation;
    const bool t = s.templateView;
    // The template's own counts only matter where its tools can act.
    const bool m = a && t && s.severalEvents;
    const bool c = a && t && s.clipboardHasEvents;
    const bool edit = a && t && s.hasSelection;
    MvEventToolStates states{};
    states.add = a && t;
    states.pickOne = m;
    states.remove = states.cut = states.copy = edit;
    states.paste = c;
    states.showIds = a;
    states.bake = edit;
    states.switchView = a;
    states.newTake = a;
    states.partialTake = edit;
    // The toggle does not depend on the view, so it can show as on in the take view while the tool
    // itself is disabled.
    states.pickOneToggled = a && s.firstGroupPicksOne;
    return states;
}

MV_NAMESPACE_END
