/*
 * Turns a table of rows into live controls on a form, in three passes. The first creates each
 * control in row order, hands it to the form's member and records it by name, so a parent must
 * stand in an earlier row than its children. The second links labels to the fields they name,
 * which may come later in the table. The last walks the rows by parent name to list the tab order
 * and gives it, with the buttons in row order, to the keyboard rules. A row that does not fit ends
 * the build with std::logic_error.
 */
#include "StoredLayout.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>
#include <vector>

#include "Accessibility.h"
#include "KeyboardRules.h"
#include "controls/TBitBtn.h"
#include "controls/TEdit.h"
#include "controls/TForm.h"
#include "controls/TGroupBox.h"
#include "controls/TLabel.h"
#include "controls/TPanel.h"

namespace {

// A null pointer reads as empty text, so a row may leave its caption null.
QString Text(const char* utf8) {
    return QString::fromUtf8(utf8 ? utf8 : "");
}

// A control named by another row (as parent or as a label's field), or a loud
// failure for a name that no earlier row has.
QWidget* Named(const std::map<QString, QWidget*>& controls, const char* name) {
    const auto found = controls.find(Text(name));
    if (found == controls.end()) {
        throw std::logic_error(std::string("stored layout: no control named ") +
                               (name ? name : "(none)"));
    }
    return found->second;
}

// Place, colours and font, the same for every class but the labels. A class
// with a font setter of its own (an edit field re-fits its height to the font)
// takes the font through it.
template <typename Control>
Control* Place(const TStoredControl& stored, QWidget* parent) {
    auto* control = new Control(parent);
    control->setGeometry(stored.left, stored.top, stored.width, stored.height);
    control->SetColor(stored.color);
    control->SetFontColor(stored.fontColor);
    // Chosen at compile time. The font follows the geometry, so a class that fits its height to
    // the font replaces the stored height.
    if constexpr (requires { control->SetFont(MakeFont(stored.font)); }) {
        control->SetFont(MakeFont(stored.font));
    } else {
        control->setFont(MakeFont(stored.font));
    }
    return control;
}

void BindClick(TForm& form, TBitBtn& button, const TClickHandler& handler) {
    if (handler.run == nullptr) return;
    // The form and the button are captured by reference and must be alive whenever a click
    // arrives; the handler is copied, so the closure does not depend on the row. The name is
    // reported before the handler runs.
    button.SetOnClick([&form, &button, handler] {
        form.Dispatching(handler.name);
        handler.run(form, &button);
    });
}

QWidget* Create(TForm& form, const TStoredControl& stored, QWidget* parent) {
    const QString caption = Text(stored.caption);
    switch (stored.controlClass) {
        case TControlClass::Label: {
            // A label's size is its text's: it is measured once, in its own
            // font, and only its place comes from the layout.
            auto* label = new TLabel(parent, MakeFont(stored.font), caption);
            label->move(stored.left, stored.top);
            label->SetColor(stored.color);
            label->SetFontColor(stored.fontColor);
            return label;
        }
        case TControlClass::Edit: {
            auto* edit = Place<TEdit>(stored, parent);
            edit->SetText(caption);
            return edit;
        }
        case TControlClass::BitBtn: {
            auto* button = Place<TBitBtn>(stored, parent);
            button->SetKind(stored.kind);
            button->SetCaption(caption);
            BindClick(form, *button, stored.onClick);
            return button;
        }
        case TControlClass::GroupBox: {
            auto* group = Place<TGroupBox>(stored, parent);
            group->SetCaption(caption);
            return group;
        }
        case TControlClass::Panel: {
            auto* panel = Place<TPanel>(stored, parent);
            panel->SetCaption(caption);
            return panel;
        }
    }
    // Each enumerator returns from its case, so only a value outside the enumeration gets here.
    throw std::logic_error("stored layout: a control class without a constructor");
}

// The windowed controls in tab order, each container followed at once by its own.
void AppendTabOrder(const char* container, std::span<const TStoredControl> table,
                    const std::map<QString, QWidget*>& controls,
                    std::vector<KeyboardRules::TabEntry>& list) {
    std::vector<const TStoredControl*> children;
    // Children are found by comparing names, not through the widgets. A container that itself has
    // kNoTabOrder is left out, and its children with it, because the recursion never reaches them.
    for (const TStoredControl& stored : table) {
        if (stored.parent && std::strcmp(stored.parent, container) == 0 &&
            stored.tabOrder != kNoTabOrder)
            children.push_back(&stored);
    }
    // Stable, so children with equal numbers keep their row order.
    std::stable_sort(children.begin(), children.end(),
                     [](const auto* a, const auto* b) { return a->tabOrder < b->tabOrder; });
    for (const TStoredControl* child : children) {
        // A group box numbered 1 with fields 0 and 1, between siblings 0 and 2, gives sibling 0,
        // the group, its two fields, then sibling 2. The recursion ends at a control that no row
        // names as its parent.
        list.push_back({Named(controls, child->name), child->tabStop});
        AppendTabOrder(child->name, table, controls, list);
    }
}

}  // namespace

void BuildStoredLayout(TForm& form, const TStoredForm& storedForm,
                       std::span<const TStoredControl> table) {
    std::map<QString, QWidget*> built;
    const QString formName = Text(storedForm.name);
    form.setObjectName(formName);
    form.SetCaption(Text(storedForm.caption));
    form.SetColor(storedForm.color);
    form.SetBounds(storedForm.left, storedForm.top, storedForm.width, storedForm.height);

    std::vector<TBitBtn*> dispatchOrder;
    for (const TStoredControl& stored : table) {
        const QString parentName = Text(stored.parent);
        // Top-level rows hang on the form's client area, not on the form itself; any other parent
        // must already be in the map.
        QWidget* parent = parentName == formName ? form.Client() : Named(built, stored.parent);
        QWidget* control = Create(form, stored, parent);
        control->setObjectName(Text(stored.name));
        if (stored.store == nullptr) {
            throw std::logic_error(std::string("stored layout: no member for ") + stored.name);
        }
        stored.store(form, *control);
        // The name is the key for the parent, label and tab lookups, so it must be unique: a
        // second row of the same name would replace the first here.
        built[Text(stored.name)] = control;
        if (parent == form.Client()) form.TrackExtent(control);
        if (auto* button = qobject_cast<TBitBtn*>(control)) dispatchOrder.push_back(button);
    }
    // A separate pass, because a label's row normally precedes its field's, which would not be in
    // the map yet.
    for (const TStoredControl& stored : table) {
        if (!stored.focusControl) continue;
        auto& label = Checked<TLabel>(*Named(built, stored.name));
        QWidget* field = Named(built, stored.focusControl);
        label.setBuddy(field);
        field->setAccessibleName(FieldNameFromLabel(label.Caption()));
    }

    std::vector<KeyboardRules::TabEntry> tabOrderList;
    AppendTabOrder(storedForm.name, table, built, tabOrderList);
    new KeyboardRules(&form, std::move(tabOrderList), std::move(dispatchOrder));
}
