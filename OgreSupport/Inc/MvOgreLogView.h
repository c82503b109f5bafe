#pragma once
// The "Ogre" tab of the log window: the engine's log, one line per message.
// One per process: it follows the engine's default log while both exist.

#include <OgreLog.h>
#include <wx/string.h>

#include "ui/controls/MvLogView.h"

MV_NAMESPACE_BEGIN

class MvNotebook;

class MvOgreLogView : public MvLogView, public Ogre::LogListener
{
public:
    MvOgreLogView(wxWindow* parent, const wxString& logFileName, bool timestamps, wxWindowID id = wxID_ANY);
    // Leaves the engine's default log while the log manager exists.
    ~MvOgreLogView() override;

    // The page "Ogre" (not selected) on the log window's notebook, named
    // after the run's engine log. Made once: later calls give the same view.
    // An engine started before it is followed from here on, its earlier
    // lines read from its log file; an engine started later is given it.
    static MvOgreLogView* AddPage(MvNotebook* notebook);
    // The page made by AddPage, null before or after it.
    static MvOgreLogView* GetPage();

    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel level, bool maskDebug,
                       const Ogre::String& logName, bool& skipThisMessage) override;
};

MV_NAMESPACE_END
