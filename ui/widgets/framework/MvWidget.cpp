/*
 * Pairs one AddWidget in the constructor with one RemoveWidget in the destructor; a null mediator
 * skips both.
 */
#include "ui/widgets/framework/MvWidget.h"

#include "ui/widgets/framework/MvWidgetMediator.h"

MV_NAMESPACE_BEGIN

MvWidget::MvWidget(MvWidgetMediator* mediator) : m_mediator(mediator)
{
    if (m_mediator)
        m_mediator->AddWidget(this);
}

// Pure virtual in the header, yet the body is required because every derived destructor calls it.
MvWidget::~MvWidget()
{
    if (m_mediator)
        m_mediator->RemoveWidget(this);
}

MV_NAMESPACE_END
