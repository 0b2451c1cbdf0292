#!/usr/bin/python3
"""Checks what a Windows screen reader gets from wurzelix.exe, through UI
Automation under Wine 10: the program and the client tests/windows/uia/
uia-probe.exe run side by side, the client reads the window's elements and
hears its focus changes, and types into it.

    check-uia.py EXE PROBE OUT

EXE is the program, PROBE the client cross-built, OUT the folder for the
logs (OUT/program.log, Wine's log of the program; OUT/transcript.txt, every
request and answer). DISPLAY (a virtual X display) and WINEPREFIX (a
prefix with its own server) come from the caller, tests/windows/uia/in-root.

What it checks:
 - every field is an Edit named by its letter, every button a Button named
   by its caption, each keyboard focusable; the caret starts in a;
 - Tab moves the focus a, b, c, p and on, and UI Automation reports each
   move as a focus change, in that order;
 - the result panel (a Group) is named by its sentence after p = 2, q = -3
   and Enter, after a = 2, b = -4, c = -6 and the ABC button, blank after
   Alt+W;
 - each command that writes a text makes exactly one announcement, with the
   text a screen reader is to read, in the order of the commands; one that
   writes only blanks (Alt+W) makes none;
 - a p of "x" brings the error box: a window titled "Wurzelix" with the
   refusal as its text and one button, OK; Enter closes it.

How: the announcement's call, UiaRaiseNotificationEvent, is a stub in Wine
10, which logs it with its text when WINEDEBUG has fixme+uiautomation; that
shows the program made the call, not that a reader spoke it. The keys go
through SendInput from the client (Wine queues them as a keyboard's for the
window with the focus), so that each is sent only once the client has read
what the one before did. Every request has a deadline: a UI Automation call
that hangs (as Wine 8's do, see README.md) fails the check instead of
holding it up. The program and the client end on every way out.
"""

import functools
import os
import queue
import re
import signal
import subprocess
import sys
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(ROOT, "tests", "support"))
import waiting  # noqa: E402 (found through the path above)

NAME = "check-uia"
TITLE = "Form1"
ERROR_BOX_TITLE = "Wurzelix"
# What a screen reader is to find, by the words on the screen.
FIELDS = ["a", "b", "c", "p", "q"]
BUTTONS = ["Programm beenden", "Hilfe", "Programminfo", "Mit PQ-Formel lösen",
           "Mit ABC-Formel lösen", "Werte zurücksetzen"]
PANEL_ID = "Anzeigepanel"
PQ_SENTENCE = "Es gibt zwei Lösungen. x1 ist 1 x2 ist -3"
# 2x² - 4x - 6 = 0 is x² - 2x - 3 = 0: 3 and -1.
ABC_SENTENCE = "Es gibt zwei Lösungen. x1 ist 3 x2 ist -1"
REFUSAL = "'x' is not a valid floating point value."
HELP_TEXT = ("Dieses Programme errechnet Ihnen die x-Werte der unten aufgeführten quadratischen "
             "Gleichungen und deren entsprechnde p-, q- bzw. a-, b-, c-Werte (grau hinterlegt) "
             "Bitte auf keinen Fall \"lösen\" drücken, ohne die entsprechenden die Werte "
             "eingegeben zu haben!")

WINDOW_DEADLINE = 120
ANSWER_DEADLINE = 30
SEEN_DEADLINE = 15
END_DEADLINE = 20
# After the last announcement seen, how long no other may come.
QUIET = 1.5

# Wine's log of the call: the provider, the kind, the processing, the text
# and the activity, e.g. UiaRaiseNotificationEvent (0000..., 4, 1, L"...", L"")
NOTIFICATION = re.compile(r'fixme:uiautomation:UiaRaiseNotificationEvent \([^,]*, \d+, \d+, '
                          r'L"((?:[^"\\]|\\.)*)"')


class Failed(Exception):
    """A check that did not hold; the text says what was expected and seen."""


