#include "Wurzelix20.h"

#include <QByteArray>
#include <array>
#include <cstring>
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

constexpr const char* Form1 = "Form1";
constexpr const char* GroupBox1 = "GroupBox1";

constexpr TStoredFont Regular(int pixels) {
    return {kMsSansSerif, pixels, false};
}
constexpr TStoredFont Bold(int pixels) {
    return {kMsSansSerif, pixels, true};
}
constexpr TStoredFont kTitleFont{kArialBlack, 37, false};

constexpr TStoredForm kForm{Form1, "Form1", 192, 104, 696, 525, clBtnFace};

// clang-format off
constexpr std::array<TStoredControl, 25> kControls{{
//   name                    class      parent     left  top width height caption
//   font           font colour    background        tab order   stop   kind      click handler                focus control
    {"Titel",                Label,     Form1,     104,  40, 502,  52, "Wurzelix 2.0",
     kTitleFont,    clNavy,        clBtnFace,        kNoTabOrder, false, bkNone,  nullptr,                     nullptr},
    {"Anzeigelabel1",        Label,     Form1,      32,  96,   4,  20, "",
     Regular(16),   clWindowText,  clBtnFace,        kNoTabOrder, false, bkNone,  nullptr,                     nullptr},
    {"Anzeigelabel2",        Label,     Form1,      32, 120,   4,  20, "",
     Regular(16),   clWindowText,  clBtnFace,        kNoTabOrder, false, bkNone,  nullptr,                     nullptr},
    {"BeendenButton",        BitBtn,    Form1,       0,   0, 180,  25, "&Programm beenden",
     Regular(13),   clWindowText,  clBtnFace,        7,           true,  bkNo,     "BeendenButtonClick",        nullptr},
    {"HilfeButton",          BitBtn,    Form1,     180,   0, 180,  25, "&Hilfe",
     Regular(13),   clWindowText,  clBtnFace,        5,           true,  bkHelp,   "HilfeButtonClick",          nullptr},
    {"InfoButton",           BitBtn,    Form1,     360,   0, 180,  25, "&Programminfo",
     Regular(13),   clWindowText,  clBtnFace,        6,           true,  bkIgnore, "InfoButtonClick",           nullptr},
    {"GroupBox1",            GroupBox,  Form1,      32, 168, 625, 145, "hier bitte die Koeffizienten eingeben für",
     Regular(13),   clWindowText,  clBtnFace,        0,           false, bkNone,  nullptr,                     nullptr},
    {"Label3",               Label,     GroupBox1, 168,  40,  22,  20, "a =",
     Regular(16),   clWindowText,  clBtnFace,        kNoTabOrder, false, bkNone,  nullptr,                     "aEdit"},
    {"Label4",               Label,     GroupBox1, 304,  40,  22,  20, "b =",
     Regular(16),   clWindowText,  clBtnFace,        kNoTabOrder, false, bkNone,  nullptr,                     "bEdit"},
    {"Label5",               Label,     GroupBox1, 440,  40,  21,  20, "c =",
     Regular(16),   clWindowText,  clBtnFace,        kNoTabOrder, false, bkNone,  nullptr,                     "cEdit"},
    {"Label2",               Label,     GroupBox1,  16,  64,  45,  16, "oder für",
     Regular(13),   clWindowText,  clBtnFace,        kNoTabOrder, false, bkNone,  nullptr,                     nullptr},
    {"Label6",               Label,     GroupBox1, 440, 104, 166,  16, "wobei   p = b/a   und   q = c/a",
     Regular(13),   clWindowText,  clBtnFace,        kNoTabOrder, false, bkNone,  nullptr,                     nullptr},
    {"Label7",               Label,     GroupBox1, 168, 104,  22,  20, "p =",
     Regular(16),   clWindowText,  clBtnFace,        kNoTabOrder, false, bkNone,  nullptr,                     "pEdit"},
    {"Label8",               Label,     GroupBox1, 304, 104,  22,  20, "q =",
     Regular(16),   clWindowText,  clBtnFace,        kNoTabOrder, false, bkNone,  nullptr,                     "qEdit"},
    {"aEdit",                Edit,      GroupBox1, 192,  32, 100,  28, "",
     Regular(16),   clWindowText,  clWindow,         0,           true,  bkNone,  nullptr,                     nullptr},
    {"bEdit",                Edit,      GroupBox1, 328,  32, 100,  28, "",
     Regular(16),   clWindowText,  clWindow,         1,           true,  bkNone,  nullptr,                     nullptr},
    {"cEdit",                Edit,      GroupBox1, 464,  32, 100,  28, "",
     Regular(16),   clWindowText,  clWindow,         2,           true,  bkNone,  nullptr,                     nullptr},
    {"Panel1",               Panel,     GroupBox1,   8,  88, 153,  35, "x² + px + q = 0",
     Bold(16),      clWindowText,  clBtnFace,        5,           false, bkNone,  nullptr,                     nullptr},
    {"Panel2",               Panel,     GroupBox1,   8,  24, 153,  35, "ax² + bx + c = 0",
     Bold(16),      clWindowText,  clBtnFace,        6,           false, bkNone,  nullptr,                     nullptr},
    {"pEdit",                Edit,      GroupBox1, 192,  96, 100,  28, "",
     Regular(16),   clWindowText,  clHighlightText,  3,           true,  bkNone,  nullptr,                     nullptr},
    {"qEdit",                Edit,      GroupBox1, 328,  96, 100,  28, "",
     Regular(16),   clWindowText,  clWindow,         4,           true,  bkNone,  nullptr,                     nullptr},
    {"PQButton",             BitBtn,    Form1,      32, 328, 200,  33, "&Mit PQ-Formel lösen",
     Regular(16),   clWindowText,  clBtnFace,        1,           true,  bkYes,    "PQButtonClick",             nullptr},
    {"abcButton",            BitBtn,    Form1,     240, 328, 200,  33, "&Mit ABC-Formel lösen",
     Regular(16),   clWindowText,  clBtnFace,        2,           true,  bkYes,    "abcButtonClick",            nullptr},
    {"zuruecksetztenButton", BitBtn,    Form1,     456, 328, 200,  33, "&Werte zurücksetzen",
     Regular(16),   clWindowText,  clBtnFace,        4,           true,  bkCancel, "zuruecksetztenButtonClick", nullptr},
    {"Anzeigepanel",         Panel,     Form1,      32, 376, 625, 105, "",
     Bold(16),      clWindowText,  clBtnFace,        3,           false, bkNone,  nullptr,                     nullptr},
}};
// clang-format on

