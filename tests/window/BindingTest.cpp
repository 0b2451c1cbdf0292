/*
 * Walks a constant table of the form's control pointers and compares what each one points to with
 * the object name, class name and parent written beside it. A count of the widgets below the
 * client area closes the check from the other side, so a control added to the window without a row
 * fails too.
 */
#include "Form1Fixture.h"

namespace {

// The accessor is a plain function pointer, so the table can exist before there is a form; the
// test passes in the fixture's form later.
struct Member {
    const char* name;
    QWidget* (*of)(const TForm1& form);
    const char* className;
    const char* parent;
};

// One token gives both the name and the accessor, so the two cannot drift apart. The spelled-out
// return type is needed: the members have different pointer types, and the lambda must convert to
// the one function pointer type in Member.
#define MEMBER_OF(member) #member, [](const TForm1& form) -> QWidget* { return form.member; }

// The 25 controls, each with its class and parent.
const Member kMembers[] = {
    {MEMBER_OF(Titel), "TLabel", "Form1"},
    {MEMBER_OF(Anzeigelabel1), "TLabel", "Form1"},
    {MEMBER_OF(Anzeigelabel2), "TLabel", "Form1"},
    {MEMBER_OF(BeendenButton), "TBitBtn", "Form1"},
    {MEMBER_OF(HilfeButton), "TBitBtn", "Form1"},
    {MEMBER_OF(InfoButton), "TBitBtn", "Form1"},
    {MEMBER_OF(GroupBox1), "TGroupBox", "Form1"},
    {MEMBER_OF(Label3), "TLabel", "GroupBox1"},
    {MEMBER_OF(Label4), "TLabel", "GroupBox1"},
    {MEMBER_OF(Label5), "TLabel", "GroupBox1"},
    {MEMBER_OF(Label2), "TLabel", "GroupBox1"},
    {MEMBER_OF(Label6), "TLabel", "GroupBox1"},
    {MEMBER_OF(Label7), "TLabel", "GroupBox1"},
    {MEMBER_OF(Label8), "TLabel", "GroupBox1"},
    {MEMBER_OF(aEdit), "TEdit", "GroupBox1"},
    {MEMBER_OF(bEdit), "TEdit", "GroupBox1"},
    {MEMBER_OF(cEdit), "TEdit", "GroupBox1"},
    {MEMBER_OF(Panel1), "TPanel", "GroupBox1"},
    {MEMBER_OF(Panel2), "TPanel", "GroupBox1"},
    {MEMBER_OF(pEdit), "TEdit", "GroupBox1"},
    {MEMBER_OF(qEdit), "TEdit", "GroupBox1"},
    {MEMBER_OF(PQButton), "TBitBtn", "Form1"},
    {MEMBER_OF(abcButton), "TBitBtn", "Form1"},
    {MEMBER_OF(zuruecksetztenButton), "TBitBtn", "Form1"},
    {MEMBER_OF(Anzeigepanel), "TPanel", "Form1"},
};

#undef MEMBER_OF

// Every member holds the control of its own name, class and parent (the
// form's controls sit on its client area).
TEST_F(Form1Test, EachMemberHoldsTheControlOfItsName) {
    for (const Member& m : kMembers) {
        const QWidget* control = m.of(*form);
        // Fatal, because the next lines dereference the pointer.
        ASSERT_NE(control, nullptr) << m.name;
        EXPECT_EQ(control->objectName(), QString::fromLatin1(m.name));
        // Compares characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(control->metaObject()->className(), m.className) << m.name;
        const QWidget* parent = control->parentWidget();
        const QWidget* expectedParent = QString::fromLatin1(m.parent) == QStringLiteral("Form1")
                                            ? form->Client()
                                            : Control(QString::fromLatin1(m.parent));
        EXPECT_EQ(parent, expectedParent) << m.name;
    }
    // findChildren searches recursively, so the controls inside GroupBox1 are counted as well.
    EXPECT_EQ(form->Client()->findChildren<QWidget*>().size(), std::size(kMembers))
        << "no control without a member";
}

}  // namespace
