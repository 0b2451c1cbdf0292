#pragma once

#include <QObject>
#include <memory>

// Whether the system runs a high-contrast theme: Windows' SPI_GETHIGHCONTRAST
// (HighContrastWindows.cpp). Other systems have no such switch; their
// contrast schemes come as the palette, which the system colours follow
// already (HighContrastPosix.cpp: never).
bool SystemHighContrast();

// Keeps ThemeColorsOnly (Colors.h) as the system says: read at once, and
// again whenever the desktop says that a setting changed (WM_SETTINGCHANGE
// on Windows, where turning a high-contrast theme on or off sends it); a
// change recolours every control.
class HighContrastWatch : public QObject {
  public:
    explicit HighContrastWatch(QObject* application);
    ~HighContrastWatch() override;

    // The platform's own way of hearing the notice.
    class Listener;

  private:
    std::unique_ptr<Listener> listener_;
};
