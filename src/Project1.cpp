// Wurzelix: start-up and the end of the program.

#include <QStyleFactory>

#include "Wurzelix20.h"
#include "numbers/NumberText.h"
#include "shell/Application.h"
#include "shell/FloatingPointSetting.h"
#include "shell/Fonts.h"
#include "shell/LocaleWatch.h"
#include "shell/ProgramIcon.h"

int main(int argc, char** argv) {
    ResetFloatingPointState();
    ReadNumberFormatSettings();
    TApplication app(argc, argv);
    // The classic raised and sunken look of the edit fields.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        QApplication::setStyle(classic);
    }
    QApplication::setWindowIcon(ProgramIcon());
    ScreenPixelsPerInch();
    LocaleWatch localeWatch(&app);

    app.SetTitle(QStringLiteral("Wurzelix"));

    TForm1 Form1;
    // Qt on this desktop gives no start-up request to open maximised or
    // minimised, so the window always opens normal, at its stored place.
    Form1.show();
    Form1.activateWindow();
    app.exec();
    return 0;
}
