/*
 * Supplies the tool row as a constant table that is read from left to right, so the order of the
 * entries is the order on screen. Rows with id -1 stand for embedded views and carry no command,
 * label or icon of their own.
 */
#include "ui/mainwin/MvMainWindowToolBarModel.h"

#include "ui/mainwin/MvMainWindowCommandIds.h"

MV_NAMESPACE_BEGIN

const std::vector<MvMainWindowToolRow>& MvMainWindowToolRows()
{
    using Kind = MvMainWindowToolRow::Kind;
    namespace Ids = MvMainWindowIds;
    // A spacer of 2 keeps neighbours together and 7 ends a group. The first group takes
    // 20+2+30+2+20+7 = 81 before the undo button, borders not counted.
    static const std::vector<MvMainWindowToolRow> rows = {
        {Kind::Button, Ids::kNewActor, "NA", "Create new actor", "new", 20, 20, 2},
        {Kind::DropButton, Ids::kOpenActor, "LA", "Load actor", "load", 30, 20, 2},
        {Kind::Button, Ids::kToolSave, "SA", "Save actor", "save", 20, 20, 7},
        {Kind::Button, Ids::kUndo, "U", "Undo", "undo", 20, 20, 2},
        {Kind::Button, Ids::kRedo, "R", "Redo", "redo", 20, 20, 7},
        {Kind::Button, Ids::kAnimationManager, "AM", "Animation Manager...", "animationmanager", 20, 20, 2},
        {Kind::Button, Ids::kCurveManager, "CM", "Curve Manager...", "curvemanager", 20, 20, 7},
        {Kind::AnimationSelector, -1, "", "", "", 0, 20, 2},
        {Kind::Button, Ids::kCreateAnimation, "NA", "New animation...", "add", 20, 20, 7},
        {Kind::Button, Ids::kAnalysisTake, "AT", "Create a new take with the analysis actor", "analysistake", 20, 20, 7},
        {Kind::Button, Ids::kReanalyze, "RA", "Reanalyze Audio and Text Files...", "reanalyze", 20, 20, 7},
        {Kind::WorkspaceToolbar, -1, "", "", "", 0, 20, 0},
    };
    return rows;
}

MV_NAMESPACE_END
