#pragma once
// The widgets of command-line mode on a mediator that receives the
// session's notifications: first the message translator (its typed and
// Python signals), the workspaces' link to the session and the studio's
// modules, then the analysis widget with the analysis files found
// in the application's folders, and the Python analysis languages beside it;
// the progress displays write console lines.

#include <memory>

#include "app/MvCommandLineWidgets.h"
#include "ui/mainwin/MvStudioProgressDisplays.h"
#include "ui/program/MvStudioWidgetPythonSignals.h"
#include "ui/widgets/analysis/MvAnalysisWidget.h"
#include "ui/widgets/framework/MvWidgetMediator.h"

MV_NAMESPACE_BEGIN

class MvStudioCommandLineWidgets : public MvCommandLineWidgets
{
public:
    void Create(MvStudioSession& session, MvSessionHost& host) override;
    void Destroy(MvStudioSession& session) override;

    // The analysis files as the application's folders give them.
    static MvAnalysisWidgetPaths GetAnalysisPaths();

    MvAnalysisWidget* GetAnalysisWidget() const { return m_analysis.get(); }
    // Console lines: the title, the transient line and the completion line.
    MvStudioProgress* GetProgress() override { return m_progress.get(); }

private:
    MvWidgetMediator m_mediator;
    MvStudioWidgetPythonSignals m_pythonSignals;
    bool m_translatorCreated = false;
    std::unique_ptr<MvAnalysisWidget> m_analysis;
    std::unique_ptr<MvStudioProgressDisplays> m_progress;
};

MV_NAMESPACE_END
