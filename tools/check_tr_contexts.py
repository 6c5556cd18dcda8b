#!/usr/bin/env python3
"""Checks that lupdate files every interface text of src/ under the context the code
translates it with at run time.

A text lupdate cannot place is missing from every .ts file (it shows in English in all
languages), and one it files under the empty context is translated but never found.

Faults:
- a file-local `QString tr(const char *)` wrapper: lupdate sees its calls as tr() without
  context, or files them under whatever namespace they stand in. Declare
  `struct Text { Q_DECLARE_TR_FUNCTIONS(Context) };` and call `Text::tr("…")`;
- a helper function or lambda that passes its `const char *` parameter to
  QCoreApplication::translate and is called with a plain string literal: lupdate sees
  neither the literal nor its context. Call `Text::tr("…")` instead. Helpers fed only from
  QT_TRANSLATE_NOOP tables are fine: lupdate reads the marks;
- lupdate reports "tr() cannot be called without context";
- lupdate reports a class without a name ("Class '' lacks Q_OBJECT macro"): a
  `using Alias = Type;` before `Alias::tr(` hides the context from lupdate; call `Type::tr(`;
- a message lands in the empty context or in a "QCoreApplication::…" context;
- code outside the interface folders (ui/, app/ui/) translates in the context of the main
  window or of one of its tabs: model code that borrows a tab's context loses its
  translations when the tab's texts move, and the tab's context fills with texts it never
  shows. Give the class a context of its own (`Q_DECLARE_TR_FUNCTIONS(BatchPlanning)`);
- code outside the interface folders translates in the context of a class the interface
  folders define (a dialog's, a panel's, a widget's): the same loss as a tab's, and the
  text no longer moves with the code that words it. Name the context after the model
  file's own class or main type;
- a file declares the context of a QObject class another file defines
  (`Q_DECLARE_TR_FUNCTIONS(RecipesTab)` in a part the tab shows): a text belongs to the
  context of the class that words and shows it, or the tab's context fills with the
  parts' texts and they lose their translations when a part moves. Name the context after
  the file's own class or main type. A file that defines members of that class (the
  class's code split across files) declares its own context and passes;
- a file translates or marks texts in the context of a QObject class another file defines
  (`QCoreApplication::translate("RecipesTab", …)` or `QT_TRANSLATE_NOOP("RecipesTab", …)`
  in a panel the tab holds, or by a constant holding the name): the same borrowing as a
  declared context, by the call. Call the file's own class's tr, or declare a context
  named after it. A file that defines members of that class passes, as above.

Usage: check_tr_contexts.py [--lupdate PATH] [SRC_DIR]   (default: src beside this script's parent)
lupdate is taken from --lupdate, then $QVN_LUPDATE, then PATH and Qt 6's usual places.
Exit status 0 when clean, 1 with one line per fault otherwise, 2 when lupdate is missing.
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

WRAPPER = re.compile(r"^[ \t]*(?:static[ \t]+)?(?:inline[ \t]+)?QString[ \t]+tr[ \t]*\([ \t]*const[ \t]+char\b", re.M)
WARNING = re.compile(r"^(?P<path>.+?):(?P<line>\d+): (?P<text>.*)$")
FAULTY_WARNINGS = ("cannot be called without context", "Class '' lacks Q_OBJECT macro")
SOURCE_SUFFIXES = (".cpp", ".h")
# The window's and its tabs' own contexts, which only the interface translates in.
WINDOW_CONTEXTS = {"MainWindow", "CatalogTab", "InventoryTab", "RecipesTab", "InsightsTab", "RecipeCompareTab",
                   "BatchesTab", "ProductionLogTab", "OverviewTab", "SettingsTab", "AboutTab",
                   "PriceIntelligenceDashboardTab"}
INTERFACE_FOLDERS = ("ui/", "app/ui/")
# A class or struct definition: the name before its base list or body ("enum class" is no class).
CLASS_DEFINITION = re.compile(r"(?<!\benum)(?<!\benum )\b(?:class|struct)[ \t]+(?:[A-Z_]+_EXPORT[ \t]+)?"
                              r"([A-Za-z_]\w*)\s*(?:final\s*)?(?::[^;{()]*)?\{")


def find_lupdate(explicit=None):
    for candidate in (explicit, os.environ.get("QVN_LUPDATE"), shutil.which("lupdate"),
                      "/usr/lib/qt6/bin/lupdate", "/usr/lib/qt6/libexec/lupdate"):
        if candidate and os.path.isfile(candidate) and os.access(candidate, os.X_OK):
            return candidate
    return None


HELPER = re.compile(r"(?:\b(?P<function>[A-Za-z_]\w*)|\b(?P<lambda>[A-Za-z_]\w*)[ \t]*=[ \t]*\[[^\]]*\])[ \t]*"
                    r"\((?P<params>[^()]*)\)\s*(?:const\s*)?(?:->\s*\w+\s*)?\{")
CHAR_PARAM = re.compile(r"\bconst[ \t]+char[ \t]*\*[ \t]*(?:const[ \t]+)?(\w+)")
MARK = re.compile(r"\bQT_TR(?:ANSLATE)?(?:_N)?_NOOP3?[ \t]*\(")
# `tr` itself is the wrapper fault above.
NOT_HELPERS = {"if", "for", "while", "switch", "return", "catch", "tr"}


def masked(text):
    """`text` with comments blanked and string/char literal contents replaced by spaces
    (quotes kept, newlines kept), so braces, parentheses and line numbers stay honest."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            out.append(" " * (end - i))
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("".join(ch if ch == "\n" else " " for ch in text[i:end]))
            i = end
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (min(j, n) - i - 1) + (c if j < n else ""))
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def balanced(text, start, open_char, close_char):
    """Index just past the bracket closing the one at `start`, or len(text)."""
    depth = 0
    for index in range(start, len(text)):
        if text[index] == open_char:
            depth += 1
        elif text[index] == close_char:
            depth -= 1
            if depth == 0:
                return index + 1
    return len(text)


