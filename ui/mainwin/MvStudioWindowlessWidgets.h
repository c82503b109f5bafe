#pragma once
// The widgets without a window that both the windowed studio and
// command-line mode run on the session's mediator: first the message
// translator (its typed and Python signals), the workspaces' link to the
// session and the studio's modules, then the analysis widget with
// the analysis files found in the application's folders and the Python
// analysis languages beside it, and the progress displays (console lines
// or dialogs).

#include <memory>

#include "ui/mainwin/MvStudioProgressDisplays.h"
#include "ui/mainwin/MvStudioWidgetPythonSignals.h"
#include "ui/widgets/analysis/MvAnalysisWidget.h"

class wxWindow;

MV_NAMESPACE_BEGIN

class MvSessionHost;
class MvStudioSession;
class MvWidgetMediator;

class MvStudioWindowlessWidgets
{
public:
    // The mediator (not owned) becomes the session's forwarder. Progress
    // in console lines, or in dialogs over the parent (may be null).
    void Create(MvStudioSession& session, MvSessionHost& host, MvWidgetMediator& mediator, bool consoleProgress,
                wxWindow* progressParent = nullptr);
    // The first step of Create alone (the forwarder and the message
    // translator), for a window that builds views listening to the
    // translator before the rest can be made; Create then goes on from it.
    void CreateTranslator(MvStudioSession& session, MvWidgetMediator& mediator);
    // The session has already broadcast the shut-down.
    void Destroy(MvStudioSession& session);
    bool IsCreated() const { return m_created; }

    // The analysis files as the application's folders give them.
    static MvAnalysisWidgetPaths GetAnalysisPaths();

    MvAnalysisWidget* GetAnalysisWidget() const { return m_analysis.get(); }
    MvStudioProgressDisplays* GetProgress() const { return m_progress.get(); }

private:
    MvStudioWidgetPythonSignals m_pythonSignals;
    bool m_created = false;
    bool m_translatorCreated = false;
    bool m_translatorStepDone = false;
    std::unique_ptr<MvAnalysisWidget> m_analysis;
    std::unique_ptr<MvStudioProgressDisplays> m_progress;
};

MV_NAMESPACE_END
