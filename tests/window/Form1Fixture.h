#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "Wurzelix20.h"
#include "shell/ErrorReporting.h"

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
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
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
    QString Focused() const {
        const QWidget* focused = QApplication::focusWidget();
        return focused ? focused->objectName() : QStringLiteral("(none)");
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : form.get(), key, modifiers);
    }

    std::unique_ptr<TForm1> form;
    QStringList ran;
    std::vector<ShownBox> boxes;
};
