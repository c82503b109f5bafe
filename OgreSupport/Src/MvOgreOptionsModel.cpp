/*
 * Keeps the state behind the options dialog free of any user interface: corner colours, switches
 * and whether Apply is enabled. Load and ToSettings convert from and to MvRendererSettings, and
 * Send passes the result to the function given at construction.
 */
#include "OgreSupport/Inc/MvOgreOptionsModel.h"

#include "OgreSupport/Inc/MvDefaultRendererSettings.h"

MV_NAMESPACE_BEGIN

const char* const MvOgreOptionsModel::kCornerNames[4] = {"Top Left", "Top Right", "Bottom Right", "Bottom Left"};

MvOgreOptionsModel::MvOgreOptionsModel(std::function<void(const MvRendererSettings&)> send) : m_send(std::move(send))
{
    Load(MvDefaultRendererSettings());
}

MvRgbaColour MvOgreOptionsModel::GetColourForIndex(int32_t index) const
{
    // An index outside 0 to 3, such as the -1 of an empty selection, gives red here and is ignored
    // by SetColourForIndex.
    if (index < 0 || index > 3)
        return MvRgbaColour(255, 0, 0);
    return m_colours[index];
}

void MvOgreOptionsModel::SetColourForIndex(int32_t index, const MvRgbaColour& colour)
{
    if (index >= 0 && index <= 3)
        m_colours[index] = colour;
}

void MvOgreOptionsModel::Load(const MvRendererSettings& settings)
{
    // The order runs clockwise, so index 2 is bottom right. kCornerNames and ToSettings depend on
    // the same order.
    m_colours[0] = settings.topLeft;
    m_colours[1] = settings.topRight;
    m_colours[2] = settings.bottomRight;
    m_colours[3] = settings.bottomLeft;
    useSolidWireframe = settings.useSolidWireframe;
    useGradientBackground = settings.useBackgroundGradient;
    animateCameraTransitions = settings.animateCameraTransitions;
}

MvRendererSettings MvOgreOptionsModel::ToSettings() const
{
    return MvRendererSettings(m_colours[0], m_colours[1], m_colours[2], m_colours[3], useSolidWireframe,
                              useGradientBackground, animateCameraTransitions);
}

void MvOgreOptionsModel::OnColourChosen(int32_t index, bool ok, const MvRgbaColour& colour)
{
    if (ok)
        SetColourForIndex(index, colour);
    m_applyEnabled = true;
}

void MvOgreOptionsModel::OnRestoreDefaults()
{
    Load(MvDefaultRendererSettings());
    m_applyEnabled = true;
}

void MvOgreOptionsModel::OnApply()
{
    Send();
    m_applyEnabled = false;
}

void MvOgreOptionsModel::Send()
{
    // Calling an empty std::function would throw, so a model without one sends nothing.
    if (m_send)
        m_send(ToSettings());
}

MV_NAMESPACE_END
