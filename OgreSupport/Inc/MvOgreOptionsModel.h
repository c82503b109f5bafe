#pragma once
// The renderer options dialog without its window: the four corner colours
// of the background gradient and the three switches, Apply's enabling, and
// the settings it sends to the studio.

#include <cstdint>
#include <functional>

#include "session/MvPreviewRecords.h"

MV_NAMESPACE_BEGIN

class MvOgreOptionsModel
{
public:
    static constexpr int32_t kDialogId = 10006;
    static constexpr const char* kTitle = "Renderer Options";
    enum Id : int32_t
    {
        kRestoreDefaultsId = 6245,
        kCornerListId = 6246,
        kChangeColourId = 6247
    };
    // The corner list's rows, in index order.
    static const char* const kCornerNames[4];

    // Starts from the defaults.
    explicit MvOgreOptionsModel(std::function<void(const MvRendererSettings&)> send = {});

    // Corners: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left;
    // other indices read as red and write nothing.
    MvRgbaColour GetColourForIndex(int32_t index) const;
    void SetColourForIndex(int32_t index, const MvRgbaColour& colour);

    void Load(const MvRendererSettings& settings);
    MvRendererSettings ToSettings() const;

    bool useSolidWireframe = true;
    bool useGradientBackground = true;
    bool animateCameraTransitions = true;

    bool IsApplyEnabled() const { return m_applyEnabled; }
    void OnCheckBox() { m_applyEnabled = true; }
    // Whatever the colour chooser answered.
    void OnColourChosen(int32_t index, bool ok, const MvRgbaColour& colour);
    void OnRestoreDefaults();
    void OnApply();
    // OK sends once more; Cancel sends nothing.
    void OnOk() { Send(); }

private:
    void Send();

    std::function<void(const MvRendererSettings&)> m_send;
    MvRgbaColour m_colours[4];
    bool m_applyEnabled = false;
};

MV_NAMESPACE_END
