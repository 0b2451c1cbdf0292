#include <QAccessible>
#include <QFontInfo>
#include <QFontMetrics>
#include <QScrollBar>

#include "Form1Fixture.h"
#include "controls/Colors.h"
#include "controls/TLabel.h"
#include "support/ExpectedFaces.h"

// A failed place reads as a place, not as the rectangle's bytes.
static void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}

namespace {

TEST_F(Form1Test, TitleBarReadsForm1AndTheApplicationIsWurzelix) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Wurzelix"));
    EXPECT_EQ(form->objectName(), QStringLiteral("Form1"));
}

// Screen readers take the window for the program's frame, not a plain area.
TEST_F(Form1Test, ReadsAsAWindowNamedForm1) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(form.get());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Window);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Form1"));
}

TEST_F(Form1Test, StartsWithTheCaretInAEdit) {
    EXPECT_EQ(Focused(), QStringLiteral("aEdit"));
}

TEST_F(Form1Test, FieldsMessagesAndResultStartEmpty) {
    for (TEdit* edit : {form->aEdit, form->bEdit, form->cEdit, form->pEdit, form->qEdit}) {
        EXPECT_EQ(edit->Text(), QString()) << edit->objectName().toStdString();
    }
    EXPECT_EQ(form->Anzeigelabel1->Caption(), QString());
    EXPECT_EQ(form->Anzeigelabel2->Caption(), QString());
    EXPECT_EQ(form->Anzeigepanel->Caption(), QString());
}

TEST_F(Form1Test, FieldColoursAtStart) {
    EXPECT_EQ(form->aEdit->Color(), clWindow);
    EXPECT_EQ(form->bEdit->Color(), clWindow);
    EXPECT_EQ(form->cEdit->Color(), clWindow);
    EXPECT_EQ(form->pEdit->Color(), clHighlightText);
    EXPECT_EQ(form->qEdit->Color(), clWindow);
    // The system colour of highlighted text is the palette's own role.
    EXPECT_EQ(form->pEdit->palette().color(QPalette::Base),
              QApplication::palette().color(QPalette::HighlightedText));
    EXPECT_EQ(form->Anzeigepanel->FontColor(), clWindowText);
}

TEST_F(Form1Test, CaptionsShowGermanLettersAndTheSuperscriptTwo) {
    EXPECT_EQ(form->Panel1->Caption(), QStringLiteral("x² + px + q = 0"));
    EXPECT_EQ(form->Panel2->Caption(), QStringLiteral("ax² + bx + c = 0"));
    EXPECT_EQ(form->GroupBox1->Caption(),
              QStringLiteral("hier bitte die Koeffizienten eingeben für"));
    EXPECT_EQ(form->Label6->Caption(), QStringLiteral("wobei   p = b/a   und   q = c/a"));
    EXPECT_EQ(form->PQButton->Caption(), QStringLiteral("&Mit PQ-Formel lösen"));
    EXPECT_EQ(form->zuruecksetztenButton->Caption(), QStringLiteral("&Werte zurücksetzen"));
    // The buttons hold no Qt text, so Qt registers no shortcut for them.
    for (TBitBtn* button : form->findChildren<TBitBtn*>()) EXPECT_TRUE(button->text().isEmpty());
}

struct Place {
    const char* name;
    int left, top, width, height;
};

// Every control but the labels and the edit fields (whose height follows the
// font) stands exactly at its stored place and size at 96 dpi.
void PrintTo(const Place& p, std::ostream* os) {
    *os << p.name;
}

class PlaceTest : public Form1Test, public ::testing::WithParamInterface<Place> {};

TEST_P(PlaceTest, StandsAtItsStoredPlace) {
    const Place p = GetParam();
    const QWidget* control = Control(QString::fromLatin1(p.name));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), QRect(p.left, p.top, p.width, p.height));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, PlaceTest,
    ::testing::Values(Place{"BeendenButton", 0, 0, 180, 25}, Place{"HilfeButton", 180, 0, 180, 25},
                      Place{"InfoButton", 360, 0, 180, 25}, Place{"GroupBox1", 32, 168, 625, 145},
                      Place{"Panel1", 8, 88, 153, 35}, Place{"Panel2", 8, 24, 153, 35},
                      Place{"PQButton", 32, 328, 200, 33}, Place{"abcButton", 240, 328, 200, 33},
                      Place{"zuruecksetztenButton", 456, 328, 200, 33},
                      Place{"Anzeigepanel", 32, 376, 625, 105}),
    [](const auto& info) { return std::string(info.param.name); });

