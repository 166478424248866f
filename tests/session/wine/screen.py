#!/usr/bin/env python3
"""The game's window on the X screen, for the Wine session test (Xvfb).

  screen.py grab X Y W H OUT.png       saves that part of the screen
  screen.py wait-prompt X Y SECONDS FILE  waits until the prompt line under
                                       the board shows (its yellow text), and
                                       keeps it in FILE
  screen.py wait-change X Y SECONDS FILE  waits until the prompt line shows
                                       something else than FILE (the verdict)
  screen.py compare GOT.png WANT.png   the design's colours and geometry as
                                       the Linux build draws them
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


def compare(got_file, want_file):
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
    # Everywhere else the same within antialiasing: text may be drawn with
    # other hinting, so only a small share of pixels may differ at all.
    total = len(got) * len(got[0])
    differing = sum(1 for r in range(len(got)) for c in range(len(got[0]))
                    if max(abs(a - b) for a, b in zip(got[r][c], want[r][c])) > 64)
    share = differing / total
    print(f"{differing} of {total} pixels differ from the Linux build's ({share:.2%})")
    return ok and share < 0.03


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
        return 0 if compare(sys.argv[2], sys.argv[3]) else 1
    print(__doc__)
    return 2


sys.exit(main())
