/*
 * Builds the context menu for a pointer position. The position is turned into a time and a value,
 * a selected key nearby adds a tangent item and may be made the pivot by a command, and the
 * clipboard items follow in every case.
 */
#include "ui/widgets/curveeditor/MvCurveContextMenuModel.h"

#include "runtime/core/MvString.h"
#include "session/MvCommandExecutor.h"
#include "ui/widgets/curveeditor/MvCurveCommandText.h"
#include "ui/widgets/curveeditor/MvCurveEditorController.h"

MV_NAMESPACE_BEGIN

std::vector<MvCurveMenuItem> MvCurveContextMenuModel::Build(const MvCurveAxes& axes,
                                                            const MvCurveEditorController& controller,
                                                            MvCommandExecutor* commands, int32_t x, int32_t y,
                                                            bool pasteAvailable)
{
    std::vector<MvCurveMenuItem> items;
    const float t = axes.XToTime(x);
    const float v = axes.YToValue(y);
    // Pixel tolerances are measured at the pointer, so they shrink and grow with the zoom. Rows
    // count downwards, hence y + kMenuPixels for a positive span: a 200 pixel area showing -6 to 6
    // gives 3 * 12 / 200 = 0.18.
    const float timeSpan = t - axes.XToTime(x - kMenuPixels);
    const float valueSpan = v - axes.YToValue(y + kMenuPixels);
    int32_t curve = -1;
    int32_t key = -1;
    if (controller.FindKeyNear(CKF_SelectedKeys, t, v, timeSpan, valueSpan, curve, key))
    {
        // Skipped when the key is the pivot already, to avoid a needless command. The result is
        // not checked, and without an executor the menu still gets its tangent item.
        if (!controller.IsKeyPivot(curve, key) && commands)
            commands->ExecuteCommand(MvString(("key -pivot -set -curveIndex " + MvCommandUnsigned(curve) +
                                               " -keyIndex " + MvCommandUnsigned(key))
                                                  .c_str()));
        // Offers the opposite of the found key's present state.
        if (controller.AreKeyTangentsLocked(curve, key))
            items.push_back({kUnlockTangentsId, "Unlock Tangents", true});
        else
            items.push_back({kLockTangentsId, "Lock Tangents", true});
        items.push_back({0, "", true});
    }
    // Counted over the whole selection, so Cut and Copy do not need a key under the pointer.
    const bool selected = controller.GetNumSelectedKeys() > 0;
    items.push_back({kCutId, "Cut\tCtrl+X", selected});
    items.push_back({kCopyId, "Copy\tCtrl+C", selected});
    items.push_back({kPasteId, "Paste\tCtrl+V", pasteAvailable});
    return items;
}

MV_NAMESPACE_END
