#include "ui/widgets/framework/MvWidgetMediator.h"

MV_NAMESPACE_BEGIN

void MvWidgetMediator::RemoveWidget(MvWidget* widget)
{
    const int32_t index = m_widgets.Find(widget);
    if (index >= 0)
        m_widgets.Remove(static_cast<uint32_t>(index));
}

// Every forwarder: skip the sender and null entries; the array may change
// while a receiver runs.
#define MV_DEFINE_FORWARDER(Name, Params, Args) \
    void MvWidgetMediator::On##Name Params \
    { \
        for (uint32_t i = 0; i < m_widgets.Length(); ++i) \
        { \
            MvWidget* widget = m_widgets[i]; \
            if (!widget || static_cast<MvNotificationSender>(widget) == sender) \
                continue; \
            widget->On##Name Args; \
        } \
    }
MV_SESSION_NOTIFICATIONS(MV_DEFINE_FORWARDER)
#undef MV_DEFINE_FORWARDER

MV_NAMESPACE_END
