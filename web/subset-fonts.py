#!/usr/bin/env python3
"""Cuts the game's fonts down to the characters its texts use, for the web page.

Usage: subset-fonts.py REPO OUT_DIR

The characters are those of every string in assets/ (the scene, the catalogue of the nine
languages, the sprites' icon glyphs), every non-ASCII character in the C++ sources (the
services' overlays write their own texts) and printable ASCII (names, numbers). Each font keeps
only those of its glyphs; a font the machine lacks stops the build.
"""
import json
import pathlib
import sys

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


def characters(repo):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for path in sorted((repo / "assets").rglob("*.json")):
        for text in strings_of(json.loads(path.read_text(encoding="utf-8"))):
            chars.update(text)
    for folder in ("engine", "Scripts", "app"):
        for path in sorted((repo / folder).rglob("*.cpp")):
            chars.update(c for c in path.read_text(encoding="utf-8") if ord(c) > 0x7F)
    return {c for c in chars if c.isprintable() or ord(c) >= 0xE000}


def main():
    repo, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    codepoints = sorted(ord(c) for c in characters(repo))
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
        subset.save_font(font, str(out / name), options)
    print(f"{len(codepoints)} characters in {len(FONTS)} fonts")


if __name__ == "__main__":
    main()
