// Shows the window as the program does, solves p = 2, q = -3 in it and saves
// what it shows as a PNG. With --dark the desktop palette is a dark scheme,
// as a dark desktop would hand it to Qt. Used by tools/screenshots.

#include <QApplication>
#include <QPixmap>
#include <QStyleFactory>
#include <QTest>
#include <cstdio>
#include <cstring>

#include "Wurzelix20.h"
#include "controls/ProgramIcon.h"
#include "errors/Application.h"
#include "locale/NumberFormatSettings.h"
#include "numbers/FloatingPointSetting.h"
#include "support/DarkPalette.h"

int main(int argc, char** argv) {
    const bool dark = argc == 3 && std::strcmp(argv[1], "--dark") == 0;
    if (argc != 2 && !dark) {
        std::fprintf(stderr, "usage: %s [--dark] output.png\n", argv[0]);
        return 2;
    }
    ResetFloatingPointState();
    ReadNumberFormatSettings();
    TApplication app(argc, argv);
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        QApplication::setStyle(classic);
    }
    QApplication::setWindowIcon(ProgramIcon());
    app.SetTitle(QStringLiteral("Wurzelix"));

    TForm1 form;
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) return 1;
    if (dark) QApplication::setPalette(DarkPalette());

    form.pEdit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(form.pEdit, QStringLiteral("2"));
    form.qEdit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(form.qEdit, QStringLiteral("-3"));
    QTest::keyClick(form.qEdit, Qt::Key_Return);
    QApplication::processEvents();
    return form.grab().save(QString::fromLocal8Bit(argv[argc - 1])) ? 0 : 1;
}
