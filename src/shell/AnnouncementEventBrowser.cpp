#include <emscripten/val.h>

#include "AnnouncementEvent.h"

// Qt's browser platform passes no announcement on, so the message goes to the
// page's live region (wurzelix.html), which screen readers speak. A new
// paragraph each time, so that the same answer twice in a row is spoken twice.
void SendAnnouncement(QWidget* window, QObject* announcer, const QString& message) {
    Q_UNUSED(window);
    Q_UNUSED(announcer);
    using emscripten::val;
    const val document = val::global("document");
    val region = document.call<val>("getElementById", std::string("announcement"));
    if (region.isNull()) return;
    val paragraph = document.call<val>("createElement", std::string("p"));
    paragraph.set("textContent", message.toStdString());
    region.call<void>("replaceChildren", paragraph);
}
