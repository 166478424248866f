#!/usr/bin/python3
"""Plays the whole game by ear: starts it in the given folder and decides
only from what Orca speaks (the transcript that speak.sh writes), pressing
keys as a blind player does. Hears the uncovered cells' positions and
pictures when a level starts, which cell blinks, tabs through the candidates
until it hears the remembered picture, presses Enter, and hears the verdict;
five levels, then the finale's message and slogan once each. On the way:
Orca's review of the window finds every cell, the prompt and the candidates,
and the levels not yet won read as unavailable;
every utterance reads without "Chinese letter" in Debian's Japanese voice,
what the game announces is said to its end, no key name is read after a
button, and the finale does not speak every second."""

import re
import subprocess
import sys
import time
import unicodedata

TIMEOUT = 90  # seconds for each thing awaited; generous, for a busy machine
QUIET = 7  # seconds of the finale listened to: seven blinks, two new showcases
CELL = re.compile(r"([1-3]ぎょう[1-4]れつ) ([^、。]+)")
MEMORIZE = re.compile(r"^notification おぼえてください。(.*)$")
BLINKING = re.compile(r"^notification てんめつしているのは ([1-3]ぎょう[1-4]れつ)。")
BUTTON = re.compile(r"^(.+) push button\.?$")
RIGHT = {
    0: "あたりです。つぎのレベルをプレイできます",
    1: "あたりです。つぎのレベルをプレイできます",
    2: "あたりです。いいながれで つぎもあてましょう",
    3: "あたりです。いよいよ Lebel Sp です",
    4: "まさかここまで たどりつくとは おもいませんでした",
}
MESSAGE = "notification おめでと かんぜんせいはです！！"
SLOGAN = "notification ちきゅうかんきょうのことを かんがえよう"
LEVELS = ["Lebel 1", "Lebel 2", "Lebel 3", "Lebel 4", "Lebel Sp"]


class Transcript:
    """What Orca has said: ("say", text) and ("end", None) in order."""

    def __init__(self, path):
        self.path = path
        self.read_to = 0  # lines handled by the player so far

    def lines(self):
        """The lines written so far, less one still being written."""
        with open(self.path, "rb") as f:
            complete = f.read().split(b"\n")[:-1]
        return [line.decode("utf-8", errors="replace") for line in complete]

    def said(self):
        return [line[5:] for line in self.lines() if line.startswith("say: ")]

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

    def wait_silent(self):
        """Waits until the last utterance is said to its end."""
        deadline = time.monotonic() + TIMEOUT
        while self.lines() and self.lines()[-1] != "end":
            if time.monotonic() > deadline:
                fail("speech did not end", self)
            time.sleep(0.05)


def same(heard, text):
    """Whether Orca said the text: it may end a sentence with a full stop
    and write full-width signs as ASCII."""
    return unicodedata.normalize("NFKC", heard).rstrip(".") == unicodedata.normalize("NFKC", text)


def fail(message, transcript):
    print("FAIL:", message)
    sys.exit(1)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def button(text):
    found = BUTTON.match(text)
    return found.group(1) if found else None


def review(transcript):
    """Orca's flat review of the window, line by line from the top: the
    lines heard."""
    transcript.wait_silent()
    key("Insert+KP_Page_Up")
    bottom = transcript.hear("the bottom line", lambda text: text)
    transcript.wait_silent()
    key("Insert+KP_Home")
    lines = [transcript.hear("the top line", lambda text: text)]
    while lines[-1] != bottom:
        if len(lines) > 20:
            fail("the review does not reach the bottom line", transcript)
        transcript.wait_silent()
        key("KP_Page_Up")
        lines.append(transcript.hear("the next line", lambda text: text))
    transcript.wait_silent()
    return lines


def check_review(when, lines, expected, transcript):
    heard = " ".join(lines)
    missing = [text for text in expected if text not in heard]
    if missing:
        fail("%s, the review misses %s; it read %s" % (when, missing, lines), transcript)
    print("review %s: %d lines, %d things found" % (when, len(lines), len(expected)))


