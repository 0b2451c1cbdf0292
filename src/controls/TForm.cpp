#include "TForm.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

namespace {

// The client area paints itself in the window's colour, looked up at paint time.
class ClientArea : public QWidget {
  public:
    explicit ClientArea(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
    }
    TColor color = clBtnFace;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), ResolveColor(color, palette()));
    }
};

// Built as a scroll area, the form would read to a screen reader as a plain
// filler; it is the program's window and must read as one (a frame on AT-SPI).
QAccessibleInterface* FormAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("TForm") || !object->isWidgetType()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

TForm::TForm(QWidget* parent) : QScrollArea(parent), client_(new ClientArea(this)) {
    static const bool accessibleAsWindow = (QAccessible::installFactory(FormAccessible), true);
    Q_UNUSED(accessibleAsWindow);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(client_);
}

void TForm::SetBounds(int left, int top, int width, int height) {
    resize(width - kFrameMetrics.left - kFrameMetrics.right,
           height - kFrameMetrics.top - kFrameMetrics.bottom);
    move(left, top);
}

void TForm::SetColor(TColor color) {
    static_cast<ClientArea*>(client_)->color = color;
    client_->update();
}

void TForm::TrackExtent(QWidget* control) {
    control->installEventFilter(this);
    UpdateExtent();
}

QSize TForm::Extent() const {
    QRect extent(0, 0, 0, 0);
    for (const QObject* child : client_->children()) {
        if (const auto* control = qobject_cast<const QWidget*>(child)) {
            extent = extent.united(QRect(QPoint(0, 0), control->geometry().bottomRight()));
        }
    }
    return extent.isEmpty() ? QSize(0, 0) : QSize(extent.right() + 1, extent.bottom() + 1);
}

void TForm::UpdateExtent() {
    client_->setMinimumSize(Extent());
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move) UpdateExtent();
    return QScrollArea::eventFilter(watched, event);
}

void TForm::keyPressEvent(QKeyEvent* event) {
    // Keys that no control took do nothing; in particular they do not scroll.
    event->ignore();
}
