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
#include "errors/Application.h"
#include "numbers/FloatingPointSetting.h"
#include "numbers/NumberText.h"

namespace {

// Milliseconds for one key in the focused field, painting included.
double TimeKey(QWidget* field, Qt::Key key) {
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(field, key);
    QCoreApplication::processEvents();
    return clock.nsecsElapsed() / 1e6;
}

// A number text of exactly length characters: the head ("0," or "-0," for
// a number below one, "" or "-" for an integer), then zeros, then digits
// from a fixed generator. Up to about 4900 digits after the zeros the rounded
// reading still accepts it; the exact one works on every digit.
QString LongNumber(qsizetype length, qsizetype digits, std::uint64_t seed, const char* head) {
    QString text = QLatin1String(head);
    text.reserve(length);
    text += QString(length - text.size() - digits, QLatin1Char('0'));
    std::uint64_t state = seed;
    for (qsizetype i = 0; i < digits; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        // The first digit is not 0, so the number has exactly that many.
        const int digit = static_cast<int>((state >> 33) % (i == 0 ? 9 : 10)) + (i == 0 ? 1 : 0);
        text += QLatin1Char(static_cast<char>('0' + digit));
    }
    return text;
}

// Enter on the focused control of the filled form up to the panel's new text
// (or the box, which is then closed).
double TimeSolve(TForm1& form, QWidget* control, const char* what) {
    form.Anzeigepanel->SetCaption(QStringLiteral(" "));
    control->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QString box;
    QTimer::singleShot(0, [&] {
        if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box = shown->text().left(40);
            shown->button(QMessageBox::Ok)->click();
        }
    });
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(control, Qt::Key_Return);
    const double ms = clock.nsecsElapsed() / 1e6;
    std::printf("Enter to panel text, %s: %.1f ms: %s\n", what, ms,
                qPrintable(box.isEmpty() ? form.Anzeigepanel->Caption() : "box " + box));
    QCoreApplication::processEvents();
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

    // Every field holds the full size; the significant digits sit behind
    // leading zeros, as far as the rounded reading accepts them.
    const qsizetype size = static_cast<qsizetype>(kib) * 1024;
    // Below one: 4000 significant digits; integers: 300, and 150 where their
    // products must stay within the double range.
    constexpr qsizetype kFraction = 4000;
    constexpr qsizetype kInteger = 300;
    constexpr qsizetype kFactor = 150;
    form.pEdit->SetText(LongNumber(size, kFraction, 1, "-0,"));
    form.qEdit->SetText(LongNumber(size, kInteger, 2, "-"));
    double slowest = TimeSolve(form, form.pEdit, "pq, irrational");
    form.pEdit->SetText(LongNumber(size, kFraction, 3, "0,"));
    form.qEdit->SetText(LongNumber(size, kFraction, 4, "-0,"));
    slowest = std::max(slowest, TimeSolve(form, form.pEdit, "pq, both below one"));
    form.aEdit->SetText(LongNumber(size, kFactor, 5, ""));
    form.bEdit->SetText(LongNumber(size, kFraction, 6, "-0,"));
    form.cEdit->SetText(LongNumber(size, kFactor, 7, "-"));
    slowest = std::max(slowest, TimeSolve(form, form.abcButton, "abc, irrational"));
    form.aEdit->SetText(LongNumber(size, kFactor, 8, ""));
    form.bEdit->SetText(LongNumber(size, kFactor, 8, "-"));
    form.cEdit->SetText(LongNumber(size, kFraction, 9, "0,"));
    slowest = std::max(slowest, TimeSolve(form, form.abcButton, "abc, b = -a, c below one"));
    std::printf("slowest solve, Enter to panel text: %.1f ms\n", slowest);
    return 0;
}
