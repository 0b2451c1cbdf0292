/*
 * Builds the main window from a constant table of controls and carries out its buttons' commands.
 * Each of the two solving commands reads its input fields, stores the coefficients as doubles,
 * fills in the other form's fields on grey and writes the answer sentence into the panel. The
 * sentence comes from the exact solver, which works on the typed texts, while the filled-in fields
 * show values taken from the stored doubles. A step that fails leaves the command by an exception
 * and nothing is undone, so the order of the steps decides what the screen shows after an error.
 */
#include "Wurzelix20.h"

#include <QByteArray>
#include <array>
#include <optional>
#include <string>

#include "numbers/NumberText.h"
#include "shell/StoredLayout.h"
#include "solver/CheckedArithmetic.h"
#include "solver/ExactRoots.h"
#include "solver/StoredCoefficients.h"

namespace {

using enum TControlClass;
using enum TBitBtnKind;

// The parent column of the table uses these constants instead of string literals, so a misspelt
// parent does not compile.
constexpr const char* Form1 = "Form1";
constexpr const char* GroupBox1 = "GroupBox1";

// Sizes in the table are pixels, whereas the click handlers set points. At 96 pixels per inch, 16
// pixels are the 12 points that the handlers use: 12 x 96 / 72.
constexpr TStoredFont Regular(int pixels) {
    return {kMsSansSerif, pixels, false};
}
constexpr TStoredFont Bold(int pixels) {
    return {kMsSansSerif, pixels, true};
}
constexpr TStoredFont kTitleFont{kArialBlack, 37, false};

constexpr TStoredForm kForm{Form1, "Form1", 192, 104, 696, 525, clBtnFace};

// A row names its control by its member of TForm1: the stored name is the
// member's, and the control built from the row is stored there (a class that
// does not fit the member fails at start-up). A button's click handler is a
// member function of TForm1. A misspelt member or handler does not compile.
using Bind = TBindings<TForm1>;
// Fills two neighbouring fields of a row: MEMBER(aEdit) gives the name "aEdit" and the function
// that stores the built control in TForm1::aEdit. Renaming a member therefore renames its control
// too, and the focus control column, which holds plain strings, must be changed by hand.
#define MEMBER(member) #member, &Bind::Store<&TForm1::member>
#define CLICK(handler)                         \
    TClickHandler {                            \
        #handler, &Bind::Run<&TForm1::handler> \
    }
constexpr TClickHandler kNoClick{};

// clang-format off
constexpr std::array<TStoredControl, 25> kControls{{
//   member                        class      parent     left  top width height caption
//   font           font colour    background        tab order   stop    kind      click handler                      focus control
    {MEMBER(Titel),                Label,     Form1,     104,  40, 502,  52, "Wurzelix 2.0",
     kTitleFont,    clNavy,        clBtnFace,        kNoTabOrder, false, bkNone,   kNoClick,                          nullptr},
    {MEMBER(Anzeigelabel1),        Label,     Form1,      32,  96,   4,  20, "",
     Regular(16),   clWindowText,  clBtnFace,        kNoTabOrder, false, bkNone,   kNoClick,                          nullptr},
    {MEMBER(Anzeigelabel2),        Label,     Form1,      32, 120,   4,  20, "",
     Regular(16),   clWindowText,  clBtnFace,        kNoTabOrder, false, bkNone,   kNoClick,                          nullptr},
    {MEMBER(BeendenButton),        BitBtn,    Form1,       0,   0, 180,  25, "&Programm beenden",
     Regular(13),   clWindowText,  clBtnFace,        7,           true,  bkNo,     CLICK(BeendenButtonClick),         nullptr},
    {MEMBER(HilfeButton),          BitBtn,    Form1,     180,   0, 180,  25, "&Hilfe",
     Regular(13),   clWindowText,  clBtnFace,        5,           true,  bkHelp,   CLICK(HilfeButtonClick),           nullptr},
    {MEMBER(InfoButton),           BitBtn,    Form1,     360,   0, 180,  25, "&Programminfo",
     Regular(13),   clWindowText,  clBtnFace,        6,           true,  bkIgnore, CLICK(InfoButtonClick),            nullptr},
    {MEMBER(GroupBox1),            GroupBox,  Form1,      32, 168, 625, 145, "hier bitte die Koeffizienten eingeben für",
     Regular(13),   clWindowText,  clBtnFace,        0,           false, bkNone,   kNoClick,                          nullptr},
    {MEMBER(Label3),               Label,     GroupBox1, 168,  40,  22,  20, "a =",
     Regular(16),   clWindowText,  clBtnFace,        kNoTabOrder, false, bkNone,   kNoClick,                          "aEdit"},
    {MEMBER(Label4),               Label,     GroupBox1, 304,  40,  22,  20, "b =",
     Regular(16),   clWindowText,  clBtnFace,        kNoTabOrder, false, bkNone,   kNoClick,                          "bEdit"},
    {MEMBER(Label5),               Label,     GroupBox1, 440,  40,  21,  20, "c =",
     Regular(16),   clWindowText,  clBtnFace,        kNoTabOrder, false, bkNone,   kNoClick,                          "cEdit"},
    {MEMBER(Label2),               Label,     GroupBox1,  16,  64,  45,  16, "oder für",
     Regular(13),   clWindowText,  clBtnFace,        kNoTabOrder, false, bkNone,   kNoClick,                          nullptr},
    {MEMBER(Label6),               Label,     GroupBox1, 440, 104, 166,  16, "wobei   p = b/a   und   q = c/a",
     Regular(13),   clWindowText,  clBtnFace,        kNoTabOrder, false, bkNone,   kNoClick,                          nullptr},
    {MEMBER(Label7),               Label,     GroupBox1, 168, 104,  22,  20, "p =",
     Regular(16),   clWindowText,  clBtnFace,        kNoTabOrder, false, bkNone,   kNoClick,                          "pEdit"},
    {MEMBER(Label8),               Label,     GroupBox1, 304, 104,  22,  20, "q =",
     Regular(16),   clWindowText,  clBtnFace,        kNoTabOrder, false, bkNone,   kNoClick,                          "qEdit"},
    {MEMBER(aEdit),                Edit,      GroupBox1, 192,  32, 100,  28, "",
     Regular(16),   clWindowText,  clWindow,         0,           true,  bkNone,   kNoClick,                          nullptr},
    {MEMBER(bEdit),                Edit,      GroupBox1, 328,  32, 100,  28, "",
     Regular(16),   clWindowText,  clWindow,         1,           true,  bkNone,   kNoClick,                          nullptr},
    {MEMBER(cEdit),                Edit,      GroupBox1, 464,  32, 100,  28, "",
     Regular(16),   clWindowText,  clWindow,         2,           true,  bkNone,   kNoClick,                          nullptr},
    {MEMBER(Panel1),               Panel,     GroupBox1,   8,  88, 153,  35, "x² + px + q = 0",
     Bold(16),      clWindowText,  clBtnFace,        5,           false, bkNone,   kNoClick,                          nullptr},
    {MEMBER(Panel2),               Panel,     GroupBox1,   8,  24, 153,  35, "ax² + bx + c = 0",
     Bold(16),      clWindowText,  clBtnFace,        6,           false, bkNone,   kNoClick,                          nullptr},
    {MEMBER(pEdit),                Edit,      GroupBox1, 192,  96, 100,  28, "",
     Regular(16),   clWindowText,  clHighlightText,  3,           true,  bkNone,   kNoClick,                          nullptr},
    {MEMBER(qEdit),                Edit,      GroupBox1, 328,  96, 100,  28, "",
     Regular(16),   clWindowText,  clWindow,         4,           true,  bkNone,   kNoClick,                          nullptr},
    {MEMBER(PQButton),             BitBtn,    Form1,      32, 328, 200,  33, "&Mit PQ-Formel lösen",
     Regular(16),   clWindowText,  clBtnFace,        1,           true,  bkYes,    CLICK(PQButtonClick),              nullptr},
    {MEMBER(abcButton),            BitBtn,    Form1,     240, 328, 200,  33, "&Mit ABC-Formel lösen",
     Regular(16),   clWindowText,  clBtnFace,        2,           true,  bkYes,    CLICK(abcButtonClick),             nullptr},
    {MEMBER(zuruecksetztenButton), BitBtn,    Form1,     456, 328, 200,  33, "&Werte zurücksetzen",
     Regular(16),   clWindowText,  clBtnFace,        4,           true,  bkCancel, CLICK(zuruecksetztenButtonClick),  nullptr},
    {MEMBER(Anzeigepanel),         Panel,     Form1,      32, 376, 625, 105, "",
     Bold(16),      clWindowText,  clBtnFace,        3,           false, bkNone,   kNoClick,                          nullptr},
}};
// clang-format on

#undef CLICK
#undef MEMBER

}  // namespace

