#include "ui/mainwin/MvStudioWindowlessWidgets.h"

#include "app/MvStringConversion.h"
#include "app/MvStudioApp.h"
#include "commands/MvAnalysisCommand.h"
#include "python/MvPythonAnalysisLanguage.h"
#include "runtime/core/MvUtf8.h"
#include "session/MvStudioSession.h"
#include "ui/mainwin/MvProgressDialogs.h"
#include "ui/widgets/framework/MvWidgetMediator.h"
#include "ui/widgets/framework/MvWidgetMessageTranslator.h"
#include "workspace/MvStudioModules.h"
#include "workspace/MvWorkspaceManager.h"
#include "workspace/MvWorkspaceSessionLink.h"

MV_NAMESPACE_BEGIN

MvAnalysisWidgetPaths MvStudioWindowlessWidgets::GetAnalysisPaths()
{
    MvAnalysisWidgetPaths paths;
    paths.analysisDataPath = MvUtf8ToWide(MvToMvString(MvStudioApp::GetAnalysisDataPath()));
    paths.languageDirectories = MvToMvStrings(MvStudioApp::GetAnalysisLanguageDirectories());
    paths.analysisActorDirectories = MvToMvStrings(MvStudioApp::GetAnalysisActorDirectories());
    return paths;
}

void MvStudioWindowlessWidgets::CreateTranslator(MvStudioSession& session, MvWidgetMediator& mediator)
{
    if (m_translatorStepDone)
        return;
    session.SetForwarder(&mediator);
    // Registered first, so its clients hear a notification before the views.
    m_translatorCreated = MvWidgetMessageTranslator::Create(&mediator);
    if (m_translatorCreated)
        MvWidgetMessageTranslator::SetPythonSignals(&m_pythonSignals);
    m_translatorStepDone = true;
}

void MvStudioWindowlessWidgets::Create(MvStudioSession& session, MvSessionHost& host, MvWidgetMediator& mediator,
                                       bool consoleProgress, wxWindow* progressParent)
{
    CreateTranslator(session, mediator);
    // The workspaces reach the actor file and the session; the modules
    // listen to the translator.
    MvConnectWorkspacesToSession();
    MvCreateStudioModules();
    m_analysis = std::make_unique<MvAnalysisWidget>(&mediator, GetAnalysisPaths(), &host);
    m_analysis->SetAnimController(&session.GetAnimController());
    // The Python analysis languages start with the analysis: the library
    // must be up before their files register with it.
    MvPythonAnalysisLanguage::Startup();
    MvAnalysisWidget::AttachConsoleVariableCallbacks();
    // After the Python languages: the help names theirs too.
    MvAnalysisCommand::RefreshSyntax();
    // In command-line mode the launcher's channel is connected by now.
    MvProgressDialog::SetConsoleMode(consoleProgress);
    m_progress = std::make_unique<MvStudioProgressDisplays>(progressParent);
    MvAttachProgressVariableCallbacks();
    m_created = true;
}

void MvStudioWindowlessWidgets::Destroy(MvStudioSession& session)
{
    if (!m_created)
        return;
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
    m_created = false;
    m_translatorStepDone = false;
}

MV_NAMESPACE_END
