#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>

#include "shell/Announcer.h"

// The messages an announcer sends to screen readers while an object of this
// class listens.
class HeardMessages {
  public:
    explicit HeardMessages(TAnnouncer* announcer) {
        QObject::connect(announcer, &TAnnouncer::Announced, &listener_,
                         [this](const QString& message) { messages_ << message; });
    }

    // The messages so far, once the event loop has run what waits in it.
    QStringList Now() {
        QCoreApplication::sendPostedEvents();
        return messages_;
    }
    // The messages so far, while the running command has not ended.
    QStringList WithoutWaiting() const { return messages_; }

  private:
    QObject listener_;
    QStringList messages_;
};
