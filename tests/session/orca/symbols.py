#!/usr/bin/python3
"""Every text the game gives a screen reader, in each language, reaches the
voice without a punctuation mark said as a word, at Orca's punctuation
levels None, Some and Most: each is said with spd-say through a Speech
Dispatcher of its own that has the system's own symbol settings (the
SymbolsPreproc and SymbolsPreprocFile lines of
/etc/speech-dispatcher/speechd.conf, so that a later release's tables come
with it) and a speech module that writes what it receives; its words must
be the text's words, marks aside (a mark may become a pause, or nothing,
but no word).

The texts are the catalogues', less what is only shown: the Japanese
readings (kana, digits and Latin letters: a text with a kanji is a caption
that is shown, read by its reading), the finale covers' readings, and their
translations in every catalogue, each said in its catalogue's language; with
sample values for the placeholders (a number, and the catalogue's name for
the polar bear), and a separator between two names. The
announcements and names the game puts together from them join them with
spaces (the Orca tests hear those whole).

Usage: symbols.py SOURCE_DIR"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unicodedata
import xml.etree.ElementTree

SPEECHD_CONF = "/etc/speech-dispatcher/speechd.conf"
LEVELS = ("none", "some", "most")  # Orca's None, Some and Most
NUMBER = "2"
PICTURE = "しろくま"  # a picture's short name, in Japanese


def catalogues(source_dir):
    """{language: parsed catalogue}, one for every translations/vorlane_LANGUAGE.ts."""
    folder = os.path.join(source_dir, "translations")
    found = {}
    for name in sorted(os.listdir(folder)):
        match = re.fullmatch(r"vorlane_(.+)\.ts", name)
        if match:
            found[match.group(1)] = xml.etree.ElementTree.parse(os.path.join(folder, name)).getroot()
    return found


def texts(source_dir):
    """{language: [text]}: what the game may give a screen reader."""
    found = {"ja": []}
    for language, catalogue in catalogues(source_dir).items():
        found[language] = []
        picture = PICTURE
        for context in catalogue.iter("context"):
            if context.findtext("name") == "subjects":
                for message in context.iter("message"):
                    if message.findtext("source") == PICTURE:
                        picture = message.findtext("translation")
        for context in catalogue.iter("context"):
            name = context.findtext("name")
            if name in ("links", "menu", "notices"):  # a file's name, the desktop's menu, shown alone
                continue
            for message in context.iter("message"):
                source = message.findtext("source")
                disambiguation = message.findtext("comment") or ""
                if name == "finale" and not disambiguation.endswith("read"):
                    continue  # a cover's character, shown
                if re.search("[\u3400-\u4dbf\u4e00-\u9fff]", source):
                    continue  # a caption shown, read by its reading
                said = [(language, message.findtext("translation"), picture)]
                if language == "en":  # the Japanese once, from one catalogue's sources
                    said.append(("ja", source, PICTURE))
                for spoken, text, name_said in said:
                    text = text.replace("%1", NUMBER).replace("%2", name_said)
                    if not text.strip():
                        continue
                    if not any(c.isalnum() for c in text):
                        text = name_said + text + name_said  # a separator, heard between two cells
                    found[spoken].append(text)
    return found


def words(text):
    """The words of a text, punctuation marks taken for spaces, in one case
    (a voice says "Este" and "este" alike)."""
    return "".join(" " if unicodedata.category(c).startswith("P") else c for c in text).casefold().split()


def main(source_dir):
    with open(SPEECHD_CONF, encoding="utf-8") as f:
        symbols = [line.strip() for line in f if re.match(r"\s*Symbols(Preproc|PreprocFile)\s", line)]
    if not symbols:
        print("FAIL: no symbol settings (SymbolsPreproc) in " + SPEECHD_CONF)
        return 1
    work = tempfile.mkdtemp()
    home, run = os.path.join(work, "home"), os.path.join(work, "run")
    config = os.path.join(home, ".config", "speech-dispatcher")
    os.makedirs(os.path.join(config, "modules"))
    os.makedirs(run, mode=0o700)
    received = os.path.join(work, "received")
    open(received, "w").close()
    with open(os.path.join(config, "speechd.conf"), "w") as f:
        f.write('DefaultModule record\nAddModule "record" "sd_generic" "record.conf"\nAudioOutputMethod "libao"\n')
        f.write("\n".join(symbols) + "\n")
    with open(os.path.join(config, "modules", "record.conf"), "w") as f:
        # One line for each utterance, as the module receives it.
        f.write('GenericExecuteSynth "printf \'%%s\\\\n\' \'$DATA\' >> %s"\n' % received)
        f.write('GenericMaxChunkLength 100000\nGenericDelimiters "~"\n')
        for code in ["ja"] + list(catalogues(source_dir)):
            f.write('GenericLanguage "%s" "%s" "utf-8"\nAddVoice "%s" "MALE1" "%s"\n' % (code, code, code, code))
    env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=run, XDG_CONFIG_HOME=os.path.join(home, ".config"))
    env.pop("SPEECHD_ADDRESS", None)
    daemon = subprocess.Popen(["speech-dispatcher", "-s", "-t", "0"], env=env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    faults = []
    try:
        deadline = time.monotonic() + 60
        while not os.path.exists(os.path.join(run, "speech-dispatcher", "speechd.sock")):
            if daemon.poll() is not None or time.monotonic() > deadline:
                print("FAIL: Speech Dispatcher did not start")
                return 1
            time.sleep(0.05)
        said = 0
        for language, items in texts(source_dir).items():
            for level in LEVELS:
                for text in items:
                    subprocess.run(["spd-say", "-w", "-l", language, "-m", level, text], env=env, check=True,
                                   timeout=60)
                    with open(received, encoding="utf-8") as f:
                        lines = f.read().split("\n")[:-1]
                    heard = lines[said] if len(lines) > said else ""
                    said = len(lines)
                    if words(heard) != words(text):
                        faults.append("%s at %s: %r reaches the voice as %r" % (language, level, text, heard))
            print("%s: %d texts at %s, each reaching the voice as its words" % (language, len(items), ", ".join(LEVELS)))
    finally:
        daemon.terminate()
        daemon.wait()
        shutil.rmtree(work, ignore_errors=True)
    for fault in faults:
        print("FAIL:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
