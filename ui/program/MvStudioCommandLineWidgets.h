#pragma once
// The widgets of command-line mode: the studio's windowless widgets on a
// mediator that receives the session's notifications, with progress
// displays that write console lines.

#include "app/MvCommandLineWidgets.h"
#include "ui/mainwin/MvStudioWindowlessWidgets.h"
#include "ui/widgets/framework/MvWidgetMediator.h"

MV_NAMESPACE_BEGIN

class MvStudioCommandLineWidgets : public MvCommandLineWidgets
{
public:
    void Create(MvStudioSession& session, MvSessionHost& host) override;
    void Destroy(MvStudioSession& session) override;

    // The analysis files as the application's folders give them.
    static MvAnalysisWidgetPaths GetAnalysisPaths() { return MvStudioWindowlessWidgets::GetAnalysisPaths(); }

    MvAnalysisWidget* GetAnalysisWidget() const { return m_widgets.GetAnalysisWidget(); }
    // Console lines: the title, the transient line and the completion line.
    MvStudioProgress* GetProgress() override { return m_widgets.GetProgress(); }

private:
    MvWidgetMediator m_mediator;
    MvStudioWindowlessWidgets m_widgets;
};

MV_NAMESPACE_END
