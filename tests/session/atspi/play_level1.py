#!/usr/bin/python3
"""Starts the game in the given folder and plays "Lebel 1" the way a screen-reader user does, over AT-SPI alone:
find the game, read its controls, press "Lebel 1", hear the uncovered cells
and remember what each shows, hear which cell blinks, press the candidate
with the remembered name, and hear the verdict."""

import os
import re
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

warnings.simplefilter("ignore", DeprecationWarning)  # the action calls' names moved in newer libatspi

TIMEOUT = 60  # seconds; generous, for a busy machine
POSITION = re.compile(r"^[1-3]ぎょう[1-4]れつ")
RIGHT = "あたりです つぎのレベルをプレイできます"
PROMPT = "てんめつしている かんきょうイラストを あててください"

heard = []  # (event type, text) of the changes announced


def fail(message):
    print("FAIL:", message)
    print("heard:", heard)
    sys.exit(1)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe):
    deadline = time.monotonic() + TIMEOUT
    while True:
        pump()
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            fail("timed out waiting for " + what)
        time.sleep(0.05)


def on_event(event):
    text = event.any_data
    if not isinstance(text, str) and event.source is not None:
        text = event.source.get_name()
    heard.append((event.type, text))


def children(node):
    node.clear_cache()
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def states(node):
    node.clear_cache()
    state_set = node.get_state_set()
    return {s for s in (Atspi.StateType.ENABLED, Atspi.StateType.SENSITIVE, Atspi.StateType.SHOWING,
                        Atspi.StateType.VISIBLE, Atspi.StateType.FOCUSABLE, Atspi.StateType.FOCUSED,
                        Atspi.StateType.ANIMATED)
            if state_set.contains(s)}


def reviewed(node):
    """The states as a screen reader's review finds them: through libatspi's
    cache, which only the application's events keep up to date."""
    state_set = node.get_state_set()
    return {s for s in (Atspi.StateType.SHOWING, Atspi.StateType.VISIBLE, Atspi.StateType.SENSITIVE)
            if state_set.contains(s)}


def present(node):
    return {Atspi.StateType.SHOWING, Atspi.StateType.VISIBLE} <= reviewed(node)


def name(node):
    node.clear_cache()
    return node.get_name()


def acts(node):
    return {Atspi.StateType.ENABLED, Atspi.StateType.SHOWING} <= states(node)


def press(node):
    action = node.get_action_iface()
    if action is None:
        fail(name(node) + " has no action")
    names = [action.get_action_name(i).lower() for i in range(action.get_n_actions())]
    if "press" not in names:
        fail("%s has no press action, only %s" % (name(node), names))
    action.do_action(names.index("press"))


def find_game():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "vorlane":
            return app
    return None


def main(folder, log):
    listener = Atspi.EventListener.new(on_event)
    listener.register("object:property-change:accessible-name")
    listener.register("object:text-changed")
    pump()
    with open(log, "w") as output:
        # In Japanese, whatever the machine's language: the names read here are Japanese.
        game = subprocess.Popen(["./vorlane"], cwd=folder, stdout=output, stderr=subprocess.STDOUT,
                                env=dict(os.environ, LANGUAGE="ja"))
    try:
        return play()
    finally:
        game.terminate()
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:  # SIGTERM may be left to the sound library
            game.kill()
            game.wait()


