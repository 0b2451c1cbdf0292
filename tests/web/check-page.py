#!/usr/bin/python3
"""Drives the web program in each browser engine with real key events and
reads its answers back.

    check-page.py FOLDER SHOTS [ENGINE...]

FOLDER holds wurzelix.html and what it loads; SHOTS receives a screenshot of
every step (ENGINE-LANGUAGE-NN-step.png). Engines: chromium webkit firefox
(default all). For each, in a comma language (de-DE) and a full-stop one
(en-US): the focus at the start, the equations below, the error box and
that the program works on after it, reset, Esc ending the program, the page
made smaller and big again (Qt's elements for screen readers follow), and (de-DE)
a reload with the server gone (the service worker's copy).

Every answer is read twice: from the screen by text recognition (what a
pupil sees), and from the engine's accessibility tree where the check can
reach it (what a screen reader gets; rows marked "tree"): Chromium's whole
tree over DevTools, WebKitGTK's computed label of each element over
WebDriver, Firefox's BiDi search by accessible name. Exit 1 if any failed.
"""

import os
import signal
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import browsers  # noqa: E402
import ocr  # noqa: E402
import server  # noqa: E402
from qtpage import DEEP, FIELDS, enable_screen_reader, field_centre  # noqa: E402
from browsers import ALT, BACKSPACE, END, ENTER, ESCAPE, SHIFT, TAB  # noqa: E402

TITLE = "Wurzelix 2.0"
ENDED = "Wurzelix ist beendet."
# Worked by hand: x² + 2x − 3 = (x − 1)(x + 3); x² − 0,5x − 0,5 = (x − 1)(x + 0,5);
# x² − 1,4x + 0,49 = (x − 0,7)², whose discriminant is 0 only when the
# coefficients are taken exactly as typed.
TWO = "Es gibt zwei Lösungen. x1 ist 1 x2 ist -3"
HALF = {",": "Es gibt zwei Lösungen. x1 ist 1 x2 ist -0,5",
        ".": "Es gibt zwei Lösungen. x1 ist 1 x2 ist -0.5"}
ONE = "Es gibt eine Lösung. x ist 0,7"
REFUSED = "' is not a valid floating point value."
# What a screen reader must find: each field by its letter (FIELDS), each
# button by its caption.
BUTTONS = ("Programm beenden", "Hilfe", "Programminfo", "Mit PQ-Formel lösen",
           "Mit ABC-Formel lösen", "Werte zurücksetzen")



def emptied(letter):
    """A click into the field, then its text deleted by keys."""
    return [f"click {letter}", END] + [BACKSPACE] * 8


AT_P = emptied("p")


def steps(language):
    """(name, keys, shown, gone): after the keys, every text of SHOWN must
    be there and none of GONE."""
    comma = language.startswith("de")
    sep = "," if comma else "."
    other = "." if comma else ","
    half = f"-0{sep}5"
    refused = f"'-0{other}5{REFUSED}"
    rows = [("two", AT_P + ["2", TAB, "-3", ENTER], [TWO], [])]
    if comma:
        rows.append(("one", AT_P + ["-1,4", TAB, "0,49", ENTER], [ONE], [TWO]))
    rows += [
        ("refused", AT_P + [f"-0{other}5", ENTER], [refused], []),
        ("closed", [ENTER], [], [refused]),
        ("after-box", AT_P + [half, TAB, half, ENTER], [HALF[sep]], [refused]),
        # Shift+Tab goes back to p and selects its text.
        ("shift-tab", emptied("q") + ["-3", (SHIFT, TAB), "2", ENTER], [TWO], [HALF[sep]]),
        ("reset", ["click q", (ALT, "w")], [], [TWO]),
        ("esc-ends", ["click q", ESCAPE], [ENDED], [TITLE]),
    ]
    return rows


