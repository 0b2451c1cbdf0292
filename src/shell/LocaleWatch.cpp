#include "LocaleWatch.h"

#include <QEvent>

#include "NumberFormatSettings.h"

LocaleWatch::LocaleWatch(QObject* application) : QObject(application), application_(application) {
    application_->installEventFilter(this);
}

bool LocaleWatch::eventFilter(QObject* watched, QEvent* event) {
    // The notice is also passed on to every widget; read once, for the application's own.
    if (watched == application_ && event->type() == QEvent::LocaleChange)
        ReadNumberFormatSettings();
    return QObject::eventFilter(watched, event);
}
