#!/usr/bin/python3
"""Drives Wurzelix on a Wayland compositor as a screen reader would, over AT-SPI.

A Wayland client cannot be sent synthetic keys, so everything the X11 check
types is done here by the accessibility interfaces themselves: the texts of p
and q are set through EditableText and the buttons are pressed through their
actions. Checks the field and button names, the solution read from the result
panel, the error box as an alert, and that the quit button ends the program
with exit code 0. With --seat first (a compositor with a keyboard and a
pointer) it also checks that the window is activated with the focus in a, and
that the focus comes back there after the error box. With --screenshot PATH
after the program, the window is captured with weston-screenshooter once the
solution is shown. Exits 0 when all of that held, 1 otherwise.

    listen-to-wurzelix-wayland.py [--seat] PROGRAM [--screenshot PATH]
"""

import glob
import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile

import pyatspi

# The finding, waiting and reading helpers are those of the X11 check.
_spec = importlib.util.spec_from_file_location(
    "listen_to_wurzelix", os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                       "listen-to-wurzelix.py"))
x11 = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(x11)
check, wait_for, find_window, walk, controls, text_of = (
    x11.check, x11.wait_for, x11.find_window, x11.walk, x11.controls, x11.text_of)


def button(app, name):
    found = [node for node in controls(app, pyatspi.ROLE_PUSH_BUTTON) if node.name == name]
    return found[0] if found else None


def press(node):
    """Runs the node's default action, the one a screen reader offers as 'Press'."""
    action = node.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    index = names.index("Press") if "Press" in names else 0
    return action.doAction(index)


def set_text(field, text):
    field.queryEditableText().setTextContents(text)
    return wait_for("the field to hold " + repr(text), lambda: text_of(field) == text)


def screenshot(path):
    """weston-screenshooter writes a dated file into its working folder."""
    folder = tempfile.mkdtemp()
    try:
        subprocess.run(["weston-screenshooter"], cwd=folder, check=True, timeout=20)
        shots = glob.glob(os.path.join(folder, "*.png"))
        if check(len(shots) == 1, "weston-screenshooter saved a picture"):
            shutil.copyfile(shots[0], path)
    finally:
        shutil.rmtree(folder)


def main():
    args = sys.argv[1:]
    seat = args[:1] == ["--seat"]
    if seat:
        args = args[1:]
    program = args[0]
    shot = args[2] if len(args) > 2 and args[1] == "--screenshot" else None
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="wayland",
               QT_ACCESSIBILITY="1", LC_ALL="C.UTF-8", LANGUAGE="")
    env.pop("DISPLAY", None)
    app_process = subprocess.Popen([program], env=env)
    try:
        app, frame = find_window()
        if app is None:
            return 1

        fields = {node.name: node for node in controls(app, pyatspi.ROLE_TEXT)}
        if seat:
            check(wait_for("the window to be activated",
                           lambda: frame.getState().contains(pyatspi.STATE_ACTIVE)),
                  "the compositor activated the window")
            check(wait_for("the focus in a", lambda: "a" in fields and
                           fields["a"].getState().contains(pyatspi.STATE_FOCUSED)),
                  "the focus starts in a")
        check(sorted(fields) == sorted(x11.FIELDS),
              "edit field names are %s (heard %s)" % (x11.FIELDS, sorted(fields)))
        buttons = sorted(node.name for node in controls(app, pyatspi.ROLE_PUSH_BUTTON))
        check(buttons == sorted(x11.BUTTONS),
              "button names are the captions without '&' (heard %s)" % buttons)
        if "p" not in fields or "q" not in fields or set(buttons) != set(x11.BUTTONS):
            return 1

        check(set_text(fields["p"], "2") and set_text(fields["q"], "-3"),
              "set 2 into p and -3 into q")
        press(button(app, "Mit PQ-Formel lösen"))
        panel = wait_for("the result panel to read the solution",
                         lambda: [node for node in walk(app) if node.name == x11.RESULT])
        check(bool(panel), "the result panel reads \"%s\"" % x11.RESULT)
        check(text_of(fields["a"]) == "1" and text_of(fields["b"]) == "2"
              and text_of(fields["c"]) == "-3", "a, b and c read the converted coefficients")
        if shot:
            screenshot(shot)

        set_text(fields["p"], "zwei")
        press(button(app, "Mit PQ-Formel lösen"))
        alert = wait_for("the error box", lambda: controls(app, pyatspi.ROLE_ALERT))
        check(bool(alert), "the error box is announced as an alert")
        if alert:
            texts = [node.name for node in walk(alert[0]) if node.getRole() == pyatspi.ROLE_LABEL]
            check("'zwei' is not a valid floating point value." in texts,
                  "the alert reads the error message (heard %s)" % texts)
            # A button of the window pressed by its action meanwhile runs
            # nothing: the help command would replace the result sentence.
            press(button(app, "Hilfe"))
            wait_for("a command that should not run", lambda: False, timeout=1.0)
            check(any(node.name == x11.RESULT for node in walk(app)),
                  "pressing Hilfe while the box is open runs nothing")
            ok = [node for node in controls(alert[0], pyatspi.ROLE_PUSH_BUTTON)]
            check(len(ok) == 1, "the alert has one button (heard %s)" % [n.name for n in ok])
            if ok:
                press(ok[0])
            check(wait_for("the error box to close", lambda: not controls(app, pyatspi.ROLE_ALERT)),
                  "pressing its button closes the error box")
            if seat:
                check(wait_for("the focus back in a", lambda: frame.getState().contains(
                    pyatspi.STATE_ACTIVE) and fields["a"].getState().contains(
                        pyatspi.STATE_FOCUSED)),
                      "the window is active again with the focus back in a")

        # As after a click, the quit button has the focus when the window goes
        # (on a compositor with a seat; without one nothing has the focus).
        quit_button = button(app, "Programm beenden")
        quit_button.queryComponent().grabFocus()
        if seat:
            check(wait_for("the focus on the quit button",
                           lambda: quit_button.getState().contains(pyatspi.STATE_FOCUSED)),
                  "the quit button has the focus")
        press(quit_button)
        x11.expect_exit_code_0(app_process, "the quit button")
    finally:
        if app_process.poll() is None:
            app_process.kill()
            app_process.wait()
    return 1 if x11.checks.failures else 0


if __name__ == "__main__":
    sys.exit(main())
