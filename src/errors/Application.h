#pragma once

#include <QApplication>
#include <QString>

#include "ApplicationTitle.h"

// The application object. Its notify is the last net for an exception that
// escapes an event handler (see DispatchGuard.h), so that even then the error
// is reported and the loop goes on.
class TApplication : public QApplication {
  public:
    TApplication(int& argc, char** argv);

    // See ApplicationTitle.h.
    void SetTitle(const QString& title) { SetApplicationTitle(title); }
    static QString Title() { return ApplicationTitle(); }

    bool notify(QObject* receiver, QEvent* event) override;
};
