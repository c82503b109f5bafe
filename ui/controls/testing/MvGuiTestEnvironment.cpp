/*
 * Brings wxWidgets up once per process and lets tests drain its event queue. MvStartGuiToolkit
 * must succeed before MvSettleEvents, which goes through wxTheApp; g_started keeps that success
 * for later calls and for MvHasGuiToolkit.
 */
#include "ui/controls/testing/MvGuiTestEnvironment.h"

#include <cstdlib>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/utils.h>

MV_NAMESPACE_BEGIN

namespace
{

bool g_started = false;

}  // namespace

bool MvStartGuiToolkit()
{
    if (g_started)
        return true;
    if (!std::getenv("DISPLAY"))
        return false;
    // Set before wxEntryStart, because GTK picks its backend while it initialises.
    setenv("GDK_BACKEND", "x11", 1);
    // Static, since the toolkit may hold on to the arguments after this function returns.
    static int argc = 1;
    static char name[] = "mv_gui_tests";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv))
        return false;
    // Cleaned up when the process ends: tests share one toolkit.
    std::atexit([] { wxEntryCleanup(); });
    wxLog::EnableLogging(false);
    wxInitAllImageHandlers();
    g_started = true;
    return true;
}

bool MvHasGuiToolkit() { return g_started; }

void MvSettleEvents(int rounds)
{
    for (int i = 0; i < rounds; ++i)
    {
        wxYield();
        wxTheApp->ProcessPendingEvents();
        wxMilliSleep(5);
    }
}

wxFont MvTestFont(int pointSize, wxFontWeight weight)
{
    return wxFont(wxFontInfo(pointSize).FaceName("DejaVu Sans").Weight(weight));
}

MV_NAMESPACE_END
