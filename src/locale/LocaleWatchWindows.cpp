#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>

#include "LocaleWatch.h"
#include "NumberFormatSettings.h"

// Windows sends every top-level window WM_SETTINGCHANGE when the user changes
// the regional (or any other) settings, and "TaskbarCreated" when the taskbar
// starts anew; Qt turns neither into a locale notice, so the messages are
// read as they arrive, on the GUI thread between two commands.
class LocaleWatch::Listener : public QAbstractNativeEventFilter {
  public:
    Listener() : taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~Listener() override {
        if (QCoreApplication* application = QCoreApplication::instance())
            application->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "windows_generic_MSG") return false;
        const UINT number = static_cast<const MSG*>(message)->message;
        if (number == WM_SETTINGCHANGE || (taskbarCreated_ != 0 && number == taskbarCreated_))
            ReadNumberFormatSettings();
        return false;
    }

  private:
    UINT taskbarCreated_;
};

LocaleWatch::LocaleWatch(QObject* application)
    : QObject(application), listener_(std::make_unique<Listener>()) {}

LocaleWatch::~LocaleWatch() = default;
