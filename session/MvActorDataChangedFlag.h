#pragma once
// What part of the actor an ActorInternalDataChanged notification is about.

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

using MvActorDataChangedFlag = uint32_t;

enum MvActorDataChangedBits : MvActorDataChangedFlag
{
    ADCF_FaceGraph = 0x1,
    ADCF_Curves = 0x2,
    ADCF_Animations = 0x4,
    ADCF_AnimGroups = 0x8,
    ADCF_Cameras = 0x10,
    ADCF_Workspaces = 0x20,
    ADCF_NodeGroups = 0x40,
    ADCF_Template = 0x80,
    ADCF_Take = 0x100,
    ADCF_FaceGraphDecompiled = 0x200,
    ADCF_AnimationBounds = 0x400,
    ADCF_Name = 0x800,
    ADCF_NewTake = 0x1000,
    ADCF_AnimTree = 0x2000,
    ADCF_MasterBoneList = 0x4000,
    // The combination that logs as "All".
    ADCF_All = 0x61FF
};

MV_NAMESPACE_END
