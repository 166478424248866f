#!/usr/bin/python3
"""Plays the game by ear: starts it in the given folder and decides
only from what Orca speaks (the transcript that speak.sh writes), pressing
keys as a blind player does. Hears the uncovered cells' positions and
pictures when a level starts, which cell blinks, then the focused first
candidate, tabs through the candidates until it hears the remembered picture
(pressing on as soon as it has heard a name, as a player does), presses
Enter, and hears the verdict, then the control the focus went to; five
levels, then the finale's message and slogan once each. Before that it
misses once at "Lebel 1" and presses Retry, and after the finale it presses
Retry again through its press action (assistive technology's, not a key):
each time it must hear the fresh window's "Lebel 1". In English (the third
argument "en"; the game and Orca's voice in English) it plays a shorter
game: the miss and Retry, two levels, then Retry through its press action.
At two
levels it presses on as soon as it hears which cell blinks, before the focus
has come to the candidates: the arrow keys to the remembered picture and
Enter, all at once, must still give the right answer. The window's name is
said only as a window appears, before its first control. On the way: Orca's
review of the window finds every cell, the prompt and the candidates, and
the levels not yet won read as unavailable; every utterance reads without
"Chinese letter" in Debian's Japanese voice (in English: holds no Japanese
character, and Orca's voice is English), what the game announces is said
to its end, no key name is read after a button, and the finale does not
speak every second.

Orca runs in the player's locale and Speech Dispatcher with the system's
symbol settings (by_ear.sh): the transcript is what the voice receives, and
no utterance may hold a word that the symbol tables give a punctuation
mark.

What is Orca's and not the game's is let be: a role word ("push button" in
Orca 43, "button" in Orca 48, "link"; プッシュボタン and リンク in
Japanese, where Orca 48 says "button"), a full stop at the end (in Japanese the "ピリオド" that Debian's
table makes of the "." Orca ends a part of what it says with, after a role
word or at the end), the role word "notification" (通知) that Orca 43 says
before a notification's text, the window's role word ("vorlane frame").
A player that presses on cuts what is being said: those utterances are let
be too."""

import re
import subprocess
import sys
import time
import unicodedata
import os
import xml.etree.ElementTree

LANGUAGE = sys.argv[3] if len(sys.argv) > 3 else "ja"

HERE = os.path.dirname(os.path.abspath(__file__))
SPEECH_SECONDS = os.path.join(HERE, "speech_seconds.sh")
SOURCE = os.path.join(HERE, "..", "..", "..")  # the source tree
# Speech Dispatcher's settings and symbol tables, as Debian installs them.
SPEECHD_CONF = "/etc/speech-dispatcher/speechd.conf"
SPEECHD_LOCALE = "/usr/share/speech-dispatcher/locale"


def subjects(array):
    """An array of access/subjects.h, in candidate order: the pictures'
    descriptions (which Orca may say after a candidate's name and role, as
    an utterance of their own) or their short names (the candidates'
    names)."""
    with open(os.path.join(SOURCE, "access", "subjects.h"), encoding="utf-8") as f:
        source = f.read()
    body = re.search(array + r"\{(.*?)\};", source, re.S).group(1)
    return [translated("subjects", text) for text in re.findall(r'QT_TRANSLATE_NOOP\("subjects", "([^"]+)"\)', body)]


def translated(context, text):
    """The text in the game's language, from its catalogue
    (translations/vorlane_LANGUAGE.ts); the Japanese as written."""
    if LANGUAGE == "ja":
        return text
    if not hasattr(translated, "catalogue"):
        path = os.path.join(SOURCE, "translations", "vorlane_%s.ts" % LANGUAGE)
        translated.catalogue = {
            (c.findtext("name"), m.findtext("source")): m.findtext("translation")
            for c in xml.etree.ElementTree.parse(path).getroot().iter("context") for m in c.iter("message")}
    return translated.catalogue[(context, text)]


def game_texts():
    """Every text of the game's catalogue in its language: the Japanese
    sources, or the translations."""
    path = os.path.join(SOURCE, "translations", "vorlane_en.ts")
    messages = [m for c in xml.etree.ElementTree.parse(path).getroot().iter("context") for m in c.iter("message")]
    return [m.findtext("source" if LANGUAGE == "ja" else "translation") or "" for m in messages]


def words(text):
    """A text's words, lower case, punctuation marks taken for spaces."""
    return "".join(" " if unicodedata.category(c).startswith("P") else c for c in text).lower().split()