def press(page, keys):
    """Keys, with "click X" items clicking the field X."""
    pending = []
    for item in keys + [None]:
        if isinstance(item, str) and item.startswith("click "):
            if pending:
                page.keys(pending)
                pending = []
            where = field_centre(page, item.split()[1])
            if not where:
                raise RuntimeError(f"no field {item.split()[1]} to click")
            page.click(*where)
        elif item is not None:
            pending.append(item)
    if pending:
        page.keys(pending)


class Reader:
    def __init__(self, page, shots, prefix):
        self.page = page
        self.shots = shots
        self.prefix = prefix
        self.count = 0

    def shot(self, step):
        self.count += 1
        path = os.path.join(self.shots, f"{self.prefix}-{self.count:02d}-{step}.png")
        self.page.screenshot(path)
        return path

    def screen(self):
        png = os.path.join(self.shots, f"{self.prefix}-poll.png")
        self.page.screenshot(png)
        try:
            return ocr.lines(png)
        finally:
            os.remove(png)

    def tree(self):
        """A test of "this exact text is in the tree", or None where the
        engine gives no tree to the check."""
        page = self.page
        if page.engine == "firefox":
            return page.has_accessible
        try:
            names = {name for _, name in page.accessible_names()}
        except browsers.Unsupported:
            return None
        return names.__contains__

    def wait_screen(self, shown, gone, timeout):
        """Missing and still present texts once the screen shows SHOWN and not
        GONE, or when the time is up."""
        end = time.monotonic() + timeout
        while True:
            lines = self.screen()
            missing = [t for t in shown if not any(ocr.shows(line, t) for line in lines)]
            present = [t for t in gone if any(ocr.shows(line, t) for line in lines)]
            if (not missing and not present) or time.monotonic() > end:
                return missing, present
            time.sleep(0.2)

    def wait_tree(self, shown, gone, timeout):
        end = time.monotonic() + timeout
        while True:
            has = self.tree()
            if has is None:
                return None
            missing = [t for t in shown if not has(t)]
            present = [t for t in gone if has(t)]
            if (not missing and not present) or time.monotonic() > end:
                return missing, present
            time.sleep(0.2)


def describe(missing, present):
    return "; ".join([f"missing {t!r}" for t in missing] +
                     [f"still there {t!r}" for t in present]) or "as expected"


class Results:
    def __init__(self):
        self.rows = []

    def add(self, engine, language, step, ok, detail, seconds):
        self.rows.append((engine, language, step, ok))
        mark = "ok  " if ok else "FAIL"
        print(f"{mark} {engine:8} {language} {step:15} {seconds:6.2f} s  {detail}", flush=True)

    def failed(self):
        return [r for r in self.rows if not r[3]]


def load(page, reader, url, timeout=120):
    """Navigates and waits until the window is drawn (its title on the
    screen); seconds taken."""
    started = time.monotonic()
    if url:
        page.go(url)
    else:
        page.reload()
    missing, _ = reader.wait_screen([TITLE], [], timeout)
    if missing:
        raise TimeoutError(f"the window's title never appeared within {timeout} s")
    return time.monotonic() - started


