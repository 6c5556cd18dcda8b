#!/usr/bin/env python3
"""Writes backups as a user re-packs them by hand, with tools other than QVN:
Python's zipfile with LZMA entries, Info-ZIP with a password, and Info-ZIP
splitting the archive into parts (only the last part, "split.zip", is kept).
Each holds one data file and a manifest that vouches for it. Run it in this
folder; the files are kept in the tree."""
import hashlib
import json
import os
import subprocess
import tempfile
import zipfile

SETTINGS = b'{"theme":"dark"}'


def manifest(files):
    return json.dumps({
        "format": "qvn_backup", "formatVersion": 1, "appVersion": "0.9.9.2",
        "createdAtUtc": "2026-01-01T12:00:00Z",
        "files": [{"path": p, "sourceName": p.split("/")[-1], "status": "included", "bytes": len(b),
                   "sha256": hashlib.sha256(b).hexdigest()} for p, b in files],
        "summary": {"included": len(files)},
    }).encode()


FILES = [("data/settings.json", SETTINGS)]

with zipfile.ZipFile("lzma.zip", "w", zipfile.ZIP_LZMA) as z:
    for path, data in FILES:
        z.writestr(path, data)
    z.writestr("manifest.json", manifest(FILES))

with tempfile.TemporaryDirectory() as work:
    os.makedirs(os.path.join(work, "data"))
    with open(os.path.join(work, "data", "settings.json"), "wb") as f:
        f.write(SETTINGS)
    with open(os.path.join(work, "manifest.json"), "wb") as f:
        f.write(manifest(FILES))
    here = os.getcwd()
    subprocess.run(["zip", "-q", "-P", "secret", os.path.join(here, "encrypted.zip"), "data/settings.json",
                    "manifest.json"], cwd=work, check=True)
    # Splitting needs more than one part's worth: an incompressible note fills the first part.
    with open(os.path.join(work, "notes.bin"), "wb") as f:
        f.write(os.urandom(70 * 1024))
    subprocess.run(["zip", "-q", "-0", "-s", "64k", os.path.join(work, "split.zip"), "notes.bin",
                    "data/settings.json", "manifest.json"], cwd=work, check=True)
    with open(os.path.join(work, "split.zip"), "rb") as part, open("split.zip", "wb") as out:
        out.write(part.read())
