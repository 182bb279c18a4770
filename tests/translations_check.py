#!/usr/bin/env python3
"""Checks the translations in translations/*.ts against the program's texts.

Usage: translations_check.py LUPDATE SOURCES_LIST INCLUDE_DIR TS...

A translation fails when lupdate finds a text of the sources that it does not hold yet (a new
text left untranslated), when it holds a text no longer used, or when a message is unfinished,
empty or breaks its source: other placeholders (%1, %2), another number of line breaks, a lost
or added accelerator (&), or lost blanks at the ends (tool tips and columns are padded)."""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r'%(?:\d+|n)')


def accelerators(text):
    return len(re.findall(r'&(?![&\s])', text.replace('&&', '')))


def text_of(element):
    """An element's text, with the characters lupdate writes as <byte value="xd"/> put back."""
    if element is None:
        return ''
    text = element.text or ''
    for child in element:
        if child.tag == 'byte':
            value = child.get('value')
            text += chr(int(value[1:], 16) if value.startswith('x') else int(value))
        text += child.tail or ''
    return text


def differences(source, text):
    found = []
    if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
        found.append('placeholders differ')
    if source.count('\n') != text.count('\n'):
        found.append('line breaks differ')
    if accelerators(source) != accelerators(text):
        found.append('accelerator differs')
    lead = len(source) - len(source.lstrip(' '))
    trail = len(source) - len(source.rstrip(' '))
    if (lead and not text.startswith(' ' * lead)) or (trail and not text.endswith(' ' * trail)):
        found.append('blanks at the ends differ')
    return found


def problems(ts):
    found = []
    for context in ET.parse(ts).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            source = text_of(message.find('source'))
            translation = message.find('translation')
            where = f'{ts.name}: {name}: "{source[:60]}"'
            kind = translation.get('type') if translation is not None else 'missing'
            # A text with a count (%n) has one translation per plural form of the language.
            forms = ([text_of(f) for f in translation.iter('numerusform')]
                     if message.get('numerus') == 'yes' and translation is not None
                     else [text_of(translation)])
            if kind in ('unfinished', 'missing', 'vanished', 'obsolete') or not all(forms):
                found.append(f'{where}: {kind or "empty"}')
                continue
            for text in forms:
                found += [f'{where}: {p}' for p in differences(source, text)]
    return found


def main():
    lupdate, sources, include = sys.argv[1:4]
    found = []
    with tempfile.TemporaryDirectory() as tmp:
        for name in sys.argv[4:]:
            ts = Path(name)
            found += problems(ts)
            # What lupdate would make of the file now: new texts come in unfinished, unused
            # ones go.
            fresh = Path(tmp) / ts.name
            shutil.copy(ts, fresh)
            subprocess.run([lupdate, '-silent', '-locations', 'none', '-no-obsolete',
                            '-source-language', 'en', '-I', include, '@' + sources,
                            '-ts', str(fresh)], check=True)
            before = {m for m in ET.parse(ts).getroot().iter('message')}
            if len(list(ET.parse(fresh).getroot().iter('message'))) != len(before):
                found.append(f'{ts.name}: not current with the sources (build the target '
                             f'qel_lupdate and translate what it adds)')
            found += [p for p in problems(fresh) if 'unfinished' in p]
    for p in sorted(set(found)):
        print(p)
    print(f'{len(set(found))} problem(s)')
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