def top_level_arguments(arguments):
    """The comma-separated arguments of a call (text between its parentheses)."""
    parts, depth, start = [], 0, 0
    for index, char in enumerate(arguments):
        if char in "([{":
            depth += 1
        elif char in ")]}":
            depth -= 1
        elif char == "," and depth == 0:
            parts.append(arguments[start:index])
            start = index + 1
    parts.append(arguments[start:])
    return parts


def without_marks(arguments):
    """`arguments` with every QT_TRANSLATE_NOOP(...)-style mark removed."""
    while True:
        match = MARK.search(arguments)
        if not match:
            return arguments
        end = balanced(arguments, match.end() - 1, "(", ")")
        arguments = arguments[:match.start()] + arguments[end:]


def helper_faults(path, text, src_dir):
    code = masked(text)
    faults = []
    for match in HELPER.finditer(code):
        name = match.group("function") or match.group("lambda")
        if name in NOT_HELPERS:
            continue
        body_end = balanced(code, match.end() - 1, "{", "}")
        body = code[match.end():body_end]
        params = match.group("params").split(",")
        passed = [index for index, param in enumerate(params)
                  for name_match in [CHAR_PARAM.search(param)] if name_match
                  and re.search(r"\bQCoreApplication::translate[ \t]*\([^,()]*(?:\([^()]*\))?[^,()]*,[ \t]*"
                                + re.escape(name_match.group(1)) + r"[ \t]*[,)]", body)]
        if not passed:
            continue
        for call in re.finditer(r"\b" + re.escape(name) + r"[ \t]*\(", code):
            if match.start() <= call.start() < body_end:
                continue
            arguments = top_level_arguments(code[call.end():balanced(code, call.end() - 1, "(", ")") - 1])
            if any(index < len(arguments) and '"' in without_marks(arguments[index]) for index in passed):
                line = code.count("\n", 0, match.start()) + 1
                faults.append(f"{os.path.relpath(path, src_dir)}:{line}: helper {name}() passes its parameter to "
                              "QCoreApplication::translate and is called with a plain literal (line "
                              f"{code.count(chr(10), 0, call.start()) + 1}); lupdate cannot see that text: declare "
                              "Q_DECLARE_TR_FUNCTIONS(Context) and call Text::tr")
                break
    return faults


def wrapper_faults(src_dir):
    faults = []
    for root, _dirs, files in os.walk(src_dir):
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(root, name)
            with open(path, encoding="utf-8") as handle:
                text = handle.read()
            for match in WRAPPER.finditer(text):
                line = text.count("\n", 0, match.start()) + 1
                faults.append(f"{os.path.relpath(path, src_dir)}:{line}: file-local tr() wrapper; lupdate cannot "
                              "see its context: declare Q_DECLARE_TR_FUNCTIONS(Context) and call Text::tr")
            faults.extend(helper_faults(path, text, src_dir))
    return faults


DECLARED_CONTEXT = re.compile(r"\bQ_DECLARE_TR_FUNCTIONS[ \t]*\([ \t]*(\w+)[ \t]*\)")


