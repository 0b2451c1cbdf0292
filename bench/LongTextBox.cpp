// How long a pasted long text takes: the paste itself (Ctrl+V from the
// clipboard), the key that runs the pq command up to the error box on screen,
// and single keys in the field afterwards. Then numbers of that many digits
// in every field, solved exactly: Enter up to the sentence in the panel, for
// irrational and for rational solutions. Prints milliseconds; run offscreen
// or on a display. The argument is the text size in KiB (default 1024).

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "Wurzelix20.h"
#include "numbers/NumberText.h"
#include "shell/Application.h"
#include "shell/FloatingPointSetting.h"

namespace {

// Milliseconds for one key in the focused field, painting included.
double TimeKey(QWidget* field, Qt::Key key) {
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(field, key);
    QCoreApplication::processEvents();
    return clock.nsecsElapsed() / 1e6;
}

// "0," and digits from a fixed generator: a number below one with no pattern.
QString LongNumber(qsizetype digits, std::uint64_t seed, bool negative) {
    QString text = QStringLiteral(negative ? "-0," : "0,");
    text.reserve(digits + 3);
    std::uint64_t state = seed;
    for (qsizetype i = 0; i < digits; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        text += QLatin1Char(static_cast<char>('0' + (state >> 33) % 10));
    }
    return text;
}

// Enter in the focused field of the filled form up to the panel's new text.
double TimeSolve(TForm1& form, QWidget* field, const char* what) {
    form.Anzeigepanel->SetCaption(QStringLiteral(" "));
    field->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(field, Qt::Key_Return);
    const double ms = clock.nsecsElapsed() / 1e6;
    std::printf("Enter to panel text, %s: %.1f ms: %s\n", what, ms,
                qPrintable(form.Anzeigepanel->Caption()));
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    const int kib = argc > 1 ? std::atoi(argv[1]) : 1024;
    ResetFloatingPointState();
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("Wurzelix"));
    SetDecimalSeparator(',');
    TForm1 form;
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);

    QGuiApplication::clipboard()->setText(QString(kib * 1024, QLatin1Char('7')) +
                                          QStringLiteral("x"));
    form.pEdit->setFocus(Qt::TabFocusReason);
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(form.pEdit, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    const double pasteMs = clock.nsecsElapsed() / 1e6;
    std::printf("field holds %lld characters\n", static_cast<long long>(form.pEdit->Text().size()));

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
    const double enterMs = clock.nsecsElapsed() / 1e6;

    const double endMs = TimeKey(form.pEdit, Qt::Key_End);
    const double backspaceMs = TimeKey(form.pEdit, Qt::Key_Backspace);
    const double typeMs = TimeKey(form.pEdit, Qt::Key_5);
    const double leftMs = TimeKey(form.pEdit, Qt::Key_Left);
    std::printf("paste %d KiB into the field (Ctrl+V): %.1f ms\n", kib, pasteMs);
    std::printf("Enter to error box shown: %.1f ms (box closed after %.1f ms)\n", boxMs, enterMs);
    std::printf("one key in the field: End %.1f ms, Backspace %.1f ms, 5 %.1f ms, Left %.1f ms\n",
                endMs, backspaceMs, typeMs, leftMs);

    const qsizetype digits = static_cast<qsizetype>(kib) * 1024;
    form.pEdit->SetText(LongNumber(digits, 1, false));
    form.qEdit->SetText(LongNumber(digits, 2, true));
    double slowest = TimeSolve(form, form.pEdit, "pq, two irrational solutions");
    form.qEdit->SetText(QStringLiteral("0"));
    slowest = std::max(slowest, TimeSolve(form, form.pEdit, "pq, q = 0, rational solutions"));
    form.aEdit->SetText(LongNumber(digits, 3, false));
    form.bEdit->SetText(LongNumber(digits, 4, false));
    form.cEdit->SetText(LongNumber(digits, 5, true));
    slowest = std::max(slowest, TimeSolve(form, form.abcButton, "abc, two irrational solutions"));
    form.pEdit->SetText(LongNumber(digits, 6, false));
    form.qEdit->SetText(LongNumber(digits, 6, false));
    slowest = std::max(slowest, TimeSolve(form, form.pEdit, "pq, no solution"));
    std::printf("slowest solve, Enter to panel text: %.1f ms\n", slowest);
    return 0;
}
