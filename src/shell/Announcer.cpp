#include "Announcer.h"

#include <QAccessible>
#include <QMetaObject>

#include "AnnouncementEvent.h"
#include "controls/TBitBtn.h"
#include "controls/TLabel.h"
#include "controls/TPanel.h"

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleObject>
#endif

namespace {

// The pieces as one message: a piece that ends in a blank (a first line that
// runs on into the second) is followed directly, others with one blank.
QString Joined(const QStringList& pieces) {
    QString message;
    for (const QString& piece : pieces) {
        if (!message.isEmpty() && !message.back().isSpace()) message += u' ';
        message += piece;
    }
    return message.trimmed();
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)

// The notification a screen reader sees: no name of its own, one line of text
// as its only child, the window as its parent and no place on the screen. The
// window does not list it among its children, so moving through the window
// never lands on it. Orca speaks a notification with the lines in it, and
// shows those lines on a braille display; a name alone would only be spoken.
class AnnouncerAccessible : public QAccessibleObject {
  public:
    explicit AnnouncerAccessible(TAnnouncer* announcer) : QAccessibleObject(announcer) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Announcer()->Window());
    }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(Announcer()->MessageLine())
                          : nullptr;
    }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == Announcer()->MessageLine() ? 0 : -1;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

  private:
    TAnnouncer* Announcer() const { return static_cast<TAnnouncer*>(object()); }
};

// The line of text inside the notification: the last message.
class MessageLineAccessible : public QAccessibleObject {
  public:
    explicit MessageLineAccessible(QObject* line) : QAccessibleObject(line) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Announcer());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? Announcer()->LastMessage() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override { return {}; }

  private:
    TAnnouncer* Announcer() const { return static_cast<TAnnouncer*>(object()->parent()); }
};

QAccessibleInterface* AnnouncerAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TAnnouncer")) {
        return new AnnouncerAccessible(static_cast<TAnnouncer*>(object));
    }
    const auto* announcer = qobject_cast<TAnnouncer*>(object->parent());
    if (announcer != nullptr && object == announcer->MessageLine()) {
        return new MessageLineAccessible(object);
    }
    return nullptr;
}

#endif

}  // namespace

TAnnouncer::TAnnouncer(QWidget* window)
    : QObject(window), window_(window), messageLine_(new QObject(this)) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    static const bool factoryInstalled =
        (QAccessible::installFactory(AnnouncerAccessibleFactory), true);
    Q_UNUSED(factoryInstalled);
#endif
}

void TAnnouncer::ReadCaptionsOf(TLabel* label) {
    connect(label, &TLabel::CaptionWritten, this, &TAnnouncer::Say);
}

void TAnnouncer::ReadCaptionsOf(TPanel* panel) {
    connect(panel, &TPanel::CaptionWritten, this, &TAnnouncer::Say);
}

void TAnnouncer::EndMessagesAfterCommandsOf(TBitBtn* button) {
    connect(button, &TBitBtn::CommandOver, this, &TAnnouncer::Flush);
}

void TAnnouncer::Say(const QString& text) {
    if (text.trimmed().isEmpty()) return;
    if (!outsideReadQueued_) {
        // Only a net for a text written outside any command: a command's own
        // texts are read when it is over, and this read then finds nothing.
        outsideReadQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                outsideReadQueued_ = false;
                Flush();
            },
            Qt::QueuedConnection);
    }
    pending_.append(text);
}

void TAnnouncer::Flush() {
    if (pending_.isEmpty()) return;
    lastMessage_ = Joined(pending_);
    pending_.clear();
    SendAnnouncement(window_, this, lastMessage_);
    emit Announced(lastMessage_);
}
