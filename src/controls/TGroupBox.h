#pragma once

#include <QString>
#include <QWidget>

#include "ControlColors.h"

// A thin etched frame with a caption at its top left that interrupts the frame.
// It can hold the focus (reached by the arrow keys) but shows no mark for it.
class TGroupBox : public QWidget, public TControlColors {
    Q_OBJECT

  public:
    explicit TGroupBox(QWidget* parent);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void ColorsChanged() override { update(); }

  private:
    QString caption_;
};
