/*
 * Fills the class table by calling StaticClass on one runtime class after another. The class and
 * name managers must already be running, which is why MvSDKStartup calls this after starting both.
 * The call order decides each class's index, and the start-up tests read the table back by index,
 * so a class inserted in the middle moves all those after it.
 */
#include "runtime/sdk/MvRuntimeClasses.h"

#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvActorInstance.h"
#include "runtime/actor/MvBone.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNode.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/actor/MvFaceGraphNodeLink.h"
#include "runtime/actor/MvFaceGraphNodeUserProperty.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimCurve.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvAnimGroup.h"
#include "runtime/animation/MvAnimSet.h"
#include "runtime/animation/MvCompressedAnimCurve.h"
#include "runtime/animation/MvPhonWordList.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "runtime/animation/MvPreviewAnimationSettings.h"
#include "runtime/animation/MvSkeletalAnimationEventDefinition.h"
#include "runtime/core/MvNamedObject.h"
#include "runtime/core/MvRefString.h"

MV_NAMESPACE_BEGIN

void MvRegisterRuntimeClasses()
{
    // Table order; each accessor registers its class only once, and bases
    // before the classes derived from them.
    MvRefString::StaticClass();
    // The table does not begin with the classes named here: MvObject, MvRefObject and MvNameEntry
    // hold entries 0 to 2, which puts MvRefString at 3 and this class at 4.
    MvNamedObject::StaticClass();
    MvBone::StaticClass();
    MvFaceGraphNode::StaticClass();
    MvFaceGraphNodeUserProperty::StaticClass();
    MvFaceGraphNodeLink::StaticClass();
    MvBonePoseNode::StaticClass();
    MvCombinerNode::StaticClass();
    MvCurrentTimeNode::StaticClass();
    MvDeltaNode::StaticClass();
    MvBoneWeightNode::StaticClass();
    MvGenericTargetNode::StaticClass();
    MvMorphTargetNode::StaticClass();
    MvMaterialParameterNode::StaticClass();
    FUnrealMovaraNode::StaticClass();
    FUnrealMovaraMaterialParameterNode::StaticClass();
    // This class is a kind of MvGenericTargetNode, so it has to stay below that call.
    FUnrealMovaraMorphNode::StaticClass();
    MvFaceGraph::StaticClass();
    MvAnimCurve::StaticClass();
    MvCompressedAnimCurve::StaticClass();
    MvAnimGroup::StaticClass();
    MvAnimSet::StaticClass();
    MvAnim::StaticClass();
    MvActor::StaticClass();
    MvActorInstance::StaticClass();
    MvPhonemeMap::StaticClass();
    MvPhonWordList::StaticClass();
    MvPreviewAnimationSettings::StaticClass();
    MvSkeletalAnimationEventDefinition::StaticClass();
    MvAnimEditorOnlyData::StaticClass();
}

MV_NAMESPACE_END
