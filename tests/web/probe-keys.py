#!/usr/bin/python3
"""Which keys reach the page, and which the browser keeps, in each engine.

    probe-keys.py FOLDER [ENGINE...]

Loads FOLDER's wurzelix.html afresh for each key, puts the focus into the
field q and presses the key through the engine's driver. It prints, per
engine and key, whether the page saw its keydown, whether the page
prevented the browser's own action (Qt does for the keys it takes), and
whether the page survived (same document, same address). Keys sent through
a driver are dispatched into the page: a browser shortcut that is handled
before the page (Ctrl+W closing the tab) may not show here as it would with
a real keyboard; what is printed is what this check could observe.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import browsers  # noqa: E402
import qtpage  # noqa: E402
import server  # noqa: E402
from browsers import ALT, CONTROL, SHIFT, TAB  # noqa: E402

F = {n: chr(0xE031 + n - 1) for n in range(1, 13)}
LEFT = "\ue012"
KEYS = [
    ("Ctrl+W", (CONTROL, "w")), ("Ctrl+T", (CONTROL, "t")), ("Ctrl+N", (CONTROL, "n")),
    ("Ctrl+Q", (CONTROL, "q")), ("Ctrl+L", (CONTROL, "l")), ("Ctrl+R", (CONTROL, "r")),
    ("F5", (F[5],)), ("Ctrl+Tab", (CONTROL, TAB)), ("Ctrl+F", (CONTROL, "f")),
    ("Ctrl+P", (CONTROL, "p")), ("F6", (F[6],)), ("F11", (F[11],)), ("F12", (F[12],)),
    ("Alt+F", (ALT, "f")), ("Alt+D", (ALT, "d")), ("Alt+Left", (ALT, LEFT)),
    ("Alt+H", (ALT, "h")), ("Alt+M", (ALT, "m")), ("Alt+W", (ALT, "w")), ("Alt+P", (ALT, "p")),
    ("Shift+Tab", (SHIFT, TAB)),
]

# Whether the page prevented the browser's action is read once the event has
# gone through every listener: Qt's may come after any of ours.
LISTEN = ("(() => { window.__keys = []; window.__alive = true;"
          " addEventListener('keydown', e => { const k = {key: e.key, code: e.code};"
          "  __keys.push(k); setTimeout(() => { k.prevented = e.defaultPrevented; }, 0); },"
          " true); return true; })()")


def probe(page, url, keys):
    page.go(url)

    def field():
        # Qt's elements that tell where the field is come with its screen
        # reader support, which its hidden button switches on.
        return qtpage.field_centre(page, "q") or (qtpage.enable_screen_reader(page) and None)
    page.click(*browsers.wait_for("the field q", field, 60, step=0.5))
    page.js(LISTEN)
    page.keys([keys])
    try:
        alive = page.js("window.__alive === true && location.href") == url
        seen = page.js("__keys")
    except Exception as error:  # noqa: BLE001 - the page or the session went away
        return f"page gone ({type(error).__name__})"
    mine = [k for k in seen if k["key"] not in ("Control", "Alt", "Shift")]
    if not mine:
        return "not seen by the page" + ("" if alive else ", page left")
    k = mine[-1]
    what = f"seen as {k['key']!r}/{k['code']}"
    what += ", prevented by the page" if k.get("prevented") else ", not prevented"
    return what + ("" if alive else ", page left")


def main(argv):
    if len(argv) < 2 or not all(e in browsers.ENGINES for e in argv[2:]):
        print(f"usage: {argv[0]} FOLDER [{' '.join(browsers.ENGINES)}]...", file=sys.stderr)
        return 2
    folder = argv[1]
    with server.Server(folder) as web:
        url = web.url + "wurzelix.html"
        for engine in argv[2:] or browsers.ENGINES:
            for name, keys in KEYS:
                # A browser each: a key may end the session.
                try:
                    with browsers.open_engine(engine, "de-DE") as page:
                        result = probe(page, url, keys)
                except Exception as error:  # noqa: BLE001 - reported as the key's result
                    result = f"driver failed: {type(error).__name__}: {str(error)[:80]}"
                print(f"{engine:8} {name:10} {result}", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
