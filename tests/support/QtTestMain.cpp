// GoogleTest main for tests that need a QApplication. Runs offscreen, pins the
// locale, and turns any error box that a test did not expect into a failure
// instead of a dialog waiting for a person.

#include <gtest/gtest.h>

#include <QLocale>
#include <cstdlib>

#include "numbers/NumberText.h"
#include "shell/Application.h"
#include "shell/ErrorReporting.h"
#include "numbers/FloatingPointSetting.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    ResetFloatingPointState();
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("Wurzelix"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SetDecimalSeparator(',');
    SetErrorBoxPresenter([](const std::string& text, const std::string& caption) {
        ADD_FAILURE() << "unexpected error box \"" << caption << "\": " << text;
    });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
