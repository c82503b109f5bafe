#pragma once
// A plug-in's log shown in a log view tab: every line goes to the log's
// file as MvPluginLog writes it and into the view; a new view first shows
// the lines already in the file.

#include "app/MvPluginLog.h"
#include "ui/controls/MvLogView.h"

MV_NAMESPACE_BEGIN

class MvPluginLogView : public MvPluginLog, public MvLogView
{
public:
    // A file that cannot be read shows nothing.
    MvPluginLogView(wxWindow* parent, const std::string& name, const std::string& path, bool timestamps,
                    wxWindowID id = wxID_ANY);

    void Log(const std::string& text) override;

private:
    wxDECLARE_CLASS(MvPluginLogView);
};

MV_NAMESPACE_END
