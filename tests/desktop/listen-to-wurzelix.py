#!/usr/bin/python3
"""Drives Wurzelix as a screen reader would, over AT-SPI.

Finds the running program on the accessibility bus, reads the name of every
field and button, types p = 2 and q = -3, presses Enter in q and listens for
the result panel to announce the solution while the focus stays in q. Then
types a p that is no number and checks that the error box comes up as an
alert. Exits 0 when all of that was heard, 1 otherwise.
"""

import os
import subprocess
import sys

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import waiting  # noqa: E402 (found through the path above)

FIELDS = ["a", "b", "c", "p", "q"]
BUTTONS = ["Programm beenden", "Hilfe", "Programminfo", "Mit PQ-Formel lösen",
           "Mit ABC-Formel lösen", "Werte zurücksetzen"]
RESULT = "Es gibt zwei Lösungen. x1 ist 1 x2 ist -3"
STEP_TIMEOUT = 20.0

checks = waiting.Checks()
check = checks.check


def pump_events():
    """What AT-SPI has sent meanwhile: the events listened to arrive here."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe, timeout=STEP_TIMEOUT):
    """Polls probe() until it gives something true, running the event loop meanwhile."""
    return waiting.wait_for(what, probe, timeout, between=pump_events)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name in ("wurzelix", "Wurzelix"):
            return app
    return None


# An object can go while the tree is walked (a box closing meanwhile): the
# program then answers that it no longer exists, and it is passed over.
def walk(node):
    yield node
    try:
        count = node.childCount
    except GLib.GError:
        return
    for index in range(count):
        try:
            child = node.getChildAtIndex(index)
        except GLib.GError:
            continue
        if child is not None:
            yield from walk(child)


def role_of(node):
    try:
        return node.getRole()
    except GLib.GError:
        return None


def controls(app, role):
    return [node for node in walk(app) if role_of(node) == role]


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def find_window():
    """The running program and its window on the bus, each checked; None for the
    program when it never came."""
    app = wait_for("the program on the accessibility bus", find_app)
    if not check(app is not None, "found the application on the AT-SPI bus"):
        return None, None
    frame = wait_for("the window", lambda: app.childCount and app.getChildAtIndex(0))
    check(frame is not None and frame.name == "Form1"
          and frame.getRole() == pyatspi.ROLE_FRAME,
          "the window is on the bus as a frame named Form1 (heard %s, %s)"
          % (frame and frame.name, frame and frame.getRoleName()))
    return app, frame


def expect_exit_code_0(process, how):
    try:
        code = process.wait(timeout=STEP_TIMEOUT)
    except subprocess.TimeoutExpired:
        code = None
    check(code == 0, "%s ends the program with exit code 0 (got %s)" % (how, code))


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True, timeout=10)


def main():
    program = sys.argv[1]
    heard = []

    def listen(event):
        heard.append((event.type, event.source_name if hasattr(event, "source_name") else "",
                      event.source))

    pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-name",
                                           "object:text-changed:insert", "window:create")

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               QT_ACCESSIBILITY="1", LC_ALL="C.UTF-8", LANGUAGE="")
    app_process = subprocess.Popen([program], env=env)
    try:
        app, frame = find_window()
        if app is None:
            return 1

        fields = {node.name: node for node in controls(app, pyatspi.ROLE_TEXT)}
        check(sorted(fields) == sorted(FIELDS),
              "edit field names are %s (heard %s)" % (FIELDS, sorted(fields)))
        buttons = sorted(node.name for node in controls(app, pyatspi.ROLE_PUSH_BUTTON))
        check(buttons == sorted(BUTTONS), "button names are the captions without '&' (heard %s)"
              % buttons)
        if "p" not in fields or "q" not in fields:
            return 1

        fields["p"].queryEditableText().setTextContents("2")
        fields["q"].queryEditableText().setTextContents("-3")
        check(wait_for("p and q to hold the typed text",
                       lambda: text_of(fields["p"]) == "2" and text_of(fields["q"]) == "-3"),
              "typed 2 into p and -3 into q")

        fields["q"].queryComponent().grabFocus()
        check(wait_for("the focus in q",
                       lambda: fields["q"].getState().contains(pyatspi.STATE_FOCUSED)),
              "the focus is in q")
        heard.clear()
        key("Return")

        def result_heard():
            return [event for event in heard
                    if event[0].startswith("object:property-change:accessible-name")
                    and event[2] is not None and event[2].name == RESULT]
        check(wait_for("the result to be announced", result_heard),
              "heard the result panel announce \"%s\"" % RESULT)
        panels = [node for node in walk(app) if node.name == RESULT]
        check(len(panels) == 1, "the result panel reads \"%s\"" % RESULT)
        check(fields["q"].getState().contains(pyatspi.STATE_FOCUSED),
              "the focus stayed in q")
        check(text_of(fields["a"]) == "1" and text_of(fields["c"]) == "-3",
              "a and c read the converted coefficients")

        labels = [node for node in walk(app) if node.getRole() == pyatspi.ROLE_LABEL]
        heard.clear()
        info = [node for node in controls(app, pyatspi.ROLE_PUSH_BUTTON)
                if node.name == "Programminfo"][0]
        info.queryAction().doAction(0)

        def messages_heard():
            named = {event[2].name for event in heard if event[2] is not None
                     and event[0].startswith("object:property-change:accessible-name")}
            return [name for name in named if name.startswith("Dieses Programm wurde")] and \
                [name for name in named if name.startswith("als Facharbeit")]
        check(wait_for("the message labels to be announced", messages_heard),
              "heard both message labels announce the info text")
        check(len([label for label in labels if label.name.startswith("Dieses Programm")]) == 1,
              "the first message label reads the info text")

        fields["q"].queryComponent().grabFocus()
        fields["p"].queryEditableText().setTextContents("zwei")
        wait_for("p to hold the text", lambda: text_of(fields["p"]) == "zwei")
        key("Return")
        alert = wait_for("the error box", lambda: controls(app, pyatspi.ROLE_ALERT))
        check(bool(alert), "the error box is announced as an alert")
        if alert:
            texts = [node.name for node in walk(alert[0]) if node.getRole() == pyatspi.ROLE_LABEL]
            check(any("zwei" in text for text in texts),
                  "the alert reads the error message (heard %s)" % texts)
            key("Return")
            check(wait_for("the error box to close", lambda: not controls(app, pyatspi.ROLE_ALERT)),
                  "Enter closes the error box")

        key("Escape")
        expect_exit_code_0(app_process, "Esc")
    finally:
        if app_process.poll() is None:
            app_process.kill()
            app_process.wait()
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main())
