"""A request handler that answers as a static web server set up for the page
should: each file with its MIME type (application/wasm for the program, which
the browser compiles while it loads only with that type), its precompressed
copy (.br, .gz) with Content-Encoding where the browser accepts that
encoding, an ETag and "not modified" for it, nothing outside the folder.

tools/web/serve.py serves with it as it is; tests/web/server.py adds its
bit rate, its offline mode and its counts through the hooks (send_body,
content, served).
"""

import hashlib
import http.server
import os
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".ico": "image/vnd.microsoft.icon",
    ".txt": "text/plain; charset=utf-8",
    ".ttf": "font/ttf",
    ".otf": "font/otf",
    ".woff2": "font/woff2",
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
    """Serves the folder root (a real path); a folder's page is index."""

    root = ""
    index = "wurzelix.html"
    protocol_version = "HTTP/1.1"

    def do_HEAD(self):
        self.respond(body=False)

    def do_GET(self):
        self.respond(body=True)

    def send_body(self, data):
        self.wfile.write(data)

    def content(self, file, data, encoding):
        """The body to send for file, read as data, its coding and the
        size that served() reports for it."""
        return data, encoding, len(data)

    def served(self, path, status, encoding, size):
        """Called for each answer, with the body's size (0 for none sent)."""

    def respond(self, body):
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        if path.endswith("/"):
            path += self.index
        file = os.path.realpath(os.path.join(self.root, path.lstrip("/")))
        if not file.startswith(self.root + os.sep) or not os.path.isfile(file):
            self.send_error(404)
            self.served(path, 404, "", 0)
            return
        kind = TYPES.get(os.path.splitext(file)[1], "application/octet-stream")
        codings = accepted(self.headers.get("Accept-Encoding", ""))
        encoding, send = "", file
        for name, suffix in ENCODINGS:
            if name in codings and os.path.isfile(file + suffix):
                encoding, send = name, file + suffix
                break
        with open(send, "rb") as stream:
            data, encoding, size = self.content(file, stream.read(), encoding)
        tag = '"%s"' % hashlib.sha1(data).hexdigest()
        # A service worker fetching what the browser has just loaded gets
        # "not modified".
        if self.headers.get("If-None-Match") == tag:
            self.send_response(304)
            self.send_header("ETag", tag)
            self.send_header("Content-Length", "0")
            self.end_headers()
            self.served(path, 304, encoding, 0)
            return
        self.send_response(200)
        self.send_header("ETag", tag)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(data)))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        # Each build's files are seen at once (the service worker keeps the
        # offline copy, not the browser's cache).
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        if body:
            self.send_body(data)
        self.served(path, 200, encoding, size if body else 0)
