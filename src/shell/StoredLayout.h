#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "controls/ButtonKinds.h"
#include "controls/Colors.h"
#include "controls/Fonts.h"
#include "controls/TForm.h"

// A window's stored layout: the window's own properties and one row per control,
// in stored order. Within each container the labels come first; the stored
// order is also the order in which the window offers a key to its controls.
enum class TControlClass { Label, Edit, BitBtn, GroupBox, Panel };

inline constexpr int kNoTabOrder = -1;

struct TStoredForm {
    const char* name;
    const char* caption;
    int left, top, width, height;  // outer bounds, frame included
    TColor color;
};

// Puts a built control into the window's member for it.
using TStoreControl = void (*)(TForm& form, QWidget& control);

// The handler that a button's click runs, and its name (told to the window's
// dispatch spy). A row without one runs nothing.
struct TClickHandler {
    const char* name = nullptr;
    void (*run)(TForm& form, QObject* sender) = nullptr;
};

struct TStoredControl {
    const char* name;
    TStoreControl store;
    TControlClass controlClass;
    const char* parent;  // the form's name or a group box's
    int left, top, width, height;
    const char* caption;  // UTF-8; "&" marks a mnemonic
    TStoredFont font;
    TColor fontColor;
    TColor color;
    int tabOrder;  // within the parent; kNoTabOrder for labels
    bool tabStop;
    TBitBtnKind kind;
    TClickHandler onClick;
    const char* focusControl;  // the control a label names, or nullptr
};

// An object of the class asked for, or a loud failure: a layout that does not
// fit its window must not start.
template <typename Wanted>
Wanted& Checked(QObject& object) {
    auto* wanted = qobject_cast<Wanted*>(&object);
    if (wanted == nullptr) {
        throw std::logic_error("stored layout: " + object.objectName().toStdString() + " is no " +
                               Wanted::staticMetaObject.className());
    }
    return *wanted;
}

// The bindings of a layout to its window class `Form`, by member pointer, so
// that a misspelt member or handler does not compile, and a control of another
// class than its member's fails at once.
template <typename Form>
struct TBindings {
    template <auto kMember>
    static void Store(TForm& form, QWidget& control) {
        using Control = std::remove_pointer_t<
            std::remove_reference_t<decltype(std::declval<Form&>().*kMember)>>;
        Checked<Form>(form).*kMember = &Checked<Control>(control);
    }

    template <auto kHandler>
    static void Run(TForm& form, QObject* sender) {
        (Checked<Form>(form).*kHandler)(sender);
    }
};

// Creates the controls on the form in stored order, stores each in its member,
// binds the buttons' clicks and sets up the keyboard rules from the tab orders.
void BuildStoredLayout(TForm& form, const TStoredForm& storedForm,
                       std::span<const TStoredControl> controls);
