/*
 * Watches the whole application for message boxes being shown and clicks the button the policy
 * picks for each.
 */
#include "host/app/MessageAnswerer.h"

#include <QAbstractButton>
#include <QCoreApplication>

MessageAnswerer::MessageAnswerer(Policy policy) : m_policy(std::move(policy))
{
    qApp->installEventFilter(this);
}

bool MessageAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = event->type() == QEvent::Show && !event->spontaneous() ? qobject_cast<QMessageBox*>(watched) : nullptr;
    if (!box)
        return false;
    // The policy is asked at once, while the box is certain to exist.
    const auto answer = [box, wanted = m_policy(*box)] {
        QAbstractButton* button = box->button(wanted) ? box->button(wanted) : box->button(QMessageBox::Ok);
        if (button)
            button->click();
        else
            box->reject();
    };
    // Queued, so that the box finishes showing first; Qt drops the call if the box is destroyed
    // before then.
    QMetaObject::invokeMethod(box, answer, Qt::QueuedConnection);
    return false;
}
