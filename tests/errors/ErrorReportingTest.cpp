#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <string>
#include <vector>

#include "errors/DispatchGuard.h"
#include "errors/ErrorReporting.h"
#include "numbers/ErrorKinds.h"
#include "support/ModalBoxes.h"

namespace {

struct ShownBox {
    std::string text;
    std::string caption;
};

// Records every box instead of showing it.
class ErrorReportingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetErrorBoxPresenter([this](const std::string& text, const std::string& caption) {
            shown.push_back({text, caption});
        });
    }
    void TearDown() override {
        SetErrorBoxPresenter([](const std::string& text, const std::string& caption) {
            ADD_FAILURE() << "unexpected error box \"" << caption << "\": " << text;
        });
    }
    std::vector<ShownBox> shown;
};

TEST(ErrorBoxTextTest, FullStopRule) {
    struct Case {
        std::string message;
        std::string text;
    };
    const Case cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"ends with a stop.", "ends with a stop."},
        {"a question?", "a question?."},
        {"a colon:", "a colon:."},
        {"digit 7", "digit 7."},
        {"paren)", "paren)"},
        {"blank ", "blank "},
        {"bang!", "bang!"},
        {"minus-", "minus-"},
        {"slash/", "slash/."},  // "/" is 47, just above "."
        {"tab\t", "tab\t"},
        {"", ""},
        {"umlaut \xC3\xB6", "umlaut \xC3\xB6."},  // judged by a byte above "."
        {"'50%' is not a valid floating point value", "'50%' is not a valid floating point value."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorBoxText(c.message), c.text) << c.message;
    }
}

TEST_F(ErrorReportingTest, GuardShowsTheErrorOnceWithTheApplicationTitle) {
    bool afterThrow = false;
    RunGuarded([&] {
        throw EConvertError("abc");
        afterThrow = true;
    });
    EXPECT_FALSE(afterThrow);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "'abc' is not a valid floating point value.");
    EXPECT_EQ(shown[0].caption, "Wurzelix");
}

std::string ExpectedMessage(const std::string& field) {
    return "'" + field + "' is not a valid floating point value";
}

// Texts up to 200 characters are shown whole; a longer one by its first 100 and
// last 50 characters. The error itself keeps the whole text and message.
TEST_F(ErrorReportingTest, LongFieldTextIsShownByItsTwoEnds) {
    const std::string emoji = "\xF0\x9F\x98\x80";  // one character, four bytes
    std::string head;
    for (int i = 0; i < 100; ++i) head += (i % 10 == 0) ? emoji : std::string(1, 'a' + i % 26);
    const std::string tail(50, 'z');
    struct Case {
        std::string field;
        std::string shown;
    };
    const std::string twoHundred = head + std::string(50, 'm') + tail;
    const Case cases[] = {
        {twoHundred, twoHundred},
        {head + std::string(51, 'm') + tail, head + " \xE2\x80\xA6 " + tail},
        {head + std::string(1000000, 'm') + tail, head + " \xE2\x80\xA6 " + tail},
    };
    for (const Case& c : cases) {
        shown.clear();
        std::string keptMessage;
        std::string keptField;
        RunGuarded([&] {
            try {
                throw EConvertError(c.field);
            } catch (const EConvertError& error) {
                keptMessage = error.Message();
                keptField = error.FieldText();
                throw;
            }
        });
        EXPECT_EQ(keptMessage, ExpectedMessage(c.field));
        EXPECT_EQ(keptField, c.field);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, ExpectedMessage(c.shown) + ".");
    }
}

// Whatever a field held reaches the box byte for byte, and nothing in it acts
// as a format or as markup.
TEST_F(ErrorReportingTest, HostileFieldTextsReachTheBoxUnchanged) {
    const std::string fields[] = {
        "50%",          "%s%s%s%n%n",           "'quoted' \"double\"", std::string("nul\0byte", 8),
        "\x01\x1B[31m", "\xE2\x80\x8F\xD7\x90", "\xFF\xFE invalid",    "<b>bold</b>&amp;",
    };
    for (const std::string& field : fields) {
        shown.clear();
        RunGuarded([&] { throw EConvertError(field); });
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, ExpectedMessage(field) + ".");
    }
}

