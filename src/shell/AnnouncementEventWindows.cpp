/*
 * Turns each message into one accessibility event on the window itself.
 */
#include <QAccessible>

#include "AnnouncementEvent.h"

void SendAnnouncement(QWidget* window, QObject* announcer, const QString& message) {
    Q_UNUSED(announcer);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(window, message);
#else
    // The message travels inside the event as its new value.
    QAccessibleValueChangeEvent event(window, message);
#endif
    QAccessible::updateAccessibility(&event);
}
