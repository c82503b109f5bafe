#pragma once
// Test helper: a recogniser that hands out prepared results in order (the
// last one again once they run out) and keeps what each pass was asked.

#include <string>
#include <vector>

#include "analysis/recognition/MvRecognizer.h"

namespace MvTesting {

struct MvRecordedRecognition
{
    std::u16string text;
    int32_t languageId;
    bool detectSpeech;
    bool pronunciationForm;
    uint32_t sampleCount;
    const void* samples;
};

class MvFakeRecognizer : public KelbruEnt::Mien::MvRecognizer
{
public:
    KelbruEnt::Mien::MvRecognitionResult Recognize(const KelbruEnt::Mien::MvRecognitionRequest& request) override
    {
        requests.push_back({std::u16string(request.text.GetData(), request.text.Length()), request.languageId,
                            request.detectSpeech, request.pronunciations != nullptr, request.audio.sampleCount,
                            request.audio.samples});
        if (results.empty())
            return KelbruEnt::Mien::MvRecognitionResult();
        const size_t index = next < results.size() ? next++ : results.size() - 1;
        return results[index];
    }

    // A result of the given status with phonemes {id, start, end (exclusive), confidence}.
    static KelbruEnt::Mien::MvRecognitionResult Result(int32_t status,
                                                       std::vector<KelbruEnt::Mien::MvAnalysisFonixPhoneme> phonemes,
                                                       int32_t confidence = -1)
    {
        KelbruEnt::Mien::MvRecognitionResult result;
        result.status = status;
        for (const auto& phoneme : phonemes)
            result.phonemes.PushBack(phoneme);
        result.utteranceConfidence = confidence;
        return result;
    }
    // A word over frames [startFrame, endFrame] (inclusive).
    static void AddWord(KelbruEnt::Mien::MvRecognitionResult& result, const char16_t* text, int32_t startFrame,
                        int32_t endFrame)
    {
        KelbruEnt::Mien::MvRecognizedWord word;
        word.text = KelbruEnt::Mien::MvWString(text);
        word.startFrame = startFrame;
        word.endFrame = endFrame;
        result.words.PushBack(word);
    }

    std::vector<KelbruEnt::Mien::MvRecognitionResult> results;
    std::vector<MvRecordedRecognition> requests;

private:
    size_t next = 0;
};

}  // namespace MvTesting
