#pragma once
// What an XML export asks of its host beyond the runtime actor: the canvas
// positions of the face-graph nodes, the render asset and the default
// analysis actor; and the moments an export begins and has written its file.

#include <cstdint>

#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN
namespace MvXmlActor {

class EditorDataProviderInterface
{
public:
    virtual ~EditorDataProviderInterface() = 0;

    virtual void BeginExport() = 0;
    virtual MvString GetActorPath() = 0;
    virtual MvString GetRenderAsset() = 0;
    virtual MvString GetDefaultAnalysisActor() = 0;
    virtual void GetNodePosition(const char* nodeName, int32_t& x, int32_t& y) = 0;
    virtual void EndExport(const char* xmlPath) = 0;
};

inline EditorDataProviderInterface::~EditorDataProviderInterface() {}

}  // namespace MvXmlActor
MV_NAMESPACE_END
