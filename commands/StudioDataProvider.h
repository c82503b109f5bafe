#pragma once
// What an XML export asks of the studio, read from the session when asked:
// the actor file's path, the render asset, the default analysis actor and
// the node canvas positions. Playback stops first; "postxmlexport" is
// raised once the file is written.

#include "commands/xml/MvXmlActorEditorDataProviderInterface.h"

MV_NAMESPACE_BEGIN

class StudioDataProvider : public MvXmlActor::EditorDataProviderInterface
{
public:
    void BeginExport() override;
    MvString GetActorPath() override;
    MvString GetRenderAsset() override;
    MvString GetDefaultAnalysisActor() override;
    void GetNodePosition(const char* nodeName, int32_t& x, int32_t& y) override;
    void EndExport(const char* xmlPath) override;
};

MV_NAMESPACE_END
