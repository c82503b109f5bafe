#pragma once
// The widgets of command-line mode: the studio's windowless widgets on a
// mediator that receives the session's notifications, with progress
// displays that write console lines, and the 3D widget: the windowless 3D
// client, or the skeleton reader with the render system "null" or without
// a display.

#include <memory>

#include "app/MvCommandLineWidgets.h"
#include "ui/mainwin/MvStudioWindowlessWidgets.h"
#include "ui/widgets/framework/MvWidgetMediator.h"

MV_NAMESPACE_BEGIN

class MvOgreCommandLineWidget;
class MvOgreMinimalCommandLineWidget;

class MvStudioCommandLineWidgets : public MvCommandLineWidgets
{
public:
    MvStudioCommandLineWidgets();
    ~MvStudioCommandLineWidgets() override;

    void Create(MvStudioSession& session, MvSessionHost& host) override;
    void Destroy(MvStudioSession& session) override;

    // The analysis files as the application's folders give them.
    static MvAnalysisWidgetPaths GetAnalysisPaths() { return MvStudioWindowlessWidgets::GetAnalysisPaths(); }

    MvAnalysisWidget* GetAnalysisWidget() const { return m_widgets.GetAnalysisWidget(); }
    // One of the two while the widgets exist.
    MvOgreCommandLineWidget* GetRenderWidget() const { return m_renderWidget.get(); }
    MvOgreMinimalCommandLineWidget* GetMinimalRenderWidget() const { return m_minimalRenderWidget.get(); }
    // Console lines: the title, the transient line and the completion line.
    MvStudioProgress* GetProgress() override { return m_widgets.GetProgress(); }

private:
    MvWidgetMediator m_mediator;
    MvStudioWindowlessWidgets m_widgets;
    std::unique_ptr<MvOgreCommandLineWidget> m_renderWidget;
    std::unique_ptr<MvOgreMinimalCommandLineWidget> m_minimalRenderWidget;
};

MV_NAMESPACE_END
