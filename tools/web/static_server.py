#!/usr/bin/env python3
"""Serves a folder over HTTP as a static web host does.

    static_server.py FOLDER PORT [--compressed] [--isolated]

Each file with its own content type (`.wasm` as application/wasm, which
streaming compilation needs) and its modification time, answering a
request that has it already with 304. With --compressed, as nginx's
gzip_static and brotli_static serve: where FILE.br or FILE.gz lies beside
FILE and the request accepts that encoding, its bytes are sent with
Content-Encoding (brotli first), and every answer for such a file carries
Vary: Accept-Encoding, so that a cache keeps the encodings apart. With
--isolated the pages are cross-origin isolated (two headers).
"""
import email.utils
import http.server
import os
import sys
import urllib.parse

TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript',
    '.mjs': 'text/javascript',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.wasm': 'application/wasm',
    '.png': 'image/png',
    '.jpg': 'image/jpeg',
    '.txt': 'text/plain; charset=utf-8',
    '.gz': 'application/gzip',
    '.br': 'application/octet-stream',
}
# The encodings a host keeps files in, the one it prefers first.
ENCODINGS = (('br', '.br'), ('gzip', '.gz'))


def accepted(header):
    """The encodings an Accept-Encoding header accepts (q above 0)."""
    names = set()
    for part in (header or '').split(','):
        name, _, params = part.strip().partition(';')
        quality = params.strip()
        if quality.startswith('q='):
            try:
                if float(quality[2:]) <= 0:
                    continue
            except ValueError:
                continue
        names.add(name.strip().lower())
    return names


class Handler(http.server.BaseHTTPRequestHandler):
    folder = '.'
    compressed = False
    isolated = False
    protocol_version = 'HTTP/1.1'
    # The headers and the body go out in two writes: without this, the
    # body waits for the browser's delayed acknowledgement, 40 ms a file.
    disable_nagle_algorithm = True

    def log_message(self, *args):
        pass

    def do_GET(self):
        self.answer(send_body=True)

    def do_HEAD(self):
        self.answer(send_body=False)

    def answer(self, send_body):
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        root = os.path.realpath(self.folder)
        file = os.path.realpath(os.path.join(root, path.lstrip('/')))
        if file != root and not file.startswith(root + os.sep):
            return self.fail(404)
        if os.path.isdir(file):
            if not path.endswith('/'):
                self.send_response(301)
                self.send_header('Location', path + '/')
                self.send_header('Content-Length', '0')
                self.end_headers()
                return
            file = os.path.join(file, 'index.html')
        if not os.path.isfile(file):
            return self.fail(404)
        sent, encoding, varies = file, None, False
        if self.compressed:
            wanted = accepted(self.headers.get('Accept-Encoding'))
            for name, suffix in ENCODINGS:
                if os.path.isfile(file + suffix):
                    varies = True
                    if encoding is None and name in wanted:
                        sent, encoding = file + suffix, name
        stat = os.stat(sent)
        modified = email.utils.formatdate(int(stat.st_mtime), usegmt=True)
        since = self.headers.get('If-Modified-Since')
        fresh = False
        if since:
            try:
                fresh = int(stat.st_mtime) <= email.utils.parsedate_to_datetime(since).timestamp()
            except (TypeError, ValueError):
                fresh = False
        self.send_response(304 if fresh else 200)
        self.send_header('Content-Type', TYPES.get(os.path.splitext(file)[1], 'application/octet-stream'))
        self.send_header('Last-Modified', modified)
        if encoding:
            self.send_header('Content-Encoding', encoding)
        if varies:
            self.send_header('Vary', 'Accept-Encoding')
        if fresh:
            self.end_headers()
            return
        self.send_header('Content-Length', str(stat.st_size))
        self.end_headers()
        if send_body:
            with open(sent, 'rb') as body:
                self.wfile.write(body.read())

    def fail(self, status):
        self.send_response(status)
        self.send_header('Content-Length', '0')
        self.end_headers()

    def end_headers(self):
        if self.isolated:
            self.send_header('Cross-Origin-Opener-Policy', 'same-origin')
            self.send_header('Cross-Origin-Embedder-Policy', 'require-corp')
        super().end_headers()


def main(argv):
    flags = {arg for arg in argv if arg.startswith('--')}
    args = [arg for arg in argv if not arg.startswith('--')]
    if len(args) != 2 or flags - {'--compressed', '--isolated'}:
        sys.exit(__doc__)
    Handler.folder = args[0]
    Handler.compressed = '--compressed' in flags
    Handler.isolated = '--isolated' in flags
    http.server.ThreadingHTTPServer(('127.0.0.1', int(args[1])), Handler).serve_forever()


if __name__ == '__main__':
    main(sys.argv[1:])
