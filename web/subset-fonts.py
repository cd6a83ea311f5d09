#!/usr/bin/env python3
"""Cuts the game's fonts down to the characters its texts use, for the web page.

Usage: subset-fonts.py REPO OUT_DIR

The characters are those of every string in assets/ (the scene, the sprites' icon glyphs), every
non-ASCII character in the C++ sources, written as it is or as an escape (the catalogue of the
nine languages, the services' overlays), and printable ASCII (names, numbers). Each font keeps
only those of its glyphs; a font the machine lacks stops the build.
"""
import json
import logging
import pathlib
import re
import sys
import unicodedata

from fontTools import subset

FONTS = [
    ("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVuSans.ttf", 0),
    ("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "DejaVuSans-Bold.ttf", 0),
    # Face 0 of the collections is the Japanese one, which the desktop draws with; it covers Hangul.
    ("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "NotoSansCJK-Regular.ttc", 0),
    ("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "NotoSansCJK-Bold.ttc", 0),
    ("/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf", "fontawesome-webfont.ttf", 0),
]


def strings_of(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from strings_of(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings_of(v)


ESCAPES = re.compile(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})|((?:\\x[0-9a-fA-F]{2})+)")


def escaped(source):
    """The characters a C++ source writes as \\u, \\U or UTF-8 \\x escapes."""
    for short, long, utf8 in ESCAPES.findall(source):
        if short or long:
            yield chr(int(short or long, 16))
        else:
            yield from bytes.fromhex(utf8.replace("\\x", "")).decode("utf-8", errors="ignore")


def characters(repo):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for path in sorted((repo / "assets").rglob("*.json")):
        for text in strings_of(json.loads(path.read_text(encoding="utf-8"))):
            chars.update(text)
    for folder in ("engine", "Scripts", "app"):
        for path in sorted((repo / folder).rglob("*.cpp")):
            source = path.read_text(encoding="utf-8")
            chars.update(c for c in source if ord(c) > 0x7F)
            chars.update(escaped(source))
    return {c for c in chars if unicodedata.category(c) != "Cc"}


def main():
    # fontTools reports tables it drops (the font editor's FFTM stamp); none of them draws anything.
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    repo, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    codepoints = sorted(ord(c) for c in characters(repo))
    covered = set()
    for source, name, face in FONTS:
        options = subset.Options()
        options.font_number = face
        options.layout_features = []
        options.hinting = False
        options.name_IDs = []
        options.notdef_outline = True
        font = subset.load_font(source, options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=codepoints)
        subsetter.subset(font)
        covered.update(font.getBestCmap() or {})
        subset.save_font(font, str(out / name), options)
    # The desktop draws these from the same fonts, so it lacks them too: worth a look, not a stop.
    missing = "".join(chr(c) for c in codepoints if c not in covered and not chr(c).isspace())
    if missing:
        print(f"subset-fonts: no font has {missing!r}", file=sys.stderr)
    print(f"{len(codepoints)} characters in {len(FONTS)} fonts")


if __name__ == "__main__":
    main()
