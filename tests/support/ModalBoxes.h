#pragma once

// Real modal boxes in the widget suites, watched so that none waits for a
// person. A box a test expects is handed to the test when it appears and
// closed afterwards. A box that does not come in time, one that comes after
// that, a second one, and one that no test expects are failures, and each is
// closed all the same, so a test that goes wrong fails within seconds instead
// of blocking until CTest's time-out.

#include <QMessageBox>
#include <chrono>
#include <functional>

// Closes every modal window that appears while no ExpectedModalBox waits for
// one, as a failure of the running test. Called once by main.
void CloseUnexpectedModalBoxes();

// While it lives: one modal message box is expected within `deadline`. `read`
// gets it as soon as it is open (in the box's own event loop) and may close
// it; if it does not, the box is closed when `read` returns.
class ExpectedModalBox {
  public:
    using Reader = std::function<void(QMessageBox& box)>;

    explicit ExpectedModalBox(Reader read,
                              std::chrono::milliseconds deadline = std::chrono::seconds(5));
    ~ExpectedModalBox();
    ExpectedModalBox(const ExpectedModalBox&) = delete;
    ExpectedModalBox& operator=(const ExpectedModalBox&) = delete;

  private:
    friend class ModalBoxWatch;

    Reader read_;
    std::chrono::steady_clock::time_point deadline_;
    std::chrono::milliseconds allowed_;
    bool seen_ = false;    // the box came in time and was read
    bool missed_ = false;  // the deadline passed without a box
};
