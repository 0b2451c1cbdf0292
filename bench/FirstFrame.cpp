// The program's own start-up and window, ended once the window's first frame
// has been painted: timed as a whole process against bare_window.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include "StartUp.h"
#include "Wurzelix20.h"

namespace {

// Ends the loop after the first paint of any part of the window. The quit is
// queued, so the frame that paint belongs to is completed and flushed first.
class EndAfterFirstPaint : public QObject {
  public:
    explicit EndAfterFirstPaint(QWidget& window) : QObject(&window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !ending_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            ending_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

  private:
    QWidget& window_;
    bool ending_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    return RunWurzelix(
        argc, argv, [](TForm1& form) { qApp->installEventFilter(new EndAfterFirstPaint(form)); });
}
