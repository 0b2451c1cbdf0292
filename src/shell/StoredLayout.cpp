#include "StoredLayout.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "Accessibility.h"
#include "KeyboardRules.h"
#include "TBitBtn.h"
#include "TEdit.h"
#include "TForm.h"
#include "TGroupBox.h"
#include "TLabel.h"
#include "TPanel.h"

namespace {

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8 ? utf8 : "");
}

// Place, colours and font, the same for every class but the labels. Edit fields
// re-fit themselves to a new font, so they take it through their own setter.
template <typename Control>
Control* Place(const TStoredControl& stored, QWidget* parent) {
    auto* control = new Control(parent);
    control->setGeometry(stored.left, stored.top, stored.width, stored.height);
    control->SetColor(stored.color);
    control->SetFontColor(stored.fontColor);
    if constexpr (requires { control->SetFont(MakeFont(stored.font)); }) {
        control->SetFont(MakeFont(stored.font));
    } else {
        control->setFont(MakeFont(stored.font));
    }
    return control;
}

QWidget* Create(const TStoredControl& stored, QWidget* parent, const HandlerResolver& resolve) {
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
            if (stored.onClick) button->SetOnClick(resolve(stored.onClick, button));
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
    return nullptr;
}

// The windowed controls in tab order, each container followed at once by its own.
void AppendTabOrder(const char* container, std::span<const TStoredControl> table,
                    const std::map<QString, QWidget*>& controls,
                    std::vector<KeyboardRules::TabEntry>& list) {
    std::vector<const TStoredControl*> children;
    for (const TStoredControl& stored : table) {
        if (stored.parent && std::strcmp(stored.parent, container) == 0 &&
            stored.tabOrder != kNoTabOrder)
            children.push_back(&stored);
    }
    std::stable_sort(children.begin(), children.end(),
                     [](const auto* a, const auto* b) { return a->tabOrder < b->tabOrder; });
    for (const TStoredControl* child : children) {
        list.push_back({controls.at(Text(child->name)), child->tabStop});
        AppendTabOrder(child->name, table, controls, list);
    }
}

}  // namespace

BuiltLayout BuildStoredLayout(TForm& form, const TStoredForm& storedForm,
                              std::span<const TStoredControl> table,
                              const HandlerResolver& resolveHandler) {
    BuiltLayout built;
    const QString formName = Text(storedForm.name);
    form.setObjectName(formName);
    form.SetCaption(Text(storedForm.caption));
    form.SetColor(storedForm.color);
    form.SetBounds(storedForm.left, storedForm.top, storedForm.width, storedForm.height);

    std::vector<TBitBtn*> dispatchOrder;
    for (const TStoredControl& stored : table) {
        const QString parentName = Text(stored.parent);
        QWidget* parent = parentName == formName ? form.Client() : built.controls.at(parentName);
        QWidget* control = Create(stored, parent, resolveHandler);
        control->setObjectName(Text(stored.name));
        built.controls[Text(stored.name)] = control;
        if (parent == form.Client()) form.TrackExtent(control);
        if (auto* button = dynamic_cast<TBitBtn*>(control)) dispatchOrder.push_back(button);
    }
    for (const TStoredControl& stored : table) {
        if (!stored.focusControl) continue;
        auto* label = static_cast<TLabel*>(built.controls.at(Text(stored.name)));
        QWidget* field = built.controls.at(Text(stored.focusControl));
        label->setBuddy(field);
        field->setAccessibleName(FieldNameFromLabel(label->Caption()));
    }

    std::vector<KeyboardRules::TabEntry> tabOrderList;
    AppendTabOrder(storedForm.name, table, built.controls, tabOrderList);
    built.keyboard = new KeyboardRules(&form, std::move(tabOrderList), std::move(dispatchOrder));
    return built;
}