def run_language(engine, language, folder, shots, results):
    with server.Server(folder) as web, browsers.open_engine(engine, language) as page:
        reader = Reader(page, shots, f"{engine}-{language}")
        seconds = load(page, reader, web.url + "wurzelix.html")
        reader.shot("start")
        results.add(engine, language, "load", True,
                    f"navigator.language={page.js('navigator.language')}", seconds)
        # The focus starts in a: three Tabs reach p. Before anything else is
        # pressed or clicked.
        started = time.monotonic()
        page.keys([TAB, TAB, TAB, "2", TAB, "-3", ENTER])
        missing, present = reader.wait_screen([TWO], [], 10)
        reader.shot("start-focus")
        results.add(engine, language, "start-focus", not missing,
                    "as expected" if not missing else
                    "the focus does not start in field a: Tab, Tab, Tab, 2, Tab, -3, Enter "
                    f"did not solve p = 2, q = -3 (missing {TWO!r})",
                    time.monotonic() - started)
        load(page, reader, None)
        check_heard(page, reader, results, engine, language)
        check_rescaled(page, reader, results, engine, language)
        for name, keys, shown, gone in steps(language):
            started = time.monotonic()
            left = page.js("location.pathname")
            if not left.endswith("/wurzelix.html"):
                # A key the window did not take went to the page (Enter on a
                # link): back to the program for the rows after.
                print(f"     {engine:8} {language} the page had gone to {left}; loading it again")
                load(page, reader, web.url + "wurzelix.html")
                enable_screen_reader(page)
            try:
                press(page, keys)
            except RuntimeError as error:
                # The next rows start with a click of their own.
                reader.shot(name)
                results.add(engine, language, name, False, str(error), time.monotonic() - started)
                continue
            missing, present = reader.wait_screen(shown, gone, timeout=10)
            reader.shot(name)
            detail = describe(missing, present)
            if name == "shift-tab" and (missing or present):
                got = page.js("window.shiftTabForCheck || null")
                detail = ("Shift+Tab in q did not go back to p with its text selected; the page "
                          f"got it as key {got and got[0]!r}, code {got and got[1]!r} "
                          f"(a browser sends key 'Tab'): {detail}")
            results.add(engine, language, name, not missing and not present,
                        detail, time.monotonic() - started)
            started = time.monotonic()
            # The ended page is the page's own text, no longer the window's.
            tree_shown = [t for t in shown if t != ENDED]
            tree = reader.wait_tree(tree_shown, gone, timeout=3)
            if tree is not None and (tree_shown or gone):
                results.add(engine, language, name + " tree", not tree[0] and not tree[1],
                            describe(*tree), time.monotonic() - started)
        if language.startswith("de"):
            check_offline(page, reader, web, results, engine, language)


# Every paragraph put into the page's live region, in order: what a screen
# reader speaks (a polite region speaks each addition once).
WATCH_SPOKEN = (
    "(() => { const region = document.getElementById('announcement');"
    " if (!region) return false;"
    " if (!window.spokenForCheck) { window.spokenForCheck = [];"
    "  new MutationObserver(changes => { for (const c of changes)"
    "   for (const n of c.addedNodes) window.spokenForCheck.push(n.textContent); })"
    "  .observe(region, {childList: true, subtree: true}); }"
    " return true; })()")


# The key and code of the last Shift+Tab the page got, before Qt sees it.
WATCH_SHIFT_TAB = (
    "window.addEventListener('keydown', e => { if (e.shiftKey && (e.code === 'Tab'"
    " || e.key === 'Tab')) window.shiftTabForCheck = [e.key, e.code]; }, true)")


def spoken(page):
    return page.js("window.spokenForCheck || null")


def check_heard(page, reader, results, engine, language):
    """After p = 2, Tab, q = -3, Enter with the screen reader's elements on:
    the names, the fields' texts and the answer in the tree, and each
    command's answer spoken once by the live region, the same answer again
    too."""
    sep = "," if language.startswith("de") else "."
    half = f"-0{sep}5"
    started = time.monotonic()
    if not enable_screen_reader(page):
        results.add(engine, language, "screen reader", False,
                    "no 'Enable Screen Reader' button in the page", 0)
    page.js(WATCH_SHIFT_TAB)
    if not page.js(WATCH_SPOKEN):
        results.add(engine, language, "spoken", False,
                    "no live region #announcement in the page", 0)
        return
    press(page, AT_P + ["2", TAB, "-3", ENTER])
    reader.wait_screen([TWO], [], 10)
    reader.shot("heard")
    check_names(page, results, engine, language, started)
    # pq: a = 1, b = p, c = q, shown in the grey fields.
    if engine == "chromium":
        want = {"a": "1", "b": "2", "c": "-3", "p": "2", "q": "-3"}
        got = page.field_values()
        wrong = [f"{k}: {got.get(k)!r} instead of {v!r}" for k, v in want.items()
                 if got.get(k) != v]
        results.add(engine, language, "fields tree", not wrong,
                    "; ".join(wrong) or "a=1 b=2 c=-3 p=2 q=-3", 0)
    # The same answer again (Enter in q), then another one.
    for name, keys, expected in (
            ("spoken once", [], [TWO]),
            ("spoken again", [ENTER], [TWO, TWO]),
            ("spoken new", AT_P + [half, TAB, half, ENTER], [TWO, TWO, HALF[sep]])):
        started = time.monotonic()
        press(page, keys)
        try:
            said = browsers.wait_for("live region", lambda: (
                lambda s: s if s and len(s) >= len(expected) else None)(spoken(page)), 5)
            time.sleep(0.5)  # a second, unwanted announcement would come now
        except TimeoutError:
            pass
        said = spoken(page)
        results.add(engine, language, name, said == expected,
                    f"live region said {said!r}" + ("" if said == expected
                                                    else f", not {expected!r}"),
                    time.monotonic() - started)