using Handler = void (TForm1::*)(QObject*);
struct HandlerName {
    const char* name;
    Handler handler;
};

constexpr std::array<HandlerName, 6> kHandlers{{
    {"PQButtonClick", &TForm1::PQButtonClick},
    {"abcButtonClick", &TForm1::abcButtonClick},
    {"HilfeButtonClick", &TForm1::HilfeButtonClick},
    {"InfoButtonClick", &TForm1::InfoButtonClick},
    {"zuruecksetztenButtonClick", &TForm1::zuruecksetztenButtonClick},
    {"BeendenButtonClick", &TForm1::BeendenButtonClick},
}};

template <typename Control>
Control* Field(const BuiltLayout& layout, const char* name) {
    return static_cast<Control*>(layout.controls.at(QString::fromLatin1(name)));
}

}  // namespace

TForm1::TForm1(QWidget* parent) : TForm(parent) {
    const auto resolve = [this](const char* handlerName, QObject* sender) -> std::function<void()> {
        for (const HandlerName& entry : kHandlers) {
            if (std::strcmp(entry.name, handlerName) != 0) continue;
            const QString name = QString::fromLatin1(handlerName);
            const Handler handler = entry.handler;
            return [this, name, handler, sender] {
                if (dispatchSpy_) dispatchSpy_(name);
                (this->*handler)(sender);
            };
        }
        return {};
    };
    const BuiltLayout layout = BuildStoredLayout(*this, kForm, kControls, resolve);

    Titel = Field<TLabel>(layout, "Titel");
    Anzeigelabel1 = Field<TLabel>(layout, "Anzeigelabel1");
    Anzeigelabel2 = Field<TLabel>(layout, "Anzeigelabel2");
    BeendenButton = Field<TBitBtn>(layout, "BeendenButton");
    HilfeButton = Field<TBitBtn>(layout, "HilfeButton");
    InfoButton = Field<TBitBtn>(layout, "InfoButton");
    GroupBox1 = Field<TGroupBox>(layout, "GroupBox1");
    Label3 = Field<TLabel>(layout, "Label3");
    Label4 = Field<TLabel>(layout, "Label4");
    Label5 = Field<TLabel>(layout, "Label5");
    Label2 = Field<TLabel>(layout, "Label2");
    Label6 = Field<TLabel>(layout, "Label6");
    Label7 = Field<TLabel>(layout, "Label7");
    Label8 = Field<TLabel>(layout, "Label8");
    aEdit = Field<TEdit>(layout, "aEdit");
    bEdit = Field<TEdit>(layout, "bEdit");
    cEdit = Field<TEdit>(layout, "cEdit");
    Panel1 = Field<TPanel>(layout, "Panel1");
    Panel2 = Field<TPanel>(layout, "Panel2");
    pEdit = Field<TEdit>(layout, "pEdit");
    qEdit = Field<TEdit>(layout, "qEdit");
    PQButton = Field<TBitBtn>(layout, "PQButton");
    abcButton = Field<TBitBtn>(layout, "abcButton");
    zuruecksetztenButton = Field<TBitBtn>(layout, "zuruecksetztenButton");
    Anzeigepanel = Field<TPanel>(layout, "Anzeigepanel");

    Anzeigelabel1->SetAnnouncer(Announcer());
    Anzeigelabel2->SetAnnouncer(Announcer());
    Anzeigepanel->SetAnnouncer(Announcer());
}

