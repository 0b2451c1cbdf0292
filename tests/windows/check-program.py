#!/usr/bin/python3
"""Checks the Windows program as a user meets it: wurzelix.exe under Wine on a
virtual X display, typed into with real key events, its window read back by
text recognition from screenshots.

    check-program.py EXE HELPER OUT

EXE is the program, HELPER tests/windows/set-decimal-symbol.exe cross-built,
OUT the folder for the screenshots (OUT/NN-NAME.png), the crops that were
read (OUT/ocr/) and the logs; their paths are printed. It runs in what the
caller set up (tests/windows/check-program does): DISPLAY, a virtual X
display with no window manager; WINEPREFIX, a prefix with its own server;
LANG and LOCPATH, a German user locale.

What it checks, in that German locale:
 - started with the decimal symbol ",": the caret starts in a (a typed 7
   lands there), three Tabs on are p and q, Enter solves p = 2, q = -3: the
   result panel says "Es gibt zwei Lösungen. x1 ist 1 x2 ist -3" and the grey
   fields a, b, c say 1, 2, -3. Alt+W clears, p = 0,5 and q = -1,5 solved by
   Alt+M give x2 = -1,5 and b = 0,5, and a p of "0.5" brings the error box;
 - changed to "." while the program runs, as the Control Panel does it
   (HELPER): p = -2.5, q = 1 must give x2 = 0.5; Alt+P ends the program with
   exit code 0;
 - started again with ".": p = 0.5, q = -1.5 give x2 = -1.5, "1,5" is
   refused; changed to "," while it runs, p = -1,5, q = 0,5 must give 0,5.
The window is found by the form's caption, an error box by the
application's title, "Wurzelix".

How, and why so:
 - Qt draws its widgets itself, so no window call reads their texts, and
   Wine 8's UI Automation is no way round that: UiaNodeFromHandle on the
   window gives a node named Form1 with no children to navigate to, and a
   second client hung in the same call. Hence OCR: Tesseract with its German
   data reads the result panel, and each field a, b, c on its own, with only
   the characters of a number allowed, each cut out of the window and scaled
   up three times. Where each is comes from the program's own layout table
   (kControls in src/Wurzelix20.cpp), read at every run, so a control moved
   there is read where it now is. A text read must equal the expected one
   but for whitespace (the recognition joins "1 x2" at times): a wrong digit,
   a lost minus sign, or a comma read as a full stop fails. The error box's
   small serif type is the exception: its separator, two pixels, is read
   either way, so the box is read without separators and quote marks, and
   the text it refuses is read exactly from the field p, where it was typed.
 - Nothing waits a fixed time: each look is repeated on a new screenshot
   until what is expected is seen or its deadline passes (the window drawn,
   the texts read as expected, the error box open or closed, the program
   ended).
 - No window manager: the keys arrive without one. Xvfb's keyboard focus
   then follows the pointer, which is put on the program's window, and Wine
   hands each key to the window that has Windows' focus, the error box
   included. xdotool sends them through XTEST, as a keyboard would; "-" and
   "," arrive, as the grey fields show.
The program ends on every way out; anything not seen ends it with status 1,
saying what was expected, what was read, and where the screenshot is.
"""

import os
import re
import signal
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tests", "support"))
import waiting  # noqa: E402 (found through the path above)

NAME = "check-program"
LAYOUT = os.path.join(ROOT, "src", "Wurzelix20.cpp")
# The application's title, which its message boxes carry.
ERROR_BOX_TITLE = "Wurzelix"

# What of a control is its frame, not its text, and is cut off: OCR would
# read a frame's line as "[" or "|". A panel draws a 1 px raised edge
# (src/controls/TPanel.cpp), one pixel more keeps its shading out; an edit
# field has Qt's 2 px sunken frame and a pixel of margin inside it.
FRAME_INSETS = {"Panel": 2, "Edit": 3}
# The places read, by the layout's member names.
PLACES = {"panel": "Anzeigepanel", "a": "aEdit", "b": "bEdit", "c": "cEdit", "p": "pEdit"}
# A field holds a number: OCR is allowed only its characters.
NUMBER_CHARACTERS = "0123456789,.-+E"

