// Start-up in the browser. The page keeps the loop: app->exec() hands it to
// the browser and never returns, and nothing on this function's stack
// survives that, so what lives as long as the program is made on the heap
// and stays there. Quitting ends the program for the page (Qt's loader then
// calls the page's onExit), which cannot close its tab.

#include <QtGui/private/qhighdpiscaling_p.h>
#include <emscripten/emscripten.h>

#include <QGuiApplication>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>
#include <exception>
#include <utility>
#include <vector>

#include "StartUp.h"
#include "Wurzelix20.h"
#include "controls/Fonts.h"
#include "controls/HighContrast.h"
#include "controls/ProgramIcon.h"
#include "errors/Application.h"
#include "errors/ErrorReporting.h"
#include "locale/LocaleWatch.h"
#include "locale/NumberFormatSettings.h"
#include "numbers/FloatingPointSetting.h"
#include "shell/KeyboardRules.h"

namespace {

// The page is the screen: the window sits in its middle, whatever place
// the stored layout gives, and moves there again when the page changes size.
void Centre(QWidget& form) {
    const QScreen* screen = form.screen();
    if (screen == nullptr) return;
    QRect frame = form.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    form.move(frame.topLeft() - form.frameGeometry().topLeft() + form.pos());
}

}  // namespace

// The page calls this when it changes size or is turned (wurzelix-page.js),
// with the factor that makes the window fit it now, relative to the one it
// was started with (QT_SCALE_FACTOR). Qt draws anew at the new factor, so the
// window stays sharp, and the screen's new size centres it again.
extern "C" EMSCRIPTEN_KEEPALIVE void WurzelixRescale(double factor) {
    // Qt keeps each window's size on the page, in CSS pixels, and gives it a
    // new size in its own: each window gets back the size it has, drawn at
    // the new factor, and the page's middle.
    std::vector<std::pair<QWidget*, QSize>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowHandle() != nullptr) {
            windows.emplace_back(widget, widget->windowHandle()->size());
        }
    }
    for (QScreen* screen : QGuiApplication::screens()) {
        QHighDpiScaling::setScreenFactor(screen, factor);
    }
    for (const auto& [widget, size] : windows) {
        widget->windowHandle()->resize(size);
        Centre(*widget);
    }
}

int RunWurzelix(int argc, char** argv, const std::function<void(TForm1&)>& afterShow) {
    ResetFloatingPointState();
    ReadNumberFormatSettings();
    // QApplication keeps a reference to the count.
    static int argumentCount = argc;
    return RunToLastResort([&] {
        auto* app = new TApplication(argumentCount, argv);
        if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
            QApplication::setStyle(classic);
        }
        QApplication::setWindowIcon(ProgramIcon());
        ScreenPixelsPerInch();
        new LocaleWatch(app);
        new HighContrastWatch(app);
        app->SetTitle(QStringLiteral("Wurzelix"));

        // "Programm beenden" closes the window; the program then ends, once
        // the click that closed it is over.
        QApplication::setQuitOnLastWindowClosed(false);
        QObject::connect(app, &QGuiApplication::lastWindowClosed, app,
                         [] { QTimer::singleShot(0, [] { emscripten_force_exit(0); }); });

        // Qt's wasm platform shows a window full-screen unless told
        // otherwise: the window keeps its size, as on the desktop.
        auto* form = new TForm1;
        form->showNormal();
        Centre(*form);
        // Activated later by the browser, Qt would give the focus to the
        // first control it made (the quit button): the focus goes to the
        // first tab stop first, as when the desktop activates the window.
        for (QObject* child : form->children()) {
            if (auto* keys = dynamic_cast<KeyboardRules*>(child)) keys->FocusFirstTabStop();
        }
        form->activateWindow();
        if (QScreen* screen = form->screen()) {
            QObject::connect(screen, &QScreen::availableGeometryChanged, form,
                             [form] { Centre(*form); });
        }
        if (afterShow) afterShow(*form);
        return app->exec();
    });
}