def punctuation_words():
    """The words Speech Dispatcher says for punctuation marks in the
    voice's language at Orca's levels None, Some and Most, from the
    system's own symbol tables (the files speechd.conf names, in the
    language's folder, then English's and the base one's, as Speech
    Dispatcher falls back), each as its words; less any that the game's
    own texts hold ("at" for "@" in English)."""
    with open(SPEECHD_CONF, encoding="utf-8") as f:
        files = re.findall(r'^\s*SymbolsPreprocFile\s+"([^"]+)"', f.read(), re.M)
    found = {}  # identifier: its words, where said at those levels, else None
    for folder in (LANGUAGE, "en", "base"):
        for name in files:
            path = os.path.join(SPEECHD_LOCALE, folder, name)
            if not os.path.exists(path):
                continue
            section = None
            with open(path, encoding="utf-8-sig") as f:
                for line in f:
                    line = line.rstrip("\n")
                    if re.fullmatch(r"\w+:", line):
                        section = line[:-1]
                        continue
                    if section != "symbols" or not line or line.startswith("#"):
                        continue
                    fields = line.split("\t")
                    identifier = fields[0].replace("\\", "")
                    if len(fields) < 2 or identifier in found:
                        continue  # the first table that has a symbol gives it
                    marks = all(unicodedata.category(c).startswith("P") for c in identifier)
                    # Said at All or when spelling only (none given: All) is
                    # not said here.
                    said = len(fields) >= 3 and fields[2] in ("none", "some", "most", "-")
                    found[identifier] = tuple(words(fields[1])) if said and (marks or " " in identifier) else None
    ours = [" ".join(words(text)) for text in game_texts()]
    return {w for w in found.values()
            if w and not any((" %s " % " ".join(w)) in (" %s " % text) for text in ours)}


DESCRIPTIONS = set(subjects("descriptions"))
NAMES = subjects("names")
CANDIDATE_COLUMNS = 7

TIMEOUT = 90  # seconds for each thing awaited; generous, for a busy machine
LONGEST_MEMORIZE = 20  # seconds the voice may take to say twelve uncovered cells
QUIET = 7  # seconds of the finale listened to: seven blinks, two new showcases
# The words listened for, in each language: the announcements (the
# uncovered cells row by row, the blinking cell, the verdicts, the finale's
# message and slogan), the controls' names, the review's lines.
WORDS = {
    "ja": {
        # A row's cells up to the next row's number, or to the end.
        "row": r"([1-3])ぎょう ((?:(?! [1-3]ぎょう ).)+)",
        "cell": r"(?P<column>[1-4])れつ (?P<picture>(?:(?! [1-4]れつ ).)+)",
        "memorize": r"^おぼえてください (.*)$",
        "blinking": r"^てんめつしているのは ([1-3])ぎょう([1-4])れつ$",
        "position": "%sぎょう%sれつ",
        "covered": "%s ふせてある",
        "blinks": "%s ふせてある てんめつちゅう",
        "unavailable": "%s つかえません",
        "prompt": "てんめつしている かんきょうイラストを あててください",
        "right": [
            "あたりです つぎのレベルをプレイできます",
            "あたりです つぎのレベルをプレイできます",
            "あたりです いいながれで つぎもあてましょう",
            "あたりです いよいよ Lebel Sp です",
            "まさかここまで たどりつくとは おもいませんでした",
        ],
        "wrong": "はずれです",
        "message": "おめでと かんぜんせいはです",
        "slogan": "ちきゅうかんきょうのことを かんがえよう",
        "announced": ("おぼえてください ", "てんめつしているのは ", "あたりです ", "はずれです ", "まさかここまで",
                      "おめでと ", "ちきゅうかんきょう"),
        "levels": ["Lebel 1", "Lebel 2", "Lebel 3", "Lebel 4", "Lebel Sp"],
        "retry": "リトライ",
        # Orca's voice for the player's locale, ja_JP.UTF-8.
        "voices": ("ja", "ja-jp"),
        # Orca's own words in its Japanese: "Screen reader on" (untranslated
        # in Orca 43 and 48), the role words, the notification's, the
        # disabled state's.
        "started": ("Screen reader on",),
        # Orca 48 leaves "button" in English.
        "button": "(?:プッシュボタン|button)",
        "link": "リンク",
        "frame": "フレーム",
        "notification": "通知",
        "disabled": "無効",
        # What Orca puts at a pause after its words, a ".", is said so by
        # Debian's Japanese symbol table: Orca's, not the game's.
        "pause": "ピリオド",
    },
    "en": {
        # A row's cells up to the next row, or to the end.
        "row": r"Row ([1-3])\. ((?:(?! Row [1-3]\.).)+)",
        "cell": r"(?P<picture>[^.]+?) at (?P<column>[1-4])\.",
        "memorize": r"^Remember\. (.*)$",
        "blinking": r"^The blinking cell is row ([1-3]) column ([1-4])\.?$",
        "position": "row %s column %s",
        "covered": "%s, covered",
        "blinks": "%s, covered, blinking",
        "unavailable": "%s unavailable",
        "prompt": "Which picture was in the blinking cell?",
        "right": [
            "Right! You can play the next level.",
            "Right! You can play the next level.",
            "Right! Keep it up and get the next one too.",
            "Right! At last, Level Special!",
            "I never thought you would make it this far!",
        ],
        "wrong": "Not quite.",
        "message": "You did it!",
        "slogan": "Save our home!",
        "announced": ("Remember. ", "The blinking cell is ", "Right! ", "Not quite. ", "I never thought", "You did it",
                      "Save our home"),
        "levels": ["Level 1", "Level 2", "Level 3", "Level 4", "Level Special"],
        "retry": "Retry",
        # Orca's voice for the player's locale, en_US.UTF-8.
        "voices": ("en", "en-us"),
        "started": ("Screen reader on",),
        "button": "(?:push )?button",
        "link": "link",
        "frame": "frame",
        "notification": "notification",
        "disabled": "grayed",
        "pause": None,  # a full stop ending a sentence, silent
    },
}[LANGUAGE]
ROW = re.compile(WORDS["row"])
CELL = re.compile(WORDS["cell"])
MEMORIZE = re.compile(WORDS["memorize"])
BLINKING = re.compile(WORDS["blinking"])
BUTTON = re.compile(r"^(.+?) %s(?:\.|$| )" % WORDS["button"])
LINK = re.compile(r"^(.+?) %s(?:\.|$| )" % WORDS["link"])
ORCA_WORDS = re.compile(r"\b(?:%s)\b" % "|".join(
    WORDS[word] for word in ("button", "link", "frame", "notification", "disabled")))
