#pragma once
// Test helper: the commands fixture (runtime, console, command engine and a
// headless session) with a face graph built through console lines, and a
// recording canvas host.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/tests/CommandsTesting.h"
#include "runtime/actor/MvFaceGraph.h"
#include "session/MvSessionProxyFaceGraphEdits.h"
#include "ui/widgets/facegraph/MvFaceGraphCanvasHost.h"

namespace MvTesting {

class FaceGraphFixture : public CommandsFixture
{
protected:
    // A new actor whose graph the lines build; every line must succeed.
    void Build(const std::vector<std::string>& lines)
    {
        ASSERT_EQ(Run("newactor -name \"Rig\""), MvCommandResult::Success);
        for (const std::string& line : lines)
            ASSERT_EQ(Run(line), MvCommandResult::Success) << line;
    }
    MvFaceGraph& Graph() { return session->GetActor()->GetFaceGraph(); }
    MvFaceGraphNode* Node(const char* name) { return Graph().FindNode(MvName(name)); }

    static std::string Add(const char* type, const char* name, int x = 0, int y = 0)
    {
        return std::string("graph -addnode -nodetype \"") + type + "\" -name \"" + name + "\" -nodex " +
               std::to_string(x) + " -nodey " + std::to_string(y);
    }
    static std::string Link(const char* from, const char* to, const char* fn = "linear")
    {
        return std::string("graph -link -from \"") + from + "\" -to \"" + to + "\" -linkfn \"" + fn + "\"";
    }
    // A small rig as an animator's actor has it: three combiners driving
    // six targets, a bone weight, a corrective link and a second-level fix.
    static std::vector<std::string> RigLines()
    {
        return {Add("MvCombinerNode", "open"), Add("MvCombinerNode", "smile"), Add("MvCombinerNode", "blink"),
                Add("MvMorphTargetNode", "Jaw_Open"), Add("MvMorphTargetNode", "Lip_Pucker"),
                Add("MvMorphTargetNode", "Smile_L"), Add("MvMorphTargetNode", "Smile_R"),
                Add("MvMorphTargetNode", "Blink_L"), Add("MvMorphTargetNode", "Blink_R"),
                Add("MvBoneWeightNode", "jaw_weight"), Add("MvCombinerNode", "smile_open_fix"),
                Add("MvMorphTargetNode", "Cheek_Fix"), Link("open", "Jaw_Open"), Link("open", "Lip_Pucker", "negate"),
                Link("smile", "Smile_L"), Link("smile", "Smile_R"), Link("blink", "Blink_L"),
                Link("blink", "Blink_R"), Link("jaw_weight", "Jaw_Open"), Link("smile", "smile_open_fix", "corrective"),
                Link("open", "smile_open_fix"), Link("smile_open_fix", "Cheek_Fix", "quadratic")};
    }
};

// Records what the interaction asks of its window.
class RecordingHost : public MvFaceGraphCanvasHost
{
public:
    MvRect GetClientRect() const override { return client; }
    void Repaint() override { ++repaints; }
    void TakeFocus() override { ++focus; }
    bool HasCapture() const override { return captured; }
    void CaptureMouse() override { captured = true; }
    void ReleaseMouse() override { captured = false; }
    bool IsEdgeTimerRunning() const override { return timer; }
    void StartEdgeTimer() override { timer = true; }
    void StopEdgeTimer() override { timer = false; }
    void WarpPointer(int32_t x, int32_t y) override { warps.push_back({x, y}); }
    void ShowMessage(const MvString& text, const MvString& caption, bool) override
    {
        messages.push_back(std::string(text.GetData()) + "|" + caption.GetData());
    }
    bool AskNewNodeName(MvString& name) override
    {
        name = MvString(answer.c_str());
        return !cancel;
    }
    void ShowMenu(const MvFaceGraphMenu& shown, MvPoint at) override
    {
        menu = shown;
        menuAt = at;
        ++menus;
    }
    void StopTransition() override { ++transitionStops; }
    void EditLink(const MvName& destination, const MvName& source) override
    {
        edited.push_back(std::string(destination.GetAsCstr()) + "<-" + source.GetAsCstr());
    }
    void OpenOptions() override { ++options; }
    bool BuildLinkPreview(const MvFaceGraphLinkPreviewRequest& request) override
    {
        previews.push_back(request);
        return true;
    }
    void InteractiveModeTurnedOn() override { ++interactiveOn; }

    MvRect client{0, 0, 800, 600};
    int repaints = 0;
    int focus = 0;
    bool captured = false;
    bool timer = false;
    std::vector<MvPoint> warps;
    std::vector<std::string> messages;
    std::string answer;
    bool cancel = false;
    MvFaceGraphMenu menu;
    MvPoint menuAt;
    int menus = 0;
    int transitionStops = 0;
    std::vector<std::string> edited;
    int options = 0;
    std::vector<MvFaceGraphLinkPreviewRequest> previews;
    int interactiveOn = 0;
};

}  // namespace MvTesting