TForm1::TForm1(QWidget* parent) : TForm(parent), announcer_(new TAnnouncer(this)) {
    // Must come first: it creates the controls and stores them in the members that the lines below
    // use. Tab orders in the table count within one parent, so GroupBox1 has 0 on the form and
    // aEdit has 0 inside GroupBox1.
    BuildStoredLayout(*this, kForm, kControls);
    announcer_->ReadCaptionsOf(Anzeigelabel1);
    announcer_->ReadCaptionsOf(Anzeigelabel2);
    announcer_->ReadCaptionsOf(Anzeigepanel);
    // findChildren also searches below the direct children, so a button placed inside a group box
    // would be included.
    for (TBitBtn* button : findChildren<TBitBtn*>()) announcer_->EndMessagesAfterCommandsOf(button);
}

namespace {

// Field texts are handed to the conversions as UTF-8, exactly as the field
// holds them; each is read once, and both readings work on that one text.
std::string FieldText(const TEdit* edit) {
    const QByteArray text = edit->Text().toUtf8();
    // The length is passed along, so a zero character inside the text does not cut it short.
    return std::string(text.constData(), static_cast<std::size_t>(text.size()));
}

// Widening a double to Extended is exact, so a stored coefficient is shown with the value it has
// after rounding, which can differ from what was typed.
QString NumberText(Extended value) {
    return QString::fromStdString(FormatNumberText(value));
}

const QString kNoSolution = QStringLiteral("Es gibt keine Lösung");
const QString kOneSolution = QStringLiteral("Es gibt eine Lösung. x ist ");
const QString kTwoSolutions = QStringLiteral("Es gibt zwei Lösungen. x1 ist ");
const QString kSecondSolution = QStringLiteral(" x2 ist ");

// The answer for the coefficients as typed, not as stored in doubles.
QString Sentence(const std::optional<ExactRoots>& solved) {
    // value() throws if there is no answer, and this happens before the caller's SetCaption runs,
    // so the panel keeps its old text. The reference points into the caller's optional and must
    // not outlive this call.
    const ExactRoots& roots = solved.value();
    // The count follows the sign of D, which is (p/2)² - q for the pq form. With p = 0 and q = 1
    // it is -1 and there is no solution; p = 2 and q = 1 give 0 and one solution; p = 0 and q = -1
    // give 1 and two.
    if (roots.count == 0) return kNoSolution;
    if (roots.count == 1) return kOneSolution + NumberText(roots.x1);
    const QString first = NumberText(roots.x1);
    const QString second = NumberText(roots.x2);
    return kTwoSolutions + first + kSecondSolution + second;
}

}  // namespace

