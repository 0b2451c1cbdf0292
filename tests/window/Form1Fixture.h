#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "Wurzelix20.h"
#include "errors/ErrorReporting.h"

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

struct ShownBox {
    QString text;
    QString caption;
};

// The real window, shown and active, with a spy on which handler each button
// ran. Error boxes are recorded instead of shown.
class Form1Test : public ::testing::Test {
  protected:
    void SetUp() override {
        SetErrorBoxPresenter([this](const std::string& text, const std::string& caption) {
            boxes.push_back({QString::fromStdString(text), QString::fromStdString(caption)});
        });
        form = std::make_unique<TForm1>();
        form->SetDispatchSpy([this](const QString& handler) { ran << handler; });
        form->show();
        form->activateWindow();
        if (WindowsBecomeActive()) {
            ASSERT_TRUE(WaitForActive(form.get()));
        } else {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        }
    }

    void TearDown() override {
        SetErrorBoxPresenter([](const std::string& text, const std::string& caption) {
            ADD_FAILURE() << "unexpected error box \"" << caption << "\": " << text;
        });
    }

    // Types into a field as a user would: Tab-style focus selects the whole
    // text, so the typing replaces it.
    void Type(TEdit* edit, const QString& text) {
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Delete);
        } else {
            QTest::keyClicks(edit, text);
        }
    }
    void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

    QWidget* Control(const QString& name) const { return form->findChild<QWidget*>(name); }
    // The control with the keyboard focus. A window that is never activated
    // has none; there it is the control that gets the focus on activation.
    QWidget* FocusWidget() const {
        return WindowsBecomeActive() ? QApplication::focusWidget() : form->focusWidget();
    }
    QString Focused() const {
        const QWidget* focused = FocusWidget();
        return focused ? focused->objectName() : QStringLiteral("(none)");
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = FocusWidget();
        QTest::keyClick(target ? target : form.get(), key, modifiers);
    }

    // A compositor without a seat (weston's headless backend) never activates
    // a window, and no window there gets the keyboard focus; its test runs
    // say so.
    static bool WindowsBecomeActive() {
        return !qEnvironmentVariableIsSet("WURZELIX_TEST_NO_SEAT");
    }
    // On Wayland the compositor, not the program, activates a window, and Qt
    // cannot wait for that itself (qWaitForWindowActive only waits until the
    // window is shown there). The window is active once it is also the one
    // with the keyboard, and the control that takes the focus then has it.
    static bool WaitForActive(QWidget* window) {
        return QTest::qWaitForWindowExposed(window) && QTest::qWaitFor([window] {
                   return window->isActiveWindow() &&
                          QGuiApplication::focusWindow() == window->windowHandle() &&
                          (window->focusWidget() == nullptr ||
                           QApplication::focusWidget() == window->focusWidget());
               });
    }

    std::unique_ptr<TForm1> form;
    QStringList ran;
    std::vector<ShownBox> boxes;
};
