#!/usr/bin/env python3
"""Serves the browser build (build-web/site by default) with Python's standard library.

Files the build compressed ahead (FILE.gz beside FILE) go out gzip-encoded to browsers that
accept it, so a phone downloads about a third of the bytes.

usage: serve-web.py [--port N] [--public] [DIR]
--public listens on every interface, so a phone on the same network can play.
"""
import argparse
import functools
import http.server
import os
import socket
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".woff2": "font/woff2",
    }

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?", 1)[0].endswith("/"):
            path = os.path.join(path, "index.html")
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        if not (accepts and os.path.isfile(path) and os.path.isfile(path + ".gz")):
            return super().send_head()
        f = open(path + ".gz", "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return f

    def end_headers(self):
        # The service worker decides what is kept; the browser's own cache keeps nothing.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, fmt, *args):
        if os.environ.get("BIRDCLAW_SERVE_LOG"):
            super().log_message(fmt, *args)


def lan_address():
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    try:
        s.connect(("192.0.2.1", 9))  # no packet is sent; this picks the outgoing interface
        return s.getsockname()[0]
    except OSError:
        return None
    finally:
        s.close()


def main():
    p = argparse.ArgumentParser(description="Serve the browser build of birdclaw.")
    p.add_argument("--port", type=int, default=8080)
    p.add_argument("--public", action="store_true", help="listen beyond 127.0.0.1")
    p.add_argument("dir", nargs="?", default="build-web/site")
    a = p.parse_args()
    if not os.path.isfile(os.path.join(a.dir, "index.html")):
        sys.exit(f"serve-web: no browser build in {a.dir} (run ./play --web)")
    host = "0.0.0.0" if a.public else "127.0.0.1"
    handler = functools.partial(Handler, directory=a.dir)
    try:
        server = http.server.ThreadingHTTPServer((host, a.port), handler)
    except OSError as e:
        sys.exit(f"serve-web: cannot listen on {host}:{a.port}: {e.strerror}")
    print(f"Serving birdclaw on http://127.0.0.1:{server.server_address[1]}/", flush=True)
    if a.public and (lan := lan_address()):
        print(f"On a phone on the same network: http://{lan}:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
