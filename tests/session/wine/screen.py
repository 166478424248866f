#!/usr/bin/env python3
"""The game's window on the X screen, for the Wine session test (Xvfb).

  screen.py grab X Y W H OUT.png       saves that part of the screen
  screen.py wait-prompt X Y SECONDS FILE  waits until the prompt line under
                                       the board shows (its yellow text), and
                                       keeps it in FILE
  screen.py wait-change X Y SECONDS FILE  waits until the prompt line shows
                                       something else than FILE (the verdict)
  screen.py compare GOT.png WANT.png [--board-text]
                                       the design's colours and geometry as
                                       the Linux build draws them: the same
                                       pixels everywhere but where text is
                                       written (the board too, with
                                       --board-text: the finale's covers)
X Y: the window's top left corner on the screen. Exit status 0 when it holds.
"""
import sys
import time

import gi

gi.require_version("Gdk", "3.0")
from gi.repository import Gdk, GdkPixbuf  # noqa: E402

# The prompt line, at the design's size (twips / 15).
PROMPT = (186, 374, 441, 21)


def grab(x, y, w, h):
    root = Gdk.get_default_root_window()
    return Gdk.pixbuf_get_from_window(root, x, y, w, h)


def pixels(pixbuf):
    data = pixbuf.get_pixels()
    stride, n = pixbuf.get_rowstride(), pixbuf.get_n_channels()
    return [[tuple(data[r * stride + c * n: r * stride + c * n + 3]) for c in range(pixbuf.get_width())]
            for r in range(pixbuf.get_height())]


def prompt(x, y):
    px, py, pw, ph = PROMPT
    return pixels(grab(x + px, y + py, pw, ph))


def yellow(rows):
    return sum(1 for row in rows for p in row if p[0] > 200 and p[1] > 200 and p[2] < 80)


def wait(seconds, done):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if done():
            return True
        time.sleep(0.1)
    return False


def twips(left, top, width, height):
    return left // 15, top // 15, (left + width) // 15, (top + height) // 15


# Where the design writes text (fonts may differ by hinting and
# antialiasing): the title, the three links, the prompt line, the five
# levels, each with room for the text's ink around it; with board_text, the
# board too, where the finale writes on the covers.
TEXT = [twips(4853, 30, 2505, 720), twips(840, 240, 2055, 315), twips(9405, 240, 1905, 315),
        twips(9675, 720, 1365, 315), twips(2798, 5610, 6615, 315)] + \
       [twips(10140, top, 1275, 315) for top in (4800, 4155, 3510, 2865, 2220)]
BOARD = twips(3045, 840, 6120, 4530)
INK_ROOM = 10


def compare(got_file, want_file, board_text=False):
    got = pixels(GdkPixbuf.Pixbuf.new_from_file(got_file))
    want = pixels(GdkPixbuf.Pixbuf.new_from_file(want_file))
    ok = True
    if (len(got), len(got[0])) != (len(want), len(want[0])):
        print(f"size {len(got[0])}x{len(got)}, the Linux build's {len(want[0])}x{len(want)}")
        return False
    # The design's colours where nothing is written: the window's own and
    # each cell's frame, at the same pixels.
    for name, (cx, cy) in {"background": (20, 600), "background by the board": (190, 100),
                           "cell 1's frame": (203, 90), "cell 12's frame": (523, 300),
                           "inside cell 1": (240, 100)}.items():
        if got[cy][cx] != want[cy][cx]:
            print(f"{name} at {cx},{cy}: {got[cy][cx]}, the Linux build's {want[cy][cx]}")
            ok = False
    # Everywhere but the text, the same pixels: the pictures, the board,
    # the candidates, the colours.
    areas = TEXT + ([BOARD] if board_text else [])

    def text(x, y):
        return any(l - INK_ROOM <= x <= r + INK_ROOM and t - INK_ROOM <= y <= b + INK_ROOM for l, t, r, b in areas)
    compared = differing = 0
    for y, (row, other) in enumerate(zip(got, want)):
        for x, (p, q) in enumerate(zip(row, other)):
            if text(x, y):
                continue
            compared += 1
            if max(abs(a - b) for a, b in zip(p, q)) > 64:
                differing += 1
    share = differing / compared
    print(f"{differing} of {compared} pixels outside the text differ from the Linux build's ({share:.3%})")
    return ok and share < 0.001


def main():
    what = sys.argv[1]
    if what == "grab":
        x, y, w, h = map(int, sys.argv[2:6])
        grab(x, y, w, h).savev(sys.argv[6], "png", [], [])
        return 0
    if what == "wait-prompt":
        x, y, seconds, file = int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4]), sys.argv[5]
        seen = []

        def shown():
            seen[:] = [prompt(x, y)]
            return yellow(seen[0]) > 20
        if not wait(seconds, shown):
            return 1
        with open(file, "w") as out:
            out.write(repr(seen[0]))
        return 0
    if what == "wait-change":
        x, y, seconds, file = int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4]), sys.argv[5]
        with open(file) as kept:
            before = eval(kept.read())
        return 0 if wait(seconds, lambda: prompt(x, y) != before) else 1
    if what == "compare":
        return 0 if compare(sys.argv[2], sys.argv[3], "--board-text" in sys.argv[4:]) else 1
    print(__doc__)
    return 2


sys.exit(main())
