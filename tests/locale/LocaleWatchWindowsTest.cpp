#include <gtest/gtest.h>
#include <windows.h>

#include <QCoreApplication>
#include <QWidget>

#include "locale/LocaleWatch.h"
#include "numbers/NumberText.h"

namespace {

// The tests run in a German locale (Wine's user locale from LANG), whose
// decimal symbol is ",". Windows sends the notices to every top-level window.
class LocaleWatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window_.show();
        SetDecimalSeparator('.');
    }
    void TearDown() override { SetDecimalSeparator(','); }

    void Send(UINT message, const wchar_t* area) {
        SendMessageW(reinterpret_cast<HWND>(window_.winId()), message, 0,
                     reinterpret_cast<LPARAM>(area));
    }

    LocaleWatch watch_{QCoreApplication::instance()};
    QWidget window_;
};

TEST_F(LocaleWatchTest, ReadsTheSeparatorAgainWhenTheRegionalSettingsChange) {
    Send(WM_SETTINGCHANGE, L"intl");
    EXPECT_EQ(DecimalSeparator(), ',');
}

TEST_F(LocaleWatchTest, ReadsTheSeparatorAgainWhenTheTaskbarStartsAnew) {
    Send(RegisterWindowMessageW(L"TaskbarCreated"), nullptr);
    EXPECT_EQ(DecimalSeparator(), ',');
}

TEST_F(LocaleWatchTest, IgnoresOtherMessages) {
    Send(WM_NULL, nullptr);
    Send(WM_TIMECHANGE, nullptr);
    EXPECT_EQ(DecimalSeparator(), '.');
}

}  // namespace