# Where the window is drawn, and where each of Qt's elements for screen
# readers lies in it (its corner and its centre, as fractions of the drawn
# window): the elements must lie over their widgets at every scale the page
# gives the window. Not their sizes: a field's border and padding are the
# browser's, in CSS pixels at every scale.
PLACES = (
    f"(() => {{ const all = {DEEP};"
    " const drawn = all.find(e => e.classList && e.classList.contains('qt-window-contents'));"
    " const box = all.find(e => e.classList && e.classList.contains('qt-window-a11y-container'));"
    " if (!drawn || !box) return null;"
    " const w = drawn.getBoundingClientRect();"
    " return {width: w.width, places: Array.from(box.querySelectorAll('input, button'))"
    "  .filter(e => e.id).map(e => { const r = e.getBoundingClientRect();"
    "   return [e.id, (r.left - w.left) / w.width, (r.top - w.top) / w.height,"
    "           (r.left + r.width / 2 - w.left) / w.width,"
    "           (r.top + r.height / 2 - w.top) / w.height]; })}; })()")
# Small enough for the page to draw the window at 0.75 (wurzelix-page.js).
SMALL = (700, 560)


def moved(before, after):
    """The elements whose places in the drawn window differ by more than a
    hundredth of it (a few pixels of rounding)."""
    was = {row[0]: row[1:] for row in before["places"]}
    wrong = []
    for name, *place in after["places"]:
        if name in was and any(abs(x - y) > 0.01 for x, y in zip(place, was[name])):
            wrong.append(name.rsplit(".", 1)[-1])
    return wrong + [n.rsplit(".", 1)[-1] for n in was
                    if n not in {row[0] for row in after["places"]}]


def check_rescaled(page, reader, results, engine, language):
    """The page made smaller and big again: the window is drawn smaller,
    Qt's elements for the fields and buttons stay over them, and p = -0.5,
    q = -0.5 is solved at the smaller scale (its answer read from the tree)."""
    sep = "," if language.startswith("de") else "."
    half = f"-0{sep}5"
    for name, size in (("rescaled", SMALL), ("rescaled-back", browsers.VIEWPORT)):
        started = time.monotonic()
        before = page.js(PLACES)
        if not before:
            return  # the stand-in page has no elements of Qt's
        page.resize(*size)
        try:
            browsers.wait_for("the window drawn anew", lambda: (
                lambda now: now and abs(now["width"] - before["width"]) > 20)(page.js(PLACES)),
                10, step=0.2)
        except TimeoutError:
            reader.shot(name)
            results.add(engine, language, name, False,
                        f"the window was not drawn at a new size after the page became "
                        f"{size[0]} x {size[1]}", time.monotonic() - started)
            return
        time.sleep(0.5)  # Qt places its elements once the window has its size
        after = page.js(PLACES)
        reader.shot(name)
        wrong = moved(before, after)
        results.add(engine, language, name, bool(after["places"]) and not wrong,
                    (f"drawn {before['width']:.0f} -> {after['width']:.0f} px wide; " +
                     (f"off their widgets: {', '.join(wrong)}" if wrong else
                      f"{len(after['places'])} elements over their widgets")),
                    time.monotonic() - started)
        if name == "rescaled":
            started = time.monotonic()
            press(page, AT_P + [half, TAB, half, ENTER])
            tree = reader.wait_tree([HALF[sep]], [], timeout=5)
            if tree is not None:
                results.add(engine, language, "rescaled tree", not tree[0],
                            describe(*tree), time.monotonic() - started)


