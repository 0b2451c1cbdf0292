#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

// Hands a message to the screen readers, as the system's accessibility bridge
// in the Qt this is built with takes one. With Qt 6.8 and later that is an
// announcement on every system. Before, on Windows, a text value change of the
// window, which Qt's UI Automation bridge raises as a notification event that
// Narrator and NVDA speak at once (AnnouncementEventWindows.cpp); elsewhere
// the announcer's notification shown, which Orca reads out at once
// (AnnouncementEventPosix.cpp). In the browser, the page's live region
// (AnnouncementEventBrowser.cpp).
//   window: the window the message is of; announcer: the notification object.
void SendAnnouncement(QWidget* window, QObject* announcer, const QString& message);
