// GoogleTest main for tests that need a QApplication. Runs offscreen, pins the
// locale, and turns any error box that a test did not expect into a failure
// instead of a dialog waiting for a person: a recorded one, and any real
// modal box that opens all the same.

#include <gtest/gtest.h>

#include <QLocale>
#include <QtGlobal>

#include "errors/Application.h"
#include "errors/ErrorReporting.h"
#include "numbers/FloatingPointSetting.h"
#include "numbers/NumberText.h"
#include "support/ModalBoxes.h"

int main(int argc, char** argv) {
#ifndef Q_OS_WIN
    // Windows has its own platform only (this Qt has no offscreen one there),
    // and takes its locale from the user's settings, not from LC_ALL. LC_ALL
    // wins over every other category; a caller's LANGUAGE would still give
    // Qt another list of the user's languages.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("LANGUAGE");
    qputenv("LC_ALL", "de_DE.UTF-8");
#endif
    ResetFloatingPointState();
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("Wurzelix"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SetDecimalSeparator(',');
    SetErrorBoxPresenter([](const std::string& text, const std::string& caption) {
        ADD_FAILURE() << "unexpected error box \"" << caption << "\": " << text;
    });
    CloseUnexpectedModalBoxes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
