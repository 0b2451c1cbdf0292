#!/usr/bin/python3
"""A static web server on 127.0.0.1 for the browser checks and the bench.

It serves one folder as tools/web/serve.py does (tools/web/static_site.py:
the MIME types the page needs, a precompressed FILE.br or FILE.gz where the
browser accepts it, as a static server set up for it would), can go "offline" (every connection is cut before an answer,
as when the network is gone) and can send at a given bit rate, shared by all
connections as on one link. It counts the bytes it sent per path.

    server.py FOLDER [--rate BITS_PER_SECOND]   prints the address, serves until Ctrl-C
"""

import argparse
import http.server
import os
import socket
import sys
import threading
import time

# Tests may use the tools; the answers are those of tools/web/serve.py.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__)))), "tools", "web"))

import static_site  # noqa: E402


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

        class Handler(static_site.Handler):
            root = owner.folder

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

            def send_body(self, data):
                if owner.link:
                    owner.link.send(self.wfile, data)
                else:
                    self.wfile.write(data)

            def content(self, file, data, encoding):
                if not owner.probe or not file.endswith(".html"):
                    return data, encoding, len(data)
                # The timing probe runs before anything of the page; the
                # bytes counted stay those of the page as served without it.
                with open(file, "rb") as f:
                    plain = f.read()
                probed = plain.replace(b"<head>", b"<head><script>" + owner.probe + b"</script>", 1)
                return probed, "", len(data)

            def served(self, path, status, encoding, size):
                owner.count(path, status, encoding, size)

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
