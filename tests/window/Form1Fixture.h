#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <memory>

#include "Wurzelix20.h"

// The real window, shown and active, with a spy on which handler each button ran.
class Form1Test : public ::testing::Test {
  protected:
    void SetUp() override {
        form = std::make_unique<TForm1>();
        form->SetDispatchSpy([this](const QString& handler) { ran << handler; });
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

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
};
