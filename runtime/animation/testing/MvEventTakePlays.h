#pragma once
// Test helper: what a take plays, whatever its event ids.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/animation/MvEventList.h"

namespace MvTesting {

// (template id, animation, start) of each event, in take order.
inline std::vector<std::tuple<int32_t, std::string, float>> Plays(const KelbruEnt::Mien::MvEventList& take)
{
    std::vector<std::tuple<int32_t, std::string, float>> plays;
    for (uint32_t i = 0; i < take.GetNumEvents(); ++i)
        plays.emplace_back(take.GetEvent(i).GetTemplateId(), take.GetEvent(i).GetAnimName().GetAsCstr(),
                           take.GetEvent(i).GetStartTime());
    return plays;
}

}  // namespace MvTesting