RIGHT = dict(enumerate(WORDS["right"]))
MESSAGE = WORDS["message"]
SLOGAN = WORDS["slogan"]
ANNOUNCED = WORDS["announced"]
LEVELS = WORDS["levels"]
RETRY = WORDS["retry"]
ORCA_ROLE = "(%s|%s|%s)" % (WORDS["button"], WORDS["link"], WORDS["frame"])


def without_orca_pause(text):
    """The utterance less what Orca's pause became: Orca ends a part of what
    it says with a "." (after its role word, at the end), which Debian's
    Japanese symbol table says as a word."""
    text = text.strip()
    if WORDS["pause"]:
        text = re.sub(r"%s %s(?= |$)" % (ORCA_ROLE, WORDS["pause"]), r"\1", text)
        text = re.sub(r" %s$" % WORDS["pause"], "", text)
    return text


WINDOW = re.compile(r"^vorlane(?: %s)?\.?$" % WORDS["frame"])
PRESS_ON = (1, 3)  # levels at which the player presses on at once


class Transcript:
    """What Orca has said: ("say", text) and ("end", None) in order."""

    def __init__(self, path):
        self.path = path
        self.read_to = 0  # lines handled by the player so far
        self.cut_by_player = set()  # lines of what the player pressed on over

    def lines(self):
        """The lines written so far, less one still being written."""
        with open(self.path, "rb") as f:
            complete = f.read().split(b"\n")[:-1]
        return [line.decode("utf-8", errors="replace") for line in complete]

    def said(self):
        """The utterances, each less Orca's pause (without_orca_pause)."""
        return [without_orca_pause(line[5:]) for line in self.lines() if line.startswith("say: ")]

    def voices(self):
        return {line[7:] for line in self.lines() if line.startswith("voice: ")}

    def hear(self, what, match):
        """Waits for an utterance after the last one heard that `match`
        accepts (returns something true for); returns that."""
        deadline = time.monotonic() + TIMEOUT
        while True:
            said = self.said()
            for i in range(self.read_to, len(said)):
                found = match(said[i])
                if found:
                    self.read_to = i + 1
                    return found
            if time.monotonic() > deadline:
                fail("did not hear " + what, self)
            time.sleep(0.05)

    def skip(self):
        """Passes over what has been said so far (the player presses a key
        and listens to what comes of it)."""
        self.read_to = len(self.said())

    def press_on(self, keys):
        """Presses the keys at once, over whatever is being said."""
        lines = self.lines()
        self.cut_by_player.update(i for i, line in enumerate(lines) if line.startswith("say: "))
        key(*keys)

    def wait_silent(self):
        """Waits until the last utterance is said to its end."""
        deadline = time.monotonic() + TIMEOUT
        while self.lines() and self.lines()[-1] != "end":
            if time.monotonic() > deadline:
                fail("speech did not end", self)
            time.sleep(0.05)