TEST_F(ErrorReportingTest, AbortIsDroppedSilently) {
    class EMyAbort : public EAbort {
      public:
        using EAbort::EAbort;
    };
    RunGuarded([] { throw EAbort("never shown"); });
    RunGuarded([] { throw EMyAbort("derived, never shown"); });
    EXPECT_TRUE(shown.empty());
}

TEST_F(ErrorReportingTest, ForeignExceptionsAreCaughtToo) {
    RunGuarded([] { throw std::runtime_error("boom"); });
    RunGuarded([] { throw 42; });
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "boom.");
}

// The last net only: this handler breaks the rule that our handlers catch
// their own errors, so its exception unwinds through QApplication::notify
// before TApplication::notify catches it. All this checks is that even then the
// program reports the error once and goes on; the commands' own guard is
// checked in GuardedClickTest.
TEST_F(ErrorReportingTest, LastNetReportsAnErrorThatEscapedAnUnguardedHandler) {
    class Throwing : public QObject {
      protected:
        bool event(QEvent* event) override {
            if (event->type() == QEvent::User) {
                throw EZeroDivide();
            }
            return QObject::event(event);
        }
    } receiver;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &event);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Floating point division by zero.");
}

TEST_F(ErrorReportingTest, LastResortTextNamesKindModuleAndAddress) {
    const std::string text = LastResortText(EOverflow());
    // "Exception EOverflow in module <file> at 0123ABCD.\nFloating point overflow."
    ASSERT_EQ(text.rfind("Exception EOverflow in module ", 0), 0u) << text;
    const auto at = text.find(" at ");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(text.find('/'), std::string::npos) << "module name without folder";
    const std::string address = text.substr(at + 4, 8);
    EXPECT_EQ(address.find_first_not_of("0123456789ABCDEF"), std::string::npos) << address;
    EXPECT_EQ(text.substr(at + 12), ".\nFloating point overflow.");
    // Its own full-stop rule: only a final "." is left alone.
    EXPECT_EQ(LastResortText(Exception("x)")).substr(LastResortText(Exception("x)")).find('\n')),
              "\nx).");
    EXPECT_EQ(LastResortText(Exception("")).back(), '\n');
}

// The real box, read and closed as soon as it is open: text, caption, icon,
// one OK button, application-modal, plain text (a typed "<b>" stays text).
TEST(RealErrorBoxTest, ShowsCriticalModalPlainTextBoxWithOk) {
    SetErrorBoxPresenter({});
    QWidget window;
    window.show();
    QMessageBox* seen = nullptr;
    QString text, title;
    int buttonCount = 0;
    {
        const ExpectedModalBox expected([&](QMessageBox& box) {
            seen = &box;
            text = seen->text();
            title = seen->windowTitle();
            buttonCount = static_cast<int>(seen->buttons().size());
            EXPECT_EQ(seen->icon(), QMessageBox::Critical);
            EXPECT_EQ(seen->textFormat(), Qt::PlainText);
            EXPECT_EQ(seen->windowModality(), Qt::ApplicationModal);
            EXPECT_NE(seen->button(QMessageBox::Ok), nullptr);
            seen->button(QMessageBox::Ok)->click();
        });
        RunGuarded([] { throw EConvertError("<b>50%</b>"); });
    }
    SetErrorBoxPresenter([](const std::string& t, const std::string& c) {
        ADD_FAILURE() << "unexpected error box \"" << c << "\": " << t;
    });
    ASSERT_NE(seen, nullptr) << "no modal box appeared";
    EXPECT_EQ(text, QStringLiteral("'<b>50%</b>' is not a valid floating point value."));
    EXPECT_EQ(title, QStringLiteral("Wurzelix"));
    EXPECT_EQ(buttonCount, 1);
}

}  // namespace
