#pragma once
// The items of the curve editor's context menu at a pointer position:
// Lock or Unlock Tangents for a selected key under the pointer (which
// becomes the pivot), then Cut, Copy and Paste.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/widgets/curveeditor/MvCurveAxes.h"

MV_NAMESPACE_BEGIN

class MvCommandExecutor;
class MvCurveEditorController;

struct MvCurveMenuItem
{
    int32_t id = 0;  // 0: a separator
    std::string text;
    bool enabled = true;
};

class MvCurveContextMenuModel
{
public:
    static constexpr int32_t kMenuPixels = 3;
    static constexpr int32_t kLockTangentsId = 6112;
    static constexpr int32_t kUnlockTangentsId = 6113;
    static constexpr int32_t kCopyId = 6118;
    static constexpr int32_t kCutId = 6119;
    static constexpr int32_t kPasteId = 6120;

    // May issue "key -pivot -set" for the key under the pointer.
    static std::vector<MvCurveMenuItem> Build(const MvCurveAxes& axes, const MvCurveEditorController& controller,
                                              MvCommandExecutor* commands, int32_t x, int32_t y,
                                              bool pasteAvailable);
};

MV_NAMESPACE_END
