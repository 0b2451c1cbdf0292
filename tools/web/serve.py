#!/usr/bin/python3
"""Serves the page's folder (tools/build-web-program's OUT) on 127.0.0.1, on a
free port, the way a static web server should: each file with its MIME type
(application/wasm for the program, which the browser compiles while it
loads only with that type), and its precompressed copy (.br, .gz) with
Content-Encoding when the browser accepts that encoding. Prints the page's
address on one line, then serves until it is ended (SIGTERM, SIGINT). The
answers are static_site's, which tests/web/server.py gives too.

    serve.py DIST [PORT]
"""

import http.server
import os
import signal
import sys

import static_site


class Handler(static_site.Handler):
    def log_message(self, format, *args):
        sys.stderr.write("serve: " + format % args + "\n")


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
