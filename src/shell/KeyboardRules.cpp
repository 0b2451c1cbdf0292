/*
 * Filters key presses on the window and its listed controls before the controls see them. A press
 * reaches the control only if the kind of the focused control says so; otherwise the rules run in
 * order and the press is swallowed even when none takes it. Focus moves walk the tab order list as
 * a ring, while Enter, Esc and mnemonics search the dispatch list and click the first match. The
 * lists hold plain pointers, so the controls must still exist whenever a key is handled.
 */
#include "KeyboardRules.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "controls/ButtonKinds.h"
#include "controls/Mnemonic.h"
#include "controls/TBitBtn.h"

namespace {

constexpr Qt::KeyboardModifiers kShiftCtrlAlt =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

bool IsTabKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}

bool IsArrowKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Left || key.key() == Qt::Key_Right || key.key() == Qt::Key_Up ||
           key.key() == Qt::Key_Down;
}

bool IsForwardArrow(const QKeyEvent& key) {
    return key.key() == Qt::Key_Right || key.key() == Qt::Key_Down;
}

// Other modifiers, such as KeypadModifier on the keypad's Enter, do not count.
bool NoShiftCtrlAlt(const QKeyEvent& key) {
    return (key.modifiers() & kShiftCtrlAlt) == 0;
}

// The letter a key stands for, whatever the keyboard layout and modifiers.
QChar LetterOf(const QKeyEvent& key) {
    // Qt's codes for A to Z equal the ASCII capitals, so Shift or Alt makes no difference here;
    // other letters come from the key's text.
    if (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) return QChar(key.key());
    const QString text = key.text();
    if (text.size() == 1 && text[0].isLetter()) return text[0];
    return {};
}

// Both answers include the ancestors: a control in a hidden or disabled container is refused.
bool CanTakeFocus(const QWidget* control) {
    return control->isVisible() && control->isEnabled();
}

}  // namespace

struct KeyboardRules::Rule {
    bool (KeyboardRules::*apply)(const QKeyEvent& key);
};

// Each rule either takes the key (true) or leaves it to the next.
const KeyboardRules::Rule KeyboardRules::kRules[] = {
    {&KeyboardRules::MoveTab},
    {&KeyboardRules::MoveAmongSiblings},
    {&KeyboardRules::PressArmedButton},
    {&KeyboardRules::PressCancelButton},
    {&KeyboardRules::PressMnemonicButton},
};

KeyboardRules::KeyboardRules(QWidget* window, std::vector<TabEntry> tabOrderList,
                             std::vector<TBitBtn*> dispatchOrder)
    : QObject(window),
      window_(window),
      tabOrderList_(std::move(tabOrderList)),
      dispatchOrder_(std::move(dispatchOrder)) {
    window_->installEventFilter(this);
    // Qt delivers a press to the focused control first; a filter on the window alone would see
    // only what the controls ignored.
    for (const TabEntry& entry : tabOrderList_) entry.control->installEventFilter(this);
    // The armed frame follows the focus. A hidden window shows no frame; it is
    // also hidden before its controls are destroyed, and on Wayland the focus
    // leaves only then, so the buttons may be gone already.
    connect(qApp, &QApplication::focusChanged, this, [this] {
        if (!window_->isVisible()) return;
        for (TBitBtn* button : dispatchOrder_) button->update();
    });
}