namespace {

// Field texts are handed to the conversions as UTF-8, exactly as the field
// holds them; each is read once, and both readings work on that one text.
std::string FieldText(const TEdit* edit) {
    const QByteArray text = edit->Text().toUtf8();
    return std::string(text.constData(), static_cast<std::size_t>(text.size()));
}

QString NumberText(Extended value) {
    return QString::fromStdString(FormatNumberText(value));
}

const QString kNoSolution = QStringLiteral("Es gibt keine Lösung");
const QString kOneSolution = QStringLiteral("Es gibt eine Lösung. x ist ");
const QString kTwoSolutions = QStringLiteral("Es gibt zwei Lösungen. x1 ist ");
const QString kSecondSolution = QStringLiteral(" x2 ist ");

// The answer for the coefficients as typed, not as stored in doubles.
QString Sentence(const std::optional<ExactRoots>& solved) {
    const ExactRoots& roots = solved.value();
    if (roots.count == 0) return kNoSolution;
    if (roots.count == 1) return kOneSolution + NumberText(roots.x1);
    const QString first = NumberText(roots.x1);
    const QString second = NumberText(roots.x2);
    return kTwoSolutions + first + kSecondSolution + second;
}

}  // namespace

void TForm1::PQButtonClick(QObject*) {
    Anzeigelabel1->SetFontSizePoints(12);
    Anzeigelabel2->SetFontSizePoints(12);
    Anzeigelabel1->SetCaption(QStringLiteral(" "));
    Anzeigelabel2->SetCaption(QStringLiteral(" "));
    pEdit->SetColor(clWindow);
    qEdit->SetColor(clWindow);
    const std::string pText = FieldText(pEdit);
    const std::string qText = FieldText(qEdit);
    const PqCoefficients stored = StorePqCoefficients(pText, qText);
    aEdit->SetColor(clInactiveCaptionText);
    bEdit->SetColor(clInactiveCaptionText);
    cEdit->SetColor(clInactiveCaptionText);
    aEdit->SetText(NumberText(1));
    bEdit->SetText(NumberText(stored.p));
    cEdit->SetText(NumberText(stored.q));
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
    const AbcCoefficients stored = StoreAbcCoefficients(aText, bText, cText);
    pEdit->SetColor(clInactiveCaptionText);
    qEdit->SetColor(clInactiveCaptionText);
    pEdit->SetText(NumberText(CheckedDivide(stored.b, stored.a)));
    qEdit->SetText(NumberText(CheckedDivide(stored.c, stored.a)));
    Anzeigepanel->SetFontSizePoints(12);
    Anzeigepanel->SetFontColor(clWindowText);
    Anzeigepanel->SetCaption(Sentence(SolveAbcExactly(aText, bText, cText, DecimalSeparator())));
}

void TForm1::HilfeButtonClick(QObject*) {
    Anzeigelabel1->SetFontSizePoints(12);
    Anzeigelabel2->SetFontSizePoints(12);
    Anzeigelabel1->SetCaption(QStringLiteral(
        "Dieses Programme errechnet Ihnen die x-Werte der unten aufgeführten quadratischen "));
    Anzeigelabel2->SetCaption(QStringLiteral(
        "Gleichungen und deren entsprechnde p-, q- bzw. a-, b-, c-Werte (grau hinterlegt)"));
    Anzeigepanel->SetFontSizePoints(9);
    Anzeigepanel->SetFontColor(clRed);
    Anzeigepanel->SetCaption(QStringLiteral(
        "Bitte auf keinen Fall \"lösen\" drücken, ohne die entsprechenden die Werte eingegeben "
        "zu haben!"));
}

void TForm1::InfoButtonClick(QObject*) {
    Anzeigelabel1->SetFontSizePoints(10);
    Anzeigelabel2->SetFontSizePoints(10);
    Anzeigelabel1->SetCaption(
        QStringLiteral("Dieses Programm wurde von dem Wurzelix-Team (wurzelix@example.org) "));
    Anzeigelabel2->SetCaption(QStringLiteral(
        "als Facharbeit im Fach Informatik (Dezember 2026) bei der Informatik-Lehrkraft der "
        "Musterschule in Musterstadt geschrieben."));
}

void TForm1::zuruecksetztenButtonClick(QObject*) {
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
    close();
}
