#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>

#include "Colors.h"
#include "ControlColors.h"
#include "HighContrast.h"

bool SystemHighContrast() {
    HIGHCONTRASTW setting{};
    setting.cbSize = sizeof setting;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof setting, &setting, 0) != 0 &&
           (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

// Windows sends every top-level window WM_SETTINGCHANGE when a high-contrast
// theme is turned on or off, and WM_SYSCOLORCHANGE with the theme's colours.
// The filter sees either before Qt does, so the palette that Qt then hands
// out is resolved with the new setting.
class HighContrastWatch::Listener : public QAbstractNativeEventFilter {
  public:
    Listener() {
        Follow();
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~Listener() override {
        if (QCoreApplication* application = QCoreApplication::instance())
            application->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "windows_generic_MSG") return false;
        const UINT number = static_cast<const MSG*>(message)->message;
        if (number == WM_SETTINGCHANGE || number == WM_SYSCOLORCHANGE) Follow();
        return false;
    }

  private:
    static void Follow() {
        const bool on = SystemHighContrast();
        if (on == ThemeColorsOnly()) return;
        SetThemeColorsOnly(on);
        RecolorAllControls();
    }
};

HighContrastWatch::HighContrastWatch(QObject* application)
    : QObject(application), listener_(std::make_unique<Listener>()) {}

HighContrastWatch::~HighContrastWatch() = default;
