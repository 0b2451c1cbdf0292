#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <span>

#include "ButtonKinds.h"
#include "Colors.h"
#include "Fonts.h"

class KeyboardRules;
class TForm;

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

struct TStoredControl {
    const char* name;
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
    const char* onClick;       // handler name, or nullptr
    const char* focusControl;  // the control a label names, or nullptr
};

// Turns a handler name into the call that a click runs.
using HandlerResolver =
    std::function<std::function<void()>(const char* handlerName, QObject* sender)>;

struct BuiltLayout {
    std::map<QString, QWidget*> controls;
    KeyboardRules* keyboard = nullptr;
};

// Creates the controls on the form in stored order, binds their clicks by
// handler name and sets up the keyboard rules from the tab orders.
BuiltLayout BuildStoredLayout(TForm& form, const TStoredForm& storedForm,
                              std::span<const TStoredControl> controls,
                              const HandlerResolver& resolveHandler);
