#!/usr/bin/env python3
"""Stamps a browser build's service worker with the build's own files.

    stamp_service_worker.py FOLDER

Every file of FOLDER but the worker, the source archive and the compressed
copies beside files (FILE.br, FILE.gz: a host sends them in the file's
place, and the browser decodes them) is one set,
kept together for playing offline: the worker learns each file's SHA-256
(so it keeps only this build's bytes) and a version made of them all (so
each build has a cache of its own, and a changed build is a changed
worker, which the browser installs beside the old one). The worker's line
`const kBuild = ...;` is replaced.
"""
import base64
import hashlib
import json
import pathlib
import re
import sys

WORKER = 'service_worker.js'
NOT_KEPT = {WORKER, 'drabina-zrodla.tar.gz'}
COMPRESSED = ('.br', '.gz')


def main(folder):
    folder = pathlib.Path(folder)
    files = {}
    for path in sorted(p for p in folder.rglob('*') if p.is_file()):
        name = path.relative_to(folder).as_posix()
        if name not in NOT_KEPT and not name.endswith(COMPRESSED):
            files[name] = 'sha256-' + base64.b64encode(hashlib.sha256(path.read_bytes()).digest()).decode()
    version = hashlib.sha256(json.dumps(files, sort_keys=True).encode()).hexdigest()[:16]
    worker = folder / WORKER
    text, count = re.subn(r'^const kBuild = .*;$',
                          lambda _: 'const kBuild = ' + json.dumps({'version': version, 'files': files}) + ';',
                          worker.read_text(), count=1, flags=re.M)
    if count != 1:
        sys.exit(f'{worker}: no line `const kBuild = ...;` to stamp')
    worker.write_text(text)
    print(f'{worker}: version {version}, {len(files)} files')


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