// A font as the layout gives it: these are fixed by the layout and the font
// size rule, unlike the lines and advances a font engine measures for them.
struct Face {
    int pixelHeight;
    QFont::Weight weight;
    const char* family;

    QFont Font() const {
        QFont font(QString::fromLatin1(family));
        font.setPixelSize(pixelHeight);
        font.setWeight(weight);
        return font;
    }
};

// Where a control's size comes from.
enum class Sizing {
    Stored,     // the layout's width and height
    FitsText,   // a label: its one-line caption's advance (an empty one a blank's) by a line
    LinePlus8,  // an edit field: the layout's width by its font's line plus 8
};

struct TextPlace {
    const char* name;
    int left, top;
    Sizing sizing;
    int width, height;    // where stored
    const char* caption;  // UTF-8, what a label measures
    Face face;
};

void PrintTo(const TextPlace& p, std::ostream* os) {
    *os << p.name;
}

TextPlace Label(const char* name, int left, int top, const char* caption, Face face) {
    return {name, left, top, Sizing::FitsText, 0, 0, caption, face};
}
TextPlace Edit(const char* name, int left, int top, int width, Face face) {
    return {name, left, top, Sizing::LinePlus8, width, 0, nullptr, face};
}
TextPlace Stored(const char* name, int left, int top, int width, int height, Face face) {
    return {name, left, top, Sizing::Stored, width, height, nullptr, face};
}

// The size a control must have, measured here on the face the layout names;
// the rounding of a face's line differs between font engine releases (a 16-pixel
// Liberation Sans line is 18 pixels on one, 17 on the next), the rule does not.
QSize ExpectedSize(const TextPlace& p) {
    const QFontMetrics metrics(p.face.Font());
    switch (p.sizing) {
        case Sizing::Stored:
            return {p.width, p.height};
        case Sizing::FitsText: {
            const QString caption = QString::fromUtf8(p.caption);
            return {metrics.horizontalAdvance(caption.isEmpty() ? QStringLiteral(" ") : caption),
                    metrics.lineSpacing()};
        }
        case Sizing::LinePlus8:
            return {p.width, metrics.lineSpacing() + 8};
    }
    return {};
}

class TextPlaceTest : public Form1Test, public ::testing::WithParamInterface<TextPlace> {};

// Labels keep their left and top edges and take the size of their text; edit
// fields keep their width and are as high as their font's line plus 8.
TEST_P(TextPlaceTest, KeepsItsCornerAndFollowsItsFont) {
    const TextPlace p = GetParam();
    const QWidget* control = Control(QString::fromLatin1(p.name));
    ASSERT_NE(control, nullptr);
    if (p.sizing == Sizing::FitsText) {
        const auto* label = qobject_cast<const TLabel*>(control);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Caption(), QString::fromUtf8(p.caption));
    }
    EXPECT_EQ(control->geometry(), QRect(QPoint(p.left, p.top), ExpectedSize(p)));
    const QFontInfo font(control->font());
    EXPECT_EQ(font.pixelSize(), p.face.pixelHeight);
    EXPECT_EQ(font.weight(), p.face.weight);
    EXPECT_EQ(font.family(), ExpectedFamily(p.face.family));
}

constexpr const char* kSans = "Liberation Sans";
constexpr Face kTitleFace{37, QFont::Black, "Lato"};
constexpr Face kSans16{16, QFont::Normal, kSans};
constexpr Face kSans16Bold{16, QFont::Bold, kSans};
constexpr Face kSans13{13, QFont::Normal, kSans};

