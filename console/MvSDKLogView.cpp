/*
 * Passes runtime log lines to the view and errors also to the status line, from construction until
 * StopListening runs, which the shutdown signal or the destructor triggers.
 */
#include "console/MvSDKLogView.h"

#include <cstring>

#include "console/MvLogSDKToFile.h"
#include "console/MvVM.h"
#include "runtime/core/MvUtf8.h"

MV_NAMESPACE_BEGIN

MvSDKLogView::MvSDKLogView(MvLogLineView& view, ShutdownSignal* applicationShutdown) : m_view(view), m_listening(true)
{
    if (Logging::MvLogManager* manager = Logging::MvLogManager::Instance())
        manager->AddListener(this);
    // The scoped connection ends with this object, so a later signal cannot call into a destroyed
    // view.
    if (applicationShutdown)
        m_shutdownConnection = applicationShutdown->connect([this] { StopListening(); });
}

MvSDKLogView::~MvSDKLogView() { StopListening(); }

void MvSDKLogView::StopListening()
{
    // After a shutdown signal the destructor comes here again and must not remove the listener
    // twice.
    if (!m_listening)
        return;
    m_listening = false;
    if (Logging::MvLogManager* manager = Logging::MvLogManager::Instance())
        manager->RemoveListener(this);
}

void MvSDKLogView::Log(const char* text, int level)
{
    const MvString message(text ? text : "");
    // Runtime texts are UTF-8.
    m_view.AppendLine(MvUtf8ToWide(MvString(MvLogSDKToFile::LevelPrefix(level)) + message));
    if (level == Logging::Error || level == Logging::Panic)
        MvVM::SetStatusError(message);
}

MV_NAMESPACE_END
