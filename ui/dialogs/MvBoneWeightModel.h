#pragma once
// The bone weight dialog without its window: the grid's texts, the Set All
// rule (whole numbers only) and the console lines OK sends.

#include <string>
#include <vector>

#include "ui/dialogs/MvDialogCommandLine.h"

MV_NAMESPACE_BEGIN

class MvActor;

constexpr int kMvBoneWeightGridId = 6356;
constexpr int kMvBoneWeightOkId = 6357;
constexpr int kMvBoneWeightSetAllId = 6358;

struct MvBoneWeightPair
{
    std::string name;
    float weight = 0.0f;
};

// The master bone list's names and default weights, in order.
std::vector<MvBoneWeightPair> MvActorBoneWeights(MvActor* actor);

// "%f" in the C locale, whatever the process locale.
std::string MvFormatBoneWeight(float weight);
// A weight cell read back: text that is no number reads as 0.
float MvParseBoneWeight(const std::string& text);
// Set All takes a whole number with an optional sign: 1 and -2 pass, 0.5
// and the empty answer do not.
bool MvIsSetAllValue(const std::string& answer);

// "batch", one "boneweight -name "bone" -weight w" per pair,
// "execBatch -changedbones".
std::vector<MvDialogCommandLine> MvBoneWeightLines(const std::vector<MvBoneWeightPair>& pairs);

MV_NAMESPACE_END
