#pragma once
// The session's state that the actor's editor-only data mirrors: the
// selection, the current time, the visible range, the face-graph view and
// the per-actor settings. Defaults are those of an actor without the block.

#include <cstdint>

#include "runtime/animation/MvRange.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

struct MvSessionEditorState
{
    float currentTime = kMvUnsetValue;
    MvName selectedAnimGroup;
    MvName selectedAnim;
    MvArray<MvName> selectedCurves;
    MvArray<MvName> selectedNodes;
    MvName selectedNodeGroup{"<All Nodes>"};
    MvName selectedLinkFirst;
    MvName selectedLinkSecond;
    float visibleRangeStart = kMvUnsetValue;
    float visibleRangeEnd = kMvUnsetValue;
    int32_t viewLeft = 0;
    int32_t viewRight = 640;
    int32_t viewTop = 0;
    int32_t viewBottom = 480;
    float viewZoom = 1.0f;
    MvString renderAssetName;
    MvString analysisActor;
    MvString viewportWorkspace{"<No Workspace>"};
    MvString viewportCamera{"<Default>"};
    MvString fbxExportInputFile;
    MvArray<uint8_t> pythonDictionary;
};

MV_NAMESPACE_END
