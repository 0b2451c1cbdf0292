#include <QImage>

#include "Form1Fixture.h"
#include "support/DarkPalette.h"

namespace {

// The desktop switches to a dark scheme while the window is open: Qt hands
// the new palette to the application, and every system colour follows it.
class DarkSchemeTest : public Form1Test {
  protected:
    void SetUp() override {
        Form1Test::SetUp();
        light = QApplication::palette();
        QApplication::setPalette(DarkPalette());
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        QApplication::setPalette(light);
        Form1Test::TearDown();
    }
    static QColor Shown(QWidget* control, QPoint at) {
        return control->grab().toImage().pixelColor(at * control->devicePixelRatioF());
    }
    QPalette light;
};

TEST_F(DarkSchemeTest, FieldsTurnDarkWithLightText) {
    const QPalette dark = DarkPalette();
    for (TEdit* edit : {form->aEdit, form->bEdit, form->cEdit, form->qEdit}) {
        EXPECT_EQ(edit->palette().color(QPalette::Base), dark.color(QPalette::Base))
            << edit->objectName().toStdString();
        EXPECT_EQ(edit->palette().color(QPalette::Text), dark.color(QPalette::Text));
    }
    EXPECT_EQ(form->pEdit->palette().color(QPalette::Base), dark.color(QPalette::HighlightedText));
    EXPECT_EQ(Shown(form->aEdit, QPoint(50, 14)), dark.color(QPalette::Base));
    EXPECT_EQ(Shown(form->Anzeigepanel, QPoint(5, 5)), dark.color(QPalette::Button));
    EXPECT_EQ(Shown(form->Titel, QPoint(0, 0)), dark.color(QPalette::Button));
}

TEST_F(DarkSchemeTest, FilledFieldsAreTheDarkSchemesGrey) {
    Type(form->pEdit, QStringLiteral("2"));
    Type(form->qEdit, QStringLiteral("-3"));
    Click(form->PQButton);
    // A quarter of the way from the dark field (35, 38, 41) to the light text
    // (252, 252, 252): 89.25, 91.5 and 93.75, the fractions dropped.
    const QColor grey(89, 91, 93);
    EXPECT_EQ(form->aEdit->palette().color(QPalette::Base), grey);
    EXPECT_EQ(Shown(form->aEdit, QPoint(80, 14)), grey);
}

// The title and the warning keep their fixed colours on any scheme.
TEST_F(DarkSchemeTest, TitleAndWarningKeepTheirFixedColours) {
    Click(form->HilfeButton);
    EXPECT_EQ(form->Anzeigepanel->FontColor(), clRed);
    const QImage title = form->Titel->grab().toImage();
    bool navySeen = false;
    for (int y = 0; y < title.height() && !navySeen; ++y) {
        for (int x = 0; x < title.width() && !navySeen; ++x) {
            navySeen = title.pixelColor(x, y) == QColor(0, 0, 128);
        }
    }
    EXPECT_TRUE(navySeen);
}

// Switching back gives the light scheme's colours again.
TEST_F(DarkSchemeTest, SwitchingBackRestoresTheLightFields) {
    QApplication::setPalette(light);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->aEdit->palette().color(QPalette::Base), light.color(QPalette::Base));
    EXPECT_EQ(Shown(form->aEdit, QPoint(50, 14)), light.color(QPalette::Base));
}

}  // namespace
