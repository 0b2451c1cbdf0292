#include <QByteArray>
#include <QDir>
#include <QImage>

#include "Form1Fixture.h"
#include "controls/ControlColors.h"

namespace {

// Windows' "High Contrast Black" as Qt hands it on: black faces and fields,
// white text, cyan selection.
QPalette HighContrastBlack() {
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    QPalette palette(black, black);
    palette.setColor(QPalette::Base, black);
    for (const QPalette::ColorRole role :
         {QPalette::Text, QPalette::WindowText, QPalette::ButtonText, QPalette::Light,
          QPalette::Dark, QPalette::Shadow}) {
        palette.setColor(role, white);
    }
    palette.setColor(QPalette::Highlight, QColor(26, 235, 255));
    palette.setColor(QPalette::HighlightedText, black);
    return palette;
}

// A high-contrast theme is turned on while the window is open: the theme's
// colours come as the palette, and the watch (controls/HighContrast.h)
// turns ThemeColorsOnly on and recolours every control.
class HighContrastTest : public Form1Test {
  protected:
    void SetUp() override {
        Form1Test::SetUp();
        stored = QApplication::palette();
        QApplication::setPalette(HighContrastBlack());
        Switch(true);
    }
    void TearDown() override {
        QApplication::setPalette(stored);
        Switch(false);
        Form1Test::TearDown();
    }
    static void Switch(bool on) {
        SetThemeColorsOnly(on);
        RecolorAllControls();
        QCoreApplication::processEvents();
    }
    static QImage Shown(QWidget* control) { return control->grab().toImage(); }
    // Whether any pixel of the control is drawn so.
    static bool Shows(QWidget* control, bool (*drawn)(QColor)) {
        const QImage image = Shown(control);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (drawn(image.pixelColor(x, y))) return true;
            }
        }
        return false;
    }
    static bool White(QColor c) { return c == QColor(255, 255, 255); }
    static bool Navy(QColor c) { return c == QColor(0, 0, 128); }
    // Red, or red blended into the black face at a glyph's edge.
    static bool Reddish(QColor c) { return c.red() > c.green() + 64 && c.red() > c.blue() + 64; }
    static bool Bluish(QColor c) { return c.blue() > c.red() + 64 && c.blue() > c.green() + 64; }

    // p = 2, q = -3 solved (a, b, c filled and grey), then the help with its
    // red warning.
    void ShowEveryFixedColour() {
        Type(form->pEdit, QStringLiteral("2"));
        Type(form->qEdit, QStringLiteral("-3"));
        Click(form->PQButton);
        Click(form->HilfeButton);
        QCoreApplication::processEvents();
    }
    // For a look at it: the window saved where WURZELIX_SCREENSHOTS names.
    void Save(const char* name) {
        const QByteArray folder = qgetenv("WURZELIX_SCREENSHOTS");
        if (folder.isEmpty()) return;
        QDir().mkpath(QString::fromLocal8Bit(folder));
        EXPECT_TRUE(
            form->grab().save(QString::fromLocal8Bit(folder) + u'/' + QString::fromLatin1(name)));
    }
    QPalette stored;
};

TEST_F(HighContrastTest, TitleAndWarningTakeTheThemesTextColour) {
    ShowEveryFixedColour();
    Save("high-contrast-on.png");
    EXPECT_TRUE(Shows(form->Titel, White));
    EXPECT_FALSE(Shows(form->Titel, Bluish));
    EXPECT_TRUE(Shows(form->Anzeigepanel, White));
    EXPECT_FALSE(Shows(form->Anzeigepanel, Reddish));
}

TEST_F(HighContrastTest, FilledFieldsTakeTheThemesFieldColour) {
    ShowEveryFixedColour();
    for (TEdit* filled : {form->aEdit, form->bEdit, form->cEdit}) {
        EXPECT_EQ(filled->palette().color(QPalette::Base), QColor(0, 0, 0))
            << filled->objectName().toStdString();
        EXPECT_EQ(filled->palette().color(QPalette::Text), QColor(255, 255, 255));
        EXPECT_EQ(Shown(filled).pixelColor(QPoint(80, 14) * filled->devicePixelRatioF()),
                  QColor(0, 0, 0));
    }
}

// Off again, on the same dark colours: every colour as stored, the grey a
// quarter of the way from black to white.
TEST_F(HighContrastTest, TurnedOffTheStoredColoursComeBack) {
    Switch(false);
    ShowEveryFixedColour();
    EXPECT_TRUE(Shows(form->Titel, Navy));
    EXPECT_TRUE(Shows(form->Anzeigepanel, Reddish));
    EXPECT_EQ(form->aEdit->palette().color(QPalette::Base), QColor(63, 63, 63));
    QApplication::setPalette(stored);
    QCoreApplication::processEvents();
    Save("high-contrast-off.png");
}

}  // namespace