def wine_text(logged):
    """A string as Wine's debug log writes it: \\XXXX for what is not
    printable ASCII, a backslash before a quote or backslash."""
    return re.sub(r"\\([0-9a-fA-F]{4})|\\(.)",
                  lambda m: chr(int(m.group(1), 16)) if m.group(1) else
                  {"n": "\n", "t": "\t", "r": "\r"}.get(m.group(2), m.group(2)), logged)


class Element:
    def __init__(self, line):
        depth = (len(line) - len(line.lstrip(" "))) // 2
        fields = line.strip(" ").split("\t")
        if len(fields) != 5:
            raise Failed("the client's tree line has %d fields, not 5: %r" % (len(fields), line))
        self.depth = depth
        self.type, self.name, self.id, focusable, focused = fields
        self.focusable = focusable == "focusable"
        self.focused = focused == "focused"

    def __repr__(self):
        return '%s "%s"' % (self.type, self.name)


class Probe:
    """The client, one request at a time; every answer within a deadline."""

    def __init__(self, exe, transcript):
        self.transcript = transcript
        env = dict(os.environ, WINEDEBUG="-all")
        self.process = subprocess.Popen(["wine", exe], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        env=env)
        self.lines = queue.Queue()
        threading.Thread(target=self.read, daemon=True).start()
        self.answer(None)

    def read(self):
        for raw in self.process.stdout:
            self.lines.put(raw.decode("utf-8", "replace").rstrip("\r\n"))
        self.lines.put(None)

    def answer(self, request):
        answer = []
        deadline = time.monotonic() + ANSWER_DEADLINE
        while True:
            try:
                line = self.lines.get(timeout=max(0.0, deadline - time.monotonic()))
            except queue.Empty:
                raise Failed("no answer to %r from the client within %d s: a UI Automation "
                             "call hangs" % (request, ANSWER_DEADLINE))
            if line is None:
                raise Failed("the client ended while answering %r" % request)
            if line == ".":
                break
            answer.append(line)
        self.transcript.write("> %s\n" % (request or "(start)"))
        self.transcript.writelines("  %s\n" % line for line in answer)
        self.transcript.flush()
        errors = [line for line in answer if line.startswith("error:")]
        if errors:
            raise Failed("the client answered %r with: %s" % (request, "; ".join(errors)))
        return answer

    def ask(self, request):
        self.process.stdin.write((request + "\n").encode("utf-8"))
        self.process.stdin.flush()
        return self.answer(request)

    def stop(self):
        if self.process.poll() is None:
            try:
                self.process.stdin.write(b"quit\n")
                self.process.stdin.flush()
                self.process.wait(timeout=5)
            except (OSError, subprocess.TimeoutExpired):
                self.process.kill()
                self.process.wait()


# Each look is a request to the client, so a slower pace than the default.
wait_for = functools.partial(waiting.wait_for, interval=0.2)


