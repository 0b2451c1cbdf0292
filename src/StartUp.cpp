// Start-up, the message loop and the end of the program.

#include "StartUp.h"

#include <QStyleFactory>
#include <exception>
#include <optional>

#include "Wurzelix20.h"
#include "controls/Fonts.h"
#include "controls/HighContrast.h"
#include "controls/ProgramIcon.h"
#include "errors/Application.h"
#include "errors/ErrorReporting.h"
#include "locale/LocaleWatch.h"
#include "locale/NumberFormatSettings.h"
#include "numbers/FloatingPointSetting.h"
#include "shell/StartState.h"

namespace {

// The window at its stored place and size, in the state the desktop asked for.
// Showing it activates it, unless it starts minimised to its taskbar button.
void ShowMainWindow(TForm1& form, StartState state) {
    switch (state) {
        case StartState::Maximized:
            form.showMaximized();
            form.activateWindow();
            break;
        case StartState::MinimizedWithoutActivating:
            form.setAttribute(Qt::WA_ShowWithoutActivating);
            form.showMinimized();
            form.setAttribute(Qt::WA_ShowWithoutActivating, false);
            break;
        case StartState::Normal:
            form.show();
            form.activateWindow();
            break;
    }
}

}  // namespace

int RunWurzelix(int argc, char** argv, const std::function<void(TForm1&)>& afterShow) {
    ResetFloatingPointState();
    ReadNumberFormatSettings();
    // Outside the body, so that the last-resort box still has the application.
    std::optional<TApplication> app;
    return RunToLastResort([&] {
        app.emplace(argc, argv);
        // The classic raised and sunken look of the edit fields.
        if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
            QApplication::setStyle(classic);
        }
        QApplication::setWindowIcon(ProgramIcon());
        QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Wurzelix"));
        ScreenPixelsPerInch();
        LocaleWatch localeWatch(&*app);
        HighContrastWatch highContrastWatch(&*app);

        app->SetTitle(QStringLiteral("Wurzelix"));

        TForm1 Form1;
        ShowMainWindow(Form1, RequestedStartState());
        if (afterShow) afterShow(Form1);
        app->exec();
        return 0;
    });
}
