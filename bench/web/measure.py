#!/usr/bin/python3
"""The web program's speed and size as ratios to the bare 25-widget window
built the same way (bench/web/make-bare-page.py), medians of fresh visits.

    measure.py PAGE BARE_PAGE [--runs N] [--engine ENGINE] [--json FILE]

For each page, on the full local link and at 10 Mbit/s (shared by all of
the page's connections), each run a fresh browser (empty cache, no service
worker yet):
- first drawn: navigation start to the first frame with Qt's window drawn;
- key to drawn: Enter's keydown in q, after p = 2, q = -3 were typed, to the
  first frame drawn after it: the program's answer, or the bare window's
  sentence in the same panel;
- transfer: the bytes the server sent until the page went quiet, service
  worker's fetches included, as the page's files are served (gzip or
  brotli, as the browser asks).
Exit 1 if a ratio is above the goal (1.2).
"""

import argparse
import json
import os
import statistics
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "tests", "web"))

import browsers  # noqa: E402
import qtpage  # noqa: E402
import server  # noqa: E402
from browsers import ENTER, TAB  # noqa: E402

GOAL = 1.2
LINKS = (("local", None), ("10 Mbit/s", 10e6))


def quiet(web, seconds=1.5, timeout=60):
    """Waits until the server has had no request for SECONDS."""
    end = time.monotonic() + timeout
    count, since = -1, time.monotonic()
    while time.monotonic() < end:
        now = len(web.requests)
        if now != count:
            count, since = now, time.monotonic()
        elif time.monotonic() - since >= seconds:
            return
        time.sleep(0.1)


def visit(folder, rate, engine, probe):
    """One fresh visit: (first drawn ms, key to drawn ms, bytes, encodings)."""
    with server.Server(folder, rate, probe=probe) as web, \
            browsers.open_engine(engine, "de-DE") as page:
        page.go(web.url + "wurzelix.html")
        first = browsers.wait_for("first drawn frame",
                                  lambda: page.js("window.__bench && window.__bench.firstDrawn"),
                                  180, step=0.1)
        quiet(web)
        sent = web.total_sent()
        encodings = sorted({f"{path}:{enc or 'identity'}" for path, status, enc, _ in web.requests
                            if status == 200 and path.endswith((".wasm", ".js"))})
        qtpage.enable_screen_reader(page)
        time.sleep(0.5)
        # The same keys on both pages: Enter in q writes the answer (the
        # program's, or the bare window's one sentence) into the bottom panel.
        where = browsers.wait_for("the field's place", lambda: qtpage.field_centre(page, "p"), 10)
        page.click(*where)
        page.keys(["2", TAB, "-3"])
        time.sleep(0.5)
        page.js("(window.__bench.armed = true, window.__bench.keys = [], 1)")
        page.keys([ENTER])
        key = browsers.wait_for("frame after the key",
                                lambda: page.js("window.__bench.keys[0]"), 10, step=0.02)
        return first, key, sent, encodings


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("page")
    parser.add_argument("bare_page")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--engine", default="chromium", choices=browsers.ENGINES)
    parser.add_argument("--json")
    args = parser.parse_args(argv[1:])
    for folder in (args.page, args.bare_page):
        if not os.path.isfile(os.path.join(folder, "wurzelix.html")):
            parser.error(f"no wurzelix.html in {folder}")
    with open(os.path.join(here, "probe.js"), encoding="utf-8") as f:
        probe = f.read()
    results = {}
    pages = (("program", args.page), ("bare", args.bare_page))
    for link, rate in LINKS:
        # The two pages take turns, each first in every other round, so that
        # a load that comes and goes on the machine falls on both alike.
        runs = {name: [] for name, _ in pages}
        for round_ in range(args.runs):
            for name, folder in pages[::-1] if round_ % 2 else pages:
                runs[name].append(visit(folder, rate, args.engine, probe))
        for name, _ in pages:
            results[(link, name)] = {
                "first drawn ms": statistics.median(r[0] for r in runs[name]),
                "key to drawn ms": statistics.median(r[1] for r in runs[name]),
                "transfer bytes": statistics.median(r[2] for r in runs[name]),
                "runs": [list(r[:3]) for r in runs[name]],
                "encodings": runs[name][0][3],
            }
            print(f"{link:10} {name:8} {results[(link, name)]['first drawn ms']:9.0f} ms "
                  f"{results[(link, name)]['key to drawn ms']:7.1f} ms "
                  f"{results[(link, name)]['transfer bytes']:10.0f} B  {runs[name][0][3]}",
                  file=sys.stderr, flush=True)
    over = False
    print(f"{'measure':28} {'link':10} {'program':>10} {'bare':>10} {'ratio':>6}  goal {GOAL}"
          f"  ratios of the rounds: lowest, quartiles, highest")
    for link, _ in LINKS:
        for index, metric in enumerate(("first drawn ms", "key to drawn ms", "transfer bytes")):
            ours = results[(link, "program")][metric]
            bare = results[(link, "bare")][metric]
            ratio = ours / bare if bare else float("inf")
            over |= ratio > GOAL
            # Each round's program / bare window: how far one pair strays.
            pairs = sorted(p[index] / b[index] if b[index] else float("inf")
                           for p, b in zip(results[(link, "program")]["runs"],
                                           results[(link, "bare")]["runs"]))
            spread = statistics.quantiles(pairs, n=4) if len(pairs) > 1 else pairs * 3
            print(f"{metric:28} {link:10} {ours:10.1f} {bare:10.1f} {ratio:6.2f}"
                  f"  {'ok  ' if ratio <= GOAL else 'OVER'}"
                  f"  {pairs[0]:.2f} {spread[0]:.2f} {spread[1]:.2f} {spread[2]:.2f} {pairs[-1]:.2f}")
    if args.json:
        with open(args.json, "w") as f:
            json.dump({f"{k[0]} {k[1]}": v for k, v in results.items()}, f, indent=1)
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
