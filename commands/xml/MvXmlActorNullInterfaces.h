#pragma once
// The do-nothing reporter and receptor that stand in when the caller passes
// none. Private to the library.

#include "commands/xml/MvXmlActorEditorDataReceptorInterface.h"
#include "commands/xml/MvXmlActorProgressReporterInterface.h"

MV_NAMESPACE_BEGIN
namespace MvXmlActor {
namespace {

class NullProgressReporter : public ProgressReporterInterface
{
public:
    void BeginProgress(const char*) override {}
    void EndProgress() override {}
    void SetOverallProgress(float) override {}
    void SetTaskName(const char*) override {}
    void SetTaskProgress(float) override {}
};

class NullEditorDataReceptor : public EditorDataReceptorInterface
{
public:
    void BeginImport() override {}
    void SetDefaultAnalysisActor(const MvString&) override {}
    void OnNodeImported(MvFaceGraphNode*, int32_t, int32_t) override {}
    void OnFaceGraphImported(int32_t) override {}
    void OnMappingImported(MvPhonemeMap&) override {}
    void EndImport(const char*, const char*) override {}
};

}  // namespace
}  // namespace MvXmlActor
MV_NAMESPACE_END
