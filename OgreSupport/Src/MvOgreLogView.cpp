/*
 * Shows the engine's log in a notebook page as it is written. AddPage makes the page once and
 * returns the same one while it lives. It registers the page with the render engine and, if the
 * engine is already running, fills in the earlier lines and attaches to the log directly. The
 * destructor undoes these registrations, so that the engine is not left calling a destroyed page.
 */
#include "OgreSupport/Inc/MvOgreLogView.h"

#include <fstream>
#include <string>

#include <OgreLogManager.h>
#include <wx/thread.h>

#include "OgreSupport/Inc/MvOgreRenderEngine.h"
#include "app/MvStudioApp.h"
#include "ui/controls/MvNotebook.h"
#include "ui/controls/MvScrolledTextState.h"

MV_NAMESPACE_BEGIN

namespace {

// Returned by reference so that AddPage and the destructor can set the pointer as well as read it.
MvOgreLogView*& Page()
{
    static MvOgreLogView* page = nullptr;
    return page;
}

}  // namespace

MvOgreLogView::MvOgreLogView(wxWindow* parent, const wxString& logFileName, bool timestamps, wxWindowID id)
    : MvLogView(parent, logFileName, timestamps, id)
{
}

MvOgreLogView::~MvOgreLogView()
{
    if (Page() == this)
        Page() = nullptr;
    // Another listener may have been set since, and that one is left in place.
    if (MvOgreRenderEngine::GetLogListener() == this)
        MvOgreRenderEngine::SetLogListener(nullptr);
    if (Ogre::LogManager* logs = Ogre::LogManager::getSingletonPtr())
        if (Ogre::Log* log = logs->getDefaultLog())
            log->removeListener(this);
}

MvOgreLogView* MvOgreLogView::AddPage(MvNotebook* notebook)
{
    if (Page() || !notebook)
        return Page();
    const std::string path = MvStudioApp::GetLogsDirectory() + MvStudioApp::GetSessionFileName("ogre-log.txt");
    auto* view = new MvOgreLogView(notebook->GetNotebook(), wxString::FromUTF8(path), true, -1);
    notebook->AddPage(view, "Ogre", nullptr, false);
    Page() = view;
    MvOgreRenderEngine::SetLogListener(view);
    // The earlier lines are read before the page starts listening to the log, so they stand above
    // the new ones.
    if (MvOgreRenderEngine::GetRoot())
    {
        // The engine started first: its lines so far are in its file.
        std::ifstream file(MvOgreRenderEngine::GetLogFilePath());
        std::string line;
        while (std::getline(file, line))
            view->AppendRawText(wxString(line.c_str(), wxConvLocal) + "\n");
        if (Ogre::Log* log = Ogre::LogManager::getSingleton().getDefaultLog())
            log->addListener(view);
    }
    return view;
}

MvOgreLogView* MvOgreLogView::GetPage() { return Page(); }

void MvOgreLogView::messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&,
                                  bool&)
{
    // The engine writes in the local code page; its worker threads log
    // too, and only the GUI thread may touch the text.
    const wxString line(message.c_str(), wxConvLocal);
    // The lambda holds its own copy of the line, because the message reference need not outlast
    // this call.
    if (wxThread::IsMain())
        AppendText(line);
    else
        CallAfter([this, line] { AppendText(line); });
}

MV_NAMESPACE_END
