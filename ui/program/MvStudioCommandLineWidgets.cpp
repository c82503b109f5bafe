/*
 * Sets up and takes down the widgets of a run without windows, all on one mediator. Create makes
 * the common widgets first and then one of two 3D widgets; Destroy goes the other way round.
 */
#include "ui/program/MvStudioCommandLineWidgets.h"

#include <algorithm>
#include <cctype>

#include "OgreSupport/Inc/MvOgreCommandLineWidget.h"
#include "OgreSupport/Inc/MvOgreMinimalCommandLineWidget.h"
#include "OgreSupport/Inc/MvOgreRenderEngine.h"
#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"

MV_NAMESPACE_BEGIN

namespace {

std::string RenderSystemOfTheRun()
{
    std::string name;
    // A variable that is not found leaves the name empty, which Create treats like any system
    // other than "null".
    if (MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString("ogre_rendersystem")))
        name = variable->GetString().GetData();
    // Lower case lets "NULL" match too; tolower needs the unsigned value, as a negative char is
    // undefined there.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace

// Defined here, where the types behind the unique_ptr members are complete.
MvStudioCommandLineWidgets::MvStudioCommandLineWidgets() = default;
MvStudioCommandLineWidgets::~MvStudioCommandLineWidgets() = default;

void MvStudioCommandLineWidgets::Create(MvStudioSession& session, MvSessionHost& host)
{
    m_widgets.Create(session, host, m_mediator, true);
    // The engine needs a display: without one, as with "null", only the
    // skeleton reader answers.
    if (RenderSystemOfTheRun() != "null" && MvOgreRenderEngine::HasDisplay())
        m_renderWidget = std::make_unique<MvOgreCommandLineWidget>(&m_mediator);
    else
        m_minimalRenderWidget = std::make_unique<MvOgreMinimalCommandLineWidget>(&m_mediator);
}

void MvStudioCommandLineWidgets::Destroy(MvStudioSession& session)
{
    m_minimalRenderWidget.reset();
    m_renderWidget.reset();
    m_widgets.Destroy(session);
}

MV_NAMESPACE_END
