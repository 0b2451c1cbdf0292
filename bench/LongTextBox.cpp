// How long a pasted megabyte takes: into the field, and from the key that runs
// the pq command to the error box on screen. Prints milliseconds; run
// offscreen or on a display.

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "Wurzelix20.h"
#include "numbers/NumberText.h"
#include "shell/Application.h"
#include "shell/FloatingPointSetting.h"

int main(int argc, char** argv) {
    ResetFloatingPointState();
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("Wurzelix"));
    SetDecimalSeparator(',');
    TForm1 form;
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);

    const QString megabyte(1 << 20, QLatin1Char('7'));
    QElapsedTimer clock;
    clock.start();
    form.pEdit->setFocus();
    form.pEdit->SetText(megabyte + QStringLiteral("x"));
    QCoreApplication::processEvents();
    const double pasteMs = clock.nsecsElapsed() / 1e6;

    double boxMs = -1;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            (void)QTest::qWaitForWindowExposed(box);
            boxMs = clock.nsecsElapsed() / 1e6;
            std::printf("box text: %d characters, width %d px\n",
                        static_cast<int>(box->text().size()), box->width());
            box->button(QMessageBox::Ok)->click();
        }
    });
    clock.restart();
    QTest::keyClick(form.pEdit, Qt::Key_Return);
    const double typeMs = [&] {
        QElapsedTimer typing;
        typing.start();
        QTest::keyClick(form.pEdit, Qt::Key_End);
        QTest::keyClick(form.pEdit, Qt::Key_Backspace);
        QCoreApplication::processEvents();
        return typing.nsecsElapsed() / 1e6;
    }();
    std::printf("paste 1 MB into the field: %.1f ms\n", pasteMs);
    std::printf("Enter to error box shown: %.1f ms\n", boxMs);
    std::printf("one key in the 1 MB field: %.1f ms\n", typeMs);
    return 0;
}