void TForm1::PQButtonClick(QObject*) {
    // InfoButtonClick leaves the labels at 10 points, so the size is set back here and not only
    // the text.
    Anzeigelabel1->SetFontSizePoints(12);
    Anzeigelabel2->SetFontSizePoints(12);
    Anzeigelabel1->SetCaption(QStringLiteral(" "));
    Anzeigelabel2->SetCaption(QStringLiteral(" "));
    // An earlier abc command may have left these fields grey as its outputs; as inputs they get
    // the normal colour before anything can fail.
    pEdit->SetColor(clWindow);
    qEdit->SetColor(clWindow);
    const std::string pText = FieldText(pEdit);
    const std::string qText = FieldText(qEdit);
    // Unreadable text or a value too large for a double ends the command here. Nothing of a, b, c
    // or the panel has been touched by then, so moving an output above this line would change what
    // an error leaves behind.
    const PqCoefficients stored = StorePqCoefficients(pText, qText);
    aEdit->SetColor(clInactiveCaptionText);
    bEdit->SetColor(clInactiveCaptionText);
    cEdit->SetColor(clInactiveCaptionText);
    // The pq form is the abc form with a = 1, so b is p and c is q: p = -5 and q = 6 fill in 1, -5
    // and 6.
    aEdit->SetText(NumberText(1));
    bEdit->SetText(NumberText(stored.p));
    cEdit->SetText(NumberText(stored.q));
    // Only the caption is set. Font size and colour stay as the last command left them, so after
    // HilfeButtonClick the sentence appears in red at 9 points; the fuzz target checks for this.
    Anzeigepanel->SetCaption(Sentence(SolvePqExactly(pText, qText, DecimalSeparator())));
}