class Check:
    def __init__(self, exe, probe_exe, out):
        self.out = out
        self.transcript = open(os.path.join(out, "transcript.txt"), "w", encoding="utf-8")
        self.log_path = os.path.join(out, "program.log")
        log = open(self.log_path, "w")
        env = dict(os.environ, WINEDEBUG="fixme+uiautomation")
        self.program = subprocess.Popen(["wine", exe], stdin=subprocess.DEVNULL, stdout=log,
                                        stderr=log, env=env)
        log.close()
        self.probe = None
        self.probe_exe = probe_exe
        self.announced = 0

    def say(self, text):
        print("%s: %s" % (NAME, text), flush=True)

    def stop(self):
        if self.probe is not None:
            self.probe.stop()
        if self.program.poll() is None:
            self.program.kill()
            self.program.wait()

    # --- Reading ---

    def tree(self, title=TITLE):
        if self.probe.ask("window " + title) != ["found"]:
            return None
        return [Element(line) for line in self.probe.ask("tree")]

    def announcements(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            return [wine_text(match.group(1)) for match in NOTIFICATION.finditer(log.read())]

    def panel(self, elements):
        found = [element for element in elements if element.id == PANEL_ID]
        if len(found) != 1:
            raise Failed("%d elements with the automation id %s" % (len(found), PANEL_ID))
        return found[0]

    # --- Checks ---

    def expect_panel(self, after, sentence):
        """The result panel named sentence, a Group, on a tree read before
        the deadline; returns that tree."""
        last = {}

        def seen():
            last["tree"] = self.tree()
            return self.panel(last["tree"]).name.strip() == sentence

        if not wait_for("the panel", seen, SEEN_DEADLINE):
            raise Failed('after %s the result panel is named "%s", not "%s"'
                         % (after, self.panel(last["tree"]).name, sentence))
        panel = self.panel(last["tree"])
        if panel.type != "Group":
            raise Failed("the result panel is a %s, not a Group" % panel.type)
        self.say('after %s: the result panel, a Group, is named "%s"' % (after, panel.name))
        return last["tree"]

    def expect_announcements(self, after, expected):
        """The announcements made since the last look: exactly those
        expected, in order, and no other within QUIET seconds of them."""
        def new():
            return self.announcements()[self.announced:]

        if expected:
            wait_for("the announcements", lambda: len(new()) >= len(expected), SEEN_DEADLINE)
        time.sleep(QUIET)
        made = new()
        if made != expected:
            raise Failed("after %s the program announced %s, expected %s (log: %s)"
                         % (after, made, expected, self.log_path))
        self.announced += len(made)
        self.say("after %s: %s" % (after, "announced " + ", ".join('"%s"' % text for text in made)
                                   if made else "no announcement, as none is due"))

    def expect_focus(self, after, names):
        """The focus changes heard since the last look end with the elements
        named, in order."""
        heard = []

        def seen():
            heard.extend(self.probe.ask("focus"))
            return [line.split("\t", 1)[1] for line in heard][-len(names):] == names

        if not wait_for("the focus changes", seen, SEEN_DEADLINE):
            raise Failed("after %s the focus changes heard were %s, expected them to end with %s"
                         % (after, heard, names))
        self.say("after %s: focus changes heard: %s"
                 % (after, ", ".join(line.replace("\t", " \"", 1) + "\"" for line in heard)))

    def check_controls(self, elements):
        problems = []
        for kind, names in (("Edit", FIELDS), ("Button", BUTTONS)):
            for name in names:
                found = [element for element in elements if element.name == name
                         and element.type == kind]
                if len(found) != 1:
                    problems.append('%d %s elements named "%s"' % (len(found), kind, name))
                elif not found[0].focusable:
                    problems.append('%s "%s" is not keyboard focusable' % (kind, name))
        # The window holds the focus too, as the control's ancestor.
        focused = [element for element in elements if element.focused and element.type != "Window"]
        if [repr(element) for element in focused] != ['Edit "a"']:
            problems.append("the keyboard focus is on %s, not on Edit \"a\"" % focused)
        if problems:
            raise Failed("the window's elements: " + "; ".join(problems))
        self.say("%d fields named a to q and %d buttons by their captions, each focusable; "
                 "the focus in a" % (len(FIELDS), len(BUTTONS)))

    def expect_error_box(self):
        def box():
            return self.tree(ERROR_BOX_TITLE)

        elements = wait_for("the error box", box, SEEN_DEADLINE)
        if not elements:
            raise Failed('no window titled "%s" after a p of "x"' % ERROR_BOX_TITLE)
        top = elements[0]
        texts = [element.name for element in elements if element.type == "Text"]
        buttons = [element.name for element in elements if element.type == "Button"]
        if top.type != "Window" or top.name != ERROR_BOX_TITLE or REFUSAL not in texts \
                or buttons != ["OK"]:
            raise Failed('the error box is %r with the texts %s and the buttons %s, expected a '
                         'Window "%s" with the text "%s" and one button, OK'
                         % (top, texts, buttons, ERROR_BOX_TITLE, REFUSAL))
        self.say('the error box: a Window "%s" with the text "%s"; its elements: %s'
                 % (top.name, REFUSAL, ", ".join(repr(element) for element in elements[1:])))
        self.probe.ask("keys Return")
        if not wait_for("the box to close", lambda: self.probe.ask("window " + ERROR_BOX_TITLE)
                        == ["none"], SEEN_DEADLINE):
            raise Failed("the error box stayed open after Enter")

    def print_tree(self, what, elements):
        self.say(what + ":")
        for element in elements:
            print("  %s%s \"%s\"%s%s" % ("  " * element.depth, element.type, element.name,
                                         "" if element.focusable else " (not focusable)",
                                         " (focused)" if element.focused else ""), flush=True)

    # --- The scenario ---

    def run(self):
        self.probe = Probe(self.probe_exe, self.transcript)
        elements = wait_for("the window", lambda: self.tree(), WINDOW_DEADLINE)
        if not elements:
            raise Failed('no window titled "%s" within %d s' % (TITLE, WINDOW_DEADLINE))
        # The fields come once the window is drawn.
        elements = wait_for("the fields", lambda: (lambda tree: tree if any(
            element.type == "Edit" for element in tree) else None)(self.tree()), SEEN_DEADLINE)
        self.check_controls(elements)
        self.probe.ask("focus")

        self.probe.ask("keys Tab Tab Tab")
        self.expect_focus("three Tabs from a", ["b", "c", "p"])
        self.probe.ask("type 2")
        self.probe.ask("keys Tab")
        self.expect_focus("Tab from p", ["q"])
        self.probe.ask("type -3")
        self.probe.ask("keys Return")
        tree = self.expect_panel("p = 2, q = -3 and Enter", PQ_SENTENCE)
        self.expect_announcements("the pq formula", [PQ_SENTENCE])
        self.print_tree("the window after Enter", tree)

        self.probe.ask("keys alt+w")
        self.expect_panel("Alt+W", "")
        self.expect_announcements("Alt+W", [])

        # From q back to a; reset left a blank in every field.
        self.probe.ask("keys shift+Tab shift+Tab shift+Tab shift+Tab")
        self.expect_focus("four Shift+Tabs from q", ["p", "c", "b", "a"])
        for number in ("2", "-4", "-6"):
            self.probe.ask("keys ctrl+a")
            self.probe.ask("type " + number)
            self.probe.ask("keys Tab")
        self.probe.ask("keys Tab Tab Tab")
        self.expect_focus("Tabs from a to the ABC button",
                          ["b", "c", "p", "q", "Mit PQ-Formel lösen", "Mit ABC-Formel lösen"])
        self.probe.ask("keys space")
        self.expect_panel("a = 2, b = -4, c = -6 and the ABC button", ABC_SENTENCE)
        self.expect_announcements("the abc formula", [ABC_SENTENCE])

        self.probe.ask("keys shift+Tab shift+Tab shift+Tab ctrl+a")
        self.expect_focus("three Shift+Tabs from the ABC button", ["Mit PQ-Formel lösen", "q", "p"])
        self.probe.ask("type x")
        self.probe.ask("keys Return")
        self.expect_error_box()
        self.expect_announcements("the refused p", [])

        self.probe.ask("keys alt+h")
        self.expect_announcements("Alt+H", [HELP_TEXT])

        self.probe.ask("keys alt+p")
        try:
            code = self.program.wait(timeout=END_DEADLINE)
        except subprocess.TimeoutExpired:
            raise Failed("the program still runs %d s after Alt+P" % END_DEADLINE)
        if code != 0:
            raise Failed("the program ended with exit code %d after Alt+P" % code)
        self.say("Alt+P ended the program, exit code 0; the requests and answers: %s"
                 % self.transcript.name)


def main():
    if len(sys.argv) != 4:
        print("usage: %s EXE PROBE OUT" % sys.argv[0], file=sys.stderr)
        return 2
    exe, probe, out = sys.argv[1:]
    for variable in ("DISPLAY", "WINEPREFIX"):
        if not os.environ.get(variable):
            print("%s: %s is not set (tests/windows/uia/in-root sets it up)" % (NAME, variable),
                  file=sys.stderr)
            return 2
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    check = None
    try:
        check = Check(exe, probe, out)
        check.run()
    except Failed as failure:
        print("%s: FAILED: %s\n  (the requests and answers: %s/transcript.txt, the program's "
              "log: %s/program.log)" % (NAME, failure, out, out), file=sys.stderr, flush=True)
        return 1
    finally:
        if check is not None:
            check.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
