/*
 * Builds small layouts from TStoredControl rows and checks that BuildStoredLayout fills the form's
 * members or throws. A row carries a store function made by TBindings from a member pointer, and
 * may name a click handler and a control to focus. The first test builds a good layout and follows
 * a click to the form's method and to the dispatch spy; the second tries single rows that are each
 * wrong in one way.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <array>
#include <stdexcept>

#include "controls/TBitBtn.h"
#include "controls/TEdit.h"
#include "controls/TForm.h"
#include "controls/TLabel.h"
#include "shell/StoredLayout.h"

namespace {

// A window of three controls, bound as the program's window binds its own.
class SmallForm : public TForm {
    Q_OBJECT

  public:
    // Null until the layout is built, which lets the test tell a filled member from a forgotten
    // one.
    TLabel* Label1 = nullptr;
    TEdit* Edit1 = nullptr;
    TBitBtn* Button1 = nullptr;
    int clicks = 0;
    QObject* lastSender = nullptr;

    void Button1Click(QObject* sender) {
        ++clicks;
        lastSender = sender;
    }
};

using Bind = TBindings<SmallForm>;
using enum TControlClass;

constexpr TStoredForm kForm{"SmallForm", "Klein", 0, 0, 300, 200, clBtnFace};
constexpr TStoredFont kFont{kMsSansSerif, 16, false};

// Fills in what the tests do not vary. Two values follow the class: a Label gets kNoTabOrder and
// false, the other classes 0 and true.
constexpr TStoredControl Row(const char* name, TStoreControl store, TControlClass controlClass,
                             const char* parent, TClickHandler onClick = {},
                             const char* focusControl = nullptr) {
    return {name,
            store,
            controlClass,
            parent,
            10,
            10,
            100,
            20,
            "Text",
            kFont,
            clWindowText,
            clBtnFace,
            controlClass == Label ? kNoTabOrder : 0,
            controlClass != Label,
            TBitBtnKind::bkNone,
            onClick,
            focusControl};
}

// The name is what the dispatch spy is told; the function is what calls the form's method.
constexpr TClickHandler kButton1Click{"Button1Click", &Bind::Run<&SmallForm::Button1Click>};

TEST(StoredLayout, StoresEachControlInItsMemberAndBindsTheClick) {
    // Label1 refers to Edit1, which is built one row later, so the name can only be resolved once
    // that row exists.
    const std::array rows{
        Row("Label1", &Bind::Store<&SmallForm::Label1>, Label, "SmallForm", {}, "Edit1"),
        Row("Edit1", &Bind::Store<&SmallForm::Edit1>, Edit, "SmallForm"),
        Row("Button1", &Bind::Store<&SmallForm::Button1>, BitBtn, "SmallForm", kButton1Click),
    };
    SmallForm form;
    QStringList told;
    form.SetDispatchSpy([&](const QString& name) { told << name; });
    BuildStoredLayout(form, kForm, rows);
    ASSERT_NE(form.Label1, nullptr);
    ASSERT_NE(form.Edit1, nullptr);
    ASSERT_NE(form.Button1, nullptr);
    EXPECT_EQ(form.Label1->objectName(), QStringLiteral("Label1"));
    EXPECT_EQ(form.Edit1->objectName(), QStringLiteral("Edit1"));
    EXPECT_EQ(form.Label1->buddy(), form.Edit1);
    form.Button1->Click();
    EXPECT_EQ(form.clicks, 1);
    EXPECT_EQ(form.lastSender, form.Button1);
    EXPECT_EQ(told, QStringList{"Button1Click"});
}

// A layout that does not fit its window must not start: each of these fails
// at once instead of leaving a member empty or a control of the wrong class.
TEST(StoredLayout, ALayoutThatDoesNotFitItsWindowFailsAtOnce) {
    // The row asks for an Edit, but its store function fills a TLabel member.
    const std::array wrongClass{
        Row("Label1", &Bind::Store<&SmallForm::Label1>, Edit, "SmallForm"),
    };
    // The parent is neither the form nor a control in the rows.
    const std::array unknownParent{
        Row("Label1", &Bind::Store<&SmallForm::Label1>, Label, "GroupBox9"),
    };
    const std::array unknownField{
        Row("Label1", &Bind::Store<&SmallForm::Label1>, Label, "SmallForm", {}, "Edit9"),
    };
    const std::array noMember{
        Row("Label1", nullptr, Label, "SmallForm"),
    };
    // The cast makes a value outside the enumeration, as a damaged row might hold.
    const std::array unknownClass{
        Row("Label1", &Bind::Store<&SmallForm::Label1>, static_cast<TControlClass>(99),
            "SmallForm"),
    };
    // The name Edit1 can be found here; the row must fail because an Edit, not a Label, asks for a
    // focus control.
    const std::array focusOnAnEdit{
        Row("Edit1", &Bind::Store<&SmallForm::Edit1>, Edit, "SmallForm", {}, "Edit1"),
    };
    for (const std::span<const TStoredControl> rows :
         {std::span<const TStoredControl>(wrongClass),
          std::span<const TStoredControl>(unknownParent),
          std::span<const TStoredControl>(unknownField), std::span<const TStoredControl>(noMember),
          std::span<const TStoredControl>(unknownClass),
          std::span<const TStoredControl>(focusOnAnEdit)}) {
        // A new form for each layout, so nothing left by a failed build reaches the next.
        SmallForm form;
        EXPECT_THROW(BuildStoredLayout(form, kForm, rows), std::logic_error) << rows[0].name;
    }
}

}  // namespace

#include "StoredLayoutTest.moc"
