#pragma once

#include <QString>
#include <QWidget>

#include "Colors.h"

// A thin etched frame with a caption at its top left that interrupts the frame.
// It can hold the focus (reached by the arrow keys) but shows no mark for it.
class TGroupBox : public QWidget {
    Q_OBJECT

  public:
    explicit TGroupBox(QWidget* parent);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    void SetFontColor(TColor color);
    void SetColor(TColor color);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
    TColor fontColor_ = clWindowText;
    TColor color_ = clBtnFace;
};
