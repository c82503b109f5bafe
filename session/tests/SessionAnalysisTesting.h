#pragma once
// Test helpers for the analysis of audio files: tiny synthesised WAVs and
// a fake analysis answering CreateAnim: it adds one phoneme and the
// analysis-owned curve A, and fails for audio whose name starts with "bad".

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "session/tests/SessionTesting.h"

namespace MvTesting {

// A 16 kHz 16-bit mono tone; the pitch makes files differ.
inline std::string ToneWav(double hertz, double seconds = 0.1)
{
    const uint32_t count = static_cast<uint32_t>(16000 * seconds);
    std::string bytes;
    auto u32 = [&](uint32_t v) { bytes.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { bytes.append(reinterpret_cast<const char*>(&v), 2); };
    bytes += "RIFF";
    u32(36 + count * 2);
    bytes += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(16000);
    u32(32000);
    u16(2);
    u16(16);
    bytes += "data";
    u32(count * 2);
    for (uint32_t i = 0; i < count; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(8000.0 * std::sin(2.0 * M_PI * hertz * i / 16000.0))));
    return bytes;
}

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