# Deadlines, in seconds: a fresh prefix starts a program slowly.
WINDOW_DEADLINE = 120
READ_DEADLINE = 20
BOX_DEADLINE = 10
END_DEADLINE = 20
# The pauses xdotool makes between keys, in milliseconds.
KEY_DELAY = "100"


class Failed(Exception):
    """A check that did not hold; the text says what was expected and seen."""


# --- The layout ------------------------------------------------------------

# A row of kControls: member, class, parent, left, top, width, height.
CONTROL_ROW = re.compile(
    r"\{MEMBER\((\w+)\),\s*(\w+),\s*(\w+),\s*(-?\d+),\s*(-?\d+),\s*(\d+),\s*(\d+),")
# The form: its name constant and its caption, the window's title.
FORM_ROW = re.compile(r"TStoredForm\s+\w+\s*\{\s*(\w+),\s*\"([^\"]*)\"")


def read_layout(path):
    """The window's title and {member: (class, left, top, width, height)} in
    the client area: a child's place is its parent's plus its own."""
    with open(path, encoding="utf-8") as source:
        text = source.read()
    form = FORM_ROW.search(text)
    rows = {match.group(1): (match.group(2), match.group(3),
                             *(int(number) for number in match.group(4, 5, 6, 7)))
            for match in CONTROL_ROW.finditer(text)}
    if form is None or not rows:
        raise Failed("no form or no control rows in %s: has the layout table's form changed?"
                     % path)
    form_name, title = form.groups()

    def place(member):
        kind, parent, left, top, width, height = rows[member]
        if parent == form_name:
            return kind, left, top, width, height
        if parent not in rows:
            raise Failed("%s in %s has the parent %s, which is no control" % (member, path, parent))
        _, parent_left, parent_top, _, _ = place(parent)
        return kind, parent_left + left, parent_top + top, width, height

    return title, {member: place(member) for member in rows}


def area_of(layout, member):
    """Where member's text is, inside its frame: (left, top, width, height)."""
    kind, left, top, width, height = layout[member]
    inset = FRAME_INSETS.get(kind, 0)
    return left + inset, top + inset, width - 2 * inset, height - 2 * inset


# --- The screen --------------------------------------------------------------

def run(*command, **options):
    return subprocess.run(command, check=True, capture_output=True, text=True, **options).stdout


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], capture_output=True, text=True).stdout


def find_window(title):
    found = xdotool("search", "--onlyvisible", "--name", "^%s$" % re.escape(title)).split()
    return found[0] if found else None


def geometry(window):
    """(left, top, width, height) of the X window, or None when it is gone."""
    values = dict(line.split("=", 1) for line in
                  xdotool("getwindowgeometry", "--shell", window).splitlines() if "=" in line)
    try:
        return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))
    except (KeyError, ValueError):
        return None


def plain(text):
    """The text without whitespace, its quote marks made plain (two single
    quotes in the error box's type are read as one double quote)."""
    text = re.sub(r"\s", "", text)
    for mark in "‘’‚":
        text = text.replace(mark, "'")
    for mark in "“”\"":
        text = text.replace(mark, "''")
    return text


def one_line(text):
    return " ".join(text.split())


class Screen:
    """Screenshots of the display, numbered as they are taken, and what OCR
    reads in places of them."""

    def __init__(self, out):
        self.out = out
        self.count = 0
        self.shot = None
        os.makedirs(os.path.join(out, "ocr"), exist_ok=True)

    def take(self, name=None):
        """Saves the screen as NN-NAME.png, or with no NAME again as the last one."""
        if name is not None:
            self.count += 1
            self.shot = os.path.join(self.out, "%02d-%s.png" % (self.count, name))
        run("import", "-window", "root", self.shot)
        return self.shot

    def crop(self, what, left, top, width, height):
        """The area of the last screenshot, grey and three times as large."""
        crop = os.path.join(self.out, "ocr", "%s-%s.png"
                            % (os.path.splitext(os.path.basename(self.shot))[0], what))
        run("convert", self.shot, "-crop", "%dx%d+%d+%d" % (width, height, left, top), "+repage",
            "-colorspace", "Gray", "-resize", "300%", crop)
        return crop

    def colours(self, left, top, width, height):
        """How many colours the area of the last screenshot has."""
        return int(run("convert", self.shot, "-crop", "%dx%d+%d+%d" % (width, height, left, top),
                       "+repage", "-format", "%k", "info:"))

    def read(self, what, area, characters=None, lines=False):
        """What OCR reads in the area: one line, or with lines a block."""
        command = ["tesseract", self.crop(what, *area), "stdout", "-l", "deu",
                   "--psm", "6" if lines else "7"]
        if characters:
            command += ["-c", "tessedit_char_whitelist=" + characters]
        # Tesseract wants the C locale.
        return subprocess.run(command, capture_output=True, text=True,
                              env=dict(os.environ, LC_ALL="C")).stdout.strip()


