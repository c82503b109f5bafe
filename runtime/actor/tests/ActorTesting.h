#pragma once
// Test helper: the whole runtime started at level 6 with a capture
// listener, and a small actor: target A, combiner B fed by A, target C;
// animation "talk" drives A from 0 to 1 over a second, "blink" holds C at 1
// over half a second.

#include <gtest/gtest.h>

#include <string>

#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvActorInstance.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/core/testing/MvCaptureListener.h"
#include "runtime/sdk/MvSDK.h"

namespace MvTesting {

class ActorFixture : public ::testing::Test
{
protected:
    void SetUp() override { KelbruEnt::Mien::MvSDKStartup(&log, 6); }
    void TearDown() override { KelbruEnt::Mien::MvSDKShutdown(); }

    static KelbruEnt::Mien::MvAnim MakeAnim(const char* name, const char* curveName, float end, float v0, float v1)
    {
        using namespace KelbruEnt::Mien;
        MvAnim anim;
        anim.SetName(name);
        MvAnimCurve curve;
        curve.SetName(curveName);
        const float slope = (v1 - v0) / end;
        curve.InsertKey(MvAnimKey(0.0f, v0, slope, slope));
        curve.InsertKey(MvAnimKey(end, v1, slope, slope));
        anim.AddAnimCurve(curve);
        return anim;
    }

    static void BuildActor(KelbruEnt::Mien::MvActor& actor)
    {
        using namespace KelbruEnt::Mien;
        MvFaceGraph& graph = actor.GetFaceGraph();
        auto node = [&graph](MvFaceGraphNode* n, const char* name) {
            n->SetName(MvName(name));
            n->SetMin(0.0f);
            n->SetMax(1.0f);
            graph.AddNode(n);
        };
        node(new MvGenericTargetNode(), "A");
        node(new MvCombinerNode(), "B");
        node(new MvGenericTargetNode(), "C");
        graph.Link(MvName("B"), MvName("A"), MvName("linear"), MvArray<float>());
        actor.CompileFaceGraph();
        actor.AddAnim(MvName("Default"), MakeAnim("talk", "A", 1.0f, 0.0f, 1.0f));
        actor.AddAnim(MvName("Default"), MakeAnim("blink", "C", 0.5f, 1.0f, 1.0f));
    }

    // A line at that level whatever its indentation.
    bool Logged(const std::string& text, int level) const
    {
        for (const auto& line : log.lines)
            if (line.level == level && line.text.size() >= text.size() &&
                line.text.compare(line.text.size() - text.size(), text.size(), text) == 0 &&
                line.text.find_first_not_of(' ') == line.text.size() - text.size())
                return true;
        return false;
    }

    MvCaptureListener log;
};

}  // namespace MvTesting
