#pragma once

#include <QRect>
#include <QScrollArea>
#include <QSize>
#include <QString>
#include <functional>

#include "Colors.h"

// The title bar and frame the layout's outer window size includes. Qt places
// the client area and leaves the frame to the window manager, so the outer
// size is turned into a client size with these fixed classic metrics.
struct FrameMetrics {
    int left;
    int top;  // title bar and upper frame
    int right;
    int bottom;
};
inline constexpr FrameMetrics kFrameMetrics{8, 31, 8, 8};

// A top-level window whose client area scrolls: a scroll bar appears when the
// area is narrower or lower than the extent of the controls, and goes when it
// is large enough again. The controls sit on Client().
class TForm : public QScrollArea {
    Q_OBJECT

  public:
    explicit TForm(QWidget* parent = nullptr);

    QWidget* Client() const { return client_; }

    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    // Outer place and size, frame included.
    void SetBounds(int left, int top, int width, int height);
    void SetColor(TColor color);

    // Told the name of each handler a button runs, just before it runs.
    using DispatchSpy = std::function<void(const QString& handlerName)>;
    void SetDispatchSpy(DispatchSpy spy) { dispatchSpy_ = std::move(spy); }
    void Dispatching(const char* handlerName) const {
        if (dispatchSpy_) dispatchSpy_(QString::fromLatin1(handlerName));
    }

    // Watches a control of the client area so the extent follows its size.
    void TrackExtent(QWidget* control);
    // The smallest size from the client's top left corner that holds every control.
    QSize Extent() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void UpdateExtent();

    QWidget* client_;
    DispatchSpy dispatchSpy_;
};
