#!/usr/bin/env python3
"""Cuts the game's own gothic face from IPA P Gothic.

    cut_gothic.py WHOLE_FACE OUT.ttf CATALOGUE.ts...

The cut holds the glyphs of every character the catalogues' texts use
(their Japanese source texts and every translation), the printable ASCII and
Latin-1 characters, and the reference characters that FreeType's auto-hinter
measures a face's Latin and CJK alignment zones and stem widths from: without
these a cut face hints apart from the whole one and every caption moves by a
pixel here and there. Outlines, metrics, hinting tables and layout features are
copied as they are, so each glyph draws exactly as it does from the whole face.

The IPA Font License Agreement v1.0 lets a derived font be given only under a
name of its own: the cut is named "Vorlane Gothic" (file vorlane-gothic.ttf),
and licensed under that agreement; fonts/vorlane-gothic.txt beside it says so
and how to put the whole face back in its place.
"""

import sys
import xml.etree.ElementTree as ElementTree

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Vorlane Gothic"
POSTSCRIPT_NAME = "VorlaneGothic"

# The auto-hinter's reference characters for the Latin script (and its
# subscript and superscript forms) and the CJK one: the letters whose tops,
# bottoms and sides give the alignment zones, and those whose stems give the
# standard widths.
LATIN_REFERENCE = (
    "THEZOCQS" "HEZLOCUS" "fijkdbh" "uvxzoesc" "nrxzoesc" "pqgjy"
    "₀₃₅₇₈" "₀₁₂₃₈" "ᵢⱼₕₖₗ" "ₐₑₒₓₙₛᵥᵤᵣ" "ᵦᵧᵨᵩₚ"
    "⁰³⁵⁷ᵀᴴᴱᴼ" "⁰¹²³ᴱᴸᴼᵁ" "ᵇᵈᵏʰʲᶠⁱ" "ᵉᵒʳˢˣᶜᶻ" "ᵖʸᵍ"
    "oO0"
)
CJK_REFERENCE = (
    "他们你來們到和地对對就席我时時會来為能舰說说这這齊"
    "军同已愿既星是景民照现現理用置要軍那配里開雷露面顾"
    "个为人他以们你來個們到和大对對就我时時有来為要說说"
    "主些因它想意理生當看着置者自著裡过还进進過道還里面"
    "些们你來們到和地她将將就年得情最样樣理能說说这這通"
    "即吗吧听呢品响嗎师師收断斷明眼間间际陈限除陳随際隨"
    "事前學将將情想或政斯新样樣民沒没然特现現球第經谁起"
    "例別别制动動吗嗎增指明朝期构物确种調调費费那都間间"
    "田囗"
)

# Texts the window may draw beyond the catalogues' own: an elision's dots,
# quotation marks and dashes.
EXTRA = "\u00a0\u2010\u2013\u2014\u2018\u2019\u201c\u201d\u2022\u2026\u3000"


def catalogue_characters(paths):
    characters = set()
    for path in paths:
        root = ElementTree.parse(path).getroot()
        for element in root.iter():
            if element.tag in ("source", "translation", "numerusform", "comment", "extracomment"):
                characters.update(element.text or "")
    return characters


def wanted_characters(catalogues):
    characters = catalogue_characters(catalogues)
    characters.update(chr(c) for c in range(0x20, 0x7F))
    characters.update(chr(c) for c in range(0xA0, 0x100))
    characters.update(LATIN_REFERENCE + CJK_REFERENCE + EXTRA)
    return {ord(c) for c in characters if not c.isspace() or c in " \u00a0\u3000"}


def rename(font):
    names = font["name"]
    # The family, its full, unique and PostScript names, and the typographic
    # names, in every language the whole face gives them (Japanese too).
    for record in list(names.names):
        if record.nameID in (1, 3, 4, 6, 16, 17, 18, 21, 22):
            names.removeNames(nameID=record.nameID)
    version = names.getDebugName(5) or ""
    names.setName(FAMILY, 1, 3, 1, 0x409)
    names.setName("Regular", 2, 3, 1, 0x409)
    names.setName(f"{FAMILY} {version}".strip(), 3, 3, 1, 0x409)
    names.setName(FAMILY, 4, 3, 1, 0x409)
    names.setName(POSTSCRIPT_NAME, 6, 3, 1, 0x409)
    names.setName(
        "The characters of the game Vorlane, cut from IPA P Gothic; "
        "licensed under the IPA Font License Agreement v1.0.",
        10, 3, 1, 0x409)
    for record in list(names.names):
        if record.nameID == 2 and record.langID != 0x409 and record.platformID == 3:
            names.removeNames(nameID=2, platformID=3, langID=record.langID)


def main(argv):
    if len(argv) < 3:
        sys.exit("usage: cut_gothic.py WHOLE_FACE OUT.ttf CATALOGUE.ts...")
    whole, out, catalogues = argv[0], argv[1], argv[2:]
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_glyph = True
    options.notdef_outline = True
    options.recommended_glyphs = True
    options.prune_unicode_ranges = False
    options.hinting = True
    options.legacy_cmap = True
    options.symbol_cmap = True
    # The whole face's own dates, so that the same sources make the same file.
    font = TTFont(whole, lazy=False, recalcTimestamp=False)
    have = set(font.getBestCmap())
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(wanted_characters(catalogues) & have))
    subsetter.subset(font)
    rename(font)
    font.save(out)


if __name__ == "__main__":
    main(sys.argv[1:])
