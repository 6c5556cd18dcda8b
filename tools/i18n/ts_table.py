#!/usr/bin/env python3
"""Moves the unfinished messages of a Qt .ts file to plain tables and back.

  extract TS DIR [--chunk N]   writes DIR/chunk_NN.src: "index<TAB>source" lines
                               for every distinct unfinished source text
  merge TS DIR LANG            reads DIR/chunk_NN.src with DIR/chunk_NN.LANG
                               ("index<TAB>translation", or a space) and fills the .ts
  revise TS TABLE              sets the translation of every message (finished or not)
                               whose source is in TABLE ("source<TAB>translation"), so a
                               wording fix can be applied again after a merge took the
                               other side's .ts
  carry TS FROM_TS             fills the unfinished messages of TS with the finished
                               translations FROM_TS has for the same source and comment
                               (after a merge took one side's .ts and lupdate ran again,
                               the other side's new translations come back this way);
                               a message located in a file FROM_TS has the same text in
                               takes that translation, so a text whose context changed
                               keeps its own and not another context's

Newlines are written as \\n and backslashes as \\\\ in both tables. A numerus
message takes its forms separated by " || ". The merge edits the file's text in
place so lupdate's layout and entities stay as they are.
"""
import argparse
import pathlib
import re
import sys

MESSAGE = re.compile(r'(<message(?: numerus="yes")?>)(.*?)(</message>)', re.S)
SOURCE = re.compile(r'<source>(.*?)</source>', re.S)
COMMENT = re.compile(r'<comment>(.*?)</comment>', re.S)
UNFINISHED = re.compile(r'<translation type="unfinished">(.*?)</translation>', re.S)
LOCATION = re.compile(r'<location filename="([^"]*)"')
FORM_SEPARATOR = ' || '


def xml_unescape(text):
    return (text.replace('&lt;', '<').replace('&gt;', '>').replace('&quot;', '"')
            .replace('&apos;', "'").replace('&amp;', '&'))


def xml_escape(text):
    # lupdate's own escaping, so a merge leaves no diff noise.
    return (text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')
            .replace('"', '&quot;').replace("'", '&apos;'))


def table_escape(text):
    return text.replace('\\', '\\\\').replace('\n', '\\n')


def table_unescape(text):
    out = []
    i = 0
    while i < len(text):
        if text[i] == '\\' and i + 1 < len(text):
            out.append('\n' if text[i + 1] == 'n' else text[i + 1])
            i += 2
        else:
            out.append(text[i])
            i += 1
    return ''.join(out)


def message_key(body):
    source = xml_unescape(SOURCE.search(body).group(1))
    comment = COMMENT.search(body)
    return (source, xml_unescape(comment.group(1)) if comment else '')


def extract(ts_path, out_dir, chunk):
    text = pathlib.Path(ts_path).read_text(encoding='utf-8')
    keys = []
    seen = set()
    for match in MESSAGE.finditer(text):
        body = match.group(2)
        if not UNFINISHED.search(body):
            continue
        key = message_key(body)
        if key in seen:
            continue
        seen.add(key)
        keys.append((key, 'numerus' in match.group(1)))
    out = pathlib.Path(out_dir)
    out.mkdir(parents=True, exist_ok=True)
    for start in range(0, len(keys), chunk):
        lines = []
        for index, ((source, comment), numerus) in enumerate(keys[start:start + chunk], start):
            marker = ' [numerus]' if numerus else ''
            note = f' [comment: {table_escape(comment)}]' if comment else ''
            lines.append(f'{index}{marker}{note}\t{table_escape(source)}')
        (out / f'chunk_{start // chunk:02d}.src').write_text('\n'.join(lines) + '\n', encoding='utf-8')
    print(f'{len(keys)} distinct unfinished messages in {(len(keys) + chunk - 1) // chunk} chunks')


def read_table(path):
    rows = {}
    for number, line in enumerate(path.read_text(encoding='utf-8').splitlines(), 1):
        if not line.strip():
            continue
        head, sep, value = line.partition('\t')
        if not sep:
            # Hand-written tables may separate the index with a space.
            head, sep, value = line.partition(' ')
        if not sep:
            sys.exit(f'{path}:{number}: no separator')
        rows[int(head.split()[0])] = value
    return rows


def source_key(head, value):
    comment = re.search(r'\[comment: (.*)\]', head)
    return (table_unescape(value), table_unescape(comment.group(1)) if comment else '')


