#pragma once
// The studio's record of how an animation was made by speech analysis:
// language, analysis actor and text, which curves analysis owns, the source
// files and their hashes, the template and take at analysis time, the
// Python dictionary, preview settings and the utterance confidence.

#include <cstdint>

#include "runtime/animation/MvEventList.h"
#include "runtime/animation/MvEventTemplate.h"
#include "runtime/animation/MvPreviewAnimationSettings.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvObject.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

struct MvAnimCurveOwnership
{
    MvName curveName;
    bool ownedByAnalysis = false;
};

class MvAnimEditorOnlyData : public MvObject
{
    MV_DECLARE_CLASS(MvAnimEditorOnlyData)

public:
    MvAnimEditorOnlyData();
    MvAnimEditorOnlyData(const MvAnimEditorOnlyData& other) = default;
    MvAnimEditorOnlyData& operator=(const MvAnimEditorOnlyData& other) = default;
    ~MvAnimEditorOnlyData() override = default;

    const MvString& GetLanguage() const { return m_language; }
    void SetLanguage(const MvString& value) { m_language = value; }
    const MvString& GetAnalysisActor() const { return m_analysisActor; }
    void SetAnalysisActor(const MvString& value) { m_analysisActor = value; }
    const MvWString& GetAnalysisText() const { return m_analysisText; }
    void SetAnalysisText(const MvWString& value) { m_analysisText = value; }
    MvEventTemplate& GetAnalysisEventTemplate() { return m_analysisEventTemplate; }
    const MvEventTemplate& GetAnalysisEventTemplate() const { return m_analysisEventTemplate; }
    void SetAnalysisEventTemplate(const MvEventTemplate& value) { m_analysisEventTemplate = value; }
    MvEventList& GetAnalysisEventTake() { return m_analysisEventTake; }
    const MvEventList& GetAnalysisEventTake() const { return m_analysisEventTake; }
    void SetAnalysisEventTake(const MvEventList& value) { m_analysisEventTake = value; }
    MvPreviewAnimationSettings& GetPreviewAnimationSettings() { return m_previewSettings; }
    const MvPreviewAnimationSettings& GetPreviewAnimationSettings() const { return m_previewSettings; }
    void SetPreviewAnimationSettings(const MvPreviewAnimationSettings& value) { m_previewSettings = value; }
    const MvString& GetAudioPathFull() const { return m_audioPathFull; }
    void SetAudioPathFull(const MvString& value) { m_audioPathFull = value; }
    const MvString& GetAudioFileHash() const { return m_audioFileHash; }
    void SetAudioFileHash(const MvString& value) { m_audioFileHash = value; }
    const MvString& GetTextFileHash() const { return m_textFileHash; }
    void SetTextFileHash(const MvString& value) { m_textFileHash = value; }
    const MvString& GetTextFileOriginalEncoding() const { return m_textFileOriginalEncoding; }
    void SetTextFileOriginalEncoding(const MvString& value) { m_textFileOriginalEncoding = value; }
    const MvString& GetOriginalBytesHash() const { return m_originalBytesHash; }
    void SetOriginalBytesHash(const MvString& value) { m_originalBytesHash = value; }
    int32_t GetUtteranceConfidence() const { return m_utteranceConfidence; }
    void SetUtteranceConfidence(int32_t value) { m_utteranceConfidence = value; }
    int32_t GetBatchId() const { return m_batchId; }
    void SetBatchId(int32_t value) { m_batchId = value; }
    int32_t GetAudioId() const { return m_audioId; }
    void SetAudioId(int32_t value) { m_audioId = value; }

    bool IsCurveOwnedByAnalysis(const MvName& curveName) const;
    void SetCurveOwnedByAnalysis(const MvName& curveName, bool owned);
    // Appends without looking for an existing entry of that curve: for
    // readers that keep the names unique themselves.
    void AddCurveOwnership(const MvName& curveName, bool owned) { m_curveOwnership.PushBack({curveName, owned}); }
    void ClearCurveOwnership();
    const MvArray<MvAnimCurveOwnership>& GetCurveOwnership() const { return m_curveOwnership; }

    bool GetPythonDictionary(MvArray<uint8_t>& bytes) const;
    bool SetPythonDictionary(const MvArray<uint8_t>& bytes);

    // As groups compare animations: the text file's encoding and the batch
    // id are not compared, preview settings by value only.
    bool operator==(const MvAnimEditorOnlyData& other) const;
    bool operator!=(const MvAnimEditorOnlyData& other) const { return !(*this == other); }

    void Serialize(MvArchive& archive) override;

private:
    MvString m_language;
    MvString m_analysisActor;
    MvWString m_analysisText;
    MvArray<MvAnimCurveOwnership> m_curveOwnership;
    MvString m_audioPathFull;
    MvString m_audioFileHash;
    MvString m_textFileHash;
    MvString m_textFileOriginalEncoding;
    MvString m_originalBytesHash;
    MvEventTemplate m_analysisEventTemplate;
    MvEventList m_analysisEventTake;
    MvArray<uint8_t> m_pythonDictionary;
    MvPreviewAnimationSettings m_previewSettings;
    int32_t m_utteranceConfidence;
    int32_t m_batchId;  // state of the running studio; not stored
    int32_t m_audioId;  // state of the running studio; not stored
};

MV_NAMESPACE_END
