#!/usr/bin/env python3
"""Puts the translations of the page's own texts into the page.

    page_texts.py PAGE PO_DIR OUTPUT

Every text the page marks with _('...') or N_('...') is looked up in PO_DIR/CODE.po for each language of
PO_DIR/LINGUAS; the page gets them as { CODE: { English: translation } } in place of its empty table
/*OVIX_PAGE_TEXTS*/{}. A text with no translation (missing, empty or fuzzy) in a language stops the build
with its name, as msgfmt does for a broken catalog.
"""
import json
import re
import sys

MARKER = '/*OVIX_PAGE_TEXTS*/{}'
MARKED = re.compile(r"\bN?_\('((?:[^'\\]|\\.)*)'\)")


def js_unescape(text):
    return re.sub(r'\\(.)', lambda m: m.group(1), text)


def po_unescape(text):
    escapes = {'n': '\n', 't': '\t', '"': '"', '\\': '\\'}
    return re.sub(r'\\(.)', lambda m: escapes.get(m.group(1), m.group(1)), text)


def read_po(path):
    """The catalog's translated entries: msgid -> msgstr, fuzzy and empty ones left out."""
    entries = {}
    msgid = msgstr = None
    fuzzy = False
    field = None

    def finish():
        if msgid and msgstr and not fuzzy:
            entries[msgid] = msgstr

    with open(path, encoding='utf-8') as po:
        for line in po:
            line = line.strip()
            if not line:
                finish()
                msgid = msgstr = None
                fuzzy = False
                field = None
            elif line.startswith('#,'):
                fuzzy = fuzzy or 'fuzzy' in line
            elif line.startswith('#'):
                continue
            elif line.startswith('msgid '):
                msgid, field = po_unescape(line[7:-1]), 'id'
            elif line.startswith('msgstr '):
                msgstr, field = po_unescape(line[8:-1]), 'str'
            elif line.startswith('"') and field == 'id':
                msgid += po_unescape(line[1:-1])
            elif line.startswith('"') and field == 'str':
                msgstr += po_unescape(line[1:-1])
            else:
                field = None
    finish()
    return entries


def main():
    if len(sys.argv) != 4:
        sys.exit('usage: page_texts.py PAGE PO_DIR OUTPUT')
    page_path, po_dir, output = sys.argv[1:]
    with open(page_path, encoding='utf-8') as f:
        page = f.read()
    if page.count(MARKER) != 1:
        sys.exit(f'page_texts.py: {page_path} must hold {MARKER} once')
    texts = sorted({js_unescape(m.group(1)) for m in MARKED.finditer(page)})
    with open(f'{po_dir}/LINGUAS', encoding='utf-8') as f:
        languages = [word for line in f if not line.startswith('#') for word in line.split()]
    table = {}
    missing = []
    for code in languages:
        catalog = read_po(f'{po_dir}/{code}.po')
        table[code] = {}
        for text in texts:
            if text in catalog:
                table[code][text] = catalog[text]
            else:
                missing.append(f'{code}: "{text}"')
    if missing:
        sys.exit('page_texts.py: the page has texts with no translation:\n  ' + '\n  '.join(missing))
    script = json.dumps(table, ensure_ascii=False, sort_keys=True, separators=(',', ':')).replace('</', '<\\/')
    with open(output, 'w', encoding='utf-8') as f:
        f.write(page.replace(MARKER, script))


if __name__ == '__main__':
    main()
