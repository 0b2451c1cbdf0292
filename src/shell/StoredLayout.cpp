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
Control* Place(const TControlSpec& spec, QWidget* parent) {
    auto* control = new Control(parent);
    control->setGeometry(spec.left, spec.top, spec.width, spec.height);
    control->SetColor(spec.color);
    control->SetFontColor(spec.fontColor);
    if constexpr (requires { control->SetFont(MakeFont(spec.font)); }) {
        control->SetFont(MakeFont(spec.font));
    } else {
        control->setFont(MakeFont(spec.font));
    }
    return control;
}

QWidget* Create(const TControlSpec& spec, QWidget* parent, const HandlerResolver& resolve) {
    const QString caption = Text(spec.caption);
    switch (spec.controlClass) {
        case TControlClass::Label: {
            // A label's size is its text's: it is measured once, in its own
            // font, and only its place comes from the layout.
            auto* label = new TLabel(parent, MakeFont(spec.font), caption);
            label->move(spec.left, spec.top);
            label->SetColor(spec.color);
            label->SetFontColor(spec.fontColor);
            return label;
        }
        case TControlClass::Edit: {
            auto* edit = Place<TEdit>(spec, parent);
            edit->SetText(caption);
            return edit;
        }
        case TControlClass::BitBtn: {
            auto* button = Place<TBitBtn>(spec, parent);
            button->SetKind(spec.kind);
            button->SetCaption(caption);
            if (spec.onClick) button->SetOnClick(resolve(spec.onClick, button));
            return button;
        }
        case TControlClass::GroupBox: {
            auto* group = Place<TGroupBox>(spec, parent);
            group->SetCaption(caption);
            return group;
        }
        case TControlClass::Panel: {
            auto* panel = Place<TPanel>(spec, parent);
            panel->SetCaption(caption);
            return panel;
        }
    }
    return nullptr;
}

// The windowed controls in tab order, each container followed at once by its own.
void AppendTabOrder(const char* container, std::span<const TControlSpec> specs,
                    const std::map<QString, QWidget*>& controls,
                    std::vector<KeyboardRules::TabEntry>& list) {
    std::vector<const TControlSpec*> children;
    for (const TControlSpec& spec : specs) {
        if (spec.parent && std::strcmp(spec.parent, container) == 0 && spec.tabOrder != kNoTabOrder)
            children.push_back(&spec);
    }
    std::stable_sort(children.begin(), children.end(),
                     [](const auto* a, const auto* b) { return a->tabOrder < b->tabOrder; });
    for (const TControlSpec* child : children) {
        list.push_back({controls.at(Text(child->name)), child->tabStop});
        AppendTabOrder(child->name, specs, controls, list);
    }
}

}  // namespace

BuiltLayout BuildStoredLayout(TForm& form, const TFormSpec& formSpec,
                              std::span<const TControlSpec> specs,
                              const HandlerResolver& resolveHandler) {
    BuiltLayout built;
    const QString formName = Text(formSpec.name);
    form.setObjectName(formName);
    form.SetCaption(Text(formSpec.caption));
    form.SetColor(formSpec.color);
    form.SetBounds(formSpec.left, formSpec.top, formSpec.width, formSpec.height);

    std::vector<TBitBtn*> dispatchOrder;
    for (const TControlSpec& spec : specs) {
        const QString parentName = Text(spec.parent);
        QWidget* parent = parentName == formName ? form.Client() : built.controls.at(parentName);
        QWidget* control = Create(spec, parent, resolveHandler);
        control->setObjectName(Text(spec.name));
        built.controls[Text(spec.name)] = control;
        if (parent == form.Client()) form.TrackExtent(control);
        if (auto* button = dynamic_cast<TBitBtn*>(control)) dispatchOrder.push_back(button);
    }
    for (const TControlSpec& spec : specs) {
        if (!spec.focusControl) continue;
        auto* label = static_cast<TLabel*>(built.controls.at(Text(spec.name)));
        QWidget* field = built.controls.at(Text(spec.focusControl));
        label->setBuddy(field);
        field->setAccessibleName(FieldNameFromLabel(label->Caption()));
    }

    std::vector<KeyboardRules::TabEntry> tabOrderList;
    AppendTabOrder(formSpec.name, specs, built.controls, tabOrderList);
    built.keyboard = new KeyboardRules(&form, std::move(tabOrderList), std::move(dispatchOrder));
    return built;
}