# --- The program -------------------------------------------------------------

def type_text(text):
    run("xdotool", "type", "--delay", KEY_DELAY, "--", text)


def press(*keys):
    run("xdotool", "key", "--delay", KEY_DELAY, *keys)


class Check:
    def __init__(self, exe, helper, out):
        self.exe = exe
        self.helper = helper
        self.out = out
        self.title, self.layout = read_layout(LAYOUT)
        self.screen = Screen(out)
        self.program = None
        self.window = None
        self.origin = (0, 0)
        self.unchanged = []

    def say(self, text):
        print("%s: %s" % (NAME, text), flush=True)

    # --- Reading ---

    def place(self, name):
        """The area of place name on the screen."""
        left, top, width, height = area_of(self.layout, PLACES[name])
        return self.origin[0] + left, self.origin[1] + top, width, height

    def read_place(self, name):
        return self.screen.read(name, self.place(name),
                                None if name == "panel" else NUMBER_CHARACTERS)

    def error_box(self):
        return find_window(ERROR_BOX_TITLE)

    def read_box(self, box):
        where = geometry(box)
        return self.screen.read("box", where, lines=True) if where else ""

    def expect(self, name, expected, deadline=READ_DEADLINE):
        """The window after some keys: each place must read as given (a dict
        of place: text), on one screenshot before the deadline. Returns the
        problems seen last, none when it was seen; an error box left open
        is closed."""
        self.screen.take(name)
        last = {}
        shots = []

        def seen():
            if shots:
                self.screen.take()
            shots.append(self.screen.shot)
            last.clear()
            last.update({place: self.read_place(place) for place in expected})
            return all(plain(last[place]) == plain(text) for place, text in expected.items())

        if waiting.wait_for("the window to read as expected after " + name, seen, deadline,
                            interval=0.2):
            self.say("seen %s: %s" % (", ".join('%s "%s"' % item for item in expected.items()),
                                      self.screen.shot))
            return []
        problems = ['%s: expected "%s", read "%s"' % (place, text, one_line(last[place]))
                    for place, text in expected.items() if plain(last[place]) != plain(text)]
        box = self.error_box()
        if box:
            problems.append('an error box is open, it reads "%s"' % one_line(self.read_box(box)))
            press("Return")
            waiting.wait_for("the error box to close", lambda: not self.error_box(), BOX_DEADLINE)
        return ["the window after %s (%s, %d screenshots read):" % (name, self.screen.shot,
                                                                     len(shots))] + problems

    def must_see(self, name, expected):
        problems = self.expect(name, expected)
        if problems:
            raise Failed("\n  ".join(problems))

    def expect_error_box(self, name, typed):
        """An error box over the window that refuses the text typed into p;
        Enter closes it."""
        message = "'%s' is not a valid floating point value." % typed
        box = waiting.wait_for("an error box", self.error_box, BOX_DEADLINE)
        self.screen.take(name)
        if not box:
            raise Failed('expected an error box saying "%s", none opened (%s)'
                         % (message, self.screen.shot))
        title = xdotool("getwindowname", box).strip()
        wanted = plain(message).translate(str.maketrans("", "", "',."))
        read = {}

        def seen():
            self.screen.take()
            read["box"] = self.read_box(box)
            read["p"] = self.read_place("p")
            return plain(read["p"]) == typed and \
                wanted in plain(read["box"]).translate(str.maketrans("", "", "',."))

        if not waiting.wait_for("the error box to read as expected", seen, READ_DEADLINE,
                                interval=0.2):
            raise Failed('expected an error box saying "%s" and p "%s", read "%s" and p "%s" (%s)'
                         % (message, typed, one_line(read["box"]), one_line(read["p"]),
                            self.screen.shot))
        press("Return")
        if not waiting.wait_for("the error box to close", lambda: not self.error_box(),
                                BOX_DEADLINE):
            self.screen.take(name + "-not-closed")
            raise Failed("the error box stayed open after Enter (%s)" % self.screen.shot)
        self.say('seen an error box titled "%s" refusing p "%s": %s'
                 % (title, typed, self.screen.shot))

    # --- Driving ---

    def set_decimal_symbol(self, symbol):
        with open(os.path.join(self.out, "set-decimal-symbol.log"), "a") as log:
            subprocess.run(["wine", self.helper, symbol], stdin=subprocess.DEVNULL, stdout=log,
                           stderr=log, check=True)
        answer = subprocess.run(["wine", "reg", "query", r"HKCU\Control Panel\International",
                                 "/v", "sDecimal"], stdin=subprocess.DEVNULL,
                                capture_output=True, text=True).stdout
        now = [line.split()[2] for line in answer.splitlines()
               if len(line.split()) == 3 and line.split()[0] == "sDecimal"]
        if now != [symbol]:
            raise Failed('the decimal symbol in the prefix is %s, not "%s"' % (now, symbol))
        self.say('decimal symbol "%s" (HKCU\\Control Panel\\International sDecimal)' % symbol)

    def start_program(self):
        log = open(os.path.join(self.out, "program.log"), "a")
        self.program = subprocess.Popen(["wine", self.exe], stdin=subprocess.DEVNULL,
                                        stdout=log, stderr=log)
        log.close()
        self.window = waiting.wait_for('a window titled "%s"' % self.title,
                                       lambda: find_window(self.title), WINDOW_DEADLINE, interval=0.2)
        if not self.window:
            self.screen.take("no-window")
            raise Failed('no window titled "%s" within %d s (%s, log: %s/program.log)'
                         % (self.title, WINDOW_DEADLINE, self.screen.shot, self.out))
        where = geometry(self.window)
        if where is None:
            raise Failed("xdotool cannot tell where the window is")
        left, top, width, height = where
        self.origin = (left, top)
        right = max(control[1] + control[3] for control in self.layout.values())
        bottom = max(control[2] + control[4] for control in self.layout.values())
        if width < right or height < bottom:
            self.screen.take("small-window")
            raise Failed("the window is %dx%d, smaller than its layout's %dx%d (%s)"
                         % (width, height, right, bottom, self.screen.shot))
        # The keyboard follows the pointer: onto the window's empty top right.
        run("xdotool", "mousemove", "--window", self.window, str(width - 40), "60")
        # Keys typed before the window is drawn may go nowhere; drawn, it has
        # its title's navy letters on the grey face.
        self.screen.take("started")
        title_area = area_of(self.layout, "Titel")
        title_area = (left + title_area[0], top + title_area[1]) + title_area[2:]

        def drawn():
            self.screen.take()
            return self.screen.colours(*title_area) > 1

        if not waiting.wait_for("the window to be drawn", drawn, WINDOW_DEADLINE, interval=0.2):
            raise Failed("the window was not drawn (%s)" % self.screen.shot)

    def end_program(self):
        press("alt+p")
        try:
            code = self.program.wait(timeout=END_DEADLINE)
        except subprocess.TimeoutExpired:
            self.screen.take("not-ended")
            raise Failed("the program still runs %d s after Alt+P (%s)"
                         % (END_DEADLINE, self.screen.shot))
        self.program = None
        if code != 0:
            raise Failed("the program ended with exit code %d after Alt+P" % code)
        self.say("Alt+P ended the program, exit code 0")

    def stop_program(self):
        if self.program is not None and self.program.poll() is None:
            self.program.kill()
            self.program.wait()

    def not_changed(self, symbol, problems):
        """A change while the program runs that it did not follow: noted, and
        the other checks go on. Under Wine 8 a running program's
        GetLocaleInfoEx may keep answering the user's decimal symbol it read
        first (Wine keeps the user's settings cached in each process),
        whatever the registry and the broadcast say since."""
        if problems:
            self.unchanged.append((symbol, problems))
            print("%s: the prefix's decimal symbol is \"%s\" (reg query), the running program "
                  "did not take it up:\n  %s" % (NAME, symbol, "\n  ".join(problems)),
                  file=sys.stderr, flush=True)

    # --- The scenario ---

    def run(self):
        self.say("the layout from %s: %s" % (LAYOUT, ", ".join(
            "%s %s at %d,%d %dx%d" % ((place, PLACES[place]) + area_of(self.layout, PLACES[place]))
            for place in PLACES)))

        # Started with ",".
        self.set_decimal_symbol(",")
        self.start_program()
        # The caret starts in a; three Tabs on are p and q.
        type_text("7")
        self.must_see("focus-in-a", {"a": "7"})
        press("Tab", "Tab", "Tab")
        type_text("2")
        press("Tab")
        type_text("-3")
        press("Return")
        self.must_see("pq-2-3", {"panel": "Es gibt zwei Lösungen. x1 ist 1 x2 ist -3",
                                 "a": "1", "b": "2", "c": "-3"})
        press("alt+w", "shift+Tab", "ctrl+a")
        type_text("0,5")
        press("Tab", "ctrl+a")
        type_text("-1,5")
        press("alt+m")
        self.must_see("comma-read-and-written",
                      {"panel": "Es gibt zwei Lösungen. x1 ist 1 x2 ist -1,5",
                       "a": "1", "b": "0,5", "c": "-1,5"})
        press("shift+Tab", "ctrl+a")
        type_text("0.5")
        press("Return")
        self.expect_error_box("full-stop-refused", "0.5")

        # Changed to "." while it runs.
        self.set_decimal_symbol(".")
        press("ctrl+a")
        type_text("-2.5")
        press("Tab", "ctrl+a")
        type_text("1")
        press("Return")
        self.not_changed(".", self.expect(
            "full-stop-after-change", {"panel": "Es gibt zwei Lösungen. x1 ist 2 x2 ist 0.5",
                                       "a": "1", "b": "-2.5", "c": "1"}))
        self.end_program()

        # Started with ".".
        self.set_decimal_symbol(".")
        self.start_program()
        press("Tab", "Tab", "Tab")
        type_text("0.5")
        press("Tab")
        type_text("-1.5")
        press("Return")
        self.must_see("full-stop-at-start", {"panel": "Es gibt zwei Lösungen. x1 ist 1 x2 ist -1.5",
                                             "a": "1", "b": "0.5", "c": "-1.5"})
        press("shift+Tab", "ctrl+a")
        type_text("1,5")
        press("Return")
        self.expect_error_box("comma-refused", "1,5")

        # Changed to "," while it runs.
        self.set_decimal_symbol(",")
        press("ctrl+a")
        type_text("-1,5")
        press("Tab", "ctrl+a")
        type_text("0,5")
        press("Return")
        self.not_changed(",", self.expect(
            "comma-after-change", {"panel": "Es gibt zwei Lösungen. x1 ist 1 x2 ist 0,5",
                                   "a": "1", "b": "-1,5", "c": "0,5"}))
        self.end_program()

        if self.unchanged:
            raise Failed("the running program kept its decimal symbol when it was changed to "
                         + ", ".join('"%s"' % symbol for symbol, _ in self.unchanged))
        self.say("all seen; screenshots in %s, the crops read in %s, the logs in %s/*.log"
                 % (self.out, os.path.join(self.out, "ocr"), self.out))


def main():
    if len(sys.argv) != 4:
        print("usage: %s EXE HELPER OUT" % sys.argv[0], file=sys.stderr)
        return 2
    exe, helper, out = sys.argv[1:]
    for variable in ("DISPLAY", "WINEPREFIX"):
        if not os.environ.get(variable):
            print("%s: %s is not set (tests/windows/check-program sets it up)" % (NAME, variable),
                  file=sys.stderr)
            return 2
    # A signal ends the check through its clean-up, the program's end included.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    check = None
    try:
        check = Check(exe, helper, out)
        check.run()
    except Failed as failure:
        print("%s: FAILED: %s\n  (the crops read: %s)" % (NAME, failure, os.path.join(out, "ocr")),
              file=sys.stderr, flush=True)
        return 1
    except subprocess.CalledProcessError as failure:
        print("%s: FAILED: %s said: %s" % (NAME, " ".join(failure.cmd), failure.stderr),
              file=sys.stderr, flush=True)
        return 1
    finally:
        if check is not None:
            check.stop_program()
    return 0


if __name__ == "__main__":
    sys.exit(main())
