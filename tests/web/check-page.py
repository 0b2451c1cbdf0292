#!/usr/bin/python3
"""Drives the web program in each browser engine with real key events and
reads its answers back.

    check-page.py FOLDER SHOTS [ENGINE...]

FOLDER holds wurzelix.html and what it loads; SHOTS receives a screenshot of
every step (ENGINE-LANGUAGE-NN-step.png). Engines: chromium webkit firefox
(default all). For each: the equations below in a comma language (de-DE) and
a full-stop one (en-US), the error box and that the program works on after
it, reset, and a reload with the server gone (the service worker's copy).
Answers are read from the engine's accessibility tree where the check can
reach it (Chromium: the whole tree over DevTools; WebKitGTK: WebDriver's
computed label of each element; Firefox: BiDi's search by accessible name),
else from a screenshot by text recognition. Exit 1 if any check failed.
"""

import os
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import browsers  # noqa: E402
import ocr  # noqa: E402
import server  # noqa: E402
from browsers import ALT, ENTER, SHIFT, TAB  # noqa: E402

TITLE = "Wurzelix 2.0"
# Worked by hand: x² + 2x − 3 = (x − 1)(x + 3); x² − 0,5x − 0,5 = (x − 1)(x + 0,5);
# x² − 1,4x + 0,49 = (x − 0,7)², whose discriminant is 0 only when the
# coefficients are taken exactly as typed.
TWO = "Es gibt zwei Lösungen. x1 ist 1 x2 ist -3"
HALF = {",": "Es gibt zwei Lösungen. x1 ist 1 x2 ist -0,5",
        ".": "Es gibt zwei Lösungen. x1 ist 1 x2 ist -0.5"}
ONE = "Es gibt eine Lösung. x ist 0,7"
REFUSED = "' is not a valid floating point value."

TO_P = [TAB, TAB, TAB]  # from a, where the focus starts, to p
BACK_TO_P = [(SHIFT, TAB)]  # from q
RESET = [(ALT, "w")]


def steps(language):
    """(name, keys, shown, gone): after the keys, every text of SHOWN must
    be on the page and none of GONE."""
    comma = language.startswith("de")
    sep = "," if comma else "."
    other = "." if comma else ","
    half = f"-0{sep}5"
    refused = f"'-0{other}5{REFUSED}"
    rows = [("two", TO_P + ["2", TAB, "-3", ENTER], [TWO], [])]
    if comma:
        rows.append(("one", BACK_TO_P + ["-1,4", TAB, "0,49", ENTER], [ONE], [TWO]))
    rows += [
        ("refused", BACK_TO_P + [f"-0{other}5", ENTER], [refused], []),
        ("closed", [ENTER], [], [refused]),
        # The focus came back to p, its text not selected: round by q.
        ("after-box", [TAB, (SHIFT, TAB), half, TAB, half, ENTER], [HALF[sep]], [refused]),
        ("reset", RESET, [], [HALF[sep]]),
    ]
    return rows


class Reader:
    """Which texts a page shows: from the accessibility tree where the
    engine gives it, else from a screenshot."""

    def __init__(self, page, shots, prefix):
        self.page = page
        self.shots = shots
        self.prefix = prefix
        self.count = 0
        self.tree = True

    def shot(self, step):
        self.count += 1
        path = os.path.join(self.shots, f"{self.prefix}-{self.count:02d}-{step}.png")
        self.page.screenshot(path)
        return path

    def ax_has(self, text):
        page = self.page
        if page.engine == "firefox":
            return page.has_accessible(text)
        return any(text in name for _, name in page.accessible_names())

    def ocr_has(self, text, png):
        return any(ocr.normal(text) in ocr.normal(line) for line in ocr.lines(png))

    def decide_source(self):
        """The tree is used when it names the window's title at all."""
        try:
            self.tree = self.ax_has(TITLE)
        except browsers.Unsupported:
            self.tree = False
        return "accessibility tree" if self.tree else "text recognition"

    def has(self, text, png=None):
        if self.tree:
            return self.ax_has(text)
        return self.ocr_has(text, png or self.shot("look"))

    def wait(self, shown, gone, timeout):
        """Polls until SHOWN are there and GONE are not; the last screenshot."""
        end = time.monotonic() + timeout
        while True:
            png = os.path.join(self.shots, f"{self.prefix}-poll.png")
            self.page.screenshot(png)
            missing = [t for t in shown if not self.has(t, png)]
            present = [t for t in gone if self.has(t, png)]
            if not missing and not present:
                os.remove(png)
                return [], []
            if time.monotonic() > end:
                os.remove(png)
                return missing, present
            time.sleep(0.3)


