#!/usr/bin/python3
"""Builds the phonetic font "Orvanne" from an installed font that has the phonetic symbols.

The dictionary keeps phonetic transcriptions as plain ASCII codes; this font draws each code as its symbol.
The source font's licence asks for a new family name on any changed copy, hence "Orvanne".

usage: make_phonetic_font.py SOURCE.ttf OUTPUT.ttf
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Orvanne"

# ASCII code -> the phonetic symbol drawn in its place. Codes not listed keep their own glyphs.
PHONETIC_GLYPHS = {
    "A": "\u00e6", "B": "\u0251", "C": "\u0254", "E": "\u0259", "F": "\u0283", "J": "\u028a",
    "N": "\u014b", "Q": "\u028c", "R": "\u025c", "T": "\u00f0", "U": "\u0252", "V": "\u0292",
    "W": "\u03b8", "Z": "\u025b", "^": "\u0261", "5": "\u02c8", "7": "\u02cc", ":": "\u02d0",
    ",": "\u026a",
}


def build(source_path, output_path):
    font = TTFont(source_path)
    keep = set(range(0x20, 0x7F)) | {ord(symbol) for symbol in PHONETIC_GLYPHS.values()}
    options = subset.Options()
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.layout_features = []
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=keep)
    subsetter.subset(font)

    for table in font["cmap"].tables:
        if not table.isUnicode():
            continue
        glyph_of = dict(table.cmap)
        for code, symbol in PHONETIC_GLYPHS.items():
            if ord(symbol) not in glyph_of:
                sys.exit(f"{source_path} has no glyph for U+{ord(symbol):04X}")
            table.cmap[ord(code)] = glyph_of[ord(symbol)]

    names = font["name"]
    style = names.getDebugName(2) or "Regular"
    for record in list(names.names):
        if record.nameID in (1, 16):
            names.setName(FAMILY, record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID == 4:
            names.setName(f"{FAMILY} {style}", 4, record.platformID, record.platEncID, record.langID)
        elif record.nameID == 6:
            names.setName(f"{FAMILY}-{style}", 6, record.platformID, record.platEncID, record.langID)
        elif record.nameID == 3:
            names.setName(f"{FAMILY}-{style}", 3, record.platformID, record.platEncID, record.langID)
    font.save(output_path)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    build(sys.argv[1], sys.argv[2])