def check_names(page, results, engine, language, started):
    """Each field is found by its letter, each button by its caption, the
    result panel by its text (the live region left out)."""
    wanted = ([("textbox", f) for f in FIELDS] + [("button", b) for b in BUTTONS] +
              [(None, TWO)])
    if page.engine == "firefox":
        missing = [w for w in wanted if not page.has_accessible(w[1], w[0])]
    else:
        try:
            found = set(page.accessible_names())
        except browsers.Unsupported as error:
            results.add(engine, language, "names tree", False, str(error), 0)
            return
        texts = {name for _, name in found}
        missing = [w for w in wanted if (w not in found if w[0] else w[1] not in texts)]
    results.add(engine, language, "names tree", not missing,
                f"missing {missing}" if missing else "every field and button, the answer",
                time.monotonic() - started)


def check_offline(page, reader, web, results, engine, language):
    """After the first visit the service worker answers: a reload with the
    server refusing every connection still gives a working program."""
    started = time.monotonic()
    try:
        page.go(web.url + "wurzelix.html")
        page.js("navigator.serviceWorker.ready.then(() => true)")
        load(page, reader, None)
        controlled = page.js("!!navigator.serviceWorker.controller")
        web.offline = True
        load(page, reader, None, timeout=60)
        enable_screen_reader(page)
        press(page, AT_P + ["2", TAB, "-3", ENTER])
        missing, _ = reader.wait_screen([TWO], [], timeout=10)
        reader.shot("offline")
        ok = controlled and not missing
        results.add(engine, language, "offline", ok,
                    "answered without a network" if ok else
                    f"controlled by the service worker: {controlled}; missing {missing}",
                    time.monotonic() - started)
    except Exception as error:  # noqa: BLE001 - reported as the row's failure
        reader.shot("offline")
        results.add(engine, language, "offline", False, f"{type(error).__name__}: {error}",
                    time.monotonic() - started)
    finally:
        web.offline = False


RUN_SECONDS = 300


def overdue(_number, _frame):
    raise TimeoutError(f"not done within {RUN_SECONDS} s")


def main(argv):
    if len(argv) < 3 or not all(e in browsers.ENGINES for e in argv[3:]):
        print(f"usage: {argv[0]} FOLDER SHOTS [{' '.join(browsers.ENGINES)}]...",
              file=sys.stderr)
        return 2
    folder, shots = argv[1], argv[2]
    if not os.path.isfile(os.path.join(folder, "wurzelix.html")):
        print(f"{argv[0]}: no wurzelix.html in {folder}", file=sys.stderr)
        return 2
    os.makedirs(shots, exist_ok=True)
    results = Results()
    for engine in argv[3:] or browsers.ENGINES:
        for language in ("de-DE", "en-US"):
            started = time.monotonic()
            # A driver call that hangs ends the run of that engine and
            # language, and with it its browser.
            signal.signal(signal.SIGALRM, overdue)
            signal.alarm(RUN_SECONDS)
            try:
                run_language(engine, language, folder, shots, results)
            except Exception as error:  # noqa: BLE001 - one engine's failure ends only its run
                traceback.print_exc()
                results.add(engine, language, "run", False, f"{type(error).__name__}: {error}",
                            time.monotonic() - started)
            finally:
                signal.alarm(0)
    failed = results.failed()
    print(f"{len(results.rows) - len(failed)} of {len(results.rows)} checks passed; "
          f"screenshots in {shots}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
