#include "ModalBoxes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <string>
#include <utility>

namespace {

std::string Describe(const QWidget* window) {
    std::string text = window->metaObject()->className();
    text += " \"" + window->windowTitle().toStdString() + "\"";
    if (const auto* box = qobject_cast<const QMessageBox*>(window)) {
        text += ": " + box->text().toStdString();
    }
    return text;
}

// A dialog leaves its event loop only through done(); another modal window
// is hidden.
void Close(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->done(QDialog::Rejected);
    } else {
        window->close();
        window->hide();
    }
}

}  // namespace

// Looks for a modal window each time a window is shown, in the event loop
// that runs next (a box's own, for a box), and, while a box is expected, also
// every 20 ms, so that a box that never comes fails at its deadline. No timer
// runs otherwise: with one, every pass of a suite's event loop asks the clock,
// which costs much where the clock is faked (the package's second build runs
// under faketime).
class ModalBoxWatch : public QObject {
  public:
    static ModalBoxWatch& Instance() {
        static QPointer<ModalBoxWatch> watch;
        if (!watch) watch = new ModalBoxWatch(qApp);
        return *watch;
    }

    void Expect(ExpectedModalBox* box) {
        expected = box;
        if (box != nullptr) {
            timer_.start(20);
        } else {
            timer_.stop();
        }
    }
    ExpectedModalBox* expected = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            QMetaObject::invokeMethod(this, &ModalBoxWatch::Look, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    explicit ModalBoxWatch(QObject* parent) : QObject(parent) {
        connect(&timer_, &QTimer::timeout, this, &ModalBoxWatch::Look);
        qApp->installEventFilter(this);
    }

    void Look() {
        if (reading_) return;  // the reader waits in a nested event loop
        QWidget* const modal = QApplication::activeModalWidget();
        ExpectedModalBox* const e = expected;
        if (e != nullptr && !e->seen_ && !e->missed_ &&
            std::chrono::steady_clock::now() > e->deadline_) {
            e->missed_ = true;
            ADD_FAILURE() << "no modal box within " << e->allowed_.count() << " ms";
        }
        if (modal == nullptr) return;
        const QPointer<QWidget> window = modal;
        if (e != nullptr && !e->seen_ && !e->missed_) {
            e->seen_ = true;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                reading_ = true;
                e->read_(*box);
                reading_ = false;
            } else {
                ADD_FAILURE() << "expected a message box, got " << Describe(modal);
            }
        } else if (e == nullptr) {
            ADD_FAILURE() << "unexpected modal window " << Describe(modal);
        } else if (e->missed_) {
            ADD_FAILURE() << "modal window after the deadline " << Describe(modal);
        } else {
            ADD_FAILURE() << "modal window after the expected one " << Describe(modal);
        }
        if (window && window->isVisible()) Close(window);
    }

    QTimer timer_;
    bool reading_ = false;
};

void CloseUnexpectedModalBoxes() {
    ModalBoxWatch::Instance();
}

ExpectedModalBox::ExpectedModalBox(Reader read, std::chrono::milliseconds deadline)
    : read_(std::move(read)),
      deadline_(std::chrono::steady_clock::now() + deadline),
      allowed_(deadline) {
    ModalBoxWatch& watch = ModalBoxWatch::Instance();
    if (watch.expected != nullptr) ADD_FAILURE() << "two modal boxes expected at once";
    watch.Expect(this);
}

ExpectedModalBox::~ExpectedModalBox() {
    ModalBoxWatch::Instance().Expect(nullptr);
    if (!seen_ && !missed_) ADD_FAILURE() << "no modal box appeared";
}
