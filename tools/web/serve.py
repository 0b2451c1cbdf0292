#!/usr/bin/python3
"""Serves the page's folder (tools/build-web-program's OUT) on 127.0.0.1, on a
free port, the way a static web server should: each file with its MIME type
(application/wasm for the program, which the browser compiles while it
loads only with that type), and its precompressed copy (.br, .gz) with
Content-Encoding when the browser accepts that encoding. Prints the page's
address on one line, then serves until it is ended (SIGTERM, SIGINT).

    serve.py DIST [PORT]
"""

import http.server
import os
import signal
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".ico": "image/x-icon",
    ".txt": "text/plain; charset=utf-8",
    ".xz": "application/x-xz",
    ".gz": "application/gzip",
    ".br": "application/octet-stream",
}
# Best first: brotli is the smaller.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted(header):
    """The content codings an Accept-Encoding header allows (q > 0)."""
    codings = set()
    for part in header.split(","):
        name, _, params = part.strip().partition(";")
        q = 1.0
        for param in params.split(";"):
            key, _, value = param.strip().partition("=")
            if key == "q":
                try:
                    q = float(value)
                except ValueError:
                    q = 0.0
        if name and q > 0:
            codings.add(name.strip().lower())
    return codings


class Handler(http.server.BaseHTTPRequestHandler):
    root = ""

    def log_message(self, format, *args):
        sys.stderr.write("serve: " + format % args + "\n")

    def do_HEAD(self):
        self.respond(body=False)

    def do_GET(self):
        self.respond(body=True)

    def respond(self, body):
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        if path.endswith("/"):
            path += "wurzelix.html"
        file = os.path.realpath(os.path.join(self.root, path.lstrip("/")))
        if not file.startswith(self.root + os.sep) or not os.path.isfile(file):
            self.send_error(404)
            return
        coding = None
        send = file
        for name, suffix in ENCODINGS:
            if name in accepted(self.headers.get("Accept-Encoding", "")) and os.path.isfile(
                file + suffix
            ):
                coding, send = name, file + suffix
                break
        with open(send, "rb") as stream:
            data = stream.read()
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(file)[1], "application/octet-stream"))
        self.send_header("Content-Length", str(len(data)))
        if coding:
            self.send_header("Content-Encoding", coding)
        self.send_header("Vary", "Accept-Encoding")
        # Each build's files are seen at once (the service worker keeps the
        # offline copy, not the browser's cache).
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        if body:
            self.wfile.write(data)


def main():
    if len(sys.argv) not in (2, 3) or not os.path.isfile(os.path.join(sys.argv[1], "wurzelix.html")):
        sys.stderr.write("usage: serve.py DIST [PORT]  (DIST holding wurzelix.html)\n")
        return 2
    Handler.root = os.path.realpath(sys.argv[1])
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 0
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
    server.daemon_threads = True
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    print("http://127.0.0.1:%d/wurzelix.html" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
