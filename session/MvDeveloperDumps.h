#pragma once
// The developer command's dumps of the loaded actor and the session's
// state to the console: a bone pose node's bones, a compiled node's
// dependents and default values, the rest pose, the mounted animation sets,
// every animation by group, and the node order before and after the face
// graph's sort.

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

void MvDumpBonePose(const MvString& nodeName);
void MvDumpPvs(const MvString& nodeName);
void MvDumpDefaultValues(const MvString& nodeName);
void MvDumpRestPose();
void MvDumpMountedAnimSets();
void MvDumpAnims();
void MvTestFaceGraphSort();

MV_NAMESPACE_END
