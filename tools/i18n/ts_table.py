#!/usr/bin/env python3
"""Moves interface translations between a .ts file and a plain table file.

  ts_table.py extract FILE.ts TABLE [--context NAME] [--from N --count M]
  ts_table.py merge FILE.ts TABLE
  ts_table.py fill TABLE LINES

`fill` writes the lines of LINES, in order, as the translations of the plain
messages of TABLE (one line per message, newlines written as \\n).

The table holds one block per message, separated by blank lines:

  @ Context
  < source text (newlines written as \\n)
  > translation            (plain message)
  >0 form  >1 form ...     (numerus message: one line per plural form)

Only unfinished messages are extracted. Merging edits the <translation>
elements in place, line by line, so lupdate's layout, entities and the rest of
the file stay byte for byte as they were. A merged translation must keep the
source's placeholders (%1..%9, %L1, %n), its '&' accelerator and its tags.
"""
import re
import sys
from html import unescape

MESSAGE_RE = re.compile(r'^(\s*)<message( numerus="yes")?>')
PLACEHOLDER_RE = re.compile(r'%L?[1-9]|%n')
TAG_RE = re.compile(r'</?([a-zA-Z][a-zA-Z0-9]*)\b[^>]*?/?>')


def escape(text):
    return (text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')
            .replace("'", '&apos;').replace('"', '&quot;'))


def encode(text):
    return text.replace('\\', '\\\\').replace('\n', '\\n')


def decode(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == '\\' and i + 1 < len(text):
            out.append('\n' if text[i + 1] == 'n' else text[i + 1])
            i += 2
        else:
            out.append(text[i])
            i += 1
    return ''.join(out)


def messages(lines):
    """Yields (context, source, numerus, start, end) for each message element."""
    context = None
    i = 0
    while i < len(lines):
        line = lines[i]
        m = re.match(r'\s*<name>(.*)</name>', line)
        if m:
            context = unescape(m.group(1))
        m = MESSAGE_RE.match(line)
        if m:
            start = i
            while '</message>' not in lines[i]:
                i += 1
            block = ''.join(lines[start:i + 1])
            src = re.search(r'<source>(.*?)</source>', block, re.S)
            yield context, unescape(src.group(1)), bool(m.group(2)), start, i
        i += 1


def plural_forms(lines):
    language = re.search(r'language="([a-z]+)', ''.join(lines[:5])).group(1)
    return {'pl': 3, 'hr': 3, 'sl': 4}.get(language, 2)


def key(context, source):
    return (context, source)


def extract(ts_path, table_path, context=None, first=0, count=None):
    lines = open(ts_path, encoding='utf-8').read().splitlines(keepends=True)
    nforms = plural_forms(lines)
    out = []
    n = 0
    for ctx, src, numerus, start, end in messages(lines):
        if 'type="unfinished"' not in ''.join(lines[start:end + 1]):
            continue
        if context is not None and ctx != context:
            continue
        n += 1
        if n <= first or (count is not None and n > first + count):
            continue
        block = ['@ ' + ctx, '< ' + encode(src)]
        block += [f'>{k} ' for k in range(nforms)] if numerus else ['> ']
        out.append('\n'.join(block))
    with open(table_path, 'w', encoding='utf-8') as f:
        f.write('\n\n'.join(out) + '\n')
    print(f'{len(out)} messages written to {table_path}')


def read_table(table_path):
    entries = {}
    for block in open(table_path, encoding='utf-8').read().split('\n\n'):
        rows = [r for r in block.split('\n') if r.strip()]
        if not rows:
            continue
        ctx = rows[0][2:] if rows[0].startswith('@') else ''
        src = decode(rows[1][2:])
        forms = {}
        plain = None
        for r in rows[2:]:
            m = re.match(r'>(\d)? ?(.*)$', r)
            if m.group(1) is None:
                plain = decode(m.group(2))
            else:
                forms[int(m.group(1))] = decode(m.group(2))
        entries[key(ctx, src)] = (plain, [forms[k] for k in sorted(forms)])
    return entries


def problems(src, text):
    found = []
    if sorted(set(PLACEHOLDER_RE.findall(src))) != sorted(set(PLACEHOLDER_RE.findall(text))):
        found.append('placeholders differ')
    accel = re.search(r'&[^&\s]', src.replace('&&', ''))
    if accel and not re.search(r'&[^&\s]', text.replace('&&', '')):
        found.append('accelerator lost')
    if sorted(TAG_RE.findall(src)) != sorted(TAG_RE.findall(text)):
        found.append('tags differ')
    return found


def merge(ts_path, table_path):
    entries = read_table(table_path)
    lines = open(ts_path, encoding='utf-8').read().splitlines(keepends=True)
    nforms = plural_forms(lines)
    replacements = []
    errors = 0
    for ctx, src, numerus, start, end in messages(lines):
        entry = entries.get(key(ctx, src))
        if not entry:
            continue
        plain, forms = entry
        texts = forms if numerus else [plain]
        if any(t is None or t == '' for t in texts) or (numerus and len(forms) != nforms):
            continue
        bad = [p for t in texts for p in problems(src, t)]
        if bad:
            print(f'{ctx} / {src!r}: {", ".join(sorted(set(bad)))}', file=sys.stderr)
            errors += 1
            continue
        t_start = next(i for i in range(start, end + 1) if '<translation' in lines[i])
        t_end = next(i for i in range(t_start, end + 1) if '</translation>' in lines[i])
        indent = re.match(r'\s*', lines[t_start]).group(0)
        if numerus:
            new = [indent + '<translation>\n']
            new += [indent + '    <numerusform>' + escape(t) + '</numerusform>\n' for t in forms]
            new.append(indent + '</translation>\n')
        else:
            new = [indent + '<translation>' + escape(plain) + '</translation>\n']
        replacements.append((t_start, t_end, new))
    for t_start, t_end, new in reversed(replacements):
        lines[t_start:t_end + 1] = new
    with open(ts_path, 'w', encoding='utf-8') as f:
        f.write(''.join(lines))
    print(f'{len(replacements)} messages merged into {ts_path}, {errors} refused')
    return 1 if errors else 0


def fill(table_path, lines_path):
    texts = [l.rstrip('\n') for l in open(lines_path, encoding='utf-8')]
    blocks = open(table_path, encoding='utf-8').read().split('\n\n')
    plain = [i for i, b in enumerate(blocks) if b.rstrip('\n').endswith('\n> ')]
    if len(texts) != len(plain):
        print(f'{len(texts)} lines for {len(plain)} plain messages', file=sys.stderr)
        return 1
    for i, text in zip(plain, texts):
        blocks[i] = blocks[i].rstrip('\n') + text
    with open(table_path, 'w', encoding='utf-8') as f:
        f.write('\n\n'.join(b.rstrip('\n') for b in blocks) + '\n')
    return 0


def main(argv):
    if len(argv) == 3 and argv[0] == 'fill':
        return fill(argv[1], argv[2])
    if len(argv) >= 3 and argv[0] == 'extract':
        ctx = None
        first, count = 0, None
        rest = argv[3:]
        while rest:
            opt, val = rest[0], rest[1]
            rest = rest[2:]
            if opt == '--context':
                ctx = val
            elif opt == '--from':
                first = int(val)
            elif opt == '--count':
                count = int(val)
        extract(argv[1], argv[2], ctx, first, count)
        return 0
    if len(argv) == 3 and argv[0] == 'merge':
        return merge(argv[1], argv[2])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
