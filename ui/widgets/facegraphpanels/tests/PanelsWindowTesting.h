/*
 * Supplies the console lines that build the rig and the hand-made mouse events for the window
 * tests. The fixtures run RigScript in SetUp once their widget exists, then discard the recorded
 * lines so that tests see their own. The tests rely on the node names, the order of nodes, links
 * and groups and the total of 14 nodes, so a change to the script changes what they must expect.
 */
#pragma once
// Test helper for the panels' windows: a real studio with a rig an animator
// would have (combiners, morph targets, a bone weight, a delta node, a
// material parameter, links of several functions, user node groups and a
// phoneme mapping), all built through console lines.

#include <string>
#include <vector>

#include <wx/event.h>

#include "ui/widgets/framework/testing/MvStudioViewFixture.h"

namespace MvTesting {

// The list is built on the first call and then shared by reference, so callers cannot alter it.
// Being inline, the function can be included in several test files and still have one list.
inline const std::vector<std::string>& RigScript()
{
    // Order matters: the actor comes first, nodes before the links that name them, and a group
    // before nodes are added to it. The link from smile to smile_open_fix precedes the one from
    // open, which is the row order the input sheet test expects.
    static const std::vector<std::string> lines = {
        "newactor -name \"Hero\"",
        "graph -addnode -nodetype \"MvCombinerNode\" -name \"open\" -nodex 0 -nodey 0",
        "graph -addnode -nodetype \"MvCombinerNode\" -name \"smile\" -nodex 0 -nodey 300",
        "graph -addnode -nodetype \"MvCombinerNode\" -name \"blink\" -nodex 0 -nodey 600",
        "graph -addnode -nodetype \"MvMorphTargetNode\" -name \"Jaw_Open\" -nodex 900 -nodey 0",
        "graph -addnode -nodetype \"MvMorphTargetNode\" -name \"Lip_Pucker\" -nodex 900 -nodey 150",
        "graph -addnode -nodetype \"MvMorphTargetNode\" -name \"Smile_L\" -nodex 900 -nodey 300",
        "graph -addnode -nodetype \"MvMorphTargetNode\" -name \"Smile_R\" -nodex 900 -nodey 450",
        "graph -addnode -nodetype \"MvMorphTargetNode\" -name \"Blink_L\" -nodex 900 -nodey 600",
        "graph -addnode -nodetype \"MvMorphTargetNode\" -name \"Blink_R\" -nodex 900 -nodey 750",
        "graph -addnode -nodetype \"MvBoneWeightNode\" -name \"jaw_weight\" -nodex 0 -nodey 900",
        "graph -addnode -nodetype \"MvCombinerNode\" -name \"smile_open_fix\" -nodex 450 -nodey 300",
        "graph -addnode -nodetype \"MvMorphTargetNode\" -name \"Cheek_Fix\" -nodex 900 -nodey 900",
        "graph -addnode -nodetype \"MvDeltaNode\" -name \"jaw_delta\" -nodex 1350 -nodey 0",
        "graph -addnode -nodetype \"MvMaterialParameterNode\" -name \"Blush\" -nodex 1350 -nodey 300",
        "graph -link -from \"open\" -to \"Jaw_Open\" -linkfn \"linear\"",
        "graph -link -from \"open\" -to \"Lip_Pucker\" -linkfn \"negate\"",
        "graph -link -from \"smile\" -to \"Smile_L\" -linkfn \"linear\"",
        "graph -link -from \"smile\" -to \"Smile_R\" -linkfn \"linear\"",
        "graph -link -from \"blink\" -to \"Blink_L\" -linkfn \"linear\"",
        "graph -link -from \"blink\" -to \"Blink_R\" -linkfn \"linear\"",
        "graph -link -from \"jaw_weight\" -to \"Jaw_Open\" -linkfn \"linear\"",
        "graph -link -from \"smile\" -to \"smile_open_fix\" -linkfn \"corrective\"",
        "graph -link -from \"open\" -to \"smile_open_fix\" -linkfn \"linear\"",
        "graph -link -from \"smile_open_fix\" -to \"Cheek_Fix\" -linkfn \"quadratic\"",
        "graph -link -from \"open\" -to \"jaw_delta\" -linkfn \"linear\"",
        "graph -link -from \"smile\" -to \"Blush\" -linkfn \"cubic\"",
        "graph -editnode -name \"open\" -min -0.5 -max 1.5",
        "nodeGroup -create -group \"Mouth\"",
        "nodeGroup -group \"Mouth\" -edit -add -nodes \"Jaw_Open|Lip_Pucker|Smile_L|Smile_R|Cheek_Fix\"",
        "nodeGroup -create -group \"Eyes\"",
        "nodeGroup -group \"Eyes\" -edit -add -nodes \"Blink_L|Blink_R\"",
    };
    return lines;
}

// Fills in the event's state directly, with x and y in the coordinates of the window that will
// handle it.
inline wxMouseEvent MouseAt(wxEventType type, int x, int y, bool ctrl = false, bool shift = false)
{
    wxMouseEvent event(type);
    event.m_x = x;
    event.m_y = y;
    event.m_controlDown = ctrl;
    event.m_shiftDown = shift;
    // The left button counts as held for a press and for motion, so a motion event reads as a
    // drag. On release it is already up, as in a real event.
    event.m_leftDown = type == wxEVT_LEFT_DOWN || type == wxEVT_MOTION;
    return event;
}

}  // namespace MvTesting
