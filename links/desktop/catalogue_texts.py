#!/usr/bin/env python3
"""The texts every catalogue gives the desktop: the read-me each language
names, and the desktop entry and AppStream data written from their
templates with each language's words under its own tag.

  catalogue_texts.py readmes CATALOGUE...
      prints the read-me's file name of Japanese, then of each catalogue's
      language, one a line: LANGUAGE FILE.
  catalogue_texts.py desktop TEMPLATE OUTPUT CATALOGUE...
  catalogue_texts.py metainfo TEMPLATE OUTPUT SCREENSHOTS CATALOGUE...
      writes the template with each {{Field}} (a message of the context
      "menu", told by its disambiguation) in English untagged and in every
      other language under its tag; in the AppStream data, {{languages}}
      gives a <lang> a language, and {{screenshots}} an image a language
      whose folder under SCREENSHOTS holds that picture (English's also
      untagged). Other @VARIABLES@ are left for CMake's configure_file.

Japanese is the design's language, the source of every message; English,
where the desktop's language is one the game does not have, is the one a
desktop shows untagged."""

import os
import re
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

SOURCE = "ja"
UNTAGGED = "en"
README = ("links", "お読みくださいvorlane.txt")


def language_of(catalogue):
    return re.fullmatch(r"vorlane_(.+)\.ts", os.path.basename(catalogue)).group(1)


def read(catalogue):
    """(context, disambiguation or source) -> (source, translation)."""
    found = {}
    for context in ET.parse(catalogue).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.findtext("translation") or ""
            found[(name, message.findtext("comment") or source)] = (source, translation)
    return found


def languages(catalogues):
    """Language -> its texts, Japanese first, then by language code."""
    by_language = {language_of(c): read(c) for c in catalogues}
    if UNTAGGED not in by_language:
        sys.exit(f"catalogue_texts: no catalogue for {UNTAGGED}, which the desktop shows untagged")
    texts = {SOURCE: {key: (source, source) for key, (source, _) in by_language[UNTAGGED].items()}}
    for language in sorted(by_language):
        texts[language] = by_language[language]
    return texts


def text(texts, language, field):
    key = ("menu", field)
    if key not in texts[language]:
        sys.exit(f"catalogue_texts: no message [menu] {field} in the {language} catalogue")
    return texts[language][key][1]


def readmes(catalogues):
    for language, found in languages(catalogues).items():
        print(language, found[README][1])


def desktop(template, texts):
    lines = []
    for line in template.splitlines():
        match = re.fullmatch(r"([A-Za-z]+)=\{\{([^}]+)\}\}", line)
        if not match:
            lines.append(line)
            continue
        key, field = match.groups()
        lines.append(f"{key}={text(texts, UNTAGGED, field)}")
        lines += [f"{key}[{language}]={text(texts, language, field)}" for language in texts if language != UNTAGGED]
    return "\n".join(lines) + "\n"


def tagged(language):
    return "" if language is None else f' xml:lang="{language}"'


def metainfo(template, texts, screenshots):
    lines = []
    for line in template.splitlines():
        match = re.fullmatch(r"(\s*)<([a-z]+)([^>]*)>(.*)\{\{([^}]+)\}\}(.*)</\2>", line)
        if not match:
            lines.append(line)
            continue
        indent, tag, attributes, before, field, after = match.groups()

        def element(language, content):
            return f"{indent}<{tag}{attributes}{tagged(language)}>{before}{content}{after}</{tag}>"

        if field == "languages":
            lines += [element(None, language) for language in texts]
        elif field == "screenshots":
            picture = after.lstrip("/")
            for language in [None, *texts]:
                folder = UNTAGGED if language is None else language
                if os.path.isfile(os.path.join(screenshots, folder, picture)):
                    lines.append(element(language, folder))
        elif tag == "keyword":
            for language in [UNTAGGED, *(other for other in texts if other != UNTAGGED)]:
                words = [w.strip() for w in text(texts, language, field).split(";") if w.strip()]
                lines += [element(None if language == UNTAGGED else language, escape(w)) for w in words]
        else:
            lines.append(element(None, escape(text(texts, UNTAGGED, field))))
            lines += [element(language, escape(text(texts, language, field)))
                      for language in texts if language != UNTAGGED]
    return "\n".join(lines) + "\n"


def write(output, content):
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    if os.path.exists(output):
        with open(output, encoding="utf-8") as old:
            if old.read() == content:
                return
    with open(output, "w", encoding="utf-8") as new:
        new.write(content)


def main(argv):
    if len(argv) > 1 and argv[1] == "readmes":
        readmes(argv[2:])
        return 0
    if len(argv) > 3 and argv[1] in ("desktop", "metainfo"):
        with open(argv[2], encoding="utf-8") as file:
            template = file.read()
        if argv[1] == "desktop":
            write(argv[3], desktop(template, languages(argv[4:])))
        else:
            write(argv[3], metainfo(template, languages(argv[5:]), argv[4]))
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
