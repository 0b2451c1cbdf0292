#pragma once

#include <QObject>
#include <memory>

// Reads the number format settings again whenever the desktop says that its
// regional settings changed: Qt's locale notice on X11 and Wayland
// (LocaleWatchPosix.cpp), WM_SETTINGCHANGE and "TaskbarCreated" on Windows
// (LocaleWatchWindows.cpp).
class LocaleWatch : public QObject {
  public:
    explicit LocaleWatch(QObject* application);
    ~LocaleWatch() override;

    // The platform's own way of hearing the notice.
    class Listener;

  private:
    std::unique_ptr<Listener> listener_;
};
