#pragma once
// Test helpers for the analysis of audio files: tiny synthesised WAVs and
// a fake analysis answering CreateAnim: it adds one phoneme and the
// analysis-owned curve A, and fails for audio whose name starts with "bad".

#include <cstring>
#include <string>
#include <vector>

#include "session/testing/MvToneWav.h"
#include "session/tests/SessionTesting.h"

namespace MvTesting {

class FakeAnalysis : public RecordingForwarder
{
public:
    void OnCreateAnim(MvNotificationSender sender, const MvName& group, MvAnim* anim,
                      MvCreateAnimResult& result) override
    {
        RecordingForwarder::OnCreateAnim(sender, group, anim, result);
        analysed.push_back(std::string(group.GetAsCstr()) + "/" + anim->GetName().GetAsCstr());
        if (std::strncmp(anim->GetName().GetAsCstr(), "bad", 3) == 0)
        {
            result.succeeded = false;
            result.message = "scripted failure";
            return;
        }
        anim->GetPhonWordList().AppendPhoneme(PHONEME_T, 0.0f, 0.1f);
        anim->RemoveAnimCurve("A");
        MvAnimCurve curve;
        curve.SetName("A");
        curve.InsertKey(MvAnimKey(0.0f, 0.5f, 0.0f, 0.0f));
        anim->AddAnimCurve(curve);
        anim->GetEditorOnlyData()->SetCurveOwnedByAnalysis("A", true);
        result.succeeded = true;
    }
    std::vector<std::string> analysed;
};

}  // namespace MvTesting