void TForm1::abcButtonClick(QObject*) {
    Anzeigelabel1->SetFontSizePoints(12);
    Anzeigelabel2->SetFontSizePoints(12);
    Anzeigelabel1->SetCaption(QStringLiteral(" "));
    Anzeigelabel2->SetCaption(QStringLiteral(" "));
    aEdit->SetColor(clWindow);
    bEdit->SetColor(clWindow);
    cEdit->SetColor(clWindow);
    const std::string aText = FieldText(aEdit);
    const std::string bText = FieldText(bEdit);
    const std::string cText = FieldText(cEdit);
    // Besides the three coefficients, D = b² - 4ac has to fit a double. With b = 1e200, a = 1 and
    // c = 1 each input fits, but b² is 1e400, and the command ends here with an overflow. A zero
    // for a is not refused until the division below.
    const AbcCoefficients stored = StoreAbcCoefficients(aText, bText, cText);
    // Coloured before the division, so with a = 0 the fields turn grey but keep their old texts.
    pEdit->SetColor(clInactiveCaptionText);
    qEdit->SetColor(clInactiveCaptionText);
    // a = 2, b = -10 and c = 12 give p = -5 and q = 6. With a = 0 this first division throws
    // before SetText is reached: division by zero, or an invalid operation if b is 0 as well. The
    // quotient stays in 80 bits, so b = 1e300 over a = 1e-300 still gives a number, although 1e600
    // is beyond a double.
    pEdit->SetText(NumberText(CheckedDivide(stored.b, stored.a)));
    qEdit->SetText(NumberText(CheckedDivide(stored.c, stored.a)));
    // Set only once both divisions have succeeded, so a failed command leaves the panel's font as
    // it was. This also ends the small red font of the help text.
    Anzeigepanel->SetFontSizePoints(12);
    Anzeigepanel->SetFontColor(clWindowText);
    // The texts matter here: with a = 1, b = 2 and c larger than 1 by 1e-20, the stored double for
    // c is exactly 1 and D would be 0, one solution. The typed value makes D negative, and the
    // answer is that there is none.
    Anzeigepanel->SetCaption(Sentence(SolveAbcExactly(aText, bText, cText, DecimalSeparator())));
}

void TForm1::HilfeButtonClick(QObject*) {
    Anzeigelabel1->SetFontSizePoints(12);
    Anzeigelabel2->SetFontSizePoints(12);
    Anzeigelabel1->SetCaption(QStringLiteral(
        "Dieses Programme errechnet Ihnen die x-Werte der unten aufgeführten quadratischen "));
    Anzeigelabel2->SetCaption(QStringLiteral(
        "Gleichungen und deren entsprechnde p-, q- bzw. a-, b-, c-Werte (grau hinterlegt)"));
    // This font stays on the panel until an abc command succeeds; neither the pq command nor the
    // reset changes it.
    Anzeigepanel->SetFontSizePoints(9);
    Anzeigepanel->SetFontColor(clRed);
    Anzeigepanel->SetCaption(QStringLiteral(
        "Bitte auf keinen Fall \"lösen\" drücken, ohne die entsprechenden die Werte eingegeben "
        "zu haben!"));
}

void TForm1::InfoButtonClick(QObject*) {
    // The panel is left alone, so an earlier answer or the help text stays visible below the
    // credits.
    Anzeigelabel1->SetFontSizePoints(10);
    Anzeigelabel2->SetFontSizePoints(10);
    Anzeigelabel1->SetCaption(
        QStringLiteral("Dieses Programm wurde von dem Wurzelix-Team (wurzelix@example.org) "));
    Anzeigelabel2->SetCaption(QStringLiteral(
        "als Facharbeit im Fach Informatik (Dezember 2026) bei der Informatik-Lehrkraft der "
        "Musterschule in Musterstadt geschrieben."));
}

void TForm1::zuruecksetztenButtonClick(QObject*) {
    // The fields hold one space after a reset, not the empty text they start with, so code that
    // tests for an untouched field has to allow for both. Colours and font sizes stay as they are.
    const QString blank = QStringLiteral(" ");
    Anzeigelabel1->SetCaption(blank);
    Anzeigelabel2->SetCaption(blank);
    aEdit->SetText(blank);
    bEdit->SetText(blank);
    cEdit->SetText(blank);
    pEdit->SetText(blank);
    qEdit->SetText(blank);
    Anzeigepanel->SetCaption(blank);
}

void TForm1::BeendenButtonClick(QObject*) {
    // Only closes the window. The form must not delete itself here, because the desktop start-up
    // keeps it on the stack; ending the program is left to the start-up code.
    close();
}
