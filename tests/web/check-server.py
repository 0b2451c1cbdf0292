#!/usr/bin/python3
"""Checks tests/web/server.py as a browser meets it: the MIME types, the
precompressed copy when asked for, "not modified", offline and the bit rate.
Exit 1 on the first failure."""

import http.client
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import server  # noqa: E402

TYPES = [
    ("wurzelix.wasm", "application/wasm"),
    ("wurzelix.js", "text/javascript; charset=utf-8"),
    ("wurzelix.webmanifest", "application/manifest+json"),
    ("wurzelix.html", "text/html; charset=utf-8"),
    ("icons/wurzelix.svg", "image/svg+xml"),
]


def get(url, path, headers=None):
    host, port = url[len("http://"):].rstrip("/").split(":")
    connection = http.client.HTTPConnection(host, int(port), timeout=10)
    try:
        connection.request("GET", "/" + path, headers=headers or {})
        answer = connection.getresponse()
        return answer.status, dict(answer.getheaders()), answer.read()
    finally:
        connection.close()


def check(what, ok):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        sys.exit(1)


def main():
    with tempfile.TemporaryDirectory() as folder:
        os.makedirs(os.path.join(folder, "icons"))
        for name, _ in TYPES:
            with open(os.path.join(folder, name), "wb") as f:
                f.write(b"plain " + name.encode())
        with open(os.path.join(folder, "wurzelix.wasm.br"), "wb") as f:
            f.write(b"brotli bytes")
        with open(os.path.join(folder, "big.bin"), "wb") as f:
            f.write(bytes(1_000_000))
        with server.Server(folder) as web:
            for name, kind in TYPES:
                status, headers, _ = get(web.url, name)
                check(f"{name} is {kind}", status == 200 and headers["Content-Type"] == kind)
            status, headers, body = get(web.url, "wurzelix.wasm", {"Accept-Encoding": "gzip, br"})
            check("the .br copy when br is accepted",
                  headers.get("Content-Encoding") == "br" and body == b"brotli bytes"
                  and headers["Content-Type"] == "application/wasm")
            status, headers, body = get(web.url, "wurzelix.wasm", {"Accept-Encoding": "gzip"})
            check("the file itself otherwise",
                  "Content-Encoding" not in headers and body == b"plain wurzelix.wasm")
            status, _, _ = get(web.url, "wurzelix.js", {"If-None-Match": headers["ETag"]})
            check("another file's tag is no match", status == 200)
            status, _, _ = get(web.url, "wurzelix.wasm", {"If-None-Match": headers["ETag"]})
            check("not modified for its own tag", status == 304)
            check("no file outside the folder", get(web.url, "../etc/passwd")[0] == 404)
            web.offline = True
            try:
                get(web.url, "wurzelix.html")
                refused = False
            except (ConnectionError, http.client.HTTPException, OSError):
                refused = True
            check("offline: no answer at all", refused)
            web.offline = False
            check("online again", get(web.url, "wurzelix.html")[0] == 200)
        # 8 Mbit/s: a megabyte takes one second, not much more.
        with server.Server(folder, rate=8e6) as web:
            started = time.monotonic()
            status, _, body = get(web.url, "big.bin")
            seconds = time.monotonic() - started
            check(f"1 MB at 8 Mbit/s in {seconds:.2f} s", len(body) == 1_000_000
                  and 0.95 <= seconds <= 1.5)
    return 0


if __name__ == "__main__":
    sys.exit(main())
