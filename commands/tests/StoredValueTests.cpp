// Numbers that no actor should hold (NaN, infinities, no number at all,
// times at the not-given marker, probabilities past 1, negative weights
// and durations) are refused with the argument's name, and the actor is
// left exactly as it was.

#include "CommandsTesting.h"

#include <string>

#include "runtime/actor/MvActor.h"
#include "runtime/core/MvMemory.h"

namespace MvTesting {
namespace {

class StoredValues : public CommandsFixture
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        MakeActor();
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnimGroup(MvName("Default")));
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnim(MvName("talk")));
    }

    // The actor as its file would hold it.
    std::string Snapshot()
    {
        void* data = nullptr;
        uint32_t size = 0;
        EXPECT_EQ(MvSaveActorToMemory(*session->GetActor(), data, size), MV_ERROR_SUCCESS);
        std::string bytes(static_cast<const char*>(data), size);
        MvFree(data, size);
        return bytes;
    }

    // The line printed before the engine's report of the failure.
    std::string Reason() const
    {
        const auto& lines = view.messages;
        for (size_t at = 1; at < lines.size(); ++at)
            if (lines[at].text.rfind("Command Failed:", 0) == 0 || lines[at].text.rfind("Invalid Arguments:", 0) == 0)
                return lines[at - 1].text;
        return "<no failure report>";
    }
};

const char* const kEvent = "event -group \"Default\" -anim \"talk\" -add -eventgroup \"Default\" -eventanim \"blink\" ";

TEST_F(StoredValues, ValuesNoActorShouldHoldAreRefusedByName)
{
    struct Row
    {
        std::string line;
        const char* named;
    };
    const Row rows[] = {
        {"key -insert -curveIndex 0 -time 0.7 -value nan", "-value"},
        {"key -insert -curveIndex 0 -time 0.7 -value -inf", "-value"},
        {"key -insert -curveIndex 0 -time -1e30 -value 0.5", "-time"},
        {"key -insert -curveIndex 0 -time -2147483648 -value 0.5", "-time"},
        {"key -insert -curveIndex 0 -time \"\" -value 0.5", "-time"},
        {"key -insert -curveIndex 0 -time 1e39 -value 0.5", "-time"},
        {std::string(kEvent) + "-start nan", "-start"},
        {std::string(kEvent) + "-start -1e30 -duration -5", "-start"},
        {std::string(kEvent) + "-duration -5", "-duration"},
        {std::string(kEvent) + "-minduration -1 -maxduration 2", "-minduration"},
        {std::string(kEvent) + "-probability 1e9 -weight -3", "-probability"},
        {std::string(kEvent) + "-probability -0.5", "-probability"},
        {std::string(kEvent) + "-weight -3", "-weight"},
        {"graph -addnode -nodetype \"MvCombinerNode\" -name \"n\" -nodex nan -nodey inf", "-nodex"},
        {"graph -addnode -nodetype \"MvCombinerNode\" -name \"n\" -nodex 5 -nodey inf", "-nodey"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.line);
        const std::string before = Snapshot();
        EXPECT_NE(Run(row.line), MvCommandResult::Success);
        EXPECT_NE(Reason().find(row.named), std::string::npos) << Reason();
        EXPECT_TRUE(Snapshot() == before);
    }
    // The same lines with values an actor can hold are stored.
    for (const std::string& line : {std::string("key -insert -curveIndex 0 -time 0.7 -value -0.5"),
                                   std::string(kEvent) + "-start -0.25 -duration 0 -probability 1 -weight 0",
                                   std::string("graph -addnode -nodetype \"MvCombinerNode\" -name \"n\" -nodex -5 "
                                               "-nodey 7")})
    {
        SCOPED_TRACE(line);
        const std::string before = Snapshot();
        EXPECT_EQ(Run(line), MvCommandResult::Success);
        EXPECT_FALSE(Snapshot() == before);
    }
}

}  // namespace
}  // namespace MvTesting
