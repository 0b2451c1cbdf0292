#pragma once

#include <QObject>

// Reads the number format settings again whenever the application is told that
// the desktop's regional settings changed.
class LocaleWatch : public QObject {
  public:
    explicit LocaleWatch(QObject* application);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QObject* application_;
};