def play():
    app = wait_for("the game on the accessibility bus", find_game)
    window = wait_for("its window", lambda: [w for w in children(app) if name(w) == "vorlane"])[0]
    if window.get_role() != Atspi.Role.FRAME:
        fail("the window is a " + window.get_role_name())
    controls = wait_for("the window's controls", lambda: children(window))
    by_role = sort_out(controls)
    links = [name(c) for c in by_role.get(Atspi.Role.LINK, [])]
    if links != ["およみください", "ホームページ", "リトライ"]:
        fail("links: %s" % links)
    levels = {name(c): c for c in by_role.get(Atspi.Role.PUSH_BUTTON, [])}
    cells = [c for c in by_role.get(Atspi.Role.IMAGE, []) if POSITION.match(c.get_description())]
    labels = by_role.get(Atspi.Role.LABEL, [])
    # Hidden controls (the prompt, the candidates) are not in the tree yet.
    if len(cells) != 12 or len(levels) != 5 or len(labels) != 1:
        fail("%d cells, %d buttons, %d labels" % (len(cells), len(levels), len(labels)))
    if sorted(levels) != ["Lebel 1", "Lebel 2 つかえません", "Lebel 3 つかえません", "Lebel 4 つかえません",
                          "Lebel Sp つかえません"]:
        fail("levels: %s" % sorted(levels))
    level1, level2 = levels["Lebel 1"], levels["Lebel 2 つかえません"]
    if not acts(level1) or acts(level2):
        fail("at start only Lebel 1 can be pressed")
    title = labels[0]
    prompt_label = ("the prompt", lambda c: c.get_role() == Atspi.Role.LABEL and c != title)
    review("at start", window, cells, [prompt_label, CANDIDATES, SHOWCASE], [level1], [level2])
    print("the window: %d controls; links %s" % (len(controls), "、".join(links)))

    press(level1)
    uncovered = wait_for("three uncovered cells", lambda: [
        (POSITION.match(name(c)).group(0), name(c)) for c in cells if "ふせてある" not in name(c)]
        if sum("ふせてある" not in name(c) for c in cells) == 3 else None)
    remembered = {}
    for position, cell_name in uncovered:
        print("uncovered:", cell_name)
        remembered[position] = cell_name[len(position):].strip()

    blinking = wait_for("the blinking cell", lambda: [
        c for c in cells if "てんめつちゅう" in name(c) and Atspi.StateType.ANIMATED in states(c)])
    if len(blinking) != 1:
        fail("%d cells blink" % len(blinking))
    position = POSITION.match(name(blinking[0])).group(0)
    print("blinking:", name(blinking[0]))
    if position not in remembered:
        fail("the blinking cell %s was not uncovered" % position)
    by_role = wait_for("the prompt and the candidates", lambda: [
        r for r in [sort_out(children(window))]
        if len(r.get(Atspi.Role.LABEL, [])) == 2 and len(r.get(Atspi.Role.PUSH_BUTTON, [])) == 4 + 21])[0]
    prompt = by_role[Atspi.Role.LABEL][1]
    if name(prompt) != PROMPT:
        fail("the prompt reads " + name(prompt))
    buttons = {name(c): c for c in by_role[Atspi.Role.PUSH_BUTTON]}
    candidates = [c for n, c in buttons.items() if not n.startswith("Lebel")]
    answer = buttons[remembered[position]]
    wait_for("the candidates", lambda: all(acts(c) for c in candidates))
    review("in the question", window, cells + [prompt] + candidates, [level1, SHOWCASE], candidates, [level2])
    print("pressing:", name(answer))
    press(answer)

    verdict = wait_for("the verdict", lambda: name(prompt) if name(prompt) != PROMPT else None)
    print("verdict:", verdict)
    if verdict != RIGHT:
        fail("the verdict is " + verdict)
    wait_for("the verdict announced", lambda: any(text == RIGHT for _, text in heard))
    print("announced:", sorted({kind for kind, text in heard if text == RIGHT}))
    print("all heard:", heard)
    if not acts(level2) or acts(answer):
        fail("after the right answer Lebel 2 must be enabled and the candidates not")
    uncovered_target = name(blinking[0])
    if remembered[position] not in uncovered_target:
        fail("the target cell reads " + uncovered_target)
    if name(level2) != "Lebel 2":
        fail("Lebel 2 reads " + name(level2))
    print("Lebel 2:", sorted(s.value_nick for s in states(level2)))
    review("after the verdict", window, cells + [prompt] + candidates, [level1, SHOWCASE], [level2], candidates)
    return 0


def sort_out(controls):
    """The controls by role, each with a role and a name."""
    by_role = {}
    for control in controls:
        role = control.get_role()
        if role == Atspi.Role.NOTIFICATION:
            continue  # the announcer
        if role in (Atspi.Role.FILLER, Atspi.Role.PANEL, Atspi.Role.UNKNOWN) or not name(control):
            fail("a control without a role or a name: %s %r" % (control.get_role_name(), name(control)))
        by_role.setdefault(role, []).append(control)
    return by_role


# Hidden controls the script has not met yet, each told by what it is: a
# candidate, or one of the finale's showcase pictures (a picture that is no
# cell).
CANDIDATES = ("the candidates",
              lambda c: c.get_role() == Atspi.Role.PUSH_BUTTON and not c.get_name().startswith("Lebel"))
SHOWCASE = ("the showcase",
            lambda c: c.get_role() == Atspi.Role.IMAGE and not POSITION.match(c.get_description() or ""))


def review(when, window, shown, hidden, available, unavailable):
    """What a screen reader's review of the window finds: every cell, and
    whatever is shown, present; what is hidden absent; controls that cannot
    act now read as unavailable. Each hidden entry is a control, or a
    (what, test) pair standing for every control the test picks out: it is
    absent when none of the window's children that it stands for is present
    (and a control held reads as not present itself)."""
    pump()
    for node in shown:
        wait_for("%s: %s present in the review" % (when, name(node)), lambda: present(node))
    absent = []
    for entry in hidden:
        if isinstance(entry, tuple):
            absent.append(entry)
            continue
        what = name(entry)
        wait_for("%s: %s absent from the review" % (when, what), lambda: not present(entry))
        absent.append((what, lambda c, node=entry: c == node))
    for node in available:
        wait_for("%s: %s available" % (when, name(node)), lambda: Atspi.StateType.SENSITIVE in reviewed(node))
    for node in unavailable:
        wait_for("%s: %s unavailable" % (when, name(node)), lambda: Atspi.StateType.SENSITIVE not in reviewed(node))
    # Last: reading the window's children afresh clears the states cached
    # for them, which the checks above read as a review does.
    for what, test in absent:
        wait_for("%s: %s absent from the review" % (when, what),
                 lambda: not [c for c in children(window) if test(c) and present(c)])
    print("review %s: %d present, %d absent, %d available, %d unavailable" % (
        when, len(shown), len(hidden), len(available), len(unavailable)))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
