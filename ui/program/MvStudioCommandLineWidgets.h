#pragma once
// The widgets of command-line mode: the analysis widget on a mediator that
// receives the session's notifications, with the analysis files found in
// the application's folders, and the Python analysis languages beside it.

#include <memory>

#include "app/MvCommandLineWidgets.h"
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

private:
    MvWidgetMediator m_mediator;
    std::unique_ptr<MvAnalysisWidget> m_analysis;
};

MV_NAMESPACE_END
