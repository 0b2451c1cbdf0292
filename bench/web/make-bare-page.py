#!/usr/bin/python3
"""The reference page for the web bench: the program's page with the bare
25-widget window (bare_window_web) in the program's place, compressed as the
program's files are, so that the two differ only in what Qt runs.

    make-bare-page.py PAGE BARE_JS OUT

PAGE is the program's folder (wurzelix.html ...), BARE_JS the bare window's
bare_window_web.js (its .wasm beside it), OUT the folder to (re)write.
"""

import importlib.machinery
import os
import shutil
import subprocess
import sys
import types

NAME = "bare_window_web"
HERE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def make_dist():
    """tools/wasm/make-dist as a module: its compression settings."""
    path = os.path.join(HERE, "tools", "wasm", "make-dist")
    loader = importlib.machinery.SourceFileLoader("make_dist", path)
    module = types.ModuleType("make_dist")
    module.__file__ = path
    loader.exec_module(module)
    return module


def main(argv):
    if len(argv) != 4:
        print(f"usage: {argv[0]} PAGE BARE_JS OUT", file=sys.stderr)
        return 2
    page, bare_js, out = argv[1:]
    bare_wasm = bare_js[:-len(".js")] + ".wasm"
    for needed in (os.path.join(page, "wurzelix.html"), bare_js, bare_wasm):
        if not os.path.isfile(needed):
            print(f"{argv[0]}: {needed} is missing", file=sys.stderr)
            return 2
    if os.path.exists(out):
        shutil.rmtree(out)
    # The program's own files go, with their compressed copies.
    own = {"wurzelix.js", "wurzelix.wasm"}
    shutil.copytree(page, out, ignore=lambda folder, names: [
        n for n in names if folder == page and n.split(".gz")[0].split(".br")[0] in own])
    with open(bare_js, encoding="utf-8") as f:
        # Its loader names the module and its .wasm after the target.
        script = f.read().replace(NAME, "wurzelix")
    with open(os.path.join(out, "wurzelix.js"), "w", encoding="utf-8") as f:
        f.write(script)
    shutil.copyfile(bare_wasm, os.path.join(out, "wurzelix.wasm"))
    # The qualities the program's own files get, file type by file type.
    qualities = make_dist().BROTLI_QUALITY
    for name in sorted(own):
        path = os.path.join(out, name)
        quality = qualities.get(os.path.splitext(name)[1], "11")
        subprocess.run(["gzip", "-9", "-n", "-k", "-f", path], check=True)
        subprocess.run(["brotli", "-q", quality, "-k", "-f", path], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
