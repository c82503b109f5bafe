#pragma once
// The settings-file object the views read and write their settings in
// during the configuration pass: the main window wraps the settings file
// it loads or saves and broadcasts it to every view.

#include <wx/confbase.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvConfig
{
public:
    explicit MvConfig(wxConfigBase& settings) : m_settings(settings) {}
    wxConfigBase& GetSettings() const { return m_settings; }

private:
    wxConfigBase& m_settings;
};

MV_NAMESPACE_END
