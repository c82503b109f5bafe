#pragma once
// The broadcaster of the session's notifications to the views: each
// notification goes to every registered widget except its sender and null
// entries, in registration order. The count and the entry are read again at
// every step, so a widget added during a broadcast receives it later in the
// same broadcast and one removed further on receives nothing.
//
// The session passes every notification here after its own handling
// (MvStudioSession::SetForwarder).

#include <cstdint>

#include "runtime/core/MvArray.h"
#include "ui/widgets/framework/MvWidget.h"

MV_NAMESPACE_BEGIN

class MvWidgetMediator : public MvWidget
{
public:
    MvWidgetMediator() : MvWidget(nullptr) {}
    ~MvWidgetMediator() override = default;

    // No duplicate check: a widget added twice receives everything twice.
    void AddWidget(MvWidget* widget) { m_widgets.PushBack(widget); }
    // Removes the first entry equal to the widget; nothing when absent.
    void RemoveWidget(MvWidget* widget);
    uint32_t GetNumWidgets() const { return m_widgets.Length(); }

#define MV_DECLARE_FORWARDER(Name, Params, Args) void On##Name Params override;
    MV_SESSION_NOTIFICATIONS(MV_DECLARE_FORWARDER)
#undef MV_DECLARE_FORWARDER

private:
    MvArray<MvWidget*> m_widgets;  // not owned
};

MV_NAMESPACE_END
