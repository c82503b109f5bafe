#include "ui/program/MvStudioCommandLineWidgets.h"

#include "ui/mainwin/MvProgressDialogs.h"

#include "app/MvStringConversion.h"
#include "app/MvStudioApp.h"
#include "commands/MvAnalysisCommand.h"
#include "python/MvPythonAnalysisLanguage.h"
#include "runtime/core/MvUtf8.h"
#include "session/MvStudioSession.h"
#include "ui/widgets/framework/MvWidgetMessageTranslator.h"
#include "workspace/MvStudioModules.h"
#include "workspace/MvWorkspaceManager.h"
#include "workspace/MvWorkspaceSessionLink.h"

MV_NAMESPACE_BEGIN

MvAnalysisWidgetPaths MvStudioCommandLineWidgets::GetAnalysisPaths()
{
    MvAnalysisWidgetPaths paths;
    paths.analysisDataPath = MvUtf8ToWide(MvToMvString(MvStudioApp::GetAnalysisDataPath()));
    paths.languageDirectories = MvToMvStrings(MvStudioApp::GetAnalysisLanguageDirectories());
    paths.analysisActorDirectories = MvToMvStrings(MvStudioApp::GetAnalysisActorDirectories());
    return paths;
}

void MvStudioCommandLineWidgets::Create(MvStudioSession& session, MvSessionHost& host)
{
    session.SetForwarder(&m_mediator);
    // Registered first, so its clients hear a notification before the views.
    m_translatorCreated = MvWidgetMessageTranslator::Create(&m_mediator);
    if (m_translatorCreated)
        MvWidgetMessageTranslator::SetPythonSignals(&m_pythonSignals);
    // The workspaces reach the actor file and the session; the modules
    // listen to the translator.
    MvConnectWorkspacesToSession();
    MvCreateStudioModules();
    m_analysis = std::make_unique<MvAnalysisWidget>(&m_mediator, GetAnalysisPaths(), &host);
    m_analysis->SetAnimController(&session.GetAnimController());
    // The Python analysis languages start with the analysis: the library
    // must be up before their files register with it.
    MvPythonAnalysisLanguage::Startup();
    MvAnalysisWidget::AttachConsoleVariableCallbacks();
    // After the Python languages: the help names theirs too.
    MvAnalysisCommand::RefreshSyntax();
    // The launcher's channel is connected by now.
    MvProgressDialog::SetConsoleMode(true);
    m_progress = std::make_unique<MvStudioProgressDisplays>();
    MvAttachProgressVariableCallbacks();
}

void MvStudioCommandLineWidgets::Destroy(MvStudioSession& session)
{
    MvDetachProgressVariableCallbacks();
    m_progress.reset();
    MvAnalysisWidget::DetachConsoleVariableCallbacks();
    MvPythonAnalysisLanguage::Shutdown();
    m_analysis.reset();
    MvWorkspaceManager::Destroy();
    MvDestroyStudioModules();
    MvDisconnectWorkspacesFromSession();
    if (m_translatorCreated)
    {
        MvWidgetMessageTranslator::SetPythonSignals(nullptr);
        MvWidgetMessageTranslator::Destroy();
        m_translatorCreated = false;
    }
    session.SetForwarder(nullptr);
}

MV_NAMESPACE_END
