#!/usr/bin/env python3
"""Checks that the folders of src/ include each other in one direction only.

Every `#include` of src/ is resolved as the compiler does ("…" against the including
file's folder first, then the include root; <…> against the include root only). A file
may include its own layer and the layers below it; services of one layer may include
each other as long as no two folders include each other (directly or around a longer
loop). Inside the big folders (analysis/, presentation/, ui/) the subfolders have an order of their
own, with the same rules. Files that need each other (a header/source pair counts as
one unit) are a fault too. A file format (storage/) includes only the layers below the
services, never a service or a text builder.

With --library-sources FILE (written by src/CMakeLists.txt into the build folder, one
"library<TAB>path below src" a line) it also checks that each library holds only the
layers it is meant for, so no app code ends up in the model library.

Usage: check_layers.py [--library-sources FILE] [SRC_DIR]
       (default SRC_DIR: src beside this script's parent)
Exit status 0 when clean, 1 with one line per fault otherwise.
"""
import os
import re
import sys

# Lowest first, `app/` above all. Widgets live under `ui/<area>/` (and the main window
# under `app/ui/`): an area folder holds model code only, so no `<area>/ui/` folder.
LAYERS = [
    ("platform", ["platform"]),
    ("core", ["core"]),
    ("catalog", ["catalog"]),
    ("analysis", ["analysis"]),
    ("presentation", ["presentation"]),
    ("services", ["storage", "advisor", "optimizer", "guided", "reference", "inventory",
                  "production", "compare", "prices", "support"]),
    ("session", ["session"]),
    ("workbench", ["workbench"]),
    ("models", ["models"]),
    ("ui", ["ui"]),
    ("app", ["app"]),
]

# Inside a big folder its subfolders are ordered the same way, lowest first; the
# loose files at the folder's root count as the subfolder "(root)". Subfolders of one
# row may include each other only without loops.
SUBLAYERS = {
    "analysis": [
        ["(root)"],
        ["catalogprep"],
        ["knowledge", "functional", "physics"],
        ["eggs", "nutrition", "results"],
        ["water", "preservation", "amino", "metrics"],
        ["hookbait", "findings", "decisions"],
        ["character", "explainabilityreport"],
        ["insights"],
        ["reanalysis"],
    ],
    "presentation": [
        ["diagnosis", "metricexplanations", "recipetexts"],
        ["explainabilitytexts"],
        ["hookbait", "insighttexts"],
    ],
    "ui": [
        ["(root)"],
        ["reference", "guided"],
        ["common"],
        ["explain", "knowledge", "character", "advisor", "insights", "support", "prices"],
        ["diagnosis", "production", "compare"],
        ["catalog", "settings", "help", "insightstab"],
        ["recipes", "inventory"],
    ],
}

# The layers each library may hold. A library missing here holds nothing of src/.
LIBRARY_LAYERS = {
    "qvn_platform": {"platform"},
    "qvn_core": {"core", "catalog", "analysis", "presentation", "services", "session", "workbench"},
    "qvn_models": {"models"},
    "qvn_ui": {"ui"},
    "qvn_app": {"app"},
}

# Files that needed each other when this check began failing on such loops, named by
# file name so moving them keeps them listed. A loop fails when it is not within one of
# these, and an entry fails once its loop is gone, so the list only shrinks. It is empty
# now: every loop of files fails.
KNOWN_FILE_LOOPS = []

# Widgets reach data and files only through their workbench: no file under ui/ includes
# a header of these folders. The files that still did when the rule began are named
# below (paths under src/); an entry fails once its file is clean, so the list only
# shrinks; it is empty now, so every such include fails.
DATA_FOLDERS = ("session", "storage")
KNOWN_UI_DATA_INCLUDES = []

