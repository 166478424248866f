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

The texts are the catalogue's, less what is only shown: the Japanese
readings (kana, digits and Latin letters: a text with a kanji is a caption
that is shown, read by its reading), the finale covers' readings, and their
English translations; with sample values for the placeholders, and a
separator between two names. The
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
SAMPLES = {"ja": ("2", "しろくま"), "en": ("2", "Polar bear")}


def texts(source_dir):
    """{language: [text]}: what the game may give a screen reader."""
    catalogue = os.path.join(source_dir, "translations", "vorlane_en.ts")
    found = {"ja": [], "en": []}
    for context in xml.etree.ElementTree.parse(catalogue).getroot().iter("context"):
        name = context.findtext("name")
        if name in ("links", "menu"):  # a file's name, the desktop's menu
            continue
        for message in context.iter("message"):
            source = message.findtext("source")
            disambiguation = message.findtext("comment") or ""
            if name == "finale" and not disambiguation.endswith("read"):
                continue  # a cover's character, shown
            if re.search("[\u3400-\u4dbf\u4e00-\u9fff]", source):
                continue  # a caption shown, read by its reading
            for language, text in (("ja", source), ("en", message.findtext("translation"))):
                number, picture = SAMPLES[language]
                text = text.replace("%1", number).replace("%2", picture)
                if not text.strip():
                    continue
                if unicodedata.category(text[0]).startswith("P"):
                    text = picture + text + picture  # a separator, heard between two cells
                found[language].append(text)
    return found


def words(text):
    """The words of a text, punctuation marks taken for spaces."""
    return "".join(" " if unicodedata.category(c).startswith("P") else c for c in text).split()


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
        for code in ("en", "ja"):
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
