#!/usr/bin/env python3
"""Every catalogue (translations/vorlane_*.ts) complete and in step with the
code: lupdate, run over the sources into a copy of each catalogue, finds no
message the catalogue lacks and none the code has lost; and the catalogue
has no unfinished, vanished or obsolete message, nor an empty translation.

Usage: catalogue.py LUPDATE SOURCE_DIR LUPDATE_OPTION... -- SOURCE...
(the sources relative to SOURCE_DIR, as the build hands them to lupdate)."""

import glob
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def messages(path):
    """(context, source, disambiguation) -> (translation type, translation)."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            key = (name, message.findtext("source"), message.findtext("comment"))
            found[key] = (translation.get("type") if translation is not None else "missing",
                          translation.text if translation is not None else None)
    return found


def japanese(character):
    """Kana, kanji, Japanese punctuation or a full-width form: in a
    catalogue (none is Japanese, the code's own language), the source text
    left where the language's own belongs."""
    code = ord(character)
    return 0x3000 <= code <= 0x30FF or 0x3400 <= code <= 0x9FFF or 0xFF00 <= code <= 0xFFEF


def describe(key):
    context, source, disambiguation = key
    return f"[{context}] {source!r}" + (f" ({disambiguation})" if disambiguation else "")


def main():
    lupdate, source_dir = sys.argv[1], sys.argv[2]
    split = sys.argv.index("--")
    options, sources = sys.argv[3:split], sys.argv[split + 1:]
    catalogues = sorted(glob.glob(os.path.join(source_dir, "translations", "vorlane_*.ts")))
    if not catalogues:
        print("catalogue: no catalogue in translations/")
        return 1
    faults = []
    with tempfile.TemporaryDirectory() as work:
        for catalogue in catalogues:
            name = os.path.basename(catalogue)
            kept = messages(catalogue)
            for key, (kind, text) in kept.items():
                if kind is not None:
                    faults.append(f"{name}: {kind}: {describe(key)}")
                elif not text:
                    faults.append(f"{name}: no translation: {describe(key)}")
                elif any(map(japanese, text)):
                    faults.append(f"{name}: Japanese left in the translation of {describe(key)}: {text!r}")
            copy = os.path.join(work, name)
            shutil.copy(catalogue, copy)
            run = subprocess.run([lupdate, "-silent", *options, *sources, "-ts", copy], cwd=source_dir,
                                 capture_output=True, text=True)
            if run.returncode != 0:
                print(run.stdout, run.stderr)
                return 1
            updated = messages(copy)
            for key, (kind, _) in updated.items():
                if key not in kept:
                    faults.append(f"{name}: marked in the code, missing from the catalogue: {describe(key)}")
                elif kind in ("vanished", "obsolete") and kept[key][0] is None:
                    faults.append(f"{name}: no longer in the code: {describe(key)}")
            print(f"{name}: {len(kept)} messages")
    for fault in faults:
        print(fault)
    if faults:
        print("catalogue: bring the catalogues in line with the code "
              "(cmake --build build --target update_translations) and translate what is new")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
