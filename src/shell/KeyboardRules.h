#pragma once

#include <QObject>
#include <QWidget>
#include <vector>

class QKeyEvent;
class TBitBtn;

// The window's keyboard and focus rules. A key first goes to the focused
// control, which keeps what it needs (an edit field its characters, arrows and
// editing keys; a button Space); every other key is handled here by the rules
// of kRules, in order: Tab, arrows, then the key offered to the buttons in
// dispatch order (Enter to the armed button, Esc to the first cancel button, a
// mnemonic letter to the first button with that letter).
class KeyboardRules : public QObject {
  public:
    struct TabEntry {
        QWidget* control;
        bool tabStop;
    };

    // tabOrderList: the windowed controls in tab order, each container followed
    // by its own controls. dispatchOrder: the buttons in the order the window
    // offers them a key.
    KeyboardRules(QWidget* window, std::vector<TabEntry> tabOrderList,
                  std::vector<TBitBtn*> dispatchOrder);

    void FocusFirstTabStop();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class FocusKind { Edit, Button, Other };
    struct Rule;
    static const Rule kRules[];

    FocusKind FocusedKind() const;
    bool KeptByFocusedControl(const QKeyEvent& key) const;
    // Offers the key to the rules in order until one takes it.
    void ApplyRules(const QKeyEvent& key);

    bool MoveTab(const QKeyEvent& key);
    bool MoveAmongSiblings(const QKeyEvent& key);
    bool PressArmedButton(const QKeyEvent& key);
    bool PressCancelButton(const QKeyEvent& key);
    bool PressMnemonicButton(const QKeyEvent& key);

    int IndexOfFocus() const;

    QWidget* window_;
    std::vector<TabEntry> tabOrderList_;
    std::vector<TBitBtn*> dispatchOrder_;
};
