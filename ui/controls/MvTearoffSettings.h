#pragma once
// The tear-offs' part of the settings file: for each registered tear-off
// the group named after it with "IsTorn", "Top", "Left", "Width",
// "Height", "AlwaysOnTop", "Minimized" and "Maximized". A pane stored as
// torn off floats again at its stored rectangle; a rectangle off every
// screen is dropped for the toolkit's default place.

#include <functional>
#include <vector>

#include "app/MvStudioOptions.h"
#include "ui/controls/MvPopupMenuGeometry.h"

MV_NAMESPACE_BEGIN

void MvWriteTearoffSettings(wxConfigBase& config);
void MvReadTearoffSettings(wxConfigBase& config, const std::vector<MvMonitorArea>& monitors);

// The stored position when the rectangle shows on some monitor, else the
// default position.
wxPoint MvKeepFrameOnScreen(const wxPoint& position, const wxSize& size, const std::vector<MvMonitorArea>& monitors);

// The settings-file sections the main window hands to the options: the
// tear-offs here, the views' groups through the given pass.
class MvTearoffSettingsSections : public MvSettingsFileSections
{
public:
    using WidgetPass = std::function<void(wxConfigBase& config, bool loading)>;

    explicit MvTearoffSettingsSections(WidgetPass widgets = {}) : m_widgets(std::move(widgets)) {}
    void WriteTearoffs(wxConfigBase& config) override { MvWriteTearoffSettings(config); }
    void ReadTearoffs(wxConfigBase& config) override { MvReadTearoffSettings(config, MvCurrentMonitors()); }
    void SerializeWidgets(wxConfigBase& config, bool loading) override
    {
        if (m_widgets)
            m_widgets(config, loading);
    }

private:
    WidgetPass m_widgets;
};

MV_NAMESPACE_END
