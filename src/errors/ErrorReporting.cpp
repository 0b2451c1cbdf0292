#include "ErrorReporting.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <cstdio>
#include <exception>
#include <string_view>
#include <utility>
#include <vector>

#include "ApplicationTitle.h"
#include "CodeLocation.h"
#include "numbers/FloatingPointSetting.h"

namespace {

ErrorBoxPresenter& Presenter() {
    static ErrorBoxPresenter presenter;
    return presenter;
}

// While the box is open nothing else of the program takes input, whichever way
// the input arrives (the platform's own modality does not hold back events
// sent straight to a widget).
class InputBlocker : public QObject {
  public:
    explicit InputBlocker(const QWidget* box) : box_(box) { qApp->installEventFilter(this); }
    ~InputBlocker() override { qApp->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!IsInput(event->type())) return false;
        const auto* widget = qobject_cast<const QWidget*>(receiver);
        return widget != nullptr && widget->window() != box_;
    }

  private:
    static bool IsInput(QEvent::Type type) {
        switch (type) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::Wheel:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
                return true;
            default:
                return false;
        }
    }

    const QWidget* box_;
};

void ShowRealErrorBox(const std::string& text, const std::string& caption) {
    // Remember where the user was: the box takes activation and focus, and both
    // go back when it closes.
    QPointer<QWidget> activeWindow = QApplication::activeWindow();
    QPointer<QWidget> focusWidget = QApplication::focusWidget();

    QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                    QMessageBox::Ok, activeWindow);
    box.setTextFormat(Qt::PlainText);  // a typed "<b>" is text, never markup
    box.setWindowModality(Qt::ApplicationModal);
    {
        const InputBlocker blocker(&box);
        box.exec();
    }

    if (activeWindow) {
        activeWindow->activateWindow();
    }
    if (focusWidget) {
        focusWidget->setFocus(Qt::ActiveWindowFocusReason);
    }
}

constexpr std::size_t kLongestShownFieldText = 200;
constexpr std::size_t kShownHead = 100;
constexpr std::size_t kShownTail = 50;
constexpr std::string_view kEllipsis = " \u2026 ";

bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// Byte offsets where the characters of a UTF-8 text begin (a stray byte counts as one).
std::vector<std::size_t> CharacterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 0 || StartsCharacter(text[i])) starts.push_back(i);
    }
    return starts;
}

// A box holding a pasted megabyte would take seconds to appear and be wider
// than any screen: a long field text is shown by its two ends.
std::string ShownMessage(const Exception& error) {
    const auto* conversion = dynamic_cast<const EConvertError*>(&error);
    // No text of at most that many bytes has more characters.
    if (conversion == nullptr || conversion->FieldText().size() <= kLongestShownFieldText) {
        return error.Message();
    }
    const std::string_view field = conversion->FieldText();
    const std::vector<std::size_t> starts = CharacterStarts(field);
    if (starts.size() <= kLongestShownFieldText) return error.Message();
    std::string shortened(field.substr(0, starts[kShownHead]));
    shortened.append(kEllipsis);
    shortened.append(field.substr(starts[starts.size() - kShownTail]));
    return ConversionMessage(shortened);
}

}  // namespace

std::string ErrorBoxText(const std::string& message) {
    std::string text = message;
    if (!text.empty() &&
        static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) {
        text += '.';
    }
    return text;
}

void SetErrorBoxPresenter(ErrorBoxPresenter presenter) {
    Presenter() = std::move(presenter);
}

void ShowErrorBox(const Exception& error) {
    const std::string text = ErrorBoxText(ShownMessage(error));
    const std::string caption = ApplicationTitle().toStdString();
    if (Presenter()) {
        Presenter()(text, caption);
    } else {
        ShowRealErrorBox(text, caption);
    }
}

void ReportEscapedError(const Exception& error) {
    // A pressed button or a drag in progress ends before the box appears.
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
    if (dynamic_cast<const EAbort*>(&error) != nullptr) {
        return;
    }
    ShowErrorBox(error);
}

std::string LastResortText(const Exception& error) {
    const CodeLocation location = LocateCode(error.Address(), "wurzelix");
    char where[32];
    std::snprintf(where, sizeof where, "%08lX",
                  static_cast<unsigned long>(location.offset & 0xFFFFFFFFu));

    std::string text = "Exception ";
    text += error.ClassName();
    text += " in module ";
    text += location.module;
    text += " at ";
    text += where;
    text += ".\n";
    text += error.Message();
    if (!error.Message().empty() && error.Message().back() != '.') {
        text += '.';
    }
    return text;
}

void ShowLastResortBox(const Exception& error) {
    const std::string text = LastResortText(error);
    if (Presenter()) {
        Presenter()(text, "Application Error");
        return;
    }
    if (QApplication::instance() == nullptr) {
        std::fprintf(stderr, "Application Error: %s\n", text.c_str());
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

namespace {

int EndAfterLastResort(const Exception& error) {
    ResetFloatingPointState();
    ShowLastResortBox(error);
    return 1;
}

}  // namespace

int RunToLastResort(const std::function<int()>& body) {
    try {
        return body();
    } catch (const Exception& error) {
        return EndAfterLastResort(error);
    } catch (const std::exception& error) {
        return EndAfterLastResort(Exception(error.what()));
    } catch (...) {
        return EndAfterLastResort(Exception("Unknown error"));
    }
}
