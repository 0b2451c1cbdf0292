#include <QEvent>

#include "LocaleWatch.h"
#include "NumberFormatSettings.h"

// Qt sends the application a locale notice when the desktop's settings change.
class LocaleWatch::Listener : public QObject {
  public:
    explicit Listener(QObject* application) : application_(application) {
        application_->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The notice is also passed on to every widget; read once, for the
        // application's own.
        if (watched == application_ && event->type() == QEvent::LocaleChange)
            ReadNumberFormatSettings();
        return QObject::eventFilter(watched, event);
    }

  private:
    QObject* application_;
};

LocaleWatch::LocaleWatch(QObject* application)
    : QObject(application), listener_(std::make_unique<Listener>(application)) {}

LocaleWatch::~LocaleWatch() = default;