# A file format reads and writes records by the rules below it: it includes no service
# that uses the records and no text builder, so every service can read its files and a
# change to a service never changes what a file holds. A folder named here includes its
# own files and the folders given, nothing else.
FOLDERS_INCLUDING_ONLY = {
    "storage": ("platform", "core", "catalog", "analysis"),
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def folder_of(rel_path):
    """The layer folder of a path below src/: "catalog", "ui", "app" …"""
    return rel_path.split("/")[0]


def misplaced_widget_folder(rel_path):
    """The `<area>/…/ui` folder a path below src/ stands in, or None: widgets belong under ui/."""
    parts = rel_path.split("/")
    if parts[0] in ("ui", "app") or "ui" not in parts[1:-1]:
        return None
    return "/".join(parts[:parts.index("ui", 1) + 1])


def layer_of(folder):
    for layer, folders in LAYERS:
        if folder in folders:
            return layer
    return None


def layer_rank(layer):
    return [name for name, _ in LAYERS].index(layer)


def resolve(src_dir, rel, delimiter, written):
    """The included file as a path below src/, found as the compiler finds it, or None
    for a system, generated or missing header (and for one outside src/)."""
    candidates = []
    if delimiter == '"':
        candidates.append(os.path.join(os.path.dirname(rel), written))
    candidates.append(written)
    for candidate in candidates:
        path = os.path.normpath(candidate).replace(os.sep, "/")
        if path.startswith("../") or path == "..":
            continue
        if os.path.isfile(os.path.join(src_dir, path)):
            return path
    return None


def read_includes(src_dir):
    """Yields (file relative to src, line number, included path below src) for every
    include that names a file of src/."""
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
                    target = resolve(src_dir, rel, match.group(1), match.group(2))
                    if target is not None:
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


def sub_folder_of(rel_path):
    """(big folder, subfolder) of a path in a folder with an inner order, else None."""
    parts = rel_path.split("/")
    if parts[0] not in SUBLAYERS:
        return None
    return parts[0], parts[1] if len(parts) > 2 else "(root)"


def sub_rank(top, sub):
    for rank, row in enumerate(SUBLAYERS[top]):
        if sub in row:
            return rank
    return None


def check_library_sources(path):
    """Faults for sources a library should not hold, read from the build's list."""
    faults = []
    with open(path, encoding="utf-8") as handle:
        for line in handle:
            line = line.strip()
            if not line:
                continue
            library, _, rel = line.partition("\t")
            allowed = LIBRARY_LAYERS.get(library, set())
            layer = layer_of(folder_of(rel))
            if layer not in allowed:
                faults.append(f"{rel}: compiled into {library}, which must not hold the {layer} layer")
    return faults


def check(src_dir, library_sources=None, known_file_loops=None, known_ui_data_includes=None):
    if known_file_loops is None:
        known_file_loops = KNOWN_FILE_LOOPS
    if known_ui_data_includes is None:
        known_ui_data_includes = KNOWN_UI_DATA_INCLUDES
    faults = []
    data_includers = set()
    folder_graph = {}
    sub_graph = {}
    unit_graph = {}
    examples = {}
    unit_examples = {}
    misplaced = set()
    for dirpath, _, filenames in os.walk(src_dir):
        for name in filenames:
            rel = os.path.relpath(os.path.join(dirpath, name), src_dir).replace(os.sep, "/")
            folder = misplaced_widget_folder(rel)
            if folder and folder not in misplaced:
                misplaced.add(folder)
                area = folder.split("/")[0]
                faults.append(f"{folder}/: widgets live under ui/{area}/, not in the area's own folder")
    for rel, number, target in read_includes(src_dir):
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
        if source_folder == "ui" and target_folder in DATA_FOLDERS:
            if rel in known_ui_data_includes:
                data_includers.add(rel)
            else:
                faults.append(f"{rel}:{number}: a widget includes {target}; it reaches data and files "
                              f"through its tab's workbench")
        if layer_rank(target_layer) > layer_rank(source_layer):
            faults.append(f"{rel}:{number}: {source_layer} layer includes {target} of the higher "
                          f"{target_layer} layer")
        elif (source_folder in FOLDERS_INCLUDING_ONLY and target_folder != source_folder
              and target_folder not in FOLDERS_INCLUDING_ONLY[source_folder]):
            allowed = ", ".join(f"{folder}/" for folder in FOLDERS_INCLUDING_ONLY[source_folder])
            faults.append(f"{rel}:{number}: {source_folder}/ includes {target}; it includes only "
                          f"its own folder and {allowed}")
        # A loop needs an upward edge (reported above) or edges inside one layer, so
        # only same-layer edges are searched for loops.
        if source_folder != target_folder and source_layer == target_layer:
            folder_graph.setdefault(source_folder, set()).add(target_folder)
            examples.setdefault((source_folder, target_folder), f"{rel}:{number} -> {target}")
        source_sub = sub_folder_of(rel)
        target_sub = sub_folder_of(target)
        if source_sub and target_sub and source_sub[0] == target_sub[0] and source_sub != target_sub:
            top = source_sub[0]
            source_rank = sub_rank(top, source_sub[1])
            target_rank = sub_rank(top, target_sub[1])
            if source_rank is None:
                faults.append(f"{rel}: subfolder '{top}/{source_sub[1]}' has no place in the order of {top}/")
            elif target_rank is None:
                faults.append(f"{rel}:{number}: includes {target} of subfolder '{top}/{target_sub[1]}', "
                              f"which has no place in the order of {top}/")
            elif target_rank > source_rank:
                faults.append(f"{rel}:{number}: {top}/{source_sub[1]} includes {target} of the higher "
                              f"{top}/{target_sub[1]}")
            else:
                names = tuple(f"{top}/{part}" for part in (source_sub[1], target_sub[1]))
                sub_graph.setdefault(names[0], set()).add(names[1])
                examples.setdefault(names, f"{rel}:{number} -> {target}")
        source_unit = os.path.splitext(rel)[0]
        target_unit = os.path.splitext(target)[0]
        if source_unit != target_unit:
            unit_graph.setdefault(source_unit, set()).add(target_unit)
            unit_examples.setdefault((source_unit, target_unit), f"{rel}:{number} -> {target}")

    for graph in (folder_graph, sub_graph):
        for component in strongly_connected(graph):
            members = set(component)
            links = [examples[(a, b)] for a in component for b in sorted(graph.get(a, ()))
                     if b in members]
            faults.append("folders include each other: " + ", ".join(component) + " (" + "; ".join(links) + ")")
    # Files that need each other cannot be understood, tested or moved one at a time.
    still_known = set()
    for component in strongly_connected(unit_graph):
        members = set(component)
        names = {unit.rsplit("/", 1)[-1] for unit in component}
        known = [i for i, loop in enumerate(known_file_loops) if names <= loop]
        if known:
            still_known.update(known)
            continue
        links = [unit_examples[(a, b)] for a in component for b in sorted(unit_graph.get(a, ()))
                 if b in members]
        faults.append("files include each other: " + ", ".join(component) + " (" + "; ".join(links) + ")")
    for i, loop in enumerate(known_file_loops):
        if i not in still_known:
            faults.append("files no longer include each other: " + ", ".join(sorted(loop))
                          + "; take them off the list of known loops")
    for rel in known_ui_data_includes:
        if rel not in data_includers:
            faults.append(f"{rel}: includes no session/ or storage/ header any more; "
                          f"take it off the list of known widget data includes")
    if library_sources:
        faults.extend(check_library_sources(library_sources))
    return faults, []


def main(argv):
    args = argv[1:]
    library_sources = None
    if len(args) >= 2 and args[0] == "--library-sources":
        library_sources = args[1]
        args = args[2:]
    src_dir = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    faults, _ = check(src_dir, library_sources)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} layer fault(s) in {src_dir}")
        return 1
    print(f"layers clean in {os.path.normpath(src_dir)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
