#pragma once
// What an XML import hands the studio: node canvas positions, the default
// analysis actor and the phoneme mapping go into the session; the views
// hear of new nodes, of the rebuilt face graph (laid out when the file
// predates canvas positions) and of the imported actor; the selection is
// put back at the end. Mappings of the silence phoneme are warned about.

#include "commands/xml/MvXmlActorEditorDataReceptorInterface.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class StudioDataReceptor : public MvXmlActor::EditorDataReceptorInterface
{
public:
    void BeginImport() override;
    void SetDefaultAnalysisActor(const MvString& name) override;
    void OnNodeImported(MvFaceGraphNode* node, int32_t x, int32_t y) override;
    void OnFaceGraphImported(int32_t version) override;
    void OnMappingImported(MvPhonemeMap& map) override;
    void EndImport(const char* xmlPath, const char* renderAsset) override;

private:
    MvString m_selectedGroup;
    MvString m_selectedAnim;
    bool m_nodesReceived = false;
    bool m_silenceMappingFound = false;
};

MV_NAMESPACE_END
