#pragma once
// A view of the studio: it receives the session's notifications (every one
// does nothing by default) and registers with the widget mediator for as
// long as it lives. The mediator must outlive it.

#include "session/MvSessionNotifications.h"

MV_NAMESPACE_BEGIN

class MvWidgetMediator;

class MvWidget : public MvSessionNotifications
{
public:
    // A null mediator: the widget receives nothing through a mediator.
    explicit MvWidget(MvWidgetMediator* mediator);
    MvWidget(const MvWidget&) = delete;
    MvWidget& operator=(const MvWidget&) = delete;
    ~MvWidget() override = 0;

    MvWidgetMediator* GetMediator() const { return m_mediator; }

private:
    MvWidgetMediator* m_mediator;
};

MV_NAMESPACE_END
