/*
 * Keeps the title in Qt's application name and wraps event delivery in RunGuarded.
 */
#include "Application.h"

#include <exception>

#include "DispatchGuard.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void TApplication::SetTitle(const QString& title) {
    QCoreApplication::setApplicationName(title);
}

QString TApplication::Title() {
    return QCoreApplication::applicationName();
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    // When a handler throws, the assignment is skipped, so notify returns false.
    RunGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
