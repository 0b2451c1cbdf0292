#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "controls/TBitBtn.h"
#include "errors/ErrorReporting.h"
#include "numbers/ErrorKinds.h"

namespace {

// A button that knows whether Qt's own handling of a mouse release (which
// emits the click) is still running: while it is, nothing has unwound
// through Qt's frames yet.
class WatchedButton : public TBitBtn {
  public:
    using TBitBtn::TBitBtn;
    bool insideQtRelease = false;

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Cleared on the way out however it is left, unwinding included.
        struct Inside {
            bool& flag;
            explicit Inside(bool& f) : flag(f) { flag = true; }
            ~Inside() { flag = false; }
        } inside(insideQtRelease);
        TBitBtn::mouseReleaseEvent(event);
    }
};

class GuardedClickTest : public ::testing::Test {
  protected:
    GuardedClickTest() : button(nullptr) {
        button.resize(100, 30);
        SetErrorBoxPresenter([this](const std::string& text, const std::string&) {
            shown.push_back(text);
            reportedInsideQtRelease.push_back(button.insideQtRelease);
        });
    }
    ~GuardedClickTest() override {
        SetErrorBoxPresenter([](const std::string& text, const std::string& caption) {
            ADD_FAILURE() << "unexpected error box \"" << caption << "\": " << text;
        });
    }

    WatchedButton button;
    std::vector<std::string> shown;
    std::vector<bool> reportedInsideQtRelease;
};

// The command's error is caught by the button itself: nothing reaches its caller.
TEST_F(GuardedClickTest, ClickCatchesAndReportsTheCommandsError) {
    bool afterThrow = false;
    button.SetOnClick([&] {
        throw EOverflow();
        afterThrow = true;
    });
    EXPECT_NO_THROW(button.Click());
    EXPECT_FALSE(afterThrow);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Floating point overflow.");
}

// A real mouse click: the error is reported while Qt's mouse release handling
// (and with it every Qt frame below the command) is still on the stack, so
// it never unwinds through a frame of Qt's.
TEST_F(GuardedClickTest, AnErrorOfAClickedCommandNeverCrossesQtsFrames) {
    button.show();
    button.SetOnClick([] { throw EConvertError("abc"); });
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "'abc' is not a valid floating point value.");
    EXPECT_EQ(reportedInsideQtRelease, std::vector<bool>{true});
    EXPECT_FALSE(button.insideQtRelease) << "the release handling ended normally";
}

}  // namespace
