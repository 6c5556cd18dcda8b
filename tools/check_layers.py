#!/usr/bin/env python3
"""Checks that the folders of src/ include each other in one direction only.

Every `#include "area/…"` in src/ is read. A file may include its own layer and the
layers below it; services of one layer may include each other as long as no two
folders include each other (directly or around a longer loop). Files that include
each other (a header/source pair counts as one unit) are listed as notes.

Usage: check_layers.py [SRC_DIR]   (default: src beside this script's parent)
Exit status 0 when clean, 1 with one line per fault otherwise.
"""
import os
import re
import sys

# Lowest first. A folder's `ui/` subfolder belongs to the ui layer, `app/` above all.
LAYERS = [
    ("platform", ["platform"]),
    ("core", ["core"]),
    ("catalog", ["catalog"]),
    ("analysis", ["analysis"]),
    ("services", ["storage", "advisor", "optimizer", "guided", "reference", "inventory",
                  "production", "compare", "prices", "support"]),
    ("session", ["session"]),
    ("workbench", ["workbench"]),
    ("models", ["models"]),
    ("ui", ["ui"]),
    ("app", ["app"]),
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_of(rel_path):
    """The layer folder of a path below src/: "catalog", "catalog/ui", "app" …"""
    parts = rel_path.split("/")
    top = parts[0]
    if top not in ("ui", "app") and "ui" in parts[1:-1]:
        return top + "/ui"
    return top


def layer_of(folder):
    if folder.endswith("/ui"):
        return "ui"
    for layer, folders in LAYERS:
        if folder in folders:
            return layer
    return None


def layer_rank(layer):
    return [name for name, _ in LAYERS].index(layer)


def read_includes(src_dir):
    """Yields (file relative to src, line number, included path) for project includes."""
    for dirpath, _, filenames in os.walk(src_dir):
        for name in sorted(filenames):
            if not name.endswith((".h", ".hpp", ".cpp")):
                continue
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, src_dir).replace(os.sep, "/")
            with open(path, encoding="utf-8", errors="replace") as handle:
                for number, line in enumerate(handle, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    target = match.group(1)
                    if "/" not in target:
                        # A bare name is a file of the same folder.
                        target = os.path.dirname(rel) + "/" + target if "/" in rel else target
                    yield rel, number, target


def strongly_connected(graph):
    """Tarjan's algorithm; returns the components with more than one node."""
    index = {}
    low = {}
    stack = []
    on_stack = set()
    result = []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for nxt in graph.get(node, ()):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            component = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                component.append(top)
                if top == node:
                    break
            if len(component) > 1:
                result.append(sorted(component))

    sys.setrecursionlimit(100000)
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return result


def check(src_dir):
    faults = []
    folder_graph = {}
    unit_graph = {}
    examples = {}
    for rel, number, target in read_includes(src_dir):
        if not os.path.exists(os.path.join(src_dir, target)):
            continue  # a system or generated header
        source_folder = folder_of(rel)
        target_folder = folder_of(target)
        source_layer = layer_of(source_folder)
        target_layer = layer_of(target_folder)
        if source_layer is None:
            faults.append(f"{rel}: folder '{source_folder}' has no layer; add it to the table")
            continue
        if target_layer is None:
            faults.append(f"{rel}:{number}: includes {target} from folder '{target_folder}', which has no layer")
            continue
        if layer_rank(target_layer) > layer_rank(source_layer):
            faults.append(f"{rel}:{number}: {source_layer} layer includes {target} of the higher "
                          f"{target_layer} layer")
        # A loop needs an upward edge (reported above) or edges inside one layer, so
        # only same-layer edges are searched for loops.
        if source_folder != target_folder and source_layer == target_layer:
            folder_graph.setdefault(source_folder, set()).add(target_folder)
            examples.setdefault((source_folder, target_folder), f"{rel}:{number} -> {target}")
        source_unit = os.path.splitext(rel)[0]
        target_unit = os.path.splitext(target)[0]
        if source_unit != target_unit:
            unit_graph.setdefault(source_unit, set()).add(target_unit)

    for component in strongly_connected(folder_graph):
        members = set(component)
        links = [examples[(a, b)] for a in component for b in sorted(folder_graph.get(a, ()))
                 if b in members]
        faults.append("folders include each other: " + ", ".join(component) + " (" + "; ".join(links) + ")")
    notes = ["files include each other: " + ", ".join(c) for c in strongly_connected(unit_graph)]
    return faults, notes


def main(argv):
    src_dir = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    faults, notes = check(src_dir)
    # Files of one folder that need each other are worth untangling but do not break
    # the layering, so they are listed without failing.
    for note in notes:
        print("note: " + note)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} layer fault(s) in {src_dir}")
        return 1
    print(f"layers clean in {os.path.normpath(src_dir)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