def announced(text):
    """The game's own words in an utterance: without the role word that
    Orca 43 says before a notification's text."""
    prefix = WORDS["notification"] + " "
    return text[len(prefix):] if text.startswith(prefix) else text


def is_announcement(text):
    return announced(text).startswith(ANNOUNCED)


def same(heard, text):
    """Whether Orca said the text: it may end a sentence with a full stop
    and write full-width signs as ASCII."""
    return unicodedata.normalize("NFKC", heard).rstrip(".") == unicodedata.normalize("NFKC", text).rstrip(".")


def fail(message, transcript):
    print("FAIL:", message)
    sys.exit(1)


def key(*names):
    subprocess.run(["xdotool", "key"] + list(names), check=True)


def button(text):
    found = BUTTON.match(text)
    return found.group(1) if found else None


def link(text):
    found = LINK.match(text)
    return found.group(1) if found else None


def review(transcript):
    """Orca's flat review of the window, line by line from the top: the
    lines heard."""
    # A description still to be said after a candidate's name is not a
    # line, nor the name of a key Orca echoes ("insert"; none of the game's
    # texts is in small Latin letters alone).
    line = lambda text: text.rstrip(".") not in DESCRIPTIONS and not re.fullmatch(r"[a-z ]+", text.strip()) and text
    transcript.wait_silent()
    transcript.skip()
    key("Insert+KP_Page_Up")
    bottom = transcript.hear("the bottom line", line)
    transcript.wait_silent()
    transcript.skip()
    key("Insert+KP_Home")
    lines = [transcript.hear("the top line", line)]
    while lines[-1] != bottom:
        if len(lines) > 20:
            fail("the review does not reach the bottom line", transcript)
        transcript.wait_silent()
        transcript.skip()
        key("KP_Page_Up")
        lines.append(transcript.hear("the next line", line))
    transcript.wait_silent()
    return lines


def check_review(when, lines, expected, transcript):
    heard = " ".join(lines)
    missing = [text for text in expected if text not in heard]
    if missing:
        fail("%s, the review misses %s; it read %s" % (when, missing, lines), transcript)
    print("review %s: %d lines, %d things found" % (when, len(lines), len(expected)))


def remember(cells):
    """The uncovered cells, row by row: "1ぎょう 2れつ しろくま 4れつ ペンギン 3ぎょう 1れつ くも"
    as {(row, column): picture}."""
    remembered = {}
    for row, columns in ROW.findall(cells):
        for cell in CELL.finditer(columns):
            remembered[(int(row), int(cell["column"]))] = cell["picture"].strip()
    return remembered