INSTANTIATE_TEST_SUITE_P(
    Controls, TextPlaceTest,
    ::testing::Values(
        Label("Titel", 104, 40, "Wurzelix 2.0", kTitleFace),
        Label("Anzeigelabel1", 32, 96, "", kSans16), Label("Anzeigelabel2", 32, 120, "", kSans16),
        Label("Label3", 168, 40, "a =", kSans16), Label("Label4", 304, 40, "b =", kSans16),
        Label("Label5", 440, 40, "c =", kSans16), Label("Label2", 16, 64, "oder für", kSans13),
        Label("Label6", 440, 104, "wobei   p = b/a   und   q = c/a", kSans13),
        Label("Label7", 168, 104, "p =", kSans16), Label("Label8", 304, 104, "q =", kSans16),
        Edit("aEdit", 192, 32, 100, kSans16), Edit("bEdit", 328, 32, 100, kSans16),
        Edit("cEdit", 464, 32, 100, kSans16), Edit("pEdit", 192, 96, 100, kSans16),
        Edit("qEdit", 328, 96, 100, kSans16), Stored("Panel1", 8, 88, 153, 35, kSans16Bold),
        Stored("Anzeigepanel", 32, 376, 625, 105, kSans16Bold),
        Stored("GroupBox1", 32, 168, 625, 145, kSans13),
        Stored("BeendenButton", 0, 0, 180, 25, kSans13),
        Stored("PQButton", 32, 328, 200, 33, kSans16)),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form1Test, ControlsSitInTheirContainers) {
    for (QWidget* inGroup :
         {static_cast<QWidget*>(form->aEdit), static_cast<QWidget*>(form->qEdit),
          static_cast<QWidget*>(form->Label3), static_cast<QWidget*>(form->Panel1)}) {
        EXPECT_EQ(inGroup->parentWidget(), form->GroupBox1);
    }
    EXPECT_EQ(form->PQButton->parentWidget(), form->Client());
}

TEST_F(Form1Test, TheClientAreaHoldsTheWholeLayoutWithoutScrollBars) {
    EXPECT_EQ(form->size(), QSize(680, 486));
    EXPECT_EQ(form->Extent(), QSize(657, 481));
    EXPECT_FALSE(form->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(form->verticalScrollBar()->isVisible());
}

struct Named {
    const char* control;
    const char* name;
};

void PrintTo(const Named& n, std::ostream* os) {
    *os << n.control;
}

class AccessibleNameTest : public Form1Test, public ::testing::WithParamInterface<Named> {};

TEST_P(AccessibleNameTest, ScreenReadersHearWhatIsShown) {
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(Control(QString::fromLatin1(GetParam().control)));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(GetParam().name));
}

// Fields are named by their letter alone; buttons by their caption as it reads.
INSTANTIATE_TEST_SUITE_P(
    Controls, AccessibleNameTest,
    ::testing::Values(Named{"aEdit", "a"}, Named{"bEdit", "b"}, Named{"cEdit", "c"},
                      Named{"pEdit", "p"}, Named{"qEdit", "q"},
                      Named{"BeendenButton", "Programm beenden"}, Named{"HilfeButton", "Hilfe"},
                      Named{"InfoButton", "Programminfo"}, Named{"PQButton", "Mit PQ-Formel lösen"},
                      Named{"abcButton", "Mit ABC-Formel lösen"},
                      Named{"zuruecksetztenButton", "Werte zurücksetzen"},
                      Named{"Titel", "Wurzelix 2.0"}, Named{"Panel1", "x² + px + q = 0"},
                      Named{"Label6", "wobei   p = b/a   und   q = c/a"}),
    [](const auto& info) { return std::string(info.param.control); });

// After a command the result panel and the message labels read what they show.
TEST_F(Form1Test, ResultAndMessagesReadTheirNewText) {
    Type(form->pEdit, QStringLiteral("2"));
    Type(form->qEdit, QStringLiteral("-3"));
    Click(form->PQButton);
    const auto name = [](QWidget* control) {
        return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(form->Anzeigepanel),
              QStringLiteral("Es gibt zwei Lösungen. x1 ist 1 x2 ist -3"));
    Click(form->InfoButton);
    EXPECT_EQ(name(form->Anzeigelabel1), form->Anzeigelabel1->Caption());
    EXPECT_TRUE(name(form->Anzeigelabel1).startsWith(QStringLiteral("Dieses Programm")));
}

}  // namespace
