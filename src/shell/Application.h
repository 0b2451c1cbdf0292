#pragma once

#include <QApplication>
#include <QString>

// The application object: holds the application title (what the desktop shows
// for the program and what captions the error box). Its notify is the last net
// for an exception that escapes an event handler (see DispatchGuard.h), so that
// even then the error is reported and the loop goes on.
class TApplication : public QApplication {
  public:
    TApplication(int& argc, char** argv);

    // Sets the name the desktop shows (taskbar, task switcher). Deliberately not
    // the display name: Qt would append that to every window title.
    void SetTitle(const QString& title);
    static QString Title();

    bool notify(QObject* receiver, QEvent* event) override;
};
