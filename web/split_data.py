#!/usr/bin/env python3
"""Splits the browser's data into the packages the page downloads.

Usage: split_data.py DATA_DIR GLYPHS_DIR WEB_COPIES_DIR STAGE_DIR

The first package holds what the splash and the title menu need; every other file of the data directory
falls into the second (the rest), which the page fetches once the game shows its first frame. The rule:

  - fonts/ (the glyph files baked for the browser, the TrueType files stay out) and locale/ (the
    translations' catalogues, which the menu's words need);
  - the files named in START, at the top of the data directory and in every language's folder lang/CODE/;
  - rest-index.txt, written here: every file of the second package with what the game must know of it
    before it arrives (a picture's size and whether it is opaque, a sound's length in samples, its rate
    and channels), so the game is set up exactly as on the desktop and only waits for the files themselves.

WEB_COPIES_DIR holds the browser's own smaller encodes made by the data generator (assetgen --web); a file
there replaces the one of the same name in DATA_DIR. Everything under STAGE_DIR is made anew on each run:
STAGE_DIR/first and STAGE_DIR/rest, each a data directory, and STAGE_DIR/lang-CODE for each language.

A language's own pictures and speech (lang/CODE/, but for its START files) make a package of their own,
fetched with the rest only by a page that shows that language: each language's package is about 2 MB, and
a player needs one. The index lists them all, as the game asks only for the files of its own language.
"""
import os
import shutil
import struct
import sys

# The splash screen, the title menu and what every screen draws (the pointer, the buttons).
START = {
    'cursor.png', 'button1.png',
    'logo.png', 'LogoSignon.ogg',
    'splash.png', 'credits.png',
}
START_FOLDERS = ('fonts/', 'locale/')
INDEX = 'rest-index.txt'
SKIPPED_SUFFIXES = ('.ttf', '.generated')


def package_of(name):
    """'first', 'rest' or 'lang-CODE': the package a file of the data directory goes into."""
    if name.startswith(START_FOLDERS):
        return 'first'
    parts = name.split('/')
    if len(parts) == 1:
        return 'first' if name in START else 'rest'
    if parts[0] == 'lang' and len(parts) >= 3:
        if len(parts) == 3 and parts[2] in START:
            return 'first'
        return 'lang-' + parts[1]
    return 'rest'


def picture_facts(path):
    """Width, height and whether the picture is opaque, as the browser's loader sees them."""
    with open(path, 'rb') as f:
        data = f.read()
    if data[:8] == b'\x89PNG\r\n\x1a\n':
        width, height = struct.unpack('>II', data[16:24])
        opaque = (data[25] & 4) == 0
        at = 8
        while opaque and at + 8 <= len(data):
            length = struct.unpack('>I', data[at:at + 4])[0]
            kind = data[at + 4:at + 8]
            if kind == b'tRNS':
                opaque = False
            if kind == b'IDAT':
                break
            at += 12 + length
        return width, height, opaque
    if data[:2] == b'\xff\xd8':
        at = 2
        while at + 4 <= len(data):
            if data[at] != 0xFF:
                at += 1
                continue
            marker = data[at + 1]
            if marker in (0xD8, 0x01) or 0xD0 <= marker <= 0xD7 or marker == 0xFF:
                at += 1 if marker == 0xFF else 2
                continue
            length = struct.unpack('>H', data[at + 2:at + 4])[0]
            if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
                height, width = struct.unpack('>HH', data[at + 5:at + 9])
                return width, height, True
            at += 2 + length
    raise ValueError(path + ': not a PNG or JPEG picture')


def sound_facts(path):
    """Length in samples (the last page's granule position), rate and channels of an Ogg Vorbis file."""
    with open(path, 'rb') as f:
        data = f.read()
    start = data.find(b'\x01vorbis')
    if not data.startswith(b'OggS') or start < 0:
        raise ValueError(path + ': not an Ogg Vorbis file')
    channels = data[start + 11]
    rate = struct.unpack('<I', data[start + 12:start + 16])[0]
    last = data.rfind(b'OggS')
    samples = struct.unpack('<q', data[last + 6:last + 14])[0]
    return samples, rate, channels


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    data_dir, glyphs_dir, copies_dir, stage = sys.argv[1:]
    files = {}
    for root, prefix in ((data_dir, ''), (os.path.join(glyphs_dir, 'fonts'), 'fonts/'), (copies_dir, '')):
        if not root or not os.path.isdir(root):
            continue
        for folder, _, names in os.walk(root):
            for name in names:
                path = os.path.join(folder, name)
                relative = prefix + os.path.relpath(path, root).replace(os.sep, '/')
                if relative.endswith(SKIPPED_SUFFIXES) or name.startswith('.'):
                    continue
                files[relative] = path
    shutil.rmtree(stage, ignore_errors=True)
    index = []
    for name in sorted(files):
        package = package_of(name)
        target = os.path.join(stage, package, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copyfile(files[name], target)
        if package != 'first':
            if name.endswith(('.png', '.jpg')):
                index.append('picture %s %d %d %d' % ((name,) + tuple(int(v) for v in picture_facts(files[name]))))
            elif name.endswith('.ogg'):
                index.append('sound %s %d %d %d' % ((name,) + sound_facts(files[name])))
            else:
                index.append('file %s' % name)
    os.makedirs(os.path.join(stage, 'first'), exist_ok=True)
    os.makedirs(os.path.join(stage, 'rest'), exist_ok=True)
    with open(os.path.join(stage, 'first', INDEX), 'w') as f:
        f.write(''.join(line + '\n' for line in index))


if __name__ == '__main__':
    main()
