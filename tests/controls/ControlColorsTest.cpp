#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <memory>

#include "controls/TBitBtn.h"
#include "controls/TEdit.h"
#include "controls/TGroupBox.h"
#include "controls/TLabel.h"
#include "controls/TPanel.h"

namespace {

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Shows the control, lets it paint, and counts the paints that one change of
// colour causes.
template <typename Control>
class ControlColorsTest : public ::testing::Test {
  protected:
    ControlColorsTest() : control(std::make_unique<Control>(nullptr)) {
        control->resize(120, 40);
        control->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(control.get()));
        control->installEventFilter(&counter);
        Settle();
    }
    void Settle() {
        QApplication::processEvents();
        counter.paints = 0;
    }
    template <typename Change>
    int PaintsAfter(Change change) {
        Settle();
        change();
        QApplication::processEvents();
        return counter.paints;
    }

    std::unique_ptr<Control> control;
    PaintCounter counter;
};

using ControlClasses = ::testing::Types<TLabel, TPanel, TGroupBox, TBitBtn, TEdit>;

// CTest names each row by its class, e.g. "...Repaints<TLabel>"; a name
// generator of our own would defeat CMake's parsing of typed suites.
TYPED_TEST_SUITE(ControlColorsTest, ControlClasses);

// Every control follows one rule: setting the colour it has changes nothing
// (no repaint), a new colour is kept and shown.
TYPED_TEST(ControlColorsTest, AnUnchangedColourChangesNothingANewOneRepaints) {
    auto& control = *this->control;
    const TColor background = control.Color();
    const TColor text = control.FontColor();
    EXPECT_EQ(text, clWindowText);
    EXPECT_EQ(this->PaintsAfter([&] { control.SetColor(background); }), 0);
    EXPECT_EQ(this->PaintsAfter([&] { control.SetFontColor(text); }), 0);
    EXPECT_GE(this->PaintsAfter([&] { control.SetColor(clInactiveCaptionText); }), 1);
    EXPECT_EQ(control.Color(), clInactiveCaptionText);
    EXPECT_GE(this->PaintsAfter([&] { control.SetFontColor(clRed); }), 1);
    EXPECT_EQ(control.FontColor(), clRed);
}

}  // namespace