def wait_ready(page, reader, timeout=120):
    """Until the window is drawn: its title readable."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        png = os.path.join(reader.shots, f"{reader.prefix}-poll.png")
        page.screenshot(png)
        try:
            seen = reader.ax_has(TITLE)
        except browsers.Unsupported:
            seen = False
        if seen or reader.ocr_has(TITLE, png):
            os.remove(png)
            return
        time.sleep(0.5)
    raise TimeoutError("the window's title never appeared")


def focus_window(page):
    """Gives the program the keyboard. The stand-in page has it already; the
    Qt window gets a click on its title, which moves no focus inside it."""
    if page.js("!!document.getElementById('a')"):
        return
    box = page.js(
        "(() => { let best = null; const walk = (root) => {"
        " for (const e of root.querySelectorAll('canvas')) { const r = e.getBoundingClientRect();"
        "  if (!best || r.width * r.height > best.width * best.height) best = r; }"
        " for (const e of root.querySelectorAll('*')) if (e.shadowRoot) walk(e.shadowRoot); };"
        " walk(document); return best && [best.left, best.top, best.width, best.height]; })()")
    if not box:
        raise RuntimeError("no canvas to click")
    left, top, width, _ = box
    page.click(left + width / 2, top + 60)


class Results:
    def __init__(self):
        self.rows = []

    def add(self, engine, language, step, ok, detail, seconds):
        self.rows.append((engine, language, step, ok, detail, seconds))
        mark = "ok  " if ok else "FAIL"
        print(f"{mark} {engine:8} {language} {step:10} {seconds:6.2f} s  {detail}", flush=True)

    def failed(self):
        return [r for r in self.rows if not r[3]]


def run_language(engine, language, folder, shots, results):
    with server.Server(folder) as web, browsers.open_engine(engine, language) as page:
        reader = Reader(page, shots, f"{engine}-{language}")
        started = time.monotonic()
        page.go(web.url + "wurzelix.html")
        wait_ready(page, reader)
        source = reader.decide_source()
        reader.shot("start")
        results.add(engine, language, "load", True,
                    f"navigator.language={page.js('navigator.language')}, reading by {source}",
                    time.monotonic() - started)
        focus_window(page)
        for name, keys, shown, gone in steps(language):
            started = time.monotonic()
            page.keys(keys)
            missing, present = reader.wait(shown, gone, timeout=10)
            reader.shot(name)
            ok = not missing and not present
            detail = "; ".join([f"missing {t!r}" for t in missing] +
                               [f"still there {t!r}" for t in present]) or "as expected"
            results.add(engine, language, name, ok, detail, time.monotonic() - started)
        if language.startswith("de"):
            check_offline(page, reader, web, results, engine, language)


def check_offline(page, reader, web, results, engine, language):
    """After the first visit the service worker answers: a reload with the
    server refusing every connection still gives a working program."""
    started = time.monotonic()
    try:
        page.js("navigator.serviceWorker.ready.then(() => true)")
        if not page.js("!!navigator.serviceWorker.controller"):
            page.reload()
            wait_ready(page, reader)
        controlled = page.js("!!navigator.serviceWorker.controller")
    except Exception as error:  # noqa: BLE001 - reported as the row's failure
        results.add(engine, language, "offline", False, f"no service worker: {error}",
                    time.monotonic() - started)
        return
    web.offline = True
    try:
        page.reload()
        wait_ready(page, reader, timeout=60)
        focus_window(page)
        page.keys(TO_P + ["2", TAB, "-3", ENTER])
        missing, _ = reader.wait([TWO], [], timeout=10)
        reader.shot("offline")
        ok = controlled and not missing
        results.add(engine, language, "offline", ok,
                    "answered without a network" if ok else
                    f"controlled={controlled}; missing {missing}", time.monotonic() - started)
    except Exception as error:  # noqa: BLE001 - reported as the row's failure
        reader.shot("offline")
        results.add(engine, language, "offline", False, f"{type(error).__name__}: {error}",
                    time.monotonic() - started)
    finally:
        web.offline = False


def main(argv):
    if len(argv) < 3 or not all(e in browsers.ENGINES for e in argv[3:]):
        print(f"usage: {argv[0]} FOLDER SHOTS [{'|'.join(browsers.ENGINES)}...]",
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
            try:
                run_language(engine, language, folder, shots, results)
            except Exception as error:  # noqa: BLE001 - one engine's failure ends only its run
                traceback.print_exc()
                results.add(engine, language, "run", False, f"{type(error).__name__}: {error}",
                            time.monotonic() - started)
    failed = results.failed()
    print(f"{len(results.rows) - len(failed)} of {len(results.rows)} checks passed; "
          f"screenshots in {shots}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
