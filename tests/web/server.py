#!/usr/bin/python3
"""A static web server on 127.0.0.1 for the browser checks and the bench.

It serves one folder with the MIME types the page needs, a precompressed
FILE.br or FILE.gz where the browser accepts it (as a static server set up
for it would), can go "offline" (every connection is cut before an answer,
as when the network is gone) and can send at a given bit rate, shared by all
connections as on one link. It counts the bytes it sent per path.

    server.py FOLDER [--rate BITS_PER_SECOND]   prints the address, serves until Ctrl-C
"""

import argparse
import hashlib
import http.server
import os
import socket
import sys
import threading
import time
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".css": "text/css; charset=utf-8",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".ico": "image/vnd.microsoft.icon",
    ".txt": "text/plain; charset=utf-8",
    ".ttf": "font/ttf",
    ".otf": "font/otf",
    ".woff2": "font/woff2",
}
# Preferred first, as a server with both would choose.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


class Link:
    """A shared bit rate: each sender waits for its share of the line."""

    def __init__(self, bits_per_second):
        self.rate = bits_per_second / 8.0
        self.lock = threading.Lock()
        self.free_at = time.monotonic()

    def send(self, sock_file, data):
        chunk = 16384
        for start in range(0, len(data), chunk):
            piece = data[start:start + chunk]
            with self.lock:
                now = time.monotonic()
                begin = max(now, self.free_at)
                self.free_at = begin + len(piece) / self.rate
                wait = self.free_at - now
            time.sleep(wait)
            sock_file.write(piece)


class Server:
    """Context manager: the server runs in a thread while the block runs."""

    def __init__(self, folder, rate=None, probe=None):
        self.folder = os.path.realpath(folder)
        self.probe = probe.encode() if probe else None  # script put first into each page
        self.link = Link(rate) if rate else None
        self.offline = False
        self.sent = {}  # path -> bytes of body sent, summed over requests
        self.requests = []  # (path, status, encoding, body bytes)
        self.lock = threading.Lock()
        self.httpd = None
        self.thread = None

    @property
    def url(self):
        host, port = self.httpd.server_address[:2]
        return f"http://{host}:{port}/"

    def reset_counts(self):
        with self.lock:
            self.sent.clear()
            self.requests.clear()

    def total_sent(self):
        with self.lock:
            return sum(self.sent.values())

    def __enter__(self):
        owner = self

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def log_message(self, *args):
                pass

            def handle_one_request(self):
                if owner.offline:
                    # No answer at all: the browser sees a network error.
                    self.close_connection = True
                    try:
                        self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER,
                                                   b"\x01\x00\x00\x00\x00\x00\x00\x00")
                    except OSError:
                        pass
                    return
                super().handle_one_request()

            def do_HEAD(self):
                self.answer(body=False)

            def do_GET(self):
                self.answer(body=True)

            def answer(self, body):
                path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
                if path.endswith("/"):
                    path += "index.html"
                file = os.path.realpath(os.path.join(owner.folder, path.lstrip("/")))
                if not file.startswith(owner.folder + os.sep) or not os.path.isfile(file):
                    self.send_error(404)
                    owner.count(path, 404, "", 0)
                    return
                kind = TYPES.get(os.path.splitext(file)[1], "application/octet-stream")
                accepted = [e.split(";")[0].strip()
                            for e in self.headers.get("Accept-Encoding", "").split(",")]
                encoding = ""
                plain = file
                for name, suffix in ENCODINGS:
                    if name in accepted and os.path.isfile(file + suffix):
                        file, encoding = file + suffix, name
                        break
                with open(file, "rb") as f:
                    data = f.read()
                probe = owner.probe if kind.startswith("text/html") else None
                if probe:
                    # The timing probe runs before anything of the page; the
                    # bytes counted stay those of the page as served without it.
                    counted = len(data)
                    with open(plain, "rb") as f:
                        data = f.read().replace(b"<head>", b"<head><script>" + probe + b"</script>", 1)
                    encoding = ""
                tag = '"%s"' % hashlib.sha1(data).hexdigest()
                # A static server's validator: a service worker fetching what the
                # browser has just loaded gets "not modified".
                if self.headers.get("If-None-Match") == tag:
                    self.send_response(304)
                    self.send_header("ETag", tag)
                    self.send_header("Content-Length", "0")
                    self.end_headers()
                    owner.count(path, 304, encoding, 0)
                    return
                self.send_response(200)
                self.send_header("ETag", tag)
                self.send_header("Content-Type", kind)
                self.send_header("Content-Length", str(len(data)))
                self.send_header("Cache-Control", "no-cache")
                self.send_header("Vary", "Accept-Encoding")
                if encoding:
                    self.send_header("Content-Encoding", encoding)
                self.end_headers()
                if body:
                    if owner.link:
                        owner.link.send(self.wfile, data)
                    else:
                        self.wfile.write(data)
                size = counted if probe else len(data)
                owner.count(path, 200, encoding, size if body else 0)

        class Httpd(http.server.ThreadingHTTPServer):
            daemon_threads = True

            def handle_error(self, request, client_address):
                pass  # a browser cutting a connection is no fault of the page

        self.httpd = Httpd(("127.0.0.1", 0), Handler)
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()
        return self

    def count(self, path, status, encoding, size):
        with self.lock:
            self.sent[path] = self.sent.get(path, 0) + size
            self.requests.append((path, status, encoding, size))

    def __exit__(self, *exc):
        self.httpd.shutdown()
        self.httpd.server_close()
        self.thread.join()


def main():
    parser = argparse.ArgumentParser(description="Serves FOLDER on 127.0.0.1.")
    parser.add_argument("folder")
    parser.add_argument("--rate", type=float, help="bits per second, shared by all connections")
    args = parser.parse_args()
    if not os.path.isdir(args.folder):
        parser.error(f"no folder {args.folder}")
    with Server(args.folder, args.rate) as server:
        print(server.url, flush=True)
        try:
            while True:
                time.sleep(3600)
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
