#pragma once
// The "Ogre" tab of the log window: the engine's log, one line per message.

#include <OgreLog.h>

#include "ui/controls/MvLogView.h"

MV_NAMESPACE_BEGIN

class MvOgreLogView : public MvLogView, public Ogre::LogListener
{
public:
    MvOgreLogView(wxWindow* parent, const wxString& logFileName, bool timestamps, wxWindowID id = wxID_ANY);
    // Leaves the engine's default log while the log manager exists.
    ~MvOgreLogView() override;

    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel level, bool maskDebug,
                       const Ogre::String& logName, bool& skipThisMessage) override;
};

MV_NAMESPACE_END
