#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

class TBitBtn;
class TLabel;
class TPanel;

// Has a screen reader read out the texts a command writes into the controls
// that show its outcome (the result panel, the message labels). A sighted user
// sees such a text appear wherever the focus is; a screen reader only follows
// the focus, which stays where it was. The texts a command writes are read
// together once the command is over, as one message; blank texts are not read.
// The button that runs the command says when it is over (TBitBtn::CommandOver),
// so commands that Qt runs in one pass of the event loop (a held Return, a
// script) are still read one by one.
//
// With Qt 6.8 and later the message goes out as an announcement. Older Qt has
// no such call, so the announcer is itself an accessible notification that no
// one sees on the screen: not a widget, no place in the window and no tab stop.
// It holds the message as a line of text and reports itself shown, which is
// how screen readers learn of a notification (Orca reads it out at once).
class TAnnouncer : public QObject {
    Q_OBJECT

  public:
    explicit TAnnouncer(QWidget* window);

    // From now on every caption set on the control is said, for as long as
    // both exist.
    void ReadCaptionsOf(TLabel* label);
    void ReadCaptionsOf(TPanel* panel);
    // From now on every command the button runs ends a message.
    void EndMessagesAfterCommandsOf(TBitBtn* button);

    // Queues a text the running command wrote, as it reads on the screen. A
    // text written outside any command is read once the event loop takes over.
    void Say(const QString& text);
    // Reads what was said since the last message as one message; called when
    // a command is over.
    void Flush();

    // The message read last.
    QString LastMessage() const { return lastMessage_; }
    QWidget* Window() const { return window_; }
    // The line of text the notification holds (no accessible object of its
    // own where the message goes out as an announcement).
    QObject* MessageLine() const { return messageLine_; }

  signals:
    // Sent with each message as it goes out to screen readers.
    void Announced(const QString& message);

  private:
    QWidget* window_;
    QObject* messageLine_;
    QStringList pending_;
    QString lastMessage_;
    // A read of texts written outside any command is waiting in the event
    // loop; one is enough however many commands run before it.
    bool outsideReadQueued_ = false;
};
