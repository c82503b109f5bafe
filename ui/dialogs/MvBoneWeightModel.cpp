/*
 * Converts between an actor's reference bones, the weight texts of the grid and the console
 * command lines. Weights are written with six decimals both for the cells and for the commands,
 * through the same formatter.
 */
#include "ui/dialogs/MvBoneWeightModel.h"

#include <charconv>

#include "runtime/actor/MvActor.h"
#include "ui/controls/MvControlNumerics.h"

MV_NAMESPACE_BEGIN

std::vector<MvBoneWeightPair> MvActorBoneWeights(MvActor* actor)
{
    std::vector<MvBoneWeightPair> pairs;
    // A null actor ends the loop at once and gives an empty list.
    for (uint32_t i = 0; actor && i < actor->GetNumRefBones(); ++i)
    {
        const MvName& name = actor->GetRefBone(i).GetName();
        const MvString& text = name.GetAsString();
        pairs.push_back({std::string(text.GetData(), text.Length()), actor->GetRefBoneWeight(name)});
    }
    return pairs;
}

std::string MvFormatBoneWeight(float weight)
{
    // The longest float takes 39 digits, a sign, a point and six decimals, 47 characters in all,
    // so 64 are enough. A weight of 0.5 becomes "0.500000".
    char buffer[64];
    const auto done = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(weight),
                                    std::chars_format::fixed, 6);
    return done.ec == std::errc() ? std::string(buffer, done.ptr) : std::string("0.000000");
}

float MvParseBoneWeight(const std::string& text) { return static_cast<float>(MvControls::MvAtof(text)); }

bool MvIsSetAllValue(const std::string& answer)
{
    // A sign alone is refused: for "-", i starts at 1, which is already the length.
    size_t i = (!answer.empty() && (answer[0] == '-' || answer[0] == '+')) ? 1 : 0;
    if (i >= answer.size())
        return false;
    for (; i < answer.size(); ++i)
        if (answer[i] < '0' || answer[i] > '9')
            return false;
    return true;
}

std::vector<MvDialogCommandLine> MvBoneWeightLines(const std::vector<MvBoneWeightPair>& pairs)
{
    // The opening and closing lines are there even without pairs; two pairs make four lines.
    std::vector<MvDialogCommandLine> lines{MvDialogCommandLine("batch")};
    for (const MvBoneWeightPair& pair : pairs)
    {
        MvDialogCommandLine line("boneweight");
        line.Quoted("-name", pair.name).Word("-weight").Word(MvFormatBoneWeight(pair.weight).c_str());
        lines.push_back(line);
    }
    lines.emplace_back("execBatch -changedbones");
    return lines;
}

MV_NAMESPACE_END
