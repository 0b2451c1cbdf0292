/*
 * Changes the running form and checks how it follows: scroll bars and extent after a resize or a
 * longer message, field colours and text after a setter, visibility after a close or a click.
 * Where scroll bars or the extent are checked, pending events are processed first so that the
 * layout has settled. The closing tests also compare the handler names collected in ran with the
 * clicks made.
 */
#include <QImage>
#include <QScrollBar>

#include "Form1Fixture.h"

namespace {

// Qt reports a widget as visible only while its ancestors are shown too, so a true result needs
// the form on screen.
bool ScrollBarShown(const QScrollBar* bar) {
    return bar->isVisible();
}

TEST_F(Form1Test, ScrollBarsAppearWhenTheClientAreaIsSmallerThanTheLayout) {
    form->resize(500, 300);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ScrollBarShown(form->horizontalScrollBar()));
    EXPECT_TRUE(ScrollBarShown(form->verticalScrollBar()));

    // Wide enough for the 657 pixels of the layout but lower than its 481, so just the vertical
    // bar stays.
    form->resize(900, 300);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ScrollBarShown(form->horizontalScrollBar()));
    EXPECT_TRUE(ScrollBarShown(form->verticalScrollBar()));

    form->resize(680, 486);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ScrollBarShown(form->horizontalScrollBar()));
    EXPECT_FALSE(ScrollBarShown(form->verticalScrollBar()));
}

TEST_F(Form1Test, AMessageLabelReachingFurtherRightWidensTheExtent) {
    form->Anzeigelabel1->SetCaption(QString(120, u'x'));
    QCoreApplication::processEvents();
    const int right = 32 + form->Anzeigelabel1->width();
    // The caption's width depends on the font. Without this guard a narrow one could fit the
    // window, and the scroll bar check below would fail for the wrong reason.
    ASSERT_GT(right, 680);
    EXPECT_EQ(form->Extent(), QSize(right, 481));
    EXPECT_TRUE(ScrollBarShown(form->horizontalScrollBar()));

    // The extent must shrink again as well, back to 657 = 32 + 625, the right edge of the group
    // box and the result panel.
    form->Anzeigelabel1->SetCaption(QStringLiteral(" "));
    QCoreApplication::processEvents();
    EXPECT_EQ(form->Extent(), QSize(657, 481));
    EXPECT_FALSE(ScrollBarShown(form->horizontalScrollBar()));
}

TEST_F(Form1Test, AMessageLabelWithABlankIsAsLargeAsAnEmptyOne) {
    const QSize empty = form->Anzeigelabel1->size();
    form->Anzeigelabel1->SetCaption(QStringLiteral(" "));
    EXPECT_EQ(form->Anzeigelabel1->size(), empty);
    EXPECT_EQ(form->Anzeigelabel2->size(), empty);
}

TEST_F(Form1Test, EditFieldsTakeTheirNewBackgroundAtOnce) {
    // The test platform's light palette: black text on white fields. The grey
    // of a filled field lies a quarter of the way from white to black:
    // 255 - 255 / 4 = 191.25, the fraction dropped.
    ASSERT_EQ(QApplication::palette().color(QPalette::Base), QColor(255, 255, 255));
    ASSERT_EQ(QApplication::palette().color(QPalette::Text), QColor(0, 0, 0));
    const QColor grey(191, 191, 191);
    form->aEdit->SetColor(clInactiveCaptionText);
    EXPECT_EQ(form->aEdit->palette().color(QPalette::Base), grey);
    const QImage shown = form->aEdit->grab().toImage();
    // The grabbed image is measured in device pixels, so the point is scaled by the pixel ratio.
    // The field is empty, so its middle shows bare background.
    EXPECT_EQ(shown.pixelColor(QPoint(50, 14) * form->aEdit->devicePixelRatioF()), grey);
    EXPECT_EQ(form->bEdit->palette().color(QPalette::Base), QColor(255, 255, 255));
    form->pEdit->SetColor(clWindow);
    EXPECT_EQ(form->pEdit->Color(), clWindow);
}

TEST_F(Form1Test, EditFieldsHaveNoLengthLimitAndKeepBlanks) {
    // Well beyond 32767 characters, the default limit of a QLineEdit, with a blank at both ends to
    // show that nothing is trimmed.
    const QString huge = QStringLiteral(" 1") + QString(100000, u'0') + QStringLiteral(" ");
    form->aEdit->SetText(huge);
    EXPECT_EQ(form->aEdit->Text(), huge);
}

}  // namespace

namespace {

// Every way of closing asks no question: the close request is simply granted.
TEST_F(Form1Test, ClosingTheWindowAsksNothing) {
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());
    // close() is called directly here, so no button handler may have run.
    EXPECT_TRUE(ran.isEmpty());
}

TEST_F(Form1Test, TheQuitButtonClosesTheWindowWhenClicked) {
    QTest::mouseClick(form->BeendenButton, Qt::LeftButton);
    EXPECT_EQ(ran, QStringList({"BeendenButtonClick"}));
    EXPECT_FALSE(form->isVisible());
}

TEST_F(Form1Test, OtherButtonsLeaveTheWindowOpen) {
    for (TBitBtn* button : {form->PQButton, form->abcButton, form->HilfeButton, form->InfoButton,
                            form->zuruecksetztenButton}) {
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Names are collected in click order, so this list must match the order of the loop above.
    EXPECT_EQ(ran, QStringList({"PQButtonClick", "abcButtonClick", "HilfeButtonClick",
                                "InfoButtonClick", "zuruecksetztenButtonClick"}));
    EXPECT_TRUE(form->isVisible());
}

}  // namespace