def qobject_classes(sources):
    """Class name -> the files (of `sources`, path: masked text) whose definition of it
    holds Q_OBJECT."""
    defined = {}
    for path, code in sources.items():
        for match in CLASS_DEFINITION.finditer(code):
            body = code[match.end():balanced(code, match.end() - 1, "{", "}")]
            if re.search(r"\bQ_OBJECT\b", body):
                defined.setdefault(match.group(1), set()).add(path)
    return defined


def defines_members(code, name):
    """Whether `code` defines a member function of class `name` (a definition starts its
    line; a call stands indented in a body)."""
    return re.search(r"^[A-Za-z_][^;{}()\n]*?\b" + re.escape(name) + r"::~?\w+[ \t]*\(", code, re.M) is not None


# A call or mark naming its context by a literal; the name is read from the unmasked text.
CONTEXT_CALL = re.compile(r"\b(?:QCoreApplication::translate|QT_TRANSLATE(?:_N)?_NOOP3?)[ \t]*\([ \t\n]*\"")
# A constant holding a context name (`const char kContext[] = "RecipesTab";`), and a call
# naming its context by such a constant.
CONTEXT_CONSTANT = re.compile(r"\bconst\b[^;={}()]*?\b(\w+)[ \t]*(?:\[[ \t]*\])?[ \t]*=[ \t]*\"")
CONSTANT_CALL = re.compile(r"\bQCoreApplication::translate[ \t]*\([ \t\n]*(\w+)[ \t\n]*,")


def declared_context_faults(src_dir):
    """One fault per Q_DECLARE_TR_FUNCTIONS naming a QObject class that another file
    defines and whose members the declaring file does not define, and one per such file
    and class whose context its translate calls or marks name."""
    sources, texts = {}, {}
    for root, _dirs, files in os.walk(src_dir):
        for name in files:
            if name.endswith(SOURCE_SUFFIXES):
                path = os.path.join(root, name)
                with open(path, encoding="utf-8") as handle:
                    texts[path] = handle.read()
                sources[path] = masked(texts[path])
    qobjects = qobject_classes(sources)
    faults = []
    for path, code in sorted(sources.items()):
        borrowed = {}
        constants = {}
        for match in CONTEXT_CONSTANT.finditer(code):
            value = re.match(r"(\w+)\"[ \t]*;", texts[path][match.end():])
            if value:
                constants[match.group(1)] = value.group(1)
        calls = [(match, re.match(r"(\w+)\"", texts[path][match.end():])) for match in CONTEXT_CALL.finditer(code)]
        calls += [(match, re.match(r"(\w+)", constants[match.group(1)])) for match in CONSTANT_CALL.finditer(code)
                  if match.group(1) in constants]
        for match, name in calls:
            owners = qobjects.get(name.group(1)) if name else None
            if not owners or path in owners or defines_members(code, name.group(1)):
                continue
            line = code.count("\n", 0, match.start()) + 1
            first, count = borrowed.get(name.group(1), (line, 0))
            borrowed[name.group(1)] = (min(first, line), count + 1)
        for name, (line, count) in sorted(borrowed.items()):
            owner = os.path.relpath(sorted(qobjects[name])[0], src_dir)
            faults.append(f"{os.path.relpath(path, src_dir)}:{line}: {count} translate call(s) or mark(s) in the "
                          f"context of {name}, a QObject class {owner} defines: call this file's own class's tr "
                          "or declare a context named after it")
    for path, code in sorted(sources.items()):
        for match in DECLARED_CONTEXT.finditer(code):
            name = match.group(1)
            owners = qobjects.get(name)
            if not owners or path in owners or defines_members(code, name):
                continue
            line = code.count("\n", 0, match.start()) + 1
            owner = os.path.relpath(sorted(owners)[0], src_dir)
            faults.append(f"{os.path.relpath(path, src_dir)}:{line}: declares the context of {name}, a QObject "
                          f"class {owner} defines: name the context after this file's own class or main type")
    return faults


def interface_classes(src_dir):
    """Names of the classes the interface folders define and code elsewhere does not (a name
    both define is the model's own as much as the interface's)."""
    interface, elsewhere = set(), set()
    root = os.path.realpath(src_dir)
    for folder, _dirs, files in os.walk(root):
        inside = (os.path.relpath(folder, root).replace(os.sep, "/") + "/").startswith(INTERFACE_FOLDERS)
        for name in files:
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            with open(os.path.join(folder, name), encoding="utf-8") as handle:
                names = CLASS_DEFINITION.findall(masked(handle.read()))
            (interface if inside else elsewhere).update(names)
    return interface - elsewhere


