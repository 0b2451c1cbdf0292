#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <array>
#include <functional>

#include "ButtonKinds.h"
#include "ControlColors.h"

// A push button with a picture left of its caption. The caption is kept and
// painted here rather than given to QAbstractButton::setText, which would
// register an Alt shortcut; the window's keyboard rules handle mnemonics.
class TBitBtn : public QPushButton, public TControlColors {
    Q_OBJECT

  public:
    explicit TBitBtn(QWidget* parent);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    TBitBtnKind Kind() const { return kind_; }
    void SetKind(TBitBtnKind kind);

    void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    // Runs the click handler inside the dispatch guard; the focus stays where it is.
    void Click();

    // Armed: the focused button, or, while no button of the window has the
    // focus, every default button. An armed button shows a dark frame.
    bool IsArmed() const;

  signals:
    // Sent as soon as the command a click ran is over, also when it failed:
    // then before its error box opens.
    void CommandOver();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void ColorsChanged() override;

  private:
    void PaintLook(QPainter& painter, bool pressed, bool armed, bool focused) const;
    void ForgetLooks();

    // Every click repaints the button twice (down, then up), so each look
    // it has shown is kept, by pressed, armed and focused, until something
    // it is drawn from changes.
    std::array<QPixmap, 8> looks_;
    QString caption_;
    TBitBtnKind kind_ = TBitBtnKind::bkNone;
    std::function<void()> onClick_;
};