def play_level(level, transcript, miss=False):
    """Plays a level to its verdict: the right one, or with miss a wrong
    one, after which Retry has the focus."""
    heard = transcript.hear("the uncovered cells", lambda text: MEMORIZE.match(announced(text)))
    remembered = remember(heard.group(1))
    # How long Debian's voice for the game's language takes to say it at
    # Orca's default rate, from its own rendering of the text.
    voice = "ja" if LANGUAGE == "ja" else "en"
    seconds = float(subprocess.run(["sh", SPEECH_SECONDS, heard.group(0), voice], capture_output=True, text=True,
                                   check=True).stdout)
    print("%s: remembered %s, said in %.1f s" % (LEVELS[level], remembered, seconds))
    if level == 4 and not miss and seconds > LONGEST_MEMORIZE:
        fail("the twelve cells take %.1f s to say" % seconds, transcript)
    cells = [1, 1, 3, 5, 7, 9, 12][level + 2]
    if len(remembered) != cells:
        fail("heard %d cells, not %d" % (len(remembered), cells), transcript)
    # Then, in this order, the blinking cell and the first candidate, which
    # has the focus.
    blinking = transcript.hear("the blinking cell", lambda text: BLINKING.match(announced(text)))
    position = WORDS["position"] % blinking.groups()
    wanted = remembered.get((int(blinking.group(1)), int(blinking.group(2))))
    if wanted is None:
        fail("the blinking cell %s was not uncovered" % position, transcript)
    if level in PRESS_ON and not miss:
        # At once, while the focus is still on its way to the candidates:
        # from the first candidate, down the rows and along to the picture.
        row, column = divmod(NAMES.index(wanted), CANDIDATE_COLUMNS)
        transcript.press_on(["Down"] * row + ["Right"] * column + ["Return"])
        print("%s: %s blinks, pressed on at once to %s (row %d, column %d)"
              % (LEVELS[level], position, wanted, row + 1, column + 1))
        return hear_verdict(level, transcript)
    focused = transcript.hear("the first candidate", button)
    if miss:
        if focused == wanted:
            key("Tab")
            focused = transcript.hear("the next candidate", button)
        key("Return")
        verdict = transcript.hear("the verdict", lambda text: is_announcement(text) and announced(text))
        print("%s: %s blinks, pressed %s, heard %s" % (LEVELS[level], position, focused, verdict))
        if not announced(verdict).startswith(WORDS["wrong"]):
            fail("a miss, and the verdict is " + verdict, transcript)
        transcript.hear(RETRY, lambda text: link(text) == RETRY)
        return
    if level == 0:
        # Every cell, the blinking one too, the prompt and the candidates
        # are there; the levels not yet won read as unavailable.
        cells = [WORDS["covered"] % (WORDS["position"] % (row, column)) for row in (1, 2, 3) for column in (1, 2, 3, 4)]
        check_review("in the question", review(transcript),
                     cells + [WORDS["blinks"] % position, WORDS["prompt"], WORDS["unavailable"] % LEVELS[1],
                              WORDS["unavailable"] % LEVELS[4], focused], transcript)
    presses = 0
    while focused != wanted:
        key("Tab")
        presses += 1
        if presses > 21:
            fail("no candidate is called " + wanted, transcript)
        focused = transcript.hear("the next candidate", button)
    key("Return")
    print("%s: %s blinks, pressed %s" % (LEVELS[level], position, wanted))
    hear_verdict(level, transcript)


def hear_verdict(level, transcript):
    """The right verdict, then the control the focus went to."""
    verdict = transcript.hear("the verdict", lambda text: is_announcement(text) and announced(text))
    print("%s: heard %s" % (LEVELS[level], verdict))
    if not same(verdict, RIGHT[level]):
        fail("the verdict is " + verdict, transcript)
    if level == 4:
        transcript.hear(RETRY, lambda text: link(text) == RETRY)
    else:
        transcript.hear(LEVELS[level + 1], lambda text: button(text) == LEVELS[level + 1])


def press_accessibly(name):
    """Presses the game's control of that name through its press action,
    as a screen reader's or a switch device's press does."""
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi

    def children(node):
        return [node.get_child_at_index(i) for i in range(node.get_child_count())] if node else []

    for app in children(Atspi.get_desktop(0)):
        if app is None or app.get_name() != "vorlane":
            continue
        for control in [control for window in children(app) for control in children(window)]:
            if control is not None and control.get_name() == name:
                action = control.get_action_iface()
                names = [action.get_action_name(i).lower() for i in range(action.get_n_actions())]
                action.do_action(names.index("press"))
                return
    sys.exit("FAIL: no control named " + name)


def retry(transcript, when, accessibly=False):
    """Presses Retry, which has the focus, by its key or through assistive
    technology: the fresh window's first control (Orca 43 names the window
    before it)."""
    transcript.wait_silent()
    transcript.skip()
    if accessibly:
        press_accessibly(RETRY)
    else:
        key("Return")
    transcript.hear(LEVELS[0] + " in the fresh window " + when, lambda text: button(text) == LEVELS[0])
    print("Retry %s: heard %s" % (when, LEVELS[0]))