def relative(path, base, src_dir):
    """`path` (absolute, or relative to `base`) relative to the source folder."""
    absolute = os.path.realpath(path if os.path.isabs(path) else os.path.join(base, path))
    return os.path.relpath(absolute, os.path.realpath(src_dir))


def run_lupdate(src_dir, lupdate, tmp):
    """Runs lupdate over every source of `src_dir` into `tmp`/probe.ts; gives the .ts path,
    lupdate's exit code and what it printed."""
    ts = os.path.join(tmp, "probe.ts")
    # A project file as update_translations writes one: lupdate then reads all sources in
    # one pass and resolves names across files, which a plain folder scan does not.
    root = os.path.realpath(src_dir)
    sources = sorted(os.path.join(folder, name) for folder, _dirs, files in os.walk(root)
                     for name in files if name.endswith(SOURCE_SUFFIXES))
    project = os.path.join(tmp, "project.json")
    with open(project, "w", encoding="utf-8") as handle:
        json.dump({"projectFile": os.path.join(root, "CMakeLists.txt"), "includePaths": [root],
                   "sources": sources, "translations": [ts]}, handle)
    result = subprocess.run([lupdate, "-project", project], capture_output=True, text=True, check=False)
    return ts, result.returncode, result.stdout + result.stderr


def lupdate_faults(src_dir, lupdate):
    faults = []
    with tempfile.TemporaryDirectory() as tmp:
        ts, returncode, output = run_lupdate(src_dir, lupdate, tmp)
        if returncode != 0 or not os.path.isfile(ts):
            return [f"lupdate failed (exit {returncode}): {output.strip()[-400:]}"]
        for line in output.splitlines():
            match = WARNING.match(line)
            if match and any(text in match.group("text") for text in FAULTY_WARNINGS):
                faults.append(f"{relative(match.group('path'), src_dir, src_dir)}:{match.group('line')}: lupdate: "
                              f"{match.group('text')}")
        contexts = list(ET.parse(ts).getroot().iter("context"))
        faults.extend(borrowed_context_faults(contexts, tmp, src_dir))
        for context in contexts:
            name = context.findtext("name") or ""
            if name and not name.startswith("QCoreApplication::"):
                continue
            for message in context.iter("message"):
                location = message.find("location")
                where = (f"{relative(location.get('filename'), tmp, src_dir)}:{location.get('line')}"
                         if location is not None else "?")
                source = " ".join((message.findtext("source") or "").split())
                if len(source) > 60:
                    source = source[:57] + "..."
                faults.append(f"{where}: \"{source}\" lands in context \"{name}\", which the code never asks for")
    return faults


def borrowed_context_faults(contexts, base, src_dir):
    """One fault per file outside the interface folders and window or interface class context
    it has texts in."""
    borrowed = {}
    interface = interface_classes(src_dir)
    for context in contexts:
        name = context.findtext("name") or ""
        if name not in WINDOW_CONTEXTS and name not in interface:
            continue
        for message in context.iter("message"):
            for location in message.iter("location"):
                path = relative(location.get("filename"), base, src_dir).replace(os.sep, "/")
                if path.startswith(INTERFACE_FOLDERS):
                    continue
                line = int(location.get("line") or 0)
                first, count = borrowed.get((path, name), (line, 0))
                borrowed[(path, name)] = (min(first, line), count + 1)
    return [f"{path}:{line}: {count} text(s) in \"{name}\", "
            + ("the context of the window or one of its tabs" if name in WINDOW_CONTEXTS
               else "the context of a class of the interface")
            + ", from code outside the interface: give the class a context of its own"
            for (path, name), (line, count) in sorted(borrowed.items())]


def check(src_dir, lupdate):
    return wrapper_faults(src_dir) + declared_context_faults(src_dir) + lupdate_faults(src_dir, lupdate)


def lupdate_main(argv, description, check_tree):
    """The command line of a check that runs lupdate over src/: [--lupdate PATH] [SRC_DIR];
    prints `check_tree(src, lupdate)`'s faults. Exit 0 clean, 1 with faults, 2 without lupdate."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--lupdate")
    parser.add_argument("src", nargs="?",
                        default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src"))
    args = parser.parse_args(argv)
    lupdate = find_lupdate(args.lupdate)
    if not lupdate:
        print("lupdate not found: pass --lupdate or set QVN_LUPDATE", file=sys.stderr)
        return 2
    faults = check_tree(args.src, lupdate)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


def main(argv=None):
    return lupdate_main(argv, __doc__.splitlines()[0], check)


if __name__ == "__main__":
    sys.exit(main())
