/*
 * Both functions go straight to Qt's static application name, so no second copy exists.
 */
#include "ApplicationTitle.h"

#include <QCoreApplication>

void SetApplicationTitle(const QString& title) {
    QCoreApplication::setApplicationName(title);
}

QString ApplicationTitle() {
    return QCoreApplication::applicationName();
}