def check(transcript):
    lines = transcript.lines()
    said = transcript.said()
    for i, line in enumerate(lines):
        if line.startswith("say: ") and is_announcement(line[5:]) and (i + 1 >= len(lines) or lines[i + 1] != "end") \
                and i not in transcript.cut_by_player:
            fail("cut off: " + line, transcript)
    # The window's name only as a window appears (at start, after each
    # Retry): just before its first control, the echo of a key aside.
    heard = [text for text in said if WINDOW.match(text) or not re.fullmatch(r"[a-z ]+", text.strip())]
    windows = [i for i, text in enumerate(heard) if WINDOW.match(text)]
    misplaced = [heard[i + 1] if i + 1 < len(heard) else "nothing" for i in windows
                 if i + 1 >= len(heard) or button(heard[i + 1]) != LEVELS[0]]
    if len(windows) > 3 or misplaced:
        fail("the window's name said %d times, before %s" % (len(windows), misplaced), transcript)
    print("the window's name said %d times, each as a window appeared" % len(windows))
    keys = [text for text in said if re.search(r"%s\.? (Space|Return)" % WORDS["button"], text)]
    if keys:
        fail("a key name read after a button: %s" % keys, transcript)
    # What the voice received, after Speech Dispatcher's symbol tables:
    # no punctuation mark said as a word.
    marks = punctuation_words()
    if not marks:
        fail("no punctuation words in the symbol tables of %s" % SPEECHD_LOCALE, transcript)
    said_marks = []
    for text in said:
        heard = words(text)
        for mark in marks:
            if any(tuple(heard[i:i + len(mark)]) == mark for i in range(len(heard))):
                said_marks.append("%s (%s)" % (text, " ".join(mark)))
    if said_marks:
        fail("punctuation said as a word: %s" % said_marks, transcript)
    print("%d utterances, none with a punctuation mark said as a word (%d such words in the tables)"
          % (len(said), len(marks)))
    voices = transcript.voices()
    if WORDS["voices"] and not (voices and voices <= set(WORDS["voices"])):
        fail("said in the voices %s, not %s" % (sorted(voices), WORDS["voices"]), transcript)
    if LANGUAGE == "ja":
        chinese = []
        for text in said:
            # Orca's own words aside (its Japanese role words hold kanji).
            phonemes = subprocess.run(["espeak-ng", "-v", "ja", "-x", "-q", ORCA_WORDS.sub(" ", text)],
                                      capture_output=True, text=True, check=True).stdout
            if "tS'aIni:z" in phonemes:  # "Chinese letter"
                chinese.append(text)
        if chinese:
            fail("read as \"Chinese letter\": %s" % chinese, transcript)
        print("%d utterances, each said to its end where the game spoke, none read as \"Chinese letter\"" % len(said))
    else:
        # Kana, kanji, Japanese punctuation, fullwidth forms: "Japanese
        # letter" to an English voice, or nothing.
        japanese = [text for text in said if re.search("[\u3000-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uff00-\uffef]", text)]
        if japanese:
            fail("Japanese heard in English: %s" % japanese, transcript)
        print("%d utterances, each said to its end where the game spoke, none in Japanese" % len(said))


def main(folder, path):
    transcript = Transcript(path)
    transcript.hear("Orca starting", lambda text: text.startswith(WORDS["started"]))
    # The game in the language asked for, whatever the machine's.
    game = subprocess.Popen(["./vorlane"], cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            env=dict(os.environ, LANGUAGE=LANGUAGE))
    try:
        transcript.hear("the game's window", lambda text: button(text) == LEVELS[0])
        # Reviewed once before the question, when the prompt and the
        # candidates are hidden: they must still be found once shown.
        check_review("at start", review(transcript),
                     [LEVELS[0], WORDS["unavailable"] % LEVELS[1], WORDS["covered"] % (WORDS["position"] % (1, 1))],
                     transcript)
        transcript.wait_silent()
        key("Return")
        play_level(0, transcript, miss=True)
        retry(transcript, "after a miss")
        levels = 5 if LANGUAGE == "ja" else 2
        for level in range(levels):
            if level:
                transcript.wait_silent()
            key("Return")
            play_level(level, transcript)
        if levels < 5:
            retry(transcript, "after %s, through its press action" % LEVELS[levels - 1], accessibly=True)
            transcript.wait_silent()
            check(transcript)
            return 0
        transcript.hear("the message", lambda text: same(announced(text), MESSAGE))
        transcript.hear("the slogan", lambda text: same(announced(text), SLOGAN))
        count = len(transcript.said())
        time.sleep(QUIET)  # listening: nothing more is said of its own accord
        if len(transcript.said()) != count:
            fail("the finale goes on speaking: %s" % transcript.said()[count:], transcript)
        retry(transcript, "after the finale, through its press action", accessibly=True)
        transcript.wait_silent()
        check(transcript)
        said = transcript.said()
        if sum(same(announced(text), MESSAGE) for text in said) != 1 \
                or sum(same(announced(text), SLOGAN) for text in said) != 1:
            fail("the message or the slogan is said more than once", transcript)
        return 0
    finally:
        game.terminate()
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:
            game.kill()
            game.wait()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
