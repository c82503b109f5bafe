#pragma once
// The "SDK" tab of the console: a runtime log listener that shows every
// admitted runtime message in a log view, with "[WARNING] ", "[ERROR] " or
// "[PANIC] " in front, and puts runtime errors and panics (without the tag)
// into the command engine's status line. The window is the GUI's shell
// around this object; the object does the work.
//
// It adds itself to the log manager when made and removes itself exactly
// once: at the application's shut-down signal, when one is given, or when
// it is destroyed, whichever comes first.

#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

#include "console/MvLogLineView.h"
#include "runtime/core/MvLog.h"

MV_NAMESPACE_BEGIN

class MvSDKLogView : public Logging::MvLogListener
{
public:
    using ShutdownSignal = boost::signals2::signal<void()>;

    // The view is not owned and must outlive this object. Without a
    // shut-down signal (the translator already gone) the view stops
    // listening only when destroyed.
    MvSDKLogView(MvLogLineView& view, ShutdownSignal* applicationShutdown);
    ~MvSDKLogView() override;
    MvSDKLogView(const MvSDKLogView&) = delete;
    MvSDKLogView& operator=(const MvSDKLogView&) = delete;

    void Log(const char* text, int level) override;
    bool IsListening() const { return m_listening; }

private:
    void StopListening();

    MvLogLineView& m_view;
    bool m_listening;
    boost::signals2::scoped_connection m_shutdownConnection;
};

MV_NAMESPACE_END
