/*
 * Sends LocaleChange events by hand and checks through DecimalSeparator whether a LocaleWatch made
 * on the application object has reacted.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "locale/LocaleWatch.h"
#include "numbers/NumberText.h"

namespace {

// The tests run in a German locale, whose decimal separator is ",".
TEST(LocaleWatch, ReadsTheSeparatorAgainWhenTheRegionalSettingsChange) {
    LocaleWatch watch(QCoreApplication::instance());
    // Differs from the locale's ",", so only a new reading can meet the expectation.
    SetDecimalSeparator('.');
    QEvent notice(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &notice);
    EXPECT_EQ(DecimalSeparator(), ',');
}

TEST(LocaleWatch, IgnoresTheNoticePassedOnToOtherObjects) {
    LocaleWatch watch(QCoreApplication::instance());
    SetDecimalSeparator('.');
    QObject other;
    QEvent notice(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&other, &notice);
    EXPECT_EQ(DecimalSeparator(), '.');
    // The setting outlives the test, so later ones find "," again.
    SetDecimalSeparator(',');
}

}  // namespace