def merge(ts_path, table_dir, lang):
    translations = {}
    for src_file in sorted(pathlib.Path(table_dir).glob('chunk_*.src')):
        lang_file = src_file.with_suffix('.' + lang)
        if not lang_file.exists():
            continue
        done = read_table(lang_file)
        for line in src_file.read_text(encoding='utf-8').splitlines():
            head, _, value = line.partition('\t')
            index = int(head.split()[0])
            if index in done and done[index].strip():
                translations[source_key(head, value)] = table_unescape(done[index])
    path = pathlib.Path(ts_path)
    text = path.read_text(encoding='utf-8')
    filled = 0

    def fill(match):
        nonlocal filled
        opening, body, closing = match.groups()
        unfinished = UNFINISHED.search(body)
        if not unfinished:
            return match.group(0)
        translation = translations.get(message_key(body))
        if translation is None:
            return match.group(0)
        if 'numerus' in opening:
            forms = translation.split(FORM_SEPARATOR)
            inner = ''.join(f'\n            <numerusform>{xml_escape(form)}</numerusform>' for form in forms)
            replacement = f'<translation>{inner}\n        </translation>'
        else:
            replacement = f'<translation>{xml_escape(translation)}</translation>'
        filled += 1
        return opening + body[:unfinished.start()] + replacement + body[unfinished.end():] + closing

    text = MESSAGE.sub(fill, text)
    path.write_text(text, encoding='utf-8')
    print(f'{filled} messages filled from {len(translations)} translations')


FINISHED = re.compile(r'<translation>(.*?)</translation>', re.S)


def carry(ts_path, from_path):
    known = {}
    # The same words may be translated apart in two contexts ("Metric" a figure's name
    # in one, the unit system in another); a text moved to another context stays in its
    # file, so the translation it had there is the one it keeps.
    in_file = {}
    for match in MESSAGE.finditer(pathlib.Path(from_path).read_text(encoding='utf-8')):
        body = match.group(2)
        finished = FINISHED.search(body)
        if finished and finished.group(1).strip():
            key = (message_key(body), 'numerus' in match.group(1))
            known[key] = finished.group(0)
            for filename in LOCATION.findall(body):
                in_file.setdefault((key, filename), finished.group(0))
    path = pathlib.Path(ts_path)
    filled = 0

    def fill(match):
        nonlocal filled
        opening, body, closing = match.groups()
        unfinished = UNFINISHED.search(body)
        if not unfinished:
            return match.group(0)
        key = (message_key(body), 'numerus' in opening)
        translation = next((in_file[(key, filename)] for filename in LOCATION.findall(body)
                            if (key, filename) in in_file), known.get(key))
        if translation is None:
            return match.group(0)
        filled += 1
        return opening + body[:unfinished.start()] + translation + body[unfinished.end():] + closing

    text = MESSAGE.sub(fill, path.read_text(encoding='utf-8'))
    path.write_text(text, encoding='utf-8')
    left = sum(1 for m in MESSAGE.finditer(text) if UNFINISHED.search(m.group(2)))
    print(f'{filled} messages carried from {from_path}; {left} still unfinished')


def revise(ts_path, table_path):
    wanted = {}
    for line in pathlib.Path(table_path).read_text(encoding='utf-8').splitlines():
        if line.strip():
            source, _, translation = line.partition('\t')
            wanted[table_unescape(source)] = table_unescape(translation)
    path = pathlib.Path(ts_path)
    changed, seen = 0, set()

    def fill(match):
        nonlocal changed
        opening, body, closing = match.groups()
        source = xml_unescape(SOURCE.search(body).group(1))
        if source not in wanted:
            return match.group(0)
        seen.add(source)
        current = UNFINISHED.search(body) or FINISHED.search(body)
        if 'numerus' in opening:
            inner = ''.join(f'\n            <numerusform>{xml_escape(form)}</numerusform>'
                            for form in wanted[source].split(FORM_SEPARATOR))
            replacement = f'<translation>{inner}\n        </translation>'
        else:
            replacement = f'<translation>{xml_escape(wanted[source])}</translation>'
        if current is None or current.group(0) == replacement:
            return match.group(0)
        changed += 1
        return opening + body[:current.start()] + replacement + body[current.end():] + closing

    text = MESSAGE.sub(fill, path.read_text(encoding='utf-8'))
    path.write_text(text, encoding='utf-8')
    missing = sorted(set(wanted) - seen)
    print(f'{changed} messages revised; {len(missing)} sources of the table not in {ts_path}')
    for source in missing[:10]:
        print('  not found:', table_escape(source)[:100])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest='command', required=True)
    ext = sub.add_parser('extract')
    ext.add_argument('ts')
    ext.add_argument('dir')
    ext.add_argument('--chunk', type=int, default=500)
    mer = sub.add_parser('merge')
    mer.add_argument('ts')
    mer.add_argument('dir')
    mer.add_argument('lang')
    rev = sub.add_parser('revise')
    rev.add_argument('ts')
    rev.add_argument('table')
    car = sub.add_parser('carry')
    car.add_argument('ts')
    car.add_argument('from_ts')
    args = parser.parse_args()
    if args.command == 'extract':
        extract(args.ts, args.dir, args.chunk)
    elif args.command == 'revise':
        revise(args.ts, args.table)
    elif args.command == 'carry':
        carry(args.ts, args.from_ts)
    else:
        merge(args.ts, args.dir, args.lang)


if __name__ == '__main__':
    main()
