// The reference for start-up time and memory: a plain Qt Widgets window with
// the same 25 widgets at the same places and nothing else. It ends as soon as
// its first frame has been painted; in the browser it stays, so that the
// time from a key to its drawn effect can be taken too (bench/web): Enter in
// a field writes a short sentence into the bottom panel, as the program
// writes its answer there.

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>

namespace {

class Window : public QWidget {
#ifndef __EMSCRIPTEN__
  protected:
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
#endif
};

template <typename Widget>
Widget* Place(QWidget* parent, int left, int top, int width, int height, const QString& text = {}) {
    auto* widget = new Widget(parent);
    widget->setGeometry(left, top, width, height);
    if constexpr (std::is_base_of_v<QLineEdit, Widget>) {
        widget->setText(text);
    } else if constexpr (std::is_base_of_v<QFrame, Widget> && !std::is_base_of_v<QLabel, Widget>) {
        widget->setFrameShape(QFrame::Panel);
    } else {
        widget->setText(text);
    }
    return widget;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __EMSCRIPTEN__
    // exec() hands the loop to the browser and never comes back, and main's
    // frame is gone then: what the loop uses lives on the heap.
    static int arguments = argc;
    auto* app = new QApplication(arguments, argv);
    auto* heapWindow = new Window;
    Window& window = *heapWindow;
#else
    QApplication application(argc, argv);
    QApplication* app = &application;
    Window window;
#endif
    // The program's own widget style: the default one would draw gradients and
    // load a bold face for the group box title, work the program never does.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        QApplication::setStyle(classic);
    }
    window.setWindowTitle(QStringLiteral("Form1"));
    window.setGeometry(192, 104, 680, 486);

    Place<QLabel>(&window, 104, 40, 502, 52, QStringLiteral("Wurzelix 2.0"));
    Place<QLabel>(&window, 32, 96, 4, 20);
    Place<QLabel>(&window, 32, 120, 4, 20);
    Place<QPushButton>(&window, 0, 0, 180, 25, QStringLiteral("&Programm beenden"));
    Place<QPushButton>(&window, 180, 0, 180, 25, QStringLiteral("&Hilfe"));
    Place<QPushButton>(&window, 360, 0, 180, 25, QStringLiteral("&Programminfo"));
    auto* group =
        new QGroupBox(QStringLiteral("hier bitte die Koeffizienten eingeben für"), &window);
    group->setGeometry(32, 168, 625, 145);
    Place<QLabel>(group, 168, 40, 22, 20, QStringLiteral("a ="));
    Place<QLabel>(group, 304, 40, 22, 20, QStringLiteral("b ="));
    Place<QLabel>(group, 440, 40, 21, 20, QStringLiteral("c ="));
    Place<QLabel>(group, 16, 64, 45, 16, QStringLiteral("oder für"));
    Place<QLabel>(group, 440, 104, 166, 16, QStringLiteral("wobei   p = b/a   und   q = c/a"));
    Place<QLabel>(group, 168, 104, 22, 20, QStringLiteral("p ="));
    Place<QLabel>(group, 304, 104, 22, 20, QStringLiteral("q ="));
    Place<QLineEdit>(group, 192, 32, 100, 28);
    Place<QLineEdit>(group, 328, 32, 100, 28);
    Place<QLineEdit>(group, 464, 32, 100, 28);
    Place<QFrame>(group, 8, 88, 153, 35);
    Place<QFrame>(group, 8, 24, 153, 35);
    Place<QLineEdit>(group, 192, 96, 100, 28);
    auto* lastField = Place<QLineEdit>(group, 328, 96, 100, 28);
    Place<QPushButton>(&window, 32, 328, 200, 33, QStringLiteral("&Mit PQ-Formel lösen"));
    Place<QPushButton>(&window, 240, 328, 200, 33, QStringLiteral("&Mit ABC-Formel lösen"));
    Place<QPushButton>(&window, 456, 328, 200, 33, QStringLiteral("&Werte zurücksetzen"));
    auto* answer = Place<QLabel>(&window, 32, 376, 625, 105);
    answer->setFrameShape(QFrame::Panel);
    QObject::connect(lastField, &QLineEdit::returnPressed, answer, [answer] {
        answer->setText(QStringLiteral("Die Lösungen sind x1 = 1 und x2 = -3."));
    });

    window.show();
    return app->exec();
}
