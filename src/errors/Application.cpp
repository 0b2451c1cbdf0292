#include "Application.h"

#include "DispatchGuard.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    // The last net only (see DispatchGuard.h): the commands catch their own
    // errors, so whatever arrives here has already crossed Qt's frames.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}
