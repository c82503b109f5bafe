#pragma once
// Test helper: a headless session with an actor built by console commands
// (nodes and links, groups with animations and curves, node groups, bones
// and a phoneme-mapping target), the recording engine the dialogs send
// their lines to, and scripted boxes and prompts.

#include <string>
#include <vector>

#include "app/MvMessageBox.h"
#include "app/testing/MvScriptedPromptToolkit.h"
#include "commands/tests/CommandsTesting.h"
#include "runtime/actor/MvBone.h"
#include "ui/controls/testing/MvRecordingCommandEngine.h"

namespace MvTesting {

using Lines = std::vector<std::string>;

class DialogsFixture : public CommandsFixture
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        prompts = std::make_unique<Mien::MvScopedPromptToolkit>(&toolkit);
    }
    void TearDown() override
    {
        prompts.reset();
        CommandsFixture::TearDown();
    }

    void RunAll(const std::vector<std::string>& lines)
    {
        for (const std::string& line : lines)
            ASSERT_EQ(Run(line), MvCommandResult::Success) << line;
    }

    // "Tester": nodes Jaw_Open, Lip_Upper, lip_corner, Brow (Jaw_Open ->
    // Lip_Upper linear m=2 b=0.5), groups Default (talk, blink), Speech
    // (Hello, bye, Ächz) and Empty; curves on them; node group Mouth.
    void MakeRealisticActor()
    {
        RunAll({"newactor -name \"Tester\"",
                "graph -addnode -nodetype MvCombinerNode -name \"Jaw_Open\" -min 0 -max 1",
                "graph -addnode -nodetype MvCombinerNode -name \"Lip_Upper\" -min -1 -max 1",
                "graph -addnode -nodetype MvCombinerNode -name \"lip_corner\"",
                "graph -addnode -nodetype MvCombinerNode -name \"Brow\"",
                "graph -link -from \"Jaw_Open\" -to \"Lip_Upper\" -linkfn linear -linkfnparams \"m=2|b=0.5\"",
                "anim -add -group \"Default\" -name \"talk\"",
                "anim -add -group \"Default\" -name \"blink\"",
                "animGroup -create -group \"Speech\"",
                "animGroup -create -group \"Empty\"",
                "anim -add -group \"Speech\" -name \"Hello\"",
                "anim -add -group \"Speech\" -name \"bye\"",
                "anim -add -group \"Speech\" -name \"\xC3\x84" "chz\"",
                "curve -group \"Default\" -anim \"talk\" -add -name \"Jaw_Open\" -owner \"user\"",
                "curve -group \"Default\" -anim \"talk\" -add -name \"Brow\" -owner \"user\"",
                "curve -group \"Speech\" -anim \"Hello\" -add -name \"L\xC3\xA4" "cheln\" -owner \"user\"",
                "curve -group \"Speech\" -anim \"Hello\" -add -name \"Jaw_Open\" -owner \"user\"",
                "nodeGroup -create -group \"Mouth\"",
                "nodeGroup -group \"Mouth\" -edit -add -nodes \"Jaw_Open|Lip_Upper\""});
        actor = session->GetActor();
        ASSERT_TRUE(Mien::MvSessionProxy::SetSelectedAnimGroup(Mien::MvName("Default")));
        for (const char* bone : {"Root", "head", "Bone_c", "bone_B", "Jaw"})
        {
            Mien::MvBone added;
            added.SetName(bone);
            actor->AddRefBone(added);
        }
    }

    Mien::MvActor* actor = nullptr;
    Mien::MvRecordingCommandEngine engine;
    MvScriptedPromptToolkit toolkit;
    std::unique_ptr<Mien::MvScopedPromptToolkit> prompts;
};

}  // namespace MvTesting
