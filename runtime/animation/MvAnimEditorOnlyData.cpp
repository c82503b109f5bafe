/*
 * Holds the analysis data that accompanies an animation: language, actor, text, audio path, file
 * hashes, event data, preview settings and a record of which curves the analysis owns. Ownership
 * is a plain list searched by curve name, and the Python dictionary is kept as raw bytes that are
 * copied in and out without being interpreted. Serialize uses one sequence for loading and saving,
 * with version checks that let older archives load.
 */
#include "runtime/animation/MvAnimEditorOnlyData.h"

#include "runtime/core/MvArchiveArray.h"
#include "runtime/core/MvArchive.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvAnimEditorOnlyData, MvObject, 6)

MvAnimEditorOnlyData::MvAnimEditorOnlyData()
    : m_analysisActor("Default"), m_utteranceConfidence(-1), m_batchId(-1), m_audioId(-1)
{
}

bool MvAnimEditorOnlyData::IsCurveOwnedByAnalysis(const MvName& curveName) const
{
    // A linear search in which the first match decides. A curve without an entry counts as not
    // owned, the same answer as an entry set to false.
    for (const MvAnimCurveOwnership& entry : m_curveOwnership)
        if (entry.curveName == curveName)
            return entry.ownedByAnalysis;
    return false;
}

void MvAnimEditorOnlyData::SetCurveOwnedByAnalysis(const MvName& curveName, bool owned)
{
    // Updates an existing entry in place, so repeated calls for one name do not add duplicates.
    for (MvAnimCurveOwnership& entry : m_curveOwnership)
        if (entry.curveName == curveName)
        {
            entry.ownedByAnalysis = owned;
            return;
        }
    MvAnimCurveOwnership entry;
    entry.curveName = curveName;
    entry.ownedByAnalysis = owned;
    m_curveOwnership.PushBack(entry);
}

void MvAnimEditorOnlyData::ClearCurveOwnership()
{
    m_curveOwnership.Clear();
}

bool MvAnimEditorOnlyData::GetPythonDictionary(MvArray<uint8_t>& bytes) const
{
    bytes = m_pythonDictionary;
    return true;
}

bool MvAnimEditorOnlyData::SetPythonDictionary(const MvArray<uint8_t>& bytes)
{
    m_pythonDictionary = bytes;
    return true;
}

bool MvAnimEditorOnlyData::operator==(const MvAnimEditorOnlyData& other) const
{
    if (!(m_language == other.m_language) || !(m_analysisActor == other.m_analysisActor) ||
        !(m_analysisText == other.m_analysisText))
        return false;
    if (m_curveOwnership.Length() != other.m_curveOwnership.Length())
        return false;
    // Compared position by position: the same entries added in a different order make two objects
    // unequal.
    for (uint32_t i = 0; i < m_curveOwnership.Length(); ++i)
        if (m_curveOwnership[i].curveName != other.m_curveOwnership[i].curveName ||
            m_curveOwnership[i].ownedByAnalysis != other.m_curveOwnership[i].ownedByAnalysis)
            return false;
    if (!(m_audioPathFull == other.m_audioPathFull) || !(m_audioFileHash == other.m_audioFileHash) ||
        !(m_textFileHash == other.m_textFileHash) || !(m_originalBytesHash == other.m_originalBytesHash))
        return false;
    if (m_analysisEventTemplate != other.m_analysisEventTemplate || m_analysisEventTake != other.m_analysisEventTake)
        return false;
    if (m_pythonDictionary.Length() != other.m_pythonDictionary.Length())
        return false;
    for (uint32_t i = 0; i < m_pythonDictionary.Length(); ++i)
        if (m_pythonDictionary[i] != other.m_pythonDictionary[i])
            return false;
    return m_previewSettings.HasSameValues(other.m_previewSettings) &&
           m_utteranceConfidence == other.m_utteranceConfidence && m_audioId == other.m_audioId;
}

void MvAnimEditorOnlyData::Serialize(MvArchive& archive)
{
    MvObject::Serialize(archive);
    // For versions up to 3 the inline number read next replaces this one, and all the checks below
    // go by it.
    uint16_t version = archive.SerializeClassVersion("MvAnimEditorOnlyData");
    // Legacy archives repeat the version inline up to version 3.
    if (version <= 3)
        version = archive.SerializeClassVersion("MvAnimEditorOnlyData");
    if (archive.IsLoading() && version < 2)
    {
        // Read only to move the archive past two values that have no member here; both are
        // discarded.
        bool legacyFlag = false;
        int32_t legacyValue = 0;
        archive << legacyFlag << legacyValue;
    }
    // The order of these fields is the archive format. A new field needs a check with a higher
    // version, or older archives would be read out of step from that point on.
    archive << m_language << m_analysisActor << m_analysisText;
    MvSerializeArray(archive, m_curveOwnership, 8, [](MvArchive& a, MvAnimCurveOwnership& entry) {
        a << entry.curveName << entry.ownedByAnalysis;
    });
    archive << m_audioPathFull << m_audioFileHash;
    // Fields newer than the archive are skipped and keep what the object held before loading. A
    // version 4 archive fills the dictionary and preview settings but leaves these three and the
    // utterance confidence alone.
    if (archive.IsSaving() || version >= 6)
        archive << m_textFileHash << m_textFileOriginalEncoding << m_originalBytesHash;
    if (archive.IsSaving() || version >= 1)
    {
        m_analysisEventTemplate.Serialize(archive);
        m_analysisEventTake.Serialize(archive);
    }
    else
    {
        // A version 0 archive holds no event data, so both members are reset instead of keeping
        // earlier contents. The actor read above is replaced by the default as well.
        m_analysisEventTemplate = MvEventTemplate();
        m_analysisEventTake = MvEventList();
        m_analysisActor = "Default";
    }
    if (archive.IsSaving() || version >= 3)
        MvSerializePlainArray(archive, m_pythonDictionary);
    if (archive.IsSaving() || version >= 4)
        m_previewSettings.Serialize(archive);
    if (archive.IsSaving() || version >= 5)
        archive << m_utteranceConfidence;
}

MV_NAMESPACE_END
