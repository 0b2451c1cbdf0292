// The pq and abc commands end to end on the real window, shown offscreen: the
// field texts set, a left button press and release delivered to the button
// through the application object as a user's click is, the result written to
// the panel. Two inputs alternate so that every
// iteration really changes the texts. The reference does the same with plain
// Qt widgets: two field texts, a click, a label text set from the click.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QWidget>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Wurzelix20.h"
#include "errors/Application.h"
#include "errors/ErrorReporting.h"
#include "numbers/FloatingPointSetting.h"
#include "numbers/NumberText.h"

namespace {

// Press and release in the middle of the button, sent through the
// application's notify like any mouse event the window system delivers.
void ClickOn(QWidget* button) {
    const QPointF centre = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(button, &release);
}

// Made once, and gone before the application object.
std::unique_ptr<TForm1> shownForm;

TForm1* ShownForm() {
    if (!shownForm) {
        shownForm = std::make_unique<TForm1>();
        shownForm->show();
        shownForm->activateWindow();
        if (!QTest::qWaitForWindowExposed(shownForm.get())) std::abort();
    }
    return shownForm.get();
}

struct PqInput {
    const char* p;
    const char* q;
};
struct AbcInput {
    const char* a;
    const char* b;
    const char* c;
};

constexpr std::array<PqInput, 2> kPqInputs{{{"-4", "3"}, {"2,5", "-1,5"}}};
constexpr std::array<AbcInput, 2> kAbcInputs{{{"2", "-8", "6"}, {"-0,5", "1,25", "3"}}};

// Ends the run if a command did not write the sentence, so a figure is never
// taken from a command that failed.
void ExpectSolved(const TPanel* panel) {
    if (!panel->Caption().startsWith(QStringLiteral("Es gibt zwei Lösungen"))) {
        std::fprintf(stderr, "unexpected panel text: %s\n", qPrintable(panel->Caption()));
        std::abort();
    }
}

// One command per iteration: the fields of one of the two inputs typed, the
// button clicked. Between typing and the click, and between two clicks, the
// loop paints; those paints are timed only in the repainted variant.
template <bool kRepaint, std::size_t kFields>
void TimeCommand(benchmark::State& state, const std::array<TEdit*, kFields>& fields,
                 const std::array<std::array<QString, kFields>, 2>& inputs, QWidget* button) {
    TForm1* form = ShownForm();
    const auto paint = [&] {
        if constexpr (kRepaint) {
            form->repaint();
        } else {
            state.PauseTiming();
            form->repaint();
            state.ResumeTiming();
        }
    };
    std::size_t turn = 0;
    for (auto _ : state) {
        const auto& input = inputs[turn++ & 1];
        for (std::size_t i = 0; i < kFields; ++i) fields[i]->SetText(input[i]);
        if constexpr (!kRepaint) paint();
        ClickOn(button);
        paint();
    }
    ExpectSolved(form->Anzeigepanel);
}

template <bool kRepaint>
void BM_PqCommand(benchmark::State& state) {
    TForm1* form = ShownForm();
    std::array<std::array<QString, 2>, 2> inputs;
    for (std::size_t i = 0; i < 2; ++i) {
        inputs[i] = {QString::fromUtf8(kPqInputs[i].p), QString::fromUtf8(kPqInputs[i].q)};
    }
    TimeCommand<kRepaint, 2>(state, {form->pEdit, form->qEdit}, inputs, form->PQButton);
}

template <bool kRepaint>
void BM_AbcCommand(benchmark::State& state) {
    TForm1* form = ShownForm();
    std::array<std::array<QString, 3>, 2> inputs;
    for (std::size_t i = 0; i < 2; ++i) {
        inputs[i] = {QString::fromUtf8(kAbcInputs[i].a), QString::fromUtf8(kAbcInputs[i].b),
                     QString::fromUtf8(kAbcInputs[i].c)};
    }
    TimeCommand<kRepaint, 3>(state, {form->aEdit, form->bEdit, form->cEdit}, inputs,
                             form->abcButton);
}

// Plain widgets of the same sizes: two fields, a button whose click sets a
// label to one of two sentences like the ones the solver writes.
template <bool kRepaint>
void BM_BareCommand(benchmark::State& state) {
    QWidget window;
    window.setGeometry(192, 104, 680, 486);
    auto* p = new QLineEdit(&window);
    p->setGeometry(192, 264, 100, 28);
    auto* q = new QLineEdit(&window);
    q->setGeometry(328, 264, 100, 28);
    auto* button = new QPushButton(QStringLiteral("&Mit PQ-Formel lösen"), &window);
    button->setGeometry(32, 328, 200, 33);
    auto* label = new QLabel(&window);
    label->setGeometry(32, 376, 625, 105);
    label->setAlignment(Qt::AlignCenter);
    const std::array<QString, 2> sentences{
        QStringLiteral("Es gibt zwei Lösungen. x1 ist 3 x2 ist 1"),
        QStringLiteral("Es gibt zwei Lösungen. x1 ist 0,5 x2 ist -3"),
    };
    std::size_t shown = 0;
    QObject::connect(button, &QPushButton::clicked, label,
                     [&] { label->setText(sentences[shown++ & 1]); });
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) std::abort();

    const std::array<std::array<QString, 2>, 2> texts{{
        {QStringLiteral("-4"), QStringLiteral("3")},
        {QStringLiteral("2,5"), QStringLiteral("-1,5")},
    }};
    std::size_t turn = 0;
    for (auto _ : state) {
        const auto& input = texts[turn++ & 1];
        p->setText(input[0]);
        q->setText(input[1]);
        if constexpr (!kRepaint) {
            // Between typing and the click the loop has painted the fields.
            state.PauseTiming();
            window.repaint();
            state.ResumeTiming();
        }
        ClickOn(button);
        if constexpr (kRepaint) {
            window.repaint();
        } else {
            // The loop paints between two clicks; that paint is timed in
            // the repainted variant only, which times every paint.
            state.PauseTiming();
            window.repaint();
            state.ResumeTiming();
        }
    }
}

BENCHMARK(BM_PqCommand<false>)->Name("BM_PqCommand");
BENCHMARK(BM_AbcCommand<false>)->Name("BM_AbcCommand");
BENCHMARK(BM_BareCommand<false>)->Name("BM_BareCommand");
BENCHMARK(BM_PqCommand<true>)->Name("BM_PqCommandRepainted");
BENCHMARK(BM_AbcCommand<true>)->Name("BM_AbcCommandRepainted");
BENCHMARK(BM_BareCommand<true>)->Name("BM_BareCommandRepainted");

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ResetFloatingPointState();
    TApplication app(argc, argv);
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        QApplication::setStyle(classic);
    }
    SetDecimalSeparator(',');
    SetErrorBoxPresenter([](const std::string& text, const std::string& caption) {
        std::fprintf(stderr, "error box \"%s\": %s\n", caption.c_str(), text.c_str());
        std::abort();
    });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shownForm.reset();
    return 0;
}
