#!/usr/bin/python3
"""Drives Wurzelix with real keys while the Orca screen reader listens.

Starts Orca with its own home and preferences directory and reads its debug
output, line by line, from a pseudo-terminal (Orca writes the file through an
ordinary buffered stream, which a terminal turns into one write per line).
Every "SPEECH OUTPUT:" line is what Orca said, every "BRAILLE LINE:" what it
showed on a braille display (logged with no display attached). The program
then runs on the same accessibility bus and gets these keys, the way a user
types them:

  Tab to b, c, p (2) and q    each field is read by its letter
  -3, Return                  the pq result is read and brailled; the focus
                              stays in q and nothing else is said
  Alt+H                       the help explanation and warning are read
  Shift+Tab, x, Return        the error box is read as an alert; Return closes it
  Alt+W                       the blanks of the reset command are not read
  Shift+Tab to Programminfo,
  Space                       the credits are read
  Escape                      the program ends

Each text is read exactly once. Exits 0 when all of that was heard, 1 otherwise.
"""

import importlib.util
import os
import pty
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import tty

RESULT = "Es gibt zwei Lösungen. x1 ist 1 x2 ist -3"
HELP = ("Dieses Programme errechnet Ihnen die x-Werte der unten aufgeführten quadratischen "
        "Gleichungen und deren entsprechnde p-, q- bzw. a-, b-, c-Werte (grau hinterlegt)")
WARNING = ("Bitte auf keinen Fall \"lösen\" drücken, ohne die entsprechenden die Werte "
           "eingegeben zu haben!")
CREDITS = ("Dieses Programm wurde von dem Wurzelix-Team (wurzelix@example.org) "
           "als Facharbeit im Fach Informatik (Dezember 2026) bei der Informatik-Lehrkraft der "
           "Musterschule in Musterstadt geschrieben.")
ERROR = "'x' is not a valid floating point value"
# Orca names the kind of object before what it holds.
NOTIFICATION = "notification"
# The window: its name, and its role, which a user must learn too. Orca 43 and
# 48 speak both ("Form1 frame"); Orca 51 speaks the name alone and shows the
# role on the braille line ("Wurzelix application Form1 frame").
WINDOW_NAME = "Form1"
WINDOW_ROLE = "frame"
STEP_TIMEOUT = 15.0
# How long Orca must stay silent before "nothing was said" counts as heard.
QUIET = 1.5

# The utterance in quotes, then the voice it was spoken in.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(?:voice=\S+\s*)?(?:\{.*\}|None)?$")
BRAILLE = re.compile(r"BRAILLE LINE:  '(.*)'$")

# Checks are reported and counted as in the AT-SPI check.
_spec = importlib.util.spec_from_file_location(
    "listen_to_wurzelix", os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                       "listen-to-wurzelix.py"))
x11 = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(x11)
check = x11.check


class OrcaLog:
    """Orca's debug output as it is written, and what Orca said and brailled in it."""

    def __init__(self, master, copy):
        self._master = master
        self._copy = copy
        self._lines = []
        self._lock = threading.Lock()
        self._thread = threading.Thread(target=self._read, daemon=True)
        self._thread.start()

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self._master, 65536)
            except OSError:
                break
            if not chunk:
                break
            self._copy.write(chunk)
            self._copy.flush()
            pending += chunk
            *complete, pending = pending.split(b"\n")
            with self._lock:
                self._lines.extend(line.decode("utf-8", "replace").rstrip("\r")
                                   for line in complete)

    def mark(self):
        """A place in the output: what comes later is what follows an action."""
        with self._lock:
            return len(self._lines)

    def _matching(self, pattern, since):
        with self._lock:
            lines = self._lines[since:]
        return [match.group(1) for match in map(pattern.search, lines) if match]

    def utterances(self, since=0):
        """Everything Orca said from the mark on, in order."""
        return self._matching(SPEECH, since)

    def braille(self, since=0):
        """Every line Orca showed on the braille display from the mark on."""
        return self._matching(BRAILLE, since)

    def wait_for(self, what, probe, since=0, timeout=STEP_TIMEOUT):
        """Polls probe() with what Orca said from the mark on."""
        return x11.waiting.wait_for(what, lambda: probe(self.utterances(since)), timeout)

    def quiet(self):
        """Waits until Orca has said nothing new for QUIET seconds."""
        x11.waiting.wait_until_quiet(lambda: len(self.utterances()), QUIET, STEP_TIMEOUT)


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True, timeout=10)


