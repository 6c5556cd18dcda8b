#!/usr/bin/env python3
"""Lists the model sources and headers the fuzz programs can reach, so the fuzz build
compiles those (and runs moc on those headers only) and not the whole model library.

Starting from the fuzz entry points, every `#include "…"` is followed (against the
including file's folder first, then src/, as the compiler resolves it). A header brings
in the sources that implement it: the source of its own name, every source whose first
include is that header (one class spread over several files, as the data health check
is) and every source that defines members of a class the header declares (a record's
file form kept beside its file code). Those sources are followed in turn, until nothing new turns up.

A source that defines something no reached header declares would be missing from the
list; the fuzz link then fails with its symbol, which is loud, never silent.

Usage: fuzz_sources.py SRC_DIR FUZZ_DIR
Prints one absolute path a line (sorted), sources and headers below SRC_DIR only.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
# A class or struct defined (not just declared) at a header's top level: no ';' ends the line.
DECLARED = re.compile(r'^(?:class|struct)\s+(?:\w+\s+)?([A-Z]\w*)\b[^;]*$', re.M)
# A member defined at a source's top level: "Type Class::name(" or "Class::Class(" from
# the first column (a call inside a body is indented).
DEFINED = re.compile(r'^(?:[\w:<>,]+[ *&]+)*([A-Z]\w*)::~?\w+\s*\(', re.M)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as handle:
        return handle.read()


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        return 2
    src = os.path.abspath(argv[1])
    fuzz = os.path.abspath(argv[2])

    includes = {}

    def included(path):
        if path not in includes:
            found = []
            for name in INCLUDE.findall(read(path)):
                for base in (os.path.dirname(path), src):
                    candidate = os.path.normpath(os.path.join(base, name))
                    if os.path.isfile(candidate):
                        found.append(candidate)
                        break
            includes[path] = found
        return includes[path]

    # Which sources implement which header: the one of the same name, and those whose
    # first include is the header.
    implementers = {}
    definers = {}
    headers = []
    for folder, _, files in os.walk(src):
        for name in files:
            path = os.path.join(folder, name)
            if name.endswith(".h"):
                headers.append(path)
            if not name.endswith(".cpp"):
                continue
            own = os.path.splitext(path)[0] + ".h"
            implementers.setdefault(own, set()).add(path)
            first = included(path)
            if first:
                implementers.setdefault(first[0], set()).add(path)
            for cls in set(DEFINED.findall(read(path))):
                definers.setdefault(cls, set()).add(path)
    for header in headers:
        for cls in set(DECLARED.findall(read(header))):
            implementers.setdefault(header, set()).update(definers.get(cls, ()))

    todo = [os.path.join(fuzz, name) for name in sorted(os.listdir(fuzz)) if name.endswith(".cpp")]
    seen = set()
    while todo:
        path = todo.pop()
        if path in seen:
            continue
        seen.add(path)
        for header in included(path):
            todo.append(header)
            todo.extend(sorted(implementers.get(header, ())))
    prefix = src + os.sep
    for path in sorted(p for p in seen if p.endswith((".cpp", ".h")) and p.startswith(prefix)):
        print(path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