void KeyboardRules::FocusFirstTabStop() {
    for (const TabEntry& entry : tabOrderList_) {
        if (entry.tabStop && CanTakeFocus(entry.control)) {
            entry.control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool KeyboardRules::eventFilter(QObject* watched, QEvent* event) {
    // Focus is set only when the window has none, so coming back to it keeps the user's place.
    if (watched == window_ && event->type() == QEvent::WindowActivate &&
        window_->focusWidget() == nullptr) {
        FocusFirstTabStop();
    }
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // A key the focused control does not keep is the window's, whether a
        // rule takes it or not: no control gets it (an edit field would type
        // an Alt+letter that names no button).
        if (!KeptByFocusedControl(key)) {
            ApplyRules(key);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// With no focus both casts yield null, which gives Other: the window's rules then get every key
// press.
KeyboardRules::FocusKind KeyboardRules::FocusedKind() const {
    const QWidget* focused = window_->focusWidget();
    if (qobject_cast<const QLineEdit*>(focused)) return FocusKind::Edit;
    if (dynamic_cast<const TBitBtn*>(focused)) return FocusKind::Button;
    return FocusKind::Other;
}

// Judged by the window's focus, not by the watched object, so a press that a control ignores and
// Qt passes up to its parent gets the same answer there.
bool KeyboardRules::KeptByFocusedControl(const QKeyEvent& key) const {
    const bool alt = key.modifiers() & Qt::AltModifier;
    switch (FocusedKind()) {
        case FocusKind::Edit:
            // Everything but Tab, Enter, Esc and Alt+letter is typing or editing.
            if (IsTabKey(key) || (alt && !LetterOf(key).isNull())) return false;
            return key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter &&
                   key.key() != Qt::Key_Escape;
        case FocusKind::Button:
            return key.key() == Qt::Key_Space && !alt;
        case FocusKind::Other:
            return false;
    }
    return false;
}

void KeyboardRules::ApplyRules(const QKeyEvent& key) {
    for (const Rule& rule : kRules) {
        if ((this->*rule.apply)(key)) return;
    }
}

int KeyboardRules::IndexOfFocus() const {
    const QWidget* focused = window_->focusWidget();
    for (size_t i = 0; i < tabOrderList_.size(); ++i) {
        if (tabOrderList_[i].control == focused) return static_cast<int>(i);
    }
    return -1;
}

bool KeyboardRules::MoveTab(const QKeyEvent& key) {
    if (!IsTabKey(key)) return false;
    // Ctrl+Tab and Alt+Tab are taken and do nothing.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return true;
    const bool backwards = key.key() == Qt::Key_Backtab || (key.modifiers() & Qt::ShiftModifier);
    const int count = static_cast<int>(tabOrderList_.size());
    const int start = IndexOfFocus();
    // Without a starting point the index is set one step before the first entry to try. With 5
    // entries, forward starts at 4 and first tries (4 + 1) % 5 = 0; backwards starts at 0 and
    // first tries (0 + 4) % 5 = 4.
    int index = start < 0 ? (backwards ? 0 : count - 1) : start;
    // The last step lands on the start itself, and an empty list never reaches the % below.
    for (int step = 0; step < count; ++step) {
        index = (index + (backwards ? count - 1 : 1)) % count;
        const TabEntry& entry = tabOrderList_[index];
        if (entry.tabStop && CanTakeFocus(entry.control)) {
            entry.control->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            return true;
        }
    }
    return true;
}

// Arrows move among controls with the same parent and ignore tabStop, so they also reach controls
// that Tab skips. An edit field keeps its arrows, so they never get here from one.
bool KeyboardRules::MoveAmongSiblings(const QKeyEvent& key) {
    if (!IsArrowKey(key) || (key.modifiers() & Qt::AltModifier)) return false;
    const int start = IndexOfFocus();
    if (start < 0) return true;
    const QWidget* parent = tabOrderList_[start].control->parentWidget();
    const int count = static_cast<int>(tabOrderList_.size());
    const bool forward = IsForwardArrow(key);
    int index = start;
    // From entry 1 of 4, forward tries 2, 3 and 0; the start is not tried again, so a control
    // without usable siblings keeps the focus.
    for (int step = 1; step < count; ++step) {
        index = (index + (forward ? 1 : count - 1)) % count;
        QWidget* candidate = tabOrderList_[index].control;
        if (candidate->parentWidget() == parent && CanTakeFocus(candidate)) {
            candidate->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

bool KeyboardRules::PressArmedButton(const QKeyEvent& key) {
    if ((key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) || !NoShiftCtrlAlt(key)) {
        return false;
    }
    for (TBitBtn* button : dispatchOrder_) {
        if (button->IsArmed()) {
            button->Click();
            return true;
        }
    }
    return false;
}

bool KeyboardRules::PressCancelButton(const QKeyEvent& key) {
    if (key.key() != Qt::Key_Escape || !NoShiftCtrlAlt(key)) return false;
    for (TBitBtn* button : dispatchOrder_) {
        if (InfoOf(button->Kind()).isCancel) {
            button->Click();
            return true;
        }
    }
    return false;
}

// Alt is not required here: with a button focused, a bare letter clicks. From an edit field only
// Alt+letter gets this far, as KeptByFocusedControl keeps bare letters.
bool KeyboardRules::PressMnemonicButton(const QKeyEvent& key) {
    if (key.modifiers() & Qt::ControlModifier) return false;
    const QChar letter = LetterOf(key);
    if (letter.isNull()) return false;
    for (TBitBtn* button : dispatchOrder_) {
        // A caption without a marker gives a null character, which cannot equal the letter tested
        // above.
        if (MnemonicOf(button->Caption()).toCaseFolded() == letter.toCaseFolded()) {
            button->Click();
            return true;
        }
    }
    return false;
}
