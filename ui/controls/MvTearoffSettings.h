#pragma once
// The tear-offs' part of the settings file: for each registered tear-off
// the group named after it with "IsTorn", "Top", "Left", "Width",
// "Height", "AlwaysOnTop", "Minimized" and "Maximized". A pane stored as
// torn off floats again at its stored rectangle, brought wholly onto the
// nearest monitor when it lies partly or wholly off today's screen.

#include <functional>
#include <vector>

#include "app/MvStudioOptions.h"
#include "ui/controls/MvFrameOnScreen.h"

MV_NAMESPACE_BEGIN

void MvWriteTearoffSettings(wxConfigBase& config);
void MvReadTearoffSettings(wxConfigBase& config, const std::vector<MvMonitorArea>& monitors);

// The stored rectangle moved onto the nearest monitor's work area (a
// size not stored stays so); the default position when none was stored or
// no monitor is known.
wxRect MvKeepFrameOnScreen(const wxPoint& position, const wxSize& size, const std::vector<MvMonitorArea>& monitors);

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
