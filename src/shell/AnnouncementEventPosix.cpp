/*
 * Raises one accessibility event per message.
 */
#include <QAccessible>

#include "AnnouncementEvent.h"

void SendAnnouncement(QWidget* window, QObject* announcer, const QString& message) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    Q_UNUSED(announcer);
    QAccessibleAnnouncementEvent event(window, message);
#else
    Q_UNUSED(window);
    Q_UNUSED(message);
    // This event carries no text; the reader fetches it through LastMessage(), so Flush stores the
    // message before calling here.
    QAccessibleEvent event(announcer, QAccessible::ObjectShow);
#endif
    QAccessible::updateAccessibility(&event);
}