def type_text(text):
    subprocess.run(["xdotool", "type", "--", text], check=True, timeout=10)


def containing(text):
    return lambda spoken: [line for line in spoken if text in line]


def naming_the_window(spoken):
    """The utterances that begin with the window's name, as a word."""
    return [line for line in spoken if re.match(re.escape(WINDOW_NAME) + r"\b", line)]


def window_role_conveyed(log):
    """Whether Orca gave the window's role with its name, spoken or brailled."""
    with_role = WINDOW_NAME + " " + WINDOW_ROLE
    return any(with_role in line for line in log.utterances() + log.braille())


def focused_field_name():
    """The name of the focused control of the program, asked over AT-SPI."""
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is None or app.name not in ("wurzelix", "Wurzelix"):
            continue
        found = pyatspi.findDescendant(
            app, lambda node: node.getState().contains(pyatspi.STATE_FOCUSED))
        return found.name if found is not None else None
    return None


def step(log, what, action, expected, forbidden=()):
    """Runs action and waits until Orca has said every text of expected.

    Returns the place in Orca's output where the action began and what Orca
    said from there on, once it has fallen silent.
    """
    start = log.mark()
    action()
    for text in expected:
        log.wait_for("Orca to say \"%s\"" % text, containing(text), since=start)
    log.quiet()
    said = log.utterances(start)
    print("     %s: Orca said %s" % (what, said), flush=True)
    for text in expected:
        check(len(containing(text)(said)) == 1,
              "%s: Orca said \"%s\" once (said %d times)"
              % (what, text, len(containing(text)(said))))
    for text in forbidden:
        check(not containing(text)(said), "%s: Orca did not say \"%s\"" % (what, text))
    return start, said


def only_key_echo_and(said, keys, texts):
    """Whether Orca said nothing but the names of the keys pressed and texts.

    Orca echoes a key by its name: 'left alt', 'h'. Orca 43 writes a blank
    after the name ('return '), Orca 48 does not ('return'); that blank is no
    part of what Orca says.
    """
    return all(line.rstrip(" ") in keys or any(text in line for text in texts)
               for line in said)