def play_level(level, transcript):
    heard = transcript.hear("the uncovered cells", MEMORIZE.match)
    remembered = dict(CELL.findall(heard.group(1)))
    print("%s: remembered %s" % (LEVELS[level], remembered))
    cells = [1, 1, 3, 5, 7, 9, 12][level + 2]
    if len(remembered) != cells:
        fail("heard %d cells, not %d" % (len(remembered), cells), transcript)
    position = transcript.hear("the blinking cell", BLINKING.match).group(1)
    wanted = remembered.get(position)
    if wanted is None:
        fail("the blinking cell %s was not uncovered" % position, transcript)
    focused = transcript.hear("the first candidate", button)
    if level == 0:
        # Every cell, the blinking one too, the prompt and the candidates
        # are there; the levels not yet won read as unavailable.
        cells = ["%dぎょう%dれつ ふせてある" % (row, column) for row in (1, 2, 3) for column in (1, 2, 3, 4)]
        check_review("in the question", review(transcript),
                     cells + [position + " ふせてある てんめつちゅう", "てんめつしている かんきょうイラストを あててください",
                              "Lebel 2 つかえません", "Lebel Sp つかえません", focused], transcript)
    presses = 0
    while focused != wanted:
        transcript.wait_silent()
        key("Tab")
        presses += 1
        if presses > 21:
            fail("no candidate is called " + wanted, transcript)
        focused = transcript.hear("the next candidate", button)
    transcript.wait_silent()
    key("Return")
    verdict = transcript.hear("the verdict", lambda text: text.startswith("notification ") and text)
    print("%s: %s blinks, pressed %s, heard %s" % (LEVELS[level], position, wanted, verdict))
    if verdict.rstrip(".") != "notification " + RIGHT[level]:
        fail("the verdict is " + verdict, transcript)
    after = "リトライ link" if level == 4 else LEVELS[level + 1] + " push button"
    transcript.hear(after, lambda text: text.rstrip(".") == after)


def check(transcript):
    lines = transcript.lines()
    said = transcript.said()
    for i, line in enumerate(lines):
        if line.startswith("say: notification") and (i + 1 >= len(lines) or lines[i + 1] != "end"):
            fail("cut off: " + line, transcript)
    keys = [text for text in said if re.search(r"push button\.? (Space|Return)", text)]
    if keys:
        fail("a key name read after a button: %s" % keys, transcript)
    chinese = []
    for text in said:
        phonemes = subprocess.run(["espeak-ng", "-v", "ja", "-x", "-q", text],
                                  capture_output=True, text=True, check=True).stdout
        if "tS'aIni:z" in phonemes:  # "Chinese letter"
            chinese.append(text)
    if chinese:
        fail("read as \"Chinese letter\": %s" % chinese, transcript)
    print("%d utterances, each said to its end where the game spoke, none read as \"Chinese letter\"" % len(said))


def main(folder, path):
    transcript = Transcript(path)
    transcript.hear("Orca starting", lambda text: text.startswith("Screen reader on"))
    game = subprocess.Popen(["./vorlane"], cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        transcript.hear("the game's window", lambda text: text.rstrip(".") == "Lebel 1 push button")
        # Reviewed once before the question, when the prompt and the
        # candidates are hidden: they must still be found once shown.
        check_review("at start", review(transcript), ["Lebel 1", "Lebel 2 つかえません", "1ぎょう1れつ ふせてある"],
                     transcript)
        for level in range(5):
            if level:
                transcript.wait_silent()
            key("Return")
            play_level(level, transcript)
        transcript.hear("the message", lambda text: same(text, MESSAGE))
        transcript.hear("the slogan", lambda text: same(text, SLOGAN))
        count = len(transcript.said())
        time.sleep(QUIET)  # listening: nothing more is said of its own accord
        if len(transcript.said()) != count:
            fail("the finale goes on speaking: %s" % transcript.said()[count:], transcript)
        transcript.wait_silent()
        check(transcript)
        said = transcript.said()
        if sum(same(text, MESSAGE) for text in said) != 1 or sum(same(text, SLOGAN) for text in said) != 1:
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
