/*
 * Answers an XML export's questions from the session, holding no state of its own, between a begin
 * call that stops playback and an end call that raises a Python signal carrying the file's path.
 */
#include "commands/StudioDataProvider.h"

#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "runtime/core/MvName.h"
#include "session/MvSessionHost.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyFaceGraphEdits.h"

MV_NAMESPACE_BEGIN

void StudioDataProvider::BeginExport()
{
    MvSessionProxy::StopAnimation();
}

MvString StudioDataProvider::GetActorPath()
{
    MvString path;
    MvSessionProxy::GetActorPath(path);
    return path;
}

MvString StudioDataProvider::GetRenderAsset()
{
    MvString name;
    MvSessionProxy::GetRenderAssetName(name);
    return name;
}

MvString StudioDataProvider::GetDefaultAnalysisActor()
{
    MvString name;
    MvSessionProxy::GetDefaultAnalysisActor(name);
    // An empty session name falls back to the console variable; if that does not exist either, the
    // empty name is returned.
    if (name.IsEmpty())
        if (MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString("g_defaultanalysisactor")))
            name = variable->GetString();
    return name;
}

void StudioDataProvider::GetNodePosition(const char* nodeName, int32_t& x, int32_t& y)
{
    // Zeroed first, so a null name yields (0, 0).
    x = 0;
    y = 0;
    if (nodeName)
        MvSessionProxy::GetFaceGraphNodePosition(MvName(nodeName), x, y);
}

void StudioDataProvider::EndExport(const char* xmlPath)
{
    MvArray<MvString> args;
    args.PushBack(MvString(xmlPath ? xmlPath : ""));
    MvSessionProxy::GetHost().RaisePythonSignal("postxmlexport", args);
}

MV_NAMESPACE_END
