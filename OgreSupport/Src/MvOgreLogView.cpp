#include "OgreSupport/Inc/MvOgreLogView.h"

#include <OgreLogManager.h>

MV_NAMESPACE_BEGIN

MvOgreLogView::MvOgreLogView(wxWindow* parent, const wxString& logFileName, bool timestamps, wxWindowID id)
    : MvLogView(parent, logFileName, timestamps, id)
{
}

MvOgreLogView::~MvOgreLogView()
{
    if (Ogre::LogManager* logs = Ogre::LogManager::getSingletonPtr())
        if (Ogre::Log* log = logs->getDefaultLog())
            log->removeListener(this);
}

void MvOgreLogView::messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&,
                                  bool&)
{
    // The engine writes in the local code page.
    AppendText(wxString(message.c_str(), wxConvLocal));
}

MV_NAMESPACE_END
