#pragma once
// What an XML import hands its host beyond the runtime actor: the canvas
// positions of the face-graph nodes, the default analysis actor, the render
// asset, and the moments at which the host should refresh. Everything passed
// is borrowed for the length of the one call.

#include <cstdint>

#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvFaceGraphNode;
class MvPhonemeMap;

namespace MvXmlActor {

class EditorDataReceptorInterface
{
public:
    virtual ~EditorDataReceptorInterface() = 0;

    // Called once the file is loaded and has an actor root, before anything
    // is read into the actor; state collected during an import resets here.
    virtual void BeginImport() = 0;
    virtual void SetDefaultAnalysisActor(const MvString& name) = 0;
    // The node has just been added to the actor's face graph.
    virtual void OnNodeImported(MvFaceGraphNode* node, int32_t x, int32_t y) = 0;
    // Nodes, links and rest pose are in and compiled; version is the file's.
    virtual void OnFaceGraphImported(int32_t version) = 0;
    // The import's own copy, installed in the actor already.
    virtual void OnMappingImported(MvPhonemeMap& map) = 0;
    // renderAsset is null when the file names none.
    virtual void EndImport(const char* xmlPath, const char* renderAsset) = 0;
};

inline EditorDataReceptorInterface::~EditorDataReceptorInterface() {}

}  // namespace MvXmlActor
MV_NAMESPACE_END