def run(program, home, log):
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"),
               LC_ALL="C.UTF-8", LANGUAGE="", GSETTINGS_BACKEND="memory")
    app_env = dict(env, QT_QPA_PLATFORM="xcb")
    app_env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    app_process = subprocess.Popen([program], env=app_env)
    try:
        check(log.wait_for("the window's name", naming_the_window),
              "Orca said the window's name, %s" % WINDOW_NAME)
        log.quiet()
        check(window_role_conveyed(log), "Orca conveyed the window's role, %s, with its name "
              "(said %s, brailled %s)" % (WINDOW_ROLE, naming_the_window(log.utterances()),
                                          [line for line in log.braille() if WINDOW_NAME in line]))

        for name in ("b", "c", "p", "q"):
            step(log, "Tab to " + name, lambda: key("Tab"), [name + " ="])
            if name == "p":
                step(log, "typing 2 into p", lambda: type_text("2"), [])
        step(log, "typing -3 into q", lambda: type_text("-3"), [])

        start, said = step(log, "Return in q", lambda: key("Return"), [RESULT])
        check(only_key_echo_and(said, ["return"], [NOTIFICATION, RESULT]),
              "Return in q: Orca said nothing else, so the focus did not move (said %s)" % said)
        check(focused_field_name() == "q", "the focus stayed in q (AT-SPI says %s)"
              % focused_field_name())
        check(containing(RESULT)(log.braille(start)),
              "Return in q: the braille display showed the result (showed %s)"
              % log.braille(start))

        start, said = step(log, "Alt+H", lambda: key("alt+h"), [HELP, WARNING])
        check(only_key_echo_and(said, ["left alt", "h"], [NOTIFICATION, HELP]),
              "Alt+H: Orca said nothing else (said %s)" % said)

        step(log, "Shift+Tab", lambda: key("shift+Tab"), ["p ="])
        step(log, "typing x into p", lambda: type_text("x"), [])
        step(log, "Return in p", lambda: key("Return"), ["alert", ERROR, "OK"],
             forbidden=[RESULT])
        step(log, "Return on OK", lambda: key("Return"), [], forbidden=[ERROR])
        check(focused_field_name() == "p", "the focus is back in p after the error box (%s)"
              % focused_field_name())

        start, said = step(log, "Alt+W", lambda: key("alt+w"), [])
        check(only_key_echo_and(said, ["left alt", "w"], []),
              "Alt+W: Orca said nothing but the keys, no blank (said %s)" % said)

        step(log, "Shift+Tab to Programminfo",
             lambda: key("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab"),
             ["Programminfo"])
        start, said = step(log, "Space on Programminfo", lambda: key("space"), [CREDITS])
        check(only_key_echo_and(said, ["space"], [NOTIFICATION, CREDITS]),
              "Space on Programminfo: Orca said nothing else (said %s)" % said)

        whole = log.utterances()
        for text in (RESULT, HELP, WARNING, CREDITS):
            check(len(containing(text)(whole)) == 1,
                  "over the whole run Orca said \"%s\" once" % text[:40])

        key("Escape")
        try:
            code = app_process.wait(timeout=STEP_TIMEOUT)
        except subprocess.TimeoutExpired:
            code = None
        check(code == 0, "Esc ends the program with exit code 0 (got %s)" % code)
    finally:
        if app_process.poll() is None:
            app_process.kill()
            app_process.wait()


def main():
    program = os.path.abspath(sys.argv[1])
    home = tempfile.mkdtemp(prefix="wurzelix-orca-")
    prefs = os.path.join(home, "orca")
    os.makedirs(prefs)
    runtime = os.path.join(home, "runtime")
    os.makedirs(runtime, mode=0o700)
    copy_path = os.path.join(home, "orca-debug.out")

    master, slave = pty.openpty()
    tty.setraw(slave)
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"),
               XDG_RUNTIME_DIR=runtime, LC_ALL="C.UTF-8", LANGUAGE="",
               GSETTINGS_BACKEND="memory")
    with open(copy_path, "wb") as copy:
        log = OrcaLog(master, copy)
        orca = subprocess.Popen(["orca", "--user-prefs", prefs, "--debug-file", os.ttyname(slave)],
                                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            if check(log.wait_for("Orca to start", containing("Screen reader on"),
                                  timeout=40),
                     "Orca started and said \"Screen reader on.\""):
                os.environ.update(XDG_RUNTIME_DIR=runtime)
                run(program, home, log)
        finally:
            orca.send_signal(signal.SIGTERM)
            try:
                orca.wait(timeout=10)
            except subprocess.TimeoutExpired:
                orca.kill()
                orca.wait()
    os.close(slave)
    kept = os.environ.get("ORCA_DEBUG_OUT") or (
        os.path.join(os.getcwd(), "orca-debug.out") if x11.checks.failures else None)
    if kept:
        shutil.copy(copy_path, kept)
        print("Orca's debug output: " + kept, flush=True)
    shutil.rmtree(home, ignore_errors=True)
    return 1 if x11.checks.failures else 0


if __name__ == "__main__":
    sys.exit(main())
